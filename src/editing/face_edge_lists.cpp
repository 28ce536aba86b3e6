// The edge lists of a board outline and a cutting polygon (face operations 8 and 9): the board's
// edges collected, both lists split at their crossings, and the pieces that lie inside the other
// outline marked. Only PointBuffer and EdgeList.State change.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "editing/face_cut_parts.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

namespace face_edge_lists {

constexpr int32_t PolygonBase = 2000;  // polygon edge k is entry PolygonBase + k

// An edge's current ends: start (X, Y), end (Code, Attr1); its unsplit ends: start (Attr3, Attr4),
// end (Attr2, Attr5).
struct Edge {
  double x1, y1, x2, y2;
};
Edge Current(int32_t e) {
  const auto& b = PointBuffer;
  return {b.X[e], b.Y[e], b.Code[e], b.Attr1[e]};
}
Edge Unsplit(int32_t e) {
  const auto& b = PointBuffer;
  return {b.Attr3[e], b.Attr4[e], b.Attr2[e], b.Attr5[e]};
}
void SetEnd(int32_t e, double x, double y) {
  PointBuffer.Code[e] = static_cast<float>(x);
  PointBuffer.Attr1[e] = static_cast<float>(y);
}
// A new piece at entry e from (x1, y1) to (x2, y2), marked; its unsplit ends are not read.
void NewPiece(int32_t e, double x1, double y1, double x2, double y2) {
  auto& b = PointBuffer;
  b.X[e] = static_cast<float>(x1), b.Y[e] = static_cast<float>(y1);
  SetEnd(e, x2, y2);
  EdgeList.State[e] = 1;
}
double Length(const Edge& e) { return std::hypot(e.x2 - e.x1, e.y2 - e.y1); }
bool Room(int32_t e) { return e <= PointBufferLast(); }

// Splits the board edge w and the polygon edge x at their crossing; true when a piece was added.
void SplitPair(int32_t w, int32_t x) {
  const Edge a = Current(w), c = Current(x);
  const double g = 0.0001;
  if (std::max(c.x1, c.x2) < std::min(a.x1, a.x2) - g || std::min(c.x1, c.x2) > std::max(a.x1, a.x2) + g ||
      std::max(c.y1, c.y2) < std::min(a.y1, a.y2) - g || std::min(c.y1, c.y2) > std::max(a.y1, a.y2) + g)
    return;
  const double la = Length(a);
  const double nx = -(a.y2 - a.y1) / la, ny = (a.x2 - a.x1) / la;
  const double d1 = (c.x1 - a.x1) * nx + (c.y1 - a.y1) * ny, d2 = (c.x2 - a.x1) * nx + (c.y2 - a.y1) * ny;
  if (std::fabs(d1 - d2) <= 0.0003) return;
  if (!((d2 < 0.0002 && d1 > -0.0002) || (d1 < 0.0002 && d2 > -0.0002))) return;
  const double f = d1 / (d1 - d2);
  const double px = c.x1 + f * (c.x2 - c.x1), py = c.y1 + f * (c.y2 - c.y1);
  auto inBox = [&](const Edge& e) {
    return px >= std::min(e.x1, e.x2) - g && px <= std::max(e.x1, e.x2) + g && py >= std::min(e.y1, e.y2) - g &&
           py <= std::max(e.y1, e.y2) + g;
  };
  if (!inBox(a) || !inBox(c)) return;
  if (std::hypot(px - c.x1, py - c.y1) > g && std::hypot(px - c.x2, py - c.y2) > g &&
      Room(PolygonBase + PointCursor1 + 1)) {
    ++PointCursor1;
    NewPiece(PolygonBase + PointCursor1, px, py, c.x2, c.y2);
    SetEnd(x, px, py);
  }
  if (std::hypot(px - a.x1, py - a.y1) > g && std::hypot(px - a.x2, py - a.y2) > g &&
      Room(PointBuffer.Count + 1) && PointBuffer.Count + 1 < PolygonBase) {
    ++PointBuffer.Count;
    NewPiece(PointBuffer.Count, px, py, a.x2, a.y2);
    SetEnd(w, px, py);
  }
}

// True when the point lies inside the outline of the unsplit edges first..last (a ray towards +x
// crosses an odd number of them).
bool Inside(double px, double py, int32_t first, int32_t last) {
  int32_t count = 0;
  for (int32_t e = first; e <= last; ++e) {
    const Edge u = Unsplit(e);
    if (py < std::min(u.y1, u.y2) - 0.0001 || py > std::max(u.y1, u.y2) + 0.0001) continue;
    const double cx = std::fabs(u.y2 - u.y1) < 0.0001 ? (u.x1 + u.x2) / 2
                                                       : u.x1 + (py - u.y1) * (u.x2 - u.x1) / (u.y2 - u.y1);
    if (cx > px - 0.0001) ++count;
  }
  return count % 2 == 1;
}

// Marks the edges first..last that lie inside the other outline (its unsplit edges otherFirst..otherLast).
void MarkInside(int32_t first, int32_t last, int32_t otherFirst, int32_t otherLast) {
  for (int32_t e = first; e <= last; ++e) {
    EdgeList.State[e] = 0;
    const Edge c = Current(e);
    const double l = Length(c);
    if (l <= 0.0002) continue;
    const double mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
    const double ox = -(c.y2 - c.y1) / l * 0.0002, oy = (c.x2 - c.x1) / l * 0.0002;
    if (Inside(mx + ox, my + oy, otherFirst, otherLast) || Inside(mx - ox, my - oy, otherFirst, otherLast))
      EdgeList.State[e] = 1;
  }
}

}  // namespace face_edge_lists

void CollectBoardEdges() {
  using namespace face_edge_lists;
  auto& t = ElementTable;
  auto& b = PointBuffer;
  b.Count = 0;
  PointCursor3 = 0;
  const int32_t h = VbRoundInt32(OpCode);
  if (h < 3 || !t.IsRef(h) || t.Kind[h] != 118 || t.Kind[h - 1] != 272) return;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainTail[CurrentOverlay] == 0) return;
  WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay], [&](int32_t r) {
    if (!IsLiveState(t.State[r]) || t.Kind[r] != 118 || t.Owner[r] != h) return true;
    if (std::hypot(t.X2[r] - t.X1[r], t.Y2[r] - t.Y1[r]) <= 0.0001) return true;
    const int32_t e = b.Count + 1;
    if (e >= PolygonBase) return false;
    b.Count = e;
    NewPiece(e, t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]);
    b.Attr3[e] = t.X1[r], b.Attr4[e] = t.Y1[r], b.Attr2[e] = t.X2[r], b.Attr5[e] = t.Y2[r];
    ++PointCursor3;
    return true;
  });
}

void IntersectEdgeLists() {
  using namespace face_edge_lists;
  for (int32_t w = 1; w <= PointBuffer.Count; ++w) {
    if (Length(Current(w)) <= 0.0004) continue;
    for (int32_t k = 1; k <= PointCursor1; ++k) {
      const int32_t x = PolygonBase + k;
      if (Length(Current(x)) <= 0.0004 || Length(Current(w)) <= 0.0004) continue;
      SplitPair(w, x);
    }
  }
  MarkInside(1, PointBuffer.Count, PolygonBase + 1, PolygonBase + PointCursor2);
  MarkInside(PolygonBase + 1, PolygonBase + PointCursor1, 1, PointCursor3);
}

}  // namespace vovida
