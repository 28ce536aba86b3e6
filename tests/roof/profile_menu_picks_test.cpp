#include "roof/profile_tools/profile_menu_picks.h"

#include <algorithm>
#include <cmath>

#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/tool_panel.h"
#include "profile_two_marks.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/roof_tools.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace {

class ProfileMenuPicksTest : public test::TwoMarkProfileTest {
 protected:
  void Event(int32_t ev, int32_t a = 0, int32_t b = 0) {
    int32_t pri = b;
    atools1(ev, a, pri, 0, 0, 0);
  }
};

// The mode menu's active-rafter field switches between the two rafters of the profile and back;
// with the rafter tool active the tool closes.
TEST_F(ProfileMenuPicksTest, ActiveRafterFieldSwitchesBetweenTwoRafters) {
  const int32_t h1 = Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  const int32_t h2 = Rafter(m2, 4);
  ActiveRafter(scene.mark);
  ASSERT_EQ(CurrentOwnerRecord, h1);
  Event(25);
  EXPECT_EQ(CurrentOwnerRecord, h2);
  EXPECT_EQ(CurrentRefRecord, m2);
  EXPECT_EQ(ProfileTool, 0);
  EXPECT_EQ(HelpContext, 77);
  Event(25);
  EXPECT_EQ(CurrentOwnerRecord, h1);
  EXPECT_EQ(CurrentRefRecord, scene.mark);
}

// With three rafters the menu waits for a click on one: a click beside any rafter is refused and
// the menu keeps waiting; a click on a rafter row makes it active.
TEST_F(ProfileMenuPicksTest, MoreThanTwoRaftersWaitForTheClickedOne) {
  Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  const int32_t h2 = Rafter(m2, 4);
  const int32_t m3 = OppositeMark();
  Rafter(m3, 4);
  ActiveRafter(scene.mark);
  ProfileTool = 5;
  Event(25);
  EXPECT_EQ(ProfileMenuPickState, 9);
  EXPECT_EQ(ProfileTool, 0);
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[168]);
  WorkLong18 = 0;
  Event(7, scene.mark + 1, 1);  // a drawing row of the profile
  EXPECT_EQ(ProfileMenuPickState, 9);
  WorkLong18 = h2;
  Event(7, h2, 2);
  EXPECT_EQ(ProfileMenuPickState, 1);
  EXPECT_EQ(CurrentOwnerRecord, h2);
  EXPECT_EQ(CurrentRefRecord, m2);
}

// The ridge tool's pending picks: the second rafter must be another, not parallel rafter; the
// crossing line must be a line that is not parallel to the active rafter. Refusals keep the pick
// pending.
TEST_F(ProfileMenuPicksTest, RidgePicksRefuseTheActiveOrParallelRafterAndPoints) {
  const int32_t h1 = Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  const int32_t h2 = Rafter(m2, 4);
  ActiveRafter(scene.mark);
  RidgePickMode = 13;
  WorkLong18 = h1;
  int32_t ev = 7, rec = h1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[216]);
  EXPECT_FALSE(TakeRidgePick(ev, rec, 2));
  EXPECT_EQ(RidgePickMode, 13);
  WorkLong18 = h2;
  rec = h2;
  EXPECT_TRUE(TakeRidgePick(ev, rec, 2));
  EXPECT_EQ(ev, 110);
  EXPECT_EQ(rec, h2);

  RidgePickMode = 11;
  ev = 7, rec = h2;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[219]);
  EXPECT_FALSE(TakeRidgePick(ev, rec, 1));  // a point
  rec = h1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[217]);
  EXPECT_FALSE(TakeRidgePick(ev, rec, 2));  // the active rafter's own direction
  rec = h2;
  EXPECT_TRUE(TakeRidgePick(ev, rec, 2));
  EXPECT_EQ(ev, 111);
  EXPECT_EQ(RidgePickMode, 11);  // cleared only by the next panel reset
  xtoolnr0(2);
  EXPECT_EQ(RidgePickMode, 0);
}

// "Löschen" with the rafter tool deletes the rafter's block, frees the mark and its wall line and
// closes the tool; undo brings it all back.
TEST_F(ProfileMenuPicksTest, DeletingTheRafterFreesTheMarkAndUndoBringsItBack) {
  const int32_t h = Rafter(scene.mark, 4);
  const int32_t wall = static_cast<int32_t>(std::lround(ElementTable.Z2[scene.mark]));
  ElementTable.Z2[wall] = static_cast<float>(scene.mark);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  ActiveRafter(scene.mark);
  Event(8);
  for (int32_t r = scene.mark + 4; r <= scene.mark + 54; ++r) EXPECT_EQ(ElementTable.State[r], StateDeleted) << r;
  EXPECT_EQ(ElementTable.Owner[scene.mark], 0);
  EXPECT_EQ(CurrentOwnerRecord, 0);
  EXPECT_EQ(ElementTable.Z2[wall], 0);
  EXPECT_EQ(ProfileTool, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Owner[scene.mark], h);
  EXPECT_NE(ElementTable.State[h], StateDeleted);
  EXPECT_EQ(ElementTable.Z2[wall], scene.mark);
}

// "Um 180° drehen" with the rafter tool turns the mark (-90 becomes 90, 170 becomes -10), flips the
// side and moves the side marker 0.2 toward the new side.
TEST_F(ProfileMenuPicksTest, TurningTheRafterProfileFlipsSideMarkerAndAngle) {
  for (const float start : {-90.0f, 170.0f}) {
    SCOPED_TRACE(start);
    auto& t = ElementTable;
    ActiveRafter(scene.mark);
    t.Angle[scene.mark] = start;
    const float x1 = t.X1[scene.mark + 2], x2 = t.X2[scene.mark + 2];
    const int32_t side = ProfileSide;
    TurnProfileRafterSide();
    EXPECT_EQ(ProfileSide, -side);
    const float d = ProfileSide == -1 ? -0.2f : 0.2f;
    EXPECT_FLOAT_EQ(t.X1[scene.mark + 2], x1 + d);
    EXPECT_FLOAT_EQ(t.X2[scene.mark + 2], x2 + d);
    EXPECT_NEAR(t.Angle[scene.mark], start == -90 ? 90 : -10, 1e-4);
    // The side marker now tells the new side.
    TakeProfileSideOfMark(scene.mark);
    EXPECT_EQ(ProfileSide, -side);
  }
}

// "Frankfurter" spaces the battens by the active rafter's pitch.
TEST_F(ProfileMenuPicksTest, FrankfurtPresetFollowsTheActiveRaftersPitch) {
  const int32_t h = Rafter(scene.mark, 4);
  CurrentOwnerRecord = h;
  for (const auto& [pitch, spacing] : {std::pair{15.0f, 0.32f}, {30.0f, 0.33f}, {45.0f, 0.34f}}) {
    ElementTable.Angle[h] = pitch;
    FrankfurtTilePreset();
    EXPECT_NEAR(ProfileToolParams[2], spacing, 1e-6) << pitch;
    EXPECT_NEAR(ProfileToolParams[3], spacing, 1e-6);
  }
  EXPECT_FLOAT_EQ(ProfileToolParams[1], 0.32f);
  EXPECT_FLOAT_EQ(ProfileToolParams[4], 0.04f);
  EXPECT_EQ(ProfileToolParams[20], 500);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// The layer tool's cut boxes exclude each other: checking "Waagr." while "Senkr." is checked
// unchecks "Senkr." and the layer's flag word takes only the level bit (16 + 8 + 4 for the three
// unchecked option boxes, + 1).
TEST_F(ProfileMenuPicksTest, LayerCutBoxesExcludeEachOther) {
  Rafter(scene.mark, 4);
  ActiveRafter(scene.mark);
  ProfileTool = 25;
  CurrentProfileLayer = 8;
  forms::Form1& f = *Form1;
  f.chkSenk.SetEnabled(true);
  f.chkWaag.SetEnabled(true);
  platform::input::Click(f.chkSenk);
  ASSERT_EQ(f.chkSenk.Value(), 1);
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 29), 16 + 8 + 4 + 2);
  platform::input::Click(f.chkWaag);
  EXPECT_EQ(f.chkWaag.Value(), 1);
  EXPECT_EQ(f.chkSenk.Value(), 0);
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 29), 16 + 8 + 4 + 1);
  platform::input::Click(f.chkWaag);
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 29), 28);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// "UkSparren an Mauerkante": the rafter is built again with its underside meeting the wall's edge
// (profile x 0) at the sill's underside (the larger of the concrete top and support height less
// support depth).
TEST_F(ProfileMenuPicksTest, RafterUndersideIsBroughtToTheWallEdge) {
  const int32_t h = Rafter(scene.mark, 4);
  ActiveRafter(scene.mark);
  int32_t row = scene.mark + 4, mode = 2;
  ToolParamRecordLoadOps(row, mode);
  const float edge = std::max(ProfileToolParams[1], ProfileToolParams[3] - ProfileToolParams[7]);
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[4696]);
  RafterUndersideToWallEdge();
  const auto& t = ElementTable;
  const int32_t b = h + 2;
  ASSERT_NE(t.X1[b], t.X2[b]);
  const double y0 = t.Y1[b] + (t.Y2[b] - t.Y1[b]) * (0 - t.X1[b]) / (t.X2[b] - t.X1[b]);
  EXPECT_NEAR(-y0, edge, 1e-3);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Starting the rafter tool on a profile whose mark already carries a rafter moves to the free mark
// of the profile; with none left it waits for the wall line of a further mark and builds nothing.
TEST_F(ProfileMenuPicksTest, RafterToolStartsOnAFreeMarkOrWaitsForAWallLine) {
  const int32_t h = Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  ActiveRafter(scene.mark);
  Event(15);
  EXPECT_EQ(CurrentRefRecord, m2);
  EXPECT_EQ(CurrentOwnerRecord, 0);
  EXPECT_EQ(ProfileSide, -1);
  EXPECT_EQ(ProfileMenuPickState, 1);

  ElementTable.Owner[m2] = h;  // now both marks carry a rafter
  ActiveRafter(scene.mark);
  const int32_t rows = ElementTable.Count;
  Event(15);
  EXPECT_EQ(ProfileMenuPickState, 12);
  EXPECT_EQ(CurrentRefRecord, scene.mark);
  EXPECT_EQ(ElementTable.Owner[scene.mark], h);
  EXPECT_EQ(ElementTable.Count, rows);
}

}  // namespace
}  // namespace vovida
