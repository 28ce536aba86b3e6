// The element view of a new wall in a drawing window on the Qt backend (offscreen): the wall's
// elevation, the section with every layer beside it and the level marks are drawn, and a
// screenshot is taken (kept in the folder VOVIDA_SHOTS names, for looking at it).
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_peers.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"
#include "support/qt_shots.h"
#include "walls/wall_creation.h"

namespace vovida {
namespace {

class WallViewQtTest : public test::QtShotTest {
 protected:
};

TEST_F(WallViewQtTest, TheElementViewOfAFiveLayerWallIsPhotographed) {
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  Pump();
  StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
  UpperStoreyCount = 1, CurrentStorey = 1;
  ProfileWidth = 0.16f;
  WallDefinition[5] = 1, WallDefinition[4] = 6, WallDefinition[3] = 1.6f, WallDefinition[10] = 16;
  WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[2] = 1.25f;
  ActiveWallBuildUp(2, 6) = 1;
  for (int layer = 1; layer <= 11; ++layer) ActiveWallBuildUp(1, layer) = static_cast<float>(1 + layer % 12);
  ActiveWallLayerNames[3] = "Putz", ActiveWallLayerNames[4] = "Holzfaser", ActiveWallLayerNames[5] = "Platte";
  ActiveWallLayerNames[6] = "Holzständer", ActiveWallLayerNames[7] = "OSB", ActiveWallLayerNames[8] = "Installation";
  ActiveWallLayerNames[9] = "Gipskarton";
  OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
  CreateWallElement(0, 0, 0, 5, 0, 5, 0.16, 0, 0.16, 0, 0);
  const int32_t head = static_cast<int32_t>(OpCode);
  ASSERT_EQ(ElementTable.Kind[head], 145);
  const int32_t V = static_cast<int32_t>(ElementTable.Z1[head - 2]);

  // The wall's view in the drawing window, as the window switch shows it.
  CurrentOverlay = V;
  PlanMode = 20;
  auto& o = OverlayTable;
  o.ViewX1[V] = -3.5f, o.ViewX2[V] = 5.5f, o.ViewY1[V] = -3.8f, o.ViewY2[V] = 2;
  Redraw(o.ViewX1[V], o.ViewY1[V], o.ViewX2[V], o.ViewY2[V], V);
  Pump();
  QWidget* w = platform::qt::FormWindow(DrawingWindow(1));
  ASSERT_NE(w, nullptr);
  const QImage shot = w->grab().toImage();
  Keep(shot, "wall_view.png");
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 4u) << "the layers are drawn in their colours";
}

}  // namespace
}  // namespace vovida
