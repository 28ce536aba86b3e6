// A screenshot of the main window on a real display (Xvfb, test qt_xvfb): the program started, a
// plan drawn, the tool panel showing the timber-frame wall's input panel with its sketch. The
// pictures go into a temporary folder (and into the folder VOVIDA_SHOTS names, for looking at them).
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "platform/color.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/project_state.h"
#include "support/fixture.h"
#include "support/qt_shots.h"
#include "support/test_plan.h"

namespace vovida {
namespace {

class MainWindowScreenshotTest : public test::QtShotTest {
 protected:
  static void Pump() { QtShotTest::Pump(10); }
  static int Colours(const QImage& shot) {
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y) & 0xFFFFFF);
    return static_cast<int>(colours.size());
  }
  static int CountOf(const QImage& shot, platform::Color c) {
    const QRgb want = qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == want;
    return n;
  }
};

TEST_F(MainWindowScreenshotTest, TheMainWindowWithAPlanAndTheWallPanelOnARealDisplay) {
  if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "the screenshot is taken under Xvfb";
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  ASSERT_GT(test::BuildTestPlan(), 0);
  auto& o = OverlayTable;
  o.ViewX1[2] = -1.5f, o.ViewX2[2] = 11.5f, o.ViewY1[2] = -10, o.ViewY2[2] = 2;
  Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);

  // The wall tool's input panel as the tool shows it.
  forms::Form1& panel = Form1.Get();
  panel.Show();
  panel.Bild5.SetVisible(true);
  panel.stab_bild.SetVisible(true);
  CurrentTool = 22;
  ProfileWidth = 0.24f;
  panel.stab_pic(10);
  Pump();

  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  QWidget* window = platform::qt::FormWindow(main);
  ASSERT_NE(window, nullptr);
  const QImage shot = Keep(window->grab().toImage(), "main_window.png");
  EXPECT_EQ(shot.size(), window->size());
  EXPECT_GT(Colours(shot), 12) << "menus, tool bar icons, the plan and the panels";

  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QImage screenShot = Keep(screen->grabWindow(0).toImage(), "screen.png");
  EXPECT_GT(Colours(screenShot), 12) << "the display shows the program";

  QWidget* sketch = platform::qt::PeerOf(&panel.stab_bild)->Widget();
  ASSERT_NE(sketch, nullptr);
  const QImage sketchShot = Keep(sketch->grab().toImage(), "wall_panel.png");
  EXPECT_GT(CountOf(sketchShot, platform::QBColor(5)), 50) << "the wall's layers in magenta";
  EXPECT_GT(CountOf(sketchShot, platform::Rgb(170, 170, 170)), 500) << "the wall section filled grey";
  EXPECT_TRUE(panel.txtStab[0].Visible());
  EXPECT_EQ(panel.txtStab[0].Text(), "0.24");
}

}  // namespace
}  // namespace vovida
