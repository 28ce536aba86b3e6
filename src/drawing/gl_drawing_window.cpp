#include "drawing/gl_drawing_window.h"

#include "state/project_state.h"

namespace vovida {

platform::Canvas* GlDrawingCanvas() { return nullptr; }

void GlKeyDown(int16_t keyCode) {
  if (UseGlDrawing == 0) return;
  switch (keyCode) {
    case 37: HeldKeys.Left = 1; break;
    case 39: HeldKeys.Right = 1; break;
    case 38: HeldKeys.Up = 1; break;
    case 40: HeldKeys.Down = 1; break;
    case 33: HeldKeys.PageUp = 1; break;
    case 34: HeldKeys.PageDown = 1; break;
    default: return;
  }
}

void GlKeyUp(int16_t keyCode) {
  switch (keyCode) {
    case 37: HeldKeys.Left = 0; break;
    case 39: HeldKeys.Right = 0; break;
    case 38: HeldKeys.Up = 0; break;
    case 40: HeldKeys.Down = 0; break;
    case 33: HeldKeys.PageUp = 0; break;
    case 34: HeldKeys.PageDown = 0; break;
    default: break;
  }
}

void OpenGlDrawingWindow() {}

void UnloadGlDrawingWindow() {
  GlWindowOpen = 0;
  HeldKeys = HeldKeyFlags{};
}

void ResetGlDrawingWindowState() {
  GlWindowOpen = 0;
  HeldKeys = HeldKeyFlags{};
  GlMouseX = GlMouseY = 0;
  SkipNextGlMouseUp = 0;
}

}  // namespace vovida
