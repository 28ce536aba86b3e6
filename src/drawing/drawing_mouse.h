// The common mouse handling of the drawing windows: every press, move and release of the plain
// and the OpenGL drawing window passes through HandleDrawingMouse. While a button is held it draws
// the rubber figure (a rectangle for the left button, a line for the right or middle one); a
// release after a drag of more than 200 twips zooms to the dragged rectangle; a click is resolved
// into a free point or what the pick finds, offered in the candidate dialog when the user asked
// for it, and handed to a pending angle or zero-point pick, to the opening of a view from a mark,
// or as event 10 to the command of the window mode.
#pragma once
#include <cstdint>

namespace vovida {

// The state of one mouse gesture (press, moves, release) in the drawing windows.
struct GestureState {
  // 1 from a press until the end of its release.
  int32_t MouseButtonDown = 0;
  // The press point, recorded by the first move with a button held; 0 and 0 mean none.
  int32_t MouseDownX = 0, MouseDownY = 0;
  // The latest pointer position while a button is held.
  int32_t DragX = 0, DragY = 0;
  // 1 while the rubber figure is on the screen (drawn in invert mode).
  int16_t RubberBandShown = 0;
  // (ZoomWindowActive, set after a zoom window, is state/project_state.h.)
};

inline GestureState Gesture;

// The values a drawing window's handler passes along to the commands it calls.
struct MouseValues {
  float Extra = 0, ValueA = 0, ValueB = 0, Angle = 0;
};

// Event 1 press, 2 move (no button or the left one), 22 move with the right or middle button,
// 3 release, 103 release issued by a program. x, y in twips of the active drawing window; record a
// row the caller identified itself (used when priority is 3 or more on entry); priority is
// PickPriority, in and out.
void HandleDrawingMouse(int32_t event, float x, float y, int32_t record, MouseValues& values, int32_t& priority);
void HandleDrawingMouse(int32_t event, float x, float y, int32_t record, int32_t& priority);

// The click test: a release counts as a click unless a press point was recorded and the larger of
// its distances to the latest drag position exceeds 100 twips.
bool ClickTest();
// Clears the press state (MouseButtonDown, MouseDownX, MouseDownY).
void ClearPressState();

// Redraws the active drawing window at its present zoom and centre for the current overlay.
void RedrawCurrentView();

void ResetDrawingMouseState();

}  // namespace vovida
