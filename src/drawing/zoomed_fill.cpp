#include "drawing/zoomed_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "drawing/chain_walk.h"
#include "drawing/drawing_window.h"
#include "drawing/fill_shapes.h"
#include "drawing/gl_window.h"
#include "drawing/plan_target.h"
#include "geometry/base_lines.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_edges.h"
#include "model/element_table.h"
#include "drawing/overlay_upcalls.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/gl_vertex.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace zoomed_fill_detail {

struct Zoomed {
  forms::Zeichnung1& w;
  double tppx, tppy;
  PlanFillBrushes brushes;
  ViewRect visible;  // ClipMinX .. ClipMaxY
  ViewRect box;      // the clip box: the window edges (or the cut print area) in model units
  std::vector<platform::GdiPoint> pts;

  // Clipped fill: the polygon cut to the clip box, then a winding region in pixels.
  void Fill(const FillPolygon& poly, platform::Color c) {
    const int n = static_cast<int>(poly.size());
    if (n < 3 || n > PointBufferLast()) return;
    for (int i = 0; i < n; ++i) {
      PointBuffer.X[i + 1] = static_cast<float>(poly[i].x);
      PointBuffer.Y[i + 1] = static_cast<float>(poly[i].y);
    }
    const float keep[6] = {OpCode, OpArg21, OpArg22, OpArg23, OpArg24, OpArg25};
    OpCode = 4;
    OpArg21 = static_cast<float>(n);
    OpArg22 = static_cast<float>(box.xmax);
    OpArg23 = static_cast<float>(box.xmin);
    OpArg24 = static_cast<float>(box.ymax);
    OpArg25 = static_cast<float>(box.ymin);
    ProcessPolygonEdges();
    const int m = static_cast<int>(OpArg21);
    OpCode = keep[0];
    OpArg21 = keep[1];
    OpArg22 = keep[2];
    OpArg23 = keep[3];
    OpArg24 = keep[4];
    OpArg25 = keep[5];
    if (m < 3) return;
    pts.clear();
    for (int i = 1; i <= m; ++i)
      pts.push_back({platform::PixelInt(VbRound(ScreenX(PointBuffer.X[i]) / tppx)),
                     platform::PixelInt(VbRound(ScreenY(PointBuffer.Y[i]) / tppy))});
    w.GdiFillPolygonRegion(pts.data(), m, platform::FillRule::Winding, c);
  }

  void Segment(double x1, double y1, double x2, double y2, double angle, platform::Color c) {
    if (!ClipSegmentToRect(x1, y1, x2, y2, angle, visible)) return;
    w.Line(static_cast<float>(ScreenX(x1)), static_cast<float>(ScreenY(y1)), static_cast<float>(ScreenX(x2)),
           static_cast<float>(ScreenY(y2)), c);
  }
  void Row(int32_t r, platform::Color c, bool cutFlatInY = true) {
    const auto& e = ElementTable;
    double a = e.Angle[r];
    if (!cutFlatInY && std::fabs(a) <= 0.0001) a = 0;
    Segment(e.X1[r], e.Y1[r], e.X2[r], e.Y2[r], a, c);
  }
};

platform::Color Qb(int c) { return platform::QBColor(c >= 0 && c <= 15 ? c : 8); }
bool FillSwitch(int view) {
  const int slot = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  return WindowFillSwitch[slot][view] == 1;
}

void GridCrosses(Zoomed& z, int32_t b) {
  auto& e = ElementTable;
  if (!(e.Z1[1] == 1 && e.Z1[2] > 0.001 && e.Z2[2] > 0.001 && (b == 1 || CurrentOverlay == 2))) return;
  if (e.Z2[1] > 360.0001 || e.Z2[1] < -360.0001) e.Z2[1] = 0;
  const double a = e.Z2[1], sx = e.Z1[2], sy = e.Z2[2], ox = e.X1[1], oy = -e.Y1[1];
  const double ca = CosDeg(a), sa = SinDeg(a);
  const double tpp = std::min(z.tppx, z.tppy);
  if (sx * ViewScale < 3 * tpp || sy * ViewScale < 3 * tpp) return;
  double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
  for (int k = 0; k < 4; ++k) {
    const double dx = (k & 1 ? z.visible.xmax : z.visible.xmin) - ox, dy = (k & 2 ? z.visible.ymax : z.visible.ymin) - oy;
    const double u = ca * dx - sa * dy, v = sa * dx + ca * dy;
    umin = std::min(umin, u);
    umax = std::max(umax, u);
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
  const platform::Color c = platform::QBColor(3);
  for (double i = VbRound(umin / sx) - 1; i <= VbRound(umax / sx) + 1; ++i)
    for (double j = VbRound(vmin / sy) - 1; j <= VbRound(vmax / sy) + 1; ++j) {
      const double px = ScreenX(ox + ca * i * sx + sa * j * sy), py = ScreenY(oy - sa * i * sx + ca * j * sy);
      z.w.Line(static_cast<float>(px - 30), static_cast<float>(py), static_cast<float>(px + 30), static_cast<float>(py), c);
      z.w.Line(static_cast<float>(px), static_cast<float>(py + 30), static_cast<float>(px), static_cast<float>(py - 30), c);
    }
}

void ChainWalkAndRegions(Zoomed& z) {
  auto& e = ElementTable;
  FillRowList.assign(1, 0);
  FillRowCount = 0;
  const int zones = WalkUpperZone | (CurrentOverlay == 2 ? WalkScratchZone : 0);
  WalkMemberRows(CurrentOverlay, zones, [&](int32_t r) {
    if (!(e.Kind[r] < 200 && e.State[r] > 0)) return true;
    if (e.Kind[r] == 112) {
      if (IsRegionRow(r)) {
        const int32_t c = RegionColourCode(r);
        z.Fill(ClosedRegion(r), c >= 0 ? platform::QBColor(c) : z.brushes.fill);
      }
      return true;
    }
    FillRowList.push_back(r);
    ++FillRowCount;
    return true;
  });
}

void FloorPlanLines(Zoomed& z) {
  const auto& e = ElementTable;
  FillPolygon layer;
  WalkMemberRows(2, WalkChainOnly, [&](int32_t r) {
    if (e.State[r] == 2 && e.Kind[r] != 116) {
      z.w.SetDrawStyle(platform::DashStyle::Dot);
      z.Row(r, platform::QBColor(8));
      z.w.SetDrawStyle(platform::DashStyle::Solid);
    }
    if (e.Kind[r] == 113 && RoofLayerOutline(r, layer)) {
      z.w.SetDrawStyle(platform::DashStyle::Solid);
      for (size_t i = 0; i + 1 < layer.size(); ++i) {
        double x1 = layer[i].x, y1 = layer[i].y, x2 = layer[i + 1].x, y2 = layer[i + 1].y;
        if (x1 > x2 || (std::fabs(x1 - x2) < 0.0001 && y2 > y1)) {
          std::swap(x1, x2);
          std::swap(y1, y2);
        }
        if (PointDistance(x1, y1, x2, y2) < 0.0001) continue;
        z.Segment(x1, y1, x2, y2, SegmentAngle(x1, y1, x2, y2), Qb(e.SubCode[r]));
      }
    }
    return true;
  });
}

void LayerView(Zoomed& z) {
  const auto& e = ElementTable;
  const int32_t n = FillRowCount;
  if (FillSwitch(2) && CurrentOverlay == 2) {
    for (int32_t i = n - 1; i >= 1; --i) {
      const int32_t g = FillRowList[i];
      if (!(RowsExist(g, 3) && e.Kind[g] == 145 && e.Kind[g + 1] == 146 && e.Param[g] > 0)) continue;
      OpCode = 7;
      OpArg1 = static_cast<float>(g);
      up::RoofLayerStackOps();
      if (OpArg2 == 1 && static_cast<int32_t>(OpArg3) == FillIndex) z.Fill(WallOutline(g), z.brushes.fill);
    }
  }
  z.w.SetDrawStyle(platform::DashStyle::Dot);
  for (int32_t i = n - 1; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] < 1 || e.Kind[r] == 116) continue;
    int c = 1;
    const int32_t o = e.Owner[r];
    if (o > 0 && o < e.Capacity) {
      if (e.Kind[r] == 117) {
        if (o >= 2 && e.Kind[o] == 279 && e.Kind[o - 1] == 272 && e.Param[o - 1] > 0 && FillIndex == e.Owner[o] &&
            e.Param[o - 1] > 500)
          c = 0;
      } else if (e.Kind[o] == 252 && (e.Y1[o] == 47121 || e.Y1[o] == 47122)) {
        c = o == FillIndex ? 0 : 1;
      }
    }
    if (e.Kind[r] == -4 || e.Kind[r] == -6) c = 2;
    if (FillIndex >= 1 && CurrentOverlay == 2) {
      const int32_t m = e.Kind[r] < 0 ? r + e.Kind[r] : r;
      if (m > 9 && RowsExist(m, 1) && e.Kind[m + 1] == -1 && e.Kind[m - 9] == 252 && e.Owner[m - 9] == FillIndex) c = 0;
    }
    const int32_t k = e.Kind[r];
    if (k >= 5 && k <= 8) {
      z.w.SetDrawStyle(platform::DashStyle::Solid);
      z.Row(r, Qb(e.SubCode[r]));
    } else if (c == 1) {
      z.Row(r, platform::QBColor(8));
    } else if (c == 0) {
      const int32_t s = static_cast<int32_t>(VbRound(e.Ref[r] / 10.0));
      z.w.SetDrawStyle(static_cast<int16_t>(s >= 0 && s <= 6 ? s : 0));
      z.Row(r, Qb(e.SubCode[r]));
    }
    z.w.SetDrawStyle(platform::DashStyle::Dot);
  }
}

void ElementFills(Zoomed& z) {
  auto& e = ElementTable;
  if (!((FillSwitch(3) && CurrentOverlay > 2 && WorkLong20 == 0) || (FillSwitch(2) && CurrentOverlay == 2))) return;
  z.w.SetFillColor(z.brushes.fill);
  z.w.SetFillStyle(platform::FillStyle::Solid);
  WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t r) {
    const int32_t k = e.Kind[r];
    if (e.State[r] == -3 && k == 121 && (e.Z1[r] == 2061 || e.Z1[r] == 2062) && e.Param[r] > 0) {
      const float keep[3] = {OpCode, OpArg1, OpArg2};
      OpCode = 3;
      OpArg1 = static_cast<float>(r);
      up::BoardObjectOps();
      const int n = static_cast<int>(OpArg2);
      OpCode = keep[0];
      OpArg1 = keep[1];
      OpArg2 = keep[2];
      FillPolygon board;
      for (int i = 1; i <= n && i < static_cast<int>(GlVertex.X.size()) && i < static_cast<int>(GlVertex.Z.size()); ++i)
        board.push_back({GlVertex.X[i], GlVertex.Z[i]});
      if (board.size() > 2) z.Fill(board, z.brushes.light);
      return true;
    }
    if (e.State[r] != 1) return true;
    if (!(IsMemberKind(k) || k == 115 || k == 131 || k == 145 || (k >= 150 && k <= 153))) return true;
    if (!RowsExist(r, 7)) return true;
    if (HasProcessingContour(r)) {
      const platform::Color brush = MemberBrush(z.brushes, r, true);
      ForEachProcessingContour(r, false, [&](const FillPolygon& poly, bool filled) {
        if (filled) z.Fill(poly, brush);
      });
      return true;
    }
    const int32_t next = e.Kind[r + 1], p = e.Param[r];
    const bool drawn = (next == -1 && k != 145) ||
                       (CurrentOverlay > 2 && ((next == 146 && p > 0 && p != 186 && p != 188 && p != 173) || next == 132)) ||
                       IsRoofFace(r);
    if (!drawn) return true;
    if (k == 145 && IsWallHead(r)) {
      z.Fill(WallOutline(r), MemberBrush(z.brushes, r, false));
    } else if (IsRoofFace(r)) {
      z.Fill(RoofFaceOutline(r), MemberBrush(z.brushes, r, false));
    } else {
      const platform::Color brush = MemberBrush(z.brushes, r, true);
      z.Fill(MemberFace(r), brush);
      if (next == -1 && r > 3 && std::fabs(e.Z2[r - 3]) > 0.001) {
        z.Fill(SideFace(r, r + 4, 0, 0), brush);
        z.Fill(SideFace(r + 2, r + 6, 0, 0), brush);
      }
    }
    return true;
  });
  z.w.SetFillStyle(platform::FillStyle::Transparent);
}

void Polylines(const Zoomed& z) {
  const float keep[5] = {OpCode, OpArg1, OpArg2, OpArg3, OpArg4};
  OpCode = 7;
  OpArg1 = static_cast<float>(z.visible.xmin);
  OpArg2 = static_cast<float>(z.visible.xmax);
  OpArg3 = static_cast<float>(z.visible.ymin);
  OpArg4 = static_cast<float>(z.visible.ymax);
  up::DrawPolylines();
  OpCode = keep[0];
  OpArg1 = keep[1];
  OpArg2 = keep[2];
  OpArg3 = keep[3];
  OpArg4 = keep[4];
}

// A line wider than one pixel in a dash pattern, built from solid strokes of the pen's width.
void ThickPattern(Zoomed& z, double sx, double sy, double ex, double ey, int q, platform::Color c) {
  const double L = PointDistance(sx, sy, ex, ey), t = TwipsPerPixelX() / 10;
  auto stroke = [&](double a, double b, double dx, double dy) {
    z.w.Line(static_cast<float>(sx + a * dx), static_cast<float>(sy + a * dy), static_cast<float>(sx + b * dx),
             static_cast<float>(sy + b * dy), c);
  };
  switch (q) {
    case 0:
      z.w.Line(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey), c);
      return;
    case 1:
    case 2: {
      // Dashes; code 1 (dashed) takes the dash pattern of code 2 on a wide pen.
      const double U = 55 * t;
      if (L < 1.6 * U) return ThickPattern(z, sx, sy, ex, ey, 0, c);
      const double n = VbRound(L / (2 * U));
      const double dx = (ex - sx) / (1 + 2 * n), dy = (ey - sy) / (1 + 2 * n);
      for (double k = 0; k <= n; ++k) stroke(2 * k, 2 * k + 0.8, dx, dy);
      return;
    }
    case 3:
    case 4: {
      // Dash and dot; code 4 (dash-dot-dot) puts two dots into each gap.
      const double U = 50 * t;
      if (L < 1.6 * U) return ThickPattern(z, sx, sy, ex, ey, 0, c);
      const double period = q == 3 ? 5 : 6;
      const double n = VbRound(L / (period * U));
      const double dx = (ex - sx) / (2 + period * n), dy = (ey - sy) / (2 + period * n);
      for (double k = 0; k <= n; ++k) {
        stroke(period * k, period * k + 2, dx, dy);
        if (k >= n) continue;
        if (q == 3) {
          stroke(period * k + 3.2, period * k + 3.8, dx, dy);
        } else {
          stroke(period * k + 3.0, period * k + 3.5, dx, dy);
          stroke(period * k + 4.3, period * k + 4.8, dx, dy);
        }
      }
      return;
    }
    case 6:
      return ThickPattern(z, sx, sy, ex, ey, 0, c);
    default:
      return;  // 5 and beyond: invisible
  }
}

void ShownRows(Zoomed& z) {
  auto& e = ElementTable;
  for (int32_t i = FillRowCount; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] != 1) continue;
    if (e.Kind[r] < 0 && HasProcessingContour(r + e.Kind[r])) continue;
    if (IsBoardRow(r)) continue;
    if (e.Kind[r] == 116) {
      const double cx = e.X1[r], cy = e.Y1[r], rad = e.Angle[r];
      if (!(cx + rad > z.visible.xmin + 0.0001 && cx - rad < z.visible.xmax - 0.0001 &&
            cy + rad > z.visible.ymin + 0.0001 && cy - rad < z.visible.ymax - 0.0001))
        continue;
      if (rad < 0.0001) {
        OpCode = 14;
        OpArg1 = static_cast<float>(r);
        up::DrawPolylines();
        continue;
      }
      PlanTarget t;
      t.canvas = &z.w;
      t.width = z.w.Width();
      t.height = z.w.Height();
      DrawClippedArc(t, z.visible, PlainScreenMap(), cx, cy, rad, e.X2[r], e.Y2[r], 1, Qb(e.SubCode[r]));
      continue;
    }
    double x1 = e.X1[r], y1 = e.Y1[r], x2 = e.X2[r], y2 = e.Y2[r];
    const double a = std::fabs(e.Angle[r]) <= 0.0001 ? 0 : e.Angle[r];
    if (!ClipSegmentToRect(x1, y1, x2, y2, a, z.visible)) continue;
    if (e.SubCode[r] < 0 || e.SubCode[r] > 15) e.SubCode[r] = 8;
    const int32_t q = static_cast<int32_t>(VbRound(EdgeLineCode(r) / 10.0));
    int32_t pw = EdgeLineCode(r) - 10 * q;
    if (pw < 1) pw = 1;
    if (ClickMode == 1) pw = 1;
    const int sc = e.SubCode[r];
    const platform::Color c =
        sc == 7 ? platform::Rgb(ColourTable.Red[10], ColourTable.Green[10], ColourTable.Blue[10]) : platform::QBColor(sc);
    z.w.SetDrawWidth(static_cast<int16_t>(pw));
    const double sx = ScreenX(x1), sy = ScreenY(y1), ex = ScreenX(x2), ey = ScreenY(y2);
    if (pw == 1) {
      z.w.SetDrawStyle(static_cast<int16_t>(q >= 0 && q <= 3 ? q : 0));
      z.w.Line(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey), c);
    } else {
      z.w.SetDrawStyle(platform::DashStyle::Solid);
      ThickPattern(z, sx, sy, ex, ey, q, c);
    }
    z.w.SetDrawWidth(1);
  }
}

// The slope cut of a contour edge between two points.
void SlopeEdge(Zoomed& z, FillPoint a, FillPoint b, platform::Color c) {
  FillPoint l = a, r = b;
  if (b.x < a.x || b.x == a.x) std::swap(l, r);
  const ViewRect& v = z.visible;
  if (!(r.x > v.xmin && l.x < v.xmax)) return;
  const double unit = 1 / ViewScale;
  FillPoint S = l, E = r;
  if (std::fabs(l.x - r.x) > unit) {
    if (r.x > v.xmax) E = {v.xmax, r.y - (r.y - l.y) * (r.x - v.xmax) / (r.x - l.x)};
    if (l.x < v.xmin) S = {v.xmin, l.y + (r.y - l.y) * (v.xmin - l.x) / (r.x - l.x)};
  }
  const bool slope = std::fabs(l.y - r.y) > unit;
  const double k = slope ? (r.x - l.x) / (r.y - l.y) : 0;
  auto move = [&](FillPoint& p, double to) {
    p.x += (to - p.y) * k;
    p.y = to;
  };
  if (S.y < E.y) {
    if (!(E.y > v.ymin && S.y < v.ymax)) return;
    if (slope && E.y > v.ymax) move(E, v.ymax);
    if (slope && S.y < v.ymin) move(S, v.ymin);
  } else {
    if (!(S.y > v.ymin && E.y < v.ymax)) return;
    if (slope && S.y > v.ymax) move(S, v.ymax);
    if (slope && E.y < v.ymin) move(E, v.ymin);
  }
  z.w.Line(static_cast<float>(ScreenX(S.x)), static_cast<float>(ScreenY(S.y)), static_cast<float>(ScreenX(E.x)),
           static_cast<float>(ScreenY(E.y)), c);
}

void ContourOutlines(Zoomed& z) {
  const auto& e = ElementTable;
  for (int32_t i = FillRowCount; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] != 1 || !RowsExist(r, 7) || e.Kind[r + 1] != -1 || !HasProcessingContour(r)) continue;
    const platform::Color c = Qb(e.SubCode[r]);
    ForEachProcessingContour(r, true, [&](const FillPolygon& poly, bool marked) {
      if (!marked) return;
      for (size_t k = 0; k + 1 < poly.size(); ++k) SlopeEdge(z, poly[k], poly[k + 1], c);
    });
  }
}

void ProcessingLines(Zoomed& z) {
  const auto& e = ElementTable;
  for (int32_t i = FillRowCount - 1; i >= 1; --i) {
    const int32_t r = FillRowList[i];
    if (e.State[r] == 1 && IsProcessingLine(r)) z.Row(r, Qb(e.SubCode[r]));
    if (r < e.Capacity - 100000) break;
  }
}

}  // namespace zoomed_fill_detail

using namespace zoomed_fill_detail;

void FillPlanRegionsZoomed() {
  if (UseGlDrawing == 1) {
    GlZeichnungDisplay();
    return;
  }
  Zoomed z{DrawingWindow(ActiveWindowIndex), TwipsPerPixelX(), TwipsPerPixelY(), MakePlanFillBrushes(), {}, {}, {}};
  const double W = z.w.Width(), H = z.w.Height(), TB = ToolbarHeight, s = ViewScale;
  double x1 = ViewOriginX - W / 2 / s + 1 / s, x2 = ViewOriginX + W / 2 / s - 100 / s;
  double y1 = ViewOriginY - (H - TB) / 2 / s + 1 / s, y2 = ViewOriginY + (H - TB) / 2 / s - 1 / s;
  if (ClickMode > 0) {
    x1 = std::max<double>(x1, PrintFrameLeft);
    x2 = std::min<double>(x2, PrintFrameRight);
    y1 = std::max<double>(y1, PrintFrameTop);
    y2 = std::min<double>(y2, PrintFrameBottom);
    ClipLeft = static_cast<float>(std::fabs(ScreenX(x1)));
    ClipRight = static_cast<float>(std::fabs(ScreenX(x2)));
    ClipTop = static_cast<float>(std::fabs(ScreenY(y1)));
    ClipBottom = static_cast<float>(std::fabs(ScreenY(y2)));
  } else {
    ClipLeft = 0;
    ClipRight = static_cast<float>(W - 100);
    ClipTop = 0;
    ClipBottom = static_cast<float>(H - TB);
  }
  ClipMinX = static_cast<float>(x1);
  ClipMaxX = static_cast<float>(x2);
  ClipMinY = static_cast<float>(y1);
  ClipMaxY = static_cast<float>(y2);
  z.visible = {x1, x2, y1, y2};
  z.box = {ViewOriginX + (ClipLeft - ScreenRefX) / s, ViewOriginX + (ClipRight - ScreenRefX) / s,
           ViewOriginY + (ClipTop - ScreenRefY) / s, ViewOriginY + (ClipBottom - ScreenRefY) / s};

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
  GridCrosses(z, b);
  FillRowList.assign(1, 0);
  FillRowCount = 0;
  bool layerView = false;
  if (CurrentOverlay > 1) {
    ChainWalkAndRegions(z);
    if (CurrentOverlay == 2 && PlanMode == 1) FloorPlanLines(z);
    if (PlanMode == 1 && LayerViewMode == 1) {
      LayerView(z);
      layerView = true;
    } else {
      ElementFills(z);
      Polylines(z);
      ShownRows(z);
    }
  }
  if (!layerView) {
    z.w.SetDrawStyle(platform::DashStyle::Solid);
    z.w.SetDrawWidth(1);
    Polylines(z);
    if (PlanMode == 1) ContourOutlines(z);
    if (PlanMode == 20 || PlanMode == 1) ProcessingLines(z);
  }
  for (int i = 1; keepList && i <= 20; ++i) {
    SegmentList.X1[i] = PointBuffer.X[99000 + i];
    SegmentList.Y1[i] = PointBuffer.Y[99000 + i];
  }
  z.w.SetDrawWidth(1);
  z.w.SetDrawStyle(platform::DashStyle::Solid);
}

}  // namespace vovida
