// Profile mark records on the 10 x 8 m outline: a mark on a wall line with its number and place,
// the refused second mark, reused numbers, a new profile with its block of rows, the refusal when
// every profile number is taken, and the deletion of a mark with its roof faces.
#include "roof/profile_mark_records.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "roof/profile_marks.h"
#include "roof_plan_builder.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileMarkRecordsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 2;
  }
  static int32_t Op(int16_t nr) {
    schnittmarke(nr);
    return ElementTable.Count;
  }
  static int32_t MarkOn(int32_t line, float angle) {
    WorkLong23 = line;
    ProfileLineAngle = angle;
    CurrentOwnerRecord = 0;
    const int32_t before = ElementTable.Count;
    CurrentOverlay = 3;
    const int32_t after = Op(2);
    CurrentOverlay = 2;
    return after > before ? after : 0;
  }
};

TEST_F(ProfileMarkRecordsTest, MarkStandsOnItsLineAndTakesTheLowestFreeNumber) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t m1 = MarkOn(plan.Wall(2), 90);
  ASSERT_GT(m1, 0);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[m1], 231);
  EXPECT_FLOAT_EQ(t.X1[m1], 5);
  EXPECT_FLOAT_EQ(t.Y1[m1], -8);  // the mid-point's y, negated
  EXPECT_EQ(t.Param[m1], 1);
  EXPECT_EQ(t.Z1[m1], 3);
  EXPECT_EQ(t.Z2[m1], plan.Wall(2));
  EXPECT_EQ(t.Owner[plan.Wall(2)], m1);
  EXPECT_EQ(CurrentParam, 1);
  // A second mark on the same line is refused.
  platform::headless::ExpectMsgBox(1, UiText[431]);
  EXPECT_EQ(MarkOn(plan.Wall(2), 90), 0);
  // Numbers are reused: with 1, 2, 3 and 2 deleted the next mark is 2.
  const int32_t m2 = MarkOn(plan.Wall(4), -90);
  const int32_t m3 = MarkOn(plan.Wall(1), 0);
  EXPECT_EQ(t.Param[m2], 2);
  EXPECT_EQ(t.Param[m3], 3);
  ElementTable.State[m2] = StateDeleted;
  ElementTable.Owner[plan.Wall(4)] = 0;
  EXPECT_EQ(t.Param[MarkOn(plan.Wall(3), 180)], 2);
}

TEST_F(ProfileMarkRecordsTest, NewProfileGetsTheFirstFreeNumberAndItsRowBlock) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  OpCode = static_cast<float>(plan.Wall(2));
  CurrentRefRecord = 0;
  Op(6);
  const int32_t m = CurrentRefRecord;
  ASSERT_GT(m, 0);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[m], 231);
  EXPECT_EQ(CurrentOverlay, 3);
  EXPECT_EQ(t.Z1[m], 3);
  EXPECT_EQ(t.Count, m + ProfileRowBlock);
  EXPECT_EQ(t.Kind[m + 2], 110);
  EXPECT_EQ(t.Kind[m + 3], 110);
  EXPECT_FLOAT_EQ(t.X1[m + 2], t.X1[m + 3]);  // side +1
  EXPECT_EQ(t.Kind[m + ProfileEavesOffset], 110);
  EXPECT_EQ(t.Owner[m + ProfileRafterOffset], m);
  EXPECT_EQ(t.Code[m + ProfileRowBlock] % 10, 3);  // the block closes the edit step
  // The profile-side mark at + 8.
  EXPECT_EQ(t.Kind[m + 8], 231);
  EXPECT_EQ(t.Param[m + 8], t.Param[m]);
  EXPECT_EQ(OverlayTable.MemberChainTail[3], m + 2);
}

TEST_F(ProfileMarkRecordsTest, NoFreeProfileNumberIsRefusedWithoutWritingAnything) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  for (int32_t o = 3; o <= OverlayTableColumns::Size; ++o) OverlayTable.MemberChainTail[o] = 1;
  const int32_t count = ElementTable.Count;
  const int32_t planHead = OverlayTable.MemberChainHead[2], planLines = OverlayTable.LineChainLast[2];
  OpCode = static_cast<float>(plan.Wall(2));
  platform::headless::ExpectMsgBox(1, "Profil");
  Op(6);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(OverlayTable.MemberChainHead[2], planHead);
  EXPECT_EQ(OverlayTable.LineChainLast[2], planLines);
  EXPECT_EQ(ElementTable.Owner[plan.Wall(2)], 0);
}

TEST_F(ProfileMarkRecordsTest, DeletingAMarkTakesItsRoofFacesAndFreesItsLine) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m1 = plan.Mark(2, 90, profile);
  const int32_t m2 = plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  UpdateProfileMarks(3, 0, 0);
  ASSERT_EQ(test::RoofPlan::ModelFaces().size(), 8u);
  CurrentRefRecord = m1;
  Op(3);
  EXPECT_EQ(ElementTable.State[m1], StateDeleted);
  EXPECT_EQ(ElementTable.Owner[plan.Wall(2)], 0);
  EXPECT_EQ(ElementTable.Z2[plan.Wall(2)], 0);
  for (const auto& r : test::RoofPlan::ModelFaces()) EXPECT_EQ(r.owner, m2);
  EXPECT_EQ(CurrentRefRecord, m2);
}

}  // namespace
}  // namespace vovida
