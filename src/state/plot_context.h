// The plot context of the plan rendering engine: the output target code PrintMode and the values
// every drawing primitive reads on each call (scale, reference, origin, clip rectangles, printer,
// DXF channel, per-record flags). Plain data; the rules that use it are drawing/plot_output.h.
//
// Plot coordinates: x = model x, y = minus model y (y grows downwards, as on a screen).
// Target codes: 1 drawing window zoomed in (clipped), 2 drawing window whole drawing (faded),
// 3 drawing window single records, 5 printer, 6 and 7 the label layout passes, 9 the text
// dialog's preview, 10 the OpenGL drawing window, 11 DXF geometry, 12 DXF texts; 4 and 8 draw
// nothing anywhere.
#pragma once
#include <cstdint>

#include "state/project_state.h"

namespace vovida {
namespace platform {
class Canvas;
}

inline int16_t PrintMode = 0;

// Device units per model unit of the pass, the device point of the plot reference and the plot
// point shown there.
inline float PlotScale = 1.0f;
inline float PlotRefX = 0.0f, PlotRefY = 0.0f;
inline float PlotOriginX = 0.0f, PlotOriginY = 0.0f;
// The visible part of the plan (plot coordinates) and the same in device units.
inline float ClipMinX = 0.0f, ClipMaxX = 0.0f, ClipMinY = 0.0f, ClipMaxY = 0.0f;
inline float DeviceClipMinX = 0.0f, DeviceClipMaxX = 0.0f, DeviceClipMinY = 0.0f, DeviceClipMaxY = 0.0f;
// Text size factor of the pass.
inline float PlotTextScale = 1.0f;
// Scale divisor of the print being made (set by the print procedures before a printer pass).
inline float PrintScaleDivisor = 0.0f;
// The printer page of code 5: nullptr is the printer object; a print procedure may name another
// canvas (a page in memory).
inline platform::Canvas* PrinterHandle = nullptr;
// The drawing window of codes 1 to 3 when a caller draws somewhere else than the active drawing
// window (a picture in memory); nullptr: the active drawing window.
inline platform::Canvas* PlotWindowCanvas = nullptr;

// Per record: 1 draws the record at full colour in code 2 (no fading).
inline int16_t FullColourFlag = 0;
// Placement code 0 to 7 of the next text relative to its point.
inline int16_t TextAnchor = 0;
// The row being drawn, and the row a hit entry names.
inline int32_t CurrentPlotRecord = 0;
inline int32_t TextHitRecord = 0;

// DXF export: coordinate and text-height factors, the export file and the file a writer prints to.
inline float DxfScale = 1.0f, DxfTextHeight = 1.0f;
inline int32_t DxfFileNumber = 0, CurrentFileNumber = 0;
// The DXF export's text size in percent (its box "Textgröße"), cell 3.
inline float DxfSizePercent[4] = {0, 0, 0, 100};

// OpenGL drawing window: height at which it shows the plan (whether the drawing window is the
// OpenGL one: UseGlDrawing, state/project_state.h).
inline float DrawingZLevel = 0.0f;

// The print preview on the drawing window: ClickMode above 0 shows it on white; the plot scale
// the preview uses (56700 / the scale denominator of the print dialog).
inline int32_t ClickMode = 0;
inline float PreviewPlotScale = 0.0f;

void ResetPlotContextState();

}  // namespace vovida
