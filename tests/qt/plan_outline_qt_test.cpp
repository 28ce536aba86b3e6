// An outline of outer-wall lines drawn with the plan line tool (typed lengths, an arrow key for a
// direction, "Schliessen" closing the chain), shown in the floor plan's drawing window on the Qt
// backend (offscreen) and photographed (kept in the folder VOVIDA_SHOTS names, for looking at it).
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "editing/line_tool.h"
#include "model/element_table.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "support/fixture.h"
#include "support/qt_shots.h"

namespace vovida {
namespace {

class PlanOutlineQtTest : public test::QtShotTest {
 protected:
  static void Length(float l) {
    InputValue = l;
    HandleLineTool(13, 0, 0);
  }
};

TEST_F(PlanOutlineQtTest, TheDrawnOutlineInTheFloorPlanIsPhotographed) {
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  CurrentOverlay = 2;
  const int32_t first = ElementTable.Count + 1;
  // The outer-wall line tool: 10 along, 8 at right angles, 10 back (left arrow), and closed.
  WindowMode = 2, CurrentTool = 12, ToolStep = 0;
  HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  Length(10);
  Length(8);
  HandleLineTool(22, 0, 0, 0, 37);
  Length(10);
  HandleLineTool(19, 0, 0);
  int32_t lines = 0;
  for (int32_t r = first; r <= ElementTable.Count; ++r) lines += ElementTable.Kind[r] == 2 && ElementTable.State[r] > 0;
  EXPECT_EQ(lines, 4) << "four outer-wall lines";

  auto& o = OverlayTable;
  o.ViewX1[2] = -1.5f, o.ViewX2[2] = 11.5f, o.ViewY1[2] = -10, o.ViewY2[2] = 2;
  Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
  Pump();
  QWidget* w = platform::qt::FormWindow(DrawingWindow(1));
  ASSERT_NE(w, nullptr);
  const QImage shot = w->grab().toImage();
  Keep(shot, "plan_outline.png");
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
  EXPECT_GE(colours.size(), 2u) << "the outline is drawn on the background";
}

}  // namespace
}  // namespace vovida
