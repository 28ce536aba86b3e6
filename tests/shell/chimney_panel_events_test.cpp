// The clicks of the tool panel's chimney and trimmer area reach the chimney panel: the trimmer
// options exclude each other, a switch walks the fields again (not while the panel sets them
// itself), and the combo chooses the trimmer.
#include "shell/chimney_panel_events.h"

#include <gtest/gtest.h>

#include "model/ui_text.h"
#include "platform/input.h"
#include "shell/tool_panel.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ChimneyPanelEventsTest : public test::ProgramTest {};

TEST_F(ChimneyPanelEventsTest, TrimmerOptionsExcludeEachOther) {
  forms::Form1& f = *Form1;
  if (!f.Check6.Exists(0)) f.Check6.Load(0);
  if (!f.Check6.Exists(1)) f.Check6.Load(1);
  platform::input::Click(f.Check6[0]);
  EXPECT_EQ(TrimmerTenon, 1);
  platform::input::Click(f.Check6[1]);
  EXPECT_EQ(TrimmerDovetail, 1);
  EXPECT_EQ(TrimmerTenon, 0);
  EXPECT_EQ(f.Check6[0].Value(), 0);
}

TEST_F(ChimneyPanelEventsTest, SwitchesWalkUnlessThePanelSetsThem) {
  forms::Form1& f = *Form1;
  PostChimneyPanelKind = 2;
  WorkLong11 = 4711;
  PostChimneyInputActive = 0;
  f.chkRb.SetValue(1);
  EXPECT_EQ(PostChimneyInputActive, 0);
  WorkLong11 = 0;
  f.chkRb.SetValue(0);
  EXPECT_EQ(PostChimneyInputActive, 1);
}

TEST_F(ChimneyPanelEventsTest, ComboChoosesTheTrimmer) {
  forms::Form1& f = *Form1;
  PostChimneyPanelKind = 2;
  f.cmbPic2.Clear();
  for (int text : {26, 124, 125, 126}) f.cmbPic2.AddItem(UiText[static_cast<std::size_t>(text)]);
  f.cmbPic2.SetListIndex(2);
  EXPECT_EQ(ChimneyPanelItem, 3);
  EXPECT_EQ(WindowMode, 202);
  EXPECT_TRUE(f.chkSt.Visible());
  f.cmbPic2.SetListIndex(0);
  EXPECT_EQ(ChimneyPanelItem, 1);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_FALSE(f.chkLb.Visible());
}

}  // namespace
}  // namespace vovida
