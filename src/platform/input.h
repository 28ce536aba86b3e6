// User input as the backends report it and tests simulate it. The habits of the system's
// controls live here, once: a release reaches a control only after its press there; a double
// click arrives as press, release (Click), double click, release; key events go to the form first
// when it has KeyPreview; Enter and Escape press a form's default and cancel buttons.
// Coordinates are in the control's scale units (twips for plain controls).
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace vovida::platform {

class Control;
class Form;
class ListControl;
class ScrollBar;
class TextBox;

namespace input {

void MouseDown(Control& c, int16_t button, int16_t shift, float x, float y);
void MouseUp(Control& c, int16_t button, int16_t shift, float x, float y);
void MouseMove(Control& c, int16_t buttons, int16_t shift, float x, float y);
// The toolkit's second press of a double click.
void DoubleClick(Control& c, int16_t button, int16_t shift, float x, float y);
// A complete click with the left button at (x, y).
void Click(Control& c, float x = 0, float y = 0);
// A complete double click: press, release, double click, release.
void DoubleClickFull(Control& c, int16_t button = 1, float x = 0, float y = 0);

// Key events at the focused control (or the form itself). The code may be zeroed by a handler.
// KeyDown returns true when the key pressed a button (Enter, Escape, Space on a button); then no
// character follows.
bool KeyDown(Control& target, int16_t keyCode, int16_t shift);
void KeyUp(Control& target, int16_t keyCode, int16_t shift);
void KeyPress(Control& target, int16_t keyAscii);
// The KeyPress handlers alone: the character code they leave (0 refused). A backend whose text
// widgets edit themselves types the result.
int16_t FilterKeyPress(Control& target, int16_t keyAscii);
// Down, the character when the key makes one, up.
void PressKey(Control& target, int16_t keyCode, int16_t shift = 0);
// Characters typed into a text box (KeyPress each, then into the text within MaxLength).
void Type(TextBox& box, std::string_view text);

// The mouse wheel: delta 120 per notch away from the user, the pointer in screen pixels. The
// main window's wheel hook gets every wheel event of the program's windows.
using WheelHook = std::function<void(int delta, int16_t shift, int screenX, int screenY)>;
void SetWheelHook(WheelHook hook);
void MouseWheel(int delta, int16_t shift, int screenX, int screenY);

// The user picks a list item; a list box's double click.
void SelectItem(ListControl& list, int32_t index);
void ScrollTo(ScrollBar& bar, int32_t value);
// The window's close box: Form_QueryUnload with mode 0, then the unload.
bool CloseBox(Form& f);
// The user resized the window (twips, outer size).
void Resized(Form& f, float width, float height);
// The window became active; focus moved to a control.
void Activated(Form& f);
void FocusTo(Control& c);

}  // namespace input
}  // namespace vovida::platform
