#include "machines/pba_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

namespace pba_steps_detail {

// Column boxes: op 5.
void ColumnBoxes() {
  const auto& t = ElementTable;
  const int32_t column = VbRoundInt32(OpArg1);
  int32_t boxes = 0, highest = 0;
  double maxX = 0, topY = 0;
  bool any = false;
  const auto o = static_cast<size_t>(CurrentOverlay);
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || o >= OverlayTable.MemberChainHead.size()) return;
  WalkChain(OverlayTable.MemberChainHead[o], OverlayTable.MemberChainTail[o], [&](int32_t r) {
    if (t.Kind[r] != 145 || t.State[r] < -2 || !t.IsRow(static_cast<int64_t>(r) + 3)) return true;
    if (t.Param[r + 1] != 100 || t.Param[r + 2] != 102 || t.Param[r + 3] != 102) return true;
    any = true;
    if (VbRoundInt32(t.Z1[r + 2]) != column) return true;
    double x = -1e30, y = -1e30;
    for (int32_t k = r; k <= r + 3; ++k) {
      x = std::max({x, static_cast<double>(t.X1[k]), static_cast<double>(t.X2[k])});
      y = std::max({y, static_cast<double>(t.Y1[k]), static_cast<double>(t.Y2[k])});
    }
    maxX = boxes == 0 ? x : std::max(maxX, x);
    const int32_t place = VbRoundInt32(t.Z2[r + 2]);
    if (boxes == 0 || place > highest) highest = place, topY = y;
    ++boxes;
    return true;
  });
  if (any) OpArg4 = 1;
  OpArg5 = static_cast<float>(boxes);
  if (boxes > 0) {
    OpArg3 = static_cast<float>(maxX);
    OpArg6 = static_cast<float>(highest);
    OpArg7 = static_cast<float>(topY);
  }
}

}  // namespace pba_steps_detail

void PbaStepOps() {
  if (VbRoundInt32(OpCode) == 5) pba_steps_detail::ColumnBoxes();
}

void WritePbaFile() {
  if (OpCode != 23) return;
  char text[80];
  std::snprintf(text, sizeof text, "WritePbaFile 23 (%g,%g)", static_cast<double>(OpArg1), static_cast<double>(OpArg2));
  PbaFileRequests.push_back(text);
}

}  // namespace vovida
