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
void BuildMachineProcessingList();

}  // namespace vovida
