// The steps of the drawing window's own event handlers: the hand-over of an event to the command of
// the window mode, the moves each mode receives, the mode steps of a release, the view navigation
// of the right and middle buttons, and the double-click that starts the element mode.
#pragma once
#include <cstdint>

#include "drawing/upcalls.h"

namespace vovida {

// True while the current overlay holds member rows: only then do presses and releases reach the
// common mouse handling.
bool OverlayHasMembers();
// A hand-over of the pointer (x, y) to the command of the current window mode.
ToolHandOver HandOver(float x, float y);
// The active drawing window's size in twips.
void ActiveWindowSize(float& w, float& h);
// The model rectangle of a view with scale s and origin (ox, oy) in the active window: x from
// ox - (W - 800) / 2 / s to ox + (W - 800) / 2 / s, y likewise with H - ToolbarHeight - 800.
void ActiveViewRectangle(float scale, float ox, float oy, float& x1, float& y1, float& x2, float& y2);
// The move of the window mode; false when the move ends there (line tool near its snap point,
// dimension chain).
bool DispatchMove(float x, float y);
// The mode step of a release; false when the release ends there.
bool ReleaseModeStep(int16_t button, float x, float y);
// Right or middle button: a drag pans, a click zooms back; the print-sheet click mode frames the
// sheet.
void NavigateView();
// The double-click: the element mode on the row under the first release, or event 24.
void DrawingWindowDoubleClick();

}  // namespace vovida
