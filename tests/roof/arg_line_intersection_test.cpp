// The line intersection of the parameter block: two lines (y comes back before x), parallel lines,
// and a line against a polyline walked forwards and backwards, with a hit on a segment, at an inner
// point, and before the first point.
#include "roof/arg_line_intersection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ArgLineIntersectionTest : public test::ProgramTest {
 protected:
  // The polyline (0, 0), (2, 0), (2, 2), (4, 2) in PointBuffer 1 to 4 with its segment directions.
  static void Polyline() {
    auto& b = PointBuffer;
    const float pts[4][2] = {{0, 0}, {2, 0}, {2, 2}, {4, 2}};
    for (int i = 1; i <= 4; ++i) b.X[i] = pts[i - 1][0], b.Y[i] = pts[i - 1][1];
    const float dirs[3][2] = {{1, 0}, {0, 1}, {1, 0}};
    for (int i = 1; i <= 3; ++i) b.Attr3[i] = dirs[i - 1][0], b.Attr4[i] = dirs[i - 1][1];
  }
  static void Line(float px, float py, float dx, float dy) { OpArg5 = px, OpArg6 = py, OpArg7 = dx, OpArg8 = dy; }
  static void Walk(float first, float last, float backward) {
    OpArg1 = OpArg2 = OpArg3 = OpArg4 = 0;
    OpArg9 = first, OpArg10 = last, OpArg11 = backward;
    OpArg12 = 0;
  }
};

TEST_F(ArgLineIntersectionTest, TwoLines) {
  OpArg1 = 0, OpArg2 = 1, OpArg3 = 2, OpArg4 = 1;  // through (0, 1) rising 1:2
  Line(3, -5, 0, 1);                               // the vertical x = 3
  OpArg9 = OpArg12 = 0;
  IntersectArgLines();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpArg2, 2.5f);  // y first
  EXPECT_FLOAT_EQ(OpArg3, 3);
  // Parallel within the tolerance: nothing else changes.
  OpArg1 = 0, OpArg2 = 0, OpArg3 = 1, OpArg4 = 0;
  Line(5, 1, 1, 0.00001f);
  OpArg9 = OpArg12 = 0;
  IntersectArgLines();
  EXPECT_EQ(OpArg1, 1);
  EXPECT_EQ(OpArg2, 0);
}

TEST_F(ArgLineIntersectionTest, LineAgainstPolyline) {
  struct Case {
    const char* what;
    float lx, ly, ldx, ldy;  // the free line
    float backward;
    float x, y, walked;
    int reg;           // the walk's register afterwards
    bool pointMoved;   // the hit segment's point was moved onto the hit
  } cases[] = {
      {"forward, on the second segment", 0, 1, 1, 0, 0, 2, 1, 3, 2, true},
      {"forward, at the inner point", 0, 2, 1, 0, 0, 2, 2, 4, 3, false},
      {"forward, before the first point", -1, -5, 0, 1, 0, -1, 0, -1, 1, true},
      {"backward, on the second segment", 0, 1, 1, 0, 1, 2, 1, 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Polyline();
    Walk(1, 4, c.backward);
    Line(c.lx, c.ly, c.ldx, c.ldy);
    IntersectArgLines();
    ASSERT_EQ(OpArg1, 0);
    EXPECT_NEAR(OpArg3, c.x, 1e-5);
    EXPECT_NEAR(OpArg2, c.y, 1e-5);
    EXPECT_NEAR(OpArg4, c.walked, 1e-5);
    const float reg = c.backward != 0 ? OpArg10 : OpArg9;
    EXPECT_EQ(reg, c.reg);
    if (c.pointMoved) {
      EXPECT_NEAR(PointBuffer.X[c.reg], c.x, 1e-5);
      EXPECT_NEAR(PointBuffer.Y[c.reg], c.y, 1e-5);
    }
  }
  // A line that misses every segment, and two polylines.
  Polyline();
  Walk(1, 4, 0);
  Line(10, -5, 0, 1);
  IntersectArgLines();
  EXPECT_EQ(OpArg1, 1);
  Walk(1, 4, 0);
  OpArg12 = 1;
  IntersectArgLines();
  EXPECT_EQ(OpArg1, 1);
}

}  // namespace
}  // namespace vovida
