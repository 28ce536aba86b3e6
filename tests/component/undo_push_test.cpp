// Pushing edit steps: which values become change records, when a step is pushed at all, the two
// histories, and clearing and counting them.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "component/korvovida_bridge.h"
#include "component/pushed_step.h"
#include "component/undo_push.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class UndoPushTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  int32_t row = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 1, 0, 0, 10, 0, 0);
    row = t.Count;
    Checkpoint();
    Checkpoint();  // the history's first checkpoint
    ASSERT_TRUE(EnsureKorVovida());
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
};

TEST_F(UndoPushTest, FloatColumnsChangeBeyondTheTolerance) {
  struct Case {
    float from, to;
    bool recorded;
  };
  // Above 1 a float moves in steps of 2^-23: 8 steps are 9.54e-7, 9 steps 1.07e-6.
  const float step = std::numeric_limits<float>::epsilon();
  for (const Case c : {Case{1, 1 + 8 * step, false}, Case{1, 1 + 9 * step, true}, Case{1 + 9 * step, 1, true},
                       Case{-5, -5, false}, Case{0, 1e-5f, true}}) {
    t.Z1[row] = c.from;
    Checkpoint();
    const int32_t steps = test::PushedStepCount();
    UndoSaveRecord(row);
    t.Z1[row] = c.to;
    Checkpoint();
    EXPECT_EQ(test::PushedStepCount(), steps + (c.recorded ? 1 : 0)) << c.from << " " << c.to;
    if (c.recorded) {
      const auto step = test::NewestPushedStep();
      ASSERT_TRUE(step);
      ASSERT_EQ(step->Records.size(), 1u);
      EXPECT_EQ(step->Records[0].Column, 5);
      EXPECT_EQ(step->Records[0].OldValue, static_cast<double>(c.from));
      EXPECT_EQ(step->Records[0].NewValue, static_cast<double>(c.to));
    }
  }
}

TEST_F(UndoPushTest, RowRestoredToItsOldValuesPushesNothing) {
  const int32_t steps = test::PushedStepCount();
  UndoSaveRecord(row);
  const int32_t kind = t.Kind[row];
  t.Kind[row] = 99;
  UndoSaveRecord(row);
  t.Kind[row] = kind;
  Checkpoint();
  EXPECT_EQ(test::PushedStepCount(), steps);
  EXPECT_EQ(UndoChangeCount, 0);
}

TEST_F(UndoPushTest, RepeatsAreDroppedAndMarked) {
  t.Mark[row] = 0;
  UndoSaveRecord(row);
  t.Y2[row] = 4;
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + 9);
  UndoSaveRecord(row);
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + 9);
  UndoSaveRecord(0);  // saves nothing
  ASSERT_EQ(UndoChangeCount, 4);
  Checkpoint();
  EXPECT_EQ(t.Mark[row], 1);
  EXPECT_EQ(t.Mark2[9], 1);
  EXPECT_EQ(UndoChangeList[1], row);
  EXPECT_EQ(UndoChangeList[2], -9);
  EXPECT_EQ(UndoChangeList[3], 0);
  EXPECT_EQ(UndoChangeList[4], 0);
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Records.size(), 11u);  // Y2 of the row, ten values of the overlay
}

TEST_F(UndoPushTest, WhereEachHistoryPushes) {
  struct Case {
    int32_t overlay, subCode;
    int normalSteps, memberViewSteps;
  };
  // The normal history pushes outside overlay 170 and outside windows of type 169 and 170; the
  // member view's pushes from overlay 170 in any window.
  for (const Case c : {Case{2, 0, 1, 0}, Case{2, 168, 1, 0}, Case{2, 169, 0, 0}, Case{5, 170, 0, 0},
                       Case{170, 0, 0, 1}, Case{170, 169, 0, 1}}) {
    ResetProgramState();
    SetUp();
    CurrentOverlay = c.overlay;
    Checkpoint();
    WindowTypeSubCode = c.subCode;
    UndoSaveRecord(row);
    t.Param[row] = 4;
    Checkpoint();
    EXPECT_EQ(test::PushedStepCount(), c.normalSteps) << c.overlay << " " << c.subCode;
    EXPECT_EQ(test::PushedStepCount(true), c.memberViewSteps) << c.overlay << " " << c.subCode;
  }
  // The member view's push works from any overlay.
  UndoSaveRecord(row);
  t.Param[row] = 5;
  CurrentOverlay = 2;
  UndoPushChangesOverlay170();
  EXPECT_EQ(test::PushedStepCount(true), 2);
}

TEST_F(UndoPushTest, AfterStateTakesTheChainsOfTheHeaderOverlayAndOverlaysOneAndTwo) {
  OverlayTable.MemberChainHead[1] = 77;
  OverlayTable.ViewX2[2] = 12.5f;
  EditStepOps(0, 0, 3, 0, 0, 10, 0, 0);
  Checkpoint();
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Before.RowCount, row);
  EXPECT_EQ(step->After.RowCount, row + 1);
  EXPECT_EQ(step->After.Overlay, 2);
  EXPECT_EQ(step->After.MemberChainHead, row + 1);
  EXPECT_EQ(step->After.Overlay1MemberChainHead, 77);
  EXPECT_EQ(step->After.Overlay2ViewX2, 12.5f);
  EXPECT_EQ(step->Before.Overlay1MemberChainHead, 0);
}

TEST_F(UndoPushTest, ClearingAndCountingTheHistories) {
  UndoSaveRecord(row);
  t.Param[row] = 1;
  Checkpoint();
  EXPECT_EQ(LastStepCount, 1);
  GetUndoStepCount();
  EXPECT_EQ(OpArg1, 1);
  for (float code : {1.0f, 3.0f}) {
    OpCode = code;
    UndoHistoryOps();
  }
  EXPECT_EQ(test::PushedStepCount(), 1);
  EXPECT_EQ(UndoHeaderNormal.RowCount, row);
  OpCode = 2;
  UndoHistoryOps();
  EXPECT_EQ(test::PushedStepCount(), 0);
  EXPECT_EQ(UndoHeaderNormal.RowCount, 0);
  EXPECT_FALSE(test::NewestPushedStep());
  // Rows appended before the next checkpoint have no state to return to and give no step.
  EditStepOps(0, 0, 3, 0, 0, 10, 0, 0);
  Checkpoint();
  EXPECT_EQ(test::PushedStepCount(), 0);
  EXPECT_EQ(UndoHeaderNormal.RowCount, row + 1);
}

TEST_F(UndoPushTest, StepBeforeTheFirstCheckpointKeepsTheRowsOnUndo) {
  OpCode = 2;
  UndoHistoryOps();
  // A change before any checkpoint: undo takes the change back and leaves the row count and the
  // chains as they are, instead of a state from before the history was cleared.
  UndoSaveRecord(row);
  t.X2[row] = 50;
  EditStepOps(0, 0, 3, 0, 0, 10, 0, 0);
  const int32_t count = t.Count;
  Checkpoint();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.X2[row], 1);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(OverlayTable.MemberChainHead[2], count);
}

}  // namespace
}  // namespace vovida
