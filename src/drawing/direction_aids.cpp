#include "drawing/direction_aids.h"

#include <cmath>
#include <optional>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "drawing/dimension_text_output.h"
#include "drawing/plan_target.h"
#include "drawing/point_markers.h"
#include "drawing/print_sheet_frames.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace direction_aids_detail {

// dir(a) = (sin a, cos a) and perp(a) = (cos a, -sin a) on the screen (y down).
struct Dir {
  double x, y;
};
Dir DirOf(double a) { return {SinDeg(a), CosDeg(a)}; }
Dir PerpOf(double a) { return {CosDeg(a), -SinDeg(a)}; }

bool WindowTest(double x, double y, double w, double h) {
  return -300 < x && x < w + 300 && -300 < y && y < h - ToolbarHeight + 300;
}

int32_t RecordListC(int i) {
  return i >= 0 && i < static_cast<int>(RecordList.C.size()) ? RecordList.C[i] : 0;
}

void ClosedArrow(const PlanTarget& t, double qx, double qy, Dir p, Dir d, double tip) {
  for (int pass = 0; pass < 2; ++pass) {
    const platform::Color c = platform::QBColor(pass == 0 ? 13 : 5);
    t.SetWidth(pass == 0 ? 2 : 1);
    const double ax = qx + 130 * p.x + 70 * d.x, ay = qy + 130 * p.y + 70 * d.y;
    const double bx = qx + tip * p.x, by = qy + tip * p.y;
    const double cx = qx + 130 * p.x - 70 * d.x, cy = qy + 130 * p.y - 70 * d.y;
    t.Line(ax, ay, bx, by, c);
    t.Line(bx, by, cx, cy, c);
    t.Line(cx, cy, ax, ay, c);
    t.Circle(qx, qy, 90, c);
  }
  t.SetWidth(1);
}

void AngleDial(float a) {
  const PlanTarget t = PanelPictureTarget();
  if (!t) return;
  up::HideToolPanelDialLabel();
  t.canvas->Cls();
  t.canvas->SetDrawMode(platform::DrawMode::CopyPen);
  t.SetStyle(3);
  const double cx = 1133, cy = 1057;
  for (double phi : {a + 90.0, a - 90.0, static_cast<double>(a), a + 180.0}) {
    const Dir d = DirOf(phi);
    t.Line(cx + 2000 * d.x, cy + 2000 * d.y, cx, cy, platform::QBColor(8));
  }
  t.SetStyle(0);
  t.Circle(cx, cy, 50, platform::QBColor(12));
}

}  // namespace direction_aids_detail

using namespace direction_aids_detail;

void DrawRotatedMarkA(const PlanTarget& t, double px, double py, double a, double r1, double r2, double r3,
                      double r4, int32_t colour) {
  for (int k = 0; k <= 7; ++k) {
    const Dir d = DirOf(a + 45 * k);
    const double from = k % 2 == 0 ? r1 : r3, to = k % 2 == 0 ? r2 : r4;
    t.Line(px + from * d.x, py + from * d.y, px + to * d.x, py + to * d.y, platform::QBColor(colour));
  }
}

void DrawRotatedMarkB(const PlanTarget& t, double px, double py, double a, double L, double e, int32_t colour) {
  const double phi = a + 90;
  const Dir d = DirOf(phi), b1 = DirOf(phi + 20), b2 = DirOf(phi - 20);
  const platform::Color c = platform::QBColor(colour);
  t.SetWidth(2);
  const double tx = px + L * d.x, ty = py + L * d.y;
  t.Line(tx, ty, px + e * d.x, py + e * d.y, c);
  t.Line(tx, ty, px + 0.7 * L * b1.x, py + 0.7 * L * b1.y, c);
  t.Line(tx, ty, px + 0.7 * L * b2.x, py + 0.7 * L * b2.y, c);
  t.SetWidth(1);
}

void DrawRotatedMarkC(const PlanTarget& t, double px, double py, double a, double h, int32_t colour) {
  const double phi = a + 90;
  const Dir d = DirOf(phi);
  const platform::Color c = platform::QBColor(colour);
  if (WindowMode == 51) {
    if (RecordListC(1) != 0) return;
    t.SetWidth(2);
    t.Line(px + h * d.x, py + h * d.y, px - h * d.x, py - h * d.y, c);
    if (!t.gl) {
      const Dir q = PerpOf(phi);
      t.Line(px + h / 2 * q.x, py + h / 2 * q.y, px - h / 2 * q.x, py - h / 2 * q.y, c);
    }
    t.SetWidth(1);
  } else if (WindowMode == 40) {
    t.SetWidth(2);
    t.Line(px + h * d.x, py + h * d.y, px - h * d.x, py - h * d.y, c);
    t.SetWidth(1);
  }
}

void DrawPanelMark(double x, double y, bool highlighted) {
  const PlanTarget t = PanelPictureTarget();
  if (!t) return;
  const double cx = 15 * VbRound(x / 15), cy = 15 * VbRound(y / 15);
  const double theta0 = DimensionValues[FreeClickOn == 1 ? 1 : 0] + 90.0;
  for (int k = 0; k < 4; ++k) {
    const double theta = theta0 - 90 * k;
    const Dir u = DirOf(theta), w{CosDeg(theta), -SinDeg(theta)};
    auto P = [&](double along, double across, double& px, double& py) {
      px = cx + along * u.x + across * w.x;
      py = cy + along * u.y + across * w.y;
    };
    if (highlighted && k == 0) {
      const platform::Color cyan = platform::QBColor(11);
      double ax, ay, bx, by, qx, qy;
      t.SetWidth(4);
      P(200, 0, ax, ay);
      P(130, 0, bx, by);
      t.Line(ax, ay, bx, by, cyan);
      t.SetWidth(2);
      P(200, 50, ax, ay);
      P(200, -50, bx, by);
      P(250, 0, qx, qy);
      t.Line(ax, ay, bx, by, cyan);
      t.Line(bx, by, qx, qy, cyan);
      t.Line(qx, qy, ax, ay, cyan);
    }
    t.SetWidth(1);
    const platform::Color stem = k == 0 ? platform::QBColor(0) : platform::Rgb(160, 160, 160);
    const platform::Color outline =
        k == 0 ? platform::QBColor(highlighted ? 0 : 15) : platform::Rgb(160, 160, 160);
    double ax, ay, bx, by;
    P(50, 0, ax, ay);
    P(90, 0, bx, by);
    t.Line(ax, ay, bx, by, stem);
    const double pts[][2] = {{90, 35}, {90, -35}, {180, -35}, {180, -80}, {280, 0}, {180, 80}, {180, 35}, {90, 35}};
    for (int i = 0; i + 1 < 8; ++i) {
      P(pts[i][0], pts[i][1], ax, ay);
      P(pts[i + 1][0], pts[i + 1][1], bx, by);
      t.Line(ax, ay, bx, by, outline);
    }
  }
  t.SetWidth(1);
}

void DrawDirectionMarker(int32_t code, float angle) {
  if (DirectionAidsSuppressed == 1) return;
  if (code == 16) {
    DrawPrintSheetFrames();
    return;
  }
  const PlanTarget window = PlainWindowTarget();
  const PlanTarget t = OverlayTarget();
  const double W = window.width, H = window.height;

  if (PrintOffsetX != -2000) {
    const double px = ScreenX(PrintOffsetX), py = ScreenY(PrintOffsetY);
    if (WindowTest(px, py, W, H) && (WindowMode == 40 || WindowMode == 51) && (RecordListC(1) > 0 || RecordListC(1000) > 0)) {
      DrawRotatedMarkC(t, px, py, ToolAngle, 250, 11);
      DrawRotatedMarkC(t, ScreenX(DivisionPoint1X), ScreenY(DivisionPoint1Y), ToolAngle, 250, 11);
    }
  }
  if (DivisionPoint2X != 0 || DivisionPoint2Y != 0) {
    const double px = ScreenX(DivisionPoint2X), py = ScreenY(DivisionPoint2Y);
    if (WindowMode == 40 && TempSegmentCountHigh > 150) DrawTempSegments(1);
    if (WindowTest(px, py, W, H) && WindowMode == 40 && !DivisionCentreDistanceKnown &&
        (RecordListC(1) > 0 || RecordListC(1000) > 0)) {
      DrawRotatedMarkC(t, px, py, ToolAngle, 250, 11);
      DrawRotatedMarkC(t, ScreenX(DivisionPoint3X), ScreenY(DivisionPoint3Y), ToolAngle, 250, 11);
    }
  }

  double px = 0, py = 0;
  if (WorkLong20 < 1 || ToolStep == 3) {
    px = ScreenX(SnapX);
    py = ScreenY(SnapY);
  } else {
    PerspectiveScreenPoint(SnapX, SnapY, SnapZ, px, py);
  }
  const double a = angle;
  if (WindowTest(px, py, W, H)) {
    // Figures without a colour of their own take the window's fore colour.
    auto drawColour = [] { return std::optional<platform::Color>(); };
    switch (code) {
      case 1:
        DrawRotatedMarkA(t, px, py, a, 150, 0, 150, 70, 0);
        t.Circle(px, py, 160, drawColour());
        t.Circle(px, py, 60, platform::QBColor(4));
        break;
      case 2: {
        const Dir d1 = DirOf(a), d2 = DirOf(a - 180);
        t.Line(px + 140 * d1.x, py + 140 * d1.y, px + 10 * d1.x, py + 10 * d1.y, drawColour());
        t.Line(px + 140 * d2.x, py + 140 * d2.y, px + 10 * d2.x, py + 10 * d2.y, drawColour());
        t.Circle(px, py, 150, drawColour());
        t.Circle(px, py, 60, platform::QBColor(4));
        break;
      }
      case 3:
        DrawRotatedMarkA(t, px, py, ToolAngle, 240, 0, 240, 180, 0);
        DrawRotatedMarkB(t, px, py, a, 240, 10, 4);
        t.Circle(px, py, 250, platform::QBColor(0));
        PickClickState = 2;
        break;
      case 4: {
        DrawRotatedMarkB(t, px, py, a, 240, 10, 4);
        const Dir d = DirOf(a - 90);
        t.Line(px + 240 * d.x, py + 240 * d.y, px + 10 * d.x, py + 10 * d.y, drawColour());
        t.Circle(px, py, 240, drawColour());
        break;
      }
      case 5:
        DrawRotatedMarkA(t, px, py, ToolAngle, 240, 0, 240, 180, 0);
        t.Circle(px, py, 250, platform::QBColor(0));
        PickClickState = 2;
        break;
      case 6: {
        const Dir d1 = DirOf(a + 90), d2 = DirOf(a - 90);
        t.Line(px + 240 * d1.x, py + 240 * d1.y, px + 10 * d1.x, py + 10 * d1.y, drawColour());
        t.Line(px + 240 * d2.x, py + 240 * d2.y, px + 10 * d2.x, py + 10 * d2.y, drawColour());
        t.Circle(px, py, 240, drawColour());
        break;
      }
      case 11: {
        const Dir d = DirOf(a), p = PerpOf(a);
        const double sx = px - 250 * d.x, sy = py - 250 * d.y;
        t.Line(sx, sy, px, py, platform::QBColor(4));
        const double qx = sx + 70 * d.x + 30 * p.x, qy = sy + 70 * d.y + 30 * p.y;
        if (!t.gl) {
          TextAnchor = 0;
          t.canvas->SetTextAlign(platform::AlignLeft | platform::AlignBottom);
          DrawDimensionText(static_cast<float>(qx), static_cast<float>(qy), angle, 0, 0, 4);
        } else {
          const double ef[][2] = {{-15, 0}, {-105, 0}, {-120, 15}, {-120, 45}, {-105, 60}, {-15, 60}, {0, 45}, {0, 15}};
          double xy[16];
          for (int i = 0; i < 8; ++i) {
            xy[2 * i] = qx + ef[i][0] * d.x + ef[i][1] * p.x;
            xy[2 * i + 1] = qy + ef[i][0] * d.y + ef[i][1] * p.y;
          }
          t.Polygon(xy, 8, platform::QBColor(4));
        }
        break;
      }
      case 17:
        if (SnapX == 0 && SnapY == 0) return;
        up::ShowTextPreview();
        break;
      case 18:
        if (SnapX == 0 && SnapY == 0) return;
        up::ShowTablePreview();
        break;
      default:
        break;
    }
  }

  if (code == 7) {
    if (ToolStep == 2 && PostChimneyInputActive == 1) return;
    float toolAngle = ToolAngle;
    DrawPointMarker(2, toolAngle);
    float& dv = DimensionValues[FreeClickOn == 1 ? 1 : 0];
    switch (ToolStep) {
      case 0:
      case 3:
        DrawPointMarker(3, dv);
        if (CurrentTool == 715 || CurrentTool == 716) {
          HighlightOn = 0;
          DrawHighlightSegments();
        }
        break;
      case 1: DrawPointMarker(4, dv); break;
      case 2: DrawPointMarker(7, dv); break;
      case 4: DrawPointMarker(CurrentTool == 101 ? 9 : 8, dv); break;
      case 5: DrawPointMarker(3, dv); break;
      default: break;
    }
    AngleDial(angle);
  }
  if (code == 9) DrawPanelMark(1133, 1057, true);
  if (code == 8 && ToolStep >= 0 && ToolStep <= 4) DrawPanelMark(1133, 1057, false);

  if (code == 14 || code == 15) {
    if (PickedX == 0 && PickedY == 0) return;
    const double qx = ScreenX(PickedX), qy = ScreenY(PickedY);
    if (!WindowTest(qx, qy, W, H)) return;
    const Dir p = PerpOf(a), d = DirOf(a);
    if (code == 15) {
      for (int pass = 0; pass < 2; ++pass) {
        const platform::Color c = platform::QBColor(pass == 0 ? 10 : 0);
        t.SetWidth(pass == 0 ? 2 : 1);
        t.Line(qx + 80 * p.x, qy + 80 * p.y, qx + 200 * p.x, qy + 200 * p.y, c);
        t.Line(qx + 130 * p.x + 70 * d.x, qy + 130 * p.y + 70 * d.y, qx + 200 * p.x, qy + 200 * p.y, c);
        t.Line(qx + 200 * p.x, qy + 200 * p.y, qx + 130 * p.x - 70 * d.x, qy + 130 * p.y - 70 * d.y, c);
        t.Circle(qx, qy, 80, c);
      }
      t.SetWidth(1);
      return;
    }
    if (CurrentOverlay > 2) return;
    ClosedArrow(t, qx, qy, p, d, 260);
    const auto& e = ElementTable;
    if (!t.gl && CurrentRefRecord > 2 && e.IsRef(CurrentRefRecord) && e.Kind[CurrentRefRecord - 1] == 231) {
      const int32_t m = CurrentRefRecord - 1;
      const Dir p2 = PerpOf(e.Angle[m]), d2 = DirOf(e.Angle[m]);
      ClosedArrow(t, qx, qy, p2, d2, 510);
      const double rx = ScreenX(e.X1[m]), ry = ScreenYPlan(e.Y1[m]);
      if (-500 < rx && rx < W + 300 && -300 < ry && ry < H - ToolbarHeight + 300)
        ClosedArrow(t, rx, ry, {-p2.x, -p2.y}, {-d2.x, -d2.y}, 510);
    }
  }
}

}  // namespace vovida
