// The tools of the roof-plan menu that act on picks: the tie across two rafters of one face (preview,
// side, refusals, the placement handed on) and the profile-mark tool (new profile, checks of the
// picked line, tying collinear lines, turning and deleting a mark).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editing/tie_placement.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_mark_tool.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_tools.h"
#include "roof_plan_builder.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;
using test::RoofPlan;

class RoofPlanToolsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 2;
  }
  static void Send(int32_t event, int32_t a = 0, int32_t b = 0) {
    int32_t priority = b;
    agrtools1(event, a, priority, 0, 0);
  }
  static void Choose(int32_t tool) {
    RoofPlanTool = tool;
    WindowMode = 10;
    Send(15);
  }
  // A rafter of the face of mark m in the floor plan at x, across the face (its two side edges at
  // x and x + 0.06).
  static int32_t Rafter(double x, int32_t m) {
    CurrentOverlay = 2;
    EditStepOps(x, 0, x, -4, 1, 10, 0, 0);
    const int32_t r = ElementTable.Count;
    EditStepOps(x + 0.03, 0, x + 0.03, -4, 1, 1, 0, 0);
    EditStepOps(x + 0.06, 0, x + 0.06, -4, 1, 1, 0, 0);
    ElementTable.Owner[r] = m;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    return r;
  }
  static void Pick(int32_t rafter) {
    WorkLong18 = rafter;
    Send(10, rafter, 2);
  }
  static double SlotLength(int slot) {
    const auto& h = HighlightBuffer;
    return std::hypot(h.X2[slot] - h.X1[slot], h.Y2[slot] - h.Y1[slot]);
  }
  static forms::Form1& Panel() { return *Form1; }
};

TEST_F(RoofPlanToolsTest, TieBetweenTwoRaftersOfOneFacePreviewsAndIsHandedToThePlacement) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  const int32_t other = plan.Mark(4, -90, profile);
  const int32_t t1 = RoofPlan::Element(m, 40, {1, -3}, {3, -3}, {3, -3.2}, {1, -3.2});
  const int32_t t2 = RoofPlan::Element(m, 40, {1.5, -3.5}, {2.5, -3.5}, {2.5, -3.7}, {1.5, -3.7});
  const int32_t r1 = Rafter(2, m), r2 = Rafter(4, m), foreign = Rafter(6, other);
  hl::ExpectInputBox("0.08");
  Choose(16);
  EXPECT_FLOAT_EQ(TieWidth, 0.08f);
  EXPECT_EQ(Panel().Bezeichnung27.Caption(), UiText[143] + " .08");
  EXPECT_EQ(RoofPlanPickStage, 8);
  EXPECT_EQ(RoofPlanOptionChosen(), 1);

  Pick(r1);
  EXPECT_EQ(RoofPlanPickStage, 9);
  EXPECT_EQ(WorkLong3, t2) << "the newest tie of the profile";
  EXPECT_EQ(HighlightCount, 16) << "both sides";
  EXPECT_NEAR(SlotLength(2), 0.08, 1e-4) << "the rectangle is the tie width across the rafter";
  // The next tie, and round again to the newest.
  Panel().Befehl44.OnClick();
  EXPECT_EQ(WorkLong3, t1);
  Panel().Befehl44.OnClick();
  EXPECT_EQ(WorkLong3, t2);
  Panel().lblGrMenü2.OnClick();  // left side only
  EXPECT_EQ(HighlightCount, 8);

  hl::ExpectMsgBox(platform::MbResultOk, UiText[169]);
  Pick(foreign);
  EXPECT_EQ(RoofPlanPickStage, 9) << "a rafter of another face is refused";
  EXPECT_TRUE(TiePlacementRequests.empty());
  Pick(r2);
  ASSERT_EQ(TiePlacementRequests.size(), 1u);
  const TiePlacementRequest& q = TiePlacementRequests[0];
  EXPECT_EQ(q.Side, 2);
  EXPECT_EQ(q.Face, m);
  EXPECT_EQ(q.Tie, t2);
  EXPECT_EQ(q.FirstRafter, r1);
  EXPECT_EQ(q.SecondRafter, r2);
  EXPECT_FLOAT_EQ(q.Width, 0.08f);
  EXPECT_EQ(RoofPlanPickStage, 8);
}

TEST_F(RoofPlanToolsTest, TieToolRefusesARafterWhoseProfileHasNoTieAndAPickThatIsNoRafter) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  const int32_t r = Rafter(2, m);
  SettingsMatrix(4, 4) = 0.1f;  // the preset tie width: no question
  Choose(16);
  EXPECT_FLOAT_EQ(TieWidth, 0.1f);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[167]);
  Pick(r);
  EXPECT_EQ(RoofPlanPickStage, 8);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[168]);
  Pick(plan.Wall(1));
  EXPECT_EQ(RoofPlanPickStage, 8);
}

class ProfileMarkToolTest : public RoofPlanToolsTest {
 protected:
  static std::vector<int32_t> LiveMarks() {
    std::vector<int32_t> out;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] == 231 && t.State[r] > 0) out.push_back(r);
      return true;
    });
    return out;
  }
};

TEST_F(ProfileMarkToolTest, NewProfileOnAWallLineAndTheChecksOfThePick) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  Choose(7);
  EXPECT_FALSE(Panel().lblGrMenü2.Visible()) << "no active profile to copy";
  EXPECT_FALSE(Panel().lblGrMenü3.Visible()) << "no mark yet";
  hl::ExpectMsgBox(platform::MbResultOk, UiText[119]);
  Send(10, 0, 1);
  EditStepOps(1, 1, 2, 2, 1, 1, 0, 0);
  const int32_t plain = ElementTable.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  hl::ExpectMsgBox(platform::MbResultOk, "Außenkantemauerlinien");
  Send(10, plain, 2);
  EXPECT_TRUE(LiveMarks().empty());

  Send(10, plan.Wall(2), 2);
  const std::vector<int32_t> marks = LiveMarks();
  ASSERT_EQ(marks.size(), 1u);
  const int32_t M = marks[0];
  const auto& t = ElementTable;
  const int32_t P = static_cast<int32_t>(t.Z1[M]);
  EXPECT_GE(P, 3);
  EXPECT_EQ(OverlayTable.MemberChainTail[P], M + 2) << "the mark's +2 stub is the profile's first member row";
  EXPECT_EQ(t.Param[M + 2], P);
  EXPECT_EQ(t.Z1[M + 2], plan.Wall(2));
  EXPECT_EQ(t.Owner[plan.Wall(2)], M);
  EXPECT_EQ(CurrentRefRecord, 0) << "a new profile does not change the active mark";
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_TRUE(Panel().lblGrMenü3.Visible());
  hl::ExpectMsgBox(platform::MbResultOk, UiText[431]);
  Send(10, plan.Wall(2), 2);
  EXPECT_EQ(LiveMarks().size(), 1u);
}

TEST_F(ProfileMarkToolTest, NewProfileTiesTheCollinearWallLineAsTheSameEaves) {
  // Two collinear wall lines along y 0: (10,0)-(5,0) and (5,0)-(0,0).
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}, {5, 0}});
  Choose(7);
  Send(10, plan.Wall(4), 2);
  ASSERT_EQ(LiveMarks().size(), 1u);
  const int32_t M = LiveMarks()[0];
  const auto& t = ElementTable;
  EXPECT_EQ(t.Owner[plan.Wall(5)], M);
  EXPECT_EQ(t.Z2[plan.Wall(5)], M + ProfileEavesOffset);
  int32_t ties = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (t.Kind[r] == 280 && t.State[r] > 0 && t.Param[r] == plan.Wall(5) && t.Owner[r] == M) ++ties;
    return true;
  });
  EXPECT_EQ(ties, 1);
  EXPECT_EQ(t.Owner[plan.Wall(2)], 0) << "a parallel line across the house is not tied";
}

TEST_F(ProfileMarkToolTest, TurnAndDeleteOfAMarkWithoutMembers) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  Choose(7);
  Send(10, plan.Wall(2), 2);
  const int32_t M = LiveMarks().at(0);
  auto& t = ElementTable;
  const float angle = t.Angle[M];
  Send(12);
  EXPECT_NEAR(std::fabs(t.Angle[M] - angle), 180, 1e-3);
  EXPECT_LE(t.Angle[M], 180.0f);
  EXPECT_GT(t.Angle[M], -180.0f);
  t.Owner[M] = 9;  // a rafter now: the mark keeps its direction
  hl::ExpectMsgBox(platform::MbResultOk, UiText[483]);
  Send(12);
  t.Owner[M] = 0;

  const int32_t P = static_cast<int32_t>(t.Z1[M]);
  Panel().lblGrMeü4.OnClick();
  EXPECT_EQ(RoofPlanOptionChosen(), 4);
  EXPECT_EQ(ToolPanelState, 1);
  Send(10, M, 3);  // only its stubs: no question
  EXPECT_TRUE(LiveMarks().empty());
  EXPECT_EQ(OverlayTable.MemberChainTail[P], 0) << "the profile number is free again";
  EXPECT_EQ(t.Owner[plan.Wall(2)], 0);
}

}  // namespace
}  // namespace vovida
