#include "drawing/window_slots.h"

#include "drawing/drawing_window.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

void SaveActiveViewToSlot(int32_t n) {
  if (n < 1 || n > 6) return;
  DrawingWindowSlotRecord& s = DrawingWindowSlots[n];
  s.WindowScale = ViewScale;
  s.WindowViewOriginX = ViewOriginX;
  s.WindowViewOriginY = ViewOriginY;
  s.WindowViewKind = static_cast<int16_t>(PlanMode);
  s.WindowViewRef = WorkLong24;
  s.WindowStorey = static_cast<int16_t>(CurrentStorey);
  if (PlanMode == 2) {
    s.WindowViewPointX = View3DX;
    s.WindowViewPointY = View3DY;
    s.WindowViewPointZ = View3DZ;
  } else {
    s.WindowViewPointX = ViewTargetPlanX;
    s.WindowViewPointY = ViewTargetPlanY;
    s.WindowViewPointZ = SectionViewAngle;
    s.WindowSectionDepth = SectionDepth;
  }
}

void RestoreSlotScale(int32_t n) {
  if (n < 1 || n > 6) return;
  const DrawingWindowSlotRecord& s = DrawingWindowSlots[n];
  if (s.WindowScale > 0.00001f) {
    ViewScale = s.WindowScale;
    ViewOriginX = s.WindowViewOriginX;
    ViewOriginY = s.WindowViewOriginY;
  }
}

int32_t OpenDrawingWindowCount() {
  int32_t n = 0;
  for (int32_t s = 1; s <= 5; ++s) n += WindowOpen[s] == 1 ? 1 : 0;
  return n;
}

void ResetWindowSlotsState() {
  DrawingWindowSlots = {};
  PrintSheetWindows = {};
  PrintSheetWindowFrame = {};
  ViewTargetPlanX = ViewTargetPlanY = SectionViewAngle = 0;
}

}  // namespace vovida
