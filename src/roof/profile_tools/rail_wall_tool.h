// The rail-wall tool of the roof profile ("Riegelwand", profile tool 17): a framed wall under the
// purlin built last (PurlinBlockRecord), as a wall body and a rail, each a profile member.
#pragma once
#include <cstdint>

namespace vovida {

// The tool protocol of the profile menu. Parameters: 0 the wall width, 1 the distance from the
// outer wall edge to the wall's inner face (slot 0 = 1) or outer face (slot 0 = 2, the default),
// 2 the height of the wall's top, 3 the bearing height at its foot, 4 the rail height, 5 the air
// gap. With all six given the wall is built: the rail on the bearing plus the air gap, the body
// from there to the top. A run again on the same purlin replaces the rows of the earlier run.
void xtoolnr17(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// The rows of the rail wall built last: the purlin's block row, the tick appended to the support's
// wall line (0 = none) and the head rows of the body and the rail.
struct RailWallRun {
  int32_t Purlin = 0, Tick = 0, Body = 0, Rail = 0;
};
inline RailWallRun LastRailWall;
inline void ResetRailWallState() { LastRailWall = {}; }

}  // namespace vovida
