// The list window on the Qt backend (offscreen): case A's timber list shows in the grid view,
// with its headings as the table's headers, and a screenshot of the window is taken.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "lists/list_window.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "state/master_data.h"
#include "support/fixture.h"
#include "support/qt_application.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class ListWindowQtTest : public test::WithQtApplication<> {
 protected:
  void TearDown() override {
    Form13.Reset();
    ProgramTest::TearDown();
    ResetProgramState();
  }
  static void Pump() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
  }
};

TEST_F(ListWindowQtTest, TimberListShowsInTheGridViewAndIsPhotographed) {
  const auto dir = std::filesystem::temp_directory_path() / ("vovida_listqt_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WorkFolder = dir.string() + "/";
  CurrentOverlay = 2;
  for (double x : {0.0, 0.75, 1.5}) {
    test::MemberSpec s;
    s.category = 10, s.width = 0.1, s.height = 0.2;
    s.x1 = x, s.y1 = 0.5, s.z1 = 2.84, s.x2 = x, s.y2 = -4, s.z2 = 6;
    test::BuildMember(s);
  }
  test::MemberSpec p;
  p.category = 20, p.width = 0.14, p.height = 0.2, p.x1 = -0.38, p.x2 = 10.38, p.y1 = p.y2 = -3.9, p.z1 = p.z2 = 6;
  test::BuildMember(p);
  ShowListWindow(UiText[795], 0, -1);
  Pump();
  forms::Form13& f = *Form13;
  auto* table = qobject_cast<QTableWidget*>(platform::qt::PeerOf(&f.Grid1)->Widget());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 12);
  EXPECT_EQ(table->item(6, 1)->text().toStdString(), "Sparren");
  EXPECT_EQ(table->item(7, 1)->text().toStdString(), "Pfette");
  EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), "A-Z");
  EXPECT_EQ(table->verticalHeaderItem(5)->text().toStdString(), "  Nr.");
  EXPECT_TRUE(table->isColumnHidden(9));
  // A click on a heading sorts through the grid's own events.
  table->horizontalHeader()->sectionClicked(5);
  Pump();
  EXPECT_EQ(f.Grid1.Text(6, 0), "Z-A");

  QWidget* window = platform::qt::FormWindow(f);
  ASSERT_NE(window, nullptr);
  const QImage shot = window->grab().toImage();
  EXPECT_GT(shot.width(), 300);
  const std::string file = (dir / "list_window.png").string();
  EXPECT_TRUE(shot.save(QString::fromStdString(file)));
  // VOVIDA_SHOTS names a folder where the screenshot is kept for looking at it.
  if (const char* keep = std::getenv("VOVIDA_SHOTS")) shot.save(QString::fromStdString(std::string(keep) + "/list_window.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vovida
