// The element mode: marking by click, by a window in both directions and along a line, and the
// commands of the member edit window on the marked set (delete and move), each undone bit for bit.
#include "editing/element_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "component/work_view.h"
#include "drawing/section_view.h"
#include "drawing/view_commands.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "roof/joint_input.h"
#include "roof/length_tool_router.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ElementToolTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  int32_t a = 0, b = 0, c = 0;  // three lines
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    a = Line(1, 1, 3, 1);
    b = Line(5, 1, 5, 4);
    c = Line(10, 10, 12, 10);
    Checkpoint();
    ViewScale = 100;
    WindowMode = 21;
    RecordList.Count = 0;
    HandleElementToolEvent(-1);
  }
  int32_t Line(float x1, float y1, float x2, float y2) {
    EditStepOps(x1, y1, x2, y2, 0, 1, 0, 1);
    return t.Count;
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  // A click as the drawing window sends it: the mouse-up's screen point, then event 10.
  static int32_t Click(int32_t record, int32_t hitKind, float x, float y) {
    RoofValueC = ScreenRefX - (ViewOriginX - x) * ViewScale;
    RoofValueD = ScreenRefY - (ViewOriginY - y) * ViewScale;
    int32_t event = 10;
    HandleElementTool(event, record, hitKind, x, y);
    return event;
  }
  static void Drag(float x, float y) {
    int32_t event = 12, r = 0, k = 0;
    float sx = ScreenRefX - (ViewOriginX - x) * ViewScale, sy = ScreenRefY - (ViewOriginY - y) * ViewScale;
    HandleElementTool(event, r, k, sx, sy);
  }
  static std::vector<int32_t> Marked() {
    std::vector<int32_t> rows;
    for (int32_t i = 1; i <= RecordList.Count; ++i)
      if (RecordList.C[i] > 0) rows.push_back(RecordList.C[i]);
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(ElementToolTest, ClickMarksAndUnmarks) {
  Click(a, 2, 2, 1);
  Click(a, 2, 2, 1);  // a second click does not mark it twice
  Click(b, 2, 5, 2);
  EXPECT_EQ(Marked(), (std::vector<int32_t>{a, b}));
  UnmarkMode = -1;
  Click(a, 2, 2, 1);
  EXPECT_EQ(Marked(), (std::vector<int32_t>{b}));
}

// What a marking click asks of the member pick: the 3D roof structure marks through its work view
// (mode 105) and nothing else; in the plan the scope adds the group (3) or all of a kind (5).
TEST_F(ElementToolTest, MarkingClickPicksByViewAndScope) {
  static std::vector<std::pair<int32_t, int32_t>> picks;  // mode, row
  up::MemberPickOps = [](int32_t mode, int32_t& row, float& a, float&, float&, float&) {
    picks.emplace_back(mode, row);
    a = 0;
  };
  struct Case {
    int32_t view3D, scope;
    std::vector<int32_t> modes;
  };
  const Case cases[] = {
      {2, 0, {105}}, {2, 2, {105}}, {0, 0, {2}}, {0, 1, {2, 3}}, {0, 2, {2, 5}}, {0, 3, {}}, {0, 5, {}},
  };
  for (const Case& k : cases) {
    picks.clear();
    View3DState = k.view3D;
    MarkScope = k.scope;
    ElementClickState = 1;
    Click(b, 2, 5, 2);
    std::vector<int32_t> modes;
    for (const auto& [mode, row] : picks) {
      modes.push_back(mode);
      EXPECT_EQ(row, b);
    }
    EXPECT_EQ(modes, k.modes) << "3D " << k.view3D << " scope " << k.scope;
  }
}

TEST_F(ElementToolTest, WindowMarksInsideOrCrossingByItsDirection) {
  struct Case {
    float x1, y1, x2, y2;
    std::vector<int32_t> marked;
    bool stretch;
  };
  const Case cases[] = {
      {0, 0, 6, 5, {0, 0}, false},    // left to right: a and b lie inside
      {0, 0, 4, 5, {0}, false},       // b sticks out
      {4, 0, 0, 5, {0}, true},        // right to left: a inside, b beyond the window
      {5.5f, 0, 2, 2, {0, 0}, true},  // right to left over a's end and b: both cross
  };
  for (const Case& cs : cases) {
    RecordList.Count = 0;
    WorkLong15 = 0;
    HandleElementToolEvent(-1);
    Click(0, 0, cs.x1, cs.y1);  // on nothing: the window starts
    EXPECT_EQ(ElementClickState, 2);
    Drag(cs.x2, cs.y2);
    Click(0, 0, cs.x2, cs.y2);
    std::vector<int32_t> want;
    for (size_t i = 0; i < cs.marked.size(); ++i) want.push_back(i == 0 ? a : b);
    EXPECT_EQ(Marked(), want) << cs.x1 << " " << cs.x2;
    EXPECT_EQ(WorkLong15 == 3458, cs.stretch);
    EXPECT_EQ(ElementClickState, 1);
  }
}

TEST_F(ElementToolTest, DeleteMarkedIsOneUndoStep) {
  const auto before = test::TakeRows(1, t.Count);
  Click(a, 2, 2, 1);
  Click(c, 2, 11, 10);
  HandleElementToolEvent(41);
  EXPECT_EQ(t.State[a], StateDeleted);
  EXPECT_EQ(t.State[c], StateDeleted);
  EXPECT_EQ(t.State[b], StateShown);
  EXPECT_EQ(RecordList.Count, 0);
  EXPECT_EQ(CopyBaseCount, 2);
  Undo();
  test::ReportRowDifferences(test::TakeRows(1, t.Count), before);
}

TEST_F(ElementToolTest, MoveByTypedLengthFromTheClickedEnd) {
  const auto before = test::TakeRows(1, t.Count);
  ElementCommandChoice = ElementCommand::Move;
  Click(a, 2, 2.9f, 1);  // the nearer end (3, 1) is the base point
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 5);
  EXPECT_FLOAT_EQ(SnapX, 3);
  EXPECT_FLOAT_EQ(SnapY, 1);
  HandleLineTool(22, 0, 0, 0, 39);  // along the base direction
  InputValue = 2;
  HandleLineTool(13, 0, 0);
  EXPECT_EQ(WindowMode, 21);
  EXPECT_FLOAT_EQ(t.X1[a], 3);
  EXPECT_FLOAT_EQ(t.X2[a], 5);
  EXPECT_FLOAT_EQ(t.Y1[a], 1);
  EXPECT_FLOAT_EQ(t.X1[b], 5);  // not marked, not moved
  Undo();
  test::ReportRowDifferences(test::TakeRows(1, t.Count), before);
}

TEST_F(ElementToolTest, StretchModeEndsWithTheMove) {
  // A right-to-left window over a's right end arms the stretch; a runs along the move and is
  // stretched: its inside end moves, the other stays.
  Click(0, 0, 3.5f, 0.5f);
  Drag(2, 1.5f);
  Click(0, 0, 2, 1.5f);
  ASSERT_EQ(Marked(), (std::vector<int32_t>{a}));
  ASSERT_EQ(WorkLong15, 3458);
  SnapX = 4, SnapY = 1;
  HandleElementToolEvent(15, 0, 0, 3, 1);
  EXPECT_FLOAT_EQ(t.X1[a], 1);
  EXPECT_FLOAT_EQ(t.X2[a], 4);
  EXPECT_EQ(WorkLong15, 0);
}

TEST_F(ElementToolTest, TrimCarriesTheClickedEndToTheTargetLine) {
  const auto before = test::TakeRows(1, t.Count);
  ElementCommandChoice = ElementCommand::Trim;
  Click(a, 2, 2.9f, 1);  // marks a near its end (3, 1) and starts the trim at once
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(CurrentTool, 103);
  EXPECT_EQ(ElementClickState, 2);
  HandleLineTool(10, 0, 0, b, 0, 2);  // the target: b at x 5
  EXPECT_EQ(WindowMode, 21);
  EXPECT_FLOAT_EQ(t.X1[a], 1);
  EXPECT_FLOAT_EQ(t.X2[a], 5);
  EXPECT_FLOAT_EQ(t.Y2[a], 1);
  EXPECT_EQ(RecordList.Count, 0);
  Undo();
  test::ReportRowDifferences(test::TakeRows(1, t.Count), before);
}

TEST_F(ElementToolTest, MoveWithNothingMarkedWarnsAndGoesOn) {
  ElementCommandChoice = ElementCommand::Move;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Nichts markiert");
  HandleElementToolEvent(41);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 5);
}

TEST_F(ElementToolTest, OtherEventsChangeNothing) {
  Click(a, 2, 2, 1);
  const int32_t count = RecordList.Count;
  for (int32_t e : {9, 11, 99}) HandleElementToolEvent(e);
  EXPECT_EQ(RecordList.Count, count);
  EXPECT_EQ(ElementClickState, 1);
}

TEST_F(ElementToolTest, CutHandsTheMarkedElementToTheCuttingTool) {
  ElementCommandChoice = ElementCommand::Cut;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Nichts markiert");
  HandleElementToolEvent(41);
  EXPECT_EQ(WindowMode, 21);
  Click(b, 2, 5, 2);  // b runs at right angles to the x axis
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 4);
  EXPECT_EQ(CurrentTool, 118);
  EXPECT_FLOAT_EQ(ToolAngle, t.Angle[b] + 90);
}

// The cutting tool's input goes through the length-tool router to the joint tool: its set-up, a
// picked line, a free point (which the joint tool may put onto the element's centre line), a key
// and the placing; "Trennen" hands the marked set to the joint tool's separation.
TEST_F(ElementToolTest, TheCuttingToolHandsItsInputToTheJointTool) {
  ElementCommandChoice = ElementCommand::Cut;
  Click(b, 2, 5, 2);  // marks b and starts the cut
  ASSERT_EQ(CurrentTool, 118);
  auto events = [] {
    std::vector<int32_t> e;
    for (const JointInputCall& c : JointInputCalls) e.push_back(c.Event);
    return e;
  };
  EXPECT_EQ(events(), (std::vector<int32_t>{1}));
  HandleLineTool(10, 0, 0, a, 0, 2, 0, 2, 1);  // line a picked
  ASSERT_EQ(JointInputCalls.size(), 2u);
  EXPECT_EQ(JointInputCalls.back().Event, 7);
  EXPECT_EQ(JointInputCalls.back().X, static_cast<float>(a));
  HandleLineTool(10, 0, 0, 0, 0, 1, 0, 5, 3);  // a free point
  EXPECT_EQ(JointInputCalls.back().Event, 10);
  EXPECT_FLOAT_EQ(SnapX, 5);
  EXPECT_FLOAT_EQ(SnapY, 3);
  ToolAngle = 0;
  HandleLineTool(22, 0, 0, 0, 65, 0, 0, 0, 0);  // a key the line tool does not use
  EXPECT_FLOAT_EQ(ToolAngle, t.Angle[b] + 90);
  ASSERT_FALSE(LengthToolRouterCalls.empty());
  EXPECT_EQ(LengthToolRouterCalls.back().Event, 9);
  EXPECT_EQ(LengthToolRouterCalls.back().X, 65);
  // A tool that moves the point: the line tool starts from the point it hands back.
  up::CopyDormer = [](float& x, float& y, float&, float&, int32_t mode) {
    if (mode == 10) x = 5, y = 2.5f;
  };
  HandleLineTool(10, 0, 0, 0, 0, 1, 0, 4, 3);
  EXPECT_FLOAT_EQ(SnapX, 5);
  EXPECT_FLOAT_EQ(SnapY, 2.5f);

  WindowMode = 21;
  JointInputCalls.clear();
  ElementCommandChoice = ElementCommand::Split;
  HandleElementToolEvent(41);
  EXPECT_EQ(events(), (std::vector<int32_t>{5}));
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

class ElementHideTest : public ElementToolTest {
 protected:
  void MarkRows(std::initializer_list<int32_t> rows) {
    RecordList.Count = 0;
    for (const int32_t r : rows) {
      NextRecordListSlot();
      RecordList.C[RecordList.Count] = RecordList.A[RecordList.Count] = RecordList.B[RecordList.Count] = r;
    }
  }
};

// "Unsichtbar" hides the marked elements and empties the marked set; the dimension frame's
// "Unsichtbar" hides and keeps them marked, its "Löschen" deletes, its "Verschieben" does nothing.
TEST_F(ElementHideTest, HidingAndTheDimensionCommands) {
  const auto before = test::TakeRows(1, t.Count);
  MarkRows({a, c});
  ElementCommandChoice = ElementCommand::Hide;
  HandleElementToolEvent(41);
  EXPECT_EQ(t.State[a], 0);
  EXPECT_EQ(t.State[c], 0);
  EXPECT_EQ(t.State[b], StateShown);
  EXPECT_EQ(RecordList.Count, 0);
  Checkpoint();
  Undo();
  test::ReportRowDifferences(test::TakeRows(1, t.Count), before);

  MarkScope = 4;
  struct Case {
    int32_t choice, state;
  };
  for (const Case& k : {Case{1, StateShown}, Case{3, 0}, Case{0, StateDeleted}}) {
    t.State[b] = StateShown;
    MarkRows({b});
    DimensionCommandChoice = k.choice;
    HandleElementToolEvent(41);
    EXPECT_EQ(t.State[b], k.state) << k.choice;
    EXPECT_EQ(RecordList.Count, 1) << "the dimension commands leave the marked set";
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Every command that works the marked set through ends with the run-time flags of the model rows
// cleared, the set emptied into CopyBaseCount, and in the member view the 3D view redrawn with the
// element mode going on.
TEST_F(ElementHideTest, CommandsEndWithFlagsClearedAndTheMemberViewRedrawn) {
  struct Case {
    ElementCommand command;
    int32_t memberView;
  };
  const Case cases[] = {{ElementCommand::Delete, 0}, {ElementCommand::Hide, 0},  {ElementCommand::Split, 0},
                        {ElementCommand::Move, 0},   {ElementCommand::Delete, 7}, {ElementCommand::Move, 7}};
  for (const Case& k : cases) {
    const auto name = [&] { return std::to_string(static_cast<int>(k.command)) + " view " + std::to_string(k.memberView); };
    for (const int32_t r : {a, b, c}) t.Flag[r] = 1;
    Plan3DViewRequests.clear();
    MarkRows({a, c});
    ElementCommandChoice = k.command;
    WorkLong20 = k.memberView;
    if (k.command == ElementCommand::Move) {
      SnapX = 4, SnapY = 1;
      HandleElementToolEvent(15, 0, 0, 3, 1);  // the target the line tool took
    } else {
      HandleElementToolEvent(41);
    }
    WorkLong20 = 0;
    for (const int32_t r : {a, b, c}) EXPECT_EQ(t.Flag[r], 0) << name() << " row " << r;
    EXPECT_EQ(RecordList.Count, 0) << name();
    EXPECT_EQ(CopyBaseCount, 2) << name();
    EXPECT_EQ(Plan3DViewRequests, k.memberView > 0 ? std::vector<int32_t>{3} : std::vector<int32_t>{}) << name();
    EXPECT_EQ(WindowMode, 21) << name();
    Undo();
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// After a command the view that shows the model follows it: the member view of an inserted section
// is recomputed (mode 11 for InsertMode 10, else 31), the 3D roof structure is rebuilt through the
// component's work view, any other view is only redrawn.
TEST_F(ElementHideTest, TheShownViewFollowsTheCommand) {
  struct Case {
    int32_t overlay, workStart, insertMode, view3D;
    std::vector<std::string> sections;
    bool workView;
  };
  const Case cases[] = {
      {170, 1, 10, 0, {"SectionViewOps 11"}, false},
      {170, 1, 19, 2, {"SectionViewOps 31"}, false},  // the section wins over the 3D view
      {170, 1, 14, 0, {"SectionViewOps 31"}, false},
      {170, 0, 10, 0, {}, false},  // no work overlay rows
      {170, 1, 12, 0, {}, false},  // not a section
      {2, 1, 10, 2, {}, true},
      {2, 1, 10, 0, {}, false},
  };
  for (const Case& k : cases) {
    SectionViewRequests.clear();
    WorkViewHandOvers.clear();
    MarkRows({a});
    ElementCommandChoice = ElementCommand::Hide;
    CurrentOverlay = k.overlay;
    WorkOverlayStart = k.workStart;
    InsertMode = k.insertMode;
    View3DState = k.view3D;
    HandleElementToolEvent(41);
    CurrentOverlay = 2, WorkOverlayStart = 0, InsertMode = 0, View3DState = 0;
    const std::string name = std::to_string(k.overlay) + " " + std::to_string(k.workStart) + " " +
                             std::to_string(k.insertMode) + " " + std::to_string(k.view3D);
    EXPECT_EQ(SectionViewRequests, k.sections) << name;
    EXPECT_EQ(std::count(WorkViewHandOvers.begin(), WorkViewHandOvers.end(), "SyncOverlays"), k.workView ? 1 : 0)
        << name;
    EXPECT_EQ(WindowMode, 21) << name;
    Undo();
  }
}

}  // namespace
}  // namespace vovida
