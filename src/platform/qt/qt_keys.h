// Qt's keys, modifiers and buttons mapped onto the program's key codes, shift bits and buttons.
#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

namespace vovida::platform::qt {

// The virtual-key code of a key event; 0 for keys without one.
int16_t KeyCodeOf(const QKeyEvent& e);
int16_t ShiftOf(Qt::KeyboardModifiers m);
int16_t ButtonOf(Qt::MouseButton b);
int16_t ButtonsOf(Qt::MouseButtons b);
// The character code a key press types (8-bit, '?' beyond), 0 for none.
int16_t CharCodeOf(const QKeyEvent& e);

}  // namespace vovida::platform::qt
