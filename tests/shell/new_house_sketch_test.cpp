// The fixed sketches of the wizard pages: what is drawn follows the ticks and the non-zero values.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vovida
