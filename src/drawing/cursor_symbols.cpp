#include "drawing/cursor_symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "drawing/plan_target.h"
#include "drawing/point_markers.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/master_data.h"
#include "state/redraw_state.h"
#include "state/segment_buffers.h"
#include "state/tool_preview_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace cursor_symbols_detail {

double OnPixel(double v) { return 15 * VbRound(v / 15); }

// A symbol frame: (u, s) with u along the direction A and s to its left as the plan shows it.
struct Frame {
  double X, Y, c, s;
  Frame(double x, double y, double angle) : X(x), Y(y), c(CosDeg(angle)), s(SinDeg(angle)) {}
  double Px(double u, double v) const { return X + u * c - v * s; }
  double Py(double u, double v) const { return Y - u * s - v * c; }
};

// A polyline through the frame points (closed when the last equals the first).
void Outline(const PlanTarget& t, const Frame& f, std::initializer_list<std::pair<double, double>> pts,
             platform::Color colour) {
  const std::pair<double, double>* prev = nullptr;
  for (const auto& p : pts) {
    if (prev) t.Line(f.Px(prev->first, prev->second), f.Py(prev->first, prev->second), f.Px(p.first, p.second),
                     f.Py(p.first, p.second), colour);
    prev = &p;
  }
}

// The snap symbol's arrow outline (90 to L + 30) and its stem, in the frame along one direction.
void ArrowOutline(const PlanTarget& t, const Frame& f, double L, platform::Color colour) {
  Outline(t, f, {{50, 0}, {90, 0}}, colour);
  Outline(t, f, {{90, 35}, {90, -35}, {L - 70, -35}, {L - 70, -80}, {L + 30, 0}, {L - 70, 80}, {L - 70, 35}, {90, 35}},
          colour);
}

// The grey arrows of the free-point symbols: to the right, backwards and to the left.
void GreyArrows(const PlanTarget& t, const Frame& f, double L, bool stubs) {
  const platform::Color grey = platform::Rgb(180, 180, 180);
  if (stubs) Outline(t, f, {{0, -50}, {0, -90}}, grey);
  Outline(t, f, {{35, -90}, {-35, -90}, {-35, 70 - L}, {-80, 70 - L}, {0, -30 - L}, {80, 70 - L}, {35, 70 - L}, {35, -90}},
          grey);
  if (stubs) Outline(t, f, {{-50, 0}, {-90, 0}}, grey);
  Outline(t, f, {{-90, -35}, {-90, 35}, {70 - L, 35}, {70 - L, 80}, {-30 - L, 0}, {70 - L, -80}, {70 - L, -35}, {-90, -35}},
          grey);
  if (stubs) Outline(t, f, {{0, 50}, {0, 90}}, grey);
  Outline(t, f, {{-35, 90}, {35, 90}, {35, L - 70}, {80, L - 70}, {0, L + 30}, {-80, L - 70}, {-35, L - 70}, {-35, 90}},
          grey);
}

// The member outline at P along r with width w (the cursor preview's eight lines).
void MemberOutline(const PlanTarget& t, double px, double py, double r, double L, double w, int c, bool farGreyLast) {
  const double sr = SinDeg(r), cr = CosDeg(r);
  const double a1x = px + L * sr, a1y = py + L * cr, a2x = px - L * sr, a2y = py - L * cr;
  const double ox = ToolSide * w * cr, oy = -ToolSide * w * sr;
  const platform::Color dark = platform::QBColor(8), light = platform::Rgb(215, 215, 215), core = platform::QBColor(c);
  t.SetWidth(3);
  t.Line(a1x, a1y, a2x, a2y, dark);
  t.Line(a2x + ox, a2y + oy, a1x + ox, a1y + oy, dark);
  t.Line(px + ox, py + oy, px, py, dark);
  t.SetWidth(1);
  t.Line(px - ox, py - oy, px, py, light);
  t.Line(a1x, a1y, a2x, a2y, core);
  if (!farGreyLast) t.Line(a2x - ox, a2y - oy, a1x - ox, a1y - oy, light);
  t.Line(a2x + ox, a2y + oy, a1x + ox, a1y + oy, core);
  if (farGreyLast) t.Line(a2x - ox, a2y - oy, a1x - ox, a1y - oy, light);
  t.Line(px + ox, py + oy, px, py, core);
  t.SetWidth(1);
}

void SnapSymbolPerspective() {
  const PlanTarget t = PlainWindowTarget();
  const double v = DimensionValues[FreeClickOn == 1 ? 1 : 0];
  const double qx = CosDeg(v), qy = -SinDeg(v), px = -SinDeg(v), py = -CosDeg(v);
  double cx = 0, cy = 0, ax = 0, ay = 0, bx = 0, by = 0;
  PerspectiveScreenPoint(SnapX, SnapY, SnapZ, cx, cy);
  PerspectiveScreenPoint(SnapX + 0.39 * qx, SnapY + 0.39 * qy, SnapZ, ax, ay);
  PerspectiveScreenPoint(SnapX + 0.39 * px, SnapY + 0.39 * py, SnapZ, bx, by);
  const double d = std::max(PointDistance(cx, cy, ax, ay), PointDistance(cx, cy, bx, by));
  // Both images on one point (the eye straight above the snap point): no symbol can be scaled.
  if (!(d > 0)) return;
  const double g = 600 / (100 * d);
  auto image = [&](double s, double o, double& x, double& y) {
    PerspectiveScreenPoint(SnapX + g * (s * qx + o * px), SnapY + g * (s * qy + o * py), SnapZ, x, y);
  };
  auto seg = [&](double s1, double o1, double s2, double o2, platform::Color c) {
    double x1, y1, x2, y2;
    image(s1, o1, x1, y1);
    image(s2, o2, x2, y2);
    t.Line(x1, y1, x2, y2, c);
  };
  const platform::Color cyan = platform::QBColor(11);
  const double fill[][3] = {{0, 9, 38}, {1, 9, 37}, {-1, 9, 37}, {2, 9, 36}, {-2, 9, 36},
                            {3, 33, 35}, {-3, 33, 35}, {4, 33, 34}, {-4, 33, 34}};
  for (const auto& f : fill) seg(f[1], f[0], f[2], f[0], cyan);
  const double outline[][4] = {{0, 0, 8, 0},   {8, 3, 8, -3},   {8, 3, 32, 3},   {32, 3, 32, 7},
                               {32, 7, 39, 0}, {39, 0, 32, -7}, {32, -7, 32, -3}, {32, -3, 8, -3}};
  const platform::Color grey = platform::Rgb(165, 165, 165);
  // Main arrow, then along -q, along p and along -p.
  for (int k = 0; k < 4; ++k) {
    for (const auto& o : outline) {
      double s1 = o[0], o1 = o[1], s2 = o[2], o2 = o[3];
      if (k == 1) s1 = -s1, s2 = -s2;
      if (k == 2) std::swap(s1, o1), std::swap(s2, o2);
      if (k == 3) {
        const double n1 = -s1, n2 = -s2;
        s1 = o1, o1 = n1, s2 = o2, o2 = n2;
      }
      seg(s1, o1, s2, o2, k == 0 ? platform::QBColor(0) : grey);
    }
  }
  const double tips[4][2] = {{39, 0}, {0, 39}, {-39, 0}, {0, -39}};
  if (OutlineBuffer.X.size() > 4 && OutlineBuffer.Y.size() > 4)
    for (int k = 0; k < 4; ++k) {
      double x, y;
      image(tips[k][0], tips[k][1], x, y);
      OutlineBuffer.X[k + 1] = static_cast<float>(x);
      OutlineBuffer.Y[k + 1] = static_cast<float>(y);
    }
  t.SetWidth(1);
}

// The distance typed beside "Abstand", in model units (0 when not ticked or empty).
double TypedDistance() {
  std::string text;
  if (!up::ToolPanelDistance(text)) return 0;
  const size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first);
  if (text.empty()) return 0;
  if (SettingsMatrix(9, 1) == 0.5f) return ParseUserNumber(std::string_view(text));
  return ReadLeadingNumber(NormalizeNumberText(std::string_view(text))) * UnitFactor;
}

}  // namespace cursor_symbols_detail

using namespace cursor_symbols_detail;

void DrawSnapSymbol(float x, float y, float& direction, float size, float width, int32_t colour) {
  if (WorkLong20 >= 1 && ToolStep != 3) {
    SnapSymbolPerspective();
    return;
  }
  const PlanTarget t = OverlayTarget();
  const double L = size;
  const double v = DimensionValues[FreeClickOn == 1 ? 1 : 0];
  const platform::Color fill = platform::QBColor(colour == 12 ? 8 : (colour & 15));
  const platform::Color black = platform::QBColor(0);
  // The frame of Frame counts s to the left of the direction; the symbol's o does the same.
  const Frame f(OnPixel(x), OnPixel(y), v);
  t.SetWidth(4);
  Outline(t, f, {{L - 50, 0}, {130, 0}}, fill);
  t.SetWidth(2);
  Outline(t, f, {{L - 50, 50}, {L - 50, -50}, {L, 0}, {L - 50, 50}}, fill);
  t.SetWidth(1);
  ArrowOutline(t, f, L, black);
  t.canvas->SetDrawMode(platform::DrawMode::CopyPen);
  if (ToolStep != 3) {
    for (int k = 1; k <= 3; ++k) ArrowOutline(t, Frame(f.X, f.Y, v - 90 * k), L, platform::Rgb(165, 165, 165));
  }
  t.SetWidth(1);
}

void DrawFreePointSymbolA(float x, float y, float& direction, float size, float width, int32_t colour) {
  const PlanTarget t = OverlayTarget();
  const double L = size, T = ToolSide;
  const Frame f(OnPixel(x), OnPixel(y), DimensionValues[1]);
  const platform::Color grey = platform::Rgb(180, 180, 180);
  const bool tool22 = CurrentTool == 22;
  t.SetWidth(1);
  Outline(t, f, {{50, -35 * T}, {90, -35 * T}}, grey);
  Outline(t, f,
          {{90, 35 - 35 * T}, {90, -35 - 35 * T}, {L - 70, -35 - 35 * T}, {L - 70, -80 - 35 * T}, {L + 30, -35 * T},
           {L - 70, 80 - 35 * T}, {L - 70, 35 - 35 * T}, {90, 35 - 35 * T}},
          grey);
  const double o = 35 * T;
  auto dark = [&](platform::Color c, platform::Color edge) {
    Outline(t, f, {{1, 35 + o}, {1, -35 + o}}, c);
    Outline(t, f, {{1, -35 + o}, {L - 70, -35 + o}}, edge);
    Outline(t, f, {{L - 70, -35 + o}, {L - 70, -80 + o}, {L + 30, o}, {L - 70, 80 + o}, {L - 70, 35 + o}, {1, 35 + o}},
            c);
  };
  t.SetWidth(3);
  dark(platform::QBColor(8), platform::QBColor(8));
  t.SetWidth(1);
  if (tool22 && !t.gl) {
    const platform::Color m = platform::QBColor(13);
    Outline(t, f, {{L - 170, -200 + o}, {L - 170, -130 + o}}, m);
    Outline(t, f, {{L - 220, -130 + o}, {L - 120, -130 + o}, {L - 170, -35 + o}, {L - 220, -130 + o}}, m);
  }
  dark(platform::QBColor(0), platform::QBColor(tool22 ? 13 : 0));
  GreyArrows(t, f, L, false);
  t.SetWidth(1);
}

void DrawFreePointSymbolB(float x, float y, float& direction, float size, float width, int32_t colour) {
  const int32_t tool = CurrentTool;
  switch (tool) {
    case 29: case 31: case 51: case 114: case 127: case 128: case 228: case 229: case 230: case 235: case 236:
      SendPreviewQuery(x, y);
      return;
    case 217: {
      const PlanTarget t = OverlayTarget();
      MemberOutline(t, x, y, ToolAngle + 90, size, PickedHeight * ViewScale, 0, true);
      return;
    }
    default:
      break;
  }
  const PlanTarget t = OverlayTarget();
  const double L = size, T = ToolSide;
  const Frame f(OnPixel(x), OnPixel(y), DimensionValues[1]);
  t.SetWidth(1);
  GreyArrows(t, f, L, true);
  Outline(t, f, {{L + 5, 0}, {0, 0}, {0, -120 * T}, {L + 5, -127 * T}, {L + 5, 0}}, platform::Rgb(180, 180, 180));
  t.SetWidth(3);
  Outline(t, f, {{L + 5, 0}, {0, 0}, {0, 120 * T}, {L + 5, 127 * T}, {L + 5, 0}}, platform::QBColor(8));
  t.SetWidth(1);
  Outline(t, f, {{L + 5, 0}, {0, 0}, {0, 120 * T}, {L + 5, 127 * T}, {L + 5, 0}}, platform::QBColor(0));
  if (tool == 14 || tool == 25 || tool == 126) SendPreviewQuery(x, y);
}

void DrawFreePointSymbolC(float x, float y, float& direction, float size, float width, int32_t colour) {
  const PlanTarget t = OverlayTarget();
  const double dx = CosDeg(direction), dy = -SinDeg(direction);
  t.Line(x + size * dx, y + size * dy, x - size * dx, y - size * dy, platform::QBColor(colour & 15));
}

namespace cursor_symbols_detail {

void LineSymbol(const PlanTarget& t, float x, float y, float angle, float size, int32_t colour, bool twin) {
  if (!t) return;
  const double h = size - 40;
  const double dx = CosDeg(angle), dy = -SinDeg(angle), nx = -SinDeg(angle), ny = -CosDeg(angle);
  const platform::Color c = platform::QBColor(colour & 15);
  t.SetWidth(2);
  t.Line(x + h * dx, y + h * dy, x - h * dx, y - h * dy, c);
  if (twin) {
    const double ox = 120 * ToolSide * nx, oy = 120 * ToolSide * ny;
    t.Line(x + h * dx + ox, y + h * dy + oy, x - h * dx + ox, y - h * dy + oy, c);
  }
  t.SetWidth(1);
}

}  // namespace cursor_symbols_detail

void DrawPanelLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour) {
  LineSymbol(PanelPictureTarget(), x, y, direction, size, colour, false);
}
void DrawPanelDoubleLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour) {
  LineSymbol(PanelPictureTarget(), x, y, direction, size, colour, true);
}
void DrawDoubleLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour) {
  LineSymbol(OverlayTarget(), x, y, direction, size, colour, true);
}

void SendPreviewQuery(float x, float y) {
  int32_t routine = 0, event = 301;
  switch (CurrentTool) {
    case 20: routine = up::PreviewDivideRafters; break;
    case 115: routine = up::PreviewBuildRoofWindowTrimmer; break;
    case 116: routine = up::PreviewDrawMemberByLength; break;
    case 117: routine = up::PreviewBeamUnderInput; break;
    case 14: routine = up::PreviewChimneyInput; break;
    case 25: routine = up::PreviewPostInput; break;
    case 29:
      OpArg19 = 0;
      routine = up::PreviewEditOpenings;
      break;
    case 31:
      up::PreviewQuery(up::PreviewPostInput, 301, x, y);
      OpCode = 301;
      routine = up::PreviewWritePbaFile;
      break;
    case 51:
      OpCode = 301;
      OpArg1 = x;
      OpArg2 = y;
      routine = up::PreviewDimensionInputOps;
      break;
    case 114: routine = up::PreviewSectionViewOps; break;
    case 126:
      routine = up::PreviewToolPanelMemberType;
      event = 302;
      break;
    case 127: case 128:
      OpCode = 301;
      routine = up::PreviewBoardProcessingOps;
      break;
    case 228:
      routine = up::PreviewLibraryOps;
      event = 17;
      break;
    case 229:
      routine = up::PreviewCopyMarkedElements;
      event = 17;
      break;
    case 230:
      OpCode = 301;
      OpArg1 = x;
      OpArg2 = y;
      routine = up::PreviewNewHouseWizardOps;
      break;
    case 235: routine = up::PreviewPlaceProcessing; break;
    case 236: routine = PlanMode == 10 ? up::PreviewApplyProfileProcessing : up::PreviewPlaceProcessing; break;
    default: return;
  }
  up::PreviewQuery(routine, event, x, y);
}

void DrawToolCursorPreview(float x, float y, float& direction, float size, float width, int32_t colour) {
  double r = direction + 90;
  int c = 0;
  double w = width;
  switch (CurrentTool) {
    case 20:
      SendPreviewQuery(x, y);
      w = PickedHeight * ViewScale;
      direction = ToolAngle;
      break;
    case 115:
      SendPreviewQuery(x, y);
      w = up::ToolPanelCaption29() == UiText[2240] ? TrimmerWidth * ViewScale
                                                   : (RoofWindowWidth + 2 * LineToolDistance) * ViewScale;
      break;
    case 116:
      SendPreviewQuery(x, y);
      w = OpeningWidth * ViewScale;
      break;
    case 117:
      SendPreviewQuery(x, y);
      w = (WorkLong6 == 117117 ? ProfileElementWidth : BeamUnderHeight) * ViewScale;
      break;
    case 118:
      w = JointWidthOn != 0 ? JointWidth * ViewScale : 0;
      HighlightOn = 0;
      DrawHighlightSegments();
      c = 12;
      if (WorkLong12 >= 1 && ElementTable.IsRef(WorkLong12)) r = ElementTable.Angle[WorkLong12] + 90;
      break;
    default:
      break;
  }
  const double d = TypedDistance();
  double px = x, py = y;
  if (d != 0) {
    px += ToolSide * CosDeg(r) * ViewScale * d;
    py -= ToolSide * SinDeg(r) * ViewScale * d;
  }
  MemberOutline(OverlayTarget(), px, py, r, size, w, c, false);
}

}  // namespace vovida
