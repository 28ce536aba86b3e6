// A profile mark moved with its outer wall line: the mark and the roof-face lines it owns move with
// the line; a move along the line's own direction moves nothing; a profile used by one mark only
// keeps its section as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "machines/polyline_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ProfileWallMoveTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    wall_ = plan_->Wall(2);
    mark_ = scene.mark;
    ASSERT_EQ(ElementTable.Owner[wall_], mark_);
    ASSERT_EQ(static_cast<int32_t>(ElementTable.Z2[mark_]), wall_);
    // A roof-face line of the mark in the floor plan.
    CurrentOverlay = 2;
    CurrentRefRecord = mark_;
    EditStepOps(0, 8, 10, 8, 0, 5, 0, 0);
    face_ = ElementTable.Count;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  void Move(float dx, float dy) {
    WorkLong11 = wall_;
    WorkLong15 = 0;
    ApplyProfileToolEdit(0, dx, dy, 5);
  }
  std::unique_ptr<test::RoofPlan> plan_;
  int32_t wall_ = 0, mark_ = 0, face_ = 0;
};

TEST_F(ProfileWallMoveTest, MarkAndFaceLinesFollowTheLine) {
  const auto& t = ElementTable;
  const float mx = t.X1[mark_], my = t.Y1[mark_];
  const int32_t U = static_cast<int32_t>(t.Z1[mark_]);
  const test::RowSnapshot profile = test::TakeRows(mark_ + 2, mark_ + 54);
  // The wall line runs along x: a move across it (in y).
  const float dy = 0.3f;
  PolylineEditorRequests.clear();
  Move(0, dy);
  // The floor plan's polylines are drawn again from their rows.
  EXPECT_EQ(PolylineEditorRequests, std::vector<std::string>{"DrawPolylines 5"});
  EXPECT_NEAR(t.X1[mark_], mx, 1e-6);
  EXPECT_NEAR(t.Y1[mark_], my + dy, 1e-6);
  EXPECT_NEAR(t.Y1[face_], 8 - dy, 1e-6);
  EXPECT_NEAR(t.Y2[face_], 8 - dy, 1e-6);
  EXPECT_EQ(WorkLong15, 3745);
  // One mark on the profile: the section keeps its place.
  EXPECT_EQ(test::TakeRows(mark_ + 2, mark_ + 54).f, profile.f);
  (void)U;
  // Taking the step back brings the mark and the line back.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_NEAR(t.Y1[mark_], my, 1e-6);
  EXPECT_NEAR(t.Y1[face_], 8, 1e-6);
}

TEST_F(ProfileWallMoveTest, MoveAlongTheLineMovesNothing) {
  const auto& t = ElementTable;
  const float mx = t.X1[mark_], my = t.Y1[mark_];
  Move(0.5f, 0);
  EXPECT_EQ(t.X1[mark_], mx);
  EXPECT_EQ(t.Y1[mark_], my);
  EXPECT_EQ(t.X1[face_], 0);
  // A line that is no outer-wall line moves nothing either.
  WorkLong11 = face_;
  ApplyProfileToolEdit(0, 0, 0.3f, 5);
  EXPECT_EQ(t.Y1[mark_], my);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// A profile shared by two marks: moving the wall line of the profile's own mark shifts the rows of
// the profile that are not the mark's by -v, while the mark's base block (with its rafter) and the
// member groups it owns (a middle purlin) keep their place.
TEST_F(ProfileWallMoveTest, SharedProfileShiftsTheOtherRows) {
  auto& t = ElementTable;
  ASSERT_GT(BuildProfileMember(test::SceneRafterInput(mark_)), 0);
  const int32_t U = static_cast<int32_t>(t.Z1[mark_]);
  ASSERT_EQ(OverlayTable.MemberChainTail[static_cast<std::size_t>(U)] - 2, mark_);
  // A second mark on the same profile, and a row of the profile that belongs to it.
  CurrentOverlay = 1;
  AppendRecord(0, 0, 5, -3, 0, 0, 90, 11, 231, 1);
  const int32_t other = t.Count;
  t.Z1[other] = static_cast<float>(U);
  CurrentOverlay = U;
  AppendRecord(0, 0, 1.5f, 2, 0, 0, 0, 8, 202, 1);
  const int32_t foreign = t.Count;
  t.Owner[foreign] = other;
  CurrentOverlay = 2;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const test::RowSnapshot block = test::TakeRows(mark_ + 2, mark_ + 54);
  const float foreignX = t.X1[foreign];
  const double A = t.Angle[mark_];
  const float dy = 0.3f;
  const double v = dy * std::sin(A * 3.14159265358979 / 180);
  Move(0, dy);
  EXPECT_NEAR(t.X1[foreign], foreignX - v, 1e-5);
  const test::RowSnapshot after = test::TakeRows(mark_ + 2, mark_ + 54);
  ASSERT_EQ(after.f.size(), block.f.size());
  for (std::size_t k = 0; k < block.f.size(); ++k) EXPECT_NEAR(after.f[k], block.f[k], 1e-4) << k;
  EXPECT_EQ(CurrentOverlay, 2);
}

}  // namespace
}  // namespace vovida
