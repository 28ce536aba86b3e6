// The operation codes of the code-file machines (machine types 2, 3 and 5): the rows of a part are
// given the machine's own operation codes before the code lines are written.
#pragma once

namespace vovida {

// OpCode 1: OpArg4 = the part's position number, OpArg5 = one row k of the current part (head row
// WorkLong25). The profiled end joints (row types 900 concave and 901 convex) become lap rows of
// type 3: variant 5 when their P7 is 0, else 4, with P8 = the head row's P5 + 0.005. Every other
// row keeps its code. Other OpCodes, rows outside the list and deleted rows change nothing.
void AssignMachineOperationCodes();

}  // namespace vovida
