// The button row of the drawing windows and the saved-views panel: storing, naming, recalling and
// deleting views; the rotation pictures in each kind of view and their painting.
#include "drawing/view_buttons.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/drawing_window.h"
#include "drawing/view_commands.h"
#include "drawing/window_slots.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/input.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "component/work_view.h"
#include "drawing/work_view_open.h"
#include "machines/steel_part_window.h"
#include "print/library_dialog.h"
#include "print/library_ops.h"
#include "state/project_state.h"
#include "state/work_view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

class ViewButtonsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WindowOpen[1] = 1;
    ActiveWindowIndex = 1;
    forms::Zeichnung1& w = DrawingWindow(1);
    w.Move(0, 0, 9000, 7000);
    w.Show();
    ViewScale = 100;
    ViewOriginX = 5;
    ViewOriginY = 7;
    DrawingWindowCommandOps(11);
  }
  forms::Zeichnung1& W() { return DrawingWindow(1); }
  // The visible view buttons 0 to 8 as "caption@left".
  std::vector<std::string> Row() {
    std::vector<std::string> r;
    for (int16_t i = 0; i <= 8; ++i)
      if (W().cmdM[i].Visible()) r.push_back(W().cmdM[i].Caption() + "@" + std::to_string(static_cast<int>(W().cmdM[i].Left())));
    return r;
  }
};

TEST_F(ViewButtonsTest, NewStoresTheViewBehindTheUsedOnesAndRecallBringsItBack) {
  EXPECT_EQ(Row(), (std::vector<std::string>{"Ansicht@0", "Neu@800"}));
  // Entries 1 and 2 in use ("Küche" counts five characters: 650 twips).
  ViewTable[1] = ViewDefinition{"Küche", 1};
  ViewTable[2] = ViewDefinition{"", 1};
  DrawingWindowCommandOps(12);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Ansicht@0", "Küche@800", "2@1450", "Neu@1700"}));

  CurrentStorey = 2;
  PlanMode = 1;
  input::Click(W().cmdM[3]);
  const ViewDefinition& v = ViewTable[3];
  EXPECT_EQ(v.InUse, 1);
  EXPECT_EQ(v.Name, "3");
  EXPECT_EQ(v.Scale, 100);
  EXPECT_FLOAT_EQ(v.X[1], 5);
  EXPECT_FLOAT_EQ(v.Y[1], 7);
  EXPECT_EQ(v.Storey, 2);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Ansicht@0", "Küche@800", "2@1450", "3@1700", "Neu@1950"}));

  // Elsewhere and zoomed, the button of entry 3 brings the stored view back.
  ViewScale = 340;
  ViewOriginX = -20;
  ViewOriginY = 44;
  input::Click(W().cmdM[3]);
  EXPECT_FLOAT_EQ(ViewScale, 100);
  EXPECT_FLOAT_EQ(ViewOriginX, 5);
  EXPECT_FLOAT_EQ(ViewOriginY, 7);
  EXPECT_EQ(CurrentStorey, 2);
  EXPECT_FALSE(W().Picture1.Visible());
}

TEST_F(ViewButtonsTest, TheSavedViewsPanelStoresRenamesAndDeletes) {
  input::Click(W().cmdM[0]);
  ASSERT_TRUE(W().Picture1.Visible());
  EXPECT_EQ(W().Text1[4].Text(), "Neu") << "the panel shows the names of the table";
  EXPECT_EQ(ViewTable[5].InUse, 0) << "refilling the names keeps an entry named Neu free";

  input::Click(W().Command1[4]);
  EXPECT_EQ(ViewTable[5].InUse, 1);
  EXPECT_EQ(ViewTable[5].Name, "5");
  EXPECT_FLOAT_EQ(ViewTable[5].X[1], 5);
  EXPECT_FALSE(W().Picture1.Visible());
  EXPECT_TRUE(W().cmdM[5].Visible());
  EXPECT_EQ(W().cmdM[5].Caption(), "5");

  // Renaming: a name lays the buttons out again; an empty box names the entry by its number;
  // naming a free entry stores the current view into it.
  W().Text1[4].SetText("Dach");
  EXPECT_EQ(W().cmdM[5].Caption(), "Dach");
  EXPECT_FLOAT_EQ(W().cmdM[5].Width(), 550);
  W().Text1[4].SetText("");
  EXPECT_EQ(ViewTable[5].Name, "5");
  ViewOriginX = 9;
  W().Text1[1].SetText("Flur");
  EXPECT_EQ(ViewTable[2].InUse, 1);
  EXPECT_FLOAT_EQ(ViewTable[2].X[1], 9);

  input::Click(W().Command2[4]);
  EXPECT_EQ(ViewTable[5].InUse, 0);
  EXPECT_EQ(ViewTable[5].Name, "Neu");
  EXPECT_FALSE(W().cmdM[5].Visible());

  input::Click(W().cmdM[0]);
  input::Click(W().Command3);
  EXPECT_FALSE(W().Picture1.Visible());
}

TEST_F(ViewButtonsTest, TheStoredScaleStaysWithinItsShortInteger) {
  ViewScale = 200000;
  StoreViewInto(4);
  EXPECT_EQ(ViewTable[4].Scale, 32767);
  ViewScale = 0.2f;
  StoreViewInto(4);
  EXPECT_EQ(ViewTable[4].Scale, 1);
}

TEST_F(ViewButtonsTest, WorkWindowButtonsAreStoreyButtons) {
  UpperStoreyCount = 3;
  ActiveWindowIndex = 6;
  const struct {
    int16_t button;
    int32_t storey;
  } cases[] = {{0, 1}, {3, 4}, {5, 3}};
  for (const auto& c : cases) {
    input::Click(DrawingWindow(6).cmdM[c.button]);
    EXPECT_EQ(CurrentStorey, c.storey) << "button " << c.button;
  }
  input::Click(DrawingWindow(6).cmdM[6]);
  EXPECT_EQ(Plan3DViewRequests, std::vector<int32_t>{1});
}

TEST_F(ViewButtonsTest, TheSingleMemberViewTurnsByItsTable) {
  InsertMode = 11;
  const struct {
    int16_t from;
    int32_t step;
    int16_t to;
  } cases[] = {{45, 2, 180}, {15, 2, 90}, {350, 1, 5}, {0, -1, -15}, {-350, -1, -5}, {-300, -2, 0}, {45, -2, 0}};
  for (const auto& c : cases) {
    SingleMemberViewAngle = c.from;
    RotationPictureClick(c.step);
    EXPECT_EQ(SingleMemberViewAngle, c.to) << c.from << " by " << c.step;
  }
}

TEST_F(ViewButtonsTest, TheProjectionViewTakesTheSideOfThePicture) {
  InsertMode = 12;
  const struct {
    int32_t step;
    int16_t angle;
  } cases[] = {{1, 270}, {2, 180}, {-1, 90}, {-2, 0}};
  for (const auto& c : cases) {
    RotationPictureClick(c.step);
    EXPECT_EQ(ProjectionAngle, c.angle);
    EXPECT_EQ(OpArg15, 1);
  }
  EXPECT_EQ(SwitchViewCalls, 4);
  // The picture of the side on show is drawn pressed.
  ProjectionAngle = 180;
  W().dreh_draw();
  EXPECT_EQ(W().pic_3d_rr.BackColor(), platform::Rgb(220, 220, 200));
  EXPECT_EQ(W().pic_3d_r.BackColor(), platform::QBColor(7));
}

TEST_F(ViewButtonsTest, TheEyeTurnsAboutThePlanCentreAndTheSectionDepthStaysPositive) {
  PlanMode = 2;
  auto& o = OverlayTable;
  o.ViewX1[2] = 0, o.ViewX2[2] = 10, o.ViewY1[2] = -8, o.ViewY2[2] = 0;
  View3DX = 25, View3DY = -4;
  const double r = PointDistance(5.0, -4.0, 25.0, -4.0);
  for (int i = 0; i < 24; ++i) {
    RotationPictureClick(1);
    ASSERT_NEAR(PointDistance(5.0, -4.0, static_cast<double>(View3DX), static_cast<double>(View3DY)), r, 1e-3);
    if (i == 5) {  // six steps of 15 degrees: a quarter turn
      EXPECT_NEAR(View3DX, 5, 1e-3);
      EXPECT_NEAR(View3DY, -4 + 20, 1e-3);
    }
  }
  EXPECT_NEAR(View3DX, 25, 1e-3);
  EXPECT_NEAR(View3DY, -4, 1e-3);
  EXPECT_EQ(Plan3DViewRequests.size(), 24u);

  PlanMode = 10;
  SectionDepth = 0.5f;
  RotationPictureClick(-2);
  EXPECT_FLOAT_EQ(SectionDepth, 0.0001f);
  EXPECT_EQ(OpArg10, 1);
  RotationPictureClick(1);
  EXPECT_FLOAT_EQ(SectionDepth, 0.2501f);
}


// "3D" from a wall view shows the wall's members alone with the depth limit off; from any other
// view the whole model with the depth limits and the section frame kept in entry 250.
TEST_F(ViewButtonsTest, ThreeDOpensTheWorkViewOnTheElementOrTheWholeModel) {
  auto& t = ElementTable;
  t.Count = 40;
  // The wall element in overlay 5: member rows of kind 145 naming their members in row + 1.
  const int32_t overlay = 5;
  auto member = [&](int32_t r, int32_t param, int32_t owner, int32_t ownerKind, int32_t link) {
    t.Kind[r] = ElementKind::MemberHead, t.Param[r] = param, t.State[r] = StateShown, t.Link[r] = link;
    t.Owner[r + 1] = owner;
    t.Kind[owner] = ownerKind;
  };
  member(30, 170, 10, 171, 0);  // a stud of the wall: shown
  member(32, 70, 11, 70, 30);   // a beam: shown
  member(34, 70, 12, 90, 32);   // a beam row naming a brace: not shown
  OverlayTable.MemberChainTail[overlay] = 30;
  OverlayTable.MemberChainHead[overlay] = 34;
  CurrentOverlay = overlay;
  PlanMode = 20;
  input::Click(W().cmdM[12]);
  EXPECT_EQ(PlanMode, 4);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(WorkViewMode, 2);
  EXPECT_EQ(WorkViewFromWall, -1);
  EXPECT_EQ(DepthLimitOn, 0);
  ASSERT_FALSE(WorkViewHandOvers.empty());
  EXPECT_EQ(WorkViewHandOvers.front(), "LoadWorkViewModel 40 1");
  EXPECT_EQ(t.Mark[10], 1);
  EXPECT_EQ(t.Mark[11], 1);
  EXPECT_EQ(t.Mark[12], 0);
  EXPECT_TRUE(frmOpenGl.Loaded() && frmOpenGl->Visible());

  ResetProgramState();
  SetUp();
  PlanMode = 1;
  SectionDepth = 2.5f;
  SectionOriginX = 1, SectionOriginY = 2, SectionDirX = 1;
  input::Click(W().cmdM[12]);
  EXPECT_EQ(WorkViewHandOvers.front(), "LoadWorkViewModel 0 0");
  EXPECT_EQ(WorkViewFromWall, 0);
  EXPECT_EQ(DepthLimitOn, -1);
  EXPECT_FLOAT_EQ(DepthLimitAboveValue, 0.01f);
  EXPECT_FLOAT_EQ(DepthLimitBelowValue, 2.5f);
  EXPECT_FLOAT_EQ(ViewTable[250].X[1], 1);
  EXPECT_FLOAT_EQ(ViewTable[250].X[2], 1);
  EXPECT_FLOAT_EQ(ViewTable[250].X[3], 2.5f);
  // The depth limits reach the work view's state in their order, then the frame.
  std::vector<float> limits;
  for (const WorkViewStateRequest& r : WorkViewStateRequests)
    if (r.Operation == 10) limits.push_back(r.Arg2 < 16 ? r.Arg2 : r.Arg3);
  EXPECT_EQ(limits, (std::vector<float>{10, 12, 14, 0.01f, 2.5f}));
  EXPECT_EQ(WorkViewStateRequests.back().Operation, 7);
  ASSERT_EQ(WorkViewFramePoints.size(), 4u);
  // The frame spans the visible rectangle: its corners lie as far apart as the window shows.
  const double across = (W().Width() - 800) / ViewScale;
  EXPECT_NEAR(std::hypot(WorkViewFramePoints[1].X - WorkViewFramePoints[0].X,
                         WorkViewFramePoints[1].Y - WorkViewFramePoints[0].Y),
              across, 1e-3);
}

// The steel-part button of the projection view docks the steel-part window above the window, which
// gets lower by its height; the work window's "Symbol Ok" stores the vario symbol.
TEST_F(ViewButtonsTest, SteelPartsDockAboveTheWindowAndSymbolOkStoresTheSymbol) {
  W().cmdM[7].SetCaption(UiText[1933]);
  W().cmdM[7].SetVisible(true);
  const float top = W().Top(), height = W().Height();
  input::Click(W().cmdM[7]);
  EXPECT_EQ(SteelPanelOffset, 3380);
  ASSERT_EQ(SteelPartWindowRequests.size(), 1u);
  EXPECT_FLOAT_EQ(SteelPartWindowRequests[0].Top, 0);
  EXPECT_FLOAT_EQ(SteelPartWindowRequests[0].Width, 12230);
  EXPECT_FLOAT_EQ(SteelPartWindowRequests[0].Height, 3380);
  EXPECT_FLOAT_EQ(W().Top(), top + 3380);
  EXPECT_FLOAT_EQ(W().Height(), height - 3380);
  EXPECT_FALSE(W().cmdM[7].Visible());
  EXPECT_EQ(SwitchViewCalls, 1);

  ActiveWindowIndex = 6;
  Form14->cmdZeichnen.SetVisible(true);
  W().cmdM[9].SetVisible(true);
  input::Click(W().cmdM[9]);
  EXPECT_EQ(LibraryOpsRequests, std::vector<int32_t>{107});
  EXPECT_FALSE(Form14->cmdZeichnen.Visible());
  EXPECT_EQ(DormerRecord4, 4711);
}

}  // namespace
}  // namespace vovida
