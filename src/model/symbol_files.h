// Symbol files: drawing symbols in files of 44-byte LibraryRecords, moved through the
// LibraryBuffer by one writer and one reader. A file is a sequence of slots; slot n starts at
// record 1000 n + 1 with its header (the symbol's box in F1, F2, F4, F5, the row count in I3 and,
// in a single-entry library file, the row count + 1 and 4711 in I5), followed by its rows.
//
//   the clipboard file "Zbiblio.lib" (ClipboardSymbolPath): slot 0 what was last copied, slots 1
//     to 3 copies kept by the copy dialog; a slot followed by another keeps rows 1 to 999 in its
//     own records and any further rows in an overflow area behind slot 3, so no slot spills into
//     the next;
//   the stairs hand-over file "Zbiblio2.lib" in StairsFolder, the legend files under
//     bib99\Legende\Allgemein and the single-entry library files (LibraryPath): one slot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// The staircase program's folder while the stairs hand-over runs, empty otherwise.
inline std::string StairsFolder;

// The box of each slot (0 to 999).
struct LegendExtentColumns {
  std::vector<float> MinX, MinY, MaxX, MaxY;
};
inline LegendExtentColumns LegendExtents;
inline constexpr int LegendSlots = 1000;
// The slots of the clipboard file.
inline constexpr int ClipboardSlots = 4;

// Writes slot n: op 2 the header and op 3 the rows into the clipboard file (or "Zbiblio2.lib" in
// StairsFolder while that is set); op 4 header and rows into the legend file named by PathBuffer;
// op 5 opens and closes that legend file (creating it when missing); op 6 header with the marker
// 4711 and rows into LibraryPath. The rows are LibraryBuffer rows 1..MachineProcessingCount (at
// most 19,997); Param, Owner, SubCode and Ref above 32,000 become 0, 1, 0 and 1 in the buffer and
// in the file. Any failure ends it silently; records written before stay written.
void WriteSymbolFile(int op, int n);

// Reads slot n: op 2 the header and op 3 the rows from the clipboard file; op 4 the header and
// op 5 the rows from the legend file named by PathBuffer (with its extension). The header gives
// the slot's box and MachineProcessingCount; the rows go to LibraryBuffer and recompute the box.
// op comes back -1 when the read fails.
void ReadSymbolFile(int& op, int n);

// The record number of row i of clipboard slot n (the rows beyond 999 of slots 0 to 2 lie in the
// overflow area).
std::int64_t ClipboardRowRecord(int n, std::int32_t i);

void ResetSymbolFilesState();

}  // namespace vovida
