// The member converter of the machine transfer: the processings attached to one timber member
// (its chain of processing records) turned into rows of the machine processing list, one row at
// most per record, in the member's own coordinates and with the face of the member it lies on.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// OpCode 1; OpArg1 the member's head row, OpArg2 the part number (Kind of every row), OpArg3 the
// part's head row in the list (into WorkLong25). Any other OpCode does nothing. Sets the
// projection registers to 0, 0 and 1.
void ConvertMemberToMachinePart();

// OpArg1 the member's head row, OpPoint2 to OpPoint7 six points of a processing box: asks the
// modelling component on which sides the box meets the member. OpArg1 = 0 when it cannot answer,
// else 1 for the first side plus 2 for the second.
void QueryComponentProcessingSides();

// The calls of the dovetail, lap and face converter (OpCode, the processing row), recorded until
// it is built.
struct DovetailCall {
  int32_t Op = 0, Row = 0;
};
inline std::vector<DovetailCall> DovetailCalls;
void ConvertDovetail();

void ResetMemberConverterState();

}  // namespace vovida
