#include "drawing/plot_line.h"

#include <cmath>

#include "drawing/dxf_entities.h"
#include "drawing/plot_output.h"
#include "state/plot_context.h"
#include "state/drawing_window_state.h"
#include "state/view_state.h"
#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "model/settings_matrix.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

namespace plot_line_detail {

constexpr float Eps = 0.00001f;

inline float ScreenX(float x) { return ScreenRefX - (ViewOriginX - x) * ViewScale; }
inline float ScreenY(float y) { return ScreenRefY - (ViewOriginY - y) * ViewScale; }
inline double PrinterX(float x) { return PlotRefX - (PlotOriginX - x) * PlotScale; }
inline double PrinterY(float y) { return PlotRefY - (PlotOriginY - y) * PlotScale; }

void DrawWindow(const PlotSegment* segs, int count, int32_t colour) {
  platform::Canvas* w = PlotWindowTarget();
  if (!w) return;
  if (PrintMode == 1) {
    if (colour > 15 && colour != BackgroundColourNumber && colour != ContrastColourNumber) return;
    const platform::Color c = WindowColour(colour, true);
    for (int i = 0; i < count; ++i) {
      PlotSegment s = segs[i];
      if (!ClipPlotSegment(s)) continue;
      w->Line(ScreenX(s.X1), ScreenY(s.Y1), ScreenX(s.X2), ScreenY(s.Y2), c);
    }
    return;
  }
  // Codes 2 and 3: no clipping; fading or erasing gives one colour for every segment.
  const bool fade = PrintMode == 2 && FullColourFlag == 0;
  if (fade && SettingsMatrix(5, 31) < 0.001f) return;
  const bool erase = PrintMode == 3 && OpArg11 == 100;
  platform::Color one = 0;
  if (fade) one = FadeColour(colour, true);
  if (erase) one = EraseColour();
  const platform::Color c = fade || erase ? one : WindowColour(colour, false);
  for (int i = 0; i < count; ++i) {
    const PlotSegment& s = segs[i];
    if (!(std::fabs(s.X1) < 100000 && std::fabs(s.Y1) < 100000 && std::fabs(s.X2) < 100000 &&
          std::fabs(s.Y2) < 100000))
      continue;
    w->Line(ScreenX(s.X1), ScreenY(s.Y1), ScreenX(s.X2), ScreenY(s.Y2), c);
  }
}

void DrawPrinter(const PlotSegment* segs, int count, int32_t colour) {
  platform::Canvas* p = PlotPrinterTarget();
  if (!p) return;
  if (SettingsMatrix(10, 2) > 0) {
    platform::Color pen;
    int width = 1;
    if (colour == ContrastColourNumber) {
      pen = StandardColour(8);
    } else if (colour == BackgroundColourNumber) {
      pen = StandardColour(15);
    } else {
      int32_t n = colour == 7 || colour == 8 || colour > 15 ? 0 : colour;
      if (SettingsMatrix(11, 2) > 0) {
        n = 0;
        width = 0;
      }
      pen = StandardColour(n);
    }
    SelectPrinterPen(pen, width);
    for (int i = 0; i < count; ++i) {
      PlotSegment s = segs[i];
      if (!ClipPlotSegment(s)) continue;
      const platform::GdiPoint pts[2] = {{VbRoundInt32(PrinterX(s.X1)), VbRoundInt32(PrinterY(s.Y1))},
                                         {VbRoundInt32(PrinterX(s.X2)), VbRoundInt32(PrinterY(s.Y2))}};
      p->GdiPolyline(pts, 2);
    }
    return;
  }
  int32_t n = colour == ContrastColourNumber ? 8 : colour == BackgroundColourNumber ? 15 : colour;
  if (n == 7 || n == 8) n = 0;
  const platform::Color c = StandardColour(n);
  for (int i = 0; i < count; ++i) {
    PlotSegment s = segs[i];
    if (!ClipPlotSegment(s)) continue;
    p->Line(static_cast<float>(PrinterX(s.X1)), static_cast<float>(PrinterY(s.Y1)),
            static_cast<float>(PrinterX(s.X2)), static_cast<float>(PrinterY(s.Y2)), c);
  }
}

void DrawGl(const PlotSegment* segs, int count, int32_t colour) {
  const platform::GlApi* gl = platform::CurrentGlApi();
  if (!gl) return;
  float r, g, b;
  if (StandardColourFractions(colour, r, g, b)) gl->Color3f(r, g, b);
  const float z = DrawingZLevel + 1;
  for (int i = 0; i < count; ++i) {
    gl->Begin(platform::GlLines);
    gl->Vertex3f(segs[i].X1, z, segs[i].Y1);
    gl->Vertex3f(segs[i].X2, z, segs[i].Y2);
    gl->End();
  }
}

void WriteDxf(const PlotSegment* segs, int count, int32_t colour) {
  CurrentFileNumber = DxfFileNumber;
  for (int i = 0; i < count; ++i) {
    const float f = DxfScale;
    const float x1 = segs[i].X1 * f, y1 = segs[i].Y1 * f, x2 = segs[i].X2 * f, y2 = segs[i].Y2 * f;
    WriteDxfLine(x1, -y1, x2, -y2, colour, false);
  }
}

}  // namespace plot_line_detail

bool ClipPlotSegment(PlotSegment& seg) {
  using plot_line_detail::Eps;
  float xa = seg.X1, ya = seg.Y1, xb = seg.X2, yb = seg.Y2;
  if (!(xa < xb)) {
    xa = seg.X2;
    ya = seg.Y2;
    xb = seg.X1;
    yb = seg.Y1;
  }
  if (xb <= ClipMinX || xa >= ClipMaxX) return false;
  const float dx = xb - xa, dy = yb - ya;
  float x1 = xa, y1 = ya, x2 = xb, y2 = yb;
  if (std::fabs(dx) > Eps) {
    if (xb > ClipMaxX) {
      x2 = ClipMaxX;
      y2 = yb - dy * (xb - ClipMaxX) / dx;
    }
    if (xa < ClipMinX) {
      x1 = ClipMinX;
      y1 = ya - dy * (xa - ClipMinX) / dx;
    }
  }
  if (y1 < y2) {
    if (!(y2 > ClipMinY && y1 < ClipMaxY)) return false;
    if (std::fabs(dy) > Eps) {
      if (y2 > ClipMaxY) {
        x2 -= dx * (y2 - ClipMaxY) / dy;
        y2 = ClipMaxY;
      }
      if (y1 < ClipMinY) {
        x1 -= dx * (y1 - ClipMinY) / dy;
        y1 = ClipMinY;
      }
    }
  } else {
    if (!(y1 > ClipMinY && y2 < ClipMaxY)) return false;
    if (std::fabs(dy) > Eps) {
      if (y1 > ClipMaxY) {
        x1 -= dx * (y1 - ClipMaxY) / dy;
        y1 = ClipMaxY;
      }
      if (y2 < ClipMinY) {
        x2 -= dx * (y2 - ClipMinY) / dy;
        y2 = ClipMinY;
      }
    }
  }
  seg = {x1, y1, x2, y2};
  return true;
}

void PlotLines(const PlotSegment* segments, int count, int32_t colour) {
  using namespace plot_line_detail;
  if (count <= 0) return;
  if (colour < 0) colour = 0;
  switch (PrintMode) {
    case 1:
    case 2:
    case 3:
      DrawWindow(segments, count, colour);
      break;
    case 5:
      DrawPrinter(segments, count, colour);
      break;
    case 10:
      DrawGl(segments, count, colour);
      break;
    case 11:
      WriteDxf(segments, count, colour);
      break;
    default:
      break;
  }
}

void PlotLine(float x1a, float y1a, float x2a, float y2a, float x1b, float y1b, float x2b, float y2b,
              float x1c, float y1c, float x2c, float y2c, float x1d, float y1d, float x2d, float y2d,
              int32_t& colour, int count) {
  if (PrintMode >= 6 && PrintMode <= 8) return;
  if (colour < 0) colour = 0;
  const PlotSegment segs[4] = {{x1a, y1a, x2a, y2a}, {x1b, y1b, x2b, y2b}, {x1c, y1c, x2c, y2c},
                               {x1d, y1d, x2d, y2d}};
  PlotLines(segs, count < 0 ? 0 : count > 4 ? 4 : count, colour);
}

}  // namespace vovida
