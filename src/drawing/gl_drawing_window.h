// The OpenGL drawing window glZeichnung: the fast twin of the active plain drawing window. While it
// is in use it lies over the plain window and shows the same view from display lists, so that
// panning and zooming only run the lists again; arrow keys and PageUp/PageDown held down pan and
// zoom it continuously.
#pragma once
#include <array>
#include <cstdint>

namespace vovida::platform {
class Canvas;
}

namespace vovida {

// 1 while the OpenGL drawing window is open.
inline int32_t GlWindowOpen = 0;
// Held keys: Left, Right, Up, Down, PageUp, PageDown (key codes 37, 39, 38, 40, 33, 34).
struct HeldKeyFlags {
  int16_t Left = 0, Right = 0, Up = 0, Down = 0, PageUp = 0, PageDown = 0;
  bool Any() const { return Left || Right || Up || Down || PageUp || PageDown; }
};
inline HeldKeyFlags HeldKeys;
// The last pointer position over the OpenGL window (twips) and the release to skip.
inline int32_t GlMouseX = 0, GlMouseY = 0;
inline int32_t SkipNextGlMouseUp = 0;

// The OpenGL window's canvas when it is loaded, else nullptr.
platform::Canvas* GlDrawingCanvas();

// A key pressed or released in any window: while the OpenGL drawing is in use the arrow and page
// keys set their held flag and start the held-key timer; a release clears its flag.
void GlKeyDown(int16_t keyCode);
void GlKeyUp(int16_t keyCode);

// Opens the OpenGL drawing window over the active plain window (UseGlDrawing and GlWindowOpen are
// set by the caller), and takes it down.
void OpenGlDrawingWindow();
void UnloadGlDrawingWindow();

void ResetGlDrawingWindowState();

}  // namespace vovida
