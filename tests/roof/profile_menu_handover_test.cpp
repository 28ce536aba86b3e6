#include "roof/profile_tools/profile_menu_handover.h"

#include <cmath>
#include <string>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/ui_text.h"
#include "profile_two_marks.h"
#include "roof/roof_tools.h"
#include "shell/tool_panel.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"

namespace vovida {
namespace {

class ProfileMenuHandoverTest : public test::TwoMarkProfileTest {
 protected:
  void SetUp() override {
    TwoMarkProfileTest::SetUp();
    rafter = Rafter(scene.mark, 4);
    ActiveRafter(scene.mark);
  }
  void Event(int32_t ev, int32_t a = 0) {
    int32_t pri = 0;
    atools1(ev, a, pri, 0, 0, 0);
  }
  // The middle purlin of the scene, built as its tool leaves it; PurlinBlockRecord is its head.
  int32_t MiddlePurlin() {
    const int32_t p = BuildProfileMember(test::SceneMiddlePurlinInput(scene.mark));
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    PurlinBlockRecord = p;
    ProfileTool = 5;
    return p;
  }
  void Offer(int text) { Form1->Bezeichnung13.SetCaption(UiText[static_cast<std::size_t>(text)]); }
  static float P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }

  int32_t rafter = 0;
};

// The offer label under a purlin: " Säule " puts a post under it at once (width, place, heights
// taken from the purlin; 60 for the post's own parameter 4 coming from a purlin tool), while
// " Riegelwand " (and its short caption) starts the rail wall on the purlin's width and place.
TEST_F(ProfileMenuHandoverTest, OfferLabelStartsTheMemberUnderThePurlin) {
  const struct {
    int caption;
    int32_t tool;
  } cases[] = {{2287, 6}, {2285, 17}, {539, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const int32_t p = MiddlePurlin();
    const auto& t = ElementTable;
    const float side = ProfileSide == 1 ? t.X1[p] - ProfileBaseX : ProfileBaseX - t.X2[p + 1];
    Offer(c.caption);
    const int32_t before = t.Count;
    Event(14);
    EXPECT_EQ(ProfileTool, c.tool);
    EXPECT_FALSE(Form1->Bezeichnung13.Visible());
    EXPECT_FLOAT_EQ(P(1), side);
    EXPECT_FLOAT_EQ(P(2), -t.Y1[p + 2]);
    EXPECT_FLOAT_EQ(P(3), -t.Y1[rafter - 1]);
    EXPECT_GE(SelectedIndex, 0);  // the new tool received the event
    if (c.tool == 6) {
      EXPECT_FLOAT_EQ(P(0), std::fabs(t.X1[p] - t.X2[p + 1]));
      EXPECT_FLOAT_EQ(P(4), 60);
      EXPECT_GT(t.Count, before);  // every value given: the post stands
    } else {
      EXPECT_FLOAT_EQ(P(0), std::fabs(t.X1[p + 1] - t.X2[p + 1]));
      EXPECT_EQ(Form1->Caption(), UiText[539]);
    }
    Event(81);  // undo in the menu closes the tool again
  }
}

// " Schwelle " under the eaves: the eaves' wall marker gives the sill its place and goes; undo
// brings the marker back. A marker row that is not one (nothing stored yet) is left alone.
TEST_F(ProfileMenuHandoverTest, SillOfferTakesTheEavesWallMarker) {
  auto& t = ElementTable;
  AppendRecord(0, 0, 2.5f, -2, 0, 0, 0, 8, 202, 1);
  AppendRecord(2.5f, 2, 2.5f, 2.2f, 0, 0, 90, 0, 110, 1);
  const int32_t marker = t.Count;
  t.Param[marker] = 110;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = t.Count;

  ProfileTool = 16;
  ProfileToolParams[19] = static_cast<float>(marker);
  Offer(2286);
  Event(14);
  EXPECT_EQ(ProfileTool, 3);
  EXPECT_FLOAT_EQ(P(6), 2.5f);  // the sill took the marker's x with the event
  EXPECT_FLOAT_EQ(P(19), 2.5f);
  EXPECT_EQ(t.State[marker], StateDeleted);
  EXPECT_EQ(t.State[marker - 1], StateDeleted);
  EXPECT_EQ(t.Kind[marker], 0);
  Event(81);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Kind[marker], 110);
  EXPECT_GT(t.State[marker], 0);

  // No marker stored: the sill starts without a place and no row changes.
  ProfileTool = 16;
  ProfileToolParams[19] = 1000;
  Offer(2286);
  Event(14);
  EXPECT_EQ(ProfileTool, 3);
  EXPECT_GE(P(6), 999);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Kind[marker], 110);
}

// Height from another profile and width from the floor plan hand the pick to the work window and
// end the call: the tool is not called and the re-opened flag of the parameter stays.
TEST_F(ProfileMenuHandoverTest, ValuePicksWaitInTheWorkWindow) {
  DrawingWindow(1);
  ProfileTool = 6;
  Event(15);
  const int32_t step = SelectedIndex;
  const struct {
    int32_t event, mode, hint;
  } cases[] = {{29, 4, 3007}, {30, 3, 3036}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    WorkWindowRequests.clear();
    ToolPanelState = 1;
    HighlightCount = 5;
    OpArg2 = 7;
    ProfileToolParams[35] = 1;
    Event(c.event);
    ASSERT_EQ(WorkWindowRequests.size(), 1u);
    EXPECT_EQ(WorkWindowRequests[0].Mode, c.mode);
    EXPECT_EQ(WorkWindowRequests[0].Arg2, 0);
    EXPECT_NE(DrawingWindow(1).HintText.find(UiText[static_cast<std::size_t>(c.hint)]), std::string::npos);
    EXPECT_EQ(SelectedIndex, step);
    EXPECT_EQ(ProfileToolParams[35], 1);
    if (c.event == 29) {
      EXPECT_EQ(ToolPanelState, 0);
    } else {
      // The wall line of the profile mark shown in the floor plan.
      const int32_t m = CurrentRefRecord;
      EXPECT_EQ(HighlightCount, 1);
      EXPECT_EQ(HighlightBuffer.Style[1], 4);
      EXPECT_FLOAT_EQ(HighlightBuffer.X1[1] + HighlightBuffer.X2[1], ElementTable.X1[m] + ElementTable.X2[m]);
    }
  }

  // The panel's buttons: "[Weite aus Grundriss]/2" halves the picked width, the others take it whole.
  WorkWindowRequests.clear();
  Form1->Befehl29.SetCaption(UiText[4182]);
  Form1->Befehl29.UserClick();
  EXPECT_FLOAT_EQ(WidthPickFactor, 0.5f);
  ASSERT_EQ(WorkWindowRequests.size(), 1u);
  EXPECT_EQ(WorkWindowRequests[0].Mode, 3);
  Form1->Befehl29.SetCaption(UiText[64]);
  Form1->Befehl29.UserClick();
  EXPECT_FLOAT_EQ(WidthPickFactor, 1);
  ASSERT_EQ(WorkWindowRequests.size(), 2u);
  EXPECT_EQ(WorkWindowRequests[1].Mode, 4);
}

}  // namespace
}  // namespace vovida
