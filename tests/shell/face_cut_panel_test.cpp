// The face-cut tool on its tool panel: the mode labels after the pick, "Loch" chosen by a click,
// and " Andere Fläche" after a cut swapping the part that stays.
#include "shell/face_cut_panel.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "editing/face_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class FaceCutPanelTest : public test::ProgramTest {};

TEST_F(FaceCutPanelTest, LabelsAndTheOtherPartButtonReachTheTool) {
  WriteProjectStartRows();
  CurrentOverlay = 2;
  ViewScale = 100;
  forms::Form1& p = Form1.Get();
  const int32_t first = ElementTable.Count + 1;
  for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}})
    EditStepOps(x1, y1, x2, y2, 0, 9, 0, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  FaceOps(1);
  EXPECT_EQ(WindowMode, 47);
  EXPECT_EQ(p.Caption(), "Fläche schneiden");
  OpCode = static_cast<float>(first), OpArg3 = 1;
  FaceOps(2);
  EXPECT_TRUE(p.lblMenu1.Visible());
  EXPECT_EQ(p.lblMenu1.Caption(), "Umriss");
  p.lblMenu2.OnClick();
  EXPECT_FALSE(FaceCutPanel.OutlineMode);
  p.lblMenu1.OnClick();
  EXPECT_TRUE(FaceCutPanel.OutlineMode);
  OpCode = 3, OpArg1 = 0, OpArg2 = 3, OpArg3 = 10;
  FaceOps(3);
  EXPECT_TRUE(p.Befehl37.Visible());
  const int32_t side = FaceCut.Side;
  p.Befehl37.OnClick();
  EXPECT_NE(FaceCut.Side, side);
}

}  // namespace
}  // namespace vovida
