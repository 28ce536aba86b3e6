// The keyboard shortcuts of the whole program: every window passes its keys (on release) to k_pre,
// which zooms and pans, switches the OpenGL drawing window, starts the drawing tools by function
// keys and letters, chooses items of the measuring, wall, profile and roof-plan menus, opens the
// calculator, and hides or opens the element under the pointer.
#pragma once
#include <cstdint>

namespace vovida {

// The shortcut dispatcher: key code (virtual-key codes) and shift state (1 Shift, 2 Ctrl, 4 Alt).
void k_pre(int16_t keyCode, int16_t shift);

// The command of a toolbar button number that a key chose (the angle, measuring, line tool, ...).
void StartToolbarCommand(int32_t button);

// Starts the element mode (the key E): ends the running command and opens the member tool window.
void StartElementMode();

// Hides the element under the pointer (Delete over the info box): its edit-step block, or the row.
void HideHoveredElement(int32_t row);

}  // namespace vovida
