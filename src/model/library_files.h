// Library files of the symbol and part library ("*.lib" in the folder MasterDataFolder +
// "\bib99" + category + group folder): files of 44-byte LibraryRecords that hold either a whole
// group library with a directory of entries (layout A) or a single entry (layout B, 4711 in the
// fifth integer of record 1). The rows of one entry at a time are held in the LibraryBuffer, which
// is the storage of the machine processing list seen with the columns of a drawing row.
//
// Layout A: records 1-30 the groups (packed name, grid kind in I7); record 31 the line counter
// (F1) and the entry count (F2); record 31 + k the directory of entries 2k - 1 and 2k; record
// 1031 + i line i (the first line of an entry is its head row with the insertion point and the
// packed name).
// Layout B: record 1 the box of the entry, the number of the last record (I3) and 4711 (I5);
// records 2.. the rows.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/machine_processing_list.h"
#include "model/library_record.h"

namespace vovida {

// The rows of the entry being loaded, placed or stored, from 1 (the count is
// MachineProcessingCount), seen as drawing rows of the element table.
struct LibraryBufferColumns {
  platform::ZeroColumn<float>& X1;
  platform::ZeroColumn<float>& Y1;
  platform::ZeroColumn<float>& Z1;
  platform::ZeroColumn<float>& X2;
  platform::ZeroColumn<float>& Y2;
  platform::ZeroColumn<float>& Z2;
  platform::ZeroColumn<float>& Angle;
  platform::ZeroColumn<std::int32_t>& Param;
  platform::ZeroColumn<std::int32_t>& Kind;
  platform::ZeroColumn<std::int32_t>& Owner;
  platform::ZeroColumn<std::int32_t>& SubCode;
  platform::ZeroColumn<std::int32_t>& CodeDigit;  // the last decimal digit of the row's Code
  platform::ZeroColumn<std::int32_t>& State;
  platform::ZeroColumn<std::int32_t>& Ref;
};
inline LibraryBufferColumns LibraryBuffer{
    MachineProcessingList.P1,     MachineProcessingList.P2,    MachineProcessingList.P5,
    MachineProcessingList.P3,     MachineProcessingList.P4,    MachineProcessingList.P6,
    MachineProcessingList.P8,     MachineProcessingList.Kind,  MachineProcessingList.Group,
    MachineProcessingList.Flag,   MachineProcessingList.Side,  MachineProcessingList.EndMark,
    MachineProcessingList.Member, MachineProcessingList.Library};
inline constexpr std::int32_t LibraryBufferRows = 19997;
// The most rows a copy of the marked set may fill (the last rows serve as scratch while a copy is
// previewed), and whether the last fill of the marked set had more rows than that: the buffer then
// holds only part of them and must not be written anywhere.
inline constexpr std::int32_t MarkedSetBufferRows = LibraryBufferRows - 3;
inline bool MarkedSetOverflow = false;

// Row i of the buffer as a record (I4 0), and back. The record form fails when a value does not
// fit its 16-bit field.
bool LibraryRowRecord(std::int32_t i, LibraryRecord& out);
void PutLibraryRow(std::int32_t i, const LibraryRecord& r);

// ---- the library tables (entries 1 to 1000, groups 1 to 30) ----
inline constexpr int LibraryEntries = 1000;
inline constexpr int LibraryGroups = 30;
struct LibraryExtentColumns {
  std::vector<float> MinX, MinY, MaxX, MaxY;  // box of the entry's rows about its insertion point
  // Layout A: first and last line of the entry's rows; layout B: both the file's last record.
  // 0 and 0 mark a free entry. Slot 1000 of the box holds a selection about to be stored.
  std::vector<std::int32_t> FirstRecord, LastRecord;
};
inline LibraryExtentColumns LibraryExtents;
inline std::vector<std::int32_t> LibraryEntryGroup;     // the entry's group; 0 ends the directory
inline std::vector<std::int32_t> LibraryEntryPosition;  // its cell in the group's preview grid
inline std::array<std::string, 50> LibraryEntryPath;    // 1..49: the file of a layout-B entry
inline std::vector<std::string> LibraryEntryName;       // decoded names of the group, by position
inline std::array<std::string, LibraryGroups + 1> LibraryGroupName;      // at most 19 characters
inline std::array<std::int16_t, LibraryGroups + 1> LibraryGroupLayout{};  // grid kind 1, 2 or 3
inline std::int16_t LibraryEntryCount = 0;
inline std::int16_t CurrentLibraryEntry = 0;
inline std::int16_t CurrentLibraryGroup = 0;
inline std::int16_t CurrentLibraryPosition = 0;
inline std::int16_t LibraryGroupNamed = 0;  // 1 when group 1 has a name
inline float LibraryEntryLoaded = 0;        // 1 when the file at LibraryPath is a layout-B file
inline std::string LibraryPath;

// A name of at most 19 characters as 19 two-digit character codes (the code table of the text
// records) in F3, F6, F4, F5, F7 (three codes each) and I1, I3 (two each); a longer name is cut.
void PackLibraryName(std::string_view name, LibraryRecord& r);
std::string UnpackLibraryName(const LibraryRecord& r);
// The same from the five float and two integer fields in that order; decoding stops at the first
// code below 0.1 or above maxCode.
std::string UnpackLibraryName(const float (&f)[5], const std::int32_t (&i)[2], double maxCode = 1e9);

// Reads from LibraryPath: 1 identifies the file and reads its heads, 2 the directory of the
// current group (layout B: the header of every entry file the dialog lists), 3 the rows of
// CurrentLibraryEntry into LibraryBuffer. Returns a file error number for the dialog to handle
// (ErrInputPastEnd for values that do not fit their fields), 0 when done.
int ReadLibraryFile(int op);
// Writes layout A into LibraryPath: 1 the 30 group records and record 31, 2 record 31 and the
// directory record of CurrentLibraryEntry, 3 the rows of CurrentLibraryEntry, 5 buffer row 1 as
// the entry's head row. A failure ends it silently; records written before it stay written.
void WriteLibraryFile(int op);

// A random-access file of 44-byte records held in memory: records beyond the end read as empty
// records, writing beyond the end extends the file with empty records, and Save writes a complete
// new file beside the old one that replaces it.
class LibraryRecordFile {
 public:
  explicit LibraryRecordFile(std::string path);
  // The error of reading the file (0 also when it does not exist yet).
  int Error() const { return error_; }
  bool Existed() const { return existed_; }
  std::int64_t Records() const { return static_cast<std::int64_t>(bytes_.size() / LibraryRecordSize); }
  LibraryRecord Get(std::int64_t r) const;
  // False for record numbers beyond MaxRecords.
  bool Put(std::int64_t r, const LibraryRecord& rec);
  int Save();

  static constexpr std::int64_t MaxRecords = 2000000;

 private:
  std::string path_;
  std::string bytes_;
  int error_ = 0;
  bool existed_ = false;
};

void ResetLibraryFilesState();

}  // namespace vovida
