#include <cmath>
#include <fstream>

#include "drawing/dxf_entities.h"
#include "drawing/plan_pass.h"
#include "drawing/plot_arc.h"
#include "drawing/plot_line.h"
#include "drawing/view_redraw.h"
#include "plan_test_support.h"
#include "state/command_state.h"
#include "state/main_window_state.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;
using platform::Rgb;

class PlotPrimitivesTest : public test::PlanTest {};

TEST_F(PlotPrimitivesTest, ClippingCutsSegmentsToTheRectangle) {
  ClipMinX = -1;
  ClipMaxX = 1;
  ClipMinY = 0;
  ClipMaxY = 10;
  struct Case {
    PlotSegment in;
    bool kept;
    PlotSegment out;
  } cases[] = {
      {{-10, 5, 10, 5}, true, {-1, 5, 1, 5}},
      {{10, 5, -10, 5}, true, {-1, 5, 1, 5}},         // drawn from the left end to the right end
      // Vertical: cut in y only; equal x values take the end point as the first end.
      {{0.5f, -5, 0.5f, 20}, true, {0.5f, 10, 0.5f, 0}},
      {{0.5f, 2, 0.5f, 20}, true, {0.5f, 10, 0.5f, 2}},
      {{2, 5, 3, 5}, false, {}},
      {{-0.5f, 11, 0.5f, 12}, false, {}},
      {{-2, -2, 2, 2}, true, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    PlotSegment s = c.in;
    ASSERT_EQ(ClipPlotSegment(s), c.kept) << c.in.X1 << "," << c.in.Y1;
    if (!c.kept) continue;
    EXPECT_NEAR(s.X1, c.out.X1, 1e-5);
    EXPECT_NEAR(s.Y1, c.out.Y1, 1e-5);
    EXPECT_NEAR(s.X2, c.out.X2, 1e-5);
    EXPECT_NEAR(s.Y2, c.out.Y2, 1e-5);
  }
}

TEST_F(PlotPrimitivesTest, BackgroundContrastFadeAndEraseColours) {
  ViewOptionA[10] = ViewOptionB[10] = ViewOptionC[10] = 255;
  EXPECT_EQ(ContrastColour(), Rgb(225, 225, 225));
  ViewOptionA[10] = ViewOptionB[10] = ViewOptionC[10] = 0;
  EXPECT_EQ(ContrastColour(), Rgb(30, 30, 30));
  ViewOptionA[10] = ViewOptionB[10] = ViewOptionC[10] = 255;
  SettingsMatrix(5, 31) = 0.5f;
  EXPECT_EQ(FadeColour(12, true), Rgb(255, 128, 128));
  EXPECT_EQ(FadeColour(100, true), Rgb(191, 191, 191));  // 100 and 101 fade from grey
  ClickMode = 1;
  ViewOptionA[10] = 10;
  EXPECT_EQ(EraseColour(), Rgb(255, 255, 255));
  ClickMode = 0;
  EXPECT_EQ(EraseColour(), Rgb(10, 255, 255));
}

TEST_F(PlotPrimitivesTest, LinesGoToTheTargetOfThePrintMode) {
  struct Case {
    int16_t mode;
    int16_t fullColour;
    float fade;
    std::size_t lines;
  } cases[] = {
      {1, 0, 1, 2}, {2, 0, 1, 2}, {2, 0, 0, 0}, {2, 1, 0, 2}, {3, 0, 1, 2},
      {4, 0, 1, 0}, {6, 0, 1, 0}, {8, 0, 1, 0}, {12, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Rec().ClearRecords();
    PrintMode = c.mode;
    FullColourFlag = c.fullColour;
    SettingsMatrix(5, 31) = c.fade;
    PlotLine({{4, -4, 6, -4}, {5, -3, 5, -5}}, 4);
    EXPECT_EQ(Rec().Count(Op::Line), c.lines) << "mode " << c.mode << " fade " << c.fade;
  }
  // Code 1 draws in the window's twips by the screen mapping.
  Rec().ClearRecords();
  PrintMode = 1;
  PlotLine({{4, -4, 6, -4}}, 12);
  ASSERT_EQ(Rec().Count(Op::Line), 1u);
  const auto& r = Rec().Records().back();
  EXPECT_NEAR(r.points[0].X, (3000 - 500) / 15.0, 0.01);
  EXPECT_NEAR(r.points[1].X, (3000 + 500) / 15.0, 0.01);
  EXPECT_NEAR(r.points[0].Y, 2250 / 15.0, 0.01);
  EXPECT_EQ(r.state.pen.color, Rgb(255, 0, 0));
}

TEST_F(PlotPrimitivesTest, ArcsFollowTheFigureRule) {
  PrintMode = 1;
  struct Case {
    float start, end;
    std::size_t ellipses, arcs;
  } cases[] = {
      {0, 6.28f, 1, 0}, {0, 6.3f, 1, 0}, {0, 3.14f, 0, 1}, {1, 1.1f, 0, 0}, {0.5f, 6.3f, 0, 0},
  };
  for (const Case& c : cases) {
    Rec().ClearRecords();
    PlotArcValues(5, -4, 1, 0, 0, c.start, c.end, 1);
    EXPECT_EQ(Rec().Count(Op::Ellipse), c.ellipses) << c.start << " " << c.end;
    EXPECT_EQ(Rec().Count(Op::Arc), c.arcs) << c.start << " " << c.end;
  }
}

TEST_F(PlotPrimitivesTest, DxfNumbersAndColours) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{2.5, "2.5"}, {-0.5, "-0.5"}, {0.05, "0.05"}, {3, " 3 "}, {-3, "-3 "}, {0, " 0 "}, {-0.25, "-0.25"}};
  for (const Case& c : cases) EXPECT_EQ(DxfNumber(c.v), c.text) << c.v;
  const int32_t expected[] = {8, 13, 11, 12, 9, 14, 10, 0, 8, 5, 3, 4, 1, 6, 2, 7};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(DxfColour(n), expected[n]);
  EXPECT_EQ(DxfColour(100), 0);
  EXPECT_EQ(DxfColour(101), 0);
}

TEST_F(PlotPrimitivesTest, LineEntityLayout) {
  DxfFileNumber = OpenOutputText();
  DxfScale = 1;
  PrintMode = 11;
  PlotLine({{2, 3, 2.5f, -0.25f}}, 8);
  PrintMode = 12;
  PlotLine({{2, 3, 2.5f, -0.25f}}, 8);  // the text pass writes no LINE
  const std::string text = CloseOutputText(DxfFileNumber);
  EXPECT_EQ(text,
            "  0\r\nLINE\r\n  8\r\nFOLIE2\r\n  6\r\nCONTINUOUS\r\n 62\r\n 8 \r\n10\r\n 2 \r\n 20\r\n-3 \r\n"
            " 11\r\n2.5\r\n 21\r\n0.25\r\n 39\r\n0\r\n");
}

TEST_F(PlotPrimitivesTest, DrawingScaleOfTheCurrentView) {
  SettingsMatrix(5, 32) = 0.5f;  // no adaptation
  struct Case {
    int32_t planMode;
    float cell;  // (8,31) for the floor plan, (9,31) for the roof plan
    float expected;
  } cases[] = {{1, -0.5f, 50}, {1, 0.01f, 25}, {1, 0.5f, 50}, {1, 1.0f, 100}, {1, 1.0001f, 50},
               {1, 0.049f, 50}, {10, -0.25f, 25}, {10, 0.2f, 20}};
  for (const Case& c : cases) {
    PlanMode = c.planMode;
    SettingsMatrix(c.planMode == 1 ? 8 : 9, 31) = c.cell;
    OpArg2 = 7;
    OpArg3 = 9;
    RedrawView(4);
    EXPECT_NEAR(OpArg1, c.expected, 1e-4) << c.planMode << " " << c.cell;
    EXPECT_EQ(OpArg2, 7);
    EXPECT_EQ(OpArg3, 9);
  }
  OpArg1 = 3;
  RedrawView(7);
  EXPECT_EQ(OpArg1, 3);
}

}  // namespace
}  // namespace vovida
