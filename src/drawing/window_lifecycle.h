// The drawing window's own events besides the mouse and keys: activation (the active slot's view
// saved, the new slot's view restored and the model context switched to it), resizing, painting
// (the command's feedback put back) and closing (the last window stays; a closing main window asks
// to save).
#pragma once
#include <cstdint>

namespace vovida::forms {
class Zeichnung1;
}

namespace vovida {

void DrawingWindowActivate(forms::Zeichnung1& w);
void DrawingWindowResize(forms::Zeichnung1& w);
void DrawingWindowPaint(forms::Zeichnung1& w);
// Returns true when the close is refused.
bool DrawingWindowQueryUnload(forms::Zeichnung1& w, int16_t unloadMode);
// Puts the running command's feedback back after a repaint.
void PaintDrawingOverlay();

}  // namespace vovida
