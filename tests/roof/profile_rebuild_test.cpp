// A changed rafter rebuilds the profile's purlins in place from their stored inputs: a steeper pitch
// moves the middle purlin's top onto the new rafter (same rows, no new block); an unchanged rafter
// rebuilds nothing.
#include "roof/profile_support/profile_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_moving.h"
#include "roof/profile_tools/rafter_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "shell/tool_panel.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileRebuildTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    NotchDepth = 1000;
    ASSERT_GT(BuildProfileMember(Rafter(30)), 0);
    ProfileValueC = 0;  // no depth handed on from the rafter: the purlin's own 0.05 holds
    purlin_ = BuildProfileMember(test::SceneMiddlePurlinInput(mark_));
    ASSERT_GT(purlin_, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  ProfileMemberInput Rafter(float pitch) const { return test::SceneRafterInput(mark_, pitch); }

  // The snapshot taken when a member of the profile is opened for change.
  void Snapshot() const {
    OpCode = 11;
    OpArg1 = static_cast<float>(mark_);
    OpArg2 = 0;
    RoofProfileUpdateOps();
  }

  float Top() const {
    const auto& t = ElementTable;
    float top = 1e9f;
    for (int32_t r = purlin_; r < purlin_ + 4; ++r) top = std::min({top, t.Y1[r], t.Y2[r]});
    return -top;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, purlin_ = 0;
};

TEST_F(ProfileRebuildTest, SteeperRafterMovesThePurlin) {
  const float before = Top();
  Snapshot();
  const int32_t count = ElementTable.Count;
  ASSERT_GT(BuildProfileMember(Rafter(35)), 0);
  const RafterLine line = CurrentRafterLine();
  EXPECT_EQ(ProfileMembersRebuilt, 1);
  EXPECT_EQ(ElementTable.Count, count);
  // The purlin keeps its outer edge at 2.0 and sits 0.05 (square) under the new top line.
  EXPECT_NEAR(Top(), line.Top(2.0) - 0.05 / CosDeg(35), 1e-4);
  EXPECT_GT(Top(), before);
  EXPECT_EQ(ElementTable.Param[purlin_], 50);
}

// An eaves detail of the profile is rebuilt in place with the purlin: its measure rows follow the
// steeper rafter.
TEST_F(ProfileRebuildTest, SteeperRafterRebuildsTheEaves) {
  const auto& t = ElementTable;
  const int32_t w = test::DriveScenePlainEaves(mark_, mark_ + 51, 0.8f, ProfileBaseX, plan_->Wall(2));
  ASSERT_GT(w, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const float height = t.Z1[w - 6], slope = t.Z1[w - 1];
  Snapshot();
  const int32_t count = t.Count;
  ASSERT_GT(BuildProfileMember(Rafter(35)), 0);
  EXPECT_EQ(ProfileMembersRebuilt, 2);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Param[w], 12);
  EXPECT_NE(t.Z1[w - 6], height);
  EXPECT_NE(t.Z1[w - 1], slope);
  EXPECT_NEAR(t.Z1[w - 1], (4.0 + 0.8) / CosDeg(35), 1e-3);  // the slope length from the new eaves end
}

// A longer boarding overhang alone (same pitch and heights) rebuilds the eaves detail and not the
// purlin.
TEST_F(ProfileRebuildTest, BoardingChangeRebuildsOnlyTheEaves) {
  const int32_t w = test::DriveScenePlainEaves(mark_, mark_ + 51, 0.8f, ProfileBaseX, plan_->Wall(2));
  ASSERT_GT(w, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const float purlinTop = Top();
  Snapshot();
  ProfileMemberInput in = Rafter(30);
  in.Params[15] = 0.1f;
  ASSERT_GT(BuildProfileMember(in), 0);
  EXPECT_EQ(ProfileMembersRebuilt, 1);
  EXPECT_EQ(Top(), purlinTop);
  EXPECT_EQ(ElementTable.Param[w], 12);
}

TEST_F(ProfileRebuildTest, UnchangedRafterRebuildsNothing) {
  Snapshot();
  ASSERT_GT(BuildProfileMember(Rafter(30)), 0);
  EXPECT_EQ(ProfileMembersRebuilt, 0);
  EXPECT_EQ(ProfileRafterPanelRestores, 0);
}

// A rebuild started from the rafter tool gives the panel back to the rafter tool: its stored
// parameters (the new pitch) loaded, the rafter re-run with them, and the eaves overhang (parameter
// 19, kept as stored) next; the eaves rebuild also brings the snapshot's boarding up to date. A
// rebuild from another tool leaves the panel to that tool.
TEST_F(ProfileRebuildTest, RebuildFromTheRafterToolGivesThePanelBack) {
  struct Case {
    const char* name;
    float pitch, boarding;
  } cases[] = {{"full rebuild", 35, 0}, {"eaves rebuild", 35, 0.1f}};
  ASSERT_GT(test::DriveScenePlainEaves(mark_, mark_ + 51, 0.8f, ProfileBaseX, plan_->Wall(2)), 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProfileUpdateState();
    Snapshot();
    ProfileMemberInput in = Rafter(c.pitch);
    in.Params[15] = c.boarding;
    const int32_t count = ElementTable.Count;
    // The entry line and the member buttons of the tool that was asking before.
    forms::Form1& f = *Form1;
    platform::Control* entry[] = {&f.Text1[1], &f.Bezeichnung7, &f.toolb2,   &f.beftool[0],
                                  &f.Befehl29, &f.Befehl30,     &f.Command10, &f.Bezeichnung33};
    for (platform::Control* e : entry) e->SetVisible(true);
    f.Show();
    ASSERT_GT(BuildProfileMember(in), 0);
    for (platform::Control* e : entry) EXPECT_FALSE(e->Visible()) << e->Name();
    EXPECT_TRUE(f.Visible());  // hidden while the members re-ran, then shown as it was
    EXPECT_EQ(ProfileRafterPanelRestores, 1);
    EXPECT_EQ(ProfileTool, 1);
    EXPECT_EQ(SelectedIndex, 20);
    EXPECT_EQ(ProfileToolParams[8], c.pitch);
    EXPECT_EQ(ProfileToolParams[19], 4);
    EXPECT_EQ(ElementTable.Count, count);  // the re-run rewrites the rafter in place
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  // The boarding the eaves rebuild saw is the snapshot's now: the same profile again rebuilds nothing.
  const ProfileSnapshotStore kept = ProfileSnapshot;
  ResetProfileUpdateState();
  ProfileSnapshot = kept;
  ProfileMemberInput in = Rafter(35);
  in.Params[15] = 0.1f;
  ASSERT_GT(BuildProfileMember(in), 0);
  EXPECT_EQ(ProfileMembersRebuilt, 0);
  EXPECT_EQ(ProfileRafterPanelRestores, 0);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// The dimension rows of a purlin on its rafter: recomputed after a rebuild, shifted by a move, and
// hidden with the rafter's own block when the rafter is deleted.
class RafterMovingTest : public ProfileRebuildTest {
 protected:
  void SetUp() override {
    ProfileRebuildTest::SetUp();
    rafter_ = mark_ + 51;
    ASSERT_EQ(ElementTable.Param[rafter_], 10);
  }
  int32_t rafter_ = 0;
};

TEST_F(RafterMovingTest, RebuildRecomputesThePurlinRows) {
  auto& t = ElementTable;
  const int32_t place = purlin_ - 5, notch = purlin_ - 3, distance = purlin_ - 4;
  ASSERT_EQ(t.Kind[place], 204);
  ASSERT_EQ(t.Kind[distance], 202);
  const float z1 = t.Z1[place], z2 = t.Z2[place], d = t.Z1[notch], h = t.Z1[distance];
  t.Z1[place] = t.Z2[place] = t.Z1[notch] = t.Z1[distance] = 99;
  Sp_versch(0, 0, rafter_, 3);
  EXPECT_NEAR(t.Z1[place], z1, 1e-4);
  EXPECT_NEAR(t.Z2[place], z2, 1e-4);
  EXPECT_NEAR(t.Z1[notch], d, 1e-4);
  EXPECT_NEAR(t.Z1[distance], h, 1e-4);
  // A row that is not a rafter head changes nothing.
  t.Z1[distance] = 99;
  Sp_versch(0, 0, purlin_, 3);
  EXPECT_EQ(t.Z1[distance], 99);
}

TEST_F(RafterMovingTest, MoveShiftsThePlaceAlongTheSlope) {
  auto& t = ElementTable;
  const int32_t place = purlin_ - 5;
  const float z2 = t.Z2[place], y1 = t.Y1[place];
  Sp_versch(0.1f, 0, rafter_, 1);
  EXPECT_NEAR(t.Z2[place], z2 - 0.1 / CosDeg(30), 1e-5);
  EXPECT_NEAR(t.Y1[place], y1 - 0.1 * TanDeg(30), 1e-5);
}

TEST_F(RafterMovingTest, DeleteHidesTheRows) {
  const auto& t = ElementTable;
  Sp_versch(0, 0, rafter_, 2);
  for (int32_t n : {purlin_ - 5, purlin_ - 4, purlin_ - 3}) EXPECT_EQ(t.State[n], StateDeleted) << n;
  EXPECT_TRUE(IsLiveState(t.State[purlin_]));
  if (t.Kind[rafter_ - 10] > 200) {
    for (int32_t n = rafter_ - 13; n <= rafter_ - 6; ++n) EXPECT_EQ(t.State[n], StateDeleted) << n;
  }
}

}  // namespace
}  // namespace vovida
