// The rafter tool's panel: the shape combo (its set-up, the dormer's shapes, a choice taking back
// the straight rafter and handing the curved ones on), the dimension refresh and the buttons it
// offers at its end.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/element_dimensions.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "profile_rafter_scene.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/profile_tools/round_rafters.h"
#include "roof/upcalls.h"
#include "roof_plan_builder.h"
#include "shell/menu_window.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class RafterShapeTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    NotchDepth = 1000;
    SettingsMatrix(8, 11) = 1;  // profile changes reach the floor plan
  }

  // The rafter tool started on the panel (not as a batch run) with every value of the scene's
  // rafter given, so that one call walks the whole dialogue.
  void StartWithAllValues(int32_t side = 1) {
    const ProfileMemberInput in = test::SceneRafterInput(mark_);
    CurrentRefRecord = mark_;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
    ProfileBaseX = 0;
    ProfileSide = side;
    ProfileTool = 1;
    ProfileToolParams.fill(1000);
    for (std::size_t i = 0; i < in.Params.size() && i < ProfileToolParams.size(); ++i)
      if (in.Params[i] != 1000) ProfileToolParams[i] = in.Params[i];
    SelectedIndex = -1;
    WallFlag = 0;
    WorkLong17 = 0;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    xtoolnr1(ev, inp, a, b);
  }

  static platform::ComboBox& Combo() { return *up::ProfilePanel().cmbWechsel; }
  static platform::Control* Panel(const char* name, int16_t i = -1) { return up::ProfilePanel().Window->FindControl(name, i); }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0;
};

TEST_F(RafterShapeTest, ComboOffersTheShapesAtTheStart) {
  struct Case {
    int32_t side;
    float left;
  };
  for (const Case c : {Case{1, 500}, Case{-1, 1200}}) {
    SCOPED_TRACE(c.side);
    RafterShape = 0;
    StartWithAllValues(c.side);
    EXPECT_EQ(up::ProfilePanel().Window->Caption(), UiText[149]);
    platform::ComboBox& combo = Combo();
    ASSERT_EQ(combo.ListCount(), 6);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(combo.List(k), UiText[static_cast<std::size_t>(4183 + k)]);
    EXPECT_EQ(combo.Text(), UiText[4183]);
    EXPECT_TRUE(combo.Visible());
    EXPECT_EQ(combo.Top(), 250);
    EXPECT_EQ(combo.Width(), 1250);
    EXPECT_EQ(combo.Left(), c.left);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// Choosing a shape takes back what the tool drew and walks the dialogue again: the straight rafter
// is built anew, a curved shape is handed on after the concrete top with the choice's event and
// leaves the block as it was before the run.
TEST_F(RafterShapeTest, ChoosingAShape) {
  for (int32_t shape = 0; shape < 6; ++shape) {
    SCOPED_TRACE(shape);
    const test::RowSnapshot before = test::TakeRowsAnyZeroSign(mark_, mark_ + 54);
    RafterShape = 0;
    RoundRafterCalls.clear();
    StartWithAllValues();
    ASSERT_EQ(SelectedIndex, 20);
    ASSERT_EQ(ElementTable.Param[mark_ + 51], 10);
    Combo().SetListIndex(shape);  // the user's pick fires the combo's click
    EXPECT_EQ(RafterShape, shape);
    if (shape == 0) {
      EXPECT_TRUE(RoundRafterCalls.empty());
      EXPECT_EQ(SelectedIndex, 20);
      EXPECT_EQ(ElementTable.State[mark_ + 51], StateShown);
    } else {
      ASSERT_EQ(RoundRafterCalls.size(), 1u);
      EXPECT_EQ(RoundRafterCalls[0].Event, 119);
      EXPECT_EQ(RoundRafterCalls[0].Shape, shape);
      EXPECT_EQ(SelectedIndex, 23);
      test::ReportRowDifferences(before, test::TakeRowsAnyZeroSign(mark_, mark_ + 54));
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

TEST_F(RafterShapeTest, UnknownTextIsTakenAsStraight) {
  RafterShape = 2;
  StartWithAllValues();
  EXPECT_EQ(Combo().Text(), UiText[4185]);
  EXPECT_EQ(SelectedIndex, 23);  // a barrel rafter is handed on
  Combo().SetText("Spitzbogen");
  RafterShapeChosen();
  EXPECT_EQ(RafterShape, 0);
  EXPECT_EQ(Combo().Text(), UiText[4183]);
  EXPECT_EQ(SelectedIndex, 20);
}

TEST_F(RafterShapeTest, DormerGivesTheShapeAndHidesTheCombo) {
  struct Case {
    int32_t dormer, shape;
  };
  for (const Case c : {Case{6, 1}, Case{7, 2}, Case{8, 3}, Case{9, 3}, Case{3, 0}}) {
    SCOPED_TRACE(c.dormer);
    RafterShape = 5;
    DormerMode = c.dormer;
    CurrentRefRecord = mark_;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
    ProfileTool = 1;
    ProfileToolParams.fill(1000);
    SelectedIndex = -1;
    WorkLong17 = 0;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    xtoolnr1(ev, inp, a, b);
    EXPECT_EQ(RafterShape, c.shape);
    EXPECT_EQ(Combo().Text(), UiText[static_cast<std::size_t>(4183 + c.shape)]);
    EXPECT_FALSE(Combo().Visible());
  }
  DormerMode = 0;
}

TEST_F(RafterShapeTest, DrawingStepsRegenerateTheDimensionChains) {
  ElementDimensionRequests.clear();
  StartWithAllValues();
  ASSERT_FALSE(ElementDimensionRequests.empty());
  for (const ElementDimensionRequest& r : ElementDimensionRequests) {
    EXPECT_EQ(r.Operation, 1);
    EXPECT_EQ(r.Y1, 0);
    EXPECT_EQ(r.Y2, 0);
  }
  // A batch run redraws nothing.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  ElementDimensionRequests.clear();
  ASSERT_GT(BuildProfileMember(test::SceneRafterInput(mark_)), 0);
  EXPECT_TRUE(ElementDimensionRequests.empty());
}

// At the end: "UkSparren an Mauerkante" for a rafter on a sill given with its pitch (whatever the
// ridge's form once the ridge is given), not for one on a middle purlin; the entry line put away.
TEST_F(RafterShapeTest, ButtonsAtTheEnd) {
  struct Case {
    int slot, value;
    float labelX;
    bool offered;
  };
  for (const Case c : {Case{3, 11, 1300, true}, Case{3, 12, 1300, true}, Case{0, 2, 100, false}}) {
    SCOPED_TRACE(c.value);
    for (int s = 0; s <= 5; ++s) {
      SetToolFlag(ToolFlagsA, s, 1, 0);
      SetToolFlag(ToolFlagsB, s, 1, 0);
      SetToolFlag(ToolFlagsC, s, 1, 0);
    }
    SetToolFlag(ToolFlagsA, c.slot, 1, c.value);
    SetToolFlag(ToolFlagsB, c.slot, 1, c.labelX);
    StartWithAllValues();
    ASSERT_EQ(SelectedIndex, 20);
    auto* b = dynamic_cast<platform::CommandButton*>(Panel("Befehl3"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), UiText[4190]);
    EXPECT_EQ(b->Visible(), c.offered);
    EXPECT_FALSE(up::ProfilePanel().Text1_1->Visible());
    EXPECT_FALSE(up::ProfilePanel().beftool0->Visible());
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// In dormer input the rafter of a side whose box is unticked asks for its concrete top again; a
// finished straight rafter offers "Weiter ->" on the menu window.
TEST_F(RafterShapeTest, DormerSidesAndTheNextStep) {
  forms::frmMenü& menu = *frmMenü;
  ASSERT_TRUE(menu.Check1.Exists(1) && menu.Check1.Exists(2) && menu.Command7.Exists(2));
  struct Case {
    int32_t cancelFlag;
    int16_t left, right;
    int32_t counter;
  };
  const Case cases[] = {{1, 0, 1, 1}, {1, 1, 0, 20}, {3, 1, 0, 1}, {3, 0, 1, 20}, {0, 0, 0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cancelFlag << " " << c.left << c.right);
    DormerMode = 3;
    CancelFlag = c.cancelFlag;
    menu.Check1[1].SetValue(c.left);
    menu.Check1[2].SetValue(c.right);
    menu.Command7[2].SetVisible(false);
    StartWithAllValues();
    EXPECT_EQ(SelectedIndex, c.counter);
    EXPECT_EQ(menu.Command7[2].Visible(), c.counter == 20);
    if (c.counter == 20) {
      EXPECT_EQ(menu.Command7[2].Caption(), UiText[232]);
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
  DormerMode = 0;
  CancelFlag = 0;
}

// A rafter on a sill standing on a wall offers "Riegelwand" at its side's place (not in dormer
// input); the ridge step shows the eaves step commands of the menu window.
TEST_F(RafterShapeTest, RailWallOfferAndEavesCommands) {
  forms::frmMenü& menu = *frmMenü;
  struct Case {
    int32_t side;
    int16_t dormer;
    float left, top;
    bool shown;
  };
  const Case cases[] = {{1, 0, -100, 3230, true}, {-1, 0, 1900, 3100, true}, {1, 3, -100, 3230, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " dormer " << c.dormer);
    DormerMode = c.dormer;
    PurlinBlockRecord = 0;
    menu.Befehl31.SetVisible(false);
    menu.Befehl32.SetVisible(false);
    StartWithAllValues(c.side);
    ASSERT_GE(SelectedIndex, 19);
    ASSERT_GT(PurlinBlockRecord, 0);
    platform::Label& l = *up::ProfilePanel().Bezeichnung13;
    EXPECT_EQ(l.Caption(), UiText[2285]);
    EXPECT_EQ(l.Visible(), c.shown);
    EXPECT_EQ(l.Left(), c.left);
    EXPECT_EQ(l.Top(), c.top);
    EXPECT_EQ(l.Width(), 1150);
    EXPECT_TRUE(menu.Befehl31.Visible());
    EXPECT_TRUE(menu.Befehl32.Visible());
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
  DormerMode = 0;
}

}  // namespace
}  // namespace vovida
