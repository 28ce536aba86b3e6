#include <cmath>

#include "drawing/circle_tool.h"
#include "drawing/preview_frame.h"
#include "geometry/point_buffer.h"
#include "model/number_width.h"
#include "plan_test_support.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/redraw_state.h"
#include "support/test_plan.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;

class CircleToolTest : public test::PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    SnapX = 5;
    SnapY = 4;
    EntryRadius = 1;
  }
  int32_t Create(int16_t kind) {
    CircleToolKind = kind;
    const int32_t before = ElementTable.Count;
    OpCode = 2;
    CircleToolOps();
    return ElementTable.Count - before;
  }
};

TEST_F(CircleToolTest, PolygonsAppendOneLinePerWholeStep) {
  struct Case {
    int16_t kind;
    float sides, start, end;
    int32_t rows;
  } cases[] = {{4, 3, 0, 0, 3}, {4, 3.5f, 0, 0, 3}, {5, 2, 350, 10, 2}, {5, 4, 90, 180, 4}};
  for (const Case& c : cases) {
    EntryValue3 = c.sides;
    EntryValue1 = c.start;
    EntryValue2 = c.end;
    const int32_t first = ElementTable.Count + 1;
    ASSERT_EQ(Create(c.kind), c.rows) << c.kind << " " << c.sides;
    for (int32_t r = first; r < first + c.rows; ++r) EXPECT_EQ(ElementTable.Kind[r], 1);
  }
  // The triangle closes: its last side ends where its first began.
  EntryValue3 = 3;
  const int32_t first = ElementTable.Count + 1;
  Create(4);
  const auto& t = ElementTable;
  auto hasPoint = [&](int32_t r, float x, float y) {
    return (std::fabs(t.X1[r] - x) < 1e-4 && std::fabs(t.Y1[r] - y) < 1e-4) ||
           (std::fabs(t.X2[r] - x) < 1e-4 && std::fabs(t.Y2[r] - y) < 1e-4);
  };
  EXPECT_TRUE(hasPoint(first, 6, 4));
  EXPECT_TRUE(hasPoint(first + 2, 6, 4));
}

TEST_F(CircleToolTest, WrongValuesAreAskedForAgainAndNeverStored) {
  struct Case {
    int16_t kind;
    float radius, start, end, sides;
    int16_t prompt;
  } cases[] = {{2, 0.0009f, 0, 0, 0, 5}, {3, 1, -0.001f, 10, 0, 6}, {3, 1, 10, 360.01f, 0, 9},
               {4, 1, 0, 0, 2, 11},      {5, 1, 0, 90, 0.5f, 10}};
  for (const Case& c : cases) {
    EntryRadius = c.radius;
    EntryValue1 = c.start;
    EntryValue2 = c.end;
    EntryValue3 = c.sides;
    CircleInputPrompt = 0;
    EXPECT_EQ(Create(c.kind), 0);
    EXPECT_EQ(CircleInputPrompt, c.prompt) << c.kind;
  }
  // The bounds themselves pass.
  EntryRadius = 0.001f;
  EntryValue1 = -0.0001f;
  EntryValue2 = 360.0001f;
  EXPECT_EQ(Create(3), 1);
  CircleAsPolyline = 1;
  EXPECT_EQ(Create(2), 0) << "a circle as a polyline appends no row";
}

TEST_F(CircleToolTest, PreviewFrameOfThePrintSheet) {
  test::ViewTestPlan(400, 300);
  PrintOffsetX = 5;
  PrintOffsetY = -4;
  PrintSheetWidth = 10;
  PrintSheetHeight = 7;
  DrawingScale = 50;
  SettingsMatrix(10, 2) = 0;
  double none = 15;
  MeasureNumberText(0, none, 302);
  EXPECT_FLOAT_EQ(PrintFrameLeft, 0);
  EXPECT_FLOAT_EQ(PrintFrameRight, 10);
  EXPECT_FLOAT_EQ(PrintFrameTop, -7.5f);
  EXPECT_FLOAT_EQ(PrintFrameBottom, -0.5f);
  // Shading, shadow and edges (ten) and four frame lines, each a filled box on the window.
  EXPECT_EQ(Rec().Count(Op::Rectangle), 14u);
}

}  // namespace
}  // namespace vovida
