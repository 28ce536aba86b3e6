// An OpenGL 1.x context on a drawable (a form or picture box). The program's code makes it
// current and issues the GL calls itself; SwapBuffers shows the finished frame, which then is
// the drawable's picture, so that drawing over it (invert mode included) and reading pixels
// work as on any other drawable.
#pragma once

namespace vovida::platform {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Makes the context current at the drawable's present size; false when that fails.
  virtual bool MakeCurrent() = 0;
  virtual void DoneCurrent() = 0;
  // Finishes the frame and shows it.
  virtual void SwapBuffers() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace vovida::platform
