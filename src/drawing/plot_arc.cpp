#include "drawing/plot_arc.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/plot_output.h"
#include "model/edit_steps.h"
#include "model/settings_matrix.h"
#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "state/drawing_window_state.h"
#include "state/plot_context.h"
#include "state/view_state.h"

namespace vovida {

namespace plot_arc_detail {

constexpr double TwoPi = 6.28318530717958;

enum class Figure { None, Circle, Arc };

Figure FigureOf(float start, float end) {
  if (std::fabs(start) < 0.1 && std::fabs(end - 6.28) < 0.1) return Figure::Circle;
  if (std::fabs(start - end) > 0.2 && start < TwoPi && end < TwoPi) return Figure::Arc;
  return Figure::None;
}

// Draws the figure with the canvas's circle method in scale units.
void DrawFigure(platform::Canvas& c, float x, float y, float r, platform::Color colour, Figure f,
                float start, float end) {
  if (f == Figure::Circle)
    c.Circle(x, y, r, colour);
  else if (f == Figure::Arc)
    c.Circle(x, y, r, colour, start, end);
}

bool Culled(float cx, float cy, float h) {
  return cx + h < DeviceClipMinX || cx - h > DeviceClipMaxX || cy + h < DeviceClipMinY ||
         cy - h > DeviceClipMaxY;
}

void ToDegrees(float& start, float& end) {
  start = static_cast<float>(start * 360 / TwoPi);
  end = static_cast<float>(end * 360 / TwoPi);
  if (start > end) end += 360;
}

// The angles of the device and OpenGL point lists: first, then s (i + 0.5) for i from
// round((start + 1) / s) to round(end / s).
std::vector<double> AnglesOf(double first, double start, double end, double step) {
  std::vector<double> a{first};
  const double i0 = VbRound((start + 1) / step), i1 = VbRound(end / step);
  for (double i = i0; i <= i1 && a.size() < 100000; ++i) a.push_back(step * (i + 0.5));
  return a;
}

double OutlineStep(double start, double end) {
  return std::fabs(start) > 10 || std::fabs(end - 360) > 10 ? 5.0 : 24.0;
}

void Window(float x, float y, float radius, int32_t outline, int32_t fill, float start, float end, int32_t mode) {
  if (PrintMode == 2 && FullColourFlag == 0 && SettingsMatrix(5, 31) < 0.001f) return;
  platform::Canvas* w = PlotWindowTarget();
  if (!w) return;
  const float cx = ScreenRefX - (ViewOriginX - x) * ViewScale;
  const float cy = ScreenRefY - (ViewOriginY - y) * ViewScale;
  const float r = radius * ViewScale;
  if (Culled(cx, cy, r / 2)) return;
  const bool filled = mode == 2 || mode == 3;
  if (filled) {
    w->SetFillStyle(platform::FillStyle::Solid);
    w->SetFillColor(fill == BackgroundColourNumber ? BackgroundColour(ClickMode >= 1) : StandardColour(fill));
  }
  const Figure rule = FigureOf(start, end);
  DrawFigure(*w, cx, cy, r, StandardColour(outline), filled ? Figure::Circle : rule, start, end);
  if (PrintMode == 2 || PrintMode == 3) {
    platform::Color second = StandardColour(outline);
    if (PrintMode == 2 && FullColourFlag == 0) second = FadeColour(outline, false);
    if (PrintMode == 3 && OpArg11 == 100) second = EraseColour();
    DrawFigure(*w, cx, cy, r, second, rule, start, end);
  }
  w->SetFillStyle(platform::FillStyle::Transparent);
}

void Device(float x, float y, float radius, int32_t outline, int32_t fill, float& start, float& end, int32_t mode) {
  platform::Canvas* p = PlotPrinterTarget();
  if (!p) return;
  auto point = [&](double deg) {
    return platform::GdiPoint{VbRoundInt32(x + radius * CosDeg(deg)), VbRoundInt32(y - radius * SinDeg(deg))};
  };
  if (mode == 5 || mode == 6) {
    ToDegrees(start, end);
    std::vector<platform::GdiPoint> pts;
    for (double a : AnglesOf(start + 0.5, start, end, 24)) pts.push_back(point(a));
    p->GdiFillPolygonRegion(pts.data(), static_cast<int>(pts.size()), platform::FillRule::Winding,
                            platform::Rgb(255, 255, 255));
  }
  if (mode == 4 || mode == 6) {
    int32_t n = outline == 7 || outline == 8 ? 0 : outline;
    if (SettingsMatrix(11, 2) > 0) n = 0;
    SelectPrinterPen(StandardColour(n), 1);
    if (mode == 4) ToDegrees(start, end);
    std::vector<platform::GdiPoint> pts;
    for (double a : AnglesOf(start, start, end, OutlineStep(start, end))) pts.push_back(point(a));
    p->GdiPolyline(pts.data(), static_cast<int>(pts.size()));
  }
}

void Printer(float x, float y, float radius, int32_t outline, int32_t fill, float& start, float& end, int32_t mode) {
  const float dx = PlotRefX - (PlotOriginX - x) * PlotScale;
  const float dy = PlotRefY - (PlotOriginY - y) * PlotScale;
  const float r = radius * PlotScale;
  if (SettingsMatrix(10, 2) > 0) {
    Device(dx, dy, r, outline, fill, start, end, mode + 3);
    return;
  }
  platform::Canvas* p = PlotPrinterTarget();
  if (!p || Culled(dx, dy, r / 2)) return;
  const int32_t o = outline == 7 || outline == 8 ? 0 : outline;
  if (mode == 2 || mode == 3) {
    p->SetFillStyle(platform::FillStyle::Solid);
    p->SetFillColor(fill == BackgroundColourNumber ? BackgroundColour(false) : StandardColour(fill));
    DrawFigure(*p, dx, dy, r, StandardColour(o), Figure::Circle, start, end);
  } else {
    DrawFigure(*p, dx, dy, r, StandardColour(o), FigureOf(start, end), start, end);
  }
  p->SetFillStyle(platform::FillStyle::Transparent);
}

void Gl(float x, float y, float radius, int32_t outline, int32_t fill, float& start, float& end, int32_t mode) {
  const platform::GlApi* gl = platform::CurrentGlApi();
  const float z = DrawingZLevel + 1;
  float r, g, b;
  auto vertex = [&](double deg) {
    if (gl) gl->Vertex3f(static_cast<float>(x + radius * CosDeg(deg)), z, static_cast<float>(y - radius * SinDeg(deg)));
  };
  if (mode == 2 || mode == 3) {
    ToDegrees(start, end);
    if (gl) {
      if (StandardColourFractions(fill, r, g, b)) gl->Color3f(r, g, b);
      gl->PolygonMode(platform::GlFront, platform::GlFill);
      gl->Begin(platform::GlPolygon);
    }
    for (double a : AnglesOf(start + 0.5, start, end, 24)) vertex(a);
    if (gl) gl->End();
  }
  if (mode == 1 || mode == 3) {
    if (mode == 1) ToDegrees(start, end);
    if (gl) {
      if (StandardColourFractions(outline, r, g, b)) gl->Color3f(r, g, b);
      gl->Begin(platform::GlLineStrip);
    }
    for (double a : AnglesOf(start, start, end, OutlineStep(start, end))) vertex(a);
    if (gl) gl->End();
  }
}

void ArcRows(float x, float y, float radius, int32_t outline, float start, float end) {
  const double r = radius;
  const double step = r > 10 ? 0.5 : r > 5 ? 1 : r > 1 ? 2 : r > 0.5 ? 4 : r > 0.2 ? 9 : r > 0.05 ? 18 : 36;
  double px = x + r * CosDeg(start + 0.5), py = y + r * SinDeg(start + 0.5);
  OpArg9 = static_cast<float>(px);
  OpArg10 = static_cast<float>(py);
  bool any = false;
  const double i0 = VbRound((start + 1) / step), i1 = VbRound(end / step);
  for (double i = i0; i <= i1; ++i) {
    const double a = step * (i + 0.5);
    const double nx = x + r * CosDeg(a), ny = y + r * SinDeg(a);
    EditStepOps(px, py, nx, ny, outline, 1, 0, 0);
    px = nx;
    py = ny;
    any = true;
  }
  OpArg11 = any ? static_cast<float>(px) : 0.0f;
  OpArg12 = any ? static_cast<float>(py) : 0.0f;
}

}  // namespace plot_arc_detail

void PlotArc(float x, float y, float radius, int32_t outline, int32_t fill, float& start, float& end,
             int32_t mode) {
  using namespace plot_arc_detail;
  if (mode == 31) {
    ArcRows(x, y, radius, outline, start, end);
    return;
  }
  if (mode >= 4 && mode <= 6) {
    Device(x, y, radius, outline, fill, start, end, mode);
    return;
  }
  switch (PrintMode) {
    case 1:
    case 2:
    case 3:
      Window(x, y, radius, outline, fill, start, end, mode);
      break;
    case 5:
      Printer(x, y, radius, outline, fill, start, end, mode);
      break;
    case 10:
      Gl(x, y, radius, outline, fill, start, end, mode);
      break;
    default:
      break;
  }
}

}  // namespace vovida
