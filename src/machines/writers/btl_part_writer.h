// The BTL V10.1 part writer for members: the header and general block of the file, and one part
// block per machine part of the machine processing list (key lines, one transformation line per
// copy of the part, the part offset line and one processing record per processing row). It writes
// into the file the dispatcher opened (MachineFileNumber) and fills the transfer window's part
// list (TextLines and MachinePartHeader).
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// The part's reference end in metres, searched for each part when its block is written.
inline float PartReferenceEnd = 0.0f;

// By OpCode:
//   3  header and general block (after the dispatcher opened the file).
//   2  every part of the list; OpArg1 = the number of entries of EqualMemberRows.
//   1  the record(s) of processing row OpArg2 of the part with head row OpArg3 (OpArg4 the part
//      number, OpArg5 PartReferenceEnd, OpArg6 the last PROCESSIDENT written); OpArg6 out: the last
//      PROCESSIDENT written, OpArg7 out: 0, or 1 / 3 when a notch asks for a drilling on side 3 / 4.
//   7  the transformation line of member head row OpArg1.
// While CancelFlag is set nothing is written.
void WriteBtlPart();

// The member's start offset in metres (ElementTable.Param of row m - 4 / 10,000); 0 for m of 3 or
// less.
double MemberStartOffset(int32_t m);

// The client's name of the project data texts (the text three rows before the newest project
// data row of overlay 1's drawing chain) into PathBuffer; PathBuffer keeps its text when the project
// has no project data, or is emptied first when `clear`.
void ReadProjectClientText(bool clear);

// Formats of the part list: a whole number with the mask "000", "####0", and a length with
// "####.000" (halves away from zero; no leading zero, so 0.5 gives ".500").
std::string FormatMask000(double v);
std::string FormatMaskWhole(double v);
std::string FormatMaskLength(double v);

}  // namespace vovida
