// The line tool's roof-plan hand-overs: the manual outline of a roof face, the roof face picked for
// the rafter division and its tools, and the sloped gable rafter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/face_outline_line.h"
#include "editing/free_drawing_panel.h"
#include "editing/line_tool.h"
#include "editing/sloped_rafter.h"
#include "geometry/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

// Calls of the roof services seen through their seams: "Name op arg".
std::vector<std::string> Calls;

class RoofFaceToolsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    ViewScale = 100;
    Checkpoint();
    Calls.clear();
    up::RoofFaceOps = [] {
      Calls.push_back("RoofFaceOps " + std::to_string(static_cast<int>(OpCode)) + " " +
                      std::to_string(static_cast<int>(OpArg1)));
    };
    up::DivideRafters = [](int32_t mode, int32_t face, int32_t) {
      Calls.push_back("DivideRafters " + std::to_string(mode) + " " + std::to_string(face));
    };
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  // A roof face reference row with the face direction f (its Angle), owned by the head o.
  int32_t Face(float f, int32_t owner = 0) {
    EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
    const int32_t r = t.Count;
    t.Angle[r] = f;
    t.Owner[r] = owner;
    Checkpoint();
    return r;
  }
};

TEST_F(RoofFaceToolsTest, OutlineLinesTakeTheirKindFromTheFaceDirection) {
  struct Case {
    const char* name;
    float face;
    double x1, y1, x2, y2;
    int32_t kind;
  };
  // Directions run along (cos a, -sin a).
  const Case cases[] = {
      {"along, face 0", 0, 0, 0, 4, 0, 5},
      {"across, face 0", 0, 0, 0, 0, 3, 6},
      {"45 degrees, face 0", 0, 0, 0, 2, 2, 8},
      {"along, face 30", 30, 1, 1, 1 + 4 * 0.8660254, 1 - 4 * 0.5, 5},
      {"across, face 30", 30, 1, 1, 1 + 2 * 0.5, 1 + 2 * 0.8660254, 6},
      {"across, face -135", -135, 0, 0, 3, 3, 6},
  };
  for (const auto& c : cases) {
    CurrentRefRecord = Face(c.face);
    for (const int32_t hole : {0, 1}) {
      FaceHoleMode = hole;
      const int32_t before = t.Count;
      AppendFaceOutlineLine(c.x1, c.y1, c.x2, c.y2, 1);
      ASSERT_EQ(t.Count, before + 1) << c.name;
      EXPECT_EQ(t.Kind[t.Count], c.kind) << c.name << " hole " << hole;
      EXPECT_EQ(t.Owner[t.Count], CurrentRefRecord) << c.name;
      EXPECT_EQ(t.State[t.Count] >= StateShown, true) << c.name;
      Checkpoint();
    }
    // A hole outline is drawn in another style than the outline.
    EXPECT_NE(t.Ref[t.Count], t.Ref[t.Count - 1]) << c.name;
  }
  EXPECT_TRUE(Calls.empty()) << "no face was complete";
}

TEST_F(RoofFaceToolsTest, ALineOfNoLengthAppendsNothingAndAnOutlineLineIsOneUndoStep) {
  CurrentRefRecord = Face(0);
  const int32_t count = t.Count;
  const auto before = test::TakeRows(1, count);
  AppendFaceOutlineLine(2, 2, 2, 2.00005, 1);
  EXPECT_EQ(t.Count, count);
  AppendFaceOutlineLine(0, 0, 5, 0, 1);
  EXPECT_EQ(t.Count, count + 1);
  Checkpoint();
  Undo();
  EXPECT_EQ(t.Count, count);
  test::ReportRowDifferences(before, test::TakeRows(1, count));
}

TEST_F(RoofFaceToolsTest, ACompleteOutlineRebuildsTheFace) {
  // Head o (above row 4) with the rebuild marker on o + 1 and row o + 2 naming a row above o.
  EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
  EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
  const int32_t o = t.Count;
  EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
  EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
  Checkpoint();
  const int32_t face = Face(0, o);
  t.Param[o + 1] = 4114;
  t.Z1[o + 2] = static_cast<float>(o - 1);
  CurrentRefRecord = face;
  CurrentTool = 13;
  AppendFaceOutlineLine(0, 0, 4, 0, 1);
  EXPECT_TRUE(Calls.empty()) << "row o + 2 does not name a row above o yet";
  t.Z1[o + 2] = static_cast<float>(o + 7);
  t.Param[o + 1] = 4113;
  AppendFaceOutlineLine(4, 0, 4, 3, 1);
  EXPECT_TRUE(Calls.empty()) << "no marker";
  t.Param[o + 1] = 4114;
  AppendFaceOutlineLine(4, 3, 0, 3, 1);
  const std::vector<std::string> want = {"RoofFaceOps 13 " + std::to_string(face),
                                         "RoofFaceOps 12 " + std::to_string(face)};
  EXPECT_EQ(Calls, want);
  EXPECT_EQ(CurrentTool, 13);
}

TEST_F(RoofFaceToolsTest, TheLineToolDrawsOutlineLinesForTool13) {
  CurrentRefRecord = Face(0);
  WindowMode = 2, CurrentTool = 13, ToolStep = 0;
  HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  const int32_t before = t.Count;
  InputValue = 3;
  HandleLineTool(13, 0, 0);
  ASSERT_EQ(t.Count, before + 1);
  EXPECT_EQ(t.Kind[t.Count], 5);
  EXPECT_EQ(t.Owner[t.Count], CurrentRefRecord);
}

// The rafter division waits on its face in step 4; a new base angle ToolAngle is checked against
// the face direction (0 here).
TEST_F(RoofFaceToolsTest, ANewBaseAngleInTheRafterDivisionIsRefusedOrBecomesASlopedRafter) {
  struct Case {
    float angle;
    const char* message;  // nullptr: accepted as a sloped rafter
  };
  const Case cases[] = {
      {90.05f, "rechten Winkel"}, {-89.95f, "rechten Winkel"}, {270.08f, "rechten Winkel"},
      {89.8f, nullptr},           {179.95f, "Gleicher Winkel"}, {0.05f, "Gleicher Winkel"},
      {-180.05f, "Gleicher Winkel"}, {0.2f, nullptr},           {45, nullptr},
  };
  for (const auto& c : cases) {
    CurrentRefRecord = Face(0);
    WindowMode = 2, CurrentTool = 20, ToolStep = 4;
    FreeDrawingPanelView = {};
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
    ToolAngle = c.angle;
    if (c.message != nullptr) platform::headless::ExpectMsgBox(platform::MbResultOk, c.message);
    HandleLineTool(20, 0, 0);
    if (c.message != nullptr) {
      EXPECT_EQ(CurrentTool, 20) << c.angle;
      EXPECT_EQ(ToolStep, 4) << c.angle;
    } else {
      EXPECT_EQ(CurrentTool, 217) << c.angle;
      EXPECT_EQ(ToolStep, 2) << c.angle;
      EXPECT_EQ(FreeDrawingPanelView.Caption, "  Schräger Sparren") << c.angle;
      EXPECT_FALSE(FreeDrawingPanelView.TurnButtonShown) << c.angle;
      EXPECT_FLOAT_EQ(DimensionValues[1], c.angle) << "goes on as any new base angle";
    }
  }
}

TEST_F(RoofFaceToolsTest, ASlopedRafterTakesItsStartPointAndReturnsToTheDivisionOnAFacePick) {
  const int32_t face = Face(0);
  CurrentRefRecord = face;
  WindowMode = 2, CurrentTool = 20, ToolStep = 4;
  HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  ToolAngle = 60;
  HandleLineTool(20, 0, 0);
  ASSERT_EQ(CurrentTool, 217);
  const int32_t count = t.Count;
  HandleLineTool(10, 0, 0, 0, 0, 1, 0, 2.5f, 1.5f);
  InputValue = 4;
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(WorkLong9, SlopedRafterStartTaken);
  EXPECT_FLOAT_EQ(RoofWidth, 2.5f);
  EXPECT_FLOAT_EQ(RoofValueB, 1.5f);
  EXPECT_EQ(t.Count, count) << "the take appends nothing";
  // A face pick in step 2 returns to the rafter division.
  HandleLineTool(30, 0, 0);
  EXPECT_EQ(CurrentTool, 20);
  EXPECT_EQ(ToolStep, 4);
  EXPECT_EQ(Calls, std::vector<std::string>{"DivideRafters 1 " + std::to_string(face)});
}

TEST_F(RoofFaceToolsTest, TheTurnButtonAndTheRafterLengthChoiceReachTheDivision) {
  const int32_t face = Face(0);
  EditStepOps(0, 0, 1, 0, 0, 9, 0, 0);
  const int32_t plainRow = t.Count;
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, ElementKind::ProfileMark, 1);
  const int32_t mark = t.Count;
  Checkpoint();
  CurrentRefRecord = face;
  WindowMode = 2, CurrentTool = 20, ToolStep = 4;
  HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  HandleLineTool(30, 0, 0);
  HandleLineTool(71, 0, 0);
  EXPECT_EQ(LineInputMode, 11);
  HandleLineTool(10, 0, 0, plainRow, 0, 3);  // not a profile mark
  PlanToolState = 17;
  HandleLineTool(10, 0, 0, mark, 0, 3);  // too late a state
  PlanToolState = 0;
  HandleLineTool(10, 0, 0, mark, 0, 3);
  HandleLineTool(13, 0, 0, 77, 0, 0);
  const std::vector<std::string> want = {"DivideRafters 2 " + std::to_string(face),
                                         "DivideRafters 72 " + std::to_string(face),
                                         "DivideRafters 71 " + std::to_string(mark), "DivideRafters 77 77"};
  EXPECT_EQ(Calls, want);
}

}  // namespace
}  // namespace vovida
