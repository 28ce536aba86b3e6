// Screenshots of the program's windows on the Qt backend (offscreen): a plan in three drawing
// windows, the menu window with the floor-plan menu, the tool panel and the tool bar with its
// icons. Each picture must show something of its own; the pictures are written into a temporary
// folder (and kept in the folder VOVIDA_SHOTS names, for looking at them).
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "road/case_a_wizard.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/shell_test_support.h"
#include "shell/tool_panel.h"
#include "shell/window_switch.h"
#include "state/command_state.h"
#include "state/project_state.h"
#include "support/fixture.h"
#include "support/qt_shots.h"
#include "support/test_plan.h"

namespace vovida {
namespace {

class DrawingWindowsQtTest : public test::QtShotTest {
 protected:
  // The picture of a widget, saved under the name; the number of its colours.
  int Shoot(QWidget* w, const std::string& name) {
    EXPECT_NE(w, nullptr) << name;
    if (!w) return 0;
    const QImage shot = Keep(w->grab().toImage(), name);
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
    return static_cast<int>(colours.size());
  }
  static void ShowThePlan() {
    auto& o = OverlayTable;
    o.ViewX1[2] = -1.5f, o.ViewX2[2] = 11.5f, o.ViewY1[2] = -10, o.ViewY2[2] = 2;
    Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
    Pump();
  }
};

TEST_F(DrawingWindowsQtTest, ThePlanInThreeWindowsWithTheMenuWindowToolPanelAndToolBar) {
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  const int32_t before = ElementTable.Count;
  ASSERT_GT(test::BuildTestPlan(), 0);
  ASSERT_GT(ElementTable.Count, before);
  ShowThePlan();
  for (int n = 2; n <= 3; ++n) {
    OpenNewDrawingWindow();
    ASSERT_EQ(ActiveWindowIndex, n);
    ShowThePlan();
  }
  for (int n = 1; n <= 3; ++n)
    EXPECT_GT(Shoot(platform::qt::FormWindow(DrawingWindow(n)), "drawing_window_" + std::to_string(n) + ".png"), 4)
        << "window " << n << " shows the plan in its colours";

  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  EXPECT_GT(Shoot(platform::qt::FormWindow(main), "main_window.png"), 8);
  EXPECT_GT(Shoot(platform::qt::PeerOf(&main.picToolbar)->Widget(), "tool_bar.png"), 8)
      << "the icons bring their colours";
  ASSERT_NE(main.bild3[19].Picture(), nullptr) << "save shows its icon";

  ASSERT_TRUE(frmMenü.Loaded());
  EXPECT_GT(Shoot(platform::qt::FormWindow(*frmMenü.IfLoaded()), "menu_window.png"), 3)
      << "the floor-plan menu is drawn";
  forms::Form1& panel = Form1.Get();
  panel.Show();
  Pump();
  EXPECT_GT(Shoot(platform::qt::FormWindow(panel), "tool_panel.png"), 2);
}


// Offscreen there is no OpenGL; the test runs again under Xvfb (test qt_xvfb).
TEST_F(DrawingWindowsQtTest, ThePlanInTheOpenGlWindowOnARealDisplay) {
  if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "no OpenGL offscreen";
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  ASSERT_GT(test::BuildTestPlan(), 0);
  ShowThePlan();
  // As the Home key opens it (without its notice box).
  UseGlDrawing = 1;
  GlWindowOpen = 1;
  OpenGlDrawingWindow();
  Pump();
  forms::glZeichnung* g = GlDrawingWindow();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->GlContext) << "the window has its OpenGL context";
  g->display();
  Pump();
  EXPECT_GT(Shoot(platform::qt::FormWindow(*g), "gl_window.png"), 4) << "the lists drew the plan";
  UnloadGlDrawingWindow();
}

// The floor plan after the new-house wizard built reference case A (a straight house 10 x 8 m),
// on a real display (test qt_xvfb).
TEST_F(DrawingWindowsQtTest, TheNewHouseInTheFloorPlanOnARealDisplay) {
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  test::WalkCaseAPages();
  test::Next();
  ShowThePlan();
  EXPECT_GE(Shoot(platform::qt::FormWindow(DrawingWindow(1)), "new_house_plan.png"), 2) << "the outer-wall lines are drawn";
}

}  // namespace
}  // namespace vovida
