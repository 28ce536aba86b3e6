#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/project_file.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/headless/recorder_surface.h"
#include "roof/profile_tools/profile_sketch.h"
#include "shell/tool_panel.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"
#include "support/png_image.h"

namespace vovida {
namespace {

using platform::headless::DrawRecord;
using platform::headless::RecorderSurface;

class ProfileSketchTest : public test::ProgramTest {
 protected:
  platform::PictureBox& Picture() { return Form1->Bild8; }
  RecorderSurface& Recorder() { return static_cast<RecorderSurface&>(Picture().GetSurface()); }
  // Clicks the picture point and runs the hit test of the current tool and step.
  void ClickSketch(int x, int y) {
    SketchClickX = x;
    SketchClickY = y;
    DrawProfileToolSketch(3);
  }
  std::vector<DrawRecord> Lines() {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Recorder().Records())
      if (r.op == DrawRecord::Op::Line) out.push_back(r);
    return out;
  }
};

// Where a click lands decides the option: the marker's reach, the side, the hidden markers, and the
// later marker winning where two reach the click.
TEST_F(ProfileSketchTest, ClickChoosesTheMarkerWithinReach) {
  struct Case {
    const char* what;
    int tool, step, side, slot, option0, clickX, clickY, expected;
  };
  const Case cases[] = {
      // Rafter, free point marker 6 at sketch (-1000, 1620): picture (700, 1620) on side +1.
      {"point marker just inside its reach", 1, 0, 1, 1, 0, 799, 1620, 6},
      {"point marker exactly at its reach is no hit", 1, 0, 1, 1, 0, 800, 1620, 0},
      {"the same marker mirrored on side -1", 1, 0, -1, 1, 0, 2700, 1620, 6},
      {"side +1 position is empty on side -1", 1, 0, -1, 1, 0, 700, 1620, 0},
      {"the marker already chosen in slot 0 is not hit", 1, 0, 1, 1, 6, 700, 1620, 0},
      {"eaves marker 4", 1, 3, 1, 1, 0, 400, 1900, 4},
      {"ridge marker 5", 1, 3, 1, 1, 0, 3000, 600, 5},
      {"pitch angle marker at step 8", 1, 8, 1, 1, 0, 450, 1190, 8},
      {"pitch angle reach is 230", 1, 8, 1, 1, 0, 450, 1190 + 229, 8},
      {"low arrow at the eaves, step 18", 1, 18, 1, 1, 0, 120, 2100, 9},
      {"side leader at the eaves, step 18", 1, 18, 1, 1, 0, 0, 1950, 10},
      {"boarding: where two markers reach, the later one wins", 1, 15, 1, 2, 0, 285, 872, 5},
      {"boarding low arrow alone", 1, 15, 1, 2, 0, 200, 960, 4},
      {"ridge purlin centre distance segment", 2, 3, 1, 1, 0, 1550, 1500, 10},
      {"ridge purlin low arrow", 2, 3, 1, 1, 0, 1320, 1650, 1},
      {"tie upper leader", 4, 1, 1, 0, 0, 1600, 1150, 1},
      {"tie lower leader", 4, 1, 1, 0, 0, 1600, 1350, 2},
      {"post low arrow, mirrored", 6, 1, -1, 0, 0, 1700 - 150 + 80, 2200, 1},
      {"chimney trimmer inner edge", 12, 1, 1, 0, 0, 2020, 1100, 2},
      {"wall-opening trimmer upper edge after step 2", 18, 3, 1, 0, 0, 1300, 1150, 4},
      {"wall-opening trimmer edge markers before step 3", 18, 2, 1, 0, 0, 1470, 1850, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProfileToolState();
    ProfileTool = c.tool;
    SelectedIndex = c.step;
    ProfileSide = c.side;
    CurrentOptionSlot = c.slot;
    ProfileToolOptions[0] = c.option0;
    ClickSketch(c.clickX, c.clickY);
    EXPECT_EQ(ProfileToolOptions[static_cast<std::size_t>(c.slot)], c.expected);
  }
}

TEST_F(ProfileSketchTest, HitRecordsLabelPointAndCaptionsForTheTool) {
  ProfileTool = 1;
  SelectedIndex = 2;
  CurrentOptionSlot = 1;
  ClickSketch(2900, 800);  // corner marker of the ridge purlin box: sketch (1200, 800)
  EXPECT_EQ(ProfileToolOptions[1], 3);
  EXPECT_EQ(ToolOptionLabelX[1], 1200);
  EXPECT_EQ(ToolOptionLabelY[1], 800);
  EXPECT_EQ(ToolOptionCaption1[1], UiText[393]);
  EXPECT_EQ(ToolOptionCaption2[1], UiText[3081]);
  EXPECT_EQ(ToolFlagsA(1, 1), 3);
  EXPECT_EQ(ToolFlagsB(1, 1), 1200);
  EXPECT_EQ(ToolFlagsC(1, 1), 800);
  EXPECT_EQ(ProfileOptionCaption1ByTool(1, 1), UiText[393]);

  // The pitch marker takes "Winkel" as its first caption; in dormer input the choice is also saved.
  SelectedIndex = 8;
  DormerMode = 1;
  CancelFlag = 4;
  ClickSketch(450, 1190);
  EXPECT_EQ(ProfileToolOptions[1], 8);
  EXPECT_EQ(ToolOptionCaption1[1], UiText[643]);
  EXPECT_EQ(SavedToolOptions(1, 4), 8);
}

TEST_F(ProfileSketchTest, SillLevelLineIsHitOnBothSidesButDrawnOnlyOnTheLeftSide) {
  ProfileTool = 3;
  SelectedIndex = 1;
  CurrentOptionSlot = 1;
  // Before the first pass the line starts at 0: from picture x 1700 to 1200 (with 50 either side).
  ClickSketch(1160, 1500);
  EXPECT_EQ(ProfileToolOptions[1], 1);
  EXPECT_EQ(SketchDimOffset, -300);
  ProfileToolOptions[1] = 0;
  ClickSketch(1160, 1600);  // y must lie strictly inside 1400..1600
  EXPECT_EQ(ProfileToolOptions[1], 0);

  ProfileSide = -1;
  ClickSketch(2240, 1450);  // mirrored: from 2000 to 2200, with 50 either side
  EXPECT_EQ(ProfileToolOptions[1], 1);

  auto thickLevelLines = [&] {
    int n = 0;
    for (const DrawRecord& r : Lines())
      if (r.state.pen.width == 3) ++n;
    return n;
  };
  Recorder().ClearRecords();
  ProfileToolOptions[1] = 0;
  DrawProfileToolSketch(2);
  EXPECT_EQ(thickLevelLines(), 0);
  ProfileSide = 1;
  DrawProfileToolSketch(2);
  EXPECT_EQ(thickLevelLines(), 1);
}

TEST_F(ProfileSketchTest, BraceShowsEndFormsFromItsOptionsAndKeepsTheSide) {
  struct Case {
    int option0, option1, option2, before_lower, before_upper, lower, upper;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 1, 4},  // nothing chosen yet
      {2, 0, 0, 0, 0, 2, 4},  // lower end chosen first
      {5, 0, 0, 0, 0, 1, 5},  // upper end chosen first
      {5, 3, 0, 1, 5, 3, 5},  // then the lower end
      {2, 6, 0, 2, 4, 2, 6},  // then the upper end
      {2, 7, 6, 2, 4, 2, 6},  // 7 puts slot 2 into the end not chosen in slot 0
      {5, 7, 3, 1, 5, 3, 5},
  };
  ProfileTool = 9;
  SelectedIndex = 1;
  ProfileSide = -1;
  SavedSketchSide = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option0 << "/" << c.option1 << "/" << c.option2);
    ProfileToolOptions[0] = c.option0;
    ProfileToolOptions[1] = c.option1;
    ProfileToolOptions[2] = c.option2;
    BraceLowerEnd = c.before_lower;
    BraceUpperEnd = c.before_upper;
    DrawProfileToolSketch(1);
    EXPECT_EQ(BraceLowerEnd, c.lower);
    EXPECT_EQ(BraceUpperEnd, c.upper);
    EXPECT_EQ(ProfileSide, -1);
  }
  // Side -1 times saved side -1 draws unmirrored: the upper edge starts at picture x 2500.
  Recorder().ClearRecords();
  DrawProfileToolSketch(0);
  ASSERT_FALSE(Lines().empty());
  const double px = Picture().ToPixelX(2500), py = Picture().ToPixelY(850);
  EXPECT_NEAR(Lines()[0].points[0].X, px, 1e-6);
  EXPECT_NEAR(Lines()[0].points[0].Y, py, 1e-6);
}

TEST_F(ProfileSketchTest, BraceHidesTheEndMarkersOfTheOtherEndInSlotOne) {
  ProfileTool = 9;
  SelectedIndex = 1;
  CurrentOptionSlot = 1;
  ProfileToolOptions[0] = 2;  // lower end taken in slot 0: markers 1 to 3 are hidden
  ClickSketch(800, 1700);      // marker 1 at sketch (-900, 1700)
  EXPECT_EQ(ProfileToolOptions[1], 0);
  ClickSketch(2800, 700);  // marker 4 at (1100, 700)
  EXPECT_EQ(ProfileToolOptions[1], 4);
}

TEST_F(ProfileSketchTest, ModesDecideWhatIsDrawn) {
  ProfileTool = 2;
  SelectedIndex = 1;
  Picture().SetWidth(1000);
  Form1->SetWidth(5000);
  Recorder().ClearRecords();
  DrawProfileToolSketch(4);
  EXPECT_TRUE(Recorder().Records().empty());
  EXPECT_EQ(Picture().Width(), 1000);
  EXPECT_EQ(Form1->Width(), 5000);

  DrawProfileToolSketch(0);
  const std::size_t untied = Lines().size();
  EXPECT_EQ(untied, 4u);  // three grey lines and the axis: no box, no frame, no markers
  EXPECT_EQ(Picture().Width(), 3795);
  EXPECT_EQ(Form1->Width(), 3800);

  Recorder().ClearRecords();
  DrawProfileToolSketch(1);
  EXPECT_EQ(Lines().size(), untied + 4 + 2);  // the box and the wall corner of the frame
  EXPECT_EQ(Recorder().Count(DrawRecord::Op::Ellipse), 0u);

  Recorder().ClearRecords();
  DrawProfileToolSketch(2);
  EXPECT_GT(Lines().size(), untied);  // the markers
  EXPECT_GT(Recorder().Count(DrawRecord::Op::Ellipse), 0u);

  ProfileTool = 25;
  DrawProfileToolSketch(2);
  EXPECT_EQ(Picture().Width(), 4595);
  EXPECT_EQ(LayerLegendCalls, 1);
  DrawProfileToolSketch(0);
  EXPECT_EQ(LayerLegendCalls, 1);
}

// Side -1 mirrors every sketch point about picture x 1700.
TEST_F(ProfileSketchTest, SideMinusOneMirrorsThePicture) {
  for (int tool : {2, 3, 4, 5, 6, 7, 12, 17, 18}) {
    SCOPED_TRACE(tool);
    ProfileTool = tool;
    SelectedIndex = 1;
    ProfileSide = 1;
    Recorder().ClearRecords();
    DrawProfileToolSketch(1);
    const std::vector<DrawRecord> left = Lines();
    ProfileSide = -1;
    Recorder().ClearRecords();
    DrawProfileToolSketch(1);
    const std::vector<DrawRecord> right = Lines();
    ASSERT_EQ(left.size(), right.size());
    ASSERT_FALSE(left.empty());
    const double axis = Picture().ToPixelX(1700) * 2;
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_NEAR(right[i].points[0].X, axis - left[i].points[0].X, 1e-6);
      EXPECT_NEAR(right[i].points[1].Y, left[i].points[1].Y, 1e-6);
    }
  }
}

TEST_F(ProfileSketchTest, RafterShapeAndFootFollowThePanel) {
  ProfileTool = 1;
  SelectedIndex = 10;
  auto countLines = [&](int16_t mode) {
    Recorder().ClearRecords();
    DrawProfileToolSketch(mode);
    return Lines().size();
  };
  RafterEndCutKind = 0;
  const std::size_t withFoot = countLines(1);
  RafterEndCutKind = 9;  // an unknown foot: no foot and no ghost, the rest stays
  EXPECT_EQ(countLines(1), withFoot - 4);
  EXPECT_LT(countLines(0), withFoot - 4);  // mode 0 has no crosses, top line or foot

  // A round rafter draws its arcs; "Freie Linie" draws the same picture; an unknown foot drops them.
  Form1->cmbWechsel.SetText(UiText[4184]);
  RafterEndCutKind = 2;
  countLines(1);
  const std::size_t arcs = Recorder().Count(DrawRecord::Op::Arc) + Recorder().Count(DrawRecord::Op::Ellipse);
  EXPECT_GE(arcs, 2u);
  Form1->cmbWechsel.SetText(UiText[4188]);
  countLines(1);
  EXPECT_EQ(Recorder().Count(DrawRecord::Op::Arc) + Recorder().Count(DrawRecord::Op::Ellipse), arcs);
  RafterEndCutKind = 7;
  countLines(1);
  EXPECT_EQ(Recorder().Count(DrawRecord::Op::Arc) + Recorder().Count(DrawRecord::Op::Ellipse), 0u);
  EXPECT_EQ(Form1->cmbWechsel.Left(), 500);
  ProfileSide = -1;
  Form1->cmbWechsel.SetText(UiText[4185]);
  countLines(1);
  EXPECT_EQ(Form1->cmbWechsel.Left(), 1500);
  // Any other text is the straight rafter.
  Form1->cmbWechsel.SetText("Gerade");
  countLines(1);
  EXPECT_EQ(Form1->cmbWechsel.Left(), 1200);
}

TEST_F(ProfileSketchTest, RidgeOnTwoSidesShowsItsLabels) {
  ProfileTool = 22;
  DrawProfileToolSketch(1);
  EXPECT_TRUE(Form1->Bezeichnung14.Visible());
  EXPECT_TRUE(Form1->Bezeichnung35.Visible());
  EXPECT_TRUE(Form1->Bezeichnung10.Visible());
}

TEST_F(ProfileSketchTest, ProfileComboShowsOnlyWhenTheToolStarts) {
  int32_t ev = 7, inp = 0;
  float a = 0, b = 0;
  Form1->Combo2.SetVisible(false);
  SelectedIndex = 2;
  ShowProfileCombo(ev, inp, a, b);
  EXPECT_FALSE(Form1->Combo2.Visible());
  SelectedIndex = -1;
  ShowProfileCombo(ev, inp, a, b);
  EXPECT_TRUE(Form1->Combo2.Visible());
}

// The profile page with the rafter sketch and the markers of its first step, as a picture.
TEST_F(ProfileSketchTest, ScreenshotOfThePanelWithTheRafterSketch) {
  ProfileTool = 1;
  SelectedIndex = 2;
  Picture().SetAutoRedraw(true);
  Picture().Cls();
  DrawProfileToolSketch(1);
  Picture().SetAutoRedraw(false);
  DrawProfileToolSketch(2);
  Picture().SetAutoRedraw(true);
  const platform::Image shown = Recorder().Shown();
  const auto dir = std::filesystem::temp_directory_path() / "vovida-roof-sketch";
  std::filesystem::create_directories(dir);
  const auto path = dir / "profile_panel.png";
  {
    std::ofstream f(path, std::ios::binary);
    f << test::EncodePng(shown);
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<platform::Image> back = test::DecodePng(bytes);
  ASSERT_TRUE(back.has_value());
  // A cyan marker circle about the free point (-1000, 1620): its rim lies 100 to the right.
  const auto pixelAt = [&](float x, float y) {
    return back->At(static_cast<int>(Picture().ToPixelX(x)), static_cast<int>(Picture().ToPixelY(y)));
  };
  bool cyan = false, black = false;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const float px = 800 + 15.0f * dx, py = 1620 + 15.0f * dy;
      cyan = cyan || pixelAt(px, py) == platform::QBColor(3);
    }
  // The rafter's top line passes through sketch (-100, 1300) = picture (1600, 1300).
  for (int dy = -2; dy <= 2; ++dy) black = black || pixelAt(1600, 1300 + 15.0f * dy) != pixelAt(1600, 100);
  EXPECT_TRUE(cyan);
  EXPECT_TRUE(black);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vovida
