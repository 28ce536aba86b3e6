#include "drawing/plot_text.h"

#include <cmath>

#include "base/text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/plan_fonts.h"
#include "drawing/plot_output.h"
#include "drawing/upcalls.h"
#include "model/settings_matrix.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "state/plot_context.h"
#include "state/project_state.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace plot_text_detail {

// A: the text scale of codes 1 to 5 (and of the preview's own scale when Mark is 9 or less).
double TextScale(bool printerStroke) {
  double k = PlotTextScale;
  const float f1131 = SettingsMatrix(11, 31);
  if (f1131 > 2.9f && f1131 < 30.1f) k = k * f1131 / 10;
  const float f131 = SettingsMatrix(1, 31);
  if (f131 > 0.29f && f131 < 3.1f) k = printerStroke ? k * f131 * CustomerTextFactor() : k / f131 * CustomerTextFactor();
  if (PrintMode >= 1 && PrintMode <= 5 && WorkLong14 == 4711) k = 1;
  if (PrintMode >= 1 && PrintMode <= 3 && ClickMode > 0 && PreviewPlotScale != 0) k = k * ViewScale / PreviewPlotScale;
  return k;
}

// Placement by TextAnchor: what to add to the start point for a font height h (negative) and an
// estimated length w.
void Anchor(double s, double c, double h, double w, double middle, double& dx, double& dy) {
  dx = dy = 0;
  switch (TextAnchor) {
    case 1: dx = -middle * s * h; dy = -middle * c * h; break;
    case 2: dx = -s * h; dy = -c * h; break;
    case 3: dx = -c * w; dy = s * w; break;
    case 4: dx = -middle * s * h - c * w; dy = -middle * c * h + s * w; break;
    case 5: dx = -s * h - c * w; dy = -c * h + s * w; break;
    case 6: dx = -c * w / 2; dy = s * w / 2; break;
    case 7: dx = -s * h - c * w / 2; dy = -c * h + s * w / 2; break;
    default: break;
  }
}

void WriteTrueType(platform::Canvas& canvas, double pxPixels, double pyPixels, double heightPixels, double angle,
                   platform::Color colour, const std::string& text) {
  PlanLogFont.FaceName = "Arial";
  PlanLogFont.Height = static_cast<int32_t>(VbRound(heightPixels));
  PlanLogFont.Escapement = static_cast<int32_t>(VbRound(10 * angle));
  const SelectedFont sel = SelectPlanFont(canvas, PlanLogFont);
  const auto previous = canvas.SetGdiTextColor(colour);
  canvas.GdiTextOut(VbRoundInt32(pxPixels), VbRoundInt32(pyPixels), text);
  canvas.SetGdiTextColor(previous);
  DeselectPlanFont(sel);
}

void Window(float x, float y, float angle, float height, int32_t colour, const std::string& text) {
  platform::Canvas* w = PlotWindowTarget();
  if (!w) return;
  const double k = TextScale(false);
  const double t = platform::ScreenTwipsPerPixelY();
  const double h = height * (-20 * 10.5 * k / t) / 8;  // pixels, negative
  const double ht = h * t;                             // the same in twips, for the offsets
  const double M = ClickMode < 1 ? PlotScale : ViewScale;
  const double x0 = PlotRefX - M * (PlotOriginX - x), y0 = PlotRefY - M * (PlotOriginY - y);
  const double s = SinDeg(angle), c = CosDeg(angle);
  double px = x0 - s * ht / 4.7 + 0.01 * c * ht;
  double py = y0 - c * ht / 4.7 - 0.01 * s * ht;
  const double n = static_cast<double>(TextLen(text));
  const double wEst = height * k * n * 100 / 8;
  double dx, dy;
  Anchor(s, c, ht, wEst, 0.35, dx, dy);
  px += dx;
  py += dy;
  const platform::Color col = StandardColour(SettingsMatrix(11, 2) > 0 ? 0 : colour);
  WriteTrueType(*w, px / t, py / t, h, angle, col, text);
}

void PrinterTrueType(float x, float y, float angle, float height, int32_t colour, const std::string& text) {
  platform::Canvas* p = PlotPrinterTarget();
  if (!p || PrintScaleDivisor == 0) return;
  const double k = TextScale(false);
  const double a = 4.8 / (PrintScaleDivisor / 11823.0);
  const double h = PrintScaleDivisor * height * (-20 * 10.5 * k / 4.8) / 8 / 11823;
  const double x0 = PlotRefX - PlotScale * (PlotOriginX - x), y0 = PlotRefY - PlotScale * (PlotOriginY - y);
  const double s = SinDeg(angle), c = CosDeg(angle);
  double px = x0 - s * h / 4.7 + 0.01 * c * h;
  double py = y0 - c * h / 4.7 - 0.01 * s * h;
  const double n = static_cast<double>(TextLen(text));
  const double w = height * n * 100 * PlotTextScale / 8 / a;
  double dx, dy;
  Anchor(s, c, h, w, 0.35, dx, dy);
  px += dx;
  py += dy;
  double xa, xb, yb;
  if (angle < 0) {
    xa = px + 0.2 * s * h;
    xb = px + c * w + s * h;
    yb = py - s * w + 0.2 * c * h;
  } else {
    xa = px + s * h;
    xb = px + c * w + 0.2 * s * h;
    yb = py - s * w + c * h;
  }
  if (xb < DeviceClipMinX || xa > DeviceClipMaxX || yb < DeviceClipMinY) return;
  const platform::Color col = StandardColour(SettingsMatrix(11, 2) > 0 ? 0 : colour);
  WriteTrueType(*p, px, py, h, angle, col, text);
}

void PrinterStroke(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark,
                   int32_t colour, const std::string& text) {
  platform::Canvas* p = PlotPrinterTarget();
  if (!p) return;
  const double k = TextScale(true);
  const double hp = -30 * height * PlotTextScale;
  const double n = static_cast<double>(TextLen(text));
  const double wp = 20 * height * n * PlotTextScale;
  const double x0 = PlotRefX - PlotScale * (PlotOriginX - x), y0 = PlotRefY - PlotScale * (PlotOriginY - y);
  const double s = SinDeg(angle), c = CosDeg(angle);
  double x1 = x0 + s * hp, y1 = y0 + c * hp;
  double dx, dy;
  Anchor(s, c, hp, wp, 0.5, dx, dy);
  x1 += dx;
  y1 += dy;
  double xa, xb, yb;
  if (angle < 0) {
    xa = x1 + 0.01 * s * hp;
    xb = x1 + c * wp + s * hp;
    yb = y1 - s * wp + 0.01 * c * hp;
  } else {
    xa = x1 + s * hp;
    xb = x1 + c * wp + 0.01 * s * hp;
    yb = y1 - s * wp + c * hp;
  }
  if (xb < DeviceClipMinX || xa > DeviceClipMaxX || yb < DeviceClipMinY) return;
  const double H = k * height;
  const double u = H / 40;
  const platform::Color col = StandardColour(colour);
  const int16_t width = p->DrawWidth();
  p->SetDrawWidth(bold == 1 ? 2 : 1);
  StrokeText(x1, y1, u, italic == 1 ? 0.35 : 0, angle, H, mark, text, [&](double xa2, double ya2, double xb2, double yb2) {
    p->Line(static_cast<float>(xa2), static_cast<float>(ya2), static_cast<float>(xb2), static_cast<float>(yb2), col);
  });
  p->SetDrawWidth(width == 2 ? 1 : width);
}

void GlStroke(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark, int32_t colour,
              const std::string& text) {
  const platform::GlApi* gl = platform::CurrentGlApi();
  if (!gl) return;
  double u;
  if (PrintMode == 10) {
    u = height / 100000.0;
  } else {
    const double k = mark > 9 ? PlotScale / 625.0 : TextScale(false);
    u = ViewScale != 0 ? k * height / 40 / ViewScale : 0;
  }
  float r, g, b;
  if (StandardColourFractions(colour, r, g, b)) gl->Color3f(r, g, b);
  gl->LineWidth(bold == 1 ? 2.0f : 1.0f);
  const float z = DrawingZLevel + 1;
  StrokeText(x, y, u, italic == 1 ? 0.35 : 0, angle, height, mark % 10, text,
             [&](double xa, double ya, double xb, double yb) {
               gl->Begin(platform::GlLines);
               gl->Vertex3f(static_cast<float>(xa), z, static_cast<float>(ya));
               gl->Vertex3f(static_cast<float>(xb), z, static_cast<float>(yb));
               gl->End();
             });
  gl->LineWidth(1.0f);
}

void PreviewStroke(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark,
                   int32_t colour, const std::string& text) {
  platform::Canvas* w = PlotWindowTarget();
  if (!w) return;
  const double k = mark > 9 ? PlotScale / 625.0 : TextScale(false);
  const double u = k * height / 40;
  const platform::Color col = StandardColour(colour);
  w->SetDrawWidth(2);
  StrokeText(x, y, u, italic == 1 ? 0.35 : 0, angle, height, mark % 10, text, [&](double xa, double ya, double xb, double yb) {
    w->Line(static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb), static_cast<float>(yb), col);
  });
  w->SetDrawWidth(1);
}

void PreviewTrueType(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark,
                     int32_t colour, const std::string& text) {
  platform::Canvas* w = PlotWindowTarget();
  if (!w) return;
  const double k = mark > 9 ? PlotScale / 625.0 : TextScale(false);
  const double u = k * height / 40;
  const double m = 1200 * u;
  const double fh = std::trunc(-340 * u / 4.8);
  if (fh >= 0) return;
  const int32_t place = mark / 10;
  const int32_t underline = mark % 10;
  int align = 0;
  double d = 0.2 * m;
  switch (place) {
    case 9: align = 0; d = -0.1 * m; break;
    case 1: align = 6; d = -0.1 * m; break;
    case 2: align = 4; d = -0.1 * m; break;
    case 3: align = 16; d = 0.25 * m; break;
    case 4: align = 22; d = 0.25 * m; break;
    case 5: align = 20; d = 0.25 * m; break;
    case 6: align = 8; d = 0.05 * m; break;
    case 7: align = 14; d = 0.05 * m; break;
    case 8: align = 12; d = 0.05 * m; break;
    default: break;
  }
  PlanLogFont.FaceName = PlanFontTable(TextFontIndex);
  PlanLogFont.Height = static_cast<int32_t>(fh);
  PlanLogFont.Escapement = static_cast<int32_t>(VbRound(10 * angle));
  PlanLogFont.Italic = italic == 1 ? 1 : 0;
  PlanLogFont.Underline = underline == 1 ? 1 : 0;
  PlanLogFont.Weight = bold == 1 ? 800 : 200;
  const SelectedFont sel = SelectPlanFont(*w, PlanLogFont);
  // The preview's alignment values: 4 reads as the end of the line, 16 as its middle.
  int mapped = 0;
  const int along = align & 6, across = align & 24;
  mapped |= along == 6 ? platform::AlignCenter : along == 4 ? platform::AlignRight : platform::AlignLeft;
  mapped |= across == 16 ? platform::AlignBaseline : across == 8 ? platform::AlignBottom : platform::AlignTop;
  w->SetTextAlign(mapped);
  const auto previous = w->SetGdiTextColor(StandardColour(colour));
  const double s = SinDeg(angle), c = CosDeg(angle);
  const double tx = platform::ScreenTwipsPerPixelX(), t = platform::ScreenTwipsPerPixelY();
  w->GdiTextOut(VbRoundInt32((x + s * d) / tx), VbRoundInt32((y + c * d) / t), text);
  RoofValueC = static_cast<float>(w->GdiTextExtent(text).width);
  w->SetTextAlign(platform::AlignLeft | platform::AlignBottom);
  w->SetGdiTextColor(previous);
  DeselectPlanFont(sel);
  PlanLogFont.FaceName = "Arial";
}

}  // namespace plot_text_detail

void PlotText(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark,
              int32_t colour, const std::string& text, int32_t strokeSwitch) {
  using namespace plot_text_detail;
  switch (PrintMode) {
    case 1:
    case 2:
    case 3:
      Window(x, y, angle, height, colour, text);
      return;
    case 5:
      if (SettingsMatrix(10, 2) > 0)
        PrinterTrueType(x, y, angle, height, colour, text);
      else
        PrinterStroke(x, y, angle, height, italic, bold, mark, colour, text);
      return;
    case 9:
    case 10:
      if (strokeSwitch == 1) {
        up::GlFormStrokeText(x, y, angle, height, italic, bold, mark, colour, text);
      } else if (UseGlDrawing != 0) {
        GlStroke(x, y, angle, height, italic, bold, mark, colour, text);
      } else if (PrintMode == 9) {
        if (SettingsMatrix(4, 1) == 1)
          PreviewTrueType(x, y, angle, height, italic, bold, mark, colour, text);
        else
          PreviewStroke(x, y, angle, height, italic, bold, mark, colour, text);
      }
      return;
    default:
      return;
  }
}

}  // namespace vovida
