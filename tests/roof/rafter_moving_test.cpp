// Keeping members in line with a profile rafter: the rows measured from the profile's base row
// after a rebuild, on both roof sides, and a tie that ended at the rafter's end following a move.
#include "roof/profile_tools/rafter_moving.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_trim.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/dormer_state.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class RafterFollowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene(8);
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    rafter2_ = test::AddOppositeRafter(line_, 8, false).rafter;
    ProfileValueC = 0;
    member_ = BuildProfileMember(test::SceneMiddlePurlinInput(mark_));
    ASSERT_GT(member_, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0, rafter2_ = 0, member_ = 0;
  RafterLine line_;
};

// Categories 12, 14 and 130 measure the first point of their row m - 1 from the ends of the base
// row (the owner of the rafter's owner) along the rafter's direction.
TEST_F(RafterFollowTest, RowsFromTheBaseRowAfterARebuild) {
  auto& t = ElementTable;
  struct Case {
    int32_t category, kindUp, kindDown;
  };
  const Case cases[] = {{12, 213, 214}, {14, 215, 216}, {130, 250, 251}};
  for (const int32_t R : {rafter_, rafter2_}) {
    ASSERT_EQ(t.Owner[R], mark_);
    const int32_t B = t.Owner[mark_];
    ASSERT_TRUE(t.IsRef(B));
    const bool up = t.Angle[R] > 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "rafter " << R << " category " << c.category);
      const int32_t n = member_ - 1;
      t.Param[member_] = c.category;
      t.Kind[n] = up ? c.kindUp : c.kindDown;
      t.X1[n] = 1.3f, t.Y1[n] = 2.1f;  // a drawing row: the height as it is
      t.Z1[n] = t.Z2[n] = 99;
      Sp_versch(0, 0, R, 3);
      // The distance of an end Q of B from the point, along the rafter (heights upward).
      const double a = t.Angle[R];
      auto along = [&](double qx, double qy) { return (qx - 1.3) * CosDeg(a) + (-qy - 2.1) * SinDeg(a); };
      const double g1 = along(t.X1[B], t.Y1[B]), g2 = along(t.X2[B], t.Y2[B]);
      const double nearEnd = up ? -g1 : g2, farEnd = up ? g2 : -g1;
      if (c.category == 14) {
        EXPECT_NEAR(t.Z1[n], nearEnd, 1e-4);
        EXPECT_EQ(t.Z2[n], 99);
      } else if (c.category == 130) {
        EXPECT_NEAR(t.Z2[n], nearEnd, 1e-4);
        EXPECT_NEAR(t.Z1[n], farEnd, 1e-4);
      } else {
        EXPECT_NEAR(t.Z1[n], farEnd, 1e-4);
        EXPECT_EQ(t.Z2[n], 99);
      }
      // The other side's kind is not this member's row: left alone.
      t.Kind[n] = up ? c.kindDown : c.kindUp;
      t.Z1[n] = 99;
      Sp_versch(0, 0, R, 3);
      EXPECT_EQ(t.Z1[n], 99);
      // A move does not change them; a delete hides them.
      t.Kind[n] = up ? c.kindUp : c.kindDown;
      Sp_versch(0.1f, 0, R, 1);
      EXPECT_EQ(t.Z1[n], 99);
      t.State[n] = StateShown;
      Sp_versch(0, 0, R, 2);
      EXPECT_EQ(t.State[n], StateDeleted);
    }
  }
}

// A tie whose two ends lay at the rafter's end before the move is trimmed to the end's new place;
// 0.001 away it is not. The move's marked list, pick registers and scratch row come back unchanged.
TEST_F(RafterFollowTest, TieAtTheRafterEndFollowsAMove) {
  auto& t = ElementTable;
  const int32_t m = member_;
  t.Param[m] = 40;
  const bool up = t.Angle[rafter_] > 0;
  const float pw = 0.1f;
  for (const float gap : {0.0f, 0.001f}) {
    SCOPED_TRACE(gap);
    // The tie's ends at the rafter's end before the move, then the rafter moved by pw.
    const float end = up ? t.X2[rafter_] : t.X1[rafter_];
    for (const int32_t r : {m, m + 2}) (up ? t.X2[r] : t.X1[r]) = end + gap;
    for (const int32_t r : {rafter_, rafter_ + 1, rafter_ + 2, rafter_ + 3}) t.X1[r] += pw, t.X2[r] += pw;
    PendingTrimRequests.clear();
    RecordList.Count = 0;
    WorkLong5 = 7;
    PickDX = 1.5f, PickDY = -2.5f;
    const int32_t s = t.Capacity;
    const float scratchX = t.X1[s];
    Sp_versch(pw, 0, rafter_, 1);
    EXPECT_EQ(PendingTrimRequests.size(), gap == 0 ? 1u : 0u);
    EXPECT_EQ(RecordList.Count, 0);
    EXPECT_EQ(WorkLong5, 7);
    EXPECT_EQ(PickDX, 1.5f);
    EXPECT_EQ(PickDY, -2.5f);
    EXPECT_EQ(t.X1[s], scratchX);
  }
}

// A member of the dormer in input (kind 100, owned by the dormer's profile) moves its place along
// the slope with the rafter, keeps it on a rebuild and is hidden with the rafter; a member of
// another dormer, or any while no dormer is in input, is left alone.
TEST_F(RafterFollowTest, DormerMemberMatchedByTheDormerProfile) {
  auto& t = ElementTable;
  const int32_t m = member_, place = member_ - 5;
  ASSERT_EQ(t.Kind[place], 204);
  const int32_t kind = t.Kind[m], owner = t.Owner[m];
  const int32_t dormer = mark_ + 1;
  t.Kind[m] = 100;
  t.Owner[m] = dormer;
  struct Case {
    int32_t profile, mode;
    double shift;  // expected change of Z2
    bool hidden;
  };
  const float pw = 0.1f;
  const double a = t.Angle[rafter_];
  const Case cases[] = {
      {dormer, 1, -pw / CosDeg(a), false}, {dormer, 3, 0, false}, {dormer, 2, 0, true},
      {dormer + 1, 1, 0, false},           {0, 1, 0, false},      {0, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profile << " mode " << c.mode);
    DormerProfileRecord = c.profile;
    t.State[place] = StateShown;
    t.Z2[place] = 1.0f;
    Sp_versch(c.mode == 1 ? pw : 0, 0, rafter_, c.mode);
    EXPECT_NEAR(t.Z2[place], 1.0 + c.shift, 1e-6);
    EXPECT_EQ(t.State[place], c.hidden ? StateDeleted : StateShown);
  }
  DormerProfileRecord = 0;
  t.Kind[m] = kind;
  t.Owner[m] = owner;
}

}  // namespace
}  // namespace vovida
