// The rafter tool on a new profile of the 10 x 8 m outline: the rows it writes into the profile's
// row block for the ways of giving the two reference points, the pitch check, the eaves cuts, the
// interactive walk through its steps, and the undo of a whole run.
#include "roof/profile_tools/rafter_tool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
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

class RafterToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    NotchDepth = 1000;
  }

  // The inputs of a rafter from a sill at (0.10, 2.00) at 30 degrees, eaves at -0.6, ridge at 4.
  ProfileMemberInput Pitched() const { return test::SceneRafterInput(mark_); }

  int32_t Row(int k) const { return mark_ + k; }

  // True when one of the rows first..first+3 runs between the two profile points (either way).
  static bool HasEdge(int32_t first, double x1, double h1, double x2, double h2) {
    const auto& t = ElementTable;
    auto near = [](double a, double b) { return std::fabs(a - b) < 2e-4; };
    for (int32_t r = first; r < first + 4; ++r) {
      const double ax = t.X1[r], ay = -t.Y1[r], bx = t.X2[r], by = -t.Y2[r];
      if ((near(ax, x1) && near(ay, h1) && near(bx, x2) && near(by, h2)) ||
          (near(ax, x2) && near(ay, h2) && near(bx, x1) && near(by, h1)))
        return true;
    }
    return false;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0;
};

TEST_F(RafterToolTest, RowBlockFollowsTheReferencePoints) {
  struct Case {
    const char* what;
    std::array<int32_t, 6> options;
    float A, B, C1, D, E, C2, w2, t2;
    double pitch;   // expected
    double ridgeX;  // expected x of the plumb cut at the top
  };
  const double twoPoint = AtnDeg(2.5 / 3.9);
  const Case cases[] = {
      {"sill and pitch", {1, 8, 9, 11, 5, 5}, 0.10f, 2.0f, 0.15f, 1000, 30, 1000, 1000, 1000, 30, 4},
      // A ridge purlin as point 2 puts the ridge at its middle.
      {"sill and ridge purlin", {1, 3, 9, 11, 5, 5}, 0.10f, 2.0f, 0.15f, 4.0f, 4.5f, 0.15f, 0.14f, 0.16f, twoPoint, 4.07},
      // The higher point given first: the points are exchanged, the rafter is the same; the ridge
      // purlin as point 1 puts the ridge at its middle again.
      {"points the other way", {3, 1, 9, 11, 5, 5}, 4.0f, 4.5f, 0.15f, 0.10f, 2.0f, 0.15f, 0.12f, 0.10f, twoPoint, 4.07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileMemberInput in = Pitched();
    in.Options = c.options;
    auto& p = in.Params;
    p[4] = c.A, p[3] = c.B, p[5] = c.C1, p[9] = c.D, p[8] = c.E, p[10] = c.C2, p[11] = c.w2, p[12] = c.t2;
    if (c.options[0] == 3) p[6] = 0.14f, p[7] = 0.16f, p[19] = 1000;
    const int32_t r = BuildProfileMember(in);
    ASSERT_EQ(r, Row(51));
    EXPECT_NEAR(ProfilePitch, c.pitch, 1e-3);
    const RafterLine l = CurrentRafterLine();
    // The top edge passes the clearance (perpendicular) above the lower point.
    const double lowA = std::min(c.A, c.D < 999 ? c.D : c.A) == c.A ? c.A : c.D;
    const double lowB = lowA == c.A ? c.B : c.E;
    EXPECT_NEAR((l.Top(lowA) - lowB) * CosDeg(l.Pitch), 0.15, 1e-4);
    const double xe = -0.6;
    EXPECT_NEAR(l.EavesX, xe, 1e-6);
    EXPECT_NEAR(l.UpperX, c.ridgeX, 1e-5);
    // Top edge from the eaves to the ridge, plumb cut at the ridge, square cut at the eaves.
    EXPECT_TRUE(HasEdge(r, xe, l.Top(xe), c.ridgeX, l.Top(c.ridgeX)));
    EXPECT_TRUE(HasEdge(r, c.ridgeX, l.Top(c.ridgeX), c.ridgeX, l.Bottom(c.ridgeX)));
    const auto& t = ElementTable;
    EXPECT_EQ(t.Param[r], 10);
    for (int k = 51; k <= 54; ++k) EXPECT_EQ(t.State[Row(k)], StateShown) << k;
    EXPECT_EQ(t.Owner[mark_], r);
    EXPECT_EQ(t.Code[Row(54)] % 10, 3);
    // The sill under point 1 (or 2): outline, category 30, and its knee wall up from the concrete.
    const int o = c.options[0] == 1 ? 0 : 15;
    EXPECT_EQ(t.Param[Row(16 + o)], 30);
    EXPECT_TRUE(HasEdge(Row(16 + o), 0.10, 2.0, 0.22, 2.0));
    EXPECT_EQ(t.State[Row(20 + o)], StateShown);
    // Boarding on the rafter, floor line at the concrete top up to the ridge.
    EXPECT_EQ(t.Param[Row(46)], 11);
    EXPECT_NEAR(t.X2[Row(50)], c.ridgeX, 1e-5);
    EXPECT_NEAR(t.Y1[Row(50)], 0, 1e-6);
    // The inputs are kept in the block's parameter rows.
    EXPECT_EQ(t.Kind[Row(4)], ToolParamKind);
    EXPECT_EQ(t.Ref[Row(4)], FourRowSetRef);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// A sill sitting on the concrete top gets no wall; the pitch and top-line registers follow the
// worked example of a 30 degree rafter.
TEST_F(RafterToolTest, SillOnTheConcreteHasNoWallAndRegistersHoldTheTopLine) {
  ProfileMemberInput in = Pitched();
  in.Params[3] = 0.10f;  // top of the sill 0.10 above the concrete, underside on it
  ASSERT_GT(BuildProfileMember(in), 0);
  EXPECT_NEAR(ProfileValueG, 0.10 + 0.15 / CosDeg(30) - 0.10 * TanDeg(30), 1e-5);
  EXPECT_NEAR(ProfileValueH, TanDeg(30), 1e-6);
  EXPECT_NEAR(ProfileValueK, 0.2, 1e-6);
  for (int k = 20; k <= 22; ++k) EXPECT_NE(ElementTable.State[Row(k)], StateShown) << k;
  EXPECT_EQ(ElementTable.Code[Row(19)] % 10, 1);
  // The profile update was asked for: the profile's members, then the plan.
  ASSERT_EQ(ProfileUpdateRequests.size(), 2u);
  EXPECT_EQ(ProfileUpdateRequests[0].Op, 14);
  EXPECT_EQ(ProfileUpdateRequests[1].Op, 12);
  EXPECT_EQ(ProfileUpdateRequests[1].Mark, mark_);
}

// On both sides of the profile the rafter's first row is its top edge and its third row its bottom
// edge (the purlin and tie tools read them so); side -1 mirrors every x about the base line.
TEST_F(RafterToolTest, TopAndBottomEdgeRowsOnBothSides) {
  for (int side : {1, -1}) {
    SCOPED_TRACE(side);
    ProfileMemberInput in = Pitched();
    in.Side = side;
    ASSERT_EQ(BuildProfileMember(in), Row(51));
    const RafterLine l = CurrentRafterLine();
    const auto& t = ElementTable;
    auto on = [&](int32_t r, double x1, double h1, double x2, double h2) {
      const double ax = side * x1, bx = side * x2;
      auto near = [](double a, double b) { return std::fabs(a - b) < 2e-4; };
      return (near(t.X1[r], ax) && near(-t.Y1[r], h1) && near(t.X2[r], bx) && near(-t.Y2[r], h2)) ||
             (near(t.X1[r], bx) && near(-t.Y1[r], h2) && near(t.X2[r], ax) && near(-t.Y2[r], h1));
    };
    EXPECT_TRUE(on(Row(51), -0.6, l.Top(-0.6), 4, l.Top(4)));
    EXPECT_NEAR(t.Angle[Row(51)], side * 30, 1e-3);
    // The bottom edge: parallel to the top, one rafter depth (square) below it.
    EXPECT_NEAR(t.Angle[Row(53)], side * 30, 1e-3);
    const double hBottom = -t.Y1[Row(53)], xBottom = side * t.X1[Row(53)];
    EXPECT_NEAR((l.Top(xBottom) - hBottom) * CosDeg(30), 0.2, 1e-4);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

TEST_F(RafterToolTest, PitchOutOfRangeEndsTheToolAndTakesItsRowsBack) {
  const test::RowSnapshot before = test::TakeRowsAnyZeroSign(mark_, mark_ + ProfileRowBlock);
  ProfileMemberInput in = Pitched();
  in.Options = {1, 1, 9, 11, 5, 5};
  // Both sills at 2.0, the lower clearance larger: the rafter would fall toward the ridge.
  auto& p = in.Params;
  p[9] = 4, p[8] = 2.0f, p[10] = 0.05f, p[11] = 0.12f, p[12] = 0.10f;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "0.002");
  EXPECT_EQ(BuildProfileMember(in), 0);
  EXPECT_EQ(ProfileTool, 0);
  test::ReportRowDifferences(before, test::TakeRowsAnyZeroSign(mark_, mark_ + ProfileRowBlock));
}

// Eaves cuts: the seat cut adds a corner through the kink rows; a cut at 90 degrees to the axis is
// the square cut.
TEST_F(RafterToolTest, EavesCuts) {
  RafterEndCutKind = 0;
  ASSERT_GT(BuildProfileMember(Pitched()), 0);
  const test::RowSnapshot square = test::TakeRows(Row(51), Row(54));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);

  RafterEndCutKind = 5;
  RafterEndCutValue = 90;
  ASSERT_GT(BuildProfileMember(Pitched()), 0);
  test::ReportRowDifferences(square, test::TakeRows(Row(51), Row(54)));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);

  RafterEndCutKind = 4;
  RafterEndCutValue = 0.05f;
  const int32_t count = ElementTable.Count;
  ASSERT_GT(BuildProfileMember(Pitched()), 0);
  const RafterLine l = CurrentRafterLine();
  const double xe = -0.6, seatH = l.Bottom(xe + 0.05);
  // The fourth edge runs from the bottom corner to the seat's inner corner, a kink row on to the top.
  EXPECT_TRUE(HasEdge(Row(51), xe + 0.05, seatH, xe, seatH));
  ASSERT_GT(ElementTable.Count, count);
  const int32_t kink = ElementTable.Count;
  auto near = [](double a, double b) { return std::fabs(a - b) < 2e-4; };
  const bool kinkRuns = (near(ElementTable.X1[kink], xe) && near(-ElementTable.Y1[kink], seatH)) ||
                        (near(ElementTable.X2[kink], xe) && near(-ElementTable.Y2[kink], seatH));
  EXPECT_TRUE(kinkRuns);
}

// Typed step by step: each Enter or value moves the tool one parameter on; the eaves end draws the
// rafter up to a provisional end with its upper edge hidden, the ridge end closes it.
TEST_F(RafterToolTest, StepByStepEntry) {
  SettingsMatrix(8, 11) = 1;  // profile changes reach the floor plan
  CurrentRefRecord = mark_;
  CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
  ProfileBaseX = 0;
  ProfileSide = 1;
  ProfileTool = 1;
  ProfileToolParams.fill(1000);
  SelectedIndex = -1;
  WallFlag = 0;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr1(ev, inp, a, b);
  EXPECT_EQ(SelectedIndex, 1);  // the concrete top is asked first
  auto type = [&](float v) {
    InputValue = v;
    int32_t e = 4, i = 2;
    xtoolnr1(e, i, a, b);
  };
  type(0);     // concrete top
  type(0.2f);  // rafter height
  EXPECT_EQ(SelectedIndex, 3);
  type(2.0f);   // height of the sill
  type(0.1f);   // its set-back
  type(0.15f);  // clearance
  type(0.12f);
  type(0.10f);  // the sill is drawn
  EXPECT_EQ(ElementTable.Param[Row(16)], 30);
  EXPECT_EQ(SelectedIndex, 8);
  type(30);  // pitch; the boarding is preset (asked only when reopened by its label)
  EXPECT_EQ(SelectedIndex, 18);
  type(-0.6f);  // eaves
  EXPECT_EQ(SelectedIndex, 19);
  const RafterLine l = CurrentRafterLine();
  EXPECT_NE(ElementTable.State[Row(52)], StateShown);  // upper end still open
  EXPECT_TRUE(HasEdge(Row(51), -0.6, l.Top(-0.6), 1.0, l.Top(1.0)));
  type(4);  // ridge
  EXPECT_EQ(SelectedIndex, 20);
  EXPECT_TRUE(HasEdge(Row(51), 4, l.Top(4), 4, l.Bottom(4)));
  for (int k = 51; k <= 54; ++k) EXPECT_EQ(ElementTable.State[Row(k)], StateShown) << k;
}

TEST_F(RafterToolTest, UndoOfARunRestoresTheBlockBitForBit) {
  const int32_t wall = plan_->Wall(2);
  const test::RowSnapshot block = test::TakeRowsAnyZeroSign(mark_, ElementTable.Count);
  const test::RowSnapshot line = test::TakeRowsAnyZeroSign(wall, wall);
  RafterEndCutKind = 4;
  RafterEndCutValue = 0.05f;
  ASSERT_GT(BuildProfileMember(Pitched()), 0);
  EXPECT_EQ(ElementTable.Z2[wall], Row(46));  // the wall line names the boarding
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(block, test::TakeRowsAnyZeroSign(mark_, mark_ + static_cast<int32_t>(block.i.size() / 8) - 1));
  test::ReportRowDifferences(line, test::TakeRowsAnyZeroSign(wall, wall));
}

}  // namespace
}  // namespace vovida
