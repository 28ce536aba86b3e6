// Geometry of the profile marks: the roof height that a pair of marks defines in the plan.
#pragma once
#include <cstdint>

namespace vovida {

// Mode 3: when o is 4 or more and rows o - 1 and o are both profile marks (kind 231), sets h to
// the height of the roof profile of the pair at the plan point (x, y) and mode to its status; the
// arguments may be overwritten, so callers pass copies. Status 1: no height found, h unchanged.
void ProfileMarkGeometryOps(int32_t& o, float& h, float& x, float& y, int32_t& mode);

}  // namespace vovida
