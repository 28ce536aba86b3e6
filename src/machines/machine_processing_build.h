// Building the machine processing list of the members being transferred. Only the two register
// services that the machine file writers call are here so far; the conversion of the members'
// processings into list rows comes with the member transfer.
#pragma once

namespace vovida {

// By OpArg9:
//   9  with OpArg3 = OpArg4 = 1 (both form flags): the lap end code into OpArg1, 12 + OpArg1 (1
//      when the lap reaches the part's start) + 2 x OpArg2 (1 when it reaches the part's end).
//   7  the three plank values of the wall overlay OpArg1 into OpArg2 to OpArg4 (0 until the wall
//      transfer keeps them).
//   4  OpFlag1 = 0 when member OpArg1 carries a processing (codes 2, 4, 12) whose partner row
//      (codes 3, 5, 13, at the same first point) belongs to member OpArg2, else -1.
//  11  the square end cuts the part still lacks: OpArg1 its position number, OpArg2 its start,
//      OpArg3 its end, OpArg4 its head row (into WorkLong25); rows appended for the start and end.
void BuildMachineProcessingList();

}  // namespace vovida
