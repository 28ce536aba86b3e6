#include "drawing/redraw.h"

#include "base/param_block.h"
#include "model/chain_check.h"
#include "model/project_file.h"

namespace vovida {

void Redraw(float x1, float y1, float x2, float y2, int32_t overlay) {
  RedrawRequests.push_back({x1, y1, x2, y2, overlay, false});
  // After every redraw the record chains are checked; a broken one marks the file as faulty.
  const float arg1 = OpArg1;
  CheckDrawingChains();
  if (OpArg1 == 1) ModelFaulty = true;
  OpArg1 = arg1;
}

void ClearActiveWindow() { RedrawRequests.push_back({0, 0, 0, 0, 0, true}); }

void VisibleModelArea(float& x1, float& y1, float& x2, float& y2) {
  // A view scale of 0 or below (no view yet) counts as 1 rather than dividing by it.
  const double s = ViewScale > 0 ? ViewScale : 1.0;
  const double halfW = (ActiveWindowWidth - 800) / 2.0 / s;
  const double halfH = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0 / s;
  x1 = static_cast<float>(ViewOriginX - halfW);
  x2 = static_cast<float>(ViewOriginX + halfW);
  y1 = static_cast<float>(ViewOriginY - halfH);
  y2 = static_cast<float>(ViewOriginY + halfH);
}

// The mark itself comes with the redraw's markers; until then nothing is drawn.
void HighlightCurrentElement() {}

void ResetRedrawState() {
  ResetViewState();
  RedrawRequests.clear();
}

}  // namespace vovida
