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
};

// The GL constants these calls take.
inline constexpr unsigned GlLines = 0x0001, GlLineStrip = 0x0003, GlPolygon = 0x0009;
inline constexpr unsigned GlFront = 0x0404, GlFill = 0x1B02;

// The installed entry points; nullptr when no GL library is there.
const GlApi* CurrentGlApi();
void SetGlApi(const GlApi* api);

}  // namespace vovida::platform
