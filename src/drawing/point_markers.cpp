#include "drawing/point_markers.h"

#include <cmath>
#include <vector>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "drawing/chain_walk.h"
#include "drawing/cursor_symbols.h"
#include "drawing/drawing_window.h"
#include "drawing/plan_target.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace point_markers_detail {

constexpr double PiShort = 3.1415926535;

bool InMargin(double sx, double sy, double w, double h, double low = -300) {
  return low < sx && sx < w + 200 && low < sy && sy < h - ToolbarHeight + 200;
}

bool PlanPlacement() {
  return WorkLong20 < 1 || WindowMode == 4 || ActiveWindowIndex == 6 || ToolStep == 3;
}

// Redraws the rows of the current overlay that lie on the crosshair line of angle a over it.
void RedrawCollinearRows(double a, const PlanTarget& t) {
  const auto& e = ElementTable;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainHead[CurrentOverlay] == 0 ||
      CurrentTool == 13)
    return;
  const ViewRect r{ViewOriginX - t.width / 2 / ViewScale, ViewOriginX + t.width / 2 / ViewScale,
                   ViewOriginY - (t.height - ToolbarHeight) / 2 / ViewScale,
                   ViewOriginY + (t.height - ToolbarHeight) / 2 / ViewScale};
  std::vector<int32_t> found;
  const bool axis = std::fabs(a) < 0.0001 || std::fabs(a - 90) < 0.0001;
  WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t row) {
    const double ang = e.Angle[row];
    if (axis) {
      if (e.State[row] > 0 && e.Kind[row] != 112 &&
          ((std::fabs(ang) < 0.001 && e.Y1[row] - 0.1 < SnapY && SnapY < e.Y1[row] + 0.1) ||
           (std::fabs(ang - 90) < 0.001 && e.X1[row] - 0.1 < SnapX && SnapX < e.X1[row] + 0.1)))
        found.push_back(row);
    } else if (std::fabs(ang - a) < 0.001 &&
               std::fabs(CosDeg(a) * (SnapY - e.Y1[row]) + SinDeg(a) * (SnapX - e.X1[row])) < 0.01) {
      found.push_back(row);
    }
    return true;
  });
  const ScreenMap m = PlainScreenMap();
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    const int32_t row = *it;
    const int32_t kind = e.Kind[row];
    if (kind == 116 || kind == 272) continue;
    const int32_t o = e.Owner[row];
    if (o >= 1 && o < e.Capacity && e.Kind[o] == 280 && row > 3) {
      bool board = false;
      for (int32_t k = row; k >= row - 4 && k >= 1; --k)
        if (e.Kind[k] == 121) {
          board = e.Z1[k] == 2062;
          break;
        }
      if (board) continue;
    }
    if (!(e.X2[row] > r.xmin && e.X1[row] < r.xmax && e.State[row] > 0 && e.Ref[row] >= 0 && e.Ref[row] < 100 &&
          e.SubCode[row] >= 0 && e.SubCode[row] < 16))
      continue;
    double x1 = e.X1[row], y1 = e.Y1[row], x2 = e.X2[row], y2 = e.Y2[row];
    const double tn = TanDeg(e.Angle[row]);
    if (x1 < r.xmin) {
      y1 += tn * (x1 - r.xmin);
      x1 = r.xmin;
    }
    if (x2 > r.xmax) {
      y2 += tn * (x2 - r.xmax);
      x2 = r.xmax;
    }
    if ((y1 < r.ymin && y2 < r.ymin) || (y1 > r.ymax && y2 > r.ymax)) continue;
    if (std::fabs(e.Angle[row]) > 0.0001 && tn != 0) {
      auto cutY = [&](double& x, double& y) {
        if (y < r.ymin) {
          x += (y - r.ymin) / tn;
          y = r.ymin;
        } else if (y > r.ymax) {
          x += (y - r.ymax) / tn;
          y = r.ymax;
        }
      };
      cutY(x1, y1);
      cutY(x2, y2);
    }
    // The window's dash styles run to 6; a row whose style code reads beyond draws solid.
    const int dash = static_cast<int>(VbRound(e.Ref[row] / 10.0));
    t.SetStyle(dash <= 6 ? dash : 0);
    t.Line(m.X(x1), m.Y(y1), m.X(x2), m.Y(y2), platform::QBColor(e.SubCode[row]));
  }
  t.SetStyle(0);
}

void Crosshair(float value, double sx, double sy) {
  const PlanTarget t = OverlayTarget();
  double a = value;
  if (-200 < sx && sx < t.width + 200 && -200 < sy && sy < t.height - ToolbarHeight + 200)
    t.Circle(sx, sy, 40, platform::QBColor(12));
  t.SetStyle(3);
  const bool plan = t.gl || WorkLong20 < 1 || ToolStep == 3;
  auto turn = [&] {
    a += 90;
    if (a > 90) a -= 180;
  };
  if (plan) {
    DrawClippedLine(static_cast<float>(SnapX - 50 * CosDeg(a)), static_cast<float>(SnapY + 50 * SinDeg(a)),
                    static_cast<float>(SnapX + 50 * CosDeg(a)), static_cast<float>(SnapY - 50 * SinDeg(a)), 8, 3);
    turn();
    if (!(WindowMode == 4 && DimensionChainChosen) && !(!t.gl && WindowMode == 52))
      DrawClippedLine(static_cast<float>(SnapX - 50 * CosDeg(a)), static_cast<float>(SnapY + 50 * SinDeg(a)),
                      static_cast<float>(SnapX + 50 * CosDeg(a)), static_cast<float>(SnapY - 50 * SinDeg(a)), 8, 3);
  } else {
    for (int k = 0; k < 2; ++k) {
      double px = 0, py = 0, qx = 0, qy = 0;
      PerspectiveScreenPoint(SnapX, SnapY, SnapZ, px, py);
      PerspectiveScreenPoint(SnapX - CosDeg(a), SnapY + SinDeg(a), SnapZ, qx, qy);
      const double b = -SegmentAngle(px, py, qx, qy);
      t.Line(sx + 10000 * CosDeg(b), sy + 10000 * SinDeg(b), sx - 10000 * CosDeg(b), sy - 10000 * SinDeg(b),
             platform::QBColor(8));
      turn();
    }
  }
  if (t.gl) {
    t.SetStyle(0);
    return;
  }
  t.canvas->SetDrawMode(platform::DrawMode::CopyPen);
  t.SetStyle(0);
  if (a < -89.999) a += 180;
  RedrawCollinearRows(a, t);
}

}  // namespace point_markers_detail

using namespace point_markers_detail;

void PerspectiveScreenPoint(double x, double y, double z, double& sx, double& sy) {
  const auto& v = OverlayTable;
  const double cx = (v.ViewX1[2] + v.ViewX2[2]) / 2.0, cy = (v.ViewY1[2] + v.ViewY2[2]) / 2.0;
  ViewDirectionAngle = static_cast<float>(SegmentAngle(View3DX, View3DY, cx, cy));
  double dx = x - View3DX;
  if (std::fabs(dx) < 0.0001) dx = 0.0001;
  const double dy = View3DY - y;
  const double rho = (ViewDirectionAngle - std::atan(dy / dx) * 180 / PiShort) * PiShort / 180;
  const double u = 10 * std::tan(rho);
  const double k = std::fabs(10 / std::cos(rho)) / std::sqrt(dx * dx + dy * dy);
  const double vv = (View3DZ - z) * k;
  sx = ScreenRefX - (ViewOriginX - u) * ViewScale;
  sy = ScreenRefY - (ViewOriginY - vv) * ViewScale;
}

void MarkerScreenPoint(double& sx, double& sy) {
  if (PlanPlacement()) {
    sx = ScreenX(SnapX);
    sy = ScreenY(SnapY);
  } else {
    PerspectiveScreenPoint(SnapX, SnapY, SnapZ, sx, sy);
  }
}

void DrawPointMarker(int16_t style, float& value) {
  const PlanTarget window = PlainWindowTarget();
  const PlanTarget t = OverlayTarget();
  if (style == 301 && PathPointCount >= 1) {
    for (int32_t i = 1; i <= PathPointCount && i < static_cast<int32_t>(PathX.size()) &&
                        i < static_cast<int32_t>(PathY.size());
         ++i) {
      const double sx = ScreenX(PathX[i]), sy = ScreenY(PathY[i]);
      if (InMargin(sx, sy, t.width, t.height))
        t.Circle(sx, sy, 40, platform::QBColor(static_cast<int>(value) & 15));
    }
    return;
  }
  double sx = 0, sy = 0;
  MarkerScreenPoint(sx, sy);
  if (!InMargin(sx, sy, window.width, window.height)) return;
  const float x = static_cast<float>(sx), y = static_cast<float>(sy);
  switch (style) {
    case 1:
      t.Circle(sx, sy, 40, platform::QBColor(static_cast<int>(value) & 15));
      break;
    case 2:
      Crosshair(value, sx, sy);
      break;
    case 3:
      DrawSnapSymbol(x, y, value, 350, 20, FreeClickOn == 1 ? 12 : 11);
      break;
    case 4:
      if (FreeClickOn == 1)
        DrawFreePointSymbolA(x, y, value, 350, 20, 12);
      else
        DrawSnapSymbol(x, y, value, 350, 20, 11);
      break;
    case 5:
    case 6: {
      const platform::Color red = platform::QBColor(12);
      t.Circle(sx, sy, 40, platform::QBColor(style == 5 ? 12 : 4));
      t.SetWidth(2);
      t.Line(sx - 200, sy - 100, sx - 100, sy - 100, red);
      if (style == 5) {
        t.Line(sx + 200, sy - 100, sx + 100, sy - 100, red);
        t.Line(sx + 150, sy - 150, sx + 150, sy - 50, red);
      } else {
        t.Line(sx + 200, sy - 100, sx + 90, sy - 100, red);
        t.Line(sx - 150, sy - 150, sx - 150, sy - 40, red);
      }
      t.SetWidth(1);
      break;
    }
    case 7:
      if (FreeClickOn == 1)
        DrawFreePointSymbolB(x, y, value, 350, 20, 12);
      else
        DrawSnapSymbol(x, y, value, 350, 20, 11);
      break;
    case 8:
      if (FreeClickOn == 1)
        DrawToolCursorPreview(x, y, value, 250, 20, 12);
      else
        DrawSnapSymbol(x, y, value, 350, 20, 11);
      break;
    case 9:
      if (FreeClickOn == 1)
        DrawFreePointSymbolC(x, y, value, 350, 20, 12);
      else
        DrawSnapSymbol(x, y, value, 350, 20, 11);
      break;
    default:
      break;
  }
}

}  // namespace vovida
