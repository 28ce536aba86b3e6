// Edit steps: the member-row append of EditStepOps, saving rows for undo, and the change record
// that a closed step hands to the undo history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component/pushed_step.h"
#include "shell/command_ui.h"
#include "component/undo_push.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "base/param_block.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class EditStepsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  int32_t Member(double x1, double y1, double x2, double y2, double digit = 0, double kind = 10, int32_t code = 0) {
    EditStepOps(x1, y1, x2, y2, digit, kind, 0, code);
    return t.Count;
  }
  static bool Has(const std::vector<std::string>& requests, const std::string& r) {
    return std::find(requests.begin(), requests.end(), r) != requests.end();
  }
};

TEST_F(EditStepsTest, MemberRowCarriesLayerAndStoreyInItsCode) {
  struct Case {
    int32_t overlay, layer, storey, code, expected;
  };
  for (const Case c : {Case{2, 5, 3, 0, 5300}, Case{2, 0, 1, -1, 201}, Case{2, 2, 2, -2, 2102}, Case{2, 15, 9, 1, 15903},
                       Case{1, 1, 3, 0, 1300}, Case{4, 7, 3, -1, 7001}, Case{4, 0, 1, 4, 3}}) {
    CurrentOverlay = c.overlay;
    CurrentDrawingLayer = c.layer;
    CurrentStorey = c.storey;
    const int32_t n = Member(0, 0, 1, 0, 0, 10, c.code);
    EXPECT_EQ(t.Code[n], c.expected) << c.overlay << " " << c.layer << " " << c.storey << " " << c.code;
    EXPECT_EQ(t.Code[n] / 1000, c.layer);
  }
  // Element views with element texts take the covering layer instead of the storey.
  CurrentOverlay = 4;
  CurrentDrawingLayer = 1;
  PlanMode = 40;
  ElementTextCount = 2;
  SelectedCoveringLayer = 3;
  EXPECT_EQ(t.Code[Member(0, 0, 1, 0, 0, 10, -1)], 1031);
}

TEST_F(EditStepsTest, MemberRowPointsAreOrderedLeftThenTop) {
  int32_t n = Member(2, 0, 1, 0);
  EXPECT_FLOAT_EQ(t.X1[n], 1);
  EXPECT_FLOAT_EQ(t.X2[n], 2);
  EXPECT_EQ(RowPointsSwapped, 1);
  EXPECT_FLOAT_EQ(t.Angle[n], 0);
  EXPECT_EQ(t.State[n], StateShown);

  RowPointsSwapped = 0;
  MemberLengthA = 1.5f;
  MemberLengthB = 2.5f;
  n = Member(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(t.Y1[n], 1);
  EXPECT_FLOAT_EQ(t.Y2[n], 0);
  EXPECT_FLOAT_EQ(t.Z1[n], 2.5f);  // the heights go with their points
  EXPECT_FLOAT_EQ(t.Z2[n], 1.5f);
  EXPECT_EQ(RowPointsSwapped, 1);
  EXPECT_EQ(MemberLengthA, 0);
  EXPECT_EQ(MemberLengthB, 0);

  n = Member(3, 3, 3.00005, 3);
  EXPECT_EQ(t.State[n], StateDeleted);
  EXPECT_FLOAT_EQ(t.Angle[n], 0);
}

TEST_F(EditStepsTest, ArcAnglesAndRadius) {
  struct Case {
    double start, end;
    float storedStart, storedEnd;
  };
  OpArg1 = 1.25f;
  for (const Case c : {Case{0, 0, 0, 360}, Case{-90, 450, 270, 90}, Case{10, 20, 10, 20}}) {
    const int32_t n = Member(5, 6, c.start, c.end, 0, 116);
    EXPECT_FLOAT_EQ(t.X1[n], 5);
    EXPECT_FLOAT_EQ(t.Y1[n], 6);
    EXPECT_FLOAT_EQ(t.X2[n], c.storedStart);
    EXPECT_FLOAT_EQ(t.Y2[n], c.storedEnd);
    EXPECT_FLOAT_EQ(t.Angle[n], 1.25f);
    EXPECT_EQ(t.Kind[n], 116);
  }
}

TEST_F(EditStepsTest, DigitArgumentGivesGroupAndSubCode) {
  struct Case {
    double digit;
    int32_t ref, sub;
  };
  for (const Case c : {Case{3, 1, 3}, Case{1203, 21, 3}, Case{2231, 22, 31}, Case{2031, 2, 31}}) {
    const int32_t n = Member(0, 0, 1, 0, c.digit);
    EXPECT_EQ(t.Ref[n], c.ref) << c.digit;
    EXPECT_EQ(t.SubCode[n], c.sub) << c.digit;
  }
}

TEST_F(EditStepsTest, FloorPlanToolsGiveTheirKind) {
  CurrentTool = 12;  // outer wall line tool: kind 2
  int32_t n = Member(0, 0, 1, 0, 1203, 1);
  EXPECT_EQ(t.Kind[n], 2);
  EXPECT_EQ(t.Ref[n], 0);
  EXPECT_EQ(t.SubCode[n], 0);
  EXPECT_EQ(t.Code[n], 3);
  EXPECT_EQ(t.Owner[n], 0);
  CurrentTool = 13;
  FaceHoleMode = 1;
  n = Member(0, 0, 1, 0, 0, 1);
  EXPECT_EQ(t.Kind[n], 3);
  EXPECT_EQ(t.SubCode[n], 6);
  EXPECT_EQ(t.Ref[n], 31);
  CurrentTool = 10;
  n = Member(0, 0, 1, 0, 0, 1);
  EXPECT_EQ(t.Kind[n], 9);
  CurrentTool = 14;  // not a kind-giving tool
  CurrentRefRecord = 44;
  n = Member(0, 0, 1, 0, 0, 5);
  EXPECT_EQ(t.Kind[n], 5);
  EXPECT_EQ(t.Owner[n], 44);
}

TEST_F(EditStepsTest, ChainsAndViewRectangle) {
  CurrentOverlay = 5;
  const int32_t a = Member(1, 1, 3, 2);
  EXPECT_EQ(OverlayTable.MemberChainTail[5], a);
  EXPECT_FLOAT_EQ(OverlayTable.ViewX1[5], 0.85f);
  EXPECT_FLOAT_EQ(OverlayTable.ViewX2[5], 3.15f);
  EXPECT_FLOAT_EQ(OverlayTable.ViewY1[5], 0.85f);
  EXPECT_FLOAT_EQ(OverlayTable.ViewY2[5], 2.15f);
  const int32_t b = Member(3, 2, 6, -1);
  EXPECT_EQ(t.Link[b], a);
  EXPECT_EQ(OverlayTable.MemberChainHead[5], b);
  EXPECT_FLOAT_EQ(OverlayTable.ViewX2[5], 6);
  EXPECT_FLOAT_EQ(OverlayTable.ViewY1[5], -1);
  EXPECT_FLOAT_EQ(FitZoom, std::min(8300 / (6 - 0.85f), 5600 / (2.15f + 1)));
  EXPECT_TRUE(RedrawRequests.empty());
  // A positive code zooms to and redraws the edit rectangle, widened by the rows before it.
  Member(0, 0, 1, 1, 0, 10, 1);
  ASSERT_EQ(RedrawRequests.size(), 1u);
  EXPECT_FLOAT_EQ(RedrawRequests[0].X2, 6);
  EXPECT_FLOAT_EQ(RedrawRequests[0].Y1, -1);
  EXPECT_EQ(RedrawRequests[0].Overlay, 5);

  // A caller that fills the rest of the row itself stops the append after the links.
  SkipRowFinishOnce = 1;
  const int32_t c = Member(0, 0, 9, 9);
  EXPECT_EQ(SkipRowFinishOnce, 0);
  EXPECT_EQ(t.Code[c], 0);
  EXPECT_EQ(OverlayTable.MemberChainHead[5], c);
  EXPECT_FLOAT_EQ(OverlayTable.ViewX2[5], 6);
}

TEST_F(EditStepsTest, FourthRowOfEmptyModelRepaintsTheToolBar) {
  WriteProjectStartRows();
  CommandStateRequests.clear();
  Member(0, 0, 1, 0);
  EXPECT_TRUE(Has(CommandStateRequests, "DrawToolbarIcon 2"));
  EXPECT_TRUE(Has(CommandStateRequests, "DrawToolbarIcon 10"));
  EXPECT_TRUE(Has(CommandStateRequests, "DrawFloorPlanMenu 1"));
  CommandStateRequests.clear();
  Member(0, 0, 1, 0);
  EXPECT_TRUE(CommandStateRequests.empty());
}

TEST_F(EditStepsTest, ClosingTheOuterWallEndsTheTool) {
  OpCode = 1;
  UiTextOps();
  WriteProjectStartRows();
  WindowMode = 2;
  CurrentTool = 12;
  Member(0, 0, 4, 0, 0, 1);
  Member(4, 0, 4, 3, 0, 1);
  Member(4, 3, 0, 3, 0, 1);
  EXPECT_EQ(WindowMode, 2);
  Member(0, 3, 0, 0, 0, 1);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_EQ(t.X1[t.Capacity], 99);
  EXPECT_TRUE(Has(CommandStateRequests, "HideToolPanel"));
  EXPECT_TRUE(Has(CommandStateRequests, "ShowHint 0 Grundriss geschlossen    "));
}

TEST_F(EditStepsTest, RowSavedThreeTimesGivesOneChangeRecord) {
  WriteProjectStartRows();
  AppendRecord(0, 0, 1, 2, 3, 4, 0, 0, 200, 1);
  const int32_t n = t.Count;
  Checkpoint();
  const int32_t steps = test::PushedStepCount();

  UndoSaveRecord(n);
  t.X1[n] = 10;
  UndoSaveRecord(n);
  t.X1[n] = 20;
  t.Kind[n] = 201;
  UndoSaveRecord(n);
  t.State[n] = StateDeleted;
  EXPECT_EQ(UndoChangeCount, 3);
  Checkpoint();

  ASSERT_EQ(test::PushedStepCount(), steps + 1);
  EXPECT_EQ(test::PushedStepCount(true), 0);
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  ASSERT_EQ(step->Records.size(), 3u);
  struct Expected {
    int32_t column;
    float oldValue, newValue;
  };
  const Expected expected[] = {{1, 1, 20}, {9, 200, 201}, {12, 1, -3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(step->Records[i].Entry, n);
    EXPECT_EQ(step->Records[i].Column, expected[i].column);
    EXPECT_EQ(step->Records[i].OldValue, expected[i].oldValue);
    EXPECT_EQ(step->Records[i].NewValue, expected[i].newValue);
    EXPECT_EQ(step->Records[i].Flag, 0);
  }
  EXPECT_EQ(step->Before.RowCount, n);
  EXPECT_EQ(step->After.RowCount, n);
  EXPECT_EQ(UndoChangeCount, 0);
}

TEST_F(EditStepsTest, SavedOverlayEntryGivesAllTenValues) {
  WriteProjectStartRows();
  Checkpoint();
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + 5);
  EXPECT_EQ(UndoChangeList[1], -5);
  OverlayTable.ViewX2[5] = 7;
  OverlayTable.MemberChainHead[5] = 3;
  Checkpoint();
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  ASSERT_EQ(step->Records.size(), 10u);
  std::vector<int32_t> columns;
  for (const auto& d : step->Records) {
    EXPECT_EQ(d.Entry, -5);
    columns.push_back(d.Column);
  }
  EXPECT_EQ(columns, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 10, 14, 15}));
  EXPECT_EQ(step->Records[1].NewValue, 7);
  EXPECT_EQ(step->Records[9].NewValue, 3);
}

TEST_F(EditStepsTest, AppendOnlyStepIsCoveredByTheRowCounts) {
  WriteProjectStartRows();
  Checkpoint();
  const int32_t steps = test::PushedStepCount();
  Member(0, 0, 1, 0);
  Member(1, 0, 2, 0);
  Checkpoint();
  ASSERT_EQ(test::PushedStepCount(), steps + 1);
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  EXPECT_TRUE(step->Records.empty());
  EXPECT_EQ(step->Before.RowCount, 3);
  EXPECT_EQ(step->After.RowCount, 5);
  EXPECT_EQ(step->Before.Overlay2MemberChainHead, 3);
  EXPECT_EQ(step->After.Overlay2MemberChainHead, 5);
  EXPECT_EQ(t.Code[5] % 10, 3);  // the checkpoint marks the newest row
  EXPECT_EQ(LastStepCount, test::PushedStepCount());

  // Nothing changed since: the next checkpoint closes no step.
  Checkpoint();
  EXPECT_EQ(test::PushedStepCount(), steps + 1);
}

TEST_F(EditStepsTest, RevertRightAfterCheckpointChangesNothing) {
  WriteProjectStartRows();
  Member(0, 0, 1, 0);
  Checkpoint();
  const int32_t steps = test::PushedStepCount();
  const int32_t count = t.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(test::PushedStepCount(), steps);
  EXPECT_EQ(t.Count, count);

  // After a change the pending step is closed and taken back from the history.
  Member(1, 0, 2, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(test::PushedStepCount(), steps + 1);
  EXPECT_EQ(t.Count, count);
}

TEST_F(EditStepsTest, UndoTakesASecondStepOnlyWhereTheViewHasNoMembers) {
  WriteProjectStartRows();
  Checkpoint();
  // A step in overlay 5, which holds member rows and is below 19: undo from the floor plan first
  // only switches to overlay 5.
  CurrentOverlay = 5;
  Checkpoint();
  Member(0, 0, 1, 0);
  Checkpoint();
  CurrentOverlay = 2;
  Checkpoint();
  const int32_t count = t.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(CurrentOverlay, 5);
  EXPECT_EQ(t.Count, count);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.Count, count - 1);
  EXPECT_EQ(OverlayTable.MemberChainTail[5], 0);

  // Overlay 40 holds only rows below 121: one undo switches and restores.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999);
  EXPECT_EQ(t.Count, count);
  CurrentOverlay = 40;
  Checkpoint();
  Member(0, 0, 1, 0);
  Checkpoint();
  CurrentOverlay = 2;
  Checkpoint();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(CurrentOverlay, 40);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(OverlayTable.MemberChainTail[40], 0);

  // Overlay 170 redoes from its own history: the normal history's step stays undone.
  CurrentOverlay = 170;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999);
  EXPECT_EQ(t.Count, count);
}

TEST_F(EditStepsTest, Overlay170HasItsOwnHistory) {
  WriteProjectStartRows();
  Checkpoint();
  CurrentOverlay = 170;
  Checkpoint();
  Member(0, 0, 1, 0);
  UndoSaveRecord(2);
  t.Z1[2] = 3;
  OpArg1 = 42;
  Checkpoint();
  const auto step = test::NewestPushedStep(true);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Records.size(), 1u);
  EXPECT_EQ(OpArg1, 1);  // the step count of overlay 170's history
  const int32_t normalSteps = test::PushedStepCount();
  OpCode = 4;
  UndoHistoryOps();
  EXPECT_EQ(UndoHeader170.RowCount, 0);
  EXPECT_EQ(test::PushedStepCount(true), 0);
  EXPECT_FALSE(test::NewestPushedStep(true));
  EXPECT_EQ(test::PushedStepCount(), normalSteps);
}

TEST_F(EditStepsTest, CheckpointHeaderTakesTheFloorPlanView) {
  FloorPlanScale = 250;
  FloorPlanOriginX = 3;
  ViewScale = 40;
  PlanMode = 1;
  Checkpoint();
  EXPECT_EQ(UndoHeaderNormal.ViewScale, 250);
  EXPECT_EQ(UndoHeaderNormal.ViewOriginX, 3);
  PlanMode = 20;
  Checkpoint();
  EXPECT_EQ(UndoHeaderNormal.ViewScale, 40);
}

TEST_F(EditStepsTest, SnapshotGrowsInBlocksAndKeepsEntries) {
  EXPECT_EQ(UndoCapacity, 100);
  for (int i = 1; i <= 150; ++i) {
    t.X1[i] = static_cast<float>(i);
    UndoSaveRecord(i);
  }
  EXPECT_EQ(UndoCapacity, 2100);
  EXPECT_EQ(UndoChangeCount, 150);
  for (int i = 1; i <= 150; ++i) {
    EXPECT_EQ(UndoChangeList[i], i);
    EXPECT_EQ(UndoSnapshot.S1[i], static_cast<float>(i));
  }
  // Neither a row nor an overlay: nothing saved, and the model does not count as changed.
  const auto changes = ModelChangeCount;
  UndoSaveRecord(0);
  UndoSaveRecord(-4);
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + 501);
  EXPECT_EQ(UndoChangeCount, 150);
  EXPECT_EQ(ModelChangeCount, changes);
}

// Capacities in a row: the saved entries below the smaller of two capacities survive each change,
// whether the columns grow within the storage they reserve, past it (more than a million entries)
// or shrink; entries given up come back zero.
TEST_F(EditStepsTest, SnapshotKeepsEntriesAcrossGrowthAndShrinking) {
  auto& s = UndoSnapshot;
  const int32_t steps[] = {2100, 6100, (1 << 20) + 3000, 2000, 4000};
  int32_t before = UndoCapacity;
  auto probes = [](int32_t capacity) {
    return std::vector<int32_t>{1, 2, capacity / 2, capacity - 1, capacity};
  };
  auto write = [&](int32_t capacity, int32_t salt) {
    for (int32_t i : probes(capacity)) {
      UndoChangeList[i] = i + salt;
      s.S1[i] = static_cast<float>(i) + 0.5f;
      s.S15[i] = -i - salt;
    }
  };
  write(before, before);
  for (const int32_t capacity : steps) {
    SCOPED_TRACE(capacity);
    SetUndoCapacity(capacity);
    ASSERT_EQ(UndoCapacity, capacity);
    ASSERT_EQ(UndoChangeList.size(), static_cast<size_t>(capacity) + 1);
    ASSERT_EQ(s.S7.size(), static_cast<size_t>(capacity) + 1);
    ASSERT_EQ(s.S15.size(), static_cast<size_t>(capacity) + 1);
    for (int32_t i : probes(before)) {
      if (i > capacity) continue;
      EXPECT_EQ(UndoChangeList[i], i + before) << i;
      EXPECT_EQ(s.S1[i], static_cast<float>(i) + 0.5f) << i;
      EXPECT_EQ(s.S15[i], -i - before) << i;
    }
    // Above the old capacity: zero.
    for (int32_t i : probes(capacity))
      if (i > before) {
        EXPECT_EQ(UndoChangeList[i], 0) << i;
        EXPECT_EQ(s.S1[i], 0.0f) << i;
        EXPECT_EQ(s.S15[i], 0) << i;
      }
    write(capacity, capacity);
    before = capacity;
  }
}

TEST_F(EditStepsTest, ChainStateSaveAndRestoreDropsRowsAppendedSince) {
  CurrentOverlay = 6;
  Member(0, 0, 1, 0);
  Member(1, 0, 2, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 120);
  const int32_t count = t.Count;
  const float x2 = OverlayTable.ViewX2[6];
  Member(5, 5, 8, 8);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 119);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(OverlayTable.MemberChainHead[6], count);
  EXPECT_EQ(OverlayTable.MemberChainAnchor[6], count);
  EXPECT_EQ(OverlayTable.ViewX2[6], x2);
}

TEST_F(EditStepsTest, ChainStateRestoreWithoutASaveKeepsTheModel) {
  CurrentOverlay = 6;
  Member(0, 0, 1, 0);
  const int32_t count = t.Count;
  const int32_t head = OverlayTable.MemberChainHead[6];
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 119);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(OverlayTable.MemberChainHead[6], head);
}

// Row numbers above 2^24 have no exact float; saved and restored they come back unchanged.
TEST_F(EditStepsTest, ChainStateKeepsLargeRowNumbersExact) {
  CurrentOverlay = 6;
  auto& o = OverlayTable;
  o.LineChainAnchor[6] = 16777217;
  o.LineChainLast[6] = 16777219;
  o.MemberChainAnchor[6] = 33554433;
  o.MemberChainHead[6] = 2147483647;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 120);
  o.LineChainAnchor[6] = o.LineChainLast[6] = o.MemberChainAnchor[6] = o.MemberChainHead[6] = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 119);
  EXPECT_EQ(o.LineChainAnchor[6], 16777217);
  EXPECT_EQ(o.LineChainLast[6], 16777219);
  EXPECT_EQ(o.MemberChainAnchor[6], 33554433);
  EXPECT_EQ(o.MemberChainHead[6], 2147483647);
}

}  // namespace
}  // namespace vovida
