// The OpenGL drawing window glZeichnung: the fast twin of the active plain drawing window. While it
// is in use it lies over the plain window and shows the same view from display lists, so that
// panning and zooming only run the lists again; arrow keys and PageUp/PageDown held down pan and
// zoom it continuously. It renders offscreen on the platform's GL context of the form, whose
// finished frame becomes the form's picture.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/gl_context.h"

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
// The depth range of the drawing (set while the lists are compiled) and the list zoom.
inline float DrawingZBottom = 0;
inline float ListViewScale = 0;

// The 16-colour palette as OpenGL colours.
struct GlColour {
  float R, G, B;
};
GlColour GlPalette(int32_t n);

namespace forms {

class glZeichnung : public platform::Form {
 public:
  glZeichnung();

  platform::PictureBox picFüll{this, "picFüll"};
  platform::Timer Timer1{this, "Timer1"};

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Paint() override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_DblClick() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyPress(int16_t& KeyAscii) override;
  void Timer1_Timer();

  // Makes the context and compiles the lists; false without a context.
  bool Initialize();
  // Renders the lists at the current view.
  void display();
  // Compiles the geometry list (1) or the zoom-dependent plan list (2) of the current overlay.
  void DrawWorld(int32_t nr);
  void OnSize(int w, int h);

  std::unique_ptr<platform::GlContext> GlContext;
  int32_t DisplayBusy = 0;
  int32_t LastScaleWidth = 0, LastScaleHeight = 0;
  int32_t KeyHoldTicks = 0;
  // The GL list numbers 1 to 5 as the context gave them (0 none).
  std::array<unsigned, 6> Lists{};
};

}  // namespace forms

inline platform::FormRef<forms::glZeichnung> glZeichnung;

// The OpenGL window when it is loaded, else nullptr.
forms::glZeichnung* GlDrawingWindow();
// The fit zoom of the current overlay's remembered view in the active plain window, and whether
// the zoom lies within 3 % of it.
float GlFitZoom();
bool GlZoomAtFit();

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
