#include "machines/member_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "drawing/chain_walk.h"
#include "model/element_table.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_pick {

struct Block {
  int32_t head = 0, first = 0, last = 0;
};

// The element a row belongs to: a member is its head row with the edge rows (kinds -1 to -7)
// that follow it; any other row stands alone.
Block BlockOf(int32_t row) {
  const auto& t = ElementTable;
  int32_t h = row;
  while (h > 1 && t.Kind[h] < 0 && t.Kind[h] >= -7) --h;
  int32_t last = h;
  while (last + 1 <= t.Count && t.Kind[last + 1] < 0 && t.Kind[last + 1] >= -7) ++last;
  return {h, h, last};
}

std::unordered_set<int32_t> MarkedHeads() {
  std::unordered_set<int32_t> s;
  for (int32_t i = 1; i <= RecordList.Count; ++i)
    if (RecordList.C[i] > 0) s.insert(RecordList.C[i]);
  return s;
}

bool Mark(const Block& b, std::unordered_set<int32_t>& marked) {
  if (!marked.insert(b.head).second) return false;
  NextRecordListSlot();
  const int32_t i = RecordList.Count;
  RecordList.C[i] = b.head;
  RecordList.A[i] = b.first;
  RecordList.B[i] = b.last;
  return true;
}

bool Unmark(int32_t head) {
  bool any = false;
  for (int32_t i = 1; i <= RecordList.Count; ++i)
    if (RecordList.C[i] == head) RecordList.C[i] = 0, any = true;
  return any;
}

// Every shown row of the current overlay's member chain and of its drawing-row chain.
template <class Fn>
void WalkOverlayRows(Fn&& fn) {
  const auto& t = ElementTable;
  WalkMemberRows(CurrentOverlay, WalkChainOnly, [&](int32_t r) {
    if (t.State[r] > 0 && t.Kind[r] >= 0) fn(r);
    return true;
  });
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const int32_t first = OverlayTable.LineChainFirst[CurrentOverlay];
  int32_t r = OverlayTable.LineChainLast[CurrentOverlay];
  for (int64_t budget = t.Capacity; budget > 0 && t.IsRef(r); --budget) {
    if (t.State[r] > 0) fn(r);
    if (r == first || t.Link[r] == r) break;
    r = t.Link[r];
  }
}

bool Inside(float x, float y, float x1, float y1, float x2, float y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// True when the segment p-q meets the segment a-b.
bool SegmentsMeet(float px, float py, float qx, float qy, float ax, float ay, float bx, float by) {
  auto cross = [](double ox, double oy, double ux, double uy, double vx, double vy) {
    return (ux - ox) * (vy - oy) - (uy - oy) * (vx - ox);
  };
  const double d1 = cross(ax, ay, bx, by, px, py), d2 = cross(ax, ay, bx, by, qx, qy);
  const double d3 = cross(px, py, qx, qy, ax, ay), d4 = cross(px, py, qx, qy, bx, by);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool CrossesBox(int32_t r, float x1, float y1, float x2, float y2) {
  const auto& t = ElementTable;
  const float px = t.X1[r], py = t.Y1[r];
  const bool point = t.Kind[r] >= ElementKind::PlanLine || t.Kind[r] == ElementKind::Arc;
  const float qx = point ? px : t.X2[r], qy = point ? py : t.Y2[r];
  if (Inside(px, py, x1, y1, x2, y2) || Inside(qx, qy, x1, y1, x2, y2)) return true;
  return SegmentsMeet(px, py, qx, qy, x1, y1, x2, y1) || SegmentsMeet(px, py, qx, qy, x2, y1, x2, y2) ||
         SegmentsMeet(px, py, qx, qy, x2, y2, x1, y2) || SegmentsMeet(px, py, qx, qy, x1, y2, x1, y1);
}

bool InsideBox(int32_t r, float x1, float y1, float x2, float y2) {
  const auto& t = ElementTable;
  const bool point = t.Kind[r] >= ElementKind::PlanLine || t.Kind[r] == ElementKind::Arc;
  return Inside(t.X1[r], t.Y1[r], x1, y1, x2, y2) && (point || Inside(t.X2[r], t.Y2[r], x1, y1, x2, y2));
}

}  // namespace member_pick

void MemberPickOps(int32_t mode, int32_t& row, float& a, float& b, float& c, float& d) {
  using namespace member_pick;
  auto& t = ElementTable;
  switch (mode) {
    case 2: {
      if (!t.IsRef(row) || row > t.Count || row < 4) {
        a = 0;
        return;
      }
      const Block blk = BlockOf(row);
      if (UnmarkMode == -1) {
        a = Unmark(blk.head) ? 1.0f : 0.0f;
        return;
      }
      auto marked = MarkedHeads();
      a = Mark(blk, marked) || marked.count(blk.head) ? 1.0f : 0.0f;
      return;
    }
    case 6:
    case 4: {
      const float x1 = std::min(a, c), x2 = std::max(a, c), y1 = std::min(b, d), y2 = std::max(b, d);
      const bool crossing = mode == 4 || c < a;
      auto marked = MarkedHeads();
      WalkOverlayRows([&](int32_t r) {
        if (r < 4) return;
        const bool hit = mode == 4 ? CrossesBox(r, x1, y1, x2, y2) && SegmentsMeet(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], a, b, c, d)
                         : crossing ? CrossesBox(r, x1, y1, x2, y2)
                                    : InsideBox(r, x1, y1, x2, y2);
        if (hit) Mark(BlockOf(r), marked);
      });
      if (mode == 6 && crossing) {
        WorkLong15 = 3458;
        MachValueA = x1, MachValueB = x2, ScaledInput = y1, SharedValueD = y2;
      }
      return;
    }
    default: return;
  }
}

void PlaceProcessing(float&, float&, float& a1, float& a2, float& a3, float& a4, int32_t event) {
  char text[120];
  std::snprintf(text, sizeof text, "PlaceProcessing %d (%g,%g,%g,%g)", static_cast<int>(event), static_cast<double>(a1),
                static_cast<double>(a2), static_cast<double>(a3), static_cast<double>(a4));
  ProcessingPlacementRequests.push_back(text);
}

}  // namespace vovida
