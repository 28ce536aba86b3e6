// The rules of the plot context (state/plot_context.h) that every primitive shares: the colour
// numbers (0 to 15 the standard colours, 100 the drawing background, 101 its contrast colour) and
// how they become device colours (background, contrast, fading, erasing), the canvases of the
// drawing window and printer codes, the printer pen chain, and taking and putting back the whole
// context around a nested pass.
#pragma once
#include <cstdint>

#include "platform/color.h"

namespace vovida {
namespace platform {
class Canvas;
}

inline constexpr int32_t BackgroundColourNumber = 100;
inline constexpr int32_t ContrastColourNumber = 101;

// The standard colour of a number 0 to 15 (other numbers: black).
platform::Color StandardColour(int32_t n);
// The OpenGL fractions of a standard colour; false for numbers outside 0 to 15.
bool StandardColourFractions(int32_t n, float& r, float& g, float& b);
// The drawing background; white while ClickMode > 0 when whiteInPreview is set.
platform::Color BackgroundColour(bool whiteInPreview);
// The background's contrast colour: 30 darker on a light background (component sum above
// 382.5), 30 lighter on a dark one.
platform::Color ContrastColour();
// A number's colour on the drawing window without fading: 101 contrast, 100 background (white in
// the preview when whiteInPreview), 0 to 15 standard, others black.
platform::Color WindowColour(int32_t n, bool whiteInPreview);
// The faded colour of code 2: background + f (255 fraction - background), f = SettingsMatrix
// (5,31). forLine: 100 and 101 fade from 0.5 grey; other numbers outside the table from black.
platform::Color FadeColour(int32_t n, bool forLine);
// The erase colour of code 3 with OpArg11 = 100: the background, white while ClickMode > 0.
platform::Color EraseColour();

// The canvas of the drawing window codes (PlotWindowCanvas, else the active drawing window), and
// of the printer code (PrinterHandle, else the printer object); nullptr when there is none.
platform::Canvas* PlotWindowTarget();
platform::Canvas* PlotPrinterTarget();

// Printer pens of the device-context path: the pen of the last printer primitive is released
// before the next one selects its own; the end of a printer pass releases the last one.
void SelectPrinterPen(platform::Color color, int width);
void ReleasePrinterPen();

// Every value of the plot context in one object: a caller that nests a pass of another kind
// (the text dialog's preview, DXF, the label spreading) takes the context before and puts it back
// afterwards, so the outer pass goes on with its own code, clip rectangle and scales.
struct PlotContext {
  int16_t printMode;
  float plotScale, plotRefX, plotRefY, plotOriginX, plotOriginY;
  float clipMinX, clipMaxX, clipMinY, clipMaxY;
  float deviceClipMinX, deviceClipMaxX, deviceClipMinY, deviceClipMaxY;
  float plotTextScale, printScaleDivisor;
  platform::Canvas* printerHandle;
  platform::Canvas* windowCanvas;
  int16_t fullColourFlag, textAnchor;
  int32_t currentPlotRecord, textHitRecord;

  static PlotContext Current();
  void Restore() const;
};

// The customer display settings' text size factor (slot 1, 0.1 to 3), else 1.
double CustomerTextFactor();

void ResetPlotOutputState();

}  // namespace vovida
