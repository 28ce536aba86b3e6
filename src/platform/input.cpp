#include "platform/input.h"

#include "base/text.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"

namespace vovida::platform::input {

namespace input_detail {

// Raises an event of a control that is still live (a handler may have unloaded its form).
template <class... A>
void Fire(const Control& c, const Event<A...>& e, A... args) {
  if (e && c.Live()) e(args...);
}

CommandButton* FindButton(Form& f, bool cancel) {
  for (Control* c : f.Controls()) {
    if (c->Kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if ((cancel ? b->Cancel() : b->Default()) && b->Enabled() && b->ShownWithContainers()) return b;
  }
  return nullptr;
}

}  // namespace input_detail

void MouseDown(Control& c, int16_t button, int16_t shift, float x, float y) {
  if (!c.Enabled() || !c.Live()) return;
  c.PressedButtons() |= button;
  c.AfterDoubleClick() = false;
  if (c.Kind() != ControlKind::Form && c.Kind() != ControlKind::Menu) FocusTo(c);
  input_detail::Fire(c, c.OnMouseDown, button, shift, x, y);
}

void MouseUp(Control& c, int16_t button, int16_t shift, float x, float y) {
  // A release whose press happened elsewhere (a dialog closed by the press) is dropped.
  if ((c.PressedButtons() & button) == 0) return;
  c.PressedButtons() &= static_cast<int16_t>(~button);
  if (!c.Live()) return;
  input_detail::Fire(c, c.OnMouseUp, button, shift, x, y);
  if (c.AfterDoubleClick()) {
    c.AfterDoubleClick() = false;
    return;
  }
  const bool leftOnly = c.Kind() == ControlKind::CommandButton || c.Kind() == ControlKind::CheckBox ||
                        c.Kind() == ControlKind::OptionButton;
  if (leftOnly && button != LeftButton) return;
  if (c.Live() && c.Enabled()) c.UserClick();
}

void MouseMove(Control& c, int16_t buttons, int16_t shift, float x, float y) {
  if (!c.Enabled() || !c.Live()) return;
  input_detail::Fire(c, c.OnMouseMove, buttons, shift, x, y);
}

void DoubleClick(Control& c, int16_t button, int16_t shift, float x, float y) {
  if (!c.Enabled() || !c.Live()) return;
  c.PressedButtons() |= button;
  c.AfterDoubleClick() = true;
  input_detail::Fire(c, c.OnDblClick);
}

void Click(Control& c, float x, float y) {
  MouseDown(c, LeftButton, 0, x, y);
  MouseUp(c, LeftButton, 0, x, y);
}

void DoubleClickFull(Control& c, int16_t button, float x, float y) {
  MouseDown(c, button, 0, x, y);
  MouseUp(c, button, 0, x, y);
  DoubleClick(c, button, 0, x, y);
  MouseUp(c, button, 0, x, y);
}

bool KeyDown(Control& target, int16_t keyCode, int16_t shift) {
  Form& f = target.GetForm();
  if (!f.Live()) return false;
  // Enter and Escape go to the default and cancel buttons before any key event.
  const bool buttonHasFocus = target.Kind() == ControlKind::CommandButton;
  const bool multiLine = target.Kind() == ControlKind::TextBox && static_cast<TextBox&>(target).MultiLine();
  if (shift == 0 && ((keyCode == KeyReturn && !buttonHasFocus && !multiLine) || keyCode == KeyEscape)) {
    if (CommandButton* b = input_detail::FindButton(f, keyCode == KeyEscape)) {
      b->UserClick();
      return true;
    }
  }
  if (f.KeyPreview() && &target != &f) {
    input_detail::Fire<int16_t&, int16_t>(f, f.OnKeyDown, keyCode, shift);
    if (keyCode == 0) return false;
  }
  input_detail::Fire<int16_t&, int16_t>(target, target.OnKeyDown, keyCode, shift);
  if (keyCode == 0) return false;
  if ((keyCode == KeySpace || keyCode == KeyReturn) && buttonHasFocus) {
    target.UserClick();
    return true;
  }
  return false;
}

void KeyUp(Control& target, int16_t keyCode, int16_t shift) {
  Form& f = target.GetForm();
  if (!f.Live()) return;
  if (f.KeyPreview() && &target != &f) {
    input_detail::Fire<int16_t&, int16_t>(f, f.OnKeyUp, keyCode, shift);
    if (keyCode == 0) return;
  }
  input_detail::Fire<int16_t&, int16_t>(target, target.OnKeyUp, keyCode, shift);
}

namespace input_detail {
// The character code the handlers see; 0 when the handlers cancelled it.
int16_t KeyPressCode(Control& target, int16_t keyAscii) {
  Form& f = target.GetForm();
  if (!f.Live()) return 0;
  if (f.KeyPreview() && &target != &f) {
    Fire<int16_t&>(f, f.OnKeyPress, keyAscii);
    if (keyAscii == 0) return 0;
  }
  Fire<int16_t&>(target, target.OnKeyPress, keyAscii);
  return keyAscii;
}
}  // namespace input_detail

int16_t FilterKeyPress(Control& target, int16_t keyAscii) { return input_detail::KeyPressCode(target, keyAscii); }

void KeyPress(Control& target, int16_t keyAscii) {
  const int16_t code = input_detail::KeyPressCode(target, keyAscii);
  if (code != 0 && target.Kind() == ControlKind::TextBox)
    static_cast<TextBox&>(target).TypeCharacter(static_cast<char32_t>(static_cast<uint16_t>(code)));
}

void PressKey(Control& target, int16_t keyCode, int16_t shift) {
  if (KeyDown(target, keyCode, shift)) {
    KeyUp(target, keyCode, shift);
    return;
  }
  int16_t ch = 0;
  if (keyCode == KeyReturn || keyCode == KeyEscape || keyCode == KeyBack || keyCode == KeySpace) ch = keyCode;
  else if (keyCode >= Key0 && keyCode <= Key0 + 9 && (shift & ~ShiftMask) == 0) ch = keyCode;
  else if (keyCode >= KeyA && keyCode <= KeyA + 25 && (shift & (CtrlMask | AltMask)) == 0)
    ch = static_cast<int16_t>((shift & ShiftMask) ? keyCode : keyCode + 32);
  if (ch != 0) KeyPress(target, ch);
  KeyUp(target, keyCode, shift);
}

void Type(TextBox& box, std::string_view text) {
  for (char32_t cp : TextToCodePoints(text)) {
    // The handlers see the character's 8-bit code ('?' beyond); a character they do not change
    // is typed as it came.
    const auto shown = static_cast<int16_t>(cp <= 255 ? cp : U'?');
    const int16_t code = input_detail::KeyPressCode(box, shown);
    if (code == 0) continue;
    box.TypeCharacter(code == shown ? cp : static_cast<char32_t>(static_cast<uint16_t>(code)));
  }
}

namespace input_detail {
WheelHook& Wheel() {
  static WheelHook hook;
  return hook;
}
}  // namespace input_detail

void SetWheelHook(WheelHook hook) { input_detail::Wheel() = std::move(hook); }

void MouseWheel(int delta, int16_t shift, int screenX, int screenY) {
  if (input_detail::Wheel()) input_detail::Wheel()(delta, shift, screenX, screenY);
}

void SelectItem(ListControl& list, int32_t index) {
  if (!list.Enabled() || !list.Live()) return;
  list.SetListIndex(index);
}

void ScrollTo(ScrollBar& bar, int32_t value) {
  if (!bar.Enabled() || !bar.Live()) return;
  bar.UserScroll(value, true);
}

bool CloseBox(Form& f) { return f.Unload(UnloadByUser); }

void Resized(Form& f, float width, float height) { f.Move(f.Left(), f.Top(), width, height); }

void Activated(Form& f) { SetActiveForm(&f); }

void FocusTo(Control& c) {
  if (c.Kind() == ControlKind::Label || c.Kind() == ControlKind::Frame || c.Kind() == ControlKind::Line ||
      c.Kind() == ControlKind::Shape || c.Kind() == ControlKind::Timer)
    return;
  c.SetFocus();
}

}  // namespace vovida::platform::input
