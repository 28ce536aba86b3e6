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

}  // namespace
}  // namespace vovida
