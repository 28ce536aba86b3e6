// Operations on the rows of the current machine part (from MachinePartStart to
// MachineProcessingCount) that prepare it for machines that make a part only as it lies: whether a
// row can be made, turning the part end for end, and saving and restoring the part while its
// orientations are tried.
#pragma once

namespace vovida {

// OpArg3 is 3 after every call unless operation 1 answers 0. By OpCode:
//   1  OpArg1 a row: OpArg3 = 0 when the row cannot be made with the part as it lies.
//   2  turns the current part end for end.
//   3  OpArg1 the part's head row (becomes MachinePartStart): copies the part's rows behind the
//      list's end, to row i + 2 x (count - start) + 5.
//   4  the same head row: copies them back (the caller first sets the count back).
// A part whose save area would not fit into the list is neither saved nor restored.
void MachineProcessingListOps();

}  // namespace vovida
