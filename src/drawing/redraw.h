// Plan redraw: fits a model rectangle into the active drawing window and draws the plan anew (the
// rotated underlay, the region fills, the drawing rows, overlay 1 over the floor plan, the detail
// frames), leaves the window's persistent switch off so that markers and buffers drawn afterwards
// lie on the transient layer, and checks the record chains. In OpenGL mode it keeps the display
// lists up to date instead. Also the highlight of the current element and the rotated underlay.
#pragma once
#include <cstdint>
#include <vector>

#include "state/redraw_state.h"
#include "state/view_state.h"

namespace vovida {

struct RedrawRequest {
  float X1, Y1, X2, Y2;
  int32_t Overlay;  // 0 with Clear set: the window was switched to persistent drawing and cleared
  bool Clear;
};
// The last redraws asked for (at most 64, oldest first), for the tests of the commands.
inline std::vector<RedrawRequest> RedrawRequests;

// Fits the model rectangle (corners in any order) into the active drawing window and redraws it.
// The overlay names the remembered view used as reference; above 500: reference overlay - 500,
// with the overlay CurrentHeightCode laid rotated under the floor plan and overlay 1 left out.
void Redraw(float x1, float y1, float x2, float y2, int32_t overlay);
// Switches the active window to persistent drawing and clears it.
void ClearActiveWindow();

// The model rectangle visible in the active drawing window (the window less 800 twips and the
// button bar, about the view origin).
void VisibleModelArea(float& x1, float& y1, float& x2, float& y2);

// Outside the floor plan: outlines the owner of the current overlay in the highlight buffer and
// marks the profile's base point; sets ProfileSide and ProfileBaseX.
void HighlightCurrentElement();
inline float ProfileBaseX = 0;

// Draws the member rows of the overlay CurrentHeightCode dotted, rotated and placed under the floor
// plan by the Underlay values that Redraw prepared.
void DrawRotatedUnderlay();

void ResetRedrawState();

}  // namespace vovida
