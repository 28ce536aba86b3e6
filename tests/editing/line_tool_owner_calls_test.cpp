// What the plan line tool hands to the services of other areas, with the arguments it hands them:
// the floor-plan openings, wall creation and the board-line figure of the offset band, the roof-face
// trim, the dialogs that own a tool's input, and the line picked in an elevation or section view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/command_utility.h"
#include "editing/line_tool.h"
#include "editing/offset_band.h"
#include "editing/upcalls.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_services.h"
#include "geometry/trim_upcalls.h"
#include "machines/board_machining.h"
#include "machines/processing_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "print/library_ops.h"
#include "program_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "walls/edit_openings.h"

namespace vovida {
namespace {

struct WallCall {
  double code, x1, y1, x2, y2, x3, y3, x4, y4, entry, row;
  int16_t flag1, flag2;
  float arg19;
};
std::vector<WallCall> WallCalls;
bool PolylineBox = false;
int CopyDialogCalls = 0;
struct PlanePick {
  int32_t code;
  float arg1, arg4;
};
std::vector<PlanePick> PlanePicks;

class LineToolOwnerCallsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ViewScale = 100;
    WallCalls.clear();
    PlanePicks.clear();
    CopyDialogCalls = 0;
    PolylineBox = false;
    up::CreateWallElement = [](double code, double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double entry, double row) {
      WallCalls.push_back({code, x1, y1, x2, y2, x3, y3, x4, y4, entry, row, OpFlag1, OpFlag2, OpArg19});
    };
    up::WallPolylineChecked = [] { return PolylineBox; };
    up::CopyDialogSetZeichen = [] { ++CopyDialogCalls; };
    up::TrimPlanePick = [](int32_t code) { PlanePicks.push_back({code, OpArg1, OpArg4}); };
  }
  static void Start(int32_t tool, int32_t step = 0) {
    WindowMode = 2;
    CurrentTool = tool;
    ToolStep = step;
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  }
};

// The door, window, recess and socket tools set up the opening panel (code 132) and hand each line
// to the openings (code 0) with its two points; OpArg19 is 0 on every call.
TEST_F(LineToolOwnerCallsTest, OpeningToolsHandTheirPanelAndLinesToTheOpenings) {
  struct Case {
    const char* what;
    int32_t tool, step;
    std::vector<int32_t> keys;
    float length;  // typed after the set-up; 0 for none
    std::vector<EditOpeningsCall> calls;
  };
  const Case cases[] = {
      {"door set-up", 23, 0, {}, 0, {{0, 0, 0, 0, 132, 0, 23}}},
      {"socket set-up", 29, 2, {}, 0, {{0, 0, 0, 0, 132, 0, 29}}},
      {"F turns the door into a window", 23, 0, {70}, 0, {{0, 0, 0, 0, 132, 0, 23}, {0, 0, 0, 0, 132, 0, 24}}},
      {"T turns the window into a door", 24, 0, {84}, 0, {{0, 0, 0, 0, 132, 0, 24}, {0, 0, 0, 0, 132, 0, 23}}},
      {"a window 1.5 long, drawn after V", 24, 0, {86}, 1.5f, {{0, 0, 0, 0, 132, 0, 24}, {0, 0, 1.5f, 0, 0, 0, 24}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    WriteProjectStartRows();
    ViewScale = 100;
    OpArg19 = 7;
    Start(c.tool, c.step);
    for (const int32_t k : c.keys) {
      OpArg19 = 7;
      HandleLineTool(22, 0, 0, 0, k);
    }
    if (c.length != 0) {
      OpArg19 = 7;
      InputValue = c.length;
      HandleLineTool(13, 0, 0);
    }
    EXPECT_EQ(EditOpeningsCalls, c.calls);
  }
}

// The offset band's wall goes to wall creation with its four corners, turned end for end when drawn
// against the chosen direction; the board line's figure always lies over P2 + o.
TEST_F(LineToolOwnerCallsTest, OffsetBandHandsWallAndBoardFigureToTheirOwners) {
  struct Case {
    const char* what;
    float against;  // DimensionValues(1): 0 along P1 to P2, 180 against it
    bool box;
    double corners[8];
    int16_t flag1;
  };
  const Case cases[] = {
      {"along", 0, false, {0, 0, 2, 0, 2, -0.3, 0, -0.3}, 0},
      {"against, as a polyline", 180, true, {2, 0, 0, 0, 0, -0.3, 2, -0.3}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WallCalls.clear();
    CurrentTool = 22;
    ProfileWidth = 0.3f;
    ToolSide = 1;
    FreeClickState = 0;
    DimensionValues[0] = 0;
    DimensionValues[1] = c.against;
    PolylineBox = c.box;
    OpFlag2 = 0, OpArg19 = 5;
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 2, OpPoint2Y = 0;
    OpArg1 = 0;
    OpCode = 2;
    DrawOffsetLine();
    ASSERT_EQ(WallCalls.size(), 1u);
    const WallCall& w = WallCalls[0];
    EXPECT_EQ(w.code, 0);
    const double got[8] = {w.x1, w.y1, w.x2, w.y2, w.x3, w.y3, w.x4, w.y4};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(got[k], c.corners[k], 1e-6) << k;
    EXPECT_EQ(w.entry, 0);
    EXPECT_EQ(w.row, 0);
    EXPECT_EQ(w.flag1, c.flag1);
    EXPECT_EQ(w.flag2, -1);
    EXPECT_EQ(w.arg19, 0);
  }

  CurrentTool = 30;
  PbaBoardWidth = 0.5f;
  FreeClickState = 0;
  DimensionValues[0] = DimensionValues[1] = 0;
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 2, OpPoint2Y = 0;
  OpPoint3X = OpPoint3Y = 9;
  OpArg1 = 2;  // a far corner given: the board line does not take it
  OpCode = 2;
  DrawOffsetLine();
  EXPECT_EQ(BoardLineFigureRequests, (std::vector<BoardLineFigureRequest>{{0, 0, 2, 0, 2, -0.5f, 0, -0.5f}}));
}

// A roof face picked by its profile mark while a face is being trimmed goes to the roof-face trim's
// mode 3 with the picked mark, the trimmed line and its end.
TEST_F(LineToolOwnerCallsTest, PickedRoofFaceGoesToTheRoofFaceTrim) {
  Start(0, 3);
  LineInputMode = 2;  // the face to trim has been picked; the target comes next
  WorkLong12 = 5;
  TrimRecord = 12;
  TrimEnd = 2;
  HandleLineTool(10, 0, 0, 40, 0, 3);
  const TrimRoofFaceCall want{40, 0, 0, 0, 0, 40, 12, 2, 3};
  EXPECT_EQ(TrimRoofFaceCalls, std::vector<TrimRoofFaceCall>{want});
  EXPECT_EQ(LineInputMode, 5);
}

// The dialog that owns a tool's input follows the draw/move toggle (key V) in click step 2; the
// board machining window also at the start point of tool 128 in step 1.
TEST_F(LineToolOwnerCallsTest, OwningDialogFollowsDrawAndMove) {
  struct Case {
    int32_t tool, workFlag1;
    int library, copy, board, editor;
  };
  const Case cases[] = {
      {228, 0, 1, 0, 0, 0}, {229, 0, 0, 1, 0, 0}, {127, 0, 0, 0, 1, 0},
      {235, 1, 0, 0, 0, 1}, {236, 0, 0, 0, 0, 0}, {51, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    LibraryDialogSetZeichenStates.clear();
    ProcessingEditorSetZeichenStates.clear();
    BoardMachiningRequests.clear();
    CopyDialogCalls = 0;
    Start(c.tool, 2);
    WorkFlag1 = c.workFlag1;
    HandleLineTool(22, 0, 0, 0, 86);
    const std::vector<int32_t> state{FreeClickState};
    EXPECT_EQ(LibraryDialogSetZeichenStates, c.library ? state : std::vector<int32_t>{});
    EXPECT_EQ(CopyDialogCalls, c.copy);
    EXPECT_EQ(BoardMachiningRequests,
              c.board ? std::vector<std::string>{"SetZeichen " + std::to_string(FreeClickState)}
                      : std::vector<std::string>{});
    EXPECT_EQ(ProcessingEditorSetZeichenStates, c.editor ? state : std::vector<int32_t>{});
  }
  BoardMachiningRequests.clear();
  Start(128, 1);
  HandleLineTool(10, 100, 100, 0, 0, 1, 0, 1, 1);
  EXPECT_EQ(BoardMachiningRequests, std::vector<std::string>{"SetZeichen " + std::to_string(FreeClickState)});
}

// A line picked in an elevation view (WorkLong20 above 0) trims the lines to the plane at the height
// of its stored 3D line; in a section view (below 0) a vertical stored line is refused.
TEST_F(LineToolOwnerCallsTest, LinePickedInAViewUsesItsStoredLine) {
  auto& t = ElementTable;
  const int32_t picked = 150;
  const int32_t scratch = t.Capacity - 2;
  struct Case {
    int32_t offset;
    float x2, y2;  // the stored line runs from (1, 2, 3) to (x2, y2, 6)
    bool trims, refused;
  };
  const Case cases[] = {{100, 4, 5, true, false}, {-100, 1, 2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    PlanePicks.clear();
    Start(0, 0);
    WorkLong20 = c.offset;
    const int32_t e = picked - c.offset;
    PointBuffer.X[e] = 1, PointBuffer.Y[e] = 2, PointBuffer.Z[e] = 3;
    PointBuffer.Code[e] = c.x2, PointBuffer.Attr1[e] = c.y2, PointBuffer.Attr2[e] = 6;
    if (c.refused) platform::headless::ExpectMsgBox(platform::MbResultOk, "nicht senkrecht");
    HandleLineTool(10, 0, 0, picked, 0, 2);
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u);
    EXPECT_EQ(PickedZ, 3);
    EXPECT_EQ(t.X1[scratch], 1);
    EXPECT_EQ(t.Z2[scratch], 6);
    EXPECT_EQ(t.X2[scratch], c.x2);
    ASSERT_EQ(PlanePicks.size(), c.trims ? 1u : 0u);
    if (c.trims) {
      EXPECT_EQ(PlanePicks[0].code, 13);
      EXPECT_EQ(PlanePicks[0].arg1, 3);
      EXPECT_EQ(PlanePicks[0].arg4, 2);
    }
  }
}

}  // namespace
}  // namespace vovida
