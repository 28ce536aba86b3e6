// The fixed sketches of the wizard pages: what is drawn follows the ticks and the non-zero values.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/color.h"
#include "platform/headless/recorder_surface.h"
#include "platform/input.h"
#include "road/case_a_wizard.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;

class NewHouseSketch : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  // Lines of a colour in the sketch picture since the page was set up.
  static int Lines(platform::Color colour) {
    auto& rec = static_cast<hl::RecorderSurface&>(test::Wizard().Picture3[0].GetSurface());
    int n = 0;
    for (const hl::DrawRecord& r : rec.Records())
      if (r.op == hl::DrawRecord::Op::Line && r.state.pen.color == colour) ++n;
    return n;
  }
  static int Texts() {
    auto& rec = static_cast<hl::RecorderSurface&>(test::Wizard().Picture3[0].GetSurface());
    return static_cast<int>(rec.Count(hl::DrawRecord::Op::Text));
  }
  static void Restart() {
    auto& rec = static_cast<hl::RecorderSurface&>(test::Wizard().Picture3[0].GetSurface());
    rec.ClearRecords();
    OpCode = 10;
    NewHouseWizardOps();
  }
};

TEST_F(NewHouseSketch, StraightHouseDrawsItsWallsEavesAndRidgeByTheTicks) {
  test::OpenWizardFromMenu();
  const platform::Color eaves = platform::QBColor(6), walls = platform::QBColor(0);
  Restart();
  const int plainWalls = Lines(walls), plainEaves = Lines(eaves);
  EXPECT_EQ(plainWalls, 4) << "a plain rectangle of walls";
  EXPECT_EQ(plainEaves, 4 + 3) << "the eaves rectangle, the ridge and its two gables";
  // A top annex: walls and eaves go around its box; with "Querbau" its cross roof is drawn.
  NewHouseInputs[12][1] = 2;
  Restart();
  EXPECT_EQ(Lines(walls), plainWalls + 4);
  EXPECT_EQ(Lines(eaves), plainEaves + 4);
  test::Wizard().SetTickQuietly(test::Wizard().Check1[2], true);
  NewHouseInputs[52][1] = 1;
  Restart();
  EXPECT_EQ(Lines(eaves), plainEaves + 4 + 3);
  // Mono-pitch: no ridge, no top cross roof, the "(Traufe)" mark instead.
  NewHouseInputs[50][1] = 1;
  Restart();
  EXPECT_EQ(Lines(eaves), plainEaves + 4 - 3);
  EXPECT_EQ(Texts(), 1);
}

TEST_F(NewHouseSketch, RoofPartSketchShowsTheTickedMembers) {
  test::OpenWizardFromMenu();
  test::EnterValue(8);
  test::EnterValue(10);
  test::EnterValue(0.5f);
  test::EnterValue(0.5f);
  test::Next();
  ASSERT_EQ(NewHousePage, MainRoofBottomPage);
  const platform::Color members = platform::QBColor(3);
  Restart();
  EXPECT_EQ(Lines(members), 5 + 4 + 4 + 4) << "rafter, sill, middle and ridge purlin";
  test::EnterValue(0.2f);
  platform::input::Click(test::Wizard().Check1[1]);
  auto& rec = static_cast<hl::RecorderSurface&>(test::Wizard().Picture3[0].GetSurface());
  rec.ClearRecords();
  OpCode = 5;
  NewHouseWizardOps();
  EXPECT_EQ(Lines(members), 5 + 4 + 4) << "without the middle purlin";
}

// The footprint drawn small below the roof part's section: the lines of the page's roof part in
// red, every other line grey, all inside the lower third of the picture.
TEST_F(NewHouseSketch, RoofPartPagesShowTheFootprintWithTheirPartInRed) {
  test::OpenWizardFromMenu();
  test::EnterValue(8);
  test::EnterValue(10);
  test::EnterValue(0.5f);
  test::EnterValue(0.5f);
  test::Next();
  ASSERT_EQ(NewHousePage, MainRoofBottomPage);
  auto& rec = static_cast<hl::RecorderSurface&>(test::Wizard().Picture3[0].GetSurface());
  // The picture's size in twips; the recorded drawing is in pixels (15 twips each).
  const double H = test::Wizard().Picture3[0].Height(), W = test::Wizard().Picture3[0].Width(), px = 15;
  struct Count {
    int red = 0, redWide = 0, grey = 0;
    double top = 1e30, bottom = -1e30, left = 1e30, right = -1e30;
  };
  auto count = [&] {
    Count c;
    for (const hl::DrawRecord& r : rec.Records()) {
      if (r.op != hl::DrawRecord::Op::Line) continue;
      const bool red = r.state.pen.color == platform::QBColor(12), grey = r.state.pen.color == platform::QBColor(8);
      if (!red && !grey) continue;
      // The preview's area: x from 150 to its width + 50, y in the lower third of the picture
      // (the section and the value labels' pointers lie elsewhere).
      const double x0 = 150 / px - 0.01, x1 = (W / 1.5 - 150) / px + 0.01;
      if (std::min(r.points[0].Y, r.points[1].Y) < H * 2 / 3 / px) continue;
      if (std::min(r.points[0].X, r.points[1].X) < x0 || std::max(r.points[0].X, r.points[1].X) > x1) continue;
      c.top = std::min({c.top, r.points[0].Y, r.points[1].Y});
      c.bottom = std::max({c.bottom, r.points[0].Y, r.points[1].Y});
      c.left = std::min({c.left, r.points[0].X, r.points[1].X});
      c.right = std::max({c.right, r.points[0].X, r.points[1].X});
      if (red && r.state.pen.width == 2) ++c.redWide;
      else if (red) ++c.red;
      else ++c.grey;
    }
    return c;
  };
  rec.ClearRecords();
  OpCode = 10;
  NewHouseWizardOps();
  const Count bottom = count();
  EXPECT_GT(bottom.redWide + bottom.red, 0) << "the page's roof part";
  EXPECT_GT(bottom.grey, 0) << "the rest of the house";
  EXPECT_EQ(bottom.redWide + bottom.red + bottom.grey, 9) << "walls, eaves and ridge of the footprint";
  EXPECT_LE(bottom.bottom, H / px);
  // The top side's page marks other lines.
  test::EnterField(0, 0.20f);
  platform::input::Click(test::Wizard().Check1[1]);
  for (auto [f, v] : {std::pair<int, float>{2, 2.84f}, {3, 0.1f}, {5, 35}, {7, 0.14f}, {8, 0.14f}, {12, 0}, {13, 0.14f},
                      {14, 0.2f}})
    test::EnterField(f, v);
  test::Next();
  ASSERT_EQ(NewHousePage, MainRoofTopPage);
  rec.ClearRecords();
  OpCode = 10;
  NewHouseWizardOps();
  const Count top = count();
  EXPECT_GT(top.redWide + top.red, 0);
  EXPECT_EQ(top.redWide + top.red + top.grey, bottom.redWide + bottom.red + bottom.grey) << "the same footprint";
}

}  // namespace
}  // namespace vovida
