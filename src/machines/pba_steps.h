// The steps of the board processing line that other parts of the program call.
#pragma once

namespace vovida {

// OpCode 5: the boxes of column OpArg1 of the board-line plan in the current overlay (a row of kind
// 145 followed by rows whose Params are 100, 102 and 102; the third row's Z1 is the column, its Z2
// the place in the column). OpArg4 becomes 1 when the plan holds any box (it is left as it was
// otherwise); OpArg5 the number of boxes in the column (0 none); OpArg3 the largest x of those
// boxes; OpArg6 and OpArg7 the place and the top y of the column's highest box.
// Other codes do nothing.
void PbaStepOps();

}  // namespace vovida
