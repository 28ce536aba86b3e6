// Polygon cut by a line: the part of a region on the right of a directed line.
#include "geometry/polygon_cut.h"

#include <gtest/gtest.h>

#include <random>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_test_support.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using namespace vovida::test;
using PolygonCutTest = ProgramTest;

struct CutRun {
  float arg6 = 0, arg9 = 0;
  int32_t count = 0;
  Region result;
};

// The joint tool's layout: the region from 1001, the line at 2000 and 2001, the result at 1001.
CutRun RunCut(const Region& region, Pt p0, Pt p1, int32_t first = 1001, int32_t line = 2001, int32_t result = 1001) {
  CutRun run;
  run.count = WriteRegion(first, region);
  PointBuffer.X[line - 1] = static_cast<float>(p0.x);
  PointBuffer.Y[line - 1] = static_cast<float>(p0.y);
  PointBuffer.X[line] = static_cast<float>(p1.x);
  PointBuffer.Y[line] = static_cast<float>(p1.y);
  OpCode = 1;
  OpArg1 = static_cast<float>(first);
  OpArg2 = static_cast<float>(run.count);
  OpArg3 = static_cast<float>(line);
  OpArg4 = 1;
  OpArg7 = static_cast<float>(result);
  ComputePolygonBooleanLine1();
  run.arg6 = OpArg6;
  run.arg9 = OpArg9;
  if (OpArg9 > 0) run.result = ReadRegion(result - 1, static_cast<int32_t>(OpArg9));
  return run;
}

// A horizontal line from right to left keeps what lies above it.
const Pt kRight{10, 1}, kLeft{-10, 1};

TEST_F(PolygonCutTest, RectangleCutThroughTwoSides) {
  const CutRun r = RunCut({Rect(0, 0, 4, 2)}, kRight, kLeft);
  EXPECT_EQ(r.arg6, 0);
  EXPECT_EQ(r.arg9, 1001 + 4);
  ASSERT_EQ(r.result.size(), 1u);
  EXPECT_EQ(r.result[0].pts.size(), 4u);
  EXPECT_TRUE(Clockwise(r.result[0].pts));
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 4);
  for (int32_t i = 1001; i <= 1003; ++i) EXPECT_EQ(EdgeList.Flags[i], 0);
  EXPECT_EQ(EdgeList.Flags[1004], 10);
  for (const Pt& p : r.result[0].pts) EXPECT_GE(p.y, 1);
}

TEST_F(PolygonCutTest, LineMissingTheRegion) {
  const CutRun kept = RunCut({Rect(0, 2, 4, 3)}, kRight, kLeft);
  EXPECT_EQ(kept.arg6, 1);
  EXPECT_EQ(kept.arg9, 1001 + kept.count - 1);
  EXPECT_DOUBLE_EQ(RegionArea(kept.result), 4);
  const CutRun dropped = RunCut({Rect(0, -3, 4, -2)}, kRight, kLeft);
  EXPECT_EQ(dropped.arg6, 2);
  EXPECT_EQ(dropped.arg9, 0);
}

TEST_F(PolygonCutTest, LineTouchingOneVertex) {
  const Region diamond{{{{0, 2}, {1, 3}, {2, 2}, {1, 1}}, false}};
  const CutRun kept = RunCut(diamond, kRight, kLeft);
  EXPECT_EQ(kept.arg6, 0);
  EXPECT_DOUBLE_EQ(RegionArea(kept.result), 2);
  const CutRun dropped = RunCut(diamond, kLeft, kRight);
  EXPECT_EQ(dropped.arg6, 0);
  EXPECT_EQ(dropped.arg9, 0);
}

TEST_F(PolygonCutTest, EdgeOnTheLine) {
  const CutRun kept = RunCut({Rect(0, 1, 4, 3)}, kRight, kLeft);
  EXPECT_EQ(kept.arg6, 0);
  EXPECT_DOUBLE_EQ(RegionArea(kept.result), 8);
  const CutRun dropped = RunCut({Rect(0, -1, 4, 1)}, kRight, kLeft);
  EXPECT_EQ(dropped.arg6, 0);
  EXPECT_EQ(dropped.arg9, 0);
}

TEST_F(PolygonCutTest, UShapeCutAcrossBothArmsGivesTwoContoursLargerFirst) {
  // A U opening upwards: left arm 1 wide, right arm 2 wide.
  const Region u{{{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {3, 1}, {3, 4}, {5, 4}, {5, 0}}, false}};
  ASSERT_TRUE(Clockwise(u[0].pts));
  const CutRun r = RunCut(u, {10, 2}, {-10, 2});
  EXPECT_EQ(r.arg6, 0);
  ASSERT_EQ(r.result.size(), 2u);
  EXPECT_DOUBLE_EQ(RegionArea({r.result[0]}), 4);
  EXPECT_DOUBLE_EQ(RegionArea({r.result[1]}), 2);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_FALSE(r.result[1].hole);
}

TEST_F(PolygonCutTest, CutThroughAHoleJoinsTheHalvesIntoOneOutline) {
  const Region ring{Rect(0, 0, 6, 6), Rect(2, 2, 4, 4, true)};
  const CutRun r = RunCut(ring, {10, 3}, {-10, 3});
  EXPECT_EQ(r.arg6, 0);
  ASSERT_EQ(r.result.size(), 1u);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 18 - 2);
  EXPECT_TRUE(Clockwise(r.result[0].pts));
}

TEST_F(PolygonCutTest, HoleOnTheKeptSideFollowsItsOuterContour) {
  const Region ring{Rect(0, 0, 6, 6), Rect(2, 3, 4, 5, true)};
  const CutRun r = RunCut(ring, {10, 2}, {-10, 2});
  ASSERT_EQ(r.result.size(), 2u);
  EXPECT_FALSE(r.result[0].hole);
  EXPECT_TRUE(r.result[1].hole);
  EXPECT_TRUE(Clockwise(r.result[1].pts));
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 24 - 4);
  // Flags of the hole: 1 on every entry, 11 on its last point.
  const int32_t hole = 1000 + 6;
  EXPECT_EQ(EdgeList.Flags[hole], 1);
  EXPECT_EQ(EdgeList.Flags[hole + 4], 11);
}

TEST_F(PolygonCutTest, NearPointsMergeAndShortLinesKeepTheRegion) {
  const Region a{{{{0, 0}, {0, 2}, {0.00003, 2.00003}, {2, 2}, {2, 0}}, false}};
  const CutRun r = RunCut(a, kRight, kLeft);
  ASSERT_EQ(r.result.size(), 1u);
  EXPECT_EQ(r.result[0].pts.size(), 4u);
  const CutRun shortLine = RunCut({Rect(0, 0, 4, 2)}, {1, 1}, {1.00008, 1});
  EXPECT_EQ(shortLine.arg6, 1);
  EXPECT_DOUBLE_EQ(RegionArea(shortLine.result), 8);
}

TEST_F(PolygonCutTest, TheLineIsUnbounded) {
  // P0 and P1 lie far to the right of the region; the cut still goes through it.
  const CutRun r = RunCut({Rect(0, 0, 4, 2)}, {30, 1}, {20, 1});
  EXPECT_DOUBLE_EQ(RegionArea(r.result), 4);
}

TEST_F(PolygonCutTest, CutsOfGridRegionsAlongCellEdges) {
  // Lines along cell edges run along contour edges and through vertices; every cell centre must
  // land on the right side, and the two sides of a line must tile the region.
  std::mt19937 rng(5);
  for (int round = 0; round < 60; ++round) {
    const CellMask m = RandomMask(rng, 8, 8, 3 + round % 3, round % 3);
    if (m.Count() == 0) continue;
    const Region region = MaskRegion(m, 0, 0, round % 2 == 0);
    const int c = round % 9;
    const bool vertical = round % 4 >= 2;
    // Right to left keeps y > c; bottom to top keeps x > c.
    const Pt p0 = vertical ? Pt{double(c), -5} : Pt{20, double(c)};
    const Pt p1 = vertical ? Pt{double(c), 20} : Pt{-5, double(c)};
    const CutRun kept = RunCut(region, p0, p1);
    ASSERT_NE(kept.arg6, PolygonOperationFailed);
    const CutRun other = RunCut(region, p1, p0);
    int above = 0;
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i) {
        const bool in = m.At(i, j) && (vertical ? i >= c : j >= c);
        above += in;
        EXPECT_EQ(InRegion(kept.result, i + 0.5, j + 0.5), in) << "round " << round << " cell " << i << "," << j;
      }
    EXPECT_DOUBLE_EQ(RegionArea(kept.result), above) << "round " << round;
    EXPECT_DOUBLE_EQ(RegionArea(kept.result) + RegionArea(other.result), m.Count()) << "round " << round;
    if (HasFailure()) return;
  }
}

TEST_F(PolygonCutTest, BothSidesOfALineTileTheRegion) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-2.5, 2.5), ang(0, 2 * M_PI);
  for (int round = 0; round < 80; ++round) {
    Region region{StarRing(rng, 0, 0, 5 + round % 13, 1.6, 3.0)};
    if (round % 2) region.push_back(StarRing(rng, 0.2, -0.1, 5, 0.4, 0.9, true));
    const double a = ang(rng), x = u(rng), y = u(rng);
    const Pt p0{x, y}, p1{x + std::cos(a), y + std::sin(a)};
    const CutRun right = RunCut(region, p0, p1), left = RunCut(region, p1, p0);
    const double slack = LineCutTolerance * RegionPerimeter(region);
    EXPECT_NEAR(RegionArea(right.result) + RegionArea(left.result), RegionArea(region), slack) << "round " << round;
    // Every kept point lies on the right of the line.
    for (const Ring& ring : right.result)
      for (const Pt& p : ring.pts)
        EXPECT_GT((p.x - p0.x) * (p1.y - p0.y) - (p.y - p0.y) * (p1.x - p0.x), -1e-4) << "round " << round;
  }
}

TEST_F(PolygonCutTest, InputThatDoesNotFitGivesTheFailureStatus) {
  // More than 100 split points on the line: a comb of 60 teeth crossed below their tips.
  Ring comb;
  for (int i = 0; i < 60; ++i) {
    comb.pts.push_back({i * 2.0, 0});
    comb.pts.push_back({i * 2.0, 3});
    comb.pts.push_back({i * 2.0 + 1, 3});
    comb.pts.push_back({i * 2.0 + 1, 0.5});
  }
  comb.pts.push_back({200, 0.5});
  comb.pts.push_back({200, -1});
  comb.pts.push_back({0, -1});
  std::reverse(comb.pts.begin(), comb.pts.end());
  if (!Clockwise(comb.pts)) std::reverse(comb.pts.begin(), comb.pts.end());
  const CutRun many = RunCut({comb}, {300, 1}, {-10, 1}, 1001, 3001, 1001);
  EXPECT_EQ(many.arg6, PolygonOperationFailed);
  EXPECT_EQ(many.arg9, 0);

  // A result that would run into the line's entries (the work zone) fails instead.
  Ring zig;
  for (int i = 0; i < 20; ++i) zig.pts.push_back({double(i), i % 2 ? 3.0 : 2.0});
  zig.pts.push_back({19, 0});
  zig.pts.push_back({0, 0});
  const CutRun fits = RunCut({zig}, {30, 1}, {-1, 1}, 1001, 2001, 1);
  EXPECT_EQ(fits.arg6, 0);
  const CutRun clash = RunCut({zig}, {30, 1}, {-1, 1}, 1001, 21, 1);
  EXPECT_EQ(clash.arg6, PolygonOperationFailed);
  EXPECT_EQ(clash.arg9, 0);

  OpCode = 1;
  OpArg1 = 1001;
  OpArg2 = 5;
  OpArg3 = 0;  // P0 would stand before the buffer
  OpArg7 = 1001;
  ComputePolygonBooleanLine1();
  EXPECT_EQ(OpArg6, PolygonOperationFailed);
}

}  // namespace
}  // namespace vovida
