// The wall definition dialog on the Qt backend (offscreen): the shipped outer wall shows in the
// layer grid with its core row marked and the colour table beside it, and a screenshot is taken.
#include <QApplication>
#include <QImage>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "walls/build_up_dialog.h"
#include "walls/walls_test_support.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

class BuildUpDialogQtTest : public test::WithQtApplication<test::WallsTest> {
 protected:
  void TearDown() override {
    Form15.Reset();
    WallsTest::TearDown();
    ResetProgramState();
  }
  static void Pump() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
  }
};

TEST_F(BuildUpDialogQtTest, TheWallDialogShowsTheOuterWallAndIsPhotographed) {
  forms::Form15& f = *Form15;
  f.Show();
  Pump();
  auto* layers = qobject_cast<QTableWidget*>(platform::qt::PeerOf(&f.fpSpread2)->Widget());
  auto* colours = qobject_cast<QTableWidget*>(platform::qt::PeerOf(&f.fpSpread1)->Widget());
  ASSERT_NE(layers, nullptr);
  ASSERT_NE(colours, nullptr);
  ASSERT_NE(layers->item(5, 0), nullptr);
  EXPECT_EQ(layers->item(5, 0)->text().toStdString(), "Holzständer");
  EXPECT_EQ(layers->item(5, 0)->background().color(), QColor(255, 230, 255));
  EXPECT_EQ(layers->verticalHeaderItem(5)->text().toStdString(), "Wand");
  EXPECT_TRUE(layers->isColumnHidden(14));  // the board-layout columns
  ASSERT_NE(colours->item(1, 0), nullptr);
  EXPECT_EQ(colours->item(1, 0)->text().toStdString(), "Gipskarton");

  QWidget* window = platform::qt::FormWindow(f);
  ASSERT_NE(window, nullptr);
  const QImage shot = window->grab().toImage();
  EXPECT_GT(shot.width(), 300);
  const auto file = master_ / "build_up_dialog.png";
  EXPECT_TRUE(shot.save(QString::fromStdString(file.string())));
  // VOVIDA_SHOTS names a folder where the screenshot is kept for looking at it.
  if (const char* keep = std::getenv("VOVIDA_SHOTS"))
    shot.save(QString::fromStdString(std::string(keep) + "/build_up_dialog.png"));
}

}  // namespace
}  // namespace vovida
