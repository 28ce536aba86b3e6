// The program's first window on the Qt backend (offscreen): the main window with its menus and
// tool bar, and the menu window, the tool panel and the first drawing window inside its MDI area.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawing/drawing_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "state/command_state.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "shell/menu_window.h"
#include "shell/shell_test_support.h"
#include "support/fixture.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

class MainWindowQtTest : public test::WithQtApplication<> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox = std::make_unique<test::StartSandbox>();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox.reset();
  }
  static void Pump() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  std::unique_ptr<test::StartSandbox> sandbox;
};

TEST_F(MainWindowQtTest, FirstWindowShowsMenusToolBarAndItsChildWindows) {
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  auto* win = qobject_cast<QMainWindow*>(platform::qt::FormWindow(main));
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), " Korvane ");

  std::vector<std::string> menus;
  for (QAction* a : win->menuBar()->actions())
    if (a->isVisible()) menus.push_back(a->text().toStdString());
  EXPECT_EQ(menus, (std::vector<std::string>{"&Datei", "Be&arbeiten", "Ansicht", "Bauvorhaben", "Aufmasse",
                                             "Stammsätze", "Fenster", "Sprache", "Hilfe"}));

  // The tool bar strip along the top with the pressed line button.
  QWidget* strip = platform::qt::PeerOf(&main.picToolbar)->Widget();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->y(), 0);
  EXPECT_EQ(ActiveToolButton, 4);

  // The menu window, the tool panel and drawing window 1 are shown in the MDI area.
  QMdiArea* area = platform::qt::MainMdiArea();
  ASSERT_NE(area, nullptr);
  std::vector<std::string> shown;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->isVisible()) shown.push_back(sub->windowTitle().toStdString());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"- Korvane -", "Grundriss Menü", "Zeichnung 1"}));
  QWidget* drawing = platform::qt::FormWindow(DrawingWindow(1));
  ASSERT_NE(drawing, nullptr);
  EXPECT_GT(drawing->x(), platform::qt::FormWindow(*frmMenü.IfLoaded())->x());

  // The close box of an unchanged model ends the program and stores the window position.
  EXPECT_TRUE(win->close());
  Pump();
  EXPECT_FALSE(MDIForm1.Loaded());
  EXPECT_TRUE(std::filesystem::exists(sandbox->UserFolder() / "Dat4.txt"));
}

}  // namespace
}  // namespace vovida
