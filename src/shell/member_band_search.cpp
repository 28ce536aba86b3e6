#include "shell/member_band_search.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

void FindMembersInBand() {
  auto& t = ElementTable;
  const int mode = VbRoundInt32(OpArg2);
  const double top = OpArg3, bottom = OpArg4, width = std::fabs(OpArg5);
  const double dx = OpArg6, dy = OpArg7;
  const double sx = OpPoint6X, sy = OpPoint6Y;
  const double length = (OpPoint7X - sx) * dx + (OpPoint7Y - sy) * dy;
  const double lo = std::min(0.0, length), hi = std::max(0.0, length);
  int32_t n = 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
    if (h <= 7 || !t.IsRow(static_cast<int64_t>(h) + 1) || t.Kind[h + 1] != -1) return true;
    if (mode == 14 ? t.State[h] <= 0 : t.State[h] <= -3) return true;
    if (t.Kind[h] < 10 || t.Kind[h] > 172) return true;
    // The member's axis in band terms: along the band and across it, with its heights.
    const double a1 = (t.X1[h] - sx) * dx + (t.Y1[h] - sy) * dy, a2 = (t.X2[h] - sx) * dx + (t.Y2[h] - sy) * dy;
    const double c1 = (t.Y1[h] - sy) * dx - (t.X1[h] - sx) * dy, c2 = (t.Y2[h] - sy) * dx - (t.X2[h] - sx) * dy;
    const double section = std::hypot(t.Z1[h - 2], t.Z2[h - 2]);
    const bool along = std::max(a1, a2) >= lo - section && std::min(a1, a2) <= hi + section;
    const bool across = std::min(c1, c2) <= width + section && std::max(c1, c2) >= -width - section;
    const double zLow = std::min(t.Z1[h], t.Z2[h]) - section, zHigh = std::max(t.Z1[h], t.Z2[h]);
    const bool height = zHigh >= bottom && zLow <= top;
    if (along && across && height && n + 1 < static_cast<int32_t>(t.Mark.size())) t.Mark[++n] = h;
    return true;
  });
  OpArg1 = static_cast<float>(n);
}

}  // namespace vovida
