#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/gl_context.h"
#include "platform/headless/headless.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using platform::QBColor;
using platform::Rgb;

class GlForm : public platform::Form {
 public:
  platform::PictureBox picSimple{this, "picSimple"};
  GlForm() : Form("GlForm") {
    picSimple.SetBorderStyle(0);
    picSimple.Move(0, 0, 64 * 15, 48 * 15);  // 64 × 48 pixels
  }
};

class GlPixelsTest : public test::ProgramTest {
 protected:
  GlForm f;
  void SetUp() override {
    ProgramTest::SetUp();
    f.Load();
  }
};

// Draws with GL 1.x in immediate mode, with GLU's projection, and reads the pixels back.
TEST_F(GlPixelsTest, ImmediateModeDrawingReadsBackExactly) {
  ASSERT_TRUE(platform::headless::HasGlContextFactory());
  std::unique_ptr<platform::GlContext> gl = f.picSimple.CreateGlContext();
  ASSERT_TRUE(gl);
  ASSERT_TRUE(gl->MakeCurrent());
  EXPECT_EQ(gl->Width(), 64);
  EXPECT_EQ(gl->Height(), 48);

  glViewport(0, 0, 64, 48);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, 64, 0, 48);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DITHER);
  glColor3ub(255, 0, 0);
  glBegin(GL_QUADS);  // the left half, 32 pixels wide
  glVertex2i(0, 0);
  glVertex2i(32, 0);
  glVertex2i(32, 48);
  glVertex2i(0, 48);
  glEnd();
  glColor3ub(0, 255, 0);
  glBegin(GL_TRIANGLES);  // a green triangle in the upper right
  glVertex2i(40, 30);
  glVertex2i(60, 30);
  glVertex2i(50, 46);
  glEnd();
  glFinish();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  std::array<unsigned char, 4> px{};
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  EXPECT_EQ(px, (std::array<unsigned char, 4>{255, 0, 0, 255}));
  glReadPixels(31, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  EXPECT_EQ(px[0], 255) << "the last column of the quad";
  glReadPixels(32, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  EXPECT_EQ(px, (std::array<unsigned char, 4>{0, 0, 255, 255})) << "the first column outside";
  glReadPixels(50, 35, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  EXPECT_EQ(px, (std::array<unsigned char, 4>{0, 255, 0, 255}));

  // The finished frame becomes the drawable's picture, top row first.
  gl->SwapBuffers();
  EXPECT_EQ(f.picSimple.GetSurface().GetPixel(10, 10), Rgb(255, 0, 0));
  EXPECT_EQ(f.picSimple.GetSurface().GetPixel(50, 47 - 35), Rgb(0, 255, 0));
  EXPECT_EQ(f.picSimple.GetSurface().GetPixel(50, 35), Rgb(0, 0, 255));
}

TEST_F(GlPixelsTest, InvertDrawingOverAGlFrameErasesItselfAndAResizeFollows) {
  auto gl = f.picSimple.CreateGlContext();
  ASSERT_TRUE(gl && gl->MakeCurrent());
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gl->SwapBuffers();
  f.picSimple.SetScaleMode(platform::ScalePixels);
  f.picSimple.SetDrawMode(platform::DrawMode::Invert);
  f.picSimple.Line(5, 5, 40, 5);
  EXPECT_EQ(f.picSimple.Point(10, 5), Rgb(0, 0, 0));
  f.picSimple.Line(5, 5, 40, 5);
  EXPECT_EQ(f.picSimple.Point(10, 5), Rgb(255, 255, 255));

  f.picSimple.Move(0, 0, 100 * 15, 20 * 15);
  ASSERT_TRUE(gl->MakeCurrent());
  EXPECT_EQ(gl->Width(), 100);
  EXPECT_EQ(gl->Height(), 20);
  glViewport(0, 0, 100, 20);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gl->SwapBuffers();
  EXPECT_EQ(f.picSimple.Point(99, 19), Rgb(0, 255, 0));
}

}  // namespace
}  // namespace vovida
