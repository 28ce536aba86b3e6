// The OpenGL drawing window over the plain one: opened with its display lists, the same view as the
// plain window, panned and zoomed by held keys, its fill indicator, and closed by End.
#include "drawing/gl_drawing_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/drawing_window.h"
#include "drawing/fill_indicator.h"
#include "drawing/gl_window.h"
#include "drawing/plan_target.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/headless/recorder_surface.h"
#include "platform/input.h"
#include "state/drawing_window_state.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/test_plan.h"
#include "support/member_builder.h"
#include "platform/gl_api.h"
#include <string>
#include <vector>

namespace vovida {
namespace {

namespace input = platform::input;

const platform::Image& Frame(platform::Canvas& c) {
  return static_cast<platform::headless::RecorderSurface&>(c.GetSurface()).Shown();
}

// The centre of the pixels that differ from the top left one (or of those in one colour), and
// their number.
struct Ink {
  double x = 0, y = 0;
  int count = 0;
};
Ink InkOf(const platform::Image& img, std::optional<platform::Color> only = std::nullopt) {
  Ink ink;
  if (img.Pixels.empty()) return ink;
  const platform::Color background = img.Pixels.front();
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x)
      if (only ? img.At(x, y) == *only : img.At(x, y) != background) {
        ink.x += x;
        ink.y += y;
        ++ink.count;
      }
  if (ink.count > 0) {
    ink.x /= ink.count;
    ink.y /= ink.count;
  }
  return ink;
}


// GL calls of a list build as text: "begin 9", "colour 0 0.5 0.5", "mode 1b01", "end".
std::vector<std::string> GlLog;
std::string Num(float v) {
  std::string t = std::to_string(std::round(v * 1000) / 1000);
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}
platform::GlApi Recorder(const platform::GlApi& real) {
  platform::GlApi r = real;
  r.Begin = [](unsigned m) { GlLog.push_back("begin " + std::to_string(m)); };
  r.End = [] { GlLog.push_back("end"); };
  r.Color3f = [](float a, float b, float c) { GlLog.push_back("colour " + Num(a) + " " + Num(b) + " " + Num(c)); };
  r.PolygonMode = [](unsigned, unsigned m) { GlLog.push_back(m == 0x1B02 ? "fill" : "line"); };
  r.Vertex3f = [](float, float, float) {};
  r.NewList = [](unsigned, unsigned) {};
  r.EndList = [] {};
  r.LineWidth = [](float) {};
  return r;
}
// The number of entries equal to the text.
int Count(const std::vector<std::string>& log, const std::string& e) {
  int n = 0;
  for (const std::string& s : log) n += s == e ? 1 : 0;
  return n;
}

// The test plan in the floor plan of a 600 × 450 pixel plain window, drawn there, then the OpenGL
// window opened over it as the Home key does.
class GlDrawingWindowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(platform::headless::HasGlContextFactory());
    SetDefaultSettingsMatrix();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    test::BuildTestPlan();
    auto& o = OverlayTable;
    o.ViewX1[2] = -1.5f;
    o.ViewX2[2] = 11.5f;
    o.ViewY1[2] = -10;
    o.ViewY2[2] = 2;
    WindowOpen[1] = 1;
    ActiveWindowIndex = 1;
    forms::Zeichnung1& w = DrawingWindow(1);
    w.Move(0, 0, 600 * 15, 450 * 15);
    w.Show();
    Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
  }
  forms::glZeichnung& Open() {
    UseGlDrawing = 1;
    GlWindowOpen = 1;
    OpenGlDrawingWindow();
    return *GlDrawingWindow();
  }
};

TEST_F(GlDrawingWindowTest, OpensOverThePlainWindowAndShowsTheSameView) {
  const Ink plain = InkOf(Frame(DrawingWindow(1)));
  ASSERT_GT(plain.count, 1000);
  forms::glZeichnung& g = Open();
  EXPECT_EQ(GlDrawingCanvas, &g);
  EXPECT_EQ(g.Left(), DrawingWindow(1).Left());
  EXPECT_EQ(g.Width(), DrawingWindow(1).Width());
  EXPECT_EQ(g.Height(), DrawingWindow(1).Height());
  EXPECT_EQ(DrawnCount, ElementTable.Count);
  EXPECT_FLOAT_EQ(ListViewScale, ViewScale);
  const Ink gl = InkOf(Frame(g));
  EXPECT_GT(gl.count, 1000) << "the lists drew the plan";
  // The plain window draws no texts; the cyan marks of the test plan lie at one place in both. The
  // projection's margins shift the picture down by a few pixels against the plain window's.
  const platform::Color cyan = platform::Rgb(0, 255, 255);
  const Ink plainMarks = InkOf(Frame(DrawingWindow(1)), cyan), glMarks = InkOf(Frame(g), cyan);
  ASSERT_GT(plainMarks.count, 50);
  ASSERT_GT(glMarks.count, 50);
  EXPECT_NEAR(glMarks.x, plainMarks.x, 3);
  EXPECT_NEAR(glMarks.y, plainMarks.y, 15);
}

TEST_F(GlDrawingWindowTest, HeldArrowKeysPanWithoutRebuildingTheLists) {
  forms::glZeichnung& g = Open();
  const Ink before = InkOf(Frame(g));
  const float originX = ViewOriginX, scale = ViewScale;
  const int32_t builds = GlDrawWorldCalls;
  // Held Right: the first tick steps once, the fourth starts the continuous pan, which the
  // release (arriving while the timer lets events through) ends after three steps.
  int events = 0;
  platform::headless::SetDoEventsHook([&] {
    if (++events == 3) input::KeyUp(g, 39, 0);
  });
  input::KeyDown(g, 39, 0);
  EXPECT_EQ(HeldKeys.Right, 1);
  platform::headless::AdvanceClock(40);
  platform::headless::SetDoEventsHook(nullptr);
  EXPECT_EQ(HeldKeys.Right, 0);
  const double k = 1.8;  // fewer than 10,000 rows
  EXPECT_NEAR(ViewOriginX, originX + 4 * k * 200 / scale, 1e-3);
  EXPECT_FLOAT_EQ(ViewScale, scale);
  EXPECT_EQ(GlDrawWorldCalls, builds);
  const Ink after = InkOf(Frame(g));
  EXPECT_LT(after.x, before.x - 20) << "the picture moved left";
}

TEST_F(GlDrawingWindowTest, HeldPageDownZoomsAndRebuildsThePlanListOnRelease) {
  forms::glZeichnung& g = Open();
  const float scale = ViewScale;
  int events = 0;
  platform::headless::SetDoEventsHook([&] {
    if (++events == 3) input::KeyUp(g, 34, 0);
  });
  input::KeyDown(g, 34, 0);
  platform::headless::AdvanceClock(10);
  platform::headless::SetDoEventsHook(nullptr);
  EXPECT_NEAR(ViewScale, scale * std::pow(1 + 0.03 * 1.8, 3), scale * 1e-4);
  EXPECT_FLOAT_EQ(ListViewScale, ViewScale) << "a zoom by more than 10 % rebuilds the plan list";
  EXPECT_FALSE(HeldKeys.Any());
}

TEST_F(GlDrawingWindowTest, TheFillIndicatorSwitchesTheFloorPlanOfThisWindowAndRebuildsTheLists) {
  forms::glZeichnung& g = Open();
  const int32_t builds = GlDrawWorldCalls;
  EXPECT_EQ(WindowFillSwitch[1][2], 1);
  input::Click(g.picFüll);
  EXPECT_EQ(WindowFillSwitch[1][2], 0);
  EXPECT_EQ(WindowFillSwitch[1][3], 1);
  EXPECT_EQ(WindowFillSwitch[2][2], 1);
  EXPECT_EQ(GlDrawWorldCalls, builds + 2) << "both lists are built again";
}

TEST_F(GlDrawingWindowTest, EndClosesTheWindowAndTheRedrawGoesToThePlainWindowAgain) {
  forms::glZeichnung& g = Open();
  input::KeyDown(g, 35, 0);
  EXPECT_EQ(UseGlDrawing, 0);
  EXPECT_EQ(GlWindowOpen, 0);
  EXPECT_EQ(GlDrawingWindow(), nullptr);
  EXPECT_EQ(GlDrawingCanvas, nullptr);
  EXPECT_GT(InkOf(Frame(DrawingWindow(1))).count, 1000);
}


// A rafter in the floor plan: with filled drawing it is drawn twice, filled in the fill colour with
// its end faces, then as outlines in its kind's colour; without, as four outline loops in its own
// colour.
TEST_F(GlDrawingWindowTest, TheGeometryListDrawsMembersFilledOrAsOutlines) {
  test::MemberSpec s;
  s.category = 10;
  s.code = 9;
  s.x1 = 1, s.y1 = -1, s.z1 = 3, s.x2 = 6, s.y2 = -1, s.z2 = 40;
  const int32_t head = test::BuildMember(s);
  ASSERT_EQ(ElementTable.Kind[head + 1], -1);
  forms::glZeichnung& g = Open();
  const platform::GlApi* real = platform::CurrentGlApi();
  const platform::GlApi rec = Recorder(*real);
  auto build = [&] {
    GlLog.clear();
    platform::SetGlApi(&rec);
    g.DrawWorld(1);
    platform::SetGlApi(real);
    return GlLog;
  };
  const std::vector<std::string> filled = build();
  const auto fill = std::find(filled.begin(), filled.end(), "fill");
  const auto line = std::find(fill, filled.end(), "line");
  ASSERT_NE(fill, filled.end());
  ASSERT_NE(line, filled.end());
  // Each pass sets its colour first, then its polygon mode.
  const std::vector<std::string> fillPass(fill - 1, line - 1), linePass(line - 1, filled.end());
  EXPECT_EQ(fillPass.front().rfind("colour ", 0), 0u);
  EXPECT_EQ(Count(fillPass, "begin 9"), 6) << "four sides and both ends";
  EXPECT_EQ(Count(linePass, "begin 9"), 4) << "the sides only";
  EXPECT_EQ(Count(linePass, "colour 0 0.5 0.5"), 1) << "rafters outline in dark cyan";
  EXPECT_GT(DrawingZLevel, 40) << "the depth range takes the member's top";

  WindowFillSwitch[1][2] = 0;
  const std::vector<std::string> outline = build();
  EXPECT_EQ(Count(outline, "fill"), 0);
  EXPECT_EQ(Count(outline, "begin 2"), 4) << "four line loops";
  EXPECT_EQ(Count(outline, "begin 9"), 0);
  EXPECT_EQ(Count(outline, "colour 0 0 1"), 1) << "in its own palette colour 9";
}

}  // namespace
}  // namespace vovida
