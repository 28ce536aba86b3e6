// The project file ("*.zim"): a random-access file of 60-byte records holding three header
// records, one record per overlay, one per element-table row and, behind the rows, the project's
// tool and view presets and the curve point buffer:
//
//   1 .. 3                header 1 (row count negated, overlay count, storey), header 2 (view
//                         distance, profile depth with two switches, notch depth with the preset
//                         marker, rafter end cut), header 3 (project data inputs)
//   4 .. K+3              overlay k: view rectangle, references, the six chain ends
//   K+4 .. K+N+3          element-table row i: X1 Y1 Z1 X2 Y2 Z2 Angle, Param Kind Owner Link
//                         SubCode Code State Ref
//   K+N+4 .. K+N+148      roof layer parameters (20), profile tool presets (75), wall tool
//                         presets (36), view definitions (14)
//   K+N+149 ..            the curve point buffer, three points per record
//
// An older layout of 44-byte records (the row count positive, 16-bit integers, no presets) is
// still read and never written. Saving copies the previous file to ".zig" first and writes a
// complete new file beside the old one, which replaces it only when complete. Reading checks every
// count and row number against the file before anything of the open model changes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vovida {

struct ElementTableColumns;

// One record: seven 32-bit floats F1..F7, then eight 32-bit integers L1..L8, little-endian.
struct ProjectFileRecord {
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F6 = 0, F7 = 0;
  std::int32_t L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0, L7 = 0, L8 = 0;
};
inline constexpr std::size_t ProjectFileRecordSize = 60;
void StoreProjectFileRecord(const ProjectFileRecord& r, unsigned char* out);
ProjectFileRecord LoadProjectFileRecord(const unsigned char* in);

// The row record of row n of the fifteen saved columns, and back (also the layout of the rows of
// the imported-drawing side file ".zid").
ProjectFileRecord ProjectRowRecord(const ElementTableColumns& t, std::int64_t n);
void PutProjectRowRecord(ElementTableColumns& t, std::int64_t n, const ProjectFileRecord& r);

// The records behind the rows: 20 roof layer, 75 profile tool, 36 wall tool and 14 view records.
inline constexpr std::int32_t ProjectPresetRecords = 145;
// Records of the curve point buffer for p entries (three per record).
std::int32_t PolylineRecordCount(std::int32_t p);

// ---- state of saving ----
inline std::string ProjectPath;    // the open project file; empty until the project is saved
inline std::string ProjectFolder;  // where the save dialog opens when set
// Set when the chain check after a redraw finds a broken record chain; a plain save is refused.
inline bool ModelFaulty = false;
// Set by "Speichern unter" around its save: no ".zig" copy.
inline bool SaveAsInProgress = false;
// The row count at the last save.
inline std::int32_t SavedCount = 0;

// ---- project values kept in the headers ----
inline std::int32_t OverlayCount = 0;         // overlays 1..OverlayCount are written
inline float ProjectDefaultHeight = 0;        // the verge overhang of outer-wall lines
inline float HeaderSpare = 0;                 // kept from the file as read, 0 in a new project
inline float ViewDistance = 0;                // the project's reference level
inline float ProfileDefaultDepth = 0;
inline std::int16_t WallRailsInTimberList = 0;  // 0/1
inline std::int16_t TakePositionNumbers = 0;    // 0/1: take over position numbers
inline std::int32_t RafterEndCutKind = 0;
inline float RafterEndCutValue = 0;
inline float RafterEndCutAngle1 = 90, RafterEndCutAngle2 = 90;  // degrees
inline float RafterEndCutLength = 0;
inline std::int16_t TailRowSwitch = 0;  // 0/1, a project-wide switch of the wall menus
// The inputs of the project data dialog "Bauvorhaben" by input number (1..20); 999 or more means
// that the input is not set.
inline std::array<float, 21> ProjectPresets{};

// ---- operations ----

// Saves the model into ProjectPath (asking for a name when it is empty). OpFlag1 0 is a plain
// save (refused while ModelFaulty is set), -1 "Speichern unter". Models of fewer than 3 rows are
// not saved. On success ProjectPath, SavedCount, the recent-file list and the main window's
// caption are updated; file errors show their message titled "Laufwerk".
void SaveProject();

// Copies the file at ProjectPath to the same name with ".zig" in place of its last four
// characters; nothing while SaveAsInProgress is set or when there is no file. Failures are
// ignored.
void CopyBackupFile();

// Writes the model in the 60-byte layout: ElementTable rows 1..Count, overlays 1..OverlayCount,
// the presets, and the curve point buffer unless left out (the automatic backups leave it out).
// The end-cut corrections of header 2 stay in the model. Returns a file error number (0 = done).
int WriteProjectFile(std::string_view path, bool withPolylineBuffer = true);

// Reads a project file of either layout into the model (headers, overlays, rows, presets). The
// 60-byte layout counts its rows up to the last row an overlay's chain ends at. A file shorter
// than its headers announce is refused with ErrInputPastEnd; other damage (counts or row numbers
// out of range, no start rows, values that are no numbers or do not fit their fields) with
// ErrInvalidFileFormat; either changes nothing. Only regular files are read (ErrBadFileMode).
// Other file errors come back as their numbers. With SettingStrings 162 "1" the rows are read by
// the component path (ReadProjectFileColumns). A heldFile above 0 is the file's handle from
// platform::HoldFileExclusive: the file is read through it (and stays held), so that it cannot
// change while it is read.
int ReadProjectFile(std::string_view path, std::int32_t heldFile = 0);

// Tells the user why the project file at path could not be read or written, naming the file:
// the drive texts (UI texts 432 to 441) under the title 3118 "Laufwerk" with a warning icon, a
// damaged file, or the error's number when no text says more.
void ShowProjectFileError(int error, std::string_view path);

// The project file as the modelling component writes and reads it from the fifteen saved columns.
// Writing: the records staged above rowCount (headerRecords header records from row rowCount + 1,
// then overlayCount overlay records, then presetRecords records after them) and rows
// 1..rowCount, in file order. Returns a file error number.
int WriteProjectFileColumns(const std::string& path, const ElementTableColumns& table, std::int32_t rowCount,
                            std::int32_t headerRecords, std::int32_t overlayCount, std::int32_t presetRecords);
// Reading: the rows of a 60-byte project file into rows 1..rowCount of the columns (grown when
// they are too short) and the stored row count; false, with nothing changed, when the file cannot
// be read or is damaged.
bool ReadProjectFileColumns(const std::string& path, ElementTableColumns& table, std::int32_t& rowCount);

void ResetProjectFileState();

namespace project_file_detail {
// The writers encode a file in pieces of this many records and write each piece when it is full.
inline constexpr std::size_t WritePieceRecords = 4096;
// WriteProjectFile with pieces of another size (the bytes written are the same for every size).
int WriteProjectFileInPieces(std::string_view path, bool withPolylineBuffer, std::size_t pieceRecords);
// The reader checks the rows and then decodes them in pieces of this many records, read through one
// reused buffer.
inline constexpr std::size_t ReadPieceRecords = 4096;
// ReadProjectFile with pieces of another size (the model read is the same for every size).
int ReadProjectFileInPieces(std::string_view path, std::int32_t heldFile, std::size_t pieceRecords);
}  // namespace project_file_detail

}  // namespace vovida
