// A profile edit carried into the floor plan and taken back: a middle purlin of the profile with
// its copy in the floor plan; the purlin re-run with a larger section changes the copy's section
// (its length stays), a copy elsewhere is left alone, and one undo restores profile and plan.
#include "roof/profile_support/profile_tool_edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "geometry/create_member.h"
#include "geometry/member_block.h"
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

// A middle purlin of the profile moved or deleted by the plan commands: its copy in the floor plan,
// lying on the faces of the purlin's cross-section along the wall line under the mark, moves by
// the same shift (along the section, and up by the lift) or is deleted; a copy elsewhere is left
// alone, and one undo restores everything bit for bit.
class ProfileMemberMoveTest : public ProfileToolEditTest {
 protected:
  // The copy of the profile purlin in the floor plan as the purlin's faces give it: across the
  // section between the offsets of corners 2 and 3 (plus `shift`), its top at the height of
  // corner 3, from t = -3 to t = 3 along the wall.
  int32_t PlanCopy(double shift = 0) {
    const auto& t = ElementTable;
    ElementBaseLines l;
    base_lines_detail::ReadElementBaseLines(head_, l);
    const double base = t.X1[mark_ + 3];
    const double La = l.Bx - base + shift, width = PointDistance(l.Bx, l.By, l.Cx, l.Cy);
    const double height = PointDistance(l.Ax, l.Ay, l.Bx, l.By);
    const int32_t wall = static_cast<int32_t>(t.Z2[mark_]);
    const double s = SinDeg(t.Angle[mark_]), c = CosDeg(t.Angle[mark_]);
    // Plan points measured from the wall line's start: offset h across the wall, t along it.
    const double gx = t.X1[wall], gy = t.Y1[wall], aw = t.Angle[wall];
    auto at = [&](double h, double along, float& x, float& y) {
      x = static_cast<float>(gx + h * c + along * CosDeg(aw));
      y = static_cast<float>(gy - h * s - along * SinDeg(aw));
    };
    CurrentOverlay = 2;
    CurrentRefRecord = mark_;
    CreateMemberArgs a;
    at(La, -3, a.X1, a.Y1);
    at(La, 3, a.X2, a.Y2);
    a.Z1 = a.Z2 = -l.Cy;
    a.Category = 50;
    a.CodeValue = 2;
    a.Width = static_cast<float>(width), a.Height = static_cast<float>(height);
    at(La + width, 3, a.X3, a.Y3);
    at(La + width, -3, a.X4, a.Y4);
    a.X5 = a.X1, a.Y5 = a.Y1, a.X6 = a.X2, a.Y6 = a.Y2, a.X7 = a.X3, a.Y7 = a.Y3, a.X8 = a.X4, a.Y8 = a.Y4;
    CreateMember(a);
    CurrentOverlay = overlay_;
    return a.Result;
  }
};

TEST_F(ProfileMemberMoveTest, MoveAndDeleteReachThePlanCopy) {
  auto& t = ElementTable;
  const int32_t copy = PlanCopy();
  const int32_t elsewhere = PlanCopy(1.0);
  ASSERT_GT(copy, 0);
  ASSERT_GT(elsewhere, 0);
  // The copy's start is a two-plane cut: its ridge line (row + 7) lies 0.05 in from the end.
  t.X1[copy + 7] += 0.05f, t.X2[copy + 7] += 0.05f;
  ASSERT_EQ((Frame(copy), WorkLong19), 1);
  WorkLong19 = 0;
  const float ridgeX = t.X1[copy + 7], ridgeY = t.Y1[copy + 7], ridgeZ = t.Z1[copy + 7];
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  PlanMode = 10;
  CurrentOverlay = overlay_;
  CurrentRefRecord = mark_;
  const int32_t last = t.Count;
  const test::RowSnapshot before = test::TakeRows(1, last);
  const MemberFrameArgs f0 = Frame(copy), other0 = Frame(elsewhere);
  const double A = t.Angle[mark_];

  struct Case {
    float shift, lift;
  };
  for (const Case c : {Case{0.3f, 0}, Case{-0.2f, 0.15f}}) {
    SCOPED_TRACE(testing::Message() << "shift " << c.shift << " lift " << c.lift);
    PlanMode = 10;  // taking a step back restores the floor plan's view
    ApplyProfileToolEdit(head_, c.shift, c.lift, 1);
    EXPECT_EQ(CurrentOverlay, overlay_);
    const MemberFrameArgs f = Frame(copy);
    EXPECT_NEAR(f.A0X, f0.A0X + c.shift * CosDeg(A), 1e-4);
    EXPECT_NEAR(f.A0Y, f0.A0Y - c.shift * SinDeg(A), 1e-4);
    EXPECT_NEAR(f.A1X, f0.A1X + c.shift * CosDeg(A), 1e-4);
    EXPECT_NEAR(f.A0Z, f0.A0Z + c.lift, 1e-4);
    EXPECT_NEAR(f.A1Z, f0.A1Z + c.lift, 1e-4);
    EXPECT_NEAR(f.Width, f0.Width, 1e-5);
    EXPECT_NEAR(f.Height, f0.Height, 1e-5);
    // The ridge of the start cut moves with the member.
    EXPECT_NEAR(t.X1[copy + 7], ridgeX + c.shift * CosDeg(A), 1e-4);
    EXPECT_NEAR(t.Y1[copy + 7], ridgeY - c.shift * SinDeg(A), 1e-4);
    EXPECT_NEAR(t.Z1[copy + 7], ridgeZ + c.lift, 1e-4);
    const MemberFrameArgs o = Frame(elsewhere);
    EXPECT_EQ(o.A0X, other0.A0X);
    EXPECT_EQ(o.A0Z, other0.A0Z);
    EXPECT_EQ(WorkLong19, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    test::ReportRowDifferences(before, test::TakeRows(1, last));
  }

  // Deleted in the profile: the copy goes, the other stays; one step back brings it back.
  PlanMode = 10;
  ApplyProfileToolEdit(head_, 0, 0, 2);
  EXPECT_FALSE(IsLiveState(t.State[copy]));
  EXPECT_TRUE(IsLiveState(t.State[elsewhere]));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(before, test::TakeRows(1, last));
}

// Outside the roof-profile mode, for another member type or with another reference row nothing in
// the plan changes.
TEST_F(ProfileMemberMoveTest, OtherModesTypesAndMarksLeaveThePlanAlone) {
  const auto& t = ElementTable;
  const int32_t copy = PlanCopy();
  ASSERT_GT(copy, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOverlay = overlay_;
  CurrentRefRecord = mark_;
  const float x0 = t.X1[copy];
  PlanMode = 1;
  ApplyProfileToolEdit(head_, 0.3f, 0, 1);
  ApplyProfileToolEdit(head_, 0, 0, 2);
  EXPECT_EQ(t.X1[copy], x0);
  EXPECT_TRUE(IsLiveState(t.State[copy]));
  PlanMode = 10;
  ApplyProfileToolEdit(rafter_, 0.3f, 0, 1);  // a rafter (Param 10) is not carried over here
  ApplyProfileToolEdit(head_, 0.3f, 0, 4);
  EXPECT_EQ(t.X1[copy], x0);
  CurrentRefRecord = mark_ + 1;
  ApplyProfileToolEdit(head_, 0, 0, 2);
  EXPECT_TRUE(IsLiveState(t.State[copy]));
}

// A copy given by its axis row (built in space) of a profile member whose row three before its
// head carries a value in Z2: matched on the faces, its axis height and its top face's line, and
// moved through its axis ends, or deleted.
TEST_F(ProfileMemberMoveTest, AxisRowCopyMovesByItsAxisEnds) {
  auto& t = ElementTable;
  ElementBaseLines l;
  base_lines_detail::ReadElementBaseLines(head_, l);
  // The purlin's section: faces at offsets 2.0 and 2.14 from the mark, top at 3.2124.
  ASSERT_NEAR(l.Bx, 2.0, 1e-5);
  ASSERT_NEAR(l.Cx, 2.14, 1e-5);
  const float top = -l.Cy, bottom = -l.Ay;
  ASSERT_FLOAT_EQ(t.Angle[mark_], 90);  // across the wall line y = 8: offset h lies at y = 8 - h
  t.Z2[head_ - 3] = 1;
  CurrentOverlay = 2;
  CurrentRefRecord = mark_;
  CreateMemberArgs a;
  a.Result = Create3DMode;
  OpPoint1X = -3, OpPoint1Y = 6, OpPoint1Z = top;
  OpPoint2X = 3, OpPoint2Y = 6, OpPoint2Z = top;
  OpPoint3X = -3, OpPoint3Y = 5.86f, OpPoint3Z = top;
  a.Category = 50, a.CodeValue = 2, a.Width = 0.14f, a.Height = 0.2f;
  a.X1 = -3, a.Y1 = 6, a.Z1 = top, a.X2 = 3, a.Y2 = 6, a.Z2 = top;
  a.X3 = 3, a.Y3 = 5.86f, a.X4 = -3, a.Y4 = 5.86f;
  a.X5 = a.X1, a.Y5 = a.Y1, a.X6 = a.X2, a.Y6 = a.Y2, a.X7 = a.X3, a.Y7 = a.Y3, a.X8 = a.X4, a.Y8 = a.Y4;
  OpArg2 = OpArg3 = top;
  OpArg4 = OpArg5 = OpArg6 = OpArg7 = bottom;
  CreateMember(a);
  const int32_t copy = a.Result;
  ASSERT_TRUE(IsMemberHead(copy));
  ASSERT_EQ(t.Kind[copy - 6], 271);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOverlay = overlay_;
  const int32_t last = t.Count;
  const test::RowSnapshot before = test::TakeRows(1, last);
  auto ends = [&] {
    MemberEndArgs e;
    e.Row = copy;
    ReadMemberAxisEnds(e);
    return e;
  };
  const MemberEndArgs e0 = ends();

  PlanMode = 10;
  ApplyProfileToolEdit(head_, 0.3f, 0.1f, 1);
  const MemberEndArgs e = ends();
  EXPECT_NEAR(e.B0X, e0.B0X, 1e-4);
  EXPECT_NEAR(e.B0Y, e0.B0Y - 0.3, 1e-4);  // 0.3 further from the wall line
  EXPECT_NEAR(e.B1Y, e0.B1Y - 0.3, 1e-4);
  EXPECT_NEAR(e.B0Z, e0.B0Z + 0.1, 1e-4);
  EXPECT_NEAR(e.B1Z, e0.B1Z + 0.1, 1e-4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(before, test::TakeRows(1, last));

  PlanMode = 10;
  CurrentOverlay = overlay_;
  ApplyProfileToolEdit(head_, 0, 0, 2);
  EXPECT_FALSE(IsLiveState(t.State[copy]));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(before, test::TakeRows(1, last));
}

}  // namespace
}  // namespace vovida
