// The roof plan as the drawing window shows it: the 10 x 8 m hip roof laid out into the model and
// drawn by the redraw; its lines add to the walls' and change the picture along eaves and hips.
// The picture is kept as a PNG in the temporary folder (vovida_roof_plan/hip_roof.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/recorder_surface.h"
#include "roof/profile_marks.h"
#include "roof_plan_builder.h"
#include "state/drawing_window_state.h"
#include "support/fixture.h"
#include "support/png_image.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;

class RoofPlanPictureTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    DrawingWindow(1);
    CurrentOverlay = 2;
  }
  static platform::headless::RecorderSurface& Window() {
    return static_cast<platform::headless::RecorderSurface&>(DrawingWindow(ActiveWindowIndex).GetSurface());
  }
};

int DifferingPixels(const platform::Image& a, const platform::Image& b) {
  if (a.Width != b.Width || a.Height != b.Height) return -1;
  int n = 0;
  for (size_t i = 0; i < a.Pixels.size(); ++i) n += a.Pixels[i] != b.Pixels[i];
  return n;
}

TEST_F(RoofPlanPictureTest, HipRoofIsDrawnOverTheWalls) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  plan.Mark(1, 0, profile);
  plan.Mark(2, 90, profile);
  plan.Mark(3, 180, profile);
  plan.Mark(4, -90, profile);
  CurrentOverlay = 2;
  Redraw(-1, -1, 11, 9, 2);
  const size_t wallLines = Window().Count(Op::Line) + Window().Count(Op::Polyline);
  const platform::Image walls = Window().Persistent();

  UpdateProfileMarks(3, 0, 0);
  Redraw(-1, -1, 11, 9, 2);
  EXPECT_GE(Window().Count(Op::Line) + Window().Count(Op::Polyline), wallLines + 10);
  const platform::Image roof = Window().Persistent();
  EXPECT_GT(DifferingPixels(walls, roof), 200);

  const auto dir = std::filesystem::temp_directory_path() / "vovida_roof_plan";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "hip_roof.png", std::ios::binary) << test::EncodePng(roof);
  EXPECT_GT(std::filesystem::file_size(dir / "hip_roof.png"), 1000u);
}

}  // namespace
}  // namespace vovida
