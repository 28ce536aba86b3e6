// Key codes, shift bits and mouse buttons as the event handlers receive them: Windows
// virtual-key codes, shift bits 1 (Shift), 2 (Ctrl), 4 (Alt), buttons 1 (left), 2 (right),
// 4 (middle). Each backend maps its toolkit's codes onto these once.
#pragma once
#include <cstdint>

namespace vovida::platform {

constexpr int16_t ShiftMask = 1, CtrlMask = 2, AltMask = 4;
constexpr int16_t LeftButton = 1, RightButton = 2, MiddleButton = 4;

constexpr int16_t KeyBack = 8, KeyTab = 9, KeyClear = 12, KeyReturn = 13, KeyShift = 16,
                  KeyControl = 17, KeyMenu = 18, KeyPause = 19, KeyCapital = 20, KeyEscape = 27,
                  KeySpace = 32, KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36,
                  KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeySnapshot = 44,
                  KeyInsert = 45, KeyDelete = 46, KeyHelp = 47;
// Digits '0' to '9' are 48 to 57, letters 'A' to 'Z' are 65 to 90 (the upper-case character).
constexpr int16_t Key0 = 48, KeyA = 65;
constexpr int16_t KeyNumpad0 = 96, KeyMultiply = 106, KeyAdd = 107, KeySeparator = 108,
                  KeySubtract = 109, KeyDecimal = 110, KeyDivide = 111;
constexpr int16_t KeyF1 = 112;  // F1 to F24 are 112 to 135
constexpr int16_t KeyNumLock = 144, KeyScroll = 145;

// Mouse pointer shapes (MousePointer property and the screen's pointer).
enum MousePointerShape : int16_t {
  PointerDefault = 0,
  PointerArrow = 1,
  PointerCross = 2,
  PointerIBeam = 3,
  PointerSizeAll = 5,
  PointerSizeNESW = 6,
  PointerSizeNS = 7,
  PointerSizeNWSE = 8,
  PointerSizeWE = 9,
  PointerUpArrow = 10,
  PointerHourglass = 11,
  PointerNoDrop = 12,
  PointerArrowHourglass = 13,
  PointerArrowQuestion = 14,
  PointerHand = 15,
  PointerCustom = 99,
};

}  // namespace vovida::platform
