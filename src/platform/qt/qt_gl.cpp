// OpenGL drawables in the Qt backend. The program renders with GL 1.x into an offscreen
// framebuffer of the drawable's size, whenever it likes, also while its window is still hidden
// (the GL drawing window creates its context and display lists in its Load, before it is
// shown), and the context with its display lists lives as long as the drawable. SwapBuffers
// reads the frame back into the drawable's picture, which its widget shows like any other
// drawable's, so invert drawing and pixel reading work over GL as everywhere else.
// (A QOpenGLWidget cannot serve here: one initialised while its window is hidden leaves the
// window blank once shown, and a new one would lose the display lists.)
#include <GL/gl.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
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


// The offscreen frame the program draws into: a colour texture of 8 bits a channel with a combined
// depth and stencil buffer, made through the context's own functions (so the program needs no
// library of Qt's OpenGL helpers). Made, bound and read while its context is current.
class FrameBuffer {
 public:
  FrameBuffer(QOpenGLContext& context, QSize size) : context_(context), gl_(*context.functions()), size_(size) {
    gl_.glGenFramebuffers(1, &frame_);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    gl_.glGenTextures(1, &colour_);
    gl_.glBindTexture(GL_TEXTURE_2D, colour_);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    gl_.glBindTexture(GL_TEXTURE_2D, 0);
    gl_.glGenRenderbuffers(1, &depthStencil_);
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    gl_.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width(), size.height());
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    complete_ = gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Its names are given back while its context is current; else they go with the context.
  ~FrameBuffer() {
    if (QOpenGLContext::currentContext() != &context_) return;
    gl_.glDeleteRenderbuffers(1, &depthStencil_);
    gl_.glDeleteTextures(1, &colour_);
    gl_.glDeleteFramebuffers(1, &frame_);
  }
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  bool Complete() const { return complete_; }
  QSize Size() const { return size_; }
  void Bind() { gl_.glBindFramebuffer(GL_FRAMEBUFFER, frame_); }

  // The frame as an image, its top row first.
  QImage Read() {
    Bind();
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    gl_.glReadPixels(0, 0, size_.width(), size_.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
    return image.mirrored(false, true);
  }

 private:
  QOpenGLContext& context_;
  QOpenGLFunctions& gl_;
  QSize size_;
  GLuint frame_ = 0, colour_ = 0, depthStencil_ = 0;
  bool complete_ = false;
};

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
    if (!fbo_ || fbo_->Size() != size) {
      fbo_.reset();
      fbo_ = std::make_unique<FrameBuffer>(ctx_, size);
      if (!fbo_->Complete()) {
        fbo_.reset();
        return false;
      }
    }
    fbo_->Bind();
    return true;
  }

  void DoneCurrent() override {
    if (Valid()) ctx_.doneCurrent();
  }

  void SwapBuffers() override {
    if (!fbo_ || QOpenGLContext::currentContext() != &ctx_) return;
    glFinish();
    canvas_.ShowGlFrame(FromQImage(fbo_->Read().convertToFormat(QImage::Format_RGB32)));
  }

  int Width() const override { return fbo_ ? fbo_->Size().width() : canvas_.PixelWidth(); }
  int Height() const override { return fbo_ ? fbo_->Size().height() : canvas_.PixelHeight(); }

 private:
  Canvas& canvas_;
  QOpenGLContext ctx_;
  QOffscreenSurface surface_;
  std::unique_ptr<FrameBuffer> fbo_;
};

}  // namespace qt_gl_detail

std::unique_ptr<GlContext> MakeGlContext(Canvas& target) {
  auto ctx = std::make_unique<qt_gl_detail::QtGlContext>(target);
  if (!ctx->Valid()) return nullptr;
  return ctx;
}

}  // namespace vovida::platform::qt
