// The operations of the single-processings editor of boards and members (SingleProcessingOps). The
// contact test of two members is here; the editor window's operations are not part of the program
// yet and do nothing.
#pragma once

namespace vovida {

// OpCode 10, the contact test: OpArg1 = the head row of member A, OpArg2 = that of member B.
// OpArg3 = 1 when their axis segments, widened by the sum of their section diagonals, meet, else 0
// (also for a member whose axis is shorter than 0.001). Reads only the element table.
// Other OpCodes change nothing.
void SingleProcessingOps();

}  // namespace vovida
