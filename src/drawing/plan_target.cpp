#include "drawing/plan_target.h"

#include <vector>

#include "drawing/drawing_window.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "state/drawing_window_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"

namespace vovida {

void PlanTarget::Line(double x1, double y1, double x2, double y2, std::optional<platform::Color> c) const {
  if (!canvas) return;
  canvas->Line(static_cast<float>(x1 * unit), static_cast<float>(y1 * unit), static_cast<float>(x2 * unit),
               static_cast<float>(y2 * unit), c);
}

void PlanTarget::Circle(double x, double y, double r, std::optional<platform::Color> c) const {
  if (!canvas) return;
  canvas->Circle(static_cast<float>(x * unit), static_cast<float>(y * unit), static_cast<float>(r * unit), c);
}

void PlanTarget::Polygon(const double* xy, int count, platform::Color c) const {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    Line(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], c);
  }
}

void PlanTarget::SetWidth(int w) const {
  if (canvas) canvas->SetDrawWidth(static_cast<int16_t>(w));
}

void PlanTarget::SetStyle(int s) const {
  if (canvas) canvas->SetDrawStyle(static_cast<int16_t>(s < 0 || s > 6 ? 0 : s));
}

PlanTarget PlainWindowTarget() { return WindowTarget(ActiveWindowIndex); }

PlanTarget WindowTarget(int32_t slot) {
  forms::Zeichnung1& w = DrawingWindow(slot);
  PlanTarget t;
  t.canvas = &w;
  t.width = w.Width();
  t.height = w.Height();
  return t;
}

PlanTarget GlWindowTarget() {
  PlanTarget t;
  if (!GlDrawingCanvas) return t;
  platform::Canvas& c = *GlDrawingCanvas;
  t.canvas = &c;
  t.gl = true;
  const double px = c.PixelWidth() > 0 ? c.PixelWidth() : 1;
  // Pixels are 15 twips; the scale says how many units one pixel holds.
  t.unit = c.ScaleWidth() / px / 15.0;
  t.width = c.PixelWidth() * 15.0;
  t.height = c.PixelHeight() * 15.0;
  return t;
}

PlanTarget OverlayTarget() {
  if (UseGlDrawing != 0) {
    PlanTarget t = GlWindowTarget();
    if (t) return t;
  }
  return PlainWindowTarget();
}

PlanTarget PanelPictureTarget() {
  PlanTarget t;
  platform::PictureBox* p = up::ToolPanelPicture();
  if (!p || !p->Visible()) return t;
  t.canvas = p;
  t.width = p->Width();
  t.height = p->Height();
  return t;
}

double ScreenX(double x) { return ScreenRefX - (static_cast<double>(ViewOriginX) - x) * ViewScale; }
double ScreenY(double y) { return ScreenRefY - (static_cast<double>(ViewOriginY) - y) * ViewScale; }
double ScreenYPlan(double y) { return ScreenRefY - (static_cast<double>(ViewOriginY) + y) * ViewScale; }

double TwipsPerPixelX() {
  const double t = platform::ScreenTwipsPerPixelX();
  return t > 0 ? t : 15.0;
}
double TwipsPerPixelY() {
  const double t = platform::ScreenTwipsPerPixelY();
  return t > 0 ? t : 15.0;
}

}  // namespace vovida
