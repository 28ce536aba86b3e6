// The roof plan on the Qt backend (offscreen): the 10 x 8 m hip roof laid out from four profile marks
// in the drawing window, the roof-plan panel of the profile-mark tool beside it, and a screenshot of
// both (kept in the folder VOVIDA_SHOTS names, for looking at it).
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "roof/profile_marks.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_tools.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"
#include "support/qt_shots.h"
#include "support/roof_plan_builder.h"

namespace vovida {
namespace {

class RoofPlanQtTest : public test::QtShotTest {
 protected:
  static int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }
};

TEST_F(RoofPlanQtTest, TheHipRoofAndTheProfileMarkPanelArePhotographed) {
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  DrawingWindow(1).Show();
  Pump();
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  plan.Mark(1, 0, profile);
  plan.Mark(2, 90, profile);
  plan.Mark(3, 180, profile);
  plan.Mark(4, -90, profile);
  CurrentOverlay = 2;
  Redraw(-1.5f, -1.5f, 11.5f, 9.5f, 2);
  Pump();
  QWidget* w = platform::qt::FormWindow(DrawingWindow(1));
  ASSERT_NE(w, nullptr);
  const QImage walls = w->grab().toImage();

  AutoRoofLayoutSwitch = 0;  // laid out from the marks, not by the automatic layout
  UpdateProfileMarks(3, 0, 0);
  ASSERT_FALSE(test::RoofPlan::ModelFaces().empty());
  RoofPlanTool = 7;
  WindowMode = 10;
  int32_t priority = 0;
  agrtools1(15, 0, priority, 0, 0);
  Redraw(-1.5f, -1.5f, 11.5f, 9.5f, 2);
  Pump();
  const QImage roof = w->grab().toImage();
  Keep(roof, "roof_plan.png");
  EXPECT_GT(Differing(walls, roof), 200) << "eaves, hips and ridge are drawn over the walls";

  forms::Form1& panel = *Form1;
  EXPECT_TRUE(panel.Bild6.Visible());
  EXPECT_EQ(RoofPlanOptionChosen(), 1);
  QWidget* p = platform::qt::FormWindow(panel);
  ASSERT_NE(p, nullptr);
  Keep(p->grab().toImage(), "roof_plan_panel.png");
}

}  // namespace
}  // namespace vovida
