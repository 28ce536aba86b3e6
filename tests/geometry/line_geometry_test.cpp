#include "geometry/line_geometry.h"

#include <cmath>
#include <cstdint>

#include "state/drawing_window_state.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class LineGeometryTest : public test::ProgramTest {
 protected:
  // A line row through its two points at the given angle (the Angle column is the caller's).
  static void SetRow(int64_t n, float x1, float y1, float x2, float y2, float angle, int32_t kind = 1) {
    auto& t = ElementTable;
    t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2, t.Angle[n] = angle, t.Kind[n] = kind;
  }
  // A circle row: centre and radius.
  static void SetArc(int64_t n, float cx, float cy, float r) {
    SetRow(n, cx, cy, 0, 360, r, ElementKind::Arc);
  }
  // The cursor point in model units is the mouse position with this view.
  static void SetCursor(float x, float y) {
    ViewScale = 1;
    ViewOriginX = ViewOriginY = 0;
    ScreenRefX = ScreenRefY = 0;
    Mouse3DX = x;
    Mouse3DY = y;
  }
};

TEST_F(LineGeometryTest, IntersectLines2DFindsThePointAndLeavesTheFlagAlone) {
  int16_t parallel = 7;
  double x = -1, y = -1;
  IntersectLines2D(0, 0, 1, 0, 2, 5, 0, 1, parallel, y, x);
  EXPECT_EQ(parallel, 7);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 0);

  float fx = 0, fy = 0;
  IntersectLines2D(0, 0, 1, 1, 2, 0, -1, 1, parallel, fy, fx);
  EXPECT_FLOAT_EQ(fx, 1);
  EXPECT_FLOAT_EQ(fy, 1);
}

TEST_F(LineGeometryTest, IntersectLines2DParallelTestDependsOnTheDirectionLengths) {
  int16_t parallel = 0;
  double x = 11, y = 12;
  IntersectLines2D(0, 0, 1, 0, 0, 1, 1, 0.00005, parallel, y, x);
  EXPECT_EQ(parallel, 1);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 12);
  // The same angle between longer direction vectors is a crossing.
  parallel = 0;
  IntersectLines2D(0, 0, 100, 0, 0, 1, 100, 0.005, parallel, y, x);
  EXPECT_EQ(parallel, 0);
  EXPECT_NEAR(x, -20000, 1e-6);
}

TEST_F(LineGeometryTest, IntersectLinesByAngleCases) {
  struct Case {
    double x1, y1, a1, x2, y2, a2;
    bool parallel;
    double x, y, tol;
  };
  const Case cases[] = {
      {0, 0, 0, 3, 4, 90, false, 3, 0, 0},          // line 2 vertical
      {0, 0, 45, 2, 0, -45, false, 1, -1, 1e-12},   // positive angles turn towards -y
      {5, 7, 270, 0, 1, 0, false, 5, 1, 0},         // 270 folds to 90
      {5, 7, -90, 0, 1, 0, false, 5, 1, 0},         // -90 folds to 90
      {5, 7, 90.0005, 0, 1, 0, false, 5, 1, 0},     // folds back to 90.0005: vertical
      {0, 1, 0, 5, 7, 450, false, 5, 1, 0},         // line 2 vertical after folding
      {5, 7, 90.02, 0, 1, 0, false, 5 - 6 / std::tan(89.98 / 180 * 3.14159265358979), 1, 1e-9},
      {0, 0, 180, 0, 1, 0, true, 0, 0, 0},          // 180 folds to 0
      {0, 0, 10, 3, 1, 190, true, 0, 0, 0},
      {0, 0, 1820, 3, 1, 20, true, 0, 0, 0},        // ten half turns bring 1820 to 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << " / " << c.a2);
    int16_t parallel = 0;
    double x = 99, y = 99;
    IntersectLinesByAngle(c.x1, c.y1, c.a1, c.x2, c.y2, c.a2, parallel, y, x);
    EXPECT_EQ(parallel, c.parallel ? 1 : 0);
    if (c.parallel) {
      EXPECT_EQ(x, 99);
      EXPECT_EQ(y, 99);
    } else {
      EXPECT_NEAR(x, c.x, c.tol);
      EXPECT_NEAR(y, c.y, c.tol);
    }
  }
  // Beyond ten half turns the angle stays outside the band: 2000 keeps 200 and is no longer
  // parallel to 20.
  int16_t parallel = 0;
  double x = 99, y = 99;
  IntersectLinesByAngle(0, 0, 2000, 3, 1, 20, parallel, y, x);
  EXPECT_EQ(parallel, 0);
  EXPECT_NE(x, 99);
}

TEST_F(LineGeometryTest, ProjectPointOntoRecordLine) {
  SetRow(5, 3, 0, 3, 8, 90);
  SetRow(6, 0, 4, 9, 4, 0);
  SetRow(7, 0, 0, 2, 2, -45);  // rising to the right, slope 1
  double x = 0, y = 0;
  ProjectPointOntoRecordLine(5, 7, 6, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 6);
  ProjectPointOntoRecordLine(6, 7, 6, x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 4);
  ProjectPointOntoRecordLine(7, 0, 2, x, y);
  EXPECT_NEAR(x, 1, 1e-9);
  EXPECT_NEAR(y, 1, 1e-9);
  // An angle within the single-precision tolerance of 90 counts as vertical.
  SetRow(8, 3, 0, 3, 8, 90.00009f);
  ProjectPointOntoRecordLine(8, 7, 6, x, y);
  EXPECT_EQ(x, 3);
}

TEST_F(LineGeometryTest, RowNumbersOutsideTheTableNameNoLine) {
  double x = 5, y = 6;
  ProjectPointOntoRecordLine(ElementTable.Capacity + 1, 1, 1, x, y);
  ProjectPointOntoRecordLine(-2, 1, 1, x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  SetRow(5, 0, 0, 4, 0, 0);
  int flag = 0;
  IntersectRecordLines(5, ElementTable.Capacity + 7, flag, y, x);
  EXPECT_EQ(flag, 1);
  flag = 0;
  IntersectRecordLines(0, 5, flag, y, x);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST_F(LineGeometryTest, IntersectRecordLinesOfTwoLines) {
  SetRow(5, 0, 0, 4, 0, 0);
  SetRow(6, 1, -1, 3, 1, -45);
  SetRow(7, 3, -5, 3, 5, 90);
  SetRow(8, 0, 1, 5, 1, 0);
  int flag = 4;
  float x = 0, y = 0;
  IntersectRecordLines(5, 6, flag, y, x);
  EXPECT_EQ(flag, 4);  // a found point leaves the flag alone
  EXPECT_NEAR(x, 2, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  IntersectRecordLines(7, 8, flag, y, x);  // row n vertical
  EXPECT_FLOAT_EQ(x, 3);
  EXPECT_FLOAT_EQ(y, 1);
  IntersectRecordLines(8, 7, flag, y, x);  // row m vertical
  EXPECT_FLOAT_EQ(x, 3);
  EXPECT_FLOAT_EQ(y, 1);
  IntersectRecordLines(5, 8, flag, y, x);  // parallel
  EXPECT_EQ(flag, 1);
  EXPECT_FLOAT_EQ(x, 3);
}

TEST_F(LineGeometryTest, IntersectRecordLinesOfALineAndACircleTakesTheSideOfTheCursor) {
  SetRow(5, -5, 0, 5, 0, 0);
  SetArc(6, 0, 0, 2);
  struct Case {
    float mouseX, mouseY, x;
  };
  const Case cases[] = {{3, 0.5f, 2}, {-3, 0.5f, -2}, {0, 0, -2}};  // half-way: the second one
  for (const Case& c : cases) {
    SetCursor(c.mouseX, c.mouseY);
    int flag = 5;
    double x = 0, y = 9;
    IntersectRecordLines(5, 6, flag, y, x);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
  }
  // The cursor comes from the view: screen twips less the reference, over the scale, plus origin.
  ViewScale = 100;
  ScreenRefX = 1000;
  ViewOriginX = -1;
  Mouse3DX = 1400;  // model x = (1400 - 1000) / 100 - 1 = 3
  Mouse3DY = 0;
  ScreenRefY = 0;
  ViewOriginY = 0;
  int flag = 0;
  double x = 0, y = 0;
  IntersectRecordLines(5, 6, flag, y, x);
  EXPECT_NEAR(x, 2, 1e-12);
}

TEST_F(LineGeometryTest, IntersectRecordLinesWithoutACrossing) {
  SetCursor(0, 0);
  SetRow(5, -5, 1.99995f, 5, 1.99995f, 0);  // passes at r - 0.00005
  SetArc(6, 0, 0, 2);
  SetArc(7, 0, 0, 0.00005f);
  SetArc(8, 1, 0, 2);
  double x = 7, y = 8;
  int flag = 0;
  IntersectRecordLines(5, 6, flag, y, x);
  EXPECT_EQ(flag, 1);
  SetRow(9, -5, 0, 5, 0, 0);
  flag = 0;
  IntersectRecordLines(9, 7, flag, y, x);  // radius below 0.0001
  EXPECT_EQ(flag, 1);
  flag = 0;
  IntersectRecordLines(6, 8, flag, y, x);  // two circles
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  // The other name is the same procedure.
  flag = 0;
  DistancePointToRecordLine(9, 8, flag, y, x);
  EXPECT_EQ(flag, 0);
}

TEST_F(LineGeometryTest, VectorRegisterUnitDirection) {
  OpCode = 1;
  OpPoint1X = 1, OpPoint1Y = 1, OpPoint2X = 4, OpPoint2Y = 5, OpArg2 = 0.0001f;
  VectorRegisterOps();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpPoint1X, 0.6f);
  EXPECT_FLOAT_EQ(OpPoint1Y, 0.8f);
  EXPECT_FLOAT_EQ(OpArg2, 5);

  OpPoint1X = OpPoint2X = 2, OpPoint1Y = OpPoint2Y = 3, OpArg2 = 0.0003f;
  VectorRegisterOps();
  EXPECT_EQ(OpArg1, 1);
  EXPECT_EQ(OpPoint1X, 1);
  EXPECT_EQ(OpPoint1Y, 0);
  EXPECT_EQ(OpArg2, 0.0003f);
}

class SegmentIntersection : public LineGeometryTest {
 protected:
  static void Run(float p1x, float p1y, float p2x, float p2y, float q1x, float q1y, float q2x, float q2y,
                  float tol = 0.0001f) {
    OpCode = 2;
    OpPoint1X = p1x, OpPoint1Y = p1y, OpPoint2X = p2x, OpPoint2Y = p2y;
    OpPoint3X = q1x, OpPoint3Y = q1y, OpPoint4X = q2x, OpPoint4Y = q2y;
    OpArg2 = tol;
    VectorRegisterOps();
  }
};

TEST_F(SegmentIntersection, CrossingSegments) {
  OpPoint1Z = 7;
  Run(0, 0, 4, 0, 2, -1, 2, 1);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpPoint1X, 2);
  EXPECT_FLOAT_EQ(OpPoint1Y, 0);
  EXPECT_FLOAT_EQ(OpArg2, 2);
  EXPECT_FLOAT_EQ(OpArg3, 1);
  EXPECT_FLOAT_EQ(OpArg4, std::sqrt(5.0f));
  EXPECT_FLOAT_EQ(OpArg5, 4);
  EXPECT_FLOAT_EQ(OpArg6, 2);
  EXPECT_EQ(OpArg7, 1);
  EXPECT_FLOAT_EQ(OpPoint2X, 1);
  EXPECT_FLOAT_EQ(OpPoint2Y, 0);
  EXPECT_FLOAT_EQ(OpPoint4X, 0);
  EXPECT_FLOAT_EQ(OpPoint4Y, 1);
  EXPECT_EQ(OpPoint1Z, 7);  // z registers are not touched
}

TEST_F(SegmentIntersection, PointBeyondASegmentEndAndEndsWithinTheTolerance) {
  Run(0, 0, 4, 0, 2, 1, 2, 3);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpPoint1X, 2);
  EXPECT_FLOAT_EQ(OpArg3, -1);
  EXPECT_EQ(OpArg7, 0);
  Run(0, 0, 4, 0, 2, 0.00005f, 2, 2);  // segment 2 starts 0.00005 past the crossing
  EXPECT_EQ(OpArg7, 1);
  Run(0, 0, 4, 0, 2, 0.0002f, 2, 2);
  EXPECT_EQ(OpArg7, 0);
}

TEST_F(SegmentIntersection, FailureCodes) {
  OpArg5 = 42;
  Run(1, 1, 1.00005f, 1, 0, 0, 5, 5);
  EXPECT_EQ(OpArg1, 1);
  EXPECT_EQ(OpPoint1X, 1);
  EXPECT_EQ(OpPoint1Y, 1);
  EXPECT_EQ(OpArg5, 42);

  Run(1, 1, 3, 1, 0, 0, 0, 0);
  EXPECT_EQ(OpArg1, 2);
  EXPECT_EQ(OpPoint1X, 1);
  EXPECT_FLOAT_EQ(OpArg5, 2);

  OpArg6 = 0;
  Run(0, 0, 4, 0, 0, 1, 4, 1.0002f, 0.0001f);  // sine of the angle 0.00005 below the tolerance
  EXPECT_EQ(OpArg1, 3);
  EXPECT_FLOAT_EQ(OpArg6, 4);
  EXPECT_EQ(OpPoint1X, 0);
}

TEST_F(LineGeometryTest, UnknownCodeChangesNothing) {
  OpCode = 3;
  OpArg1 = 5, OpArg2 = 6, OpPoint1X = 7;
  VectorRegisterOps();
  EXPECT_EQ(OpArg1, 5);
  EXPECT_EQ(OpArg2, 6);
  EXPECT_EQ(OpPoint1X, 7);
}

TEST_F(LineGeometryTest, DistanceToPlane) {
  OpPoint9X = 1, OpPoint9Y = 2, OpPoint9Z = 3;
  OpPoint10X = 0, OpPoint10Y = 0, OpPoint10Z = 1;
  PlaneOriginX = 5, PlaneOriginY = 5, PlaneOriginZ = 1;
  DistanceToPlaneRegisters();
  EXPECT_FLOAT_EQ(OpArg1, 2);
  OpPoint10Z = -1;
  DistanceToPlaneRegisters();
  EXPECT_FLOAT_EQ(OpArg1, -2);
}

}  // namespace
}  // namespace vovida
