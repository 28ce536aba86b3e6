#include "drawing/view_commands.h"

#include "drawing/fill_indicator.h"
#include "state/picture_registers.h"

#include "model/element_table.h"

namespace vovida {

void CircleArcInputOps(int32_t op) { CircleArcInputCalls.push_back(op); }

void PlanSheetOps() {}

void PlaceDetailFrame(float x, float y, int32_t mode) {
  (void)x;
  (void)y;
  (void)mode;
}

void InputArea(int32_t event, int32_t row, int32_t& priority, float px, float py) {
  (void)event;
  (void)row;
  (void)priority;
  (void)px;
  (void)py;
}

void Show3DRoofAndWalls(float z, float x, float y, int32_t mode) {
  (void)z;
  (void)x;
  (void)y;
  (void)mode;
}

void ShowPlan3DView(int32_t mode) { Plan3DViewRequests.push_back(mode); }



void PrintSheetFrame(float& x1, float& x2, float& y1, float& y2) {
  // Until the print layout measures its sheet, the frame is the floor plan's remembered view.
  if (OverlayTable.ViewX1.empty()) return;
  x1 = OverlayTable.ViewX1[CurrentOverlay];
  x2 = OverlayTable.ViewX2[CurrentOverlay];
  y1 = OverlayTable.ViewY1[CurrentOverlay];
  y2 = OverlayTable.ViewY2[CurrentOverlay];
}

void SwitchView() {
  ++SwitchViewCalls;
  if (InsertMode == 12) DrawPlainFillIndicator();
}

}  // namespace vovida
