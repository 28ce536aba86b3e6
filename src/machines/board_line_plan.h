// The board-line plan of a machine transfer: while the board processing line's plan composition is
// shown (PlanMode 101) the member transfer writes no file but lays each package's parts out in the
// current overlay, each as its member's outline in the member's own frame inside a box, the boxes
// stacked in columns from left to right. A later transfer goes on where the plan ends.
#pragma once

namespace vovida {

// OpCode 2: places every part of the machine processing list (head rows whose Flag names a member)
//   starting at column PbaSettings(1) (at least 1) with PbaSettings(2) parts per column, after the
//   boxes already in the overlay, closes the edit step first and redraws the overlay at the end.
// OpCode 1: places one part: OpArg1 the member's head row, OpArg2 the place last used, OpArg3 the
//   column capacity, OpArg4 / OpArg5 the vertical / horizontal gap, OpArg6 the column, OpArg7 the
//   position number, OpArg8 the count of equal parts; OpArg2 and OpArg6 come back as the place and
//   column used (as received when the member gives no outline).
void FinishMachineTransfer();

}  // namespace vovida
