// Switching the model context between drawing windows: the full switch to the active slot (its
// view kind's overlay, storey, profile, wall or member view, the tool panel and menu window, a
// closing redraw), the context switch of any slot for the print functions, a new drawing window
// (at most five, each a copy of the active one's view), and the mouse wheel's zoom about the
// pointer.
#pragma once
#include <cstdint>

namespace vovida {

// Zeichnung1.fensterwechsel: switches to slot ActiveWindowIndex.
void fensterwechsel();
// Zeichnung1.fensterwechsel2: makes the model context of the slot current, without the user
// interface and without a redraw.
void fensterwechsel2(int32_t slot);
// MDIForm1.mnuNeuesFenster.Click: opens a further drawing window.
void OpenNewDrawingWindow();
// The main window's wheel message: delta 120 a notch away from the user, the pointer in screen
// pixels.
void MouseWheelZoom(int delta, int16_t shift, int screenX, int screenY);

}  // namespace vovida
