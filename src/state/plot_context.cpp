#include "state/plot_context.h"

namespace vovida {

void ResetPlotContextState() {
  PrintMode = 0;
  PlotScale = 1.0f;
  PlotRefX = PlotRefY = PlotOriginX = PlotOriginY = 0.0f;
  ClipMinX = ClipMaxX = ClipMinY = ClipMaxY = 0.0f;
  DeviceClipMinX = DeviceClipMaxX = DeviceClipMinY = DeviceClipMaxY = 0.0f;
  PlotTextScale = 1.0f;
  PrintScaleDivisor = 0.0f;
  PrinterHandle = nullptr;
  PlotWindowCanvas = nullptr;
  FullColourFlag = 0;
  TextAnchor = 0;
  CurrentPlotRecord = TextHitRecord = 0;
  DxfScale = DxfTextHeight = 1.0f;
  DxfFileNumber = CurrentFileNumber = 0;
  DxfSizePercent[0] = DxfSizePercent[1] = DxfSizePercent[2] = 0;
  DxfSizePercent[3] = 100;
  DrawingZLevel = 0.0f;
  ClickMode = 0;
  PreviewPlotScale = 0.0f;
}

}  // namespace vovida
