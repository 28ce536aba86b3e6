// The new-house wizard: the opener, the page walk with its limits and derived defaults, the tab
// strip, the drawing segments of a finished page and the placement of the house.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "road/case_a_wizard.h"
#include "shell/menu_window.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/command_state.h"
#include "state/new_house_state.h"
#include "state/profile_tool_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;

class NewHouseWizard : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
};

TEST_F(NewHouseWizard, NeuesHausOpensTheWizardOnTheFootprintPageOnlyUnderThatCaption) {
  forms::frmMenü& m = *frmMenü;
  m.Befehl31.SetCaption(UiText[4822]);
  m.Befehl31.SetVisible(true);
  platform::input::Click(m.Befehl31);  // "Traufsprung" without a profile owner: nothing
  EXPECT_EQ(frmNeuesHaus.IfLoaded(), nullptr);
  test::OpenWizardFromMenu();
  ASSERT_NE(frmNeuesHaus.IfLoaded(), nullptr);
  forms::frmNeuesHaus& w = test::Wizard();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(NewHouseShape, StraightHouse);
  EXPECT_EQ(NewHousePage, 0);
  EXPECT_EQ(SelectedIndex, 0) << "the house width is asked first";
  EXPECT_EQ(w.Label1.Caption(), UiText[3787]);
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_EQ(PointBuffer.X[90301], -1000);
  // The values survive closing and reopening, and so does the house shape.
  test::EnterValue(8);
  test::EnterValue(10);
  w.Unload();
  test::OpenWizardFromMenu();
  EXPECT_EQ(NewHouseInputs[0][1], 8);
  EXPECT_EQ(NewHouseInputs[1][1], 10);
  EXPECT_EQ(SelectedIndex, 18) << "width and length kept; the first overhang is asked";
}

TEST_F(NewHouseWizard, TypedValuesGoThroughTheValueBox) {
  test::OpenWizardFromMenu();
  forms::frmNeuesHaus& w = test::Wizard();
  platform::TextBox& box = w.Text1[0];
  platform::input::Type(box, "12,5");
  EXPECT_EQ(box.Text(), "12.5");
  platform::input::KeyPress(box, 13);
  EXPECT_FLOAT_EQ(NewHouseValues[0], 12.5f);
  EXPECT_EQ(SelectedIndex, 1);
  // Enter on an empty box and "Enter <--" keep the stored value (none stored: 0, refused below the
  // hard minimum of the length).
  hl::ExpectMsgBox(platform::MbResultOk, UiText[485] + "0.05" + UiText[2229]);
  platform::input::KeyPress(box, 13);
  EXPECT_EQ(SelectedIndex, 1);
  platform::input::Type(box, "123456789");
  EXPECT_EQ(box.Text(), "12345678") << "a ninth character is refused";
}

TEST_F(NewHouseWizard, LimitsRefuseAboveTheHardMaximumAndAskAboveTheSoftOne) {
  test::OpenWizardFromMenu();
  // Width: soft 20 / hard 70 / soft 0.5 / hard 0.05.
  hl::ExpectMsgBox(platform::MbResultOk, UiText[484] + "70" + UiText[2229]);
  test::EnterValue(70.5f);
  EXPECT_EQ(SelectedIndex, 0);
  hl::ExpectMsgBox(platform::MbResultCancel, UiText[484] + "20" + UiText[2229]);
  test::EnterValue(25);
  EXPECT_EQ(SelectedIndex, 0) << "Cancel asks the field again";
  hl::ExpectMsgBox(platform::MbResultOk, UiText[484] + "20" + UiText[2229]);
  test::EnterValue(25);
  EXPECT_EQ(SelectedIndex, 1) << "OK takes it";
  test::EnterValue(20);  // equal to the soft limit: no question
  EXPECT_EQ(SelectedIndex, 18);
  // Below the hard minimum even after an OK to an upper question is impossible for one value; a
  // value between the soft limits asks nothing.
  EXPECT_FLOAT_EQ(NewHouseInputs[0][1], 25);
  EXPECT_FLOAT_EQ(NewHouseInputs[1][1], 20);
}

TEST_F(NewHouseWizard, FirstOverhangsFillTheirGroupsOnceAndACornerRestartsThePage) {
  test::OpenWizardFromMenu();
  test::EnterValue(8);
  test::EnterValue(10);
  test::EnterValue(0.6f);
  for (int f : {19, 20, 21, 30, 31, 32, 33}) EXPECT_FLOAT_EQ(NewHouseInputs[f][1], 0.6f) << "field " << f;
  test::EnterValue(0.4f);
  for (int f = 23; f <= 29; ++f) EXPECT_FLOAT_EQ(NewHouseInputs[f][1], 0.4f) << "field " << f;
  EXPECT_EQ(SelectedIndex, 50);
  EXPECT_EQ(NewHouseInputs[60][1], 1);
  // A click on the bottom-right set-back asks it again; a new value restarts the page, which then
  // asks the corner's length.
  forms::frmNeuesHaus& w = test::Wizard();
  platform::input::Click(w.Text2[10]);
  EXPECT_EQ(SelectedIndex, 10);
  EXPECT_EQ(NewHouseInputs[60][1], 0);
  test::EnterValue(1);
  EXPECT_EQ(SelectedIndex, 11);
  test::EnterValue(2);
  EXPECT_EQ(SelectedIndex, 50) << "the recess's overhangs were filled with their groups";
  EXPECT_FLOAT_EQ(NewHouseValues[27], 0.4f);
  EXPECT_FLOAT_EQ(NewHouseValues[33], 0.6f);
  // A new first overhang no longer changes the others once they are set.
  platform::input::Click(w.Text2[18]);
  test::EnterValue(0.9f);
  EXPECT_FLOAT_EQ(NewHouseInputs[19][1], 0.6f);
}

TEST_F(NewHouseWizard, TabsGrowPageByPageForTheChosenParts) {
  test::WalkCaseAPages();
  forms::frmNeuesHaus& w = test::Wizard();
  ASSERT_EQ(w.SSTab2.Tabs(), 7);
  const int captions[7] = {3770, 3863, 3864, 3757, 3758, 3759, 3860};
  for (int16_t t = 0; t < 7; ++t) EXPECT_EQ(w.SSTab2.TabCaption(t), UiText[captions[t]]) << "tab " << t;
  // Only the roof parts of the shape for the generator.
  OpCode = 4;
  SetupNewHouseWizardPage();
  EXPECT_EQ(WizardTabSlots[2].Present, 1);
  EXPECT_EQ(WizardTabSlots[3].Present, 1);
  EXPECT_EQ(WizardTabSlots[4].Present + WizardTabSlots[5].Present + WizardTabSlots[6].Present, 0);
  EXPECT_EQ(WizardTabSlots[8].Present + WizardTabSlots[9].Present + WizardTabSlots[10].Present, 0);
  // The derived values of the walk.
  EXPECT_FLOAT_EQ(NewHouseInputs[1][5], 0.025f) << "notch depth preset";
  EXPECT_FLOAT_EQ(NewHouseInputs[4][5], 0.175f) << "wood above the notch derived";
  EXPECT_FLOAT_EQ(NewHouseInputs[5][6], 35) << "the top side copies the bottom side";
}

TEST_F(NewHouseWizard, RoofPartsOfEachShape) {
  struct Case {
    int16_t shape;
    std::vector<int> ticks;
    std::vector<std::pair<std::pair<int, int>, float>> cells;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {StraightHouse, {}, {}, {2, 3}},
      {StraightHouse, {50, 51, 57, 56}, {{{15, 1}, 3}}, {2, 6}},
      {StraightHouse, {56}, {{{15, 1}, 0}}, {2, 3}},
      {StraightHouse, {51, 57, 52}, {{{12, 1}, 2}}, {2, 3, 4, 5, 7}},
      {LShapedHouse, {52, 51}, {}, {2}},
      {LShapedHouse, {51, 57}, {}, {2, 3, 4, 5}},
      {HouseWithGarage, {51, 56}, {{{16, 3}, 2}}, {2, 3, 4, 6}},
  };
  for (const Case& c : cases) {
    NewHouseInputs = {};
    NewHouseShape = c.shape;
    for (int t : c.ticks) NewHouseInputs[static_cast<size_t>(t)][static_cast<size_t>(c.shape)] = 1;
    for (auto [cell, v] : c.cells) NewHouseInputs[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)] = v;
    OpCode = 4;
    SetupNewHouseWizardPage();
    std::vector<int> got;
    for (int s = 1; s <= 10; ++s)
      if (WizardTabSlots[static_cast<size_t>(s)].Present == 1) got.push_back(s);
    EXPECT_EQ(got, c.slots) << "shape " << c.shape;
  }
  // The page of a tab position; beyond the present slots 0.
  NewHouseInputs = {};
  NewHouseShape = StraightHouse;
  NewHouseBuildParts = 8;
  OpCode = 3;
  OpArg1 = 1;
  SetupNewHouseWizardPage();
  EXPECT_EQ(OpArg2, 4);
  OpArg1 = 9;
  SetupNewHouseWizardPage();
  EXPECT_EQ(OpArg2, 0);
}

TEST_F(NewHouseWizard, FinishedFootprintGivesWallEavesAndRoofSegmentsAndItsCopy) {
  NewHouseShape = StraightHouse;
  NewHousePage = 0;
  NewHouseValues.fill(0);
  NewHouseValues[0] = 8, NewHouseValues[1] = 10, NewHouseValues[2] = NewHouseValues[3] = 90;
  for (int f = 18; f <= 33; ++f) NewHouseValues[static_cast<size_t>(f)] = 0.5f;
  OpCode = 13;
  NewHouseWizardOps();
  // Four walls (code 0) each followed by its eaves edge (code 6), then the ridge.
  ASSERT_EQ(NewHouseSegmentEnd(), 300 + 4 * 2 + 1);
  const float walls[4][4] = {{0, 0, -10, 0}, {-10, 0, -10, 8}, {-10, 8, 0, 8}, {0, 8, 0, 0}};
  const float eaves[4][4] = {{0.5f, -0.5f, -10.5f, -0.5f}, {-10.5f, -0.5f, -10.5f, 8.5f},
                             {-10.5f, 8.5f, 0.5f, 8.5f}, {0.5f, 8.5f, 0.5f, -0.5f}};
  const int tags[4] = {5, 7, 6, 8};
  for (int e = 0; e < 4; ++e) {
    const int32_t i = 301 + 2 * e;
    EXPECT_EQ(EdgeList.Flags[i], 0);
    EXPECT_EQ(PointBuffer.Attr2[i], tags[e]);
    EXPECT_NEAR(PointBuffer.X[i], walls[e][0], 1e-5);
    EXPECT_NEAR(PointBuffer.Y[i], walls[e][1], 1e-5);
    EXPECT_NEAR(PointBuffer.Code[i], walls[e][2], 1e-5);
    EXPECT_NEAR(PointBuffer.Attr1[i], walls[e][3], 1e-5);
    EXPECT_EQ(EdgeList.Flags[i + 1], 6);
    EXPECT_NEAR(PointBuffer.X[i + 1], eaves[e][0], 1e-5) << "eaves " << e;
    EXPECT_NEAR(PointBuffer.Y[i + 1], eaves[e][1], 1e-5) << "eaves " << e;
    EXPECT_NEAR(PointBuffer.Code[i + 1], eaves[e][2], 1e-5) << "eaves " << e;
    EXPECT_NEAR(PointBuffer.Attr1[i + 1], eaves[e][3], 1e-5) << "eaves " << e;
  }
  // The footprint copy for the roof pages, closed by its end marker.
  EXPECT_EQ(PointBuffer.X[90301], PointBuffer.X[301]);
  EXPECT_EQ(EdgeList.State[90301], 5);
  EXPECT_EQ(PointBuffer.X[90001 + NewHouseSegmentEnd()], -1000);
}

TEST_F(NewHouseWizard, OffsetLinesInLineMeetAtTheMovedSharedPoint) {
  // A right end wall at 180 degrees lies in line with the bottom side: the corner of the eaves
  // outline is the shared point moved out by the overhang, not a value left from another corner.
  NewHouseShape = StraightHouse;
  NewHousePage = 0;
  NewHouseValues.fill(0);
  NewHouseValues[0] = 8, NewHouseValues[1] = 10, NewHouseValues[2] = 180, NewHouseValues[3] = 90;
  for (int f = 18; f <= 33; ++f) NewHouseValues[static_cast<size_t>(f)] = 0.5f;
  OpCode = 13;
  NewHouseWizardOps();
  EXPECT_NEAR(PointBuffer.Code[302], -10, 1e-4);
  EXPECT_NEAR(PointBuffer.Attr1[302], -0.5f, 1e-4);
}

TEST_F(NewHouseWizard, PlacementMovesTheReferenceCornerAndTurnsTheHouse) {
  test::OpenWizardFromMenu();
  forms::frmNeuesHaus& w = test::Wizard();
  NewHouseShape = StraightHouse;
  NewHousePage = FinishPage;
  for (int f = 0; f <= 60; ++f) NewHouseInputs[static_cast<size_t>(f)][1] = 0;
  NewHouseInputs[0][1] = 8, NewHouseInputs[1][1] = 10, NewHouseInputs[2][1] = NewHouseInputs[3][1] = 90;
  // The reference corner wraps: 3 + 1 is corner 0 again.
  NewHouseInputs[1][FinishPage] = 3;
  platform::input::Click(w.Command4[0]);
  EXPECT_EQ(NewHouseInputs[1][FinishPage], 0);
  // Turned by 30 degrees, the outline point (10, 0) lies at (cos 30, -sin 30) * 10 in the plan.
  w.Text1[1].SetText("30");
  for (int f = 0; f <= 60; ++f) NewHouseValues[static_cast<size_t>(f)] = NewHouseInputs[static_cast<size_t>(f)][1];
  OpCode = 301;
  OpArg1 = 0, OpArg2 = 0;
  ViewScale = 1;
  NewHouseWizardOps();
  ASSERT_GT(HighlightCount, 0);
  bool found = false;
  for (int32_t i = 301; i <= NewHouseSegmentEnd(); ++i)
    if (std::fabs(-PointBuffer.Code[i] - 10 * std::cos(M_PI / 6)) < 1e-3 &&
        std::fabs(-PointBuffer.Attr1[i] + 10 * std::sin(M_PI / 6)) < 1e-3)
      found = true;
  EXPECT_TRUE(found);
}

TEST_F(NewHouseWizard, AClickOutsideAnOuterWallLineKeepsTheWizardWaiting) {
  WindowMode = 54;
  NewHousePage = FinishPage;
  NewHouseFromWallLines = 1;
  OpCode = 17;
  OpArg3 = 1;  // a start row, not an outer-wall line
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3842]);
  NewHouseWizardOps();
  EXPECT_EQ(WindowMode, 54);
  WindowMode = 53;
  OpArg4 = 0;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3843]);
  NewHouseWizardOps();
  EXPECT_EQ(WindowMode, 53);
}

}  // namespace
}  // namespace vovida
