// State of the drawing windows that model code reads: the screen reference point of the active
// window and the last mouse position on a drawing window. With the view of redraw.h:
// screen x = ScreenRefX - (ViewOriginX - x) * ViewScale.
#pragma once

namespace vovida {

// Screen reference point of the active drawing window, in twips.
inline float ScreenRefX = 0.0f, ScreenRefY = 0.0f;
// The last mouse position on a drawing window (where a button was last released), in twips.
inline float Mouse3DX = 0.0f, Mouse3DY = 0.0f;

void ResetDrawingWindowState();

}  // namespace vovida
