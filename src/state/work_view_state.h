// Registers of the 3D work view that the drawing windows hand to the modelling component when they
// open it: the depth limits of the view, how it was opened (orthogonal, from a drawing window, from
// a wall element), the idle ticks of its renderer, and the steel-part window docked above a drawing
// window.
#pragma once
#include <cstdint>

namespace vovida {

// The depth limit of the work view: switched on (-1) or off (0), above and below the section axis
// on (-1), and the two distances in metres.
inline int32_t DepthLimitOn = 0, DepthLimitAbove = 0, DepthLimitBelow = 0;
inline float DepthLimitAboveValue = 0, DepthLimitBelowValue = 0;
// -1 when the work view is orthogonal, opened from a drawing window, opened from a wall element
// (its back button then returns to the wall).
inline int32_t WorkViewOrtho = 0, WorkViewFromDrawing = 0, WorkViewFromWall = 0;
// Timer ticks since the work view was last rendered.
inline int32_t RenderIdleTicks = 0;
// 3380 (twips) while the steel-part window is docked above the active drawing window, else 0.
inline int32_t SteelPanelOffset = 0;
// 4711 once the records of the work window are stored as the vario symbol.
inline int32_t DormerRecord4 = 0;

inline void ResetWorkViewRegisters() {
  DepthLimitOn = DepthLimitAbove = DepthLimitBelow = 0;
  DepthLimitAboveValue = DepthLimitBelowValue = 0;
  WorkViewOrtho = WorkViewFromDrawing = WorkViewFromWall = 0;
  RenderIdleTicks = SteelPanelOffset = DormerRecord4 = 0;
}

}  // namespace vovida
