// Fetching steps forward and back: the two stages of a step made in another view, the plan mode a
// step returns to, the snap point, which records are written, and the empty history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component/korvovida_bridge.h"
#include "shell/command_ui.h"
#include "component/korvovida_object.h"
#include "component/pushed_step.h"
#include "component/undo_fetch.h"
#include "component/view_restore.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class UndoFetchTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  static void Redo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999); }
  static int32_t Member() {
    EditStepOps(0, 0, 1, 1, 0, 10, 0, 0);
    return ElementTable.Count;
  }
  static bool ResetCommandRan() {
    return std::count(CommandStateRequests.begin(), CommandStateRequests.end(), "ResetCommand") > 0;
  }
};

TEST_F(UndoFetchTest, StepMadeInTheFloorPlanIsUndoneFromARoofProfileInTwoStages) {
  SnapX = 1;
  SnapY = 2;
  LineToolStartX = 3;
  LineToolStartY = 4;
  Checkpoint();
  const int32_t n = Member();
  Checkpoint();
  // The roof profile in overlay 5 is shown.
  PlanMode = 10;
  CurrentOverlay = 5;
  ViewScale = 50;
  ViewOriginX = 3;
  ViewOriginY = 4;
  Checkpoint();

  Undo();
  EXPECT_EQ(t.Count, n);  // only the view switched
  EXPECT_EQ(PlanMode, 1);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(ViewScale, 1);
  EXPECT_EQ(ViewOriginX, 0);
  EXPECT_EQ(SnapX, 1);  // going back the switch takes the step's snap point
  EXPECT_EQ(SnapY, 2);
  ASSERT_EQ(ViewRestoreRequests.size(), 1u);
  EXPECT_TRUE(ViewRestoreRequests[0].PlanModeDiffers);
  EXPECT_EQ(ViewRestoreRequests[0].FormerPlanMode, 10);
  EXPECT_EQ(ViewRestoreRequests[0].PlanMode, 1);
  EXPECT_EQ(OpArg1, 5);  // the former overlay, plan mode and storey
  EXPECT_EQ(OpArg2, 10);
  EXPECT_EQ(OpArg3, 1);

  Undo();
  EXPECT_EQ(t.Count, n - 1);
  EXPECT_EQ(SnapX, 3);  // the restored step takes the line start
  EXPECT_EQ(SnapY, 4);
  EXPECT_EQ(ViewRestoreRequests.size(), 1u);
  Redo();
  EXPECT_EQ(t.Count, n);
  EXPECT_EQ(SnapX, 1);  // going forward the restore takes the snap point
}

TEST_F(UndoFetchTest, ForcedStepBackAppliesWithoutSwitching) {
  const int32_t n = Member();
  Checkpoint();
  PlanMode = 10;
  CurrentOverlay = 5;
  ViewScale = 50;
  OpFlag1 = VbTrue;
  UndoFetchStepBack();
  EXPECT_EQ(OpFlag1, VbTrue);
  EXPECT_EQ(t.Count, n - 1);
  EXPECT_EQ(ViewScale, 50);
  EXPECT_TRUE(ViewRestoreRequests.empty());
}

TEST_F(UndoFetchTest, RedoIntoAnOverlayWithMembersFollowsZoomButNotPan) {
  struct Case {
    float scale, originX, originY;
    bool twoStages;
  };
  for (const Case c : {Case{3, 5, 6, true}, Case{1, 5, 6, false}, Case{3, 0, 6, false}, Case{1.0005f, 5, 6, false}}) {
    ResetProgramState();
    SetUp();
    const int32_t n = Member();
    Checkpoint();
    Undo();
    ASSERT_EQ(t.Count, n - 1);
    ViewScale = c.scale;
    ViewOriginX = c.originX;
    ViewOriginY = c.originY;
    Redo();
    if (c.twoStages) {
      EXPECT_EQ(t.Count, n - 1) << c.scale;
      EXPECT_EQ(ViewScale, 1);
      Redo();
    }
    EXPECT_EQ(t.Count, n) << c.scale << " " << c.originX << " " << c.originY;
  }
}

TEST_F(UndoFetchTest, StepOfTheThreeDViewReturnsToTheFloorPlan) {
  struct Case {
    int32_t stepMode, shownMode, restored;
  };
  for (const Case c : {Case{2, 1, 1}, Case{2, 2, 2}, Case{4, 4, 4}, Case{3, 1, 1}}) {
    ResetProgramState();
    SetUp();
    PlanMode = c.stepMode;
    Checkpoint();
    const int32_t n = Member();
    Checkpoint();
    PlanMode = c.shownMode;
    Undo();
    EXPECT_EQ(t.Count, n - 1) << c.stepMode << " " << c.shownMode;
    EXPECT_EQ(PlanMode, c.restored) << c.stepMode << " " << c.shownMode;
    EXPECT_TRUE(ViewRestoreRequests.empty());
  }
}

TEST_F(UndoFetchTest, MemberViewCountsOnlyModesThreeAndFourAsTheSameView) {
  CurrentOverlay = 170;
  PlanMode = 2;
  Checkpoint();
  const int32_t n = Member();
  Checkpoint();
  // The member view's rows below 121 make it light: the view switch and the step come together.
  Undo();
  EXPECT_EQ(t.Count, n - 1);
  EXPECT_EQ(PlanMode, 1);
  EXPECT_EQ(ViewRestoreRequests.size(), 1u);
  // The normal history is not touched in overlay 170.
  EXPECT_EQ(test::PushedStepCount(), 0);
}

TEST_F(UndoFetchTest, StoreyChangeInTheFloorPlanOnlyAsksForTheStoreyFilter) {
  CurrentStorey = 1;
  Checkpoint();
  const int32_t n = Member();
  Checkpoint();
  CurrentStorey = 3;
  Undo();
  EXPECT_EQ(t.Count, n);
  EXPECT_EQ(CurrentStorey, 1);
  ASSERT_EQ(ViewRestoreRequests.size(), 1u);
  EXPECT_TRUE(ViewRestoreRequests[0].StoreyFilterOnly);
  EXPECT_TRUE(ViewRestoreRequests[0].StoreyDiffers);
  Undo();
  EXPECT_EQ(t.Count, n - 1);
}

TEST_F(UndoFetchTest, RecordsWrittenBackAndForth) {
  const int32_t r = Member();
  Checkpoint();
  // A step as the component may hold it: a record marked to be skipped going forward, records
  // naming no row, no overlay or no column.
  UndoHeader state;
  RecordUndoHeader(state, false);
  auto record = [](int32_t flag, int32_t entry, int32_t column, double oldValue, double newValue) {
    UndoChangeDetail d;
    d.Flag = flag;
    d.Entry = entry;
    d.Column = column;
    d.OldValue = oldValue;
    d.NewValue = newValue;
    return d;
  };
  const std::vector<UndoChangeDetail> records = {
      record(0, r, 9, 10, 20),         record(1, r, 14, 0, 5),   record(0, t.Capacity + 1, 1, 1, 2),
      record(0, -501, 14, 1, 2),       record(0, r, 16, 1, 2),   record(0, -3, 14, 0, 42),
      record(0, r, 1, 0.25, 2.5),      record(0, r, 11, 7.5, 2147483648.0)};
  ASSERT_EQ(KorVovida().UndoPushDetails(state, state, records, static_cast<int32_t>(records.size())),
            korvovida::Result::Yes);
  t.Kind[r] = 20;
  t.Code[r] = 13;

  Undo();
  EXPECT_EQ(t.Kind[r], 10);
  EXPECT_EQ(t.Param[r], 0);
  EXPECT_EQ(OverlayTable.MemberChainTail[3], 0);
  EXPECT_EQ(t.X1[r], 0.25f);
  EXPECT_EQ(t.Code[r], 8);  // 7.5 rounds to the even 8
  Redo();
  EXPECT_EQ(t.Kind[r], 20);
  EXPECT_EQ(t.Param[r], 0);  // skipped going forward
  EXPECT_EQ(OverlayTable.MemberChainTail[3], 42);
  EXPECT_EQ(t.X1[r], 2.5f);
  EXPECT_EQ(t.Code[r], 8);  // a value no row column can hold is passed over
}

TEST_F(UndoFetchTest, EmptyHistoryOnlyEmptiesTheChangeList) {
  UndoSaveRecord(2);
  UndoSaveRecord(3);
  const int32_t count = t.Count;
  OpFlag1 = VbTrue;
  UndoFetchStepBack();
  EXPECT_EQ(UndoChangeCount, 0);
  EXPECT_EQ(OpFlag1, VbTrue);
  UndoSaveRecord(2);
  UndoFetchStep();
  EXPECT_EQ(UndoChangeCount, 0);
  UndoSaveRecord(2);
  UndoFetchStepBackOverlay170();
  EXPECT_EQ(UndoChangeCount, 0);
  EXPECT_EQ(t.Count, count);
  EXPECT_TRUE(ViewRestoreRequests.empty());
}

TEST_F(UndoFetchTest, NormalHistoryIsNotFetchedInTheMemberView) {
  const int32_t n = Member();
  Checkpoint();
  CurrentOverlay = 170;
  OpFlag1 = VbTrue;
  UndoFetchStepBack();
  EXPECT_EQ(t.Count, n);
  UndoFetchStep();
  EXPECT_EQ(t.Count, n);
  // The member view's history works from any overlay.
  Checkpoint();
  const int32_t m = Member();
  Checkpoint();
  CurrentOverlay = 2;
  OpFlag1 = VbTrue;
  UndoFetchStepBackOverlay170();
  EXPECT_EQ(t.Count, m - 1);
  UndoFetchStepOverlay170();
  EXPECT_EQ(t.Count, m);
}

TEST_F(UndoFetchTest, UndoIntoAnotherCommandEndsTheRunningOneWithoutClosingAStep) {
  struct Case {
    int32_t windowMode, helpNow;
    bool reset;
  };
  for (const Case c : {Case{3, 7, true}, Case{3, 5, false}, Case{5, 7, false}, Case{20, 7, false},
                       Case{25, 7, false}}) {
    ResetProgramState();
    SetUp();
    HelpContext = 5;
    Checkpoint();
    const int32_t n = Member();
    Checkpoint();
    const int32_t steps = test::PushedStepCount();
    HelpContext = c.helpNow;
    WindowMode = c.windowMode;
    Undo();
    EXPECT_EQ(t.Count, n - 1);
    EXPECT_EQ(ResetCommandRan(), c.reset) << c.windowMode << " " << c.helpNow;
    EXPECT_EQ(WindowMode, c.reset ? 0 : c.windowMode);
    EXPECT_FALSE(SuppressCheckpoint);
    EXPECT_EQ(test::PushedStepCount(), steps);
  }
}

TEST_F(UndoFetchTest, ViewSourceRowOfProfileWallAndElementViews) {
  // Overlay 1's drawing chain, newest first: a profile mark for overlay 8, a wall for overlay 7
  // and a deleted wall for overlay 9.
  auto put = [&](int32_t n, int32_t kind, float z1, int32_t state, int32_t link) {
    t.Kind[n] = kind;
    t.Z1[n] = z1;
    t.State[n] = state;
    t.Link[n] = link;
  };
  put(20, ElementKind::WallHead2, 9, StateDeleted, 20);
  put(21, ElementKind::WallHead, 0, 1, 0);
  put(22, ElementKind::WallHead2, 7, 1, 20);
  put(23, ElementKind::WallHead, 0, 1, 0);
  put(24, ElementKind::ProfileMark, 8, 1, 22);
  OverlayTable.LineChainLast[1] = 24;
  OverlayTable.LineChainFirst[1] = 20;
  EXPECT_EQ(FindViewSourceRow(7), 22);
  EXPECT_EQ(FindViewSourceRow(8), 24);
  EXPECT_EQ(FindViewSourceRow(9), 0);

  PlanMode = 20;
  CurrentOverlay = 7;
  OpFlag1 = VbFalse;
  OpFlag2 = VbTrue;
  OpFlag3 = VbFalse;
  OpArg2 = 1;
  RestoreViewAfterUndo();
  ASSERT_EQ(ViewRestoreRequests.size(), 1u);
  EXPECT_EQ(ViewRestoreRequests[0].SourceRow, 22);
  EXPECT_FALSE(ViewRestoreRequests[0].StoreyFilterOnly);
  // Nothing differs: nothing to set up.
  OpFlag2 = VbFalse;
  RestoreViewAfterUndo();
  EXPECT_EQ(ViewRestoreRequests.size(), 1u);
}

}  // namespace
}  // namespace vovida
