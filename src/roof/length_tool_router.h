// The router by which the line tool hands its events to the length-input tools while its click
// step (ToolStep) is 4: the roof-window trimmer (CurrentTool 115), the dormer input (116), the
// beam-under (117), the joint (118), the member panel (126) and the rafter division (any other).
// Events: 1 tool start, 4 placement (start in x, y, end in x3, y3), 7 a row picked (its row in x),
// 9 a key (its code in x), 10 a point taken (x, y), 11 back to click mode, 14 the width label
// clicked.
//
// Built so far: the joint's column (JointInput for 1, 4, 7, 10 and 11, the point of event 10 handed
// back in x, y; event 9 turns the joint across the first marked element). The other columns are
// recorded in LengthToolRouterCalls only; the dormer tools replace this with the full router.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void LengthToolStepRouter(float& x, float& y, float& x3, float& y3, int32_t event);

struct LengthToolRouterCall {
  int32_t Tool = 0, Event = 0;
  float X = 0, Y = 0, X3 = 0, Y3 = 0;
};
inline std::vector<LengthToolRouterCall> LengthToolRouterCalls;
inline void ResetLengthToolRouterState() { LengthToolRouterCalls.clear(); }

}  // namespace vovida
