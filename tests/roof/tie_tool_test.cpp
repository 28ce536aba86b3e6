// The tie tool on a 30 degree rafter: the 27-row block of a half tie with and without its bolt hole,
// the edge heights by option, the completion from the opposite rafter's mark (no new block, one
// member joining both rafters), a one-sided re-run dropping the hole, and the undo of a completion.
#include "roof/profile_tools/tie_tool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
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
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

// Undo gives back every whole-number column exactly and every coordinate within the tolerance below
// which the undo history does not record a change (1e-6).
void ExpectUndone(const test::RowSnapshot& before, const test::RowSnapshot& after) {
  ASSERT_EQ(before.f.size(), after.f.size());
  EXPECT_EQ(before.i, after.i);
  for (std::size_t k = 0; k < before.f.size(); ++k)
    EXPECT_NEAR(before.f[k], after.f[k], 1.5e-6) << "row +" << k / 7 << " column " << k % 7;
}

class TieToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene(8);
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    // The opposite side: a second mark of the same profile and its rafter, mirrored about x = 8.
    const test::OppositeRafter other = test::AddOppositeRafter(line_, 8, false);
    mark2_ = other.mark;
    rafter2_ = other.rafter;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  ProfileMemberInput Tie(int32_t slot0, float edge) const {
    ProfileMemberInput in;
    in.Tool = 4;
    in.Mark = mark_;
    in.Options = {slot0, 0, 0, 0, 0, 0};
    in.Params[0] = 0.2f;
    in.Params[1] = 0.01f;
    in.Params[2] = edge;
    return in;
  }

  // Runs the tie tool from the second mark (side -1, base 8).
  int32_t RunFromOtherSide(int32_t slot0, float edge) {
    CurrentRefRecord = mark2_;
    CurrentOwnerRecord = rafter2_;
    ProfileSide = -1;
    ProfileBaseX = 8;
    SetToolFlag(ToolFlagsA, 0, 4, slot0);
    ProfileTool = 4;
    SelectedIndex = -1;
    WallFlag = 0;
    ProfileReplayFlag = 1;
    ProfileToolParams.fill(1000);
    ProfileToolParams[0] = 0.2f, ProfileToolParams[1] = 0.01f, ProfileToolParams[2] = edge;
    WorkLong17 = 4712;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    xtoolnr4(ev, inp, a, b);
    ProfileReplayFlag = 0;
    return TieHeadRecord;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, mark2_ = 0, rafter_ = 0, rafter2_ = 0;
  RafterLine line_;
};

TEST_F(TieToolTest, HalfTieBlockByOption) {
  struct Case {
    const char* what;
    int32_t slot0;
    bool hole;
    double top, bottom;
  };
  const Case cases[] = {
      {"bottom edge given, no hole", 2, false, 2.6, 2.4},
      {"top edge given, with hole", 1, true, 2.4, 2.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetToolFlag(ToolFlagsA, 4, 4, c.hole ? 1 : 0);
    const int32_t count = ElementTable.Count;
    const int32_t K = BuildProfileMember(Tie(c.slot0, 2.4f));
    ASSERT_GT(K, 0);
    const auto& t = ElementTable;
    EXPECT_EQ(K, count + 24);
    EXPECT_EQ(t.Count, count + 27);
    EXPECT_EQ(t.Param[K], 40);
    EXPECT_EQ(t.Owner[K], mark_);
    EXPECT_EQ(ProfileToolParams[13], c.hole ? 1 : 0);
    for (int32_t r : {K - 23, K - 22, K - 21, K - 20}) EXPECT_EQ(t.Kind[r], 256);
    EXPECT_EQ(t.Kind[K - 19], 226);
    // Own hole group: live with the hole, placeholders without; the other end's slots are empty.
    const int32_t holeKinds[5] = {261, 250, 226, 226, 228};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(t.Kind[K - 18 + i], c.hole ? holeKinds[i] : 200) << i;
      EXPECT_EQ(t.Kind[K - 13 + i], 200) << i;
    }
    const int32_t endKinds[3] = {226, 234, 228};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t.Kind[K - 8 + i], endKinds[i]) << i;
      EXPECT_EQ(t.Kind[K - 5 + i], 200) << i;
    }
    EXPECT_EQ(t.Kind[K - 2], 236);
    EXPECT_EQ(t.Kind[K - 1], 206);
    // Top edge from the rafter (shortened 0.01 square to it) to the ridge axis.
    const double yS = -line_.Top(4);
    const double v = 4 + (yS + c.top) / TanDeg(30) + 0.01 / SinDeg(30);
    EXPECT_NEAR(std::min(t.X1[K], t.X2[K]), v, 1e-4);
    EXPECT_NEAR(std::max(t.X1[K], t.X2[K]), 4, 1e-5);
    EXPECT_NEAR(-t.Y1[K], c.top, 1e-5);
    EXPECT_NEAR(-t.Y1[K + 2], c.bottom, 1e-5);
    if (c.hole) {
      // Default hole: half the tie's depth above its bottom, half the rafter's depth from its face.
      EXPECT_NEAR(ProfileToolParams[4], 0.1, 1e-6);
      EXPECT_NEAR(ProfileToolParams[3], 0.1, 1e-5);
      EXPECT_NEAR(t.Y1[K - 18], c.bottom + 0.1, 1e-5);
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// The opposite rafter's run at the same heights fills its own slots of the block and widens the
// member to both rafters; at another height it appends a tie of its own. Undo takes the completion
// back row for row.
TEST_F(TieToolTest, CompletionFromTheOtherSide) {
  SetToolFlag(ToolFlagsA, 4, 4, 0);
  const int32_t K = BuildProfileMember(Tie(2, 2.4f));
  ASSERT_GT(K, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const test::RowSnapshot half = test::TakeRowsAnyZeroSign(K - 23, K + 3);

  EXPECT_EQ(RunFromOtherSide(2, 2.4f), K);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Param[K + 1], mark2_);
  const double yS = -line_.Top(4);
  const double v = 4 + (yS + 2.6) / TanDeg(30) + 0.01 / SinDeg(30);
  EXPECT_NEAR(std::min(t.X1[K], t.X2[K]), v, 1e-4);
  EXPECT_NEAR(std::max(t.X1[K], t.X2[K]), 8 - v, 1e-4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.State[K - 5 + i], StateShown) << i;
  EXPECT_EQ(t.Kind[K - 4], 235);
  // The length dimension runs from end to end.
  EXPECT_NEAR(t.Z1[K - 19], std::fabs((8 - 2 * 4) + 2 * (4 - (4 + (yS + 2.4) / TanDeg(30) + 0.01 / SinDeg(30)))), 1e-3);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  ExpectUndone(half, test::TakeRowsAnyZeroSign(K - 23, K + 3));

  // Another height: a block of its own.
  EXPECT_NE(RunFromOtherSide(2, 2.0f), K);
  EXPECT_EQ(t.Count, count + 27);
}

// Re-run of a stored half tie without the hole: its hole group and the other end's slots go out of
// view, the block keeps its rows.
TEST_F(TieToolTest, RerunWithoutTheHoleHidesItsGroup) {
  SetToolFlag(ToolFlagsA, 4, 4, 1);
  const int32_t K = BuildProfileMember(Tie(2, 2.4f));
  ASSERT_GT(K, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  SetToolFlag(ToolFlagsA, 4, 4, 0);
  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  ProfileSide = 1;
  ProfileBaseX = 0;
  ProfileTool = 4;
  SelectedIndex = -1;
  WallFlag = 1;
  WallLoopIndex = K;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = 0.2f, ProfileToolParams[1] = 0.01f, ProfileToolParams[2] = 2.5f, ProfileToolParams[13] = 0;
  WorkLong17 = 4712;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr4(ev, inp, a, b);
  EXPECT_EQ(SelectedIndex, 14);
  EXPECT_EQ(ElementTable.Count, count);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ElementTable.State[K - 18 + i], StateDeleted) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ElementTable.State[K - 5 + i], StateDeleted) << i;
  EXPECT_NEAR(-ElementTable.Y1[K + 2], 2.5, 1e-5);
}

}  // namespace
}  // namespace vovida
