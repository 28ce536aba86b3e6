// Plan redraw: the view of the active drawing window and the redraw requests of the model code.
#pragma once
#include "state/view_state.h"
#include <cstdint>
#include <vector>

namespace vovida {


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

// Marks the current reference element (CurrentRefRecord, CurrentOwnerRecord) in the window.
void HighlightCurrentElement();

void ResetRedrawState();

}  // namespace vovida
