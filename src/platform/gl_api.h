// The few OpenGL 1.x immediate-mode calls the program's 2D drawing issues into a display list of
// the OpenGL drawing window. The core does not link a GL library itself: the library that gives
// the program its GL contexts (the window system's in the program, Mesa's offscreen one in the
// test programs) installs its entry points here, and without one the calls do nothing.
#pragma once

namespace vovida::platform {

struct GlApi {
  void (*Color3f)(float r, float g, float b) = nullptr;
  void (*Begin)(unsigned mode) = nullptr;
  void (*End)() = nullptr;
  void (*Vertex3f)(float x, float y, float z) = nullptr;
  void (*PolygonMode)(unsigned face, unsigned mode) = nullptr;
  void (*LineWidth)(float width) = nullptr;
  // The display lists, buffers, state and matrices of the OpenGL drawing window.
  unsigned (*GenLists)(int range) = nullptr;
  void (*NewList)(unsigned list, unsigned mode) = nullptr;
  void (*EndList)() = nullptr;
  void (*CallList)(unsigned list) = nullptr;
  void (*DeleteLists)(unsigned list, int range) = nullptr;
  void (*ClearColor)(float r, float g, float b, float a) = nullptr;
  void (*ClearDepth)(double d) = nullptr;
  void (*Clear)(unsigned mask) = nullptr;
  void (*Enable)(unsigned cap) = nullptr;
  void (*Disable)(unsigned cap) = nullptr;
  void (*PolygonOffset)(float factor, float units) = nullptr;
  void (*ColorMaterial)(unsigned face, unsigned mode) = nullptr;
  void (*Viewport)(int x, int y, int w, int h) = nullptr;
  void (*MatrixMode)(unsigned mode) = nullptr;
  void (*LoadIdentity)() = nullptr;
  void (*Ortho)(double l, double r, double b, double t, double n, double f) = nullptr;
  void (*MultMatrixd)(const double* m) = nullptr;
  void (*PushMatrix)() = nullptr;
  void (*PopMatrix)() = nullptr;
  void (*Finish)() = nullptr;
  void (*LineStipple)(int factor, unsigned short pattern) = nullptr;
};

// The GL constants these calls take.
inline constexpr unsigned GlLines = 0x0001, GlLineStrip = 0x0003, GlPolygon = 0x0009;
inline constexpr unsigned GlFront = 0x0404, GlFill = 0x1B02;

// The installed entry points; nullptr when no GL library is there.
const GlApi* CurrentGlApi();
void SetGlApi(const GlApi* api);

}  // namespace vovida::platform
