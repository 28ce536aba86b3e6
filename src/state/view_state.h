// The view of the active drawing window and the redraw's cache state: plain data that the model,
// the geometry and the drawing code read and the redraw and the drawing windows set.
#pragma once
#include <array>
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

// View options of the drawing windows; entry 10 of the three holds the red, green and blue (0 to
// 255) of the drawing background (SettingsMatrix (13,1), (14,1), (15,1) times 1000).
inline std::array<float, 21> ViewOptionA{}, ViewOptionB{}, ViewOptionC{};
// The member the single-member 3D view shows (0 none).
inline int32_t ModelViewSingleRecord = 0;
// The eye point saved when the model view was opened for a single element.
inline float ModelViewSavedEyeX = 0, ModelViewSavedEyeY = 0, ModelViewSavedEyeZ = 0;
// What the OpenGL model view shows (1 the timber members of the current class and package, 3 the
// steel posts) and the point it looks at.
inline int32_t ModelViewScope = 0;
inline float ModelViewTargetX = 0, ModelViewTargetY = 0, ModelViewTargetZ = 0;

inline void ResetViewState() {
  ViewOptionA.fill(0);
  ViewOptionB.fill(0);
  ViewOptionC.fill(0);
  ModelViewSingleRecord = 0;
  ModelViewSavedEyeX = ModelViewSavedEyeY = ModelViewSavedEyeZ = 0;
  ModelViewScope = 0;
  ModelViewTargetX = ModelViewTargetY = ModelViewTargetZ = 0;
  ViewOptionA[10] = ViewOptionB[10] = ViewOptionC[10] = 255;
  DrawnCount = 0;
  TextScale = 0.0f;
  ViewScale = 1.0f;
  ViewOriginX = ViewOriginY = 0.0f;
  FloorPlanScale = FloorPlanOriginX = FloorPlanOriginY = 0.0f;
  ToolbarHeight = 800;
  ActiveWindowWidth = ActiveWindowHeight = 0;
}

}  // namespace vovida
