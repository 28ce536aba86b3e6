// What the line tool, the drawing panel and the element mode ask of the member input commands,
// the roof window tools, the elevation views, the processings between members and the wall
// element reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "drawing/dimension_input.h"
#include "drawing/view_side_pick.h"
#include "editing/element_tool.h"
#include "editing/free_drawing_panel.h"
#include "editing/line_tool.h"
#include "editing/offset_band.h"
#include "geometry/element_record_query.h"
#include "geometry/processing_between_members.h"
#include "geometry/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "print/legend_text_ops.h"
#include "print/library_ops.h"
#include "roof/member_input.h"
#include "roof/roof_window_input.h"
#include "state/command_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/line_input_state.h"
#include "state/picture_registers.h"
#include "state/plan_render_state.h"
#include "state/processing_panel_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class MemberToolServicesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ViewScale = 100;
  }
  static void Start(int32_t tool, int32_t step = 0) {
    WindowMode = 2;
    CurrentTool = tool;
    ToolStep = step;
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  }
  static std::vector<std::string> Asked() {
    std::vector<std::string> all = MemberInputRequests;
    all.insert(all.end(), RoofWindowInputRequests.begin(), RoofWindowInputRequests.end());
    return all;
  }
};

// The offset band's member tools create their member through the member input commands.
TEST_F(MemberToolServicesTest, OffsetBandCreatesTheToolsMember) {
  struct Case {
    int32_t tool;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {117, {"BeamUnderInput 117"}},
      {121, {"MemberFromProfile 0"}},
      {124, {"MemberFromProfile 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    MemberInputRequests.clear();
    CurrentTool = c.tool;
    MemberDrawWidth = 0.3f;
    FreeClickState = 0;
    DimensionValues[0] = 0;
    ToolSide = 1;
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 2, OpPoint2Y = 0;
    OpArg1 = 0;
    OpCode = 2;
    DrawOffsetLine();
    EXPECT_EQ(Asked(), c.asked);
  }
  CurrentTool = 251;
  OpCode = 2;
  DrawOffsetLine();
  EXPECT_EQ(LegendTextRequests, std::vector<int32_t>{1}) << "the text field between the two points";
}

// The start point of the dimension and library tools goes to their owners; the element input
// panel's tool takes the panel's event 4.
TEST_F(MemberToolServicesTest, StartPointToolsReachTheirOwners) {
  RectangleLongSide = 4;
  RectangleShortSide = 2;
  Start(51, 2);
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(DimensionInputRequests, std::vector<std::string>{"DimensionInputOps 2 (0,0)"});
  Start(228, 2);
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(LibraryOpsRequests, std::vector<int32_t>{70});
  float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  CurrentTool = 126;
  CommandStateRequests.clear();
  FreeDrawingPanel(a1, a2, a3, a4, 4);
  EXPECT_EQ(CommandStateRequests, std::vector<std::string>{"xtoolnr24 4"});
}

// The turn button of the roof window trimmer and the beam under, and the post panel's events.
TEST_F(MemberToolServicesTest, TurnButtonAndPostPanelReachTheirTools) {
  for (const int32_t tool : {115, 117}) {
    Start(tool, 4);
    MemberInputRequests.clear();
    RoofWindowInputRequests.clear();
    HandleLineTool(71, 0, 0);
    EXPECT_EQ(Asked(), std::vector<std::string>{tool == 115 ? "BuildRoofWindowTrimmer 71" : "BeamUnderInput 71"});
  }
  MemberInputRequests.clear();
  float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  CurrentTool = 25;
  FreeDrawingPanel(a1, a2, a3, a4, 1);
  FreeClickState = 1;
  FreeDrawingPanel(a1, a2, a3, a4, 4);
  EXPECT_EQ(MemberInputRequests, (std::vector<std::string>{"PostInput 1", "PostInput 4"}));
}

// After a move in move mode the member tools are asked for their cursor widths.
TEST_F(MemberToolServicesTest, MoveModeAsksTheMemberToolsForTheirWidths) {
  struct Case {
    int32_t tool;
    const char* asked;
  };
  const Case cases[] = {
      {116, "DrawMemberByLength 301"},
      {115, "BuildRoofWindowTrimmer 301"},
      {117, "BeamUnderInput 301"},
      {1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    Start(c.tool, 0);
    MemberInputRequests.clear();
    RoofWindowInputRequests.clear();
    FreeClickState = 0;
    InputValue = 2;
    HandleLineTool(13, 0, 0);
    EXPECT_EQ(FreeClickState, 1) << "draw mode comes back";
    const auto asked = Asked();
    if (c.asked) EXPECT_EQ(asked, std::vector<std::string>{c.asked});
    else EXPECT_TRUE(asked.empty());
  }
}

// In an elevation view the mouse direction turns the view instead of setting a direction.
TEST_F(MemberToolServicesTest, ElevationViewClickTurnsTheView) {
  for (const int32_t event : {3, 303}) {
    SCOPED_TRACE(event);
    Start(1, 0);
    ViewSidePickRequests.clear();
    DimensionValues[0] = DimensionValues[1] = 0;
    WorkLong20 = 7;
    LineInputMode = 2;
    DragStartX = 10, DragStartY = 20;
    HandleLineTool(event, 200, 300);
    EXPECT_EQ(ViewSidePickRequests, std::vector<std::string>{"PickViewSideByClick 200 300 2 10 20"});
    EXPECT_EQ(DimensionValues[0], 0);
    EXPECT_EQ(DimensionValues[1], 0);
    WorkLong20 = 0;
    ViewSidePickRequests.clear();
    HandleLineTool(event, 200, 300);
    EXPECT_TRUE(ViewSidePickRequests.empty()) << "the plan view keeps the direction input";
  }
}

// The processing editor's element-mode click places a processing between members at the
// element's edge; kind 28 hands the pick to the name list; other clicks go on to the marking.
TEST_F(MemberToolServicesTest, ProcessingEditorClickRouting) {
  UiText[4315] = "An Unterkante Element";
  UiText[4316] = "An Oberkante Element";
  UiText[4088] = "Winkel";
  struct Case {
    const char* name;
    int32_t active, mode, marked, overlay, insert;
    const char* execution;
    const char* processing;
    std::vector<int32_t> between;
    int nameList;
  };
  const Case cases[] = {
      {"lower edge", -1, 26, 1, 2, 0, "An Unterkante Element", "Schraube", {3}, 0},
      {"upper edge with an angle", -1, 26, 1, 2, 0, "An Oberkante Element", "Winkel", {3}, 0},
      {"upper edge without an angle", -1, 26, 1, 2, 0, "An Oberkante Element", "Schraube", {}, 0},
      {"nothing marked", -1, 26, 0, 2, 0, "An Unterkante Element", "Winkel", {}, 0},
      {"editor not active", 0, 26, 1, 2, 0, "An Unterkante Element", "Winkel", {}, 0},
      {"inserted section view", -1, 26, 1, 170, 10, "An Unterkante Element", "Winkel", {}, 0},
      {"name list", -1, 28, 1, 2, 0, "An Unterkante Element", "Winkel", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessingBetweenMembersCalls.clear();
    int nameList = 0;
    static int* counter = nullptr;
    counter = &nameList;
    up::NameListOps = [] { ++*counter; };
    WindowMode = 21;
    ElementClickState = 1;
    ProcessingEditorActive = c.active;
    ProcessingEditMode = c.mode;
    RecordList.Count = 0;
    if (c.marked) NextRecordListSlot();
    CurrentOverlay = c.overlay;
    InsertMode = c.insert;
    WorkLong20 = 0;
    ProcessingExecutionText = c.execution;
    SelectedProcessingName = c.processing;
    int32_t event = 10, record = 0, hit = 0;
    float x = 0, y = 0;
    HandleElementTool(event, record, hit, x, y);
    EXPECT_EQ(ProcessingBetweenMembersCalls, c.between);
    EXPECT_EQ(nameList, c.nameList);
    CurrentOverlay = 2;
    InsertMode = 0;
  }
}

// The search for the first wall on an outer wall line passes over a wall entry whose element has
// no width (a wall found on its line: tests/geometry/wall_element_record_test.cpp).
TEST_F(MemberToolServicesTest, WallSearchPassesOverAWallWithoutWidth) {
  auto& t = ElementTable;
  const int32_t r = t.Count + 1;
  const int32_t kinds[] = {ElementKind::WallHead2, 232, 145, -1, 0, 0};
  for (const int32_t k : kinds) {
    const int32_t n = ++t.Count;
    t.Kind[n] = k, t.State[n] = 1;
  }
  OverlayTable.LineChainLast[1] = r;
  OverlayTable.LineChainFirst[1] = r;
  t.Link[r] = r;
  OpCode = 1;
  ElementRecordQueryOps();
  EXPECT_EQ(OpFlag1, 0);
  EXPECT_EQ(OpArg1, 0);
}

}  // namespace
}  // namespace vovida
