#include "drawing/plan_fill.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/drawing_window.h"
#include "drawing/fill_shapes.h"
#include "drawing/gl_window.h"
#include "drawing/plan_target.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

PlanFillBrushes MakePlanFillBrushes() {
  PlanFillBrushes b;
  const int r = ColourTable.Red[11], g = ColourTable.Green[11], bl = ColourTable.Blue[11];
  b.fill = platform::Rgb(r, g, bl);
  b.light = platform::Rgb(std::min(r + 35, 255), std::min(g + 35, 255), std::min(bl + 35, 255));
  b.blueGrey = platform::Rgb(180, 180, 220);
  b.grey = platform::Rgb(180, 180, 180);
  b.bySortingClass = ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && SettingStrings[173] == "1") ||
                     (PlanMode == 1 && SettingStrings[174] == "1");
  if (b.bySortingClass)
    for (int i = 0; i < 16; ++i) b.sortingClass[i] = DerivedColours[i];
  return b;
}

namespace plan_fill_detail {

// One call of the plain fill: the window, its pixel conversion and brushes.
struct Fill {
  forms::Zeichnung1& w;
  double tppx, tppy;
  PlanFillBrushes brushes;
  std::vector<platform::GdiPoint> pts;

  platform::GdiPoint Px(double x, double y) const {
    return {platform::PixelInt(VbRound(ScreenX(x) / tppx)), platform::PixelInt(VbRound(ScreenY(y) / tppy))};
  }
  void FillPolygon(const vovida::FillPolygon& poly, platform::Color c) {
    if (poly.size() < 3) return;
    pts.clear();
    for (const FillPoint& p : poly) pts.push_back(Px(p.x, p.y));
    w.GdiFillPolygonRegion(pts.data(), static_cast<int>(pts.size()), platform::FillRule::Winding, c);
  }
  // A device-context polyline of one row in the window's pen (fore colour and line style).
  void RowPolyline(int32_t row) {
    const auto& e = ElementTable;
    const platform::GdiPoint seg[2] = {Px(e.X1[row], e.Y1[row]), Px(e.X2[row], e.Y2[row])};
    w.GdiPolyline(seg, 2);
  }
  void Outline(const vovida::FillPolygon& poly, platform::Color c, bool close) {
    for (size_t i = 0; i + 1 < poly.size(); ++i)
      w.Line(static_cast<float>(ScreenX(poly[i].x)), static_cast<float>(ScreenY(poly[i].y)),
             static_cast<float>(ScreenX(poly[i + 1].x)), static_cast<float>(ScreenY(poly[i + 1].y)), c);
    if (close && poly.size() > 2)
      w.Line(static_cast<float>(ScreenX(poly.back().x)), static_cast<float>(ScreenY(poly.back().y)),
             static_cast<float>(ScreenX(poly.front().x)), static_cast<float>(ScreenY(poly.front().y)), c);
  }
  void RowLine(int32_t row, platform::Color c) {
    const auto& e = ElementTable;
    w.Line(static_cast<float>(ScreenX(e.X1[row])), static_cast<float>(ScreenY(e.Y1[row])),
           static_cast<float>(ScreenX(e.X2[row])), static_cast<float>(ScreenY(e.Y2[row])), c);
  }
};

int32_t Slot() { return ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1; }
bool FillSwitch(int view) { return WindowFillSwitch[Slot()][view] == 1; }

int32_t RoundedStyle(int32_t ref) { return static_cast<int32_t>(VbRound(ref / 10.0)); }

void GridCrosses(Fill& f, int32_t b) {
  auto& e = ElementTable;
  if (!(e.Capacity >= 2 && e.Z1[1] == 1 && (b == 1 || CurrentOverlay == 2) && e.Z1[2] > 0.001 && e.Z2[2] > 0.001)) return;
  if (e.Z2[1] > 360.0001 || e.Z2[1] < -360.0001) e.Z2[1] = 0;
  const double a = e.Z2[1], sx = e.Z1[2], sy = e.Z2[2];
  const double ox = e.X1[1], oy = -e.Y1[1];
  const double ca = CosDeg(a), sa = SinDeg(a);
  const double W = f.w.Width(), H = f.w.Height();
  const double halfW = W / 2 / ViewScale, halfH = (H - ToolbarHeight) / 2 / ViewScale;
  double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
  for (int k = 0; k < 4; ++k) {
    const double dx = ViewOriginX + (k & 1 ? halfW : -halfW) - ox, dy = ViewOriginY + (k & 2 ? halfH : -halfH) - oy;
    const double u = ca * dx - sa * dy, v = sa * dx + ca * dy;
    umin = std::min(umin, u);
    umax = std::max(umax, u);
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
  // Cells smaller than 3 pixels on screen would bury the plan under crosses: no grid then.
  const double tpp = std::min(f.tppx, f.tppy);
  if (sx * ViewScale < 3 * tpp || sy * ViewScale < 3 * tpp) return;
  const double i0 = VbRound(umin / sx) - 1, i1 = VbRound(umax / sx) + 1;
  const double j0 = VbRound(vmin / sy) - 1, j1 = VbRound(vmax / sy) + 1;
  f.w.SetForeColor(platform::QBColor(3));
  for (double i = i0; i <= i1; ++i)
    for (double j = j0; j <= j1; ++j) {
      const double nx = ox + ca * i * sx + sa * j * sy, ny = oy - sa * i * sx + ca * j * sy;
      const double px = ScreenX(nx), py = ScreenY(ny);
      auto P = [&](double x, double y) {
        return platform::GdiPoint{platform::PixelInt(VbRound(x / f.tppx)), platform::PixelInt(VbRound(y / f.tppy))};
      };
      const platform::GdiPoint h[2] = {P(px - 30, py), P(px + 30, py)};
      const platform::GdiPoint v[2] = {P(px, py + 30), P(px, py - 30)};
      f.w.GdiPolyline(h, 2);
      f.w.GdiPolyline(v, 2);
    }
  f.w.SetForeColor(platform::QBColor(0));
}

void DrawBoardPolylines() {
  const float keep = OpCode;
  OpCode = 6;
  up::DrawPolylines();
  OpCode = keep;
}

// Arc rows (kind 116) with the window's circle operation; a radius below 0.0001 is a point object.
void ArcRow(Fill& f, int32_t row) {
  const auto& e = ElementTable;
  const double r = e.Angle[row];
  if (r < 0.0001) {
    OpCode = 14;
    OpArg1 = static_cast<float>(row);
    up::DrawPolylines();
    return;
  }
  const double s = e.X2[row], en = e.Y2[row];
  const int c = e.SubCode[row] >= 0 && e.SubCode[row] <= 15 ? e.SubCode[row] : 8;
  const float cx = static_cast<float>(ScreenX(e.X1[row])), cy = static_cast<float>(ScreenY(e.Y1[row]));
  const float rr = static_cast<float>(r * ViewScale);
  if (std::fabs(s) < 0.001 && (std::fabs(en) < 0.001 || std::fabs(en - 360) < 0.001)) {
    f.w.Circle(cx, cy, rr, platform::QBColor(c));
  } else {
    const double k = 2 * Pi / 360;
    f.w.Circle(cx, cy, rr, platform::QBColor(c), std::fmod(std::fabs(s) * k, 2 * Pi), std::fmod(std::fabs(en) * k, 2 * Pi));
  }
}

// The grey dotted rows of state 2 and the roof-layer outlines of the floor plan (one walk).
void FloorPlanDottedAndLayers(Fill& f) {
  const auto& e = ElementTable;
  vovida::FillPolygon layer;
  WalkMemberRows(2, WalkChainOnly, [&](int32_t row) {
    if (e.State[row] == 2 && e.Kind[row] != 116) {
      f.w.SetDrawStyle(platform::DashStyle::Dot);
      f.w.SetForeColor(platform::QBColor(8));
      f.RowPolyline(row);
      f.w.SetDrawStyle(platform::DashStyle::Solid);
    }
    if (e.Kind[row] == 113 && RoofLayerOutline(row, layer)) {
      f.w.SetForeColor(platform::QBColor(e.SubCode[row] >= 0 && e.SubCode[row] <= 15 ? e.SubCode[row] : 8));
      f.pts.clear();
      for (const FillPoint& p : layer) f.pts.push_back(f.Px(p.x, p.y));
      f.w.GdiPolyline(f.pts.data(), static_cast<int>(f.pts.size()));
    }
    return true;
  });
}

void MemberFaces(Fill& f) {
  const auto& e = ElementTable;
  f.w.SetFillColor(f.brushes.fill);
  f.w.SetFillStyle(platform::FillStyle::Solid);
  WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t g) {
    if (e.State[g] <= 0 || !RowsExist(g, 3)) return true;
    const int32_t k = e.Kind[g];
    if (!(IsMemberKind(k) || k == 145 || k == 131 || k == 115)) return true;
    const int32_t next = e.Kind[g + 1], p = e.Param[g];
    const bool qualifies = next == -1 || (next == 146 && p > 0 && p != 186 && p != 188 && p != 173) || next == 132 ||
                           IsRoofFace(g);
    if (!qualifies) return true;
    if (k == 145 && IsWallHead(g)) {
      f.FillPolygon(WallOutline(g), f.brushes.fill);
    } else if (IsRoofFace(g)) {
      f.FillPolygon(RoofFaceOutline(g), f.brushes.fill);
    } else {
      platform::Color c = f.brushes.fill;
      if (f.brushes.bySortingClass) {
        const int32_t cls = SortingClassOf(g);
        if (cls > 0) c = f.brushes.sortingClass[cls];
      }
      f.FillPolygon(MemberFace(g), c);
    }
    return true;
  });
  f.w.SetFillStyle(platform::FillStyle::Transparent);
}

void ClosedRegionsAndRowList(Fill& f) {
  auto& e = ElementTable;
  FillRowList.assign(1, 0);
  FillRowCount = 0;
  const int zones = WalkUpperZone | (CurrentOverlay == 2 ? WalkScratchZone : 0);
  WalkMemberRows(CurrentOverlay, zones, [&](int32_t g) {
    if (e.State[g] != 1) return true;
    if (IsRegionRow(g)) {
      const int32_t c = RegionColourCode(g);
      f.FillPolygon(ClosedRegion(g), c >= 0 ? platform::QBColor(c) : f.brushes.fill);
    } else if (e.Kind[g] != 112) {
      FillRowList.push_back(g);
      ++FillRowCount;
      // The row list also lives in the run-time Mark column, where the plan editing reads it.
      if (FillRowCount <= e.Capacity) e.Mark[FillRowCount] = g;
    }
    return true;
  });
}

void LayerView(Fill& f) {
  const auto& e = ElementTable;
  const int32_t n = FillRowCount;
  if (FillSwitch(2) && CurrentOverlay == 2) {
    for (int32_t i = n - 1; i >= 1; --i) {
      const int32_t g = FillRowList[i];
      if (!(RowsExist(g, 3) && e.Kind[g] == 145 && e.Kind[g + 1] == 146 && e.Param[g] > 0)) continue;
      OpCode = 7;
      OpArg1 = static_cast<float>(g);
      up::RoofLayerStackOps();
      if (OpArg2 == 1 && static_cast<int32_t>(OpArg3) == FillIndex) f.FillPolygon(WallOutline(g), f.brushes.fill);
    }
  }
  f.w.SetDrawStyle(platform::DashStyle::Dot);
  for (int32_t i = n - 1; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] <= 0) continue;
    const int32_t k = e.Kind[r];
    if (k == -4 || k == -6) continue;
    const bool kind5to8 = k >= 5 && k <= 8;
    if (r > e.Capacity - 100001 && !kind5to8 && e.Owner[r] != FillIndex) continue;
    if (k == 116) continue;
    const int c = e.SubCode[r] >= 0 && e.SubCode[r] <= 15 ? e.SubCode[r] : 8;
    if (kind5to8) {
      f.w.SetDrawStyle(platform::DashStyle::Solid);
      f.RowLine(r, platform::QBColor(c));
      f.w.SetDrawStyle(platform::DashStyle::Dot);
    } else if (InChosenLayer(r)) {
      const int32_t style = RoundedStyle(e.Ref[r]);
      f.w.SetDrawStyle(static_cast<int16_t>(style >= 0 && style <= 6 ? style : 0));
      f.RowLine(r, platform::QBColor(c));
      f.w.SetDrawStyle(platform::DashStyle::Dot);
    } else {
      f.RowLine(r, platform::QBColor(8));
    }
  }
  f.w.SetDrawStyle(platform::DashStyle::Solid);
}

void Boards(Fill& f) {
  if (!((FillSwitch(3) && CurrentOverlay > 2 && WorkLong20 == 0) || (FillSwitch(2) && CurrentOverlay == 2))) return;
  const float keep = OpCode;
  OpCode = 7;
  OpArg21 = static_cast<float>(f.tppx);
  OpArg22 = static_cast<float>(f.tppy);
  BoardFillBrush = f.brushes.light;
  up::MasterDataOps();
  OpCode = keep;
}

bool EdgeOfKind(int32_t row, std::initializer_list<int32_t> kinds, bool& headShown) {
  const auto& e = ElementTable;
  const int32_t h = row + e.Kind[row];
  headShown = RowsExist(h) && e.State[h] >= 1;
  if (!RowsExist(h)) return false;
  return std::find(kinds.begin(), kinds.end(), e.Kind[h]) != kinds.end();
}

void RowListLines(Fill& f) {
  const auto& e = ElementTable;
  const bool floorPlan = FillSwitch(2) && CurrentOverlay == 2;
  for (int32_t i = FillRowCount; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] != 1 || e.Kind[r] >= 200) continue;
    const bool edge = e.Kind[r] < 0;
    bool headShown = false;
    if (floorPlan) {
      if (IsProcessingLine(r) || IsBoardRow(r)) continue;
      if (edge && EdgeOfKind(r, {10, 20, 30, 40, 50, 60, 70, 90}, headShown)) continue;
      f.w.SetDrawStyle(static_cast<int16_t>(std::clamp(RoundedStyle(EdgeLineCode(r)), 0, 4)));
      if (e.Kind[r] == 116) {
        ArcRow(f, r);
        continue;
      }
      const int sc = e.SubCode[r];
      if (sc < 0 || sc > 15) continue;
      // Rows far off the plan would give window coordinates beyond what the window takes.
      if (std::fabs(e.X1[r]) > 10000 || std::fabs(e.X2[r]) > 10000 || std::fabs(e.Y1[r]) > 10000 ||
          std::fabs(e.Y2[r]) > 10000)
        continue;
      f.RowLine(r, platform::QBColor(sc));
    } else {
      if (IsProcessingLine(r) && PlanMode != 2 && PlanMode != 3) continue;
      if (edge && (!EdgeOfKind(r, {10, 20, 30, 40, 50, 60, 70, 90, 115, 120, 121, 145, 150, 151, 152, 153, 170, 171},
                               headShown) ||
                   !headShown))
        continue;
      f.w.SetDrawStyle(static_cast<int16_t>(std::min(RoundedStyle(EdgeLineCode(r)), 5)));
      const int sc = e.SubCode[r];
      if (sc > 15 || sc == 7)
        f.w.SetForeColor(f.w.BackColor());
      else if (sc >= 0)
        f.w.SetForeColor(platform::QBColor(sc));
      if (e.Kind[r] == 116)
        ArcRow(f, r);
      else
        f.RowPolyline(r);
    }
  }
}

void ProcessingLines(Fill& f) {
  const auto& e = ElementTable;
  for (int32_t i = FillRowCount - 1; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] > 0 && IsProcessingLine(r)) {
      f.w.SetForeColor(platform::QBColor(e.SubCode[r]));
      f.RowPolyline(r);
    }
    if (r < e.Capacity - 100000) break;
  }
}

// ---- floor-plan members in height order ---------------------------------------------------------

struct OrderedMember {
  int32_t h;
  int32_t side, other, rear, front, leastX1, greatestX2;
};

double Along(int32_t R, double px, double py) {
  const auto& e = ElementTable;
  const double a = e.Angle[R];
  return CosDeg(a) * (px - e.X1[R]) + SinDeg(a) * (e.Y1[R] - py);
}
double Cross(int32_t R, double px, double py) {
  const auto& e = ElementTable;
  const double a = e.Angle[R];
  return CosDeg(a) * (e.Y1[R] - py) + SinDeg(a) * (e.X1[R] - px);
}
double CrossP1(int32_t R, int32_t row) { return Cross(R, ElementTable.X1[row], ElementTable.Y1[row]); }
double CrossP2(int32_t R, int32_t row) { return Cross(R, ElementTable.X2[row], ElementTable.Y2[row]); }

OrderedMember Describe(int32_t h) {
  const auto& e = ElementTable;
  OrderedMember m{h, h, h, h, h, h, h};
  const double c = CrossP1(h, h + 2);
  m.side = c > 0 ? h + 2 : h;
  m.other = c < 0 ? h + 2 : h;
  double most = 0;
  for (int32_t r : {h + 2, h + 4, h + 6}) {
    const double s = Along(h, e.X1[r], e.Y1[r]);
    if (s < most) {
      most = s;
      m.rear = r;
    }
  }
  double best = Along(h, e.X2[h], e.Y2[h]);
  for (int32_t r : {h + 2, h + 4, h + 6}) {
    const double s = Along(h, e.X2[r], e.Y2[r]);
    if (s > best) {
      best = s;
      m.front = r;
    }
  }
  for (int32_t r : {h + 2, h + 4, h + 6}) {
    if (e.X1[r] < e.X1[m.leastX1]) m.leastX1 = r;
    if (e.X2[r] > e.X2[m.greatestX2]) m.greatestX2 = r;
  }
  return m;
}

bool SideClear(const OrderedMember& R, const OrderedMember& O) {
  const auto& e = ElementTable;
  auto all1 = [&](int32_t line, bool positive) {
    for (int32_t r : {O.side, O.other, O.rear}) {
      const double v = CrossP1(line, r);
      if (positive ? !(v > 0) : !(v < 0)) return false;
    }
    return true;
  };
  auto all2 = [&](int32_t line, bool positive) {
    for (int32_t r : {O.side, O.other, O.front}) {
      const double v = CrossP2(line, r);
      if (positive ? !(v > 0) : !(v < 0)) return false;
    }
    return true;
  };
  if (e.Angle[R.h] < e.Angle[O.h]) return all1(R.side, true) || all2(R.other, false);
  return all1(R.other, false) || all2(R.side, true);
}

bool EndClear(int32_t h, int32_t ho) {
  auto sgn = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
  auto clearAt = [&](int32_t E, int32_t innerRow, int32_t alt) {
    double inner = sgn(CrossP1(E, innerRow));
    if (-inner * CrossP1(E, alt) > 0.0001 && -inner * CrossP2(E, alt) > 0.0001) {
      E = alt;
      inner = sgn(CrossP1(E, innerRow));
    }
    for (int32_t r : {ho, ho + 2, ho + 4, ho + 6})
      if (!(inner * CrossP1(E, r) < 0.0001 && inner * CrossP2(E, r) < 0.0001)) return false;
    return true;
  };
  return clearAt(h + 1, h + 3, h + 5) || clearAt(h + 3, h + 1, h + 7);
}

double HeightAt(int32_t h, double qx, double qy) {
  const auto& e = ElementTable;
  const double L = Along(h, e.X2[h], e.Y2[h]);
  if (std::fabs(L) < 0.0001) return std::max(e.Z1[h], e.Z2[h]);
  return e.Z1[h] + (e.Z2[h] - e.Z1[h]) * Along(h, qx, qy) / L;
}

int PairOrder(const OrderedMember& I, const OrderedMember& J) {
  const auto& e = ElementTable;
  if (e.X1[I.leastX1] + 0.0001 > e.X2[J.greatestX2] || e.X1[J.leastX1] + 0.0001 > e.X2[I.greatestX2]) return 0;
  if (SideClear(I, J) || SideClear(J, I)) return 0;
  if (EndClear(I.h, J.h)) return 0;
  const int32_t i = I.h, j = J.h;
  const double iMin = std::min(e.Z1[i], e.Z2[i]), iMax = std::max(e.Z1[i], e.Z2[i]);
  const double jMin = std::min(e.Z1[j], e.Z2[j]), jMax = std::max(e.Z1[j], e.Z2[j]);
  if (jMax < iMin) return -1;
  if (iMax < jMin) return 1;
  double hi = 0, hj = 0;
  if (std::fabs(e.Angle[j] - e.Angle[i]) > 0.001) {
    double qx = e.X1[i], qy = e.Y1[i];
    int parallel = 0;
    IntersectLinesByAngle(e.X1[i], e.Y1[i], e.Angle[i], e.X1[j], e.Y1[j], e.Angle[j], parallel, qy, qx);
    hi = HeightAt(i, qx, qy);
    hj = HeightAt(j, qx, qy);
  } else {
    const double s1 = Along(j, e.X1[i], e.Y1[i]), s2 = Along(j, e.X2[i], e.Y2[i]);
    const double Lj = Along(j, e.X2[j], e.Y2[j]);
    const double m = (std::max(s1, 0.0) + std::min(s2, Lj)) / 2;
    hj = std::fabs(Lj) < 0.0001 ? std::max(e.Z1[j], e.Z2[j]) : e.Z1[j] + (e.Z2[j] - e.Z1[j]) * m / Lj;
    const double Li = s2 - s1;
    hi = std::fabs(Li) < 0.0001 ? std::max(e.Z1[i], e.Z2[i]) : e.Z1[i] + (e.Z2[i] - e.Z1[i]) * (m - s1) / Li;
  }
  return hj < hi ? -1 : 1;
}

void SortByHeight(std::vector<int>& order, int n) {
  const int K = std::min(n, 299);
  for (int k = K; k >= 2; --k) {
    int quiet = 0, restarts = 0, u = 1;
    while (quiet < k - 1 && restarts <= n + 1) {
      if (PairOrderMatrix(order[k], order[u]) == -1) {
        std::swap(order[k], order[u]);
        quiet = 0;
      } else {
        ++quiet;
      }
      if (++u > k - 1) {
        u = 1;
        ++restarts;
      }
    }
  }
}

void MembersInHeightOrder(Fill& f) {
  auto& e = ElementTable;
  const double W = f.w.Width();
  const double left = ViewOriginX - W / 2 / ViewScale + 60 / ViewScale;
  const double right = ViewOriginX + W / 2 / ViewScale - 100 / ViewScale;
  std::vector<OrderedMember> list(1);
  WalkMemberRows(2, WalkUpperZone, [&](int32_t h) {
    const int32_t k = e.Kind[h];
    if (!(IsMemberKind(k) || (k >= 150 && k <= 153))) return true;
    if (!RowsExist(h, 11) || e.Kind[h + 1] != -1 || e.State[h] != 1) return true;
    if (!(e.X1[h] < right && e.X1[h + 6] < right && e.X2[h] > left && e.X2[h + 6] > left)) return true;
    if (list.size() > 995) return false;
    list.push_back(Describe(h));
    return true;
  });
  const int n = static_cast<int>(list.size()) - 1;
  SortedRecords.assign(n + 1, 0);
  for (int k = 1; k <= n; ++k) {
    SortedRecords[k] = list[k].h;
    if (k <= PointBufferLast()) {
      PointBuffer.X[k] = static_cast<float>(list[k].side);
      PointBuffer.Code[k] = static_cast<float>(list[k].other);
      PointBuffer.Y[k] = static_cast<float>(list[k].rear);
      PointBuffer.Z[k] = static_cast<float>(list[k].front);
      PointBuffer.Attr1[k] = static_cast<float>(list[k].leastX1);
      PointBuffer.Attr2[k] = static_cast<float>(list[k].greatestX2);
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const int y = PairOrder(list[i], list[j]);
      if (i < 300 && j < 300) {
        PairOrderMatrix(j, i) = static_cast<int8_t>(y);
        PairOrderMatrix(i, j) = static_cast<int8_t>(-y);
      }
    }
  std::vector<int> order(n + 1);
  for (int k = 0; k <= n; ++k) order[k] = k;
  SortByHeight(order, n);
  for (int k = 1; k <= n; ++k) SortedRecords[k] = list[order[k]].h;

  f.w.SetDrawWidth(1);
  f.w.SetDrawStyle(platform::DashStyle::Solid);
  for (int k = 1; k <= n; ++k) {
    const int32_t h = SortedRecords[k];
    if (h <= 6 || HasProcessingContour(h) || std::fabs(e.Z2[h - 3]) <= 0.001) continue;
    const platform::Color c = MemberBrush(f.brushes, h, true);
    f.FillPolygon(SideFace(h, h + 4, 0, 0), c);
    f.FillPolygon(SideFace(h + 2, h + 6, 1, 1), c);
  }
  for (int k = 1; k <= n; ++k) {
    const int32_t h = SortedRecords[k];
    if (h <= 6) continue;
    const platform::Color brush = MemberBrush(f.brushes, h, true);
    const int sc = e.SubCode[h] >= 0 && e.SubCode[h] <= 15 ? e.SubCode[h] : 8;
    if (HasProcessingContour(h)) {
      ForEachProcessingContour(h, false, [&](const vovida::FillPolygon& poly, bool filled) {
        if (!filled) return;
        f.FillPolygon(poly, brush);
        f.Outline(poly, platform::QBColor(sc), true);
      });
      continue;
    }
    const vovida::FillPolygon face = SideFace(h, h + 2, 0, 1);
    const vovida::FillPolygon quad{face[0], face[1], face[2], face[3]};
    f.FillPolygon(quad, brush);
    f.w.SetFillStyle(platform::FillStyle::Transparent);
    const int32_t style = RoundedStyle(e.Ref[h]);
    f.w.SetDrawStyle(static_cast<int16_t>(style >= 0 && style <= 6 ? style : 0));
    f.Outline(quad, platform::QBColor(sc), true);
    const bool hip = e.Kind[h] >= 150 && e.Kind[h] <= 153;
    int M = 7;
    if (hip || e.Kind[h - 6] == 271)
      M = 3;
    else if (e.Kind[h] == 60 && std::fabs(e.X1[h] - e.X2[h]) < 0.001 && std::fabs(e.Y1[h] - e.Y2[h]) < 0.001)
      M = 11;
    for (int32_t r = h + 4; r <= h + M; ++r) {
      if (e.Kind[r] >= 200) continue;
      const int32_t rs = RoundedStyle(e.Ref[r]);
      f.w.SetDrawStyle(static_cast<int16_t>(rs >= 0 && rs <= 6 ? rs : 0));
      f.RowLine(r, platform::QBColor(e.SubCode[r] >= 0 && e.SubCode[r] <= 15 ? e.SubCode[r] : 8));
    }
    f.w.SetDrawStyle(platform::DashStyle::Solid);
  }
  WalkMemberRows(2, WalkChainOnly, [&](int32_t h) {
    if (e.Kind[h] != 60 || e.State[h] <= 0 || !RowsExist(h, 11) || e.Kind[h + 1] != -1) return true;
    const bool upright = std::fabs(e.X1[h] - e.X2[h]) < 0.0001 && std::fabs(e.Y1[h] - e.Y2[h]) < 0.0001;
    const int sc = e.SubCode[h] >= 0 && e.SubCode[h] <= 15 ? e.SubCode[h] : 8;
    f.w.SetForeColor(platform::QBColor(sc));
    for (int32_t r = h; r <= h + (upright ? 11 : 7); ++r) f.RowPolyline(r);
    return true;
  });
}

}  // namespace plan_fill_detail

using namespace plan_fill_detail;

void FillPlanRegions() {
  if (ViewScale < 0.0001) return;
  if (UseGlDrawing == 1) {
    GlZeichnungDisplay();
    return;
  }
  Fill f{DrawingWindow(ActiveWindowIndex), TwipsPerPixelX(), TwipsPerPixelY(), MakePlanFillBrushes(), {}};
  const double W = f.w.Width(), H = f.w.Height();
  ClipMinX = static_cast<float>(ViewOriginX - W / 2 / ViewScale + 1 / ViewScale);
  ClipMaxX = static_cast<float>(ViewOriginX + W / 2 / ViewScale - 100 / ViewScale);
  ClipMinY = static_cast<float>(ViewOriginY - (H - ToolbarHeight) / 2 / ViewScale + 1 / ViewScale);
  ClipMaxY = static_cast<float>(ViewOriginY + (H - ToolbarHeight) / 2 / ViewScale - 1 / ViewScale);
  ClipLeft = static_cast<float>(ScreenRefX - W / 2);
  ClipRight = static_cast<float>(ScreenRefX + W / 2);
  ClipTop = static_cast<float>(ScreenRefY - (H - ToolbarHeight) / 2);
  ClipBottom = static_cast<float>(ScreenRefY + (H - ToolbarHeight) / 2);

  auto& e = ElementTable;
  int32_t b = 0;
  if (PlanMode == 100 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
    if (tail > 6 && RowsExist(tail + 6)) b = e.Param[tail + 6];
  }
  const bool keepList = PointBufferLast() >= 99020;
  for (int i = 1; keepList && i <= 20; ++i) {
    PointBuffer.X[99000 + i] = SegmentList.X1[i];
    PointBuffer.Y[99000 + i] = SegmentList.Y1[i];
  }
  GridCrosses(f, b);
  DrawBoardPolylines();
  bool layerView = false;
  if (CurrentOverlay > 1) {
    if (CurrentOverlay == 2) FloorPlanDottedAndLayers(f);
    if (CurrentOverlay > 2 && FillSwitch(3)) MemberFaces(f);
    ClosedRegionsAndRowList(f);
    if (PlanMode == 1 && LayerViewMode == 1) {
      LayerView(f);
      layerView = true;
    } else {
      Boards(f);
      RowListLines(f);
    }
  } else {
    FillRowList.assign(1, 0);
    FillRowCount = 0;
  }
  if (!layerView) {
    f.w.SetDrawStyle(platform::DashStyle::Solid);
    if (FillSwitch(2) && CurrentOverlay == 2) {
      MembersInHeightOrder(f);
    } else {
      const float keep = OpCode;
      OpCode = 25;
      OpArg1 = static_cast<float>(ViewOriginY - (H - ToolbarHeight) / 2 / ViewScale);
      OpArg2 = static_cast<float>(ViewOriginY + (H - ToolbarHeight) / 2 / ViewScale);
      OpArg3 = static_cast<float>(ViewOriginX - W / 2 / ViewScale);
      OpArg4 = static_cast<float>(ViewOriginX + W / 2 / ViewScale);
      OpArg5 = static_cast<float>(FillRowCount - 1);
      OpArg6 = static_cast<float>(f.tppx);
      OpArg7 = static_cast<float>(f.tppy);
      up::CommandUtilityOps();
      OpCode = keep;
    }
    DrawBoardPolylines();
    if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50 || PlanMode == 1) ProcessingLines(f);
  }
  for (int i = 1; keepList && i <= 20; ++i) {
    SegmentList.X1[i] = PointBuffer.X[99000 + i];
    SegmentList.Y1[i] = PointBuffer.Y[99000 + i];
  }
  f.w.SetForeColor(platform::QBColor(0));
  f.w.SetFillStyle(platform::FillStyle::Transparent);
  f.w.SetDrawWidth(1);
  f.w.SetDrawStyle(platform::DashStyle::Solid);
}

void ResetPlanFillState() {
  SortedRecords.assign(1, 0);
  SortedValues.assign(21, 0.0f);
  platform::ResetZeroColumn(PairOrderMatrix.Cells, static_cast<size_t>(PairOrderCells::Size + 1) * (PairOrderCells::Size + 1) - 1);
  ElementPolygon.X.assign(1, 0);
  ElementPolygon.Y.assign(1, 0);
  ElementPolygonCount = 0;
}

}  // namespace vovida
