// The plan line tool driven by event scripts as the drawing windows and the tool panel send them:
// the rows each session gives, the directions it offers, and each line undone bit for bit.
#include "editing/line_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "model/edit_steps.h"
#include "geometry/member_trim.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

// One step of a session.
struct Ev {
  enum What { Len, Mouse, Pick, PickLine, Key, Close, Point2, Mode } what;
  double a = 0, b = 0;  // Len: length; Mouse: screen angle; Pick/Point2: plan point; PickLine/Key/Mode: number
};
Ev Len(double l) { return {Ev::Len, l}; }
Ev Mouse(double angle) { return {Ev::Mouse, angle}; }
Ev Pick(double x, double y) { return {Ev::Pick, x, y}; }
Ev PickLine(int32_t row) { return {Ev::PickLine, static_cast<double>(row)}; }
Ev Key(int32_t code) { return {Ev::Key, static_cast<double>(code)}; }
Ev Point2(double x, double y) { return {Ev::Point2, x, y}; }
Ev Close() { return {Ev::Close}; }

struct Row {
  float x1, y1, x2, y2;
  int32_t kind;
};

class LineToolTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
    ViewScale = 100;  // twips per metre; screen = model * 100
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }

  void Start(int32_t tool, int32_t step = 0) {
    WindowMode = 2;
    CurrentTool = tool;
    ToolStep = step;
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  }
  static void Screen(double x, double y, float& sx, float& sy) {
    sx = static_cast<float>(ScreenRefX - (ViewOriginX - x) * ViewScale);
    sy = static_cast<float>(ScreenRefY - (ViewOriginY - y) * ViewScale);
  }
  void Run(const Ev& e) {
    float sx = 0, sy = 0;
    switch (e.what) {
      case Ev::Len:
        InputValue = static_cast<float>(e.a);
        HandleLineTool(13, 0, 0);
        break;
      case Ev::Mouse:
        // A release 200 twips from the start point at the screen angle.
        Screen(SnapX, SnapY, sx, sy);
        HandleLineTool(3, static_cast<float>(sx + 200 * CosDeg(e.a)), static_cast<float>(sy - 200 * SinDeg(e.a)));
        break;
      case Ev::Pick:
      case Ev::Point2:
        Screen(e.a, e.b, sx, sy);
        HandleLineTool(10, sx, sy, 0, 0, 1, 0, static_cast<float>(e.a), static_cast<float>(e.b));
        break;
      case Ev::PickLine: HandleLineTool(10, 0, 0, static_cast<int32_t>(e.a), 0, 2); break;
      case Ev::Key: HandleLineTool(22, 0, 0, 0, static_cast<int32_t>(e.a)); break;
      case Ev::Close: HandleLineTool(19, 0, 0); break;
      case Ev::Mode: LineConnectMode = static_cast<int32_t>(e.a); break;
    }
  }
  std::vector<Row> RowsFrom(int32_t first) const {
    std::vector<Row> rows;
    for (int32_t n = first; n <= t.Count; ++n) rows.push_back({t.X1[n], t.Y1[n], t.X2[n], t.Y2[n], t.Kind[n]});
    return rows;
  }
  static void ExpectRows(const std::vector<Row>& got, const std::vector<Row>& want, const std::string& name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x1, want[i].x1, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].y1, want[i].y1, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].x2, want[i].x2, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].y2, want[i].y2, 1e-4) << name << " row " << i;
      EXPECT_EQ(got[i].kind, want[i].kind) << name << " row " << i;
    }
  }
};

// Rows are stored with their lower x first (and for vertical lines the lower point second).
TEST_F(LineToolTest, SessionsGiveTheirRows) {
  struct Session {
    std::string name;
    int32_t tool;
    std::vector<Ev> events;
    std::vector<Row> rows;
  };
  const std::vector<Session> sessions = {
      {"a first line starts at the origin", 0, {Len(4)}, {{0, 0, 4, 0, 1}}},
      {"the next line is offered at right angles, then along the base again",
       0,
       {Len(4), Len(3), Len(2)},
       {{0, 0, 4, 0, 1}, {4, 0, 4, -3, 1}, {4, -3, 6, -3, 1}}},
      {"the mouse chooses the direction",
       0,
       {Len(4), Len(3), Mouse(170), Len(4), Mouse(-95), Len(3)},
       {{0, 0, 4, 0, 1}, {4, 0, 4, -3, 1}, {0, -3, 4, -3, 1}, {0, 0, 0, -3, 1}}},
      {"a picked point starts the next line there", 0, {Len(1), Pick(10, 10), Len(2)}, {{0, 0, 1, 0, 1}, {10, 10, 10, 8, 1}}},
      {"arrow keys: up, then left", 0, {Key(38), Len(2), Key(37), Len(1)}, {{0, 0, 0, -2, 1}, {-1, -2, 0, -2, 1}}},
      {"Schliessen runs the direction into the first line",
       0,
       {Len(4), Len(3), Mouse(180), Len(4), Close()},
       {{0, 0, 4, 0, 1}, {4, 0, 4, -3, 1}, {0, -3, 4, -3, 1}, {0, 0, 0, -3, 1}}},
      {"outer-wall lines", 12, {Len(5), Len(2)}, {{0, 0, 5, 0, 2}, {5, 0, 5, -2, 2}}},
      {"an outer-wall outline closed without a change warning",
       12,
       {Len(4), Len(3), Key(37), Len(4), Close()},
       {{0, 0, 4, 0, 2}, {4, 0, 4, -3, 2}, {0, -3, 4, -3, 2}, {0, 0, 0, -3, 2}}},
      {"wall-tool manual line", 713, {Len(1)}, {{0, 0, 1, 0, 144}}},
      {"points connected in a chain",
       0,
       {Pick(1, 1), {Ev::Mode, 2}, Pick(1, 1), Point2(3, 1), Point2(3, 4), Point2(1, 4)},
       {{1, 1, 3, 1, 1}, {3, 4, 3, 1, 1}, {1, 4, 3, 4, 1}}},
  };
  for (const Session& s : sessions) {
    ResetProgramState();
    WriteProjectStartRows();
    Checkpoint();
    ViewScale = 100;
    Start(s.tool);
    for (const Ev& e : s.events) Run(e);
    ExpectRows(RowsFrom(4), s.rows, s.name);
  }
}

TEST_F(LineToolTest, OuterWallLinesAreOfStoreyNoughtAndMarked) {
  Start(12);
  Run(Len(5));
  ASSERT_EQ(t.Count, 4);
  EXPECT_EQ(t.Param[4], 1212);
  EXPECT_EQ(t.Kind[4], 2);
}

TEST_F(LineToolTest, EachLineIsOneUndoStepRestoredBitForBit) {
  Start(0);
  Run(Len(4));
  Checkpoint();
  const auto afterFirst = test::TakeRows(1, t.Count);
  const int32_t countAfterFirst = t.Count;
  Run(Len(3));
  Checkpoint();
  EXPECT_EQ(t.Count, 5);
  Undo();
  EXPECT_EQ(t.Count, countAfterFirst);
  EXPECT_TRUE(test::BitIdentical(test::TakeRows(1, t.Count), afterFirst));
}

// A mouse release 60 to 400 twips from the start point chooses ToolAngle + k 90 (halves to the
// even k); closer it opens the second-point input, farther it does nothing.
TEST_F(LineToolTest, MouseDirectionRaster) {
  struct Case {
    float toolAngle;
    double screenAngle, distance;
    float direction;  // expected drawing direction; NAN: unchanged
  };
  const Case cases[] = {
      {30, 80, 200, 120}, {30, 75, 200, 30}, {0, 44, 200, 0}, {0, 46, 200, 90}, {0, 46, 450, NAN},
      {0, 200, 200, -180},  // -160 / 90 = -1.78: k = -2
  };
  for (const Case& c : cases) {
    ToolAngle = c.toolAngle;
    Start(0);
    Run(Len(1));  // the overlay has member rows now
    const float before = DimensionValues[1];
    float sx = 0, sy = 0;
    Screen(SnapX, SnapY, sx, sy);
    HandleLineTool(3, static_cast<float>(sx + c.distance * CosDeg(c.screenAngle)),
                   static_cast<float>(sy - c.distance * SinDeg(c.screenAngle)));
    if (std::isnan(c.direction)) EXPECT_EQ(DimensionValues[1], before) << c.screenAngle;
    else EXPECT_NEAR(DimensionValues[1], c.direction, 1e-4) << c.toolAngle << " " << c.screenAngle;
    EXPECT_EQ(LineInputMode, 2);
  }
  // A release on the start point asks for the second point.
  float sx = 0, sy = 0;
  Screen(SnapX, SnapY, sx, sy);
  HandleLineTool(3, sx + 20, sy);
  EXPECT_EQ(LineInputMode, 4);
}

TEST_F(LineToolTest, LeftArrowAlongNinetyIsStoredAsMinusNinety) {
  Start(0);
  ToolAngle = 90;  // the angle dialog's choice after the start
  Run(Key(37));
  EXPECT_FLOAT_EQ(DimensionValues[1], -90);
  EXPECT_FLOAT_EQ(DimensionValues[0], -90);
}

TEST_F(LineToolTest, LengthOptionsHoldForOneLine) {
  ToolAngle = 60;
  Start(0);
  HandleLineTool(20, 0, 0);  // the new base angle
  LineLengthOption = 1;      // "Waagrechtlänge"
  Run(Len(4));
  ASSERT_EQ(t.Count, 4);
  EXPECT_NEAR(PointDistance(t.X1[4], t.Y1[4], t.X2[4], t.Y2[4]), 8, 1e-4);
  EXPECT_EQ(LineLengthOption, 3);
  // A vertical length along the base direction 0 (sine 0) is taken as typed, not as infinite.
  ResetProgramState();
  WriteProjectStartRows();
  Start(0);
  LineLengthOption = 2;
  Run(Len(4));
  ASSERT_EQ(t.Count, 4);
  EXPECT_NEAR(t.X2[4], 4, 1e-4);
}

TEST_F(LineToolTest, ExtendToALineInFrontAndBehind) {
  struct Case {
    float wallX;
    Row row;
  };
  for (const Case& c : {Case{5, {0, 0, 5, 0, 1}}, Case{-5, {-5, 0, 0, 0, 1}}}) {
    ResetProgramState();
    WriteProjectStartRows();
    EditStepOps(c.wallX, -3, c.wallX, 3, 0, 1, 0, 1);
    const int32_t wall = t.Count;
    Checkpoint();
    ViewScale = 100;
    WindowMode = 2;
    CurrentTool = 0;
    ToolStep = 0;
    PickDX = PickDY = 0;
    HandleLineTool(2, 0, 0, 0, 0, 0, 1);
    Run(PickLine(wall));
    ExpectRows(RowsFrom(wall + 1), {c.row}, std::to_string(c.wallX));
    EXPECT_EQ(InputValue, c.wallX);  // negative: drawn backwards to the meeting point
  }
}

TEST_F(LineToolTest, CloseAsksAboutAGapAndCancelLeavesTheChain) {
  struct Case {
    float gap;
    bool asked;
    int answer;
  };
  for (const Case& c : {Case{0.003f, false, 0}, Case{0.004f, true, platform::MbResultOk},
                        Case{0.2f, true, platform::MbResultCancel}}) {
    ResetProgramState();
    WriteProjectStartRows();
    Checkpoint();
    ViewScale = 100;
    Start(0);
    Run(Len(4));
    Run(Len(3));
    Run(Mouse(180));
    Run(Len(4 + c.gap));  // overshoots the first line's start by the gap
    const int32_t count = t.Count;
    if (c.asked) platform::headless::ExpectMsgBox(c.answer, "zu kurz");
    Run(Close());
    if (c.answer == platform::MbResultCancel) {
      EXPECT_EQ(t.Count, count);
      EXPECT_FLOAT_EQ(t.X1[4], 0);
      EXPECT_EQ(WindowMode, 0);
      continue;
    }
    ASSERT_EQ(t.Count, count + 1) << c.gap;
    // The first line now begins where the closing line meets it.
    EXPECT_NEAR(t.X1[4], -c.gap, 1e-4);
    EXPECT_NEAR(t.X1[t.Count], -c.gap, 1e-4);
    EXPECT_FALSE(LineCloseButtonShown);
  }
}

TEST_F(LineToolTest, ModeEventsAndInputBeforeSetUp) {
  // Before the first set-up picks, keys and lengths do nothing.
  WindowMode = 2;
  InputValue = 3;
  HandleLineTool(13, 0, 0);
  HandleLineTool(10, 0, 0, 0, 0, 1, 0, 1, 1);
  EXPECT_EQ(t.Count, 3);
  HandleLineTool(70, 0, 0);
  EXPECT_EQ(LineInputMode, 5);
  HandleLineTool(73, 0, 0);
  EXPECT_EQ(LineInputMode, 2);
  EXPECT_EQ(t.Count, 3);
}

TEST_F(LineToolTest, RectangleOfTheFreeDrawingStep) {
  RectangleLongSide = 4;
  RectangleShortSide = 2;
  ToolSide = 1;
  Start(0, 2);
  HandleLineTool(13, 0, 0);
  ASSERT_EQ(t.Count, 7);
  for (int32_t n = 4; n <= 7; ++n) EXPECT_EQ(t.Kind[n], 145 + n - 4);
  // Both sides 0: a circle of radius 0 at the start point.
  RectangleLongSide = RectangleShortSide = 0;
  FreeClickState = 1;
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(t.Kind[t.Count], 116);
}

TEST_F(LineToolTest, TypedLengthThroughThePanelBox) {
  Start(0);
  Form1->Text1[0].SetText("2,5");
  NumericEntryState = 1;
  HandleLineTool(4, 0, 0, 0, 13);
  ASSERT_EQ(t.Count, 4);
  EXPECT_NEAR(t.X2[4], 2.5, 1e-4);
  // Enter on an empty box draws nothing.
  HandleLineTool(4, 0, 0, 0, 13);
  EXPECT_EQ(t.Count, 4);
}

// The trim of the line tool: the clicked half of a line moves, by a typed length or to a target line.
TEST_F(LineToolTest, TrimByLengthOrToALine) {
  struct Case {
    std::string name;
    double clickX;          // where the line (0,0)-(10,0) is clicked
    std::vector<Ev> then;   // after the pick
    Row want;
  };
  const std::vector<Case> cases = {
      {"near the second point, 2 longer", 8, {Len(2)}, {0, 0, 12, 0, 1}},
      {"near the first point, 3 longer", 1, {Len(3)}, {-3, 0, 10, 0, 1}},
      {"0 keeps the end", 8, {Len(0)}, {0, 0, 10, 0, 1}},
      {"back to a target line", 8, {PickLine(5)}, {0, 0, 6, 0, 1}},
      {"on to a target line", 8, {PickLine(6)}, {0, 0, 14, 0, 1}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    WriteProjectStartRows();
    ViewScale = 100;
    EditStepOps(0, 0, 10, 0, 0, 1, 0, 0);  // row 4, the line to trim
    EditStepOps(6, -5, 6, 5, 0, 1, 0, 0);  // row 5
    EditStepOps(14, -5, 14, 5, 0, 1, 0, 0);  // row 6
    Checkpoint();
    const auto before = test::TakeRows(1, t.Count);
    Start(100, 3);
    ASSERT_EQ(LineInputMode, 5) << c.name;
    HandleLineTool(10, 0, 0, 4, 0, 2, 0, static_cast<float>(c.clickX), 0.1f);
    EXPECT_EQ(TrimRecord, 4) << c.name;
    for (const Ev& e : c.then) Run(e);
    ExpectRows({{t.X1[4], t.Y1[4], t.X2[4], t.Y2[4], t.Kind[4]}}, {c.want}, c.name);
    EXPECT_EQ(LineInputMode, 5) << c.name << ": the next object is asked for";
    EXPECT_EQ(t.Count, 6) << c.name;
    Checkpoint();
    Undo();
    EXPECT_TRUE(test::BitIdentical(test::TakeRows(1, t.Count), before)) << c.name;
  }
}

TEST_F(LineToolTest, TrimRefusesFreeFormsAndPoints) {
  EditStepOps(0, 0, 10, 0, 0, 1, 0, 0);
  EditStepOps(0, 2, 10, 2, 0, 115, 0, 0);
  Start(100, 3);
  WorkLong18 = 5;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Freiformen");
  HandleLineTool(10, 0, 0, 5, 0, 2, 0, 5, 2);
  EXPECT_EQ(TrimRecord, 0);
  WorkLong18 = 0;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Linie anklicken");
  HandleLineTool(10, 0, 0, 0, 0, 0, 0, 5, 2);
  EXPECT_EQ(LineInputMode, 5);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Members trimmed to a face of a picked element: the unmarked member from its picked end, every
// marked member from its own end towards the target; the face trim itself is the member trim's.
TEST_F(LineToolTest, MembersAreTrimmedToThePanelsElementFace) {
  test::MemberSpec a;
  a.x1 = 0, a.y1 = 0, a.x2 = 5, a.y2 = 0;
  const int32_t m1 = test::BuildMember(a);
  a.y1 = a.y2 = 2;
  const int32_t m2 = test::BuildMember(a);
  EditStepOps(7, -5, 7, 5, 0, 1, 0, 0);
  const int32_t target = t.Count;
  Checkpoint();
  TrimTargetText = "An Element";
  for (const bool marked : {false, true}) {
    PendingTrimRequests.clear();
    RecordList.Count = 0;
    if (marked) {
      for (const int32_t m : {m1, m2}) {
        NextRecordListSlot();
        RecordList.C[RecordList.Count] = m;
      }
    }
    Start(100, 3);
    WorkLong18 = m1;
    HandleLineTool(10, 0, 0, m1, 0, 2, 0, 4.5f, 0.05f);
    ASSERT_EQ(TrimRecord, m1);
    ASSERT_EQ(LineInputMode, 2);
    TrimTargetText = "An Element";  // chosen in the trim panel's list after the pick
    HandleLineTool(10, 0, 0, target, 0, 2, 0, 7, 0);
    const auto faceTrims = std::count(PendingTrimRequests.begin(), PendingTrimRequests.end(),
                                      std::string("TrimMemberWithProcessings 1"));
    EXPECT_EQ(faceTrims, marked ? 2 : 1);
    EXPECT_EQ(LineInputMode, 5) << "the next object is asked for";
  }
  // A point where a line is needed.
  TrimTargetText.clear();
  Start(100, 3);
  WorkLong18 = 0;
  HandleLineTool(10, 0, 0, 4, 0, 2, 0, 8, 0);
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Linie anklicken");
  HandleLineTool(10, 0, 0, 0, 0, 1, 0, 3, 3);
}

}  // namespace
}  // namespace vovida
