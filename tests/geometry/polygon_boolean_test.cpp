// Polygon Boolean operations: splitting and marking of sub-edges, the shortcuts, the walk and the
// assembly of the result, and the failure status for input that does not fit the stores.
#include "geometry/polygon_boolean.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_test_support.h"
#include "geometry/polygon_walk.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using namespace vovida::test;
using PolygonBooleanTest = ProgramTest;

constexpr int kUnion = 1, kIntersection = 2, kDifference = 3;
constexpr double kTol = 0.00009;

// The first phase alone: both operands' slots, split and marked.
struct Phase1 {
  PolygonCall call;
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
};
Phase1 RunPhase1(const Region& a, const Region& b, double tol = kTol) {
  Phase1 p;
  const int32_t aCount = WriteRegion(1001, a), bCount = WriteRegion(3001, b);
  p.call.tol = tol;
  EdgeSplitter sa, sb;
  sa.otherFirst = 3001;
  sa.otherCount = bCount;
  sb.isA = false;
  sb.otherFirst = 1001;
  sb.otherCount = aCount;
  p.call.nA = BuildOperandSlots(p.call, 0, 1001, aCount, sa);
  p.call.nB = BuildOperandSlots(p.call, 1, 3001, bCount, sb);
  MarkSubEdges(p.call);
  return p;
}
// Mark of the sub-edge that starts at (x, y) in the operand's slots; -1 when no slot starts there.
float MarkAt(const OperandSlots& s, int32_t n, double x, double y) {
  for (int32_t k = 1; k <= n; ++k)
    if (s.State(k) > 0 && s.x[k] == static_cast<float>(x) && s.y[k] == static_cast<float>(y)) return s.mark[k];
  return -1;
}

TEST_F(PolygonBooleanTest, SlotsKeepSeparatorsAndSplitPointsInEdgeOrder) {
  // A's top side (0,2)-(2,2) is crossed by B's left and right sides at x = 0.5 and 1.5.
  const Phase1 p = RunPhase1({Rect(0, 0, 2, 2)}, {Rect(0.5, 1, 1.5, 3)});
  const OperandSlots& a = p.a;
  ASSERT_EQ(p.call.nA, 8);  // separator, 4 corners, 2 split points, separator
  EXPECT_EQ(a.State(1), -3);
  EXPECT_EQ(a.mark[1], -6);  // minus the number of point slots
  EXPECT_EQ(a.x[1], 2);      // the opening separator holds the last point (2, 0)
  EXPECT_EQ(a.y[1], 0);
  const float xs[] = {0, 0, 0.5f, 1.5f, 2, 2}, ys[] = {0, 2, 2, 2, 2, 0};
  const float marks[] = {2, 2, 0, 2, 2, 2};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(a.x[k + 2], xs[k]) << k;
    EXPECT_EQ(a.y[k + 2], ys[k]) << k;
    EXPECT_EQ(a.State(k + 2), 1) << k;
    EXPECT_EQ(a.mark[k + 2], marks[k]) << k;
  }
  EXPECT_EQ(a.State(8), -3);  // closing separator: the first point again
  EXPECT_EQ(a.x[8], 0);
  EXPECT_EQ(a.y[8], 0);
}

TEST_F(PolygonBooleanTest, SharedPartOfASideIsMarkedOnInBothOperands) {
  // A's right side runs down from (2,2) to (2,0); B's left side up from (2,1) to (2,3).
  const Phase1 p = RunPhase1({Rect(0, 0, 2, 2)}, {Rect(2, 1, 4, 3)});
  EXPECT_EQ(MarkAt(p.a, p.call.nA, 2, 2), SubEdgeOn);
  EXPECT_EQ(MarkAt(p.a, p.call.nA, 2, 1), SubEdgeOutside);  // the rest by the ray test
  EXPECT_EQ(MarkAt(p.b, p.call.nB, 2, 1), SubEdgeOn);
  EXPECT_EQ(MarkAt(p.b, p.call.nB, 2, 2), SubEdgeOutside);
}

TEST_F(PolygonBooleanTest, VertexOnAnEdgeSplitsThatEdgeOnly) {
  // B's apex (1,2) lies on A's top side: A's side is split there, B's sides are not split at
  // their own end point, and A is not split at its own corners.
  const Region b{{{{1, 2}, {0.5, 3}, {1.5, 3}}, false}};
  const Phase1 p = RunPhase1({Rect(0, 0, 2, 2)}, b);
  EXPECT_EQ(p.call.nA, 2 + 5);
  EXPECT_NE(MarkAt(p.a, p.call.nA, 1, 2), -1);
  EXPECT_EQ(p.call.nB, 2 + 3);
}

TEST_F(PolygonBooleanTest, RepeatedPointsCollapseWithinTheTolerance) {
  // (0,2) repeated within the tolerance, and the first point repeated at the end.
  const Region a{{{{0, 0}, {0, 2}, {0.00005, 2.00005}, {2, 2}, {2, 0}, {0, 0.00008}}, false}};
  const Phase1 p = RunPhase1(a, {Rect(5, 5, 6, 6)});
  ASSERT_EQ(p.call.nA, 6);  // two separators and the four corners
  EXPECT_EQ(p.a.x[3], 0.00005f);  // the later of two collapsing points stays
  EXPECT_EQ(p.a.x[5], 2);
  EXPECT_EQ(p.a.y[5], 0);
}

TEST_F(PolygonBooleanTest, CrossingsCloserThanTheToleranceGiveOneSplitPoint) {
  // B's two sides cross A's top side 0.00004 apart.
  const Region b{{{{1, 1}, {1, 3}, {1.00004, 3}, {1.00004, 1}}, false}};
  const Phase1 p = RunPhase1({Rect(0, 0, 2, 2)}, b);
  EXPECT_EQ(p.call.nA, 2 + 5);
}

TEST_F(PolygonBooleanTest, RayTestCountsVerticesByTheirEdges) {
  // The ray from (0, 0) towards +x meets a vertex of the other contour at (1, 0).
  struct Case {
    const char* what;
    Ring ring;
    int crossings;
  };
  const Case cases[] = {
      {"one edge up, one down", {{{1, 0}, {-1, -1}, {-1, 1}}}, 1},
      {"both edges up", {{{1, 0}, {1.5, 1}, {0.5, 1}}}, 2},
      {"both edges down", {{{1, 0}, {0.5, -1}, {1.5, -1}}}, 0},
      {"horizontal edge", {{{1, 0}, {3, 0}, {3, -1}, {1, -1}}}, 0},
  };
  for (const Case& c : cases) {
    const int32_t count = WriteRegion(501, {c.ring});
    EXPECT_EQ(RangeRayCrossings(501, count, 0, 0, kTol, kTol), c.crossings) << c.what;
  }
}

// ---- The operations ------------------------------------------------------------------------------

TEST_F(PolygonBooleanTest, UnionOfSquaresSharingASideDropsTheSide) {
  const BooleanRun r = RunBoolean(kUnion, {Rect(0, 0, 1, 1)}, {Rect(1, 0, 2, 1)});
  EXPECT_EQ(r.arg6, 0);
  ASSERT_EQ(r.result.size(), 1u);
  const std::vector<Pt> expected{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
  ASSERT_EQ(r.result[0].pts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.result[0].pts[i].x, expected[i].x) << i;
    EXPECT_EQ(r.result[0].pts[i].y, expected[i].y) << i;
  }
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_EQ(r.arg9, 1 - 1 + 8 - 1);  // separator, six points, separator from entry 0
}

TEST_F(PolygonBooleanTest, UnionOfDisjointSquaresPutsTheLargerFirst) {
  const BooleanRun r = RunBoolean(kUnion, {Rect(0, 0, 1, 1)}, {Rect(3, 0, 5, 2)});
  ASSERT_EQ(r.result.size(), 2u);
  EXPECT_DOUBLE_EQ(RegionArea({r.result[0]}), 4);
  EXPECT_DOUBLE_EQ(RegionArea({r.result[1]}), 1);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_FALSE(r.result[1].hole);
}

TEST_F(PolygonBooleanTest, SquaresTouchingAtACorner) {
  const Region a{Rect(0, 0, 1, 1)}, b{Rect(1, 1, 2, 2)};
  const BooleanRun u = RunBoolean(kUnion, a, b);
  EXPECT_EQ(u.result.size(), 2u);
  EXPECT_DOUBLE_EQ(RegionArea(u.result), 2);
  const BooleanRun n = RunBoolean(kIntersection, a, b);
  EXPECT_EQ(n.arg6, 2);
  EXPECT_EQ(n.arg9, 0);
  const BooleanRun d = RunBoolean(kDifference, a, b);
  EXPECT_EQ(d.arg6, 1);
  EXPECT_DOUBLE_EQ(RegionArea(d.result), 1);
}

TEST_F(PolygonBooleanTest, ShortcutsAndTheirRegisters) {
  struct Case {
    const char* what;
    int op;
    Region a, b;
    float arg6;
    bool resultIsA;  // OpArg9 = OpArg7 + OpArg2 - 1
    double area;
  };
  const Case cases[] = {
      {"union, B inside A", kUnion, {Rect(0, 0, 4, 4)}, {Rect(1, 1, 2, 2)}, 1, true, 16},
      {"union, identical", kUnion, {Rect(0, 0, 4, 4)}, {Rect(0, 0, 4, 4)}, 1, true, 16},
      {"difference, B apart", kDifference, {Rect(0, 0, 4, 4)}, {Rect(6, 0, 7, 1)}, 1, true, 16},
      {"intersection, B inside A", kIntersection, {Rect(0, 0, 4, 4)}, {Rect(1, 1, 2, 2)}, 3, true, 1},
      {"intersection, identical", kIntersection, {Rect(0, 0, 4, 4)}, {Rect(0, 0, 4, 4)}, 3, true, 16},
      {"intersection, A inside B", kIntersection, {Rect(1, 1, 2, 2)}, {Rect(0, 0, 4, 4)}, 0, true, 1},
      {"intersection, apart", kIntersection, {Rect(0, 0, 1, 1)}, {Rect(3, 3, 4, 4)}, 2, false, 0},
      {"intersection, side by side", kIntersection, {Rect(0, 0, 1, 1)}, {Rect(1, 0, 2, 1)}, 2, false, 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    const int32_t aCount = WriteRegion(20001, c.a);
    const BooleanRun r = RunBoolean(c.op, c.a, c.b);
    EXPECT_EQ(r.arg6, c.arg6) << c.what;
    EXPECT_EQ(r.arg9, c.resultIsA ? 1 + aCount - 1 : 0) << c.what;
    EXPECT_DOUBLE_EQ(RegionArea(r.result), c.area) << c.what;
  }
}

TEST_F(PolygonBooleanTest, IntersectionWithATouchingCornerOrAnEmptyResultWritesNothing) {
  PointBuffer.X[0] = 123;
  const BooleanRun r = RunBoolean(kIntersection, {Rect(0, 0, 1, 1)}, {Rect(3, 3, 4, 4)});
  EXPECT_EQ(r.arg6, 2);
  EXPECT_EQ(PointBuffer.X[0], 123);
}

TEST_F(PolygonBooleanTest, IntersectionWithBInsideLeavesBsEntriesAsTheResult) {
  PointBuffer.X[0] = 123;
  const BooleanRun r = RunBoolean(kIntersection, {Rect(0, 0, 4, 4)}, {Rect(1, 1, 2, 2)});
  EXPECT_EQ(r.arg6, 3);
  EXPECT_EQ(PointBuffer.X[0], 123);  // nothing written
  EXPECT_EQ(PointBuffer.X[60001], 1);  // B's own entries kept
  EXPECT_EQ(PointBuffer.Y[60002], 2);
}

TEST_F(PolygonBooleanTest, IntersectionWithAInsideMarksTheLastPoints) {
  const Region a{Rect(1, 1, 3, 3), Rect(1.5, 1.5, 2, 2, true)};
  const int32_t aCount = WriteRegion(20001, a);
  for (int32_t i = 20000; i <= 20000 + aCount; ++i) EdgeList.Flags[i] %= 10;  // plain flags 0 and 1
  OpCode = 2;
  OpArg1 = 20001;
  OpArg2 = static_cast<float>(aCount);
  OpArg3 = 60001;
  OpArg4 = static_cast<float>(WriteRegion(60001, {Rect(0, 0, 4, 4)}));
  OpArg7 = 1;
  OpArg8 = 0.00009f;
  ComputePolygonBoolean();
  EXPECT_EQ(OpArg6, 0);
  ASSERT_EQ(OpArg9, aCount);
  const int32_t flags[] = {0, 0, 0, 0, 10, 0, 1, 1, 1, 1, 11, 1};  // separators keep their flags
  for (int i = 0; i < 12; ++i) EXPECT_EQ(EdgeList.Flags[i], flags[i]) << i;
  EXPECT_EQ(EdgeList.Flags[5], 0);
}

TEST_F(PolygonBooleanTest, IntersectionOfOverlappingSquares) {
  const BooleanRun r = RunBoolean(kIntersection, {Rect(0, 0, 2, 2)}, {Rect(1, 1, 3, 3)});
  EXPECT_EQ(r.arg6, 0);
  ASSERT_EQ(r.result.size(), 1u);
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 1);
  EXPECT_TRUE(Clockwise(r.result[0].pts));
  EXPECT_EQ(r.result[0].pts.size(), 4u);  // (1,1), two crossing points and (2,2)
}

TEST_F(PolygonBooleanTest, DifferenceWithBInsideGivesAHole) {
  const BooleanRun r = RunBoolean(kDifference, {Rect(0, 0, 4, 4)}, {Rect(1, 1, 2, 2)});
  EXPECT_EQ(r.arg6, 0);
  ASSERT_EQ(r.result.size(), 2u);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_TRUE(r.result[1].hole);
  EXPECT_TRUE(Clockwise(r.result[0].pts));
  EXPECT_TRUE(Clockwise(r.result[1].pts));
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 15);
  // Hole entries carry flag 1, separators included, and 11 on the last point.
  const int32_t hole = 6;  // the outer contour takes entries 0 to 5
  EXPECT_EQ(EdgeList.Flags[hole], 1);
  EXPECT_EQ(EdgeList.Flags[hole + 4], 11);
  EXPECT_EQ(EdgeList.Flags[hole + 5], 1);
}

TEST_F(PolygonBooleanTest, DifferenceOfIdenticalSquaresIsEmpty) {
  const BooleanRun r = RunBoolean(kDifference, {Rect(0, 0, 1, 1)}, {Rect(0, 0, 1, 1)});
  EXPECT_EQ(r.arg9, 0);
  EXPECT_TRUE(r.result.empty());
}

// Configurations where B's outer contours alone would claim a shortcut that is wrong.
TEST_F(PolygonBooleanTest, ShortcutsThatHolesOrSeveralContoursWouldMislead) {
  struct Case {
    const char* what;
    int op;
    Region a, b;
    double area;
  };
  const Region ring{Rect(0, 0, 6, 6), Rect(2, 2, 4, 4, true)};
  const Case cases[] = {
      {"difference, B encloses A", kDifference, {Rect(1, 1, 2, 2)}, {Rect(0, 0, 4, 4)}, 0},
      {"union, B fills A's hole", kUnion, ring, {Rect(1, 1, 5, 5)}, 36},
      {"union, B is A's hole", kUnion, ring, {Rect(2, 2, 4, 4)}, 36},
      {"intersection, B's hole inside A", kIntersection, {Rect(1, 1, 5, 5)}, {Rect(0, 0, 6, 6), Rect(2, 2, 3, 3, true)}, 15},
      {"intersection, one contour of each coincides",
       kIntersection,
       {Rect(0, 0, 1, 1), Rect(5, 0, 6, 1)},
       {Rect(5, 0, 6, 1), Rect(2, 3, 3, 4)},
       1},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    const BooleanRun r = RunBoolean(c.op, c.a, c.b);
    EXPECT_NE(r.arg6, PolygonOperationFailed) << c.what;
    EXPECT_DOUBLE_EQ(RegionArea(r.result), c.area) << c.what;
  }
}

TEST_F(PolygonBooleanTest, IslandInAHoleStaysAnOuterContour) {
  // Union of a ring and a square inside its hole: the ring's outline, its hole, and the island.
  const BooleanRun r = RunBoolean(kUnion, {Rect(0, 0, 6, 6), Rect(1, 1, 5, 5, true)}, {Rect(2, 2, 3, 3)});
  ASSERT_EQ(r.result.size(), 3u);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_TRUE(r.result[1].hole);
  EXPECT_FALSE(r.result[2].hole);
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 36 - 16 + 1);
}

TEST_F(PolygonBooleanTest, OtherCodesReadAndWriteNothing) {
  OpCode = 4;
  OpArg1 = -5;
  OpArg6 = 7;
  OpArg9 = 8;
  ComputePolygonBoolean();
  EXPECT_EQ(OpArg6, 7);
  EXPECT_EQ(OpArg9, 8);
}

TEST_F(PolygonBooleanTest, ClipInPlaceKeepsTheCallersLayout) {
  // Applying a build-up: A at 1001, a four-point clip outline at 1201 (count 5), the difference
  // written in place; OpArg9 - 1000 is the count of the next operand.
  const int32_t aCount = WriteRegion(1001, {Rect(0, 0, 4, 2)});
  EXPECT_EQ(WriteRegion(1201, {Rect(3, -1, 5, 3)}), 5);
  OpCode = 3;
  OpArg1 = 1001;
  OpArg2 = static_cast<float>(aCount);
  OpArg3 = 1201;
  OpArg4 = 5;
  OpArg7 = 1001;
  OpArg8 = 0.00009f;
  ComputePolygonBoolean();
  ASSERT_EQ(OpArg6, 0);
  ASSERT_EQ(OpArg9, 1005);
  const Region left = ReadRegion(1000, 1005);
  EXPECT_DOUBLE_EQ(RegionArea(left), 6);
}

TEST_F(PolygonBooleanTest, InputThatDoesNotFitGivesTheFailureStatus) {
  const int32_t last = PointBufferLast();
  struct Case {
    const char* what;
    float a1, a2, a3, a4, a7;
  };
  const int32_t aCount = WriteRegion(1001, {Rect(0, 0, 2, 2)});
  const int32_t bCount = WriteRegion(1201, {Rect(1, 1, 3, 3)});
  const float a2 = static_cast<float>(aCount), a4 = static_cast<float>(bCount);
  const Case cases[] = {
      {"A beyond the buffer", static_cast<float>(last), 10, 1201, a4, 1},
      {"A before the buffer", 0, a2, 1201, a4, 1},
      {"B beyond the buffer", 1001, a2, static_cast<float>(last - 2), 10, 1},
      {"result beyond the buffer", 1001, a2, 1201, a4, static_cast<float>(last)},
      {"result before the buffer", 1001, a2, 1201, a4, 0},
      {"not a number", std::nanf(""), a2, 1201, a4, 1},
  };
  for (const Case& c : cases) {
    OpCode = 2;
    OpArg1 = c.a1;
    OpArg2 = c.a2;
    OpArg3 = c.a3;
    OpArg4 = c.a4;
    OpArg7 = c.a7;
    OpArg8 = 0.00009f;
    ComputePolygonBoolean();
    EXPECT_EQ(OpArg6, PolygonOperationFailed) << c.what;
    EXPECT_EQ(OpArg9, 0) << c.what;
  }
}

TEST_F(PolygonBooleanTest, ResultThatWouldOverwriteTheWorkZoneFails) {
  // A 40-point zigzag clipped by a square; its result at 1 would run into the work zone at 60.
  Ring zig;
  for (int i = 0; i < 20; ++i) zig.pts.push_back({double(i), i % 2 ? 3.0 : 2.0});
  zig.pts.push_back({19, 0});
  zig.pts.push_back({0, 0});
  ASSERT_TRUE(Clockwise(zig.pts));
  const BooleanRun fits = RunBoolean(kIntersection, {zig}, {Rect(-1, 1, 30, 10)}, kTol, 201, 401, 1);
  EXPECT_EQ(fits.arg6, 0);
  EXPECT_GT(fits.arg9, 20);
  PointBuffer.X[0] = 123;
  const BooleanRun clash = RunBoolean(kIntersection, {zig}, {Rect(-1, 1, 30, 10)}, kTol, 201, 21, 1);
  EXPECT_EQ(clash.arg6, PolygonOperationFailed);
  EXPECT_EQ(clash.arg9, 0);
  EXPECT_EQ(PointBuffer.X[0], 123);
}

TEST_F(PolygonBooleanTest, MoreThanAHundredSplitPointsOnOneEdgeFails) {
  // A comb of 101 teeth crosses A's top side 202 times.
  Ring comb;
  for (int i = 0; i < 101; ++i) {
    comb.pts.push_back({i * 0.02, 1});
    comb.pts.push_back({i * 0.02, 3});
    comb.pts.push_back({i * 0.02 + 0.01, 3});
    comb.pts.push_back({i * 0.02 + 0.01, 1.5});
  }
  comb.pts.push_back({3, 1.5});
  comb.pts.push_back({3, 1});
  std::reverse(comb.pts.begin(), comb.pts.end());
  if (!Clockwise(comb.pts)) std::reverse(comb.pts.begin(), comb.pts.end());
  const BooleanRun r = RunBoolean(kIntersection, {Rect(-1, 0, 2.5, 2)}, {comb});
  EXPECT_EQ(r.arg6, PolygonOperationFailed);
  EXPECT_EQ(r.arg9, 0);
}

TEST_F(PolygonBooleanTest, MalformedRangesAreReadNoFurtherThanTheirEnd) {
  // A range that ends without its closing separator, and points outside any contour.
  const int32_t count = WriteRegion(1001, {Rect(0, 0, 2, 2)});
  EdgeList.State[1000 + count] = 1;  // the closing separator turned into a point
  PointBuffer.X[1001 + count] = 1e30f;
  OpCode = 1;
  OpArg1 = 1001;
  OpArg2 = static_cast<float>(count);
  OpArg3 = 3001;
  OpArg4 = static_cast<float>(WriteRegion(3001, {Rect(5, 5, 6, 6)}));
  OpArg7 = 1;
  OpArg8 = 0.00009f;
  ComputePolygonBoolean();
  ASSERT_NE(OpArg6, PolygonOperationFailed);
  EXPECT_DOUBLE_EQ(RegionArea(ReadRegion(0, static_cast<int32_t>(OpArg9))), 1);  // B only
}

TEST_F(PolygonBooleanTest, CoordinatesThatAreNoNumbersStayInsideTheStores) {
  // Outlines large enough for the pair filters, one point of each damaged.
  Ring a, b;
  for (int k = 0; k < 150; ++k) {
    const double t = -2 * M_PI * k / 150;
    a.pts.push_back({4 * std::cos(t), 4 * std::sin(t)});
    b.pts.push_back({1 + 4 * std::cos(t), 4 * std::sin(t)});
  }
  a.pts[7].x = std::nan("");
  b.pts[90].y = std::nan("");
  for (int op = 1; op <= 3; ++op) {
    const BooleanRun r = RunBoolean(op, {a}, {b});
    EXPECT_LE(r.arg9, PointBufferLast());
  }
}

}  // namespace
}  // namespace vovida
