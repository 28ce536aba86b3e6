// The roof-plan menu: tools chosen from the menu or a shortcut get their panel and their first event,
// the panel's buttons and value labels reach the right tool with the right event, the numbered value
// input skips present values and asks for the first missing one, the option labels switch tools and
// widths, and the section entry names the mode menu after the overlay.
#include <gtest/gtest.h>

#include <string>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/roof_plan_dispatch.h"
#include "roof/roof_plan_options.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_tools.h"
#include "roof/run_roof_layout.h"
#include "roof_plan_builder.h"
#include "geometry/members_in_section.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/segment_buffers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;

class RoofPlanDispatchTest : public test::ProgramTest {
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
  // A tool chosen outside the menu window (shortcut key).
  static void Choose(int32_t tool) {
    RoofPlanTool = tool;
    WindowMode = 10;
    Send(15);
  }
  static bool HandedOver(const std::string& receiver, int32_t event) {
    for (const RoofPlanHandOver& h : RoofPlanHandOvers)
      if (h.Receiver == receiver && h.Event == event) return true;
    return false;
  }
  static forms::Form1& Panel() { return *Form1; }
};

TEST_F(RoofPlanDispatchTest, RidgeLineChoiceGivesTheVergeCanopyPanelOfTheRoofLayout) {
  Choose(6);
  EXPECT_EQ(RoofPlanTool, 3);
  forms::Form1& f = Panel();
  EXPECT_TRUE(f.Bild6.Visible());
  EXPECT_FALSE(f.Bild10.Visible());
  EXPECT_EQ(f.Befehl25.Caption(), UiText[138]);
  EXPECT_FALSE(f.Befehl25.Enabled()) << "no roof face in the plan yet";
  EXPECT_FALSE(f.lblGrmenü1.Visible());
  EXPECT_EQ(f.lblGrMenü2.Caption(), UiText[2246]);
  EXPECT_EQ(RoofPlanOptionChosen(), 2);
  EXPECT_EQ(f.Befehl43.Caption(), UiText[141]);
  EXPECT_EQ(f.Caption(), UiText[140]);
  EXPECT_EQ(HelpContext, 54);
  EXPECT_EQ(RoofPlanPickStage, 1);
  EXPECT_EQ(PlanInputStep, -1);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(PlanToolParams[static_cast<size_t>(i)], 1000) << i;
}

TEST_F(RoofPlanDispatchTest, EachToolGetsItsFirstEventAfterTheSetUp) {
  // Profile marks and purlins start at once (event 1); the hip tool and the layer types get event 0.
  Choose(7);
  EXPECT_EQ(ProfileMarkToolStarted, 1);
  EXPECT_EQ(Panel().Caption(), UiText[2339]);
  EXPECT_EQ(RoofPlanOptionChosen(), 1);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[448]);
  Choose(11);
  EXPECT_EQ(CurrentTool, 19);
  Choose(5);
  EXPECT_TRUE(HandedOver("xtoolgrnr5", 0));
  EXPECT_EQ(RoofPlanPickStage, 3);
  Choose(37);
  EXPECT_TRUE(HandedOver("RoofLayerTiles", 0));
  RoofPlanHandOvers.clear();
  Choose(51);
  EXPECT_TRUE(RoofPlanHandOvers.empty()) << "layer types 51 and 52 have no receiver";
}

TEST_F(RoofPlanDispatchTest, HipToolKeepsItsEditStepOnDeleteAndRedoesItsInputsOnALabelClick) {
  Choose(5);
  EditStepOps(1, 1, 2, 2, 1, 1, 0, 0);  // a row of the hip tool's open edit step
  const int32_t count = ElementTable.Count;
  Send(8);
  EXPECT_EQ(RoofPlanPickStage, 2);
  EXPECT_TRUE(HandedOver("xtoolgrnr5", 63));
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(RoofPlanTool, 5);
  Send(3, 4);
  EXPECT_TRUE(HandedOver("xtoolgrnr5", 62));
  EXPECT_EQ(PlanToolParams[4], 1001);
  EXPECT_EQ(PlanInputStep, 0);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(RoofPlanDispatchTest, DeleteInTheLayoutTakesTheOpenStepBackAndEndsTheTool) {
  Choose(3);
  const int32_t count = ElementTable.Count;
  EditStepOps(1, 1, 2, 2, 1, 1, 0, 0);
  ASSERT_EQ(ElementTable.Count, count + 1);
  Send(8);
  EXPECT_EQ(RoofPlanTool, 0);
  EXPECT_EQ(HighlightCount, 0);
  EXPECT_EQ(ElementTable.Count, count) << "the row of the open edit step is taken back";
}

TEST_F(RoofPlanDispatchTest, ValueInputSkipsPresentValuesAndAsksTheFirstMissingOne) {
  RoofPlanTool = 2;
  WindowMode = 10;
  xtoolgrnr0(0);
  forms::Form1& f = Panel();
  PlanToolParams[0] = 0.5f;
  PlanToolParams[1] = 999;  // present, shown blank
  RoofLayerParams(2, 2) = 0.3f;
  int32_t step = 0, state = 0;
  const auto pass = [&] {
    for (int32_t i = 0; i <= 2; ++i) xtoolgrin(90, 300 + 250.0f * i, 0, "Wert " + std::to_string(i), i, step, state, 0, 0, 100, 100, 0, 0);
  };
  pass();
  EXPECT_EQ(step, 2);
  EXPECT_EQ(f.grtoolb1[0].Caption(), " .5");
  EXPECT_EQ(f.grtoolb1[1].Caption(), "  ");
  EXPECT_TRUE(f.Befehl20.Visible());
  EXPECT_EQ(f.Bezeichnung3.Caption(), "  .3") << "the stored default of input 2";
  // Enter on the empty box takes the stored default.
  state = 1;
  pass();
  EXPECT_EQ(step, 3);
  EXPECT_FLOAT_EQ(PlanToolParams[2], 0.3f);
  EXPECT_EQ(f.grtoolb1[2].Caption(), " .3");
  // A click on the label of input 1 asks input 1 again, the others stay.
  Send(3, 1);
  EXPECT_EQ(PlanToolParams[1], 1001);
  EXPECT_EQ(ProfileToolParams[5], 0) << "the tile tool's first input clears the profile value 5";
  step = PlanInputStep, state = 0;
  pass();
  EXPECT_EQ(step, 1);
  InputValue = 0.7f, state = 2;
  pass();
  EXPECT_EQ(step, 3);
  EXPECT_FLOAT_EQ(PlanToolParams[1], 0.7f);
  EXPECT_FLOAT_EQ(RoofLayerParams(1, 2), 0.7f);
}

TEST_F(RoofPlanDispatchTest, OptionLabelsSwitchBetweenTheLayoutTools) {
  Choose(15);
  EXPECT_EQ(RoofPlanPickStage, 2);
  EXPECT_EQ(CurrentTool, 18);
  Panel().lblGrMenü2.OnClick();
  EXPECT_EQ(RoofPlanTool, 3) << "back to the verge canopy";
  Panel().lblGrMenü3.OnClick();
  EXPECT_EQ(RoofPlanTool, 15);
  RoofPlanTool = 2;
  Panel().lblGrMenü3.OnClick();
  EXPECT_EQ(RoofPlanTool, 5) << "from the tiles to the hips and valleys";
}

TEST_F(RoofPlanDispatchTest, CanopyWidthOfZeroIsStoredAsATenthOfAMillimetre) {
  Choose(3);
  hl::ExpectInputBox("0");
  Panel().Bezeichnung27.OnClick();
  EXPECT_FLOAT_EQ(CanopyWidth, 0.0001f);
  hl::ExpectInputBox("0.75");
  Panel().Bezeichnung27.OnClick();
  EXPECT_FLOAT_EQ(CanopyWidth, 0.75f);
  EXPECT_EQ(Panel().Bezeichnung27.Caption(), UiText[2304] + " .75");
}

TEST_F(RoofPlanDispatchTest, VergeCanopyRefusesAWallLineButStillHandsTheClickOn) {
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  Choose(3);
  const int32_t count = ElementTable.Count;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[153]);
  Send(10, plan.Wall(1), 2);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[119]);
  Send(10, 0, 1);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(RoofPlanDispatchTest, SectionEntryNamesTheModeMenuAfterTheOverlay) {
  forms::frmMenü& menu = *frmMenü;
  menu.SetCaption("vorher");
  CurrentOverlay = 40;  // an overlay of no known kind keeps the caption
  schnitt1(3);
  EXPECT_EQ(menu.Caption(), "vorher");
  CurrentOverlay = 2;
  schnitt1(3);
  EXPECT_EQ(menu.Caption(), UiText[175]);

  // A profile: mode -1 enters and draws without resetting the menu; without a profile nothing at all.
  test::RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(1, 0, profile);
  CurrentHeightCode = 0;
  schnitt1(1);
  EXPECT_EQ(CurrentOverlay, 2);
  CurrentHeightCode = 3;
  CurrentRefRecord = m;
  SectionMode = 4;
  schnitt1(-1);
  EXPECT_EQ(CurrentOverlay, 3);
  EXPECT_EQ(SectionMode, 4);
  EXPECT_EQ(menu.Caption(), UiText[175]);
  EXPECT_EQ(ProfileSide, 1);
  CurrentOverlay = 2;
  schnitt1(1);
  EXPECT_EQ(SectionMode, 0);
  EXPECT_EQ(CurrentOverlay, 3);
}

}  // namespace
}  // namespace vovida
