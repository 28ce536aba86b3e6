// Record chains: runs of meeting rows, joining them into one path, closed outlines with their
// orientation, and the walks' guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "state/work_registers.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Point = std::pair<float, float>;

class RecordChainsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;

  // One member row of the given kind in the current overlay (digit argument 0: group 1).
  int32_t Row(float x1, float y1, float x2, float y2, int kind = 2) {
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    return t.Count;
  }
  // Rows along a closed or open polygon, one per edge.
  std::vector<int32_t> Polygon(const std::vector<Point>& p, int kind, bool close) {
    std::vector<int32_t> rows;
    const size_t n = close ? p.size() : p.size() - 1;
    for (size_t i = 0; i < n; ++i) {
      const Point& a = p[i];
      const Point& b = p[(i + 1) % p.size()];
      rows.push_back(Row(a.first, a.second, b.first, b.second, kind));
    }
    return rows;
  }
  std::vector<Point> PathPoints() const {
    std::vector<Point> points;
    for (int k = 2; k <= FaceCount + 2; ++k) points.emplace_back(RoofFaceValues.A[k], RoofFaceValues.B[k]);
    return points;
  }
  // Shoelace area of the returned path, positive when it runs clockwise in the plan (y up).
  double ClockwiseArea() const {
    double area = 0;
    for (int k = 2; k <= FaceCount + 1; ++k)
      area += (RoofFaceValues.A[k] - RoofFaceValues.A[k + 1]) * (RoofFaceValues.B[k] + RoofFaceValues.B[k + 1]) / 2;
    return -area;
  }
  bool Closed() const { return t.X1[t.Capacity] == 99.0f; }
};

const std::vector<Point> kRectangle = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};  // counter-clockwise
const std::vector<Point> kLShape = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST_F(RecordChainsTest, RectangleOfWallLinesIsOneClosedRunWithInnerNormals) {
  WriteProjectStartRows();
  const auto rows = Polygon(kRectangle, 2, true);
  float angle = 12345;
  WalkConnectedLines(rows[0], angle);
  EXPECT_EQ(ChainRuns.Last[1], rows[3]);
  EXPECT_EQ(ChainRuns.First[1], rows[0]);
  EXPECT_EQ(ChainRuns.Last[2], 0);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(FaceCount, 4);
  EXPECT_NEAR(angle, -90, 1e-4);  // the bottom edge's inner normal points to +y

  // Every edge: its inner normal.
  const float expected[] = {-90, 180, 90, 0};
  for (int i = 0; i < 4; ++i) {
    WalkConnectedLines(rows[i], angle);
    EXPECT_NEAR(angle, expected[i], 1e-4) << i;
  }

  // The returned path runs clockwise and starts where it ends.
  EXPECT_NEAR(ClockwiseArea(), 12, 1e-5);
  const auto points = PathPoints();
  EXPECT_EQ(points.front(), points.back());
  EXPECT_EQ(SurfaceIndex[1], rows[3]);
  EXPECT_EQ((Point{RoofFaceValues.A[1], RoofFaceValues.B[1]}), points[points.size() - 2]);
}

TEST_F(RecordChainsTest, UnrelatedRowSplitsTheChainIntoTwoRunsThatJoin) {
  WriteProjectStartRows();
  std::vector<int32_t> rows;
  rows.push_back(Row(0, 0, 4, 0));
  rows.push_back(Row(4, 0, 4, 3));
  Row(10, 10, 11, 10, 1);
  rows.push_back(Row(4, 3, 0, 3));
  rows.push_back(Row(0, 3, 0, 0));
  float angle = 0;
  WalkConnectedLines(rows[0], angle);
  EXPECT_EQ(ChainRuns.Last[1], rows[3]);
  EXPECT_EQ(ChainRuns.First[1], rows[2]);
  EXPECT_EQ(ChainRuns.Last[2], rows[1]);
  EXPECT_EQ(ChainRuns.First[2], rows[0]);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(FaceCount, 4);
  EXPECT_NEAR(angle, -90, 1e-4);
  EXPECT_NEAR(ClockwiseArea(), 12, 1e-5);
}

TEST_F(RecordChainsTest, LShapeCollectedIntoClosedClockwiseOutlineWithHeights) {
  CurrentOverlay = 3;
  std::vector<int32_t> rows;
  for (size_t i = 0; i < kLShape.size(); ++i) {
    const Point a = kLShape[i], b = kLShape[(i + 1) % kLShape.size()];
    // Heights: each point's height is its x + 10, so they can be checked per point.
    MemberLengthA = a.first + 10;
    MemberLengthB = b.first + 10;
    rows.push_back(Row(a.first, a.second, b.first, b.second, 12));
  }
  OpArg1 = 55;
  CollectPolygonFromRows(rows[0], 12, 12, 12, 12, 0, 0, 3);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(FaceCount, 6);
  EXPECT_NEAR(ClockwiseArea(), 6, 1e-5);
  const auto points = PathPoints();
  EXPECT_EQ(points.front(), points.back());
  for (int k = 2; k <= FaceCount + 2; ++k) EXPECT_FLOAT_EQ(RoofFaceValues.C[k], RoofFaceValues.A[k] + 10) << k;
  std::vector<int32_t> sorted(SurfaceIndex.begin() + 1, SurfaceIndex.begin() + 7);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, rows);

  // The same L as wall lines in the floor plan closes too.
  ResetProgramState();
  WriteProjectStartRows();
  const auto walls = Polygon(kLShape, 2, true);
  float angle = 0;
  WalkConnectedLines(walls[2], angle);  // the inner step edge (4,1)-(1,1): inside lies below it
  EXPECT_TRUE(Closed());
  EXPECT_EQ(FaceCount, 6);
  EXPECT_NEAR(angle, 90, 1e-4);
  WalkConnectedLines(walls[3], angle);  // (1,1)-(1,3): inside lies to the left
  EXPECT_NEAR(angle, 180, 1e-4);
  EXPECT_NEAR(ClockwiseArea(), 6, 1e-5);
}

TEST_F(RecordChainsTest, OpenLReportsItsGap) {
  CurrentOverlay = 3;
  const auto rows = Polygon({{0, 0}, {2, 0}, {2, 1}}, 12, false);
  CollectPolygonFromRows(rows[0], 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 1);
  EXPECT_NEAR(OpArg2, std::sqrt(5.0), 1e-5);
  EXPECT_EQ(FaceCount, 2);

  ResetProgramState();
  WriteProjectStartRows();
  const auto walls = Polygon({{0, 0}, {2, 0}, {2, 1}}, 2, false);
  float angle = 0;
  WalkConnectedLines(walls[0], angle);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(t.X1[t.Capacity], 0);
}

TEST_F(RecordChainsTest, EndsJoinWithin0003InBothCoordinates) {
  struct Case {
    float miss;
    bool closed;
  };
  for (const Case c : {Case{0.002f, true}, Case{0.004f, false}}) {
    ResetProgramState();
    CurrentOverlay = 3;
    Row(0, 0, 4, 0, 12);
    Row(4, 0, 4, 3, 12);
    Row(4, 3, 0, 3, 12);
    Row(0, 3, c.miss, c.miss, 12);
    CollectPolygonFromRows(1, 12, 0, 0, 0, 0, 0, 3);
    EXPECT_EQ(OpArg1 == 0, c.closed) << c.miss;
  }
}

TEST_F(RecordChainsTest, NegativeRowGivesPathOnly) {
  CurrentOverlay = 3;
  Polygon(kRectangle, 12, true);
  OpArg1 = 77;
  OpArg2 = 88;
  CollectPolygonFromRows(-1, 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 77);
  EXPECT_EQ(OpArg2, 88);
  EXPECT_EQ(FaceCount, 4);
  EXPECT_NEAR(ClockwiseArea(), -12, 1e-5);  // left as drawn, counter-clockwise
}

TEST_F(RecordChainsTest, RowsThatDoNotCount) {
  CurrentOverlay = 3;
  const auto rows = Polygon(kRectangle, 12, true);
  // A row of 0.0001 never starts a run: an empty path at the origin, counted as closed.
  const int32_t tiny = Row(5, 5, 5.0001f, 5, 12);
  CollectPolygonFromRows(tiny, 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(FaceCount, 0);
  EXPECT_EQ(OpArg1, 0);

  // A hidden edge counts only with OpArg14 = 4712; a deleted one never.
  t.State[rows[2]] = 0;
  CollectPolygonFromRows(rows[0], 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 1);
  OpArg14 = 4712;
  CollectPolygonFromRows(rows[0], 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(FaceCount, 4);
  t.State[rows[2]] = StateDeleted;
  CollectPolygonFromRows(rows[0], 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 1);
}

TEST_F(RecordChainsTest, GroupCodeEndingInZeroIsWrittenBackEndingInOne) {
  CurrentOverlay = 3;
  const auto rows = Polygon(kRectangle, 12, true);
  for (int32_t r : rows) t.Ref[r] = 30;
  CollectPolygonFromRows(rows[1], 12, 0, 0, 0, 0, 0, 3);
  for (int32_t r : rows) EXPECT_EQ(t.Ref[r], 31);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(FaceCount, 4);
}

TEST_F(RecordChainsTest, UpperZoneRowsJoinTheOutline) {
  WriteProjectStartRows();
  CurrentOverlay = 3;
  Row(0, 0, 4, 0, 12);
  Row(4, 0, 4, 3, 12);
  // The other two edges are temporary rows of the upper zone.
  UpperZoneRowOps(4, 3, 0, 3, 0, 12, 0, 0);
  UpperZoneRowOps(0, 3, 0, 0, 0, 12, 0, 0);
  CollectPolygonFromRows(t.Count, 12, 0, 0, 0, 0, 0, 3);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(FaceCount, 4);
}

TEST_F(RecordChainsTest, BrokenLinksEndTheWalkInsteadOfReadingOutsideTheTable) {
  WriteProjectStartRows();
  const auto rows = Polygon(kRectangle, 2, true);
  t.Link[rows[1]] = 2000000000;
  float angle = 0;
  WalkConnectedLines(rows[3], angle);
  EXPECT_FALSE(Closed());
  OverlayTable.MemberChainHead[2] = -5;
  WalkConnectedLines(rows[3], angle);
  EXPECT_EQ(FaceCount, 0);

  // A chain that loops back on itself stops after Capacity steps at the latest.
  ResetProgramState();
  WriteProjectStartRows();
  const auto loop = Polygon(kRectangle, 2, true);
  t.Link[loop[0]] = loop[3];
  WalkConnectedLines(loop[3], angle);
  int steps = 0;
  WalkChain(loop[3], OverlayTable.MemberChainTail[2], [&](int32_t) { return ++steps < 1000000; });
  EXPECT_EQ(steps, t.Capacity);
}

TEST_F(RecordChainsTest, OverlayWithoutMemberRowsLeavesResults) {
  CurrentOverlay = 9;
  FaceCount = 17;
  float angle = 5;
  WalkConnectedLines(1, angle);
  CollectPolygonFromRows(1, 12, 0, 0, 0, 0, 0, 9);
  EXPECT_EQ(FaceCount, 17);
  EXPECT_EQ(angle, 5);
}

}  // namespace
}  // namespace vovida
