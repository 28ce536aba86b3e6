// The plan geometry of the end trims: the two long edges meeting a straight or circle target, and
// the new ends squared to the short or the long corner.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/trim_services.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class PlaneTrimTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  static void Edges() {
    OpArg1 = 0, OpArg2 = 0, OpArg3 = 4, OpArg4 = 0, OpArg7 = 0, OpArg8 = 0.2f;
    OpCode = 15;
  }
};

TEST_F(PlaneTrimTest, EdgesMeetTheTargetLineOrCircle) {
  auto& t = ElementTable;
  const int32_t target = t.Capacity - 5;
  t.X1[target] = 3, t.Y1[target] = 0, t.Angle[target] = 90, t.Kind[target] = 1;
  WorkLong5 = target;
  Edges();
  TrimLinesToPlane();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_NEAR(OpArg2, 3, 1e-5);
  EXPECT_NEAR(OpArg3, 0, 1e-5);
  EXPECT_NEAR(OpArg4, 3, 1e-5);
  EXPECT_NEAR(OpArg5, 0.2, 1e-5);
  // Parallel.
  t.Angle[target] = 0;
  Edges();
  TrimLinesToPlane();
  EXPECT_EQ(OpArg1, 1);
  // A circle of radius 2 about (5, 0) less 0.5: the crossing nearer the last mouse release.
  t.X1[target] = 5, t.Y1[target] = 0, t.Angle[target] = 2, t.Kind[target] = 116;
  ColourValue = 0.5f;
  Edges();
  TrimLinesToPlane();
  EXPECT_EQ(OpArg1, 0);
  const float x = OpArg2;
  EXPECT_TRUE(std::fabs(x - 3.5f) < 1e-4 || std::fabs(x - 6.5f) < 1e-4) << x;
  EXPECT_EQ(t.Kind[t.Capacity - 1], 0);
}

TEST_F(PlaneTrimTest, SquareCornersShortAndLong) {
  struct Case {
    int text;
    float nx, ny, mx, my;
  } cases[] = {{3923, 1.2f, 0, 1.2f, 0.2f}, {3922, 1, 0, 1, 0.2f}};
  for (const Case& c : cases) {
    TrimTargetText = UiText[c.text];
    OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 4, OpPoint2Y = 0;
    OpPoint3X = 1, OpPoint3Y = 0, OpPoint4X = 1.2f, OpPoint4Y = 0.2f;
    OpArg1 = 0.5f, OpArg2 = 3;  // the pick nearer S: the start end is trimmed
    OpCode = 14;
    TrimLinesToPlane();
    EXPECT_NEAR(OpPoint3X, c.nx, 1e-5) << UiText[c.text];
    EXPECT_NEAR(OpPoint3Y, c.ny, 1e-5);
    EXPECT_NEAR(OpPoint4X, c.mx, 1e-5);
    EXPECT_NEAR(OpPoint4Y, c.my, 1e-5);
  }
  // Already at one station: nothing moves.
  OpPoint3X = 1, OpPoint3Y = 0, OpPoint4X = 1, OpPoint4Y = 0.2f;
  OpCode = 14;
  TrimLinesToPlane();
  EXPECT_EQ(OpPoint3X, 1);
  EXPECT_EQ(OpPoint4X, 1);
}

}  // namespace
}  // namespace vovida
