#include "drawing/fill_shapes.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/redraw_state.h"

namespace vovida {
namespace fill_shapes_detail {

const ElementTableColumns& E() { return ElementTable; }

bool Near(FillPoint a, FillPoint b) { return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001; }

FillPoint PointBy(int32_t row, bool second) { return second ? P2(row) : P1(row); }

}  // namespace fill_shapes_detail

using namespace fill_shapes_detail;

FillPoint P1(int32_t row) { return {E().X1[row], E().Y1[row]}; }
FillPoint P2(int32_t row) { return {E().X2[row], E().Y2[row]}; }

int32_t EdgeLineCode(int32_t row) {
  const auto& e = E();
  if (e.Kind[row] == -3) {
    const int32_t h = row - 3;
    if (RowsExist(h) && ((e.Kind[h] >= 150 && e.Kind[h] <= 153) || (h > 6 && e.Kind[h - 6] == 271))) return 1;
  }
  return e.Ref[row];
}

bool IsMemberKind(int32_t k) {
  switch (k) {
    case 10: case 20: case 30: case 40: case 50: case 60: case 70: case 90: return true;
    default: return false;
  }
}

FillPolygon MemberFace(int32_t g) {
  if (!RowsExist(g, 3)) return {};
  const FillPoint q = P1(g + 2);
  const bool firstA = Near(q, P1(g + 3)) || Near(q, P2(g + 3));
  const FillPoint a = PointBy(g, !firstA), b = PointBy(g, firstA);
  const FillPoint c = PointBy(g + 2, !firstA), d = PointBy(g + 2, firstA);
  return {a, b, d, c};
}

FillPolygon SideFace(int32_t a, int32_t b, int32_t startParamA, int32_t startParamB) {
  if (!RowsExist(a) || !RowsExist(b)) return {};
  const bool aSecond = E().Param[a] != startParamA, bSecond = E().Param[b] != startParamB;
  const FillPoint as = PointBy(a, aSecond), ao = PointBy(a, !aSecond);
  const FillPoint bs = PointBy(b, bSecond), bo = PointBy(b, !bSecond);
  return {as, ao, bo, bs};
}

FillPolygon WallOutline(int32_t g) {
  FillPolygon out;
  float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0, thickness = 0;
  int32_t kind = 0, code = 0;
  for (int i = 1; i <= 20; ++i) SegmentList.X1[i] = SegmentListEnd;
  ReadElementBaseLines(g, ax, ay, bx, by, cx, cy, dx, dy, kind, thickness, code);
  const auto& s = SegmentList;
  auto add = [&](int i) { out.push_back({s.X1[i], s.Y1[i]}); };
  add(1);
  add(2);
  for (int i = 3; i <= 10 && s.X1[i] > -1000; ++i) add(i);
  add(11);
  add(12);
  for (int i = 13; i <= 20 && s.X1[i] > -1000; ++i) add(i);
  return out;
}

FillPolygon RoofFaceOutline(int32_t g) {
  const auto& e = E();
  FillPolygon out{PointBy(g, e.Owner[g] != 0)};
  int32_t p = e.Param[g];
  for (int n = 0; n < 998 && p > 0 && RowsExist(p) && p + e.Kind[p] == g; ++n) {
    out.push_back(PointBy(p, e.Owner[p] != 0));
    p = e.Param[p];
  }
  return out;
}

FillPolygon ClosedRegion(int32_t g) {
  const auto& e = E();
  FillPolygon out{PointBy(g, e.Z1[g] != 0)};
  int32_t m = e.Param[g];
  for (int n = 0; n < 2000 && m >= 4 && RowsExist(m); ++n) {
    out.push_back(PointBy(m, e.Z1[m] != 0));
    if (e.Param[m] < m) break;
    m = e.Param[m];
  }
  return out;
}

int32_t RegionColourCode(int32_t g) {
  const auto& e = E();
  if (g < 2) return -1;
  const int32_t c = e.Ref[g - 1];
  return e.Param[g - 1] == 112 && c >= 0 && c <= 15 ? c : -1;
}

bool IsRegionRow(int32_t g) { return g > 2 && E().Kind[g] == 112 && E().Kind[g - 1] == 272 && E().Kind[g - 2] == 272; }
bool IsRoofFace(int32_t g) { return g > 1 && E().Kind[g] == 115 && E().Kind[g - 1] == 272; }
bool IsWallHead(int32_t g) {
  return RowsExist(g, 3) && E().Kind[g] == 145 && (E().Param[g + 3] > 0 || E().Param[g + 2] > 0);
}

bool IsProcessingLine(int32_t row) {
  const auto& e = E();
  const int32_t o = e.Owner[row];
  return o >= 1 && o < e.Capacity && e.Kind[o] == 275 && (e.SubCode[row] == 11 || e.SubCode[row] == 8);
}

bool IsBoardRow(int32_t row) {
  const auto& e = E();
  const int32_t o = e.Owner[row];
  if (!(o >= 1 && o < e.Capacity && e.Kind[o] == 280 && row > 3)) return false;
  for (int32_t k = row; k >= row - 4 && k >= 1; --k)
    if (e.Kind[k] == 121) return e.Z1[k] == 2062;
  return false;
}

bool HasProcessingContour(int32_t h) {
  const auto& e = E();
  return h > 7 && RowsExist(h, 7) && e.Kind[h - 6] == 271 && e.Owner[h + 7] > h + 7;
}

void ForEachProcessingContour(int32_t h, bool addFirstAgain, const std::function<void(const FillPolygon&, bool)>& fn) {
  const auto& e = E();
  FillPolygon pts;
  bool used = false, closed = false, filled = false;
  int32_t m = e.Owner[h + 7];
  for (int n = 0; n < 2000 && m >= 4 && RowsExist(m); ++n) {
    if (e.State[m] == -3 && e.SubCode[m] < 25) break;
    if (m + e.Kind[m] != h) break;
    if (e.State[m] >= -2) {
      const int32_t sc = e.SubCode[m];
      if (sc == 20) {
        pts.clear();
        closed = false;
        filled = e.Ref[m] / 10000.0 > 0.001;
        used = e.Code[m] != 117;
        if (used) {
          pts.push_back(P1(m));
          pts.push_back(P2(m));
        }
      } else if (used && sc == 0) {
        pts.push_back(P1(m));
        pts.push_back(P2(m));
      } else if (used && sc == 21) {
        pts.push_back(P1(m));
        closed = true;
      } else if (used && sc == 22) {
        pts.push_back(P1(m));
        pts.push_back(P2(m));
        closed = true;
      }
      if (closed && used) {
        if (pts.size() > 2) {
          FillPolygon shown = pts;
          if (addFirstAgain) shown.push_back(pts.front());
          fn(shown, filled);
        }
        used = false;
        closed = false;
        pts.clear();
      }
    }
    m = e.Owner[m];
  }
}

int32_t SortingClassOf(int32_t g) {
  const auto& e = E();
  double cls = 0;
  if (PlanMode == 1) {
    if (!RowsExist(g, 2) || e.Kind[g + 1] != -1) return 0;
    const int32_t s = e.Owner[g + 2];
    if (RowsExist(s, 3) && e.Owner[s + 1] == g)
      cls = e.Z1[s + 3];
    else
      cls = s;
  } else {
    if (!RowsExist(g, 3) || e.Kind[g] != 145 || e.Kind[g + 1] != 146) return 0;
    const int32_t o = e.Owner[g + 1];
    if (!(o > 0 && RowsExist(o, 1) && e.Kind[o + 1] == -1)) return 0;
    cls = e.Z1[g + 3];
  }
  cls = std::clamp(cls, 0.0, 15.0);
  return static_cast<int32_t>(VbRound(cls));
}

platform::Color MemberBrush(const PlanFillBrushes& b, int32_t h, bool withSortingClass) {
  const auto& e = E();
  if (e.Kind[h] == 60) {
    if (e.SubCode[h] == 6) return b.light;
    if (e.SubCode[h] == 8) return b.grey;
    if (e.SubCode[h] == 1) return b.blueGrey;
  }
  if (withSortingClass && b.bySortingClass) {
    const int32_t c = SortingClassOf(h);
    if (c > 0) return b.sortingClass[c];
  }
  return b.fill;
}

bool RoofLayerShown(int32_t c) {
  if (RoofLayersDrawn && !RoofLayersOnlyVisible) return true;
  OpCode = 7;
  OpArg1 = static_cast<float>(c);
  up::RoofLayerStackOps();
  if (OpArg2 != 1) return true;
  const int slot = static_cast<int>(OpArg4);
  const bool visible = slot >= 0 && slot <= 16 && RoofLayerVisible[slot] == 1 && RoofLayerVisible[16] == 1;
  if (LayerViewMode == 1) return (visible && RoofLayersDrawn) || static_cast<int32_t>(OpArg3) == FillIndex;
  return visible;
}

bool RoofLayerOutline(int32_t row, FillPolygon& out) {
  const auto& e = E();
  out.clear();
  if (!(e.Kind[row] == 113 && e.State[row] > 0 && e.Z2[row] > 0 && e.Param[row] > 0 && e.Owner[row] >= 1 &&
        e.Owner[row] < e.Capacity))
    return false;
  const int32_t c = static_cast<int32_t>(VbRound(e.Z2[row])) + 2;
  if (!RowsExist(c - 3, 3) || c - 3 < 1) return false;
  if (!(e.Kind[c] == 117 && e.Kind[c - 1] == 255 && e.Kind[c - 2] == 279 && e.Param[c - 3] == 503)) return false;
  if (!RoofLayerShown(c)) return false;
  const int32_t o = e.Owner[c - 3];
  const int32_t mark = static_cast<int32_t>(e.Angle[c - 3]);
  if (!(o > 3 && RowsExist(o) && e.Kind[o] == 279 && e.Param[o - 1] == 501)) return false;
  if (!(e.Angle[c - 3] > 3 && RowsExist(mark) && e.Kind[mark] == 231)) return false;
  const FillPoint p = PointBy(row, e.Z1[row] != 0);
  const FillPoint origin = P1(c - 2);
  const double dx = p.x - origin.x, dy = p.y - origin.y;
  int32_t m = e.Param[c - 2];
  FillPoint far{};
  for (int n = 0; n < 1500 && m >= 1 && RowsExist(m) && e.Kind[m] == 117 && e.Owner[m] == c - 2; ++n) {
    if (n == 0) {
      const bool second = e.SubCode[c - 3] == 1;
      out.push_back(PointBy(m, second));
      far = PointBy(m, !second);
    } else {
      out.push_back(far);
      far = Near(P1(m), far) ? P2(m) : P1(m);
    }
    m = e.Param[m];
  }
  for (FillPoint& q : out) {
    q.x += dx;
    q.y += dy;
  }
  ElementPolygonCount = static_cast<int32_t>(out.size());
  ElementPolygon.X.assign(out.size() + 1, 0);
  ElementPolygon.Y.assign(out.size() + 1, 0);
  for (size_t i = 0; i < out.size(); ++i) {
    ElementPolygon.X[i + 1] = static_cast<float>(out[i].x);
    ElementPolygon.Y[i + 1] = static_cast<float>(out[i].y);
  }
  return true;
}

bool InChosenLayer(int32_t r) {
  const auto& e = E();
  auto isMarker = [&](int32_t row) {
    return RowsExist(row) && e.Kind[row] == 252 && (e.Y1[row] == 47121 || e.Y1[row] == 47122);
  };
  const int32_t o = e.Owner[r];
  if (e.Kind[r] == 117 && o >= 2 && o < e.Capacity && e.Kind[o] == 279 && e.Kind[o - 1] == 272 &&
      e.Param[o - 1] > 500 && e.Owner[o] == FillIndex)
    return true;
  if (o >= 1 && o < e.Capacity && isMarker(o) && o == FillIndex) return true;
  if (FillIndex > 0) {
    const int32_t h = e.Kind[r] < 0 ? r + e.Kind[r] : r;
    if (h > 9 && RowsExist(h, 1) && e.Kind[h + 1] == -1 && e.Kind[h - 9] == 252 && e.Owner[h - 9] == FillIndex)
      return true;
  }
  return false;
}

}  // namespace vovida
