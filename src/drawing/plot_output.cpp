#include "drawing/plot_output.h"

#include <optional>

#include "drawing/drawing_window.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "model/settings_matrix.h"
#include "state/plot_context.h"
#include "state/main_window_state.h"
#include "state/view_state.h"

namespace vovida {

namespace plot_output_detail {

struct Fractions {
  float r, g, b;
};
constexpr Fractions Table[16] = {
    {0, 0, 0},       {0, 0, 0.5f},     {0, 0.5f, 0},  {0, 0.5f, 0.5f}, {0.5f, 0, 0},     {0.5f, 0, 0.5f},
    {0.5f, 0.5f, 0}, {0.75f, 0.75f, 0.75f}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
    {1, 0, 0},       {1, 0, 1},        {1, 1, 0},     {1, 1, 1}};

int Channel(double v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v + 0.5); }

std::optional<platform::PenSpec> PreviousPen;
bool PenSelected = false;

}  // namespace plot_output_detail

PlotContext PlotContext::Current() {
  return {PrintMode,      PlotScale,      PlotRefX,       PlotRefY,       PlotOriginX,   PlotOriginY,
          ClipMinX,       ClipMaxX,       ClipMinY,       ClipMaxY,       DeviceClipMinX, DeviceClipMaxX,
          DeviceClipMinY, DeviceClipMaxY, PlotTextScale,  PrintScaleDivisor, PrinterHandle, PlotWindowCanvas,
          FullColourFlag, TextAnchor,     CurrentPlotRecord, TextHitRecord};
}

void PlotContext::Restore() const {
  PrintMode = printMode;
  PlotScale = plotScale;
  PlotRefX = plotRefX;
  PlotRefY = plotRefY;
  PlotOriginX = plotOriginX;
  PlotOriginY = plotOriginY;
  ClipMinX = clipMinX;
  ClipMaxX = clipMaxX;
  ClipMinY = clipMinY;
  ClipMaxY = clipMaxY;
  DeviceClipMinX = deviceClipMinX;
  DeviceClipMaxX = deviceClipMaxX;
  DeviceClipMinY = deviceClipMinY;
  DeviceClipMaxY = deviceClipMaxY;
  PlotTextScale = plotTextScale;
  PrintScaleDivisor = printScaleDivisor;
  PrinterHandle = printerHandle;
  PlotWindowCanvas = windowCanvas;
  FullColourFlag = fullColourFlag;
  TextAnchor = textAnchor;
  CurrentPlotRecord = currentPlotRecord;
  TextHitRecord = textHitRecord;
}

platform::Color StandardColour(int32_t n) {
  if (n < 0 || n > 15) return platform::Rgb(0, 0, 0);
  const auto& f = plot_output_detail::Table[n];
  auto c = [](float v) { return v == 1 ? 255 : v == 0.75f ? 192 : v == 0.5f ? 128 : 0; };
  return platform::Rgb(c(f.r), c(f.g), c(f.b));
}

bool StandardColourFractions(int32_t n, float& r, float& g, float& b) {
  if (n < 0 || n > 15) return false;
  r = plot_output_detail::Table[n].r;
  g = plot_output_detail::Table[n].g;
  b = plot_output_detail::Table[n].b;
  return true;
}

platform::Color BackgroundColour(bool whiteInPreview) {
  if (whiteInPreview && ClickMode > 0) return platform::Rgb(255, 255, 255);
  using plot_output_detail::Channel;
  return platform::Rgb(Channel(ViewOptionA[10]), Channel(ViewOptionB[10]), Channel(ViewOptionC[10]));
}

platform::Color ContrastColour() {
  using plot_output_detail::Channel;
  const double r = ViewOptionA[10], g = ViewOptionB[10], b = ViewOptionC[10];
  const double d = r + g + b > 382.5 ? -30 : 30;
  return platform::Rgb(Channel(r + d), Channel(g + d), Channel(b + d));
}

platform::Color WindowColour(int32_t n, bool whiteInPreview) {
  if (n == ContrastColourNumber) return ContrastColour();
  if (n == BackgroundColourNumber) return BackgroundColour(whiteInPreview);
  return StandardColour(n);
}

platform::Color FadeColour(int32_t n, bool forLine) {
  using plot_output_detail::Channel;
  const double f = SettingsMatrix(5, 31);
  float fr = 0, fg = 0, fb = 0;
  if (!StandardColourFractions(n, fr, fg, fb) && forLine &&
      (n == BackgroundColourNumber || n == ContrastColourNumber))
    fr = fg = fb = 0.5f;
  const double br = ViewOptionA[10], bg = ViewOptionB[10], bb = ViewOptionC[10];
  return platform::Rgb(Channel(br + f * (255 * fr - br)), Channel(bg + f * (255 * fg - bg)),
                       Channel(bb + f * (255 * fb - bb)));
}

platform::Color EraseColour() { return BackgroundColour(true); }

platform::Canvas* PlotWindowTarget() {
  if (PlotWindowCanvas) return PlotWindowCanvas;
  return ActiveDrawingWindow();
}

platform::Canvas* PlotPrinterTarget() {
  if (PrinterHandle) return PrinterHandle;
  return &platform::Printer();
}

void SelectPrinterPen(platform::Color color, int width) {
  platform::Canvas* c = PlotPrinterTarget();
  if (!c) return;
  ReleasePrinterPen();
  plot_output_detail::PreviousPen = c->SelectPen(platform::PenSpec{color, width < 1 ? 1 : width});
  plot_output_detail::PenSelected = true;
}

void ReleasePrinterPen() {
  if (!plot_output_detail::PenSelected) return;
  plot_output_detail::PenSelected = false;
  if (platform::Canvas* c = PlotPrinterTarget()) c->SelectPen(plot_output_detail::PreviousPen);
  plot_output_detail::PreviousPen.reset();
}

double CustomerTextFactor() {
  const double f = CustomerDisplaySettings[1];
  return f >= 0.1 && f <= 3.0 ? f : 1.0;
}

void ResetPlotOutputState() {
  plot_output_detail::PenSelected = false;
  plot_output_detail::PreviousPen.reset();
}

}  // namespace vovida
