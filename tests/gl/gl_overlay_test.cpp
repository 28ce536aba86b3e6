// The transient figures over the OpenGL drawing window: drawn over the rendered frame at the same
// places as on the plain window, and gone with a clear, which gives back the frame pixel for pixel.
#include <GL/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drawing/buffer_drawing.h"
#include "drawing/direction_aids.h"
#include "drawing/plan_target.h"
#include "drawing/point_markers.h"
#include "model/element_table.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/gl_context.h"
#include "platform/headless/headless.h"
#include "platform/headless/recorder_surface.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/png_image.h"

namespace vovida {
namespace {

class GlWindowForm : public platform::Form {
 public:
  platform::PictureBox picGl{this, "picGl"};
  GlWindowForm() : Form("glZeichnung") {
    picGl.SetBorderStyle(0);
    picGl.Move(0, 0, 400 * 15, 300 * 15);
    picGl.SetScaleMode(platform::ScalePixels);  // the OpenGL window counts in pixels
  }
};

class GlOverlayTest : public test::ProgramTest {
 protected:
  GlWindowForm f;
  void SetUp() override {
    ProgramTest::SetUp();
    f.Load();
    GlDrawingCanvas = &f.picGl;
    UseGlDrawing = 1;
  }
  void TearDown() override {
    GlDrawingCanvas = nullptr;
    ProgramTest::TearDown();
  }
  // Renders a frame with GL: a blue field with a green band, as the display lists would.
  void RenderFrame() {
    std::unique_ptr<platform::GlContext> gl = f.picGl.CreateGlContext();
    ASSERT_TRUE(gl && gl->MakeCurrent());
    glViewport(0, 0, 400, 300);
    glDisable(GL_DITHER);
    glClearColor(0.2f, 0.3f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 400, 0, 300, -1, 1);
    glColor3ub(0, 200, 0);
    glBegin(GL_QUADS);
    glVertex2i(0, 100);
    glVertex2i(400, 100);
    glVertex2i(400, 140);
    glVertex2i(0, 140);
    glEnd();
    gl->SwapBuffers();
  }
};

TEST_F(GlOverlayTest, ClearingGivesBackTheRenderedFramePixelForPixel) {
  ASSERT_TRUE(platform::headless::HasGlContextFactory());
  RenderFrame();
  auto& rec = static_cast<platform::headless::RecorderSurface&>(f.picGl.GetSurface());
  const platform::Image frame = rec.Shown();
  const std::string golden = std::string(VOVIDA_FIXTURES) + "/redraw/gl_overlay.png";
  const std::string kept = (std::filesystem::temp_directory_path() / "vovida_gl_overlay.png").string();
  std::string message;
  EXPECT_TRUE(test::MatchesGoldenPng(frame, golden, kept, &message)) << message;

  ViewScale = 100;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = 3000;
  ScreenRefY = 2250;
  WindowMode = 4;
  HighlightCount = 0;
  ++HighlightCount;
  AddHighlightSegment(HighlightCount, -50, 0, 50, 0, HighlightCount, 12);
  ++HighlightCount;
  AddHighlightSegment(HighlightCount, 0, 0, 0, 360, HighlightCount, 16009);
  HighlightBuffer.Angle[HighlightCount] = 5;
  rec.ClearRecords();
  DrawHighlightSegments();
  // The GL mapping puts view (0, 0) at W/2, H/2 - 190 twips: pixel (200, 150 - 12.67).
  bool across = false;
  for (const auto& r : rec.Records())
    if (r.op == platform::headless::DrawRecord::Op::Line && r.points[0].X <= 1 && r.points[1].X >= 398)
      across = std::abs(r.points[0].Y - (4500 / 2.0 - 190) / 15) < 1;
  EXPECT_TRUE(across);
  EXPECT_EQ(rec.Count(platform::headless::DrawRecord::Op::Ellipse), 1u) << "the full circle is drawn as a circle";

  SnapX = 1;
  SnapY = 1;
  float colour = 4, angle = 30;
  DrawPointMarker(1, colour);
  DrawPointMarker(2, angle);
  DrawPointMarker(3, DimensionValues[0]);
  DrawDirectionMarker(11, 0);
  EXPECT_NE(rec.Shown(), frame);
  f.picGl.Cls();
  EXPECT_EQ(rec.Shown(), frame);
  EXPECT_TRUE(test::MatchesGoldenPng(rec.Shown(), golden, kept, &message)) << message;
}

}  // namespace
}  // namespace vovida
