// The first converter of a member in the machine transfer: the rows of the part's two end cuts
// (one-face, two-face or compound by machine type), the ridge cut-back of rafters, and the marks
// where hips, valleys and outer wall lines cross a level purlin.
#pragma once
#include <cstdint>

namespace vovida {

// Acts only for OpCode 1. OpArg1 the member's head row h, OpArg2 the part number (Kind of every
// row written), OpArg3 the part's head row in the machine processing list (kept in WorkLong25),
// OpArg4 / OpArg5 cos(-a) / sin(-a) of the member's plan angle a. Appends rows P1 1 with P2 0
// (start), 1 (far end), 301 / 302 (compound start / far end), state 1. A member whose start cut
// has no depth or whose plan width is 0 gets no rows. With "Sparrenrückschnitt am First" above 0.1
// mm a rafter whose plumb far end butts against an opposite rafter in one plane ends shorter by the
// cut-back over the sine of its cut angle. A level purlin (kind 20, 30, 50) gets a row 6 / 1 where
// a hip or valley rafter crosses it more than 0.25 from its ends (MachineTransferOptions 14 = 0) and
// a row 2 / 7 where an outer wall line crosses it (option 13 = 0, not in the board processing
// plan). WorkLong19 and WorkLong21 end at 0. A profiled member (axis row of kind 271 before its head)
// has its cut sub-rows converted instead (profiled_end_cuts.h).
void ConvertPartForMachine();

// The position term d / tan(t) of an end cut's angle t over a section size d; 0 for an angle within
// 0.001 of 0, 90 or 180.
double EndCutTerm(double t, double d);

// The number typed as "Sparrenrückschnitt am First" (mm, one side): the transfer window's box while
// the window is open, else the value it showed last.
double RidgeCutBackSetting();

// The side view of edge k (0 the head row, 1 to 7 the edge rows) of member h in the frame of
// GetMemberFrame: x along the axis from the start point, y the depth below the reference edge;
// kept in ProjectedSegments entry k + 1, points in the order the member stores them before the
// swap of a non-zero Param.
void ProjectMemberEdges(int32_t h, double sx, double sy, double sz);

}  // namespace vovida
