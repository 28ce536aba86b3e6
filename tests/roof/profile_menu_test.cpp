#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/roof_tools.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileMenuTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 5;  // a profile of its own, without members yet
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileBaseX = 10;
    ProfileSide = 1;
    ConcreteTopHeight = 0;  // the project data were entered
  }
  void Event(int32_t ev, int32_t a = 0, int32_t b = 0, float x = 0, float y = 0, int32_t entry = 0) {
    int32_t pri = b;
    atools1(ev, a, pri, x, y, entry);
  }
  // A click on a point of the profile at model (x, y).
  void ClickPoint(float x, float y) { Event(7, 0, 1, x, y); }
};

// The post, entered as a user does: Enter for the offered width, a width taken from the floor plan,
// the top clicked and taken with Enter, the bottom clicked and taken with a double click.
TEST_F(ProfileMenuTest, PostIsEnteredStepByStepAndReopenedByItsLabel) {
  ProfileToolDefaults(0, 6) = 0.14f;
  ProfileTool = 6;
  Event(15, 0, 0, 0, 0, 1);
  EXPECT_EQ(WindowMode, 5);
  EXPECT_TRUE(Form1->Bild8.Visible());
  EXPECT_EQ(SelectedIndex, 0);
  EXPECT_EQ(ProfileParamPrompt, UiText[573]);
  EXPECT_EQ(ToolInputState, -1);

  Event(2);
  EXPECT_FLOAT_EQ(ProfileToolParams[0], 0.14f);
  EXPECT_EQ(SelectedIndex, 1);
  EXPECT_EQ(ToolInputState, 0);  // a width is awaited
  Event(36, 0, 0, 2.0f);
  EXPECT_FLOAT_EQ(ProfileToolParams[1], 2.0f);
  EXPECT_EQ(ToolInputState, 1);  // a height is awaited
  ClickPoint(12, -2.6f);
  EXPECT_EQ(SelectedIndex, 2);  // the click waits to be taken
  Event(2);
  EXPECT_FLOAT_EQ(ProfileToolParams[2], 2.6f);
  const int32_t before = ElementTable.Count;
  ClickPoint(12, -0.2f);
  Event(24);
  EXPECT_EQ(SelectedIndex, 5);
  ASSERT_EQ(ElementTable.Count, before + 8);
  EXPECT_EQ(ElementTable.Param[before + 5], 60);
  EXPECT_EQ(ProfileToolParams[35], 0);

  // The top height's label clicked: the post is taken back and the top asked again.
  Event(3, 2);
  EXPECT_EQ(ElementTable.Count, before);
  EXPECT_EQ(SelectedIndex, 2);
  EXPECT_EQ(ToolInputState, 1);
  ClickPoint(12, -2.9f);
  Event(2);
  ASSERT_EQ(ElementTable.Count, before + 8);
  EXPECT_FLOAT_EQ(ElementTable.Z1[before + 4], 2.7f);  // the height dimension: 2.9 - 0.2

  // Undo in the menu takes the post back and closes the tool.
  Event(81);
  EXPECT_EQ(ElementTable.Count, before);
  EXPECT_EQ(ProfileTool, 0);
  EXPECT_FALSE(Form1->Bild8.Visible());
}

TEST_F(ProfileMenuTest, PicksDeliverValuesOnlyWhereTheAwaitedValueTakesThem) {
  ProfileTool = 7;
  Event(15, 0, 0, 0, 0, 1);
  ClickPoint(11, -1);  // while a plain value is awaited a click delivers nothing
  EXPECT_EQ(SelectedIndex, 0);
  ProfileToolDefaults(0, 7) = 0.2f;
  Event(2);
  EXPECT_EQ(SelectedIndex, 1);
  // A horizontal line gives its height, a sloping one nothing.
  EditStepOps(10, -2.4f, 15, -2.4f, 0, 110, 0, 0);
  const int32_t level = ElementTable.Count;
  ElementTable.Angle[level] = 0;
  EditStepOps(10, -2.0f, 15, -3.0f, 0, 110, 0, 0);
  const int32_t slope = ElementTable.Count;
  ElementTable.Angle[slope] = 11.3f;
  Event(7, slope, 2);
  Event(2);  // nothing pending: the default 0 is taken
  EXPECT_FLOAT_EQ(ProfileToolParams[1], 0);
  Event(3, 1);
  Event(7, level, 2);
  EXPECT_EQ(SelectedIndex, 1);  // the clicked height waits to be taken
  Event(2);
  EXPECT_FLOAT_EQ(ProfileToolParams[1], 2.4f);
}

// "Löschen" while a stored member is being changed deletes the member, undoably.
TEST_F(ProfileMenuTest, DeleteWhileChangingDeletesTheMember) {
  ProfileToolDefaults(0, 6) = 0.14f;
  ProfileTool = 6;
  Event(15, 0, 0, 0, 0, 1);
  ProfileToolParams[1] = 2;
  ProfileToolParams[2] = 2.6f;
  ProfileToolParams[3] = 0.2f;
  Event(2);
  const int32_t h = ElementTable.Count - 3;
  ASSERT_EQ(ElementTable.Param[h], 60);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  WallFlag = 1;
  WallLoopIndex = h;
  Event(8);
  for (int32_t n = h - 2; n <= h + 3; ++n) EXPECT_EQ(ElementTable.State[n], StateDeleted) << n;
  EXPECT_EQ(WallFlag, 0);
  EXPECT_EQ(ProfileTool, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  for (int32_t n = h - 2; n <= h + 3; ++n) EXPECT_NE(ElementTable.State[n], StateDeleted) << n;
}

// "Aendern": a click on a stored post reopens the post tool with its stored inputs; a changed value
// rewrites the post in place.
TEST_F(ProfileMenuTest, ChangeReopensAStoredMemberWithItsParameters) {
  ProfileToolDefaults(0, 6) = 0.14f;
  ProfileTool = 6;
  Event(15, 0, 0, 0, 0, 1);
  ProfileToolParams[1] = 2;
  ProfileToolParams[2] = 2.6f;
  ProfileToolParams[3] = 0.2f;
  Event(2);
  const int32_t h = ElementTable.Count - 3;
  const int32_t count = ElementTable.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  Event(131);
  EXPECT_EQ(ProfileMenuPickState, 11);
  EXPECT_EQ(ProfileTool, 19);
  ProfileToolParams.fill(1000);
  WorkLong18 = h;
  Event(7, h, 2);
  EXPECT_EQ(ProfileTool, 6);
  EXPECT_EQ(WallFlag, 1);
  EXPECT_EQ(WallLoopIndex, h);
  EXPECT_EQ(ProfileMenuPickState, 1);
  EXPECT_FLOAT_EQ(ProfileToolParams[2], 2.6f);
  EXPECT_EQ(SelectedIndex, 5);
  EXPECT_EQ(ElementTable.Count, count);

  Event(3, 2);
  EXPECT_EQ(ToolInputState, 1);
  ClickPoint(12, -3.1f);
  Event(2);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_FLOAT_EQ(ElementTable.Z1[h - 1], 2.9f);
  EXPECT_FLOAT_EQ(ElementTable.X1[h - 4], 0.14f);
  EXPECT_FLOAT_EQ(ElementTable.Z1[h - 4], 3.1f);  // the stored top: parameter 2 in the parameter row
}

TEST_F(ProfileMenuTest, ChangeRefusesMembersWithoutStoredParameters) {
  // A brace keeps no parameter rows.
  EditStepOps(10, -2, 12, -1, 0, 145, 0, 0);
  const int32_t brace = ElementTable.Count;
  ElementTable.Param[brace] = 90;
  EditStepOps(12, -1, 12, -1.2f, 0, 146, 0, 0);
  Event(131);
  WorkLong18 = brace;
  platform::headless::ExpectMsgBox(1, UiText[229]);
  Event(7, brace, 2);
  EXPECT_EQ(ProfileMenuPickState, 11);
  EXPECT_EQ(WallFlag, 0);
  // A head of no changeable category ends the click silently.
  ElementTable.Param[brace] = 16;
  Event(7, brace, 2);
  EXPECT_EQ(ProfileMenuPickState, 11);
}

TEST_F(ProfileMenuTest, PanelResetTakesTheSideFromTheProfileMark) {
  CurrentOverlay = 5;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  // A mark with its side rows: X1 of mark + 2 below X1 of mark + 3 means side -1.
  for (int i = 0; i < 4; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 1);
  const int32_t mark = ElementTable.Count - 3;
  ElementTable.X1[mark + 2] = 7.8f;
  ElementTable.X1[mark + 3] = 8.0f;
  ElementTable.X2[mark + 3] = 8.0f;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 1);
  CurrentRefRecord = mark;
  ProfileTool = 6;
  EditStepOps(0, 0, 1, 0, 0, 145, 0, 0);
  ElementTable.Param[ElementTable.Count] = 10;
  xtoolnr0(2);
  EXPECT_EQ(RidgeRafterCount, 1);
  EXPECT_EQ(ProfileSide, -1);
  EXPECT_EQ(SavedSketchSide, -1);
  EXPECT_FLOAT_EQ(ProfileBaseX, 8.0f);
  EXPECT_EQ(SelectedIndex, -1);
  ElementTable.X1[mark + 2] = 8.0f;
  xtoolnr0(2);
  EXPECT_EQ(ProfileSide, 1);
}

}  // namespace
}  // namespace vovida
