#include "geometry/model_extents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/element_table.h"
#include "state/view_state.h"

namespace vovida {

namespace {

struct Extents {
  float x1 = 1000, x2 = -1000, y1 = 1000, y2 = -1000;
  bool first = true;

  // A member row widens the extents; `setFirst` lets the first row set them outright.
  void Take(int32_t r, bool setFirst) {
    const auto& t = ElementTable;
    const bool point = t.Kind[r] == 116;  // a polyline point: its first point only
    const float lo = t.X1[r], hi = point ? t.X1[r] : t.X2[r];  // member rows keep X1 <= X2
    const float ylo = point ? t.Y1[r] : std::min(t.Y1[r], t.Y2[r]);
    const float yhi = point ? t.Y1[r] : std::max(t.Y1[r], t.Y2[r]);
    if (setFirst && first) {
      x1 = lo, x2 = hi, y1 = ylo, y2 = yhi;
    } else {
      x1 = std::min(x1, lo), x2 = std::max(x2, hi);
      y1 = std::min(y1, ylo), y2 = std::max(y2, yhi);
    }
    first = false;
  }
};

// Floor-plan members of kind 121 and their edge rows stay out of the extents.
bool FloorPlanCounts(int32_t r) {
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[r];
  if (t.State[r] < -2 || kind >= 200 || kind == 121) return false;
  if (kind < 0) {
    const int64_t head = int64_t{r} + kind;
    if (head > 3 && t.IsRef(head) && t.Kind[head] == 121) return false;
  }
  return true;
}

// Walks the member chain from `start` along Link, at most Capacity rows: it ends after the overlay's
// tail, at a row linked to itself (counting it once) or at a link out of the table.
template <class Fn>
void Walk(int32_t start, int32_t tail, Fn&& take) {
  const auto& t = ElementTable;
  int32_t r = start;
  for (int32_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
    take(r);
    if (r == tail || t.Link[r] == r) return;
    r = t.Link[r];
  }
}

}  // namespace

void ComputeModelExtents() {
  const int32_t o = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  auto& v = OverlayTable;
  const auto k = static_cast<size_t>(o);
  const int32_t tail = v.MemberChainTail[k];
  Extents e;
  if (o == 2) {
    auto take = [&](int32_t r) {
      if (FloorPlanCounts(r)) e.Take(r, true);
    };
    Walk(v.MemberChainHead[k], tail, take);
    if (ElementTable.UpperZoneEnd != 0) Walk(ElementTable.UpperZoneEnd, tail, take);
  } else {
    Walk(v.MemberChainHead[k], tail, [&](int32_t r) {
      if (ElementTable.State[r] > 0 && ElementTable.Kind[r] < 200) e.Take(r, false);
    });
  }
  bool replaced = false;
  auto replace = [&](std::vector<float>& column, float value) {
    if (std::fabs(column[k] - value) > 1) column[k] = value, replaced = true;
  };
  replace(v.ViewX1, e.x1);
  replace(v.ViewY1, e.y1);
  replace(v.ViewX2, e.x2);
  replace(v.ViewY2, e.y2);
  if (replaced && o == 2) TextScale = 0;
}

}  // namespace vovida
