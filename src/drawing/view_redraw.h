// Refreshing what lies over the plan picture of the active drawing window, the drawing scale of
// the current view, and handing the keyboard focus back to the drawing window.
#pragma once
#include <cstdint>

namespace vovida {

// Mode 1: wipe the transient graphics of the active drawing window and draw the running tool's
// transient graphics again. Mode 2: wipe them and draw none. Mode 4: the scale number N of the
// current view (drawing scale 1 : N) into OpArg1; OpArg2 and OpArg3 keep their values. Any other
// mode does nothing.
void RedrawView(int32_t mode);

// The drawing scale number of the current view (RedrawView mode 4 without the registers).
double ViewScaleDenominator();

// Gives the focus to the visible drawing window (nothing while stored tool parameters replay).
void FocusDrawingWindow(int32_t unused);

}  // namespace vovida
