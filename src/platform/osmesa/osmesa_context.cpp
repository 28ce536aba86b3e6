// The offscreen OpenGL context of the test programs: Mesa renders into memory, so GL drawing is
// checked pixel by pixel without a display. Linked into the test programs (not into the core or
// the program, whose GL comes from the window system); it installs itself into the headless
// backend when the test program starts.
#include <GL/osmesa.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/headless/headless.h"

namespace vovida::platform::osmesa {

namespace osmesa_detail {

class OsMesaContext : public GlContext {
 public:
  explicit OsMesaContext(Canvas& c) : canvas_(c) {
    const int attribs[] = {OSMESA_FORMAT,     OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                           OSMESA_ACCUM_BITS, 0,           OSMESA_PROFILE,    OSMESA_COMPAT_PROFILE, 0};
    ctx_ = OSMesaCreateContextAttribs(attribs, nullptr);
  }
  ~OsMesaContext() override {
    if (ctx_) OSMesaDestroyContext(ctx_);
  }
  bool Valid() const { return ctx_ != nullptr; }

  bool MakeCurrent() override {
    if (!ctx_) return false;
    const int w = std::max(1, canvas_.PixelWidth()), h = std::max(1, canvas_.PixelHeight());
    if (w != w_ || h != h_) {
      w_ = w;
      h_ = h;
      buffer_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    }
    return OSMesaMakeCurrent(ctx_, buffer_.data(), GL_UNSIGNED_BYTE, w_, h_) == GL_TRUE;
  }
  void DoneCurrent() override {}
  void SwapBuffers() override {
    if (buffer_.empty()) return;
    glFinish();
    Image frame(w_, h_);
    for (int y = 0; y < h_; ++y) {
      const unsigned char* row = buffer_.data() + static_cast<std::size_t>(h_ - 1 - y) * w_ * 4;
      for (int x = 0; x < w_; ++x) frame.At(x, y) = Rgb(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
    }
    canvas_.ShowGlFrame(frame);
  }
  int Width() const override { return w_; }
  int Height() const override { return h_; }

 private:
  Canvas& canvas_;
  OSMesaContext ctx_ = nullptr;
  std::vector<unsigned char> buffer_;
  int w_ = 0, h_ = 0;
};

// The GL entry points of Mesa's offscreen library for the program's 2D drawing calls.
const GlApi kGlApi = {
    [](float r, float g, float b) { glColor3f(r, g, b); },
    [](unsigned mode) { glBegin(mode); },
    [] { glEnd(); },
    [](float x, float y, float z) { glVertex3f(x, y, z); },
    [](unsigned face, unsigned mode) { glPolygonMode(face, mode); },
    [](float w) { glLineWidth(w); },
    [](int range) -> unsigned { return glGenLists(range); },
    [](unsigned list, unsigned mode) { glNewList(list, mode); },
    []() { glEndList(); },
    [](unsigned list) { glCallList(list); },
    [](unsigned list, int range) { glDeleteLists(list, range); },
    [](float r, float g, float b, float a) { glClearColor(r, g, b, a); },
    [](double d) { glClearDepth(d); },
    [](unsigned mask) { glClear(mask); },
    [](unsigned cap) { glEnable(cap); },
    [](unsigned cap) { glDisable(cap); },
    [](float factor, float units) { glPolygonOffset(factor, units); },
    [](unsigned face, unsigned mode) { glColorMaterial(face, mode); },
    [](int x, int y, int w, int h) { glViewport(x, y, w, h); },
    [](unsigned mode) { glMatrixMode(mode); },
    []() { glLoadIdentity(); },
    [](double l, double r, double b, double t, double n, double f) { glOrtho(l, r, b, t, n, f); },
    [](const double* m) { glMultMatrixd(m); },
    []() { glPushMatrix(); },
    []() { glPopMatrix(); },
    []() { glFinish(); },
    [](int factor, unsigned short pattern) { glLineStipple(factor, pattern); },
};

const bool kInstalled = [] {
  SetGlApi(&kGlApi);
  headless::SetGlContextFactory([](Canvas& c) -> std::unique_ptr<GlContext> {
    auto ctx = std::make_unique<OsMesaContext>(c);
    if (!ctx->Valid()) return nullptr;
    return ctx;
  });
  return true;
}();

}  // namespace osmesa_detail

}  // namespace vovida::platform::osmesa
