// The walk of the drawing chain shared by the plan passes (included by plan_painters.h).
#pragma once
#include "base/param_block.h"
#include "model/element_table.h"
#include "state/plot_context.h"

namespace vovida {

template <class F>
void WalkDrawingChain(bool alwaysJump, bool firstWalkEnd, F&& visit) {
  auto& t = ElementTable;
  const int32_t o = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o) || static_cast<int64_t>(OverlayTable.LineChainLast.size()) <= 2) return;
  const bool single = PrintMode == 3 || PrintMode == 6;
  int32_t r = single ? static_cast<int32_t>(OpArg10) : OverlayTable.LineChainLast[o];
  const int32_t firstOwn = OverlayTable.LineChainFirst[o];
  const int32_t firstPlan = OverlayTable.LineChainFirst[2];
  bool jumped = false;
  for (int64_t steps = 0; steps <= t.Capacity; ++steps) {
    if (r >= 1 && r <= t.Capacity) visit(r);
    if (single) return;
    bool end = r <= 0 || r > t.Capacity || r == firstOwn || r == firstPlan;
    if (!end) end = firstWalkEnd ? t.Link[r] == r : t.Link[r] >= r;
    if (end) {
      if (jumped || t.UpperZoneEnd2 == 0 || (!alwaysJump && o == 1)) return;
      jumped = true;
      r = t.UpperZoneEnd2;
      continue;
    }
    r = t.Link[r];
  }
}

}  // namespace vovida
