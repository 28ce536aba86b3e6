// The preview sections of the rafter, ceiling and wall pages (segments in the PointBuffer) and the
// furniture of the ceiling and wall pages (ticks and kind list decoded from the storey's code).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/ui_text.h"
#include "road/case_a_wizard.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Segment {
  float x1, y1, x2, y2;
  int style;
};

class NewHouseSections : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  // Runs a storey operation as the step machine does (segments from entry 1) and returns them.
  static std::vector<Segment> Run(int op) {
    PointBuffer.Count = 1;
    OpCode = static_cast<float>(op);
    NewHouseStoreyOps();
    std::vector<Segment> out;
    for (int32_t i = 1; i <= PointBuffer.Count; ++i)
      out.push_back({PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Code[i], PointBuffer.Attr1[i],
                     static_cast<int>(PointBuffer.Attr2[i])});
    return out;
  }
  static std::vector<Segment> Symbol(int symbol, float x1, float y1, float x2, float y2) {
    OpArg1 = static_cast<float>(symbol);
    OpPoint1X = x1, OpPoint1Y = y1, OpPoint2X = x2, OpPoint2Y = y2;
    PointBuffer.X[1] = PointBuffer.Code[1] = 0;
    std::vector<Segment> s = Run(4);
    // An empty symbol leaves the untouched first entry.
    if (s.size() == 1 && s[0].x1 == 0 && s[0].x2 == 0) s.clear();
    return s;
  }
  static void Ceiling(int code, float f1 = 0.2f, float f2 = 0.1f, float f3 = 0.02f, float f4 = 0.05f,
                      float f5 = 0.02f, float f6 = 0.1f, float f7 = 0.1f) {
    const float f[8] = {0, f1, f2, f3, f4, f5, f6, f7};
    for (int k = 1; k <= 7; ++k) NewHouseInputs[static_cast<size_t>(k)][CeilingPage] = f[k];
    NewHouseInputs[50][CeilingPage] = 0;
    NewHouseInputs[52][CeilingPage] = 0;
    NewHouseInputs[53][CeilingPage] = static_cast<float>(code);
  }
};

TEST_F(NewHouseSections, SectionSymbolsFillTheirRectangle) {
  struct Case {
    int symbol;
    float width, height;
    size_t segments;
  } cases[] = {
      {0, 0.3f, 0.2f, 4},   // one crossed box only
      {1, 1.0f, 0.2f, 8},   // a crossed box at each end
      {0, 0.04f, 0.2f, 0},  // too narrow: nothing
      {2, 0.5f, 0.2f, 9},   // boards every 0.05
      {3, 0.3f, 0.2f, 9},   // hatch of (0.3 + 0.2) / 0.05 = 10 steps
      {6, 0.3f, 0.7f, 4},   // timber frame: two lines and their diagonals
      {7, 0.3f, 0.7f, 3},   // log courses: 0.7 / 0.19 rounds to 4
      {8, 0.28f, 0.7f, 6},  // solid timber boards every 0.04
      {9, 0.3f, 0.7f, 0},   // no such symbol
  };
  for (const Case& c : cases) {
    const std::vector<Segment> s = Symbol(c.symbol, 1, -2, 1 + c.width, -2 + c.height);
    EXPECT_EQ(s.size(), c.segments) << "symbol " << c.symbol << " width " << c.width;
    for (const Segment& g : s) {
      EXPECT_GE(std::min(g.x1, g.x2), 1 - 1e-5f) << "symbol " << c.symbol;
      EXPECT_LE(std::max(g.x1, g.x2), 1 + c.width + 1e-5f) << "symbol " << c.symbol;
    }
  }
  // Reinforced concrete: every second hatch line dotted; "Beton" all dotted.
  int dotted = 0;
  for (const Segment& g : Symbol(3, 0, 0, 0.3f, 0.2f)) dotted += g.style == 200;
  EXPECT_EQ(dotted, 4);
  for (const Segment& g : Symbol(5, 0, 0, 0.3f, 0.2f)) EXPECT_EQ(g.style, 200);
}

TEST_F(NewHouseSections, RafterPlanDrawsTheTickedDistancesAndTheTies) {
  for (int t : {50, 51, 52, 53, 56, 57}) NewHouseInputs[static_cast<size_t>(t)][RafterPage] = 0;
  NewHouseInputs[0][RafterPage] = 0.1f;
  NewHouseInputs[13][RafterPage] = 0.75f;
  NewHouseInputs[5][RafterPage] = 0;
  NewHousePage = RafterPage;
  std::vector<Segment> s = Run(1);
  ASSERT_EQ(s.size(), 8u + 3u) << "the fixed lines and the rafter at the spacing";
  EXPECT_FLOAT_EQ(s[8].x1, 0.75f);
  EXPECT_FLOAT_EQ(s[8].y1, 0.8f);
  // The inner wall distance moves the spaced rafter on: p = d + r, then the spacing.
  NewHouseInputs[52][RafterPage] = 1;
  NewHouseInputs[9][RafterPage] = 0.365f;
  s = Run(1);
  ASSERT_EQ(s.size(), 8u + 6u);
  EXPECT_NEAR(s[11].x1, 0.365f + 0.1f + 0.75f, 1e-5);
  // Ties on both sides of the last rafter (placement 0), one box when placed right (1).
  NewHouseInputs[5][RafterPage] = 0.08f;
  NewHouseInputs[58][RafterPage] = 0;
  EXPECT_EQ(Run(1).size(), 8u + 6u + 8u);
  NewHouseInputs[58][RafterPage] = 1;
  EXPECT_EQ(Run(1).size(), 8u + 6u + 4u);
}

TEST_F(NewHouseSections, VisibleBeamsAndBoardStacksLeaveOutLiningAndUnderside) {
  struct Case {
    int kind;
    size_t hidden;  // segments fewer when "Sichtbar" is ticked
  } cases[] = {{0, 3}, {2, 2}, {3, 0}};
  for (const Case& c : cases) {
    Ceiling(c.kind);
    const size_t plain = Run(3).size();
    Ceiling(10 + c.kind);
    EXPECT_EQ(plain - Run(3).size(), c.hidden) << "kind " << c.kind;
  }
  // The raw floor line lies at the absolute height when "OKRF" is ticked, else one build-up lower.
  Ceiling(103);
  EXPECT_FLOAT_EQ(Run(3)[0].y1, -0.1f);
  Ceiling(3);
  EXPECT_FLOAT_EQ(Run(3)[0].y1, 0.0f);
  // The wall section draws the core of the wall page's construction.
  NewHouseInputs[50][WallPage] = 0;
  for (int k = 1; k <= 7; ++k) NewHouseInputs[static_cast<size_t>(k)][WallPage] = 0.1f;
  NewHouseInputs[53][WallPage] = 0;  // "Holzrahmen"
  const size_t frame = Run(7).size();
  NewHouseInputs[53][WallPage] = 1;  // "Blockbau": 0.7 / 0.19 gives three course lines
  EXPECT_EQ(Run(7).size(), frame - 4 + 3);
}

TEST_F(NewHouseSections, CeilingAndWallPagesShowTheTicksAndKindOfTheStoreyCode) {
  test::OpenWizardFromMenu();
  forms::frmNeuesHaus& w = test::Wizard();
  struct Case {
    int page, code;
    bool okrf, visible, visibleShown;
    int text;
  } cases[] = {
      {CeilingPage, 112, true, true, true, 3877},     // "Brettstapel"
      {CeilingPage, 3, false, false, false, 3878},    // "Stahlbeton"
      {WallPage, 15, true, false, false, 3878},       // "Ak Mauer bis Außen", "Stahlbeton"
      {WallPage, 1, false, false, false, 3882},       // "Blockbau"
  };
  for (const Case& c : cases) {
    NewHousePage = static_cast<int16_t>(c.page);
    NewHouseInputs[50][static_cast<size_t>(c.page)] = 0;
    NewHouseInputs[53][static_cast<size_t>(c.page)] = static_cast<float>(c.code);
    OpCode = c.page == CeilingPage ? 2 : 6;
    NewHouseStoreyOps();
    EXPECT_EQ(w.Check1[1].Value() == 1, c.okrf) << c.code;
    EXPECT_EQ(w.Combo1.Text(), UiText[static_cast<size_t>(c.text)]) << c.code;
    EXPECT_TRUE(w.Combo1.Enabled());
    if (c.page == CeilingPage) {
      EXPECT_EQ(w.Check1[0].Value() == 1, c.visible) << c.code;
      EXPECT_EQ(w.Check1[0].Visible(), c.visibleShown) << c.code;
      EXPECT_EQ(w.Check1[1].Caption(), UiText[3872]);
    } else {
      EXPECT_EQ(w.Check1[1].Caption(), UiText[3840]);
    }
    EXPECT_EQ(NewHouseInputs[53][static_cast<size_t>(c.page)], c.code) << "setting the page is no user click";
  }
}

}  // namespace
}  // namespace vovida
