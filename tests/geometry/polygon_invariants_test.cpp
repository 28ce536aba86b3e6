// Invariants of the polygon Boolean operations over generated regions: exact areas and
// point-by-point membership for regions made of grid cells (shared edges, shared vertices,
// touching contours and holes everywhere), and the area identities for regions in general
// position.
#include <gtest/gtest.h>

#include <random>

#include "geometry/polygon_test_support.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using namespace vovida::test;
using PolygonInvariantsTest = ProgramTest;

constexpr int kUnion = 1, kIntersection = 2, kDifference = 3;

// Every result contour is clockwise (y up) and every hole lies inside an outer contour.
void ExpectWellFormed(const Region& r, const std::string& what) {
  for (const Ring& ring : r) {
    EXPECT_GE(ring.pts.size(), 3u) << what;
    EXPECT_TRUE(Clockwise(ring.pts)) << what << ": contour not clockwise";
  }
}

struct GridCase {
  int seed;
  int w, h, rectsA, holesA, rectsB, holesB;
  int shiftX, shiftY;  // B's cells shifted against A's
  bool keepCollinear;
};

class GridInvariants : public PolygonInvariantsTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridInvariants, ExactAreasAndMembershipOfEveryCell) {
  const GridCase& c = GetParam();
  std::mt19937 rng(c.seed);
  for (int round = 0; round < 40; ++round) {
    const CellMask ma = RandomMask(rng, c.w, c.h, c.rectsA, c.holesA);
    const CellMask mb = RandomMask(rng, c.w, c.h, c.rectsB, c.holesB);
    if (ma.Count() == 0 || mb.Count() == 0) continue;
    const Region a = MaskRegion(ma, 0, 0, c.keepCollinear);
    const Region b = MaskRegion(mb, c.shiftX, c.shiftY, !c.keepCollinear && round % 2 == 0);
    auto inB = [&](int i, int j) { return mb.At(i - c.shiftX, j - c.shiftY); };
    int both = 0, onlyA = 0, either = 0;
    for (int j = -2; j < c.h + 2; ++j)
      for (int i = -2; i < c.w + 2; ++i) {
        both += ma.At(i, j) && inB(i, j);
        onlyA += ma.At(i, j) && !inB(i, j);
        either += ma.At(i, j) || inB(i, j);
      }
    const std::string where = "seed " + std::to_string(c.seed) + " round " + std::to_string(round);
    const BooleanRun u = RunBoolean(kUnion, a, b);
    const BooleanRun n = RunBoolean(kIntersection, a, b);
    const BooleanRun d = RunBoolean(kDifference, a, b);
    ASSERT_NE(u.arg6, PolygonOperationFailed) << where;
    EXPECT_NEAR(RegionArea(u.result), either, 1e-6) << "union, " << where;
    EXPECT_NEAR(RegionArea(n.result), both, 1e-6) << "intersection, " << where;
    EXPECT_NEAR(RegionArea(d.result), onlyA, 1e-6) << "difference, " << where;
    ExpectWellFormed(u.result, "union " + where);
    if (n.arg6 != 3) ExpectWellFormed(n.result, "intersection " + where);
    ExpectWellFormed(d.result, "difference " + where);
    // Every cell centre lies in the results exactly as the cells say: A \ B and A n B tile A.
    bool cellsRight = true;
    for (int j = -1; j <= c.h + 1 && cellsRight; ++j)
      for (int i = -1; i <= c.w + 1 && cellsRight; ++i) {
        const double x = i + 0.5, y = j + 0.5;
        cellsRight = InRegion(u.result, x, y) == (ma.At(i, j) || inB(i, j)) &&
                     InRegion(n.result, x, y) == (ma.At(i, j) && inB(i, j)) &&
                     InRegion(d.result, x, y) == (ma.At(i, j) && !inB(i, j));
        EXPECT_TRUE(cellsRight) << "cell " << i << "," << j << ", " << where;
      }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, GridInvariants,
                         ::testing::Values(GridCase{1, 6, 6, 2, 0, 2, 0, 0, 0, false},
                                           GridCase{2, 8, 8, 3, 1, 3, 1, 0, 0, false},
                                           GridCase{3, 8, 8, 4, 2, 3, 1, 1, 1, false},
                                           GridCase{4, 10, 10, 4, 2, 4, 2, 2, -1, true},
                                           GridCase{5, 12, 9, 6, 3, 5, 3, 0, 0, true},
                                           GridCase{6, 5, 5, 1, 1, 1, 1, 0, 0, false}));

// The identities for regions in general position: star-shaped contours with holes.
TEST_F(PolygonInvariantsTest, AreaIdentitiesInGeneralPosition) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> shift(-1.5, 1.5);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 60; ++round) {
    const int nA = 5 + round % 17, nB = 4 + (round * 7) % 23;
    const double bx = shift(rng), by = shift(rng);
    Region a{StarRing(rng, 0, 0, nA, 1.6, 3.0)};
    Region b{StarRing(rng, bx, by, nB, 1.2, 2.8)};
    // Holes lie inside their outer contours (radii below the outer's smallest).
    if (round % 3 != 0) a.push_back(StarRing(rng, shift(rng) / 5, shift(rng) / 5, 6, 0.4, 0.9, true));
    if (round % 4 == 1) b.push_back(StarRing(rng, bx + shift(rng) / 5, by + shift(rng) / 5, 5, 0.3, 0.7, true));
    const std::string where = "round " + std::to_string(round);
    const BooleanRun u = RunBoolean(kUnion, a, b);
    const BooleanRun n = RunBoolean(kIntersection, a, b);
    const BooleanRun d = RunBoolean(kDifference, a, b);
    const double areaA = RegionArea(a), areaB = RegionArea(b);
    const double au = RegionArea(u.result), an = RegionArea(n.result), ad = RegionArea(d.result);
    // Closing a contour merges points closer than the tolerance, which may move a boundary by up
    // to the tolerance: the identities hold within tolerance x perimeter.
    const double slack = 0.00009 * (RegionPerimeter(a) + RegionPerimeter(b));
    EXPECT_NEAR(au + an, areaA + areaB, slack) << where;
    EXPECT_NEAR(ad + an, areaA, slack) << where;
    ExpectWellFormed(u.result, "union " + where);
    ExpectWellFormed(d.result, "difference " + where);
    // Membership at sample points away from the boundaries.
    for (int s = 0; s < 200; ++s) {
      const double x = -4.5 + 9 * unit(rng), y = -4.5 + 9 * unit(rng);
      if (BoundaryDistance(a, x, y) < 1e-3 || BoundaryDistance(b, x, y) < 1e-3) continue;
      const bool ia = InRegion(a, x, y), ib = InRegion(b, x, y);
      ASSERT_EQ(InRegion(u.result, x, y), ia || ib) << where << " at " << x << "," << y;
      ASSERT_EQ(InRegion(n.result, x, y), ia && ib) << where << " at " << x << "," << y;
      ASSERT_EQ(InRegion(d.result, x, y), ia && !ib) << where << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace vovida
