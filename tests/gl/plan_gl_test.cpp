#include <GL/gl.h>

#include <filesystem>
#include <memory>

#include "drawing/plan_pass.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/gl_context.h"
#include "platform/headless/headless.h"
#include "state/plot_context.h"
#include "state/project_state.h"
#include "support/fixture.h"
#include "support/png_image.h"
#include "support/test_plan.h"

namespace vovida {
namespace {

class GlPlanForm : public platform::Form {
 public:
  platform::PictureBox pic{this, "pic"};
  GlPlanForm() : Form("GlPlanForm") {
    pic.SetBorderStyle(0);
    pic.Move(0, 0, 260 * 15, 200 * 15);  // 260 × 200 pixels
  }
};

class PlanGlTest : public test::ProgramTest {
 protected:
  GlPlanForm f;
  void SetUp() override {
    ProgramTest::SetUp();
    f.Load();
  }
};

// The plan drawn into the OpenGL window's display list pass (PrintMode 10) and read back.
TEST_F(PlanGlTest, ThePlanInTheOpenGlWindowMatchesItsGolden) {
  ASSERT_TRUE(platform::headless::HasGlContextFactory());
  SetDefaultSettingsMatrix();
  WriteProjectStartRows();
  CurrentOverlay = 2;
  test::BuildTestPlan();
  test::ViewTestPlan(260, 200);
  std::unique_ptr<platform::GlContext> gl = f.pic.CreateGlContext();
  ASSERT_TRUE(gl && gl->MakeCurrent());
  glViewport(0, 0, 260, 200);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DITHER);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1.5, 11.5, -2, 8.0 + 2.0, -100, 100);  // 13 by 10 m of the plan
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);  // the plan lies in x and z (plot y), seen from above
  UseGlDrawing = 1;
  DrawingZLevel = 0;
  PrintMode = 10;
  DrawPlan();
  glFinish();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  gl->SwapBuffers();
  const platform::Image shown = f.pic.GetSurface().Capture(0, 0, 260, 200);
  int drawn = 0;
  for (platform::Color c : shown.Pixels) drawn += c != platform::Rgb(255, 255, 255);
  EXPECT_GT(drawn, 800) << "the plan's strokes are visible";
  const auto tmp = std::filesystem::temp_directory_path() / "vovida_plan_gl.png";
  std::string message;
  EXPECT_TRUE(test::MatchesGoldenPng(shown, std::string(VOVIDA_FIXTURES) + "/plan/gl.png", tmp.string(), &message))
      << message;
}

}  // namespace
}  // namespace vovida
