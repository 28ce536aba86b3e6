// The notch marks of other profiles' rafters on a profile's purlins: a ridge purlin under both roof
// sides gets the mark of the opposite side's rafter (appended once, rewritten in place), the depth
// label by the standard notch depth, hiding by member, by the rafter's supports and by profile, and
// one undo step restoring what a hide changed.
#include "roof/profile_support/profile_notch_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ProfileNotchMarksTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene(8);
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    // The other roof side: a profile of its own (mark, base row at mark + 3 with the base x 8) and
    // its rafter, mirrored about x = 8, meeting the first at the ridge x = 4.
    const test::OppositeRafter other = test::AddOppositeRafter(line_, 8, true);
    mark2_ = other.mark;
    rafter2_ = other.rafter;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // A ridge purlin of the first profile centred under the ridge, 0.14 wide, 0.05 of rafter left above it.
  int32_t RidgePurlin() {
    ProfileMemberInput in;
    in.Tool = 2;
    in.Mark = mark_;
    in.Options = {5, 10, 0, 0, 0, 0};
    in.Params[0] = 0.14f;
    in.Params[1] = 0.20f;
    in.Params[2] = 0.05f;
    return BuildProfileMember(in);
  }

  // The live notch marks of the overlay whose Ref is the profile `ref`.
  static std::vector<int32_t> Marks(int32_t ref) {
    std::vector<int32_t> found;
    const auto& t = ElementTable;
    for (int32_t n = 1; n < t.Count; ++n)
      if ((t.Kind[n] == 204 || t.Kind[n] == 205) && t.Kind[n + 1] == 219 && t.Ref[n] == ref && IsLiveState(t.State[n]))
        found.push_back(n);
    return found;
  }

  static void Ops(int op, int32_t row) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(row);
    ProfileEditRefreshOps();
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, mark2_ = 0, rafter_ = 0, rafter2_ = 0;
  RafterLine line_;
};

// Building the ridge purlin marks the notch of the opposite rafter (its own rafter's notch is in
// the purlin's block); running the refresh again changes nothing.
TEST_F(ProfileNotchMarksTest, OppositeRafterGetsItsMarkOnce) {
  const int32_t H = RidgePurlin();
  ASSERT_GT(H, 0);
  EXPECT_TRUE(Marks(mark_).empty());
  const std::vector<int32_t> marks = Marks(mark2_);
  ASSERT_EQ(marks.size(), 1u);
  const int32_t f = marks[0];
  const auto& t = ElementTable;
  const double c = CosDeg(30), xc = 4 + 0.07, top = line_.Top(4 - 0.07);
  EXPECT_EQ(t.Kind[f], 205);
  EXPECT_EQ(t.Owner[f], 300);
  EXPECT_NEAR(t.X1[f], xc, 1e-5);
  EXPECT_NEAR(t.Y1[f], top, 1e-5);  // the notch point on the rafter's top edge above the corner
  EXPECT_NEAR(t.X2[f], 8, 1e-6);
  EXPECT_EQ(t.Y2[f], 1);
  // Along the rafter: from the ridge end to the notch, from the eaves end to the notch.
  EXPECT_NEAR(t.Z2[f], (4 - 0.07 - line_.EavesX) / c, 1e-4);
  EXPECT_NEAR(t.Z1[f], 0.07 / c, 1e-4);
  EXPECT_EQ(t.Ref[f + 1], mark2_);
  EXPECT_NEAR(t.Z1[f + 1], 0.05, 1e-5);  // depth of the corner below the top edge
  EXPECT_NEAR(t.Y1[f + 1], top - 0.05 / c, 1e-5);
  EXPECT_EQ(t.X2[f + 1], 450);
  EXPECT_EQ(t.State[f + 1], StateShown);

  const int32_t count = t.Count;
  Ops(1, H);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(Marks(mark2_), marks);
}

// The depth label: hidden when the depth is the standard one (rafter 0.2 deep, 0.05 left above:
// notch depth 0.15), shown otherwise and always without a standard.
TEST_F(ProfileNotchMarksTest, DepthLabelByStandardNotchDepth) {
  const int32_t H = RidgePurlin();
  const int32_t f = Marks(mark2_).at(0);
  struct Case {
    float notchDepth;
    int32_t state;
  } cases[] = {{0.15f, StateDeleted}, {0.145f, StateShown}, {1000, StateShown}, {0.1505f, StateDeleted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notchDepth);
    NotchDepth = c.notchDepth;
    Ops(1, H);
    EXPECT_EQ(Marks(mark2_), std::vector<int32_t>{f});
    EXPECT_EQ(ElementTable.State[f + 1], c.state);
  }
}

TEST_F(ProfileNotchMarksTest, HidingByMemberSupportsAndProfile) {
  const int32_t H = RidgePurlin();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t f = Marks(mark2_).at(0);
  const test::RowSnapshot before = test::TakeRows(f, f + 1);

  // The member's own profile hides nothing of another profile; the purlin hides the mark at its corner.
  Ops(4, rafter_);
  EXPECT_EQ(Marks(mark2_).size(), 1u);
  Ops(2, H);
  EXPECT_TRUE(Marks(mark2_).empty());
  EXPECT_EQ(ElementTable.State[f + 1], StateDeleted);
  // Taking the step back brings the mark back.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(test::TakeRows(f, f + 1).i, before.i);

  // The supports of the opposite rafter: the first profile's ridge purlin hides the mark; asked
  // for the first profile's own rafter, its own purlin is skipped.
  Ops(3, rafter_);
  EXPECT_EQ(Marks(mark2_).size(), 1u);
  Ops(3, rafter2_);
  EXPECT_EQ(OpCode, 2);
  EXPECT_TRUE(Marks(mark2_).empty());

  // A hidden mark is not found again: the refresh appends a new one; the profile's rafter hides it.
  Ops(1, H);
  const std::vector<int32_t> again = Marks(mark2_);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_GT(again[0], f);
  Ops(4, rafter2_);
  EXPECT_TRUE(Marks(mark2_).empty());
}

// A member that does not reach the rafter gets no mark.
TEST_F(ProfileNotchMarksTest, MemberBelowTheRafterGetsNone) {
  const int32_t H = RidgePurlin();
  const int32_t f = Marks(mark2_).at(0);
  Ops(4, rafter2_);
  // The purlin lowered by 0.5: the rafter's lower edge no longer runs through its edge.
  for (int i = 0; i < 4; ++i) ElementTable.Y1[H + i] += 0.5f, ElementTable.Y2[H + i] += 0.5f;
  const int32_t count = ElementTable.Count;
  Ops(1, H);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(Marks(mark2_).empty());
  (void)f;
}

}  // namespace
}  // namespace vovida
