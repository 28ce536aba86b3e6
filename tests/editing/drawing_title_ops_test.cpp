// The drawing-title operations as the print layout asks them for the info block's size.
#include <gtest/gtest.h>

#include "base/param_block.h"
#include "drawing/overlay_upcalls.h"
#include "editing/drawing_title_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class DrawingTitleOpsTest : public test::ProgramTest {};

TEST_F(DrawingTitleOpsTest, InfoBlockSizeIsAskedThroughTheDrawingLayer) {
  OpCode = 6;
  OpArg1 = 123;
  OpArg2 = -45;
  up::DrawingTitleOps();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(OpArg2, 0);
  ASSERT_EQ(DrawingTitleOpCalls.size(), 1u);
  EXPECT_EQ(DrawingTitleOpCalls[0], 6);
}

TEST_F(DrawingTitleOpsTest, TitleOfAnElementNumber) {
  struct Case {
    float n;
    const char* title;
  };
  for (const Case& c : {Case{3012025, "BA.3 Dach RM.12-2.5"}, Case{3012015, "BA.3 Boden RM.12-1.5"},
                        Case{12025, "Dach RM.12-2.5"}, Case{999, "Wandnr.999"}, Case{1000, "Boden RM.1-0.0"},
                        Case{1020, "Dach RM.1-2.0"}, Case{1019, "Boden RM.1-1.9"}, Case{7, "Wandnr.7"}})
    EXPECT_EQ(ElementDrawingTitle(c.n), c.title) << c.n;
}

// The information block: 300 twips per text line present and 700, 3120 wide on a plan sheet.
TEST_F(DrawingTitleOpsTest, InfoBlockSizeFromTheMarkerRowsLines) {
  WriteProjectStartRows();
  CurrentOverlay = 1;
  auto text = [](const std::string& s, float y) {
    AddTextRecord(s, 1, y, 0, 0, 0);
    ASSERT_FLOAT_EQ(ElementTable.Y1[ElementTable.Count], y);
  };
  text("Projekt", 5);
  text("Plan", 4);
  text("", 3);
  text("Datum", 0);  // the marker row: the fourth line
  CurrentOverlay = 2;
  PreviewInfoBlock = true;
  PlanMode = 1;
  struct Case {
    int32_t workLong13;
    float height;
  };
  for (const Case& c : {Case{0, -1600}, Case{2, 0}, Case{4, -1600}}) {
    WorkLong13 = c.workLong13;
    OpCode = 6;
    DrawingTitleOps();
    EXPECT_FLOAT_EQ(OpArg1, 3120) << c.workLong13;
    EXPECT_FLOAT_EQ(OpArg2, c.height) << c.workLong13;
  }
  EXPECT_EQ(PathBuffer, "Projekt");
  EXPECT_EQ(DecodedText, "Datum");
  EXPECT_EQ(WorkLong3, 0);
  EXPECT_EQ(WorkLong4, 1);
  // An element sheet with the settings' extra lines.
  WorkLong13 = 0;
  PlanMode = 40;
  SettingsMatrix(2, 2) = 1;
  OpCode = 6;
  DrawingTitleOps();
  EXPECT_FLOAT_EQ(OpArg2, -(300 * 3 + 700 + 700 + 2000));
  // Without the "Info" box nothing, and PrintRefY stays.
  PreviewInfoBlock = false;
  PrintRefY = 77;
  OpCode = 6;
  DrawingTitleOps();
  EXPECT_FLOAT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpArg2, 0);
  EXPECT_FLOAT_EQ(PrintRefY, 77);
}

TEST_F(DrawingTitleOpsTest, SwitchToACeilingElementView) {
  WriteProjectStartRows();
  auto& t = ElementTable;
  // The element's view, overlay 12: its first member row h, the storey at h + 1, the number at h + 11.
  CurrentOverlay = 12;
  for (int i = 0; i < 12; ++i) EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
  const int32_t h = OverlayTable.MemberChainTail[12];
  t.Z1[h + 1] = 0;
  t.Z1[h + 11] = 12025;
  // The register entry in overlay 1: kind 283 then 232 (Angle 1: a ceiling), owner w with the frame.
  CurrentOverlay = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 283, 1);
  const int32_t v = t.Count;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 232, 1);
  t.Z1[v] = 12, t.Angle[v + 1] = 1, t.Z2[v + 1] = 3;
  t.Owner[v] = 3;
  t.X1[1] = 1, t.Y1[1] = 2, t.Z1[1] = 3;
  CurrentOverlay = 2;
  CurrentStorey = 2;
  WindowMode = 21;
  OpCode = 5, OpArg1 = static_cast<float>(v), OpArg2 = 0;
  DrawingTitleOps();
  EXPECT_EQ(CurrentOverlay, 12);
  EXPECT_EQ(PlanMode, 40);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_EQ(CurrentHeightCode, 3);
  EXPECT_FLOAT_EQ(SectionOriginX, 1);
  EXPECT_EQ(PickedStorey, 2);
  EXPECT_EQ(ElementViewTitle, "Dach RM.12-2.5");
  t.Angle[v + 1] = 0;
  OpCode = 4;
  DrawingTitleOps();
  EXPECT_EQ(PlanMode, 50);
}

}  // namespace
}  // namespace vovida
