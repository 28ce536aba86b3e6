// Running numbers of the sheathing boards of one element before the element transfer: the boards
// of the element in the floor plan, ordered across the element, numbered by the modelling
// component one after the other.
#pragma once

namespace vovida {

// OpCode 1 (any other code does nothing): the boards of element OpArg3 (board rows of kind 280 in
// the floor plan's drawing chain whose row r - 2 names the element, with a kind-272 row before and
// a kind-248 row ten rows before; at most 995) in ascending order of Y1 of that row r - 10 (equal
// keys: the older board first) into ElementTable.Mark 1..n; each numbered through
// QueryBoardNumber from the running number OpArg2, which comes back as the number after the last
// board; rows r - 6 and r - 11 take the number + 0.1 (r - 11 shown), each saved for undo first.
// The machine processing list is emptied.
void NumberBoardsForMachine();

}  // namespace vovida
