// OpenGL drawables in the Qt backend. The program renders with GL 1.x into an offscreen
// framebuffer of the drawable's size, whenever it likes, also while its window is still hidden
// (the GL drawing window creates its context and display lists in its Load, before it is
// shown), and the context with its display lists lives as long as the drawable. SwapBuffers
// reads the frame back into the drawable's picture, which its widget shows like any other
// drawable's, so invert drawing and pixel reading work over GL as everywhere else.
// (A QOpenGLWidget cannot serve here: one initialised while its window is hidden leaves the
// window blank once shown, and a new one would lose the display lists.)
#include <GL/gl.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_surface.h"

namespace vovida::platform::qt {

namespace qt_gl_detail {

// The GL entry points of the window system's library for the program's 2D drawing calls.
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
const bool kGlApiInstalled = [] {
  SetGlApi(&kGlApi);
  return true;
}();


class QtGlContext : public GlContext {
 public:
  explicit QtGlContext(Canvas& c) : canvas_(c) {
    QSurfaceFormat fmt;
    fmt.setRenderableType(QSurfaceFormat::OpenGL);
    fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
    fmt.setVersion(2, 1);
    fmt.setDepthBufferSize(24);
    fmt.setStencilBufferSize(8);
    ctx_.setFormat(fmt);
    if (!ctx_.create()) return;
    surface_.setFormat(ctx_.format());
    surface_.create();
  }
  ~QtGlContext() override {
    if (ctx_.isValid() && ctx_.makeCurrent(&surface_)) {
      fbo_.reset();
      ctx_.doneCurrent();
    }
  }
  bool Valid() const { return ctx_.isValid() && surface_.isValid(); }

  bool MakeCurrent() override {
    if (!Valid() || !ctx_.makeCurrent(&surface_)) return false;
    const QSize size(std::max(1, canvas_.PixelWidth()), std::max(1, canvas_.PixelHeight()));
    if (!fbo_ || fbo_->size() != size) {
      fbo_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
      if (!fbo_->isValid()) {
        fbo_.reset();
        return false;
      }
    }
    return fbo_->bind();
  }

  void DoneCurrent() override {
    if (Valid()) ctx_.doneCurrent();
  }

  void SwapBuffers() override {
    if (!fbo_ || QOpenGLContext::currentContext() != &ctx_) return;
    glFinish();
    canvas_.ShowGlFrame(FromQImage(fbo_->toImage(true).convertToFormat(QImage::Format_RGB32)));
  }

  int Width() const override { return fbo_ ? fbo_->width() : canvas_.PixelWidth(); }
  int Height() const override { return fbo_ ? fbo_->height() : canvas_.PixelHeight(); }

 private:
  Canvas& canvas_;
  QOpenGLContext ctx_;
  QOffscreenSurface surface_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};

}  // namespace qt_gl_detail

std::unique_ptr<GlContext> MakeGlContext(Canvas& target) {
  auto ctx = std::make_unique<qt_gl_detail::QtGlContext>(target);
  if (!ctx->Valid()) return nullptr;
  return ctx;
}

}  // namespace vovida::platform::qt
