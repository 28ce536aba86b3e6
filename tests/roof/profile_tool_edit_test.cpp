// A profile edit carried into the floor plan and taken back: a middle purlin of the profile with
// its copy in the floor plan; the purlin re-run with a larger section changes the copy's section
// (its length stays), a copy elsewhere is left alone, and one undo restores profile and plan.
#include "roof/profile_support/profile_tool_edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/create_member.h"
#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/purlin_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ProfileToolEditTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    overlay_ = CurrentOverlay;
    NotchDepth = 1000;
    rafter_ = test::BuildSceneRafter(mark_);
    ProfileValueC = 0;
    head_ = BuildProfileMember(test::SceneMiddlePurlinInput(mark_));
    top_ = ProfileValueB;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // A plan purlin of the mark across the section, its outer face at profile offset h, its top at
  // the given height, from t = -3 to t = 3 along the wall.
  int32_t PlanPurlin(double h, double top) {
    const auto& t = ElementTable;
    const double x0 = t.X1[mark_], y0 = -t.Y1[mark_], s = SinDeg(t.Angle[mark_]), c = CosDeg(t.Angle[mark_]);
    auto at = [&](double off, double along, float& x, float& y) {
      x = static_cast<float>(x0 - along * s + off * c);
      y = static_cast<float>(y0 - off * s - along * c);
    };
    CurrentOverlay = 2;
    CurrentRefRecord = mark_;
    CreateMemberArgs a;
    at(h, -3, a.X1, a.Y1);
    at(h, 3, a.X2, a.Y2);
    a.Z1 = a.Z2 = static_cast<float>(top);
    a.Category = 50;
    a.CodeValue = 2;
    a.Width = 0.14f, a.Height = 0.2f;
    at(h + 0.14, 3, a.X3, a.Y3);
    at(h + 0.14, -3, a.X4, a.Y4);
    a.X5 = a.X1, a.Y5 = a.Y1, a.X6 = a.X2, a.Y6 = a.Y2, a.X7 = a.X3, a.Y7 = a.Y3, a.X8 = a.X4, a.Y8 = a.Y4;
    CreateMember(a);
    CurrentOverlay = overlay_;
    return a.Result;
  }

  // The member is picked for a change: the old outlines are shown, then its tool runs on new values.
  void ChangePurlin(float width, float height) {
    CurrentOverlay = overlay_;
    CurrentRefRecord = mark_;
    OpCode = 11, OpArg1 = static_cast<float>(mark_), OpArg2 = 1;
    RoofProfileUpdateOps();
    CurrentOwnerRecord = rafter_;
    ProfileSide = 1;
    ProfileBaseX = 0;
    ProfileTool = 5;
    SelectedIndex = -1;
    WallFlag = 1;
    WallLoopIndex = head_;
    SkipProfileUpdateFlag = 0;
    ProfileToolParams.fill(1000);
    ProfileToolParams[0] = width, ProfileToolParams[1] = height, ProfileToolParams[2] = 0.05f;
    ProfileToolParams[4] = ProfileToolParams[5] = 0, ProfileToolParams[6] = 2.0f;
    WorkLong17 = 4712;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    xtoolnr5(ev, inp, a, b);
  }

  static MemberFrameArgs Frame(int32_t r) {
    MemberFrameArgs f;
    f.Row = r;
    GetMemberFrame(f);
    return f;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, overlay_ = 0, rafter_ = 0, head_ = 0;
  float top_ = 0;
};

TEST_F(ProfileToolEditTest, EditApplyUndoRoundTrip) {
  ASSERT_GT(head_, 0);
  const int32_t copy = PlanPurlin(2.0, top_);
  const int32_t elsewhere = PlanPurlin(5.0, top_);
  ASSERT_GT(copy, 0);
  ASSERT_GT(elsewhere, 0);
  ASSERT_EQ(ElementTable.Owner[copy], mark_);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  PlanMode = 10;
  const int32_t last = ElementTable.Count;
  const test::RowSnapshot before = test::TakeRows(head_ - 7, last);

  ChangePurlin(0.16f, 0.24f);
  ASSERT_EQ(SelectedIndex, 9);
  const MemberFrameArgs f = Frame(copy);
  EXPECT_NEAR(f.Width, 0.16, 1e-5);
  EXPECT_NEAR(f.Height, 0.24, 1e-5);
  EXPECT_NEAR(PointDistance(f.A0X, f.A0Y, f.A1X, f.A1Y), 6, 1e-4);  // the length stays
  const MemberFrameArgs other = Frame(elsewhere);
  EXPECT_NEAR(other.Width, 0.14, 1e-5);
  EXPECT_NEAR(other.Height, 0.2, 1e-5);

  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  const test::RowSnapshot after = test::TakeRows(head_ - 7, last);
  test::ReportRowDifferences(before, after);
}

// Outside the roof-profile mode, or without the profile's mark below the overlay's member chain,
// nothing in the plan changes.
TEST_F(ProfileToolEditTest, OnlyInTheProfileModeWithItsMark) {
  const int32_t copy = PlanPurlin(2.0, top_);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  PlanMode = 1;
  ChangePurlin(0.16f, 0.24f);
  EXPECT_NEAR(Frame(copy).Width, 0.14, 1e-5);
}

}  // namespace
}  // namespace vovida
