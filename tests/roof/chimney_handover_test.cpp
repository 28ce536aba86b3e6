// The chimney tool's hand-overs to the roof profile: "Sparrenwechsel" switches the drawing window
// to the profile of the roof face that holds the chimney and starts the profile's chimney trimmer
// tool with the panel's side-piece values and the chimney's length and distance along the mark;
// operation 8 hands the trimmer drawn in the profile to the floor-plan construction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/window_slots.h"
#include "machines/member_edit_window.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/chimney/chimney_build.h"
#include "roof/chimney/chimney_input.h"
#include "roof/chimney/rafter_trimmer_plan.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/member_cut_state.h"
#include "state/profile_tool_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

void Input(int32_t op, float a = 0, float b = 0, float c = 0, float d = 0) { ChimneyInput(a, b, c, d, op); }

class ChimneyHandOverTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    profile_ = static_cast<int32_t>(std::lround(ElementTable.Z1[mark_]));
    // The profile carries its rafter: without one, entering the profile starts the rafter tool.
    test::BuildSceneRafter(mark_);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    // A chimney 0.6 x 0.4 with its insertion corner at (3.0, 5.0), drawn along the x axis.
    CurrentOverlay = 2;
    PlanMode = 1;
    ToolSide = 1;
    DimensionValues[1] = 0;
    ChimneyPanelItem = 1;
    PostChimneyFieldValues[0] = 0.6f;
    PostChimneyFieldValues[1] = 0.4f;
    SnapX = 3.0f, SnapY = 5.0f;
    Input(4);
    chimney_ = LastChimneyHead;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    // The rafter trimmer item with its side pieces 0.08 x 0.16, 0.05 from the chimney on the left.
    ChimneyPanelItem = 2;
    PostChimneyFieldValues[2] = 0.08f;
    PostChimneyFieldValues[3] = 0.16f;
    PostChimneyFieldValues[5] = 0.05f;
    WorkLong4 = chimney_;
    WorkLong1 = mark_;
    ChimneyTrimmerToolCalls.clear();
    Form7Requests.clear();
  }
  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, profile_ = 0, chimney_ = 0;
};

TEST_F(ChimneyHandOverTest, RafterTrimmerOpensTheProfileWithItsTool) {
  const auto& t = ElementTable;
  ASSERT_FLOAT_EQ(t.Angle[mark_], 90);  // the mark runs across the wall line y = 8, towards y = 0
  Input(4);
  EXPECT_EQ(PlanMode, 10);
  EXPECT_EQ(WindowMode, 5);
  EXPECT_EQ(ProfileTool, 12);
  EXPECT_EQ(CurrentOverlay, profile_);
  EXPECT_EQ(CurrentRefRecord, mark_);
  EXPECT_EQ(CurrentOwnerRecord, t.Owner[mark_]);
  EXPECT_EQ(WorkLong24, mark_);
  EXPECT_EQ(WorkLong1, mark_);  // kept over the window switch
  EXPECT_EQ(WorkLong4, chimney_);
  EXPECT_EQ(Form7Requests, std::vector<std::string>{"Hide"});
  // The tool starts in the menu, then gets the side pieces and the chimney's extent.
  ASSERT_EQ(ChimneyTrimmerToolCalls.size(), 2u);
  EXPECT_EQ(ChimneyTrimmerToolCalls[0].Event, 15);
  const ChimneyTrimmerToolCall& c = ChimneyTrimmerToolCalls[1];
  EXPECT_EQ(c.Input, 0);
  EXPECT_EQ(c.Mark, mark_);
  EXPECT_EQ(c.Chimney, chimney_);
  EXPECT_FLOAT_EQ(c.SidePieceWidth, 0.08f);
  EXPECT_FLOAT_EQ(c.SidePieceThickness, 0.16f);
  EXPECT_FLOAT_EQ(c.LeftDistance, 0.05f);
  // The chimney spans y 4.6 to 5.0: 0.4 along the mark, its near side 3.0 from the wall line.
  EXPECT_NEAR(c.Length, 0.4, 1e-5);
  EXPECT_NEAR(c.Offset, 3.0, 1e-5);
}

// Without a profile mark nothing happens; from the enlarged work window that does not show the
// profile with the rafter tool, the work window shows the profile and no tool starts; when it does,
// the work window closes and the tool starts.
TEST_F(ChimneyHandOverTest, NoMarkOrTheWorkWindowStartsNothing) {
  WorkLong1 = 0;
  Input(4);
  EXPECT_EQ(PlanMode, 1);
  EXPECT_TRUE(ChimneyTrimmerToolCalls.empty());

  WorkLong1 = mark_;
  ActiveWindowIndex = 6;
  ProfileTool = 3;
  MemberCutState = -1;
  Input(4);
  EXPECT_EQ(CurrentOverlay, profile_);
  EXPECT_EQ(PlanMode, 1);
  EXPECT_TRUE(ChimneyTrimmerToolCalls.empty());
  EXPECT_TRUE(Form7Requests.empty());

  // The work window already shows this profile with the rafter tool: it closes and the tool starts.
  DrawingWindowSlots[6].WindowViewRef = mark_;
  ProfileTool = 1;
  WorkWindowRequests.clear();
  Input(4);
  ASSERT_FALSE(WorkWindowRequests.empty());
  EXPECT_EQ(WorkWindowRequests[0].Mode, 4);
  EXPECT_EQ(ChimneyTrimmerToolCalls.size(), 2u);  // the start and the hand-over of the values
  EXPECT_EQ(PlanMode, 10);
  ActiveWindowIndex = 1;
}

// Operation 8 hands the trimmer records of the profile to the floor-plan construction.
TEST_F(ChimneyHandOverTest, OperationEightBuildsTheTrimmerInThePlan) {
  RafterTrimmerInPlanCalls.clear();
  WorkLong2 = 101, WorkLong5 = 102, WorkLong7 = 103;
  CurrentOwnerRecord = 104;
  Input(8);
  ASSERT_EQ(RafterTrimmerInPlanCalls.size(), 1u);
  const RafterTrimmerInPlanCall& c = RafterTrimmerInPlanCalls[0];
  EXPECT_EQ(c.Mark, mark_);
  EXPECT_EQ(c.Chimney, chimney_);
  EXPECT_EQ(c.Upper, 101);
  EXPECT_EQ(c.Lower, 102);
  EXPECT_EQ(c.UpperRecord, 103);
  EXPECT_EQ(c.RoofLine, 104);
}

}  // namespace
}  // namespace vovida
