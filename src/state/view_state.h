// The view of the active drawing window and the redraw's cache state: plain data that the model,
// the geometry and the drawing code read and the redraw and the drawing windows set.
#pragma once
#include <cstdint>

namespace vovida {

// The redraw's cache state: every routine that appends or changes rows, or saves one for undo,
// sets DrawnCount to 0 (and TextScale to 0 in the floor plan), which makes the next redraw build
// its cached drawing again.
inline int32_t DrawnCount = 0;
inline float TextScale = 0.0f;

// View of the active drawing window: screen x = ScreenRef - (ViewOriginX - x) * ViewScale.
inline float ViewScale = 1.0f;
inline float ViewOriginX = 0.0f, ViewOriginY = 0.0f;
// Zoom and origin that the last redraw of the floor plan used.
inline float FloorPlanScale = 0.0f, FloorPlanOriginX = 0.0f, FloorPlanOriginY = 0.0f;
// Height in twips of a drawing window's button bar.
inline int32_t ToolbarHeight = 800;
// Inner size of the active drawing window in twips (set by the window's layout).
inline int32_t ActiveWindowWidth = 0, ActiveWindowHeight = 0;

inline void ResetViewState() {
  DrawnCount = 0;
  TextScale = 0.0f;
  ViewScale = 1.0f;
  ViewOriginX = ViewOriginY = 0.0f;
  FloorPlanScale = FloorPlanOriginX = FloorPlanOriginY = 0.0f;
  ToolbarHeight = 800;
  ActiveWindowWidth = ActiveWindowHeight = 0;
}

}  // namespace vovida
