#include "platform/qt/qt_keys.h"

#include "platform/keys.h"

namespace vovida::platform::qt {

int16_t KeyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  // The number row by its position, so that shifted digits keep their key code (X11 key codes).
  const quint32 scan = e.nativeScanCode();
  if (scan >= 10 && scan <= 19) return static_cast<int16_t>(scan == 19 ? '0' : '1' + (scan - 10));
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(KeyA + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return static_cast<int16_t>(keypad ? KeyNumpad0 + (k - Qt::Key_0) : Key0 + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(KeyF1 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Clear: return KeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return KeyMenu;
    case Qt::Key_Pause: return KeyPause;
    case Qt::Key_CapsLock: return KeyCapital;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Print: return KeySnapshot;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Help: return KeyHelp;
    case Qt::Key_NumLock: return KeyNumLock;
    case Qt::Key_ScrollLock: return KeyScroll;
    case Qt::Key_Asterisk: return keypad ? KeyMultiply : static_cast<int16_t>(187);
    case Qt::Key_Plus: return keypad ? KeyAdd : static_cast<int16_t>(187);
    case Qt::Key_Minus: return keypad ? KeySubtract : static_cast<int16_t>(189);
    case Qt::Key_Slash: return keypad ? KeyDivide : static_cast<int16_t>(191);
    case Qt::Key_Period: return keypad ? KeyDecimal : static_cast<int16_t>(190);
    case Qt::Key_Comma: return keypad ? KeyDecimal : static_cast<int16_t>(188);
    // The keys of a German keyboard where the system puts them.
    case Qt::Key_Udiaeresis: return 186;
    case Qt::Key_Odiaeresis: return 192;
    case Qt::Key_Adiaeresis: return 222;
    case Qt::Key_ssharp: return 219;
    case Qt::Key_NumberSign:
    case Qt::Key_Apostrophe: return 191;
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex: return 220;
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave: return 221;
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Bar: return 226;
    default: return 0;
  }
}

int16_t ShiftOf(Qt::KeyboardModifiers m) {
  int16_t s = 0;
  if (m & Qt::ShiftModifier) s |= ShiftMask;
  if (m & Qt::ControlModifier) s |= CtrlMask;
  if (m & Qt::AltModifier) s |= AltMask;
  return s;
}

int16_t ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

int16_t ButtonsOf(Qt::MouseButtons b) {
  int16_t r = 0;
  if (b & Qt::LeftButton) r |= LeftButton;
  if (b & Qt::RightButton) r |= RightButton;
  if (b & Qt::MiddleButton) r |= MiddleButton;
  return r;
}

int16_t CharCodeOf(const QKeyEvent& e) {
  const QString t = e.text();
  if (t.isEmpty()) return 0;
  const char32_t c = t.toUcs4().value(0);
  if (c == 0 || c == 127) return 0;
  return static_cast<int16_t>(c <= 255 ? c : U'?');
}

}  // namespace vovida::platform::qt
