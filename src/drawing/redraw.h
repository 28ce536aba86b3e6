// Plan redraw: the view of the active drawing window and the redraw requests of the model code.
#pragma once
#include <cstdint>
#include <vector>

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

struct RedrawRequest {
  float X1, Y1, X2, Y2;
  int32_t Overlay;  // 0 with Clear set: the window is switched to persistent drawing and cleared
  bool Clear;
};
// Redraws asked for since the last reset, for the drawing window to carry out.
inline std::vector<RedrawRequest> RedrawRequests;

// Fits the model rectangle into the active drawing window and redraws the overlay.
void Redraw(float x1, float y1, float x2, float y2, int32_t overlay);
// Switches the active window to persistent drawing and clears it.
void ClearActiveWindow();

// The model rectangle visible in the active drawing window (the window less 800 twips and the
// button bar, about the view origin).
void VisibleModelArea(float& x1, float& y1, float& x2, float& y2);

void ResetRedrawState();

}  // namespace vovida
