// What the plan editing commands ask of the machine-side editors: the line tool's segments and
// typed lengths in the polyline tool, the offset band's opening and board processing, the picked
// point of the board processing file, the processing tools' placement, and the deletion and the
// move of a marked stored polyline (one undo step, restored bit for bit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/delete_marked.h"
#include "editing/free_drawing_panel.h"
#include "editing/line_tool.h"
#include "editing/move_records.h"
#include "editing/offset_band.h"
#include "machines/board_machining.h"
#include "machines/member_pick.h"
#include "machines/pba_steps.h"
#include "machines/polyline_editor.h"
#include "machines/profile_processing.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ToolServiceRequestsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
    ViewScale = 100;
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  static void Start(int32_t tool, int32_t step = 0) {
    WindowMode = 2;
    CurrentTool = tool;
    ToolStep = step;
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  }
  int32_t Add(int32_t kind, float x1, float y1, float x2, int32_t state = 1) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind, t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.State[n] = state;
    return n;
  }
  // An open stored polyline of two segments after its header row; returns its first row.
  int32_t Polyline() {
    Add(272, 0, 0, 0, -3);
    const int32_t first = t.Count + 1;
    for (int32_t g = 0; g < 2; ++g) {
      const int32_t a = Add(116, static_cast<float>(g), 1, 116);
      for (int32_t k = 1; k <= 3; ++k) Add(116, static_cast<float>(g) + 0.25f * static_cast<float>(k), 1, 118);
      t.Param[a] = first;
      t.Param[a + 1] = g == 0 ? a + 4 : a;
    }
    return first;
  }
  static void Mark(int32_t row, int32_t firstRow, int32_t lastRow) {
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[1] = row, RecordList.A[1] = firstRow, RecordList.B[1] = lastRow;
  }
};

// In the polyline tool a typed length hands the segment to the polyline editor instead of
// appending a row.
TEST_F(ToolServiceRequestsTest, PolylineToolSegmentGoesToTheEditor) {
  Start(125);
  InputValue = 4;
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(t.Count, 3);
  EXPECT_EQ(PolylineEditorRequests, std::vector<std::string>{"PolylineEditorOps 2 (0,0)-(4,0)"});
}

// The trim's typed length in the polyline tool moves the picked segment through the editor.
TEST_F(ToolServiceRequestsTest, PolylineToolTypedLengthMovesTheSegment) {
  EditStepOps(0, 0, 10, 0, 0, 1, 0, 0);  // row 4
  Checkpoint();
  Start(125, 3);
  HandleLineTool(10, 0, 0, 4, 0, 2, 0, 8, 0.1f);
  InputValue = 2;
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(PolylineEditorRequests, std::vector<std::string>{"PolylineEditorOps 12 0 (2,0)"});
  EXPECT_EQ(t.X2[4], 10) << "the line itself is not trimmed";
}

// The offset band: tool 125 an opening of PolylineOpeningWidth (refused at 0), tool 128 a board
// processing of width 1, each with its four corners in order.
TEST_F(ToolServiceRequestsTest, OffsetBandCorners) {
  struct Case {
    int32_t tool;
    float openingWidth;
    std::vector<std::string> polyline, board;
  };
  const Case cases[] = {
      {125, 0.5f, {"PolylineEditorOps 18 (0,0)-(2,0)-(2,-0.5)-(0,-0.5)"}, {}},
      {125, 0, {}, {}},
      {128, 0.5f, {}, {"BoardProcessingOps 18 (0,0)-(2,0)-(2,-1)-(0,-1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ResetProgramState();
    WriteProjectStartRows();
    CurrentTool = c.tool;
    PolylineOpeningWidth = c.openingWidth;
    MemberDrawWidth = 0.3f;
    FreeClickState = 0;
    DimensionValues[0] = 0;
    ToolSide = 1;
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 2, OpPoint2Y = 0;
    OpArg1 = 0;
    OpCode = 2;
    if (c.tool == 125 && c.openingWidth == 0)
      platform::headless::ExpectMsgBox(platform::MbResultOk, "Die Öffnungsbreite muss > 0 sein.");
    DrawOffsetLine();
    EXPECT_EQ(PolylineEditorRequests, c.polyline);
    EXPECT_EQ(BoardMachiningRequests, c.board);
  }
}

// The board processing line's tool takes the start point for its file.
TEST_F(ToolServiceRequestsTest, BoardProcessingFilePoint) {
  RectangleLongSide = 4;
  RectangleShortSide = 2;
  Start(31, 2);
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(PbaFileRequests, std::vector<std::string>{"WritePbaFile 23 (0,0)"});
  EXPECT_EQ(t.Count, 3);
}

// The processing tools hand the line tool's point on with event 4.
TEST_F(ToolServiceRequestsTest, ProcessingToolsHandTheirPointOn) {
  float a1 = 1, a2 = 2, a3 = 3, a4 = 4;
  CurrentTool = 235;
  FreeDrawingPanel(a1, a2, a3, a4, 4);
  CurrentTool = 236;
  FreeDrawingPanel(a1, a2, a3, a4, 4);
  EXPECT_EQ(ProcessingPlacementRequests, std::vector<std::string>{"PlaceProcessing 4 (1,2,3,4)"});
  EXPECT_EQ(ProfileProcessingRequests, std::vector<std::string>{"ApplyProfileProcessing 4 (1,2,3,4)"});
}

// A marked polyline goes whole, its header stays; the polyline curves are drawn again; one undo
// brings it back bit for bit.
TEST_F(ToolServiceRequestsTest, DeletingAMarkedPolyline) {
  const int32_t first = Polyline();
  const int32_t other = Add(1, 5, 5, 6);
  Checkpoint();
  const auto before = test::TakeRows(1, t.Count);
  Mark(first, first, first + 3);
  DeleteMarkedElements();
  for (int32_t n = first; n < first + 8; ++n) EXPECT_EQ(t.State[n], StateDeleted) << n;
  EXPECT_EQ(t.State[first - 1], -3);
  EXPECT_EQ(t.State[other], 1);
  EXPECT_EQ(PolylinesChanged, 1);
  EXPECT_EQ(PolylineEditorRequests, std::vector<std::string>{"DrawPolylines 5"});
  Checkpoint();
  Undo();
  EXPECT_TRUE(test::BitIdentical(test::TakeRows(1, t.Count), before));
}

// A marked polyline moves by the plan vector (y the other way round) in the floor plan and in an
// element view; point register 2 carries the vector on in the floor plan and keeps the caller's
// value in the element views. The move reports no board moved.
TEST_F(ToolServiceRequestsTest, MovingAMarkedPolyline) {
  for (const int32_t plan : {1, 20}) {
    SCOPED_TRACE(plan);
    ResetProgramState();
    WriteProjectStartRows();
    PlanMode = plan;
    const int32_t first = Polyline();
    Checkpoint();
    const auto before = test::TakeRows(1, t.Count);
    OpPoint2X = plan == 1 ? 1.0f : 7.0f, OpPoint2Y = plan == 1 ? 2.0f : 8.0f;
    int32_t a = first, b = first + 3;
    MovePurlinOrOpening(1, 2, first, a, b, 0);
    for (int32_t n = first; n < first + 8; ++n) {
      EXPECT_FLOAT_EQ(t.X1[n], before.f[static_cast<size_t>(n - 1) * 7] + 1) << n;
      EXPECT_FLOAT_EQ(t.Y1[n], -1) << n;
    }
    EXPECT_EQ(t.X1[first - 1], 0);
    EXPECT_EQ(OpPoint2X, plan == 1 ? 1.0f : 7.0f);
    EXPECT_EQ(OpArg2, 0);
    EXPECT_EQ(PolylinesChanged, 1);
    Checkpoint();
    Undo();
    EXPECT_TRUE(test::BitIdentical(test::TakeRows(1, t.Count), before));
  }
}

}  // namespace
}  // namespace vovida
