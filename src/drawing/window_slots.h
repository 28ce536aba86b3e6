// The drawing-window slots: slots 1 to 5 hold the user's drawing windows, slot 6 the work window.
// The shared view registers always describe the active window; every other window keeps its view
// in its slot record and gets it back when it becomes active again.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

struct DrawingWindowSlotRecord {
  float WindowScale = 0;  // 0.00001 or less: not set
  float WindowViewOriginX = 0, WindowViewOriginY = 0;
  int16_t WindowViewKind = 1;  // the PlanMode codes
  int32_t WindowViewRef = 0;   // the record or overlay the view shows
  int16_t WindowStorey = 1;
  float WindowViewPointX = 0, WindowViewPointY = 0, WindowViewPointZ = 0;
  float WindowSectionDepth = 0;
};

inline std::array<DrawingWindowSlotRecord, 7> DrawingWindowSlots{};
// The views of the print sheet: the slots placed on it (0 free) and whether each gets a frame.
inline std::array<int32_t, 6> PrintSheetWindows{};
inline std::array<int32_t, 6> PrintSheetWindowFrame{};
// The plan view target and section angle of elevation and section views.
inline float ViewTargetPlanX = 0, ViewTargetPlanY = 0, SectionViewAngle = 0;

// Saves the active view into slot n (scale, origin, kind, reference, storey, view point, and the
// section depth for views other than the 3D view).
void SaveActiveViewToSlot(int32_t n);
// The slot's scale and origin become the active view when the slot's scale is set.
void RestoreSlotScale(int32_t n);
// The number of open user windows (slots 1 to 5).
int32_t OpenDrawingWindowCount();

void ResetWindowSlotsState();

}  // namespace vovida
