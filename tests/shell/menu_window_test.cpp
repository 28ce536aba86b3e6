#include "shell/menu_window.h"

#include <gtest/gtest.h>

#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

// The drawn menus of the menu window, clicked and hovered at menu coordinates (the window's client
// twips are menu x + 500 and menu y - 100).
class MenuWindowTest : public test::ProgramTest {
 protected:
  forms::frmMenü* m = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    m = &frmMenü.Get();
    m->Show();
  }
  void ClickAt(float mx, float my) { input::Click(*m, mx + 500, my - 100); }
  void HoverAt(float mx, float my) { input::MouseMove(*m, 0, 0, mx + 500, my - 100); }
};

TEST_F(MenuWindowTest, AnEmptyModelOffersOnlyTheOuterWall) {
  ElementTable.Count = 0;
  ClickAt(750, 1980);  // the door of a model with rows
  EXPECT_EQ(RoofPlanTool, 0);
  ClickAt(1000, 1500);
  EXPECT_EQ(RoofPlanTool, 1);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_EQ(Form1->Caption(), "     " + UiText[2095]);
}

// Items are tested in paint order and the last hit wins; a click that hits nothing keeps the tool.
TEST_F(MenuWindowTest, TheLastItemHitWinsAndAMissKeepsTheTool) {
  ElementTable.Count = 10;
  struct Case {
    float x, y;
    int32_t tool;
  } cases[] = {
      {750, 1980, 13},   // door inside the framed wall: the door
      {480, 2050, 29},   // the margins of the recess and the socket overlap: the socket
      {1349, 1500, 7},   // 99 twips from the section mark's centre
      {1350, 1500, 1},   // 100 twips: the outer wall line under it
  };
  for (const Case& c : cases) {
    ClickAt(c.x, c.y);
    EXPECT_EQ(RoofPlanTool, c.tool) << c.x << "," << c.y;
    EXPECT_EQ(WindowMode, 10);
  }
  ClickAt(2400, 300);  // no item: the tool stays
  EXPECT_EQ(RoofPlanTool, 1);
}

TEST_F(MenuWindowTest, HoveringHighlightsOnceAndShowsTheToolTipAfterItsDelay) {
  ElementTable.Count = 10;
  HoverAt(750, 1980);
  EXPECT_EQ(MenuPanel.MenuHoverItem, 13);
  EXPECT_EQ(MenuPanel.TooltipCode, 73);
  EXPECT_TRUE(Form1->ToolTimer.Enabled());
  EXPECT_EQ(Form1->ToolTimer.Interval(), 1000);
  platform::headless::AdvanceClock(1000);
  EXPECT_TRUE(m->picTooltip.Visible());
  EXPECT_EQ(m->lblTooltip.Caption(), UiText[2277]);
  HoverAt(10, 10);  // away from every item
  EXPECT_EQ(MenuPanel.TooltipCode, -1);
  EXPECT_FALSE(m->picTooltip.Visible());
  EXPECT_FALSE(Form1->ToolTimer.Enabled());
}

TEST_F(MenuWindowTest, TheRoofProfileMenuIsMirroredAndCodesItsTips) {
  PlanMode = 10;
  CurrentOwnerRecord = 0;
  struct Case {
    float x, y;
    int32_t item, code;
  } cases[] = {{2065, 1250, 23, 39}, {1070, 1200, 24, 40}, {1200, 850, 1, 21}};
  for (const Case& c : cases) {
    HoverAt(c.x, c.y);
    EXPECT_EQ(MenuPanel.MenuHoverItem, c.item) << c.x;
    EXPECT_EQ(MenuPanel.TooltipCode, c.code) << c.x;
  }
}

}  // namespace
}  // namespace vovida
