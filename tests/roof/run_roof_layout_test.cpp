// The roof layout commands on the 10 x 8 m gable roof: the whole layout again after the question,
// the active face alone, both taken back by one undo with the rows they replaced, the deletes with
// their storey guard, and the canopy width at a verge.
#include "roof/run_roof_layout.h"

#include <gtest/gtest.h>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "roof/profile_marks.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::RoofPlan;

class RunRoofLayoutTest : public test::ProgramTest {
 protected:
  int32_t m1 = 0, m2 = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    UpperStoreyCount = 1;
    CurrentStorey = 1;
    RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    m1 = plan.Mark(2, 90, profile);
    m2 = plan.Mark(4, -90, profile);
    plan.Overhang(1, 0.3);
    plan.Overhang(3, 0.3);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  static void Event(int32_t e, int32_t a = 0) {
    int32_t result = 0, b = 0;
    RunRoofLayout(e, result, a, b);
  }
  static int Owned(int32_t mark) {
    int n = 0;
    for (const auto& r : RoofPlan::ModelFaces()) n += r.owner == mark;
    return n;
  }
};

TEST_F(RunRoofLayoutTest, WholeLayoutAgainReplacesTheOldOneAndUndoBringsItBack) {
  Event(18);
  ASSERT_EQ(RoofPlan::ModelFaces().size(), 8u);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto before = RoofPlan::ModelFaces();
  platform::headless::ExpectMsgBox(1, UiText[300]);
  Event(18);
  EXPECT_EQ(RoofPlan::ModelFaces().size(), 8u);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  const auto after = RoofPlan::ModelFaces();
  ASSERT_EQ(after.size(), 8u);
  for (const auto& r : before) EXPECT_TRUE(test::HasSegment(after, r.x1, r.y1, r.x2, r.y2, r.kind));
  // Cancel leaves everything.
  platform::headless::ExpectMsgBox(2, UiText[300]);
  const int32_t count = ElementTable.Count;
  Event(18);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(RunRoofLayoutTest, ActiveFaceAloneAndItsDeletedRowsComeBackWithUndo) {
  Event(18);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentRefRecord = m1;
  platform::headless::ExpectMsgBox(1, UiText[299]);
  const int32_t count = ElementTable.Count;
  Event(19);
  EXPECT_EQ(Owned(m1), 4);
  EXPECT_EQ(Owned(m2), 4);
  EXPECT_GT(ElementTable.Count, count);  // the face was written anew
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(Owned(m1), 4) << "the rows the active layout deleted are back";
}

TEST_F(RunRoofLayoutTest, DeletesKeepToTheRoofStorey) {
  Event(18);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  UpperStoreyCount = 2;
  platform::headless::ExpectMsgBox(1, UiText[301]);
  Event(17);
  EXPECT_EQ(RoofPlan::ModelFaces().size(), 8u);
  UpperStoreyCount = 1;
  CurrentRefRecord = m2;
  Event(20);
  EXPECT_EQ(Owned(m2), 0);
  EXPECT_EQ(Owned(m1), 4);
  Event(17);
  EXPECT_TRUE(RoofPlan::ModelFaces().empty());
}

TEST_F(RunRoofLayoutTest, CanopyWidthAtAVergeWithoutALayoutIsKeptForTheNextOne) {
  // The preview's verge names the gable line it used; without a layout in the model the width goes
  // onto that line and the preview is laid out again with it.
  UpdateProfileMarks(1, 0, 0);
  const auto preview = RoofPlan::PreviewFaces();
  int32_t verge = 0;
  for (int32_t r = ElementTable.UpperZoneNext; r > ElementTable.Capacity - UpperZoneRows; --r)
    if (ElementTable.Kind[r] == 5 && ElementTable.Ref[r] == 21 && ElementTable.X1[r] < 0) verge = r;
  ASSERT_GT(verge, 0);
  const int32_t gable = ElementTable.Param[verge];
  CanopyWidth = 0.8f;
  Event(16, verge);
  EXPECT_FLOAT_EQ(ElementTable.Z2[gable], 0.8f);
  EXPECT_TRUE(test::HasSegment(RoofPlan::PreviewFaces(), -0.8, 8.5, 10.3, 8.5, 6));
}

}  // namespace
}  // namespace vovida
