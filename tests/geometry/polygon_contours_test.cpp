// The contour Boolean: splitting and classifying pieces, the difference and the intersection of
// regions with outer and hole contours, the shortcut answers without split points, and the order
// of holes behind their outer contours.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_edges.h"
#include "support/fixture.h"

namespace vovida::test {
namespace {

using Ring = std::vector<std::pair<double, double>>;

struct Contour {
  Ring pts;
  bool hole = false;
};

class PolygonContoursTest : public ProgramTest {
 protected:
  // Writes a contour list from slot `at` (its opening separator); returns {first point slot, slots}.
  static std::pair<int32_t, int32_t> Lay(int32_t at, const std::vector<Contour>& contours) {
    int32_t k = at;
    auto put = [&](double x, double y, int32_t state, int32_t flags) {
      PointBuffer.X[static_cast<size_t>(k)] = static_cast<float>(x);
      PointBuffer.Y[static_cast<size_t>(k)] = static_cast<float>(y);
      PointBuffer.Attr1[static_cast<size_t>(k)] = 0;
      EdgeList.State[static_cast<size_t>(k)] = state;
      EdgeList.Flags[static_cast<size_t>(k)] = flags;
      ++k;
    };
    for (const Contour& c : contours) {
      put(c.pts.back().first, c.pts.back().second, -3, 0);
      for (const auto& [x, y] : c.pts) put(x, y, 1, c.hole ? 1 : 0);
      put(c.pts.front().first, c.pts.front().second, -3, 0);
    }
    return {at + 1, k - at - 1};
  }
  static Ring Square(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

  // Runs operation op on A and B; the result contours (points, and whether each is a hole).
  static std::vector<Contour> Run(int op, const std::vector<Contour>& a, const std::vector<Contour>& b) {
    const auto la = Lay(100, a), lb = Lay(300, b);
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(la.first), OpArg2 = static_cast<float>(la.second);
    OpArg3 = static_cast<float>(lb.first), OpArg4 = static_cast<float>(lb.second);
    OpArg7 = 500, OpArg9 = -1;
    ProcessPolygonEdges();
    std::vector<Contour> out;
    if (OpArg6 > 0) return out;
    Contour c;
    for (int32_t k = 500; k <= static_cast<int32_t>(OpArg9); ++k) {
      const int32_t f = EdgeList.Flags[static_cast<size_t>(k)];
      c.pts.emplace_back(PointBuffer.X[static_cast<size_t>(k)], PointBuffer.Y[static_cast<size_t>(k)]);
      c.hole = f == 1 || f == 11;
      if (f >= 10) out.push_back(c), c = Contour{};
    }
    EXPECT_TRUE(c.pts.empty()) << "an unfinished contour";
    return out;
  }
};

TEST_F(PolygonContoursTest, DifferenceCutsANotchAndKeepsTheTurningSense) {
  const auto out = Run(1, {{Square(0, 0, 10, 10)}}, {{Square(8, 3, 12, 7)}});
  EXPECT_EQ(OpArg6, -1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts, (Ring{{0, 0}, {10, 0}, {10, 3}, {8, 3}, {8, 7}, {10, 7}, {10, 10}, {0, 10}}));
  EXPECT_FALSE(out[0].hole);
  for (int32_t k = 500; k < 507; ++k) EXPECT_EQ(EdgeList.Flags[static_cast<size_t>(k)], 0);
  EXPECT_EQ(EdgeList.Flags[507], 10);
}

TEST_F(PolygonContoursTest, OverlappingSidesAreOutputOnceInTheIntersectionAndNotInTheDifference) {
  auto out = Run(2, {{Square(0, 0, 2, 2)}}, {{Square(1, 0, 3, 2)}});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts, (Ring{{1, 0}, {2, 0}, {2, 2}, {1, 2}}));
  out = Run(1, {{Square(0, 0, 2, 2)}}, {{Square(1, 0, 3, 2)}});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts, (Ring{{0, 0}, {1, 0}, {1, 2}, {0, 2}}));
}

TEST_F(PolygonContoursTest, WithoutSplitPointsTheShortcutTellsContainment) {
  struct Case {
    int op;
    Ring a, b;
    float expected;
  };
  const Case cases[] = {
      {1, Square(0, 0, 10, 10), Square(2, 2, 4, 4), 1},   // B inside A
      {2, Square(0, 0, 2, 2), Square(5, 5, 7, 7), 2},     // apart
      {1, Square(0, 0, 2, 2), Square(2, 0, 4, 2), 2},     // touching along a side
      {2, Square(0, 0, 2, 2), Square(2, 0, 4, 2), 2},
  };
  for (const Case& c : cases) {
    Run(c.op, {{c.a}}, {{c.b}});
    EXPECT_EQ(OpArg6, c.expected) << "operation " << c.op;
    EXPECT_EQ(OpArg9, -1) << "nothing written";
  }
  // A inside B is no shortcut in the intersection: the result is A.
  const auto out = Run(2, {{Square(2, 2, 4, 4)}}, {{Square(0, 0, 10, 10)}});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts, Square(2, 2, 4, 4));
}

TEST_F(PolygonContoursTest, HolesComeOutAsHolesAndFollowTheirOuterContour) {
  // A with a hole far from B; B crosses A's right side.
  Contour hole{Square(1, 1, 2, 2), true};
  auto out = Run(1, {{Square(0, 0, 10, 10)}, hole}, {{Square(8, 3, 12, 7)}});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FALSE(out[0].hole);
  EXPECT_TRUE(out[1].hole);
  // The hole in its input order (it may start at another of its points).
  Ring hp = out[1].pts;
  std::rotate(hp.begin(), std::min_element(hp.begin(), hp.end()), hp.end());
  EXPECT_EQ(hp, Square(1, 1, 2, 2));
  EXPECT_EQ(OpArg6, -1);
  // Intersection: two outer contours, two holes lying in the second: after grouping the second
  // outer contour is followed by both.
  const std::vector<Contour> a = {{Square(0, 0, 3, 10)}, {Square(5, 0, 10, 10)},
                                  {Square(6, 2, 7, 3), true}, {Square(6, 6, 7, 7), true}};
  out = Run(2, a, {{Square(-1, 1, 11, 9)}});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_FALSE(out[0].hole);
  EXPECT_FALSE(out[1].hole);
  EXPECT_TRUE(out[2].hole);
  EXPECT_TRUE(out[3].hole);
  EXPECT_GE(out[1].pts[0].first, 5) << "the outer contour that holds the holes comes right before them";
}

TEST_F(PolygonContoursTest, SplittingMarksPiecesInsideOnAndOutside) {
  // Two unit squares sharing a side: that piece is on B's boundary, the others outside.
  const auto la = Lay(100, {{Square(0, 0, 1, 1)}}), lb = Lay(300, {{Square(1, 0, 2, 1)}});
  OpCode = 12;
  OpArg1 = static_cast<float>(la.first), OpArg2 = static_cast<float>(la.second);
  OpArg3 = static_cast<float>(lb.first), OpArg4 = static_cast<float>(lb.second);
  ProcessPolygonEdges();
  const int32_t n = static_cast<int32_t>(OpArg9);
  ASSERT_EQ(n, 6);  // two separators and four sides
  EXPECT_EQ(OpArg6, 0);
  for (int32_t e = 2; e <= 5; ++e) {
    const bool shared = PolygonWork.AX[static_cast<size_t>(e)] == 1 && PolygonWork.AY[static_cast<size_t>(e)] == 0;
    EXPECT_EQ(PolygonWork.AMark[static_cast<size_t>(e)], shared ? 1 : 2) << e;
  }
  EXPECT_EQ(PolygonWork.AX[7], PolygonWork.AX[2]);
  // A vertex of B on an edge of A splits it once; a second B edge through the same point adds none.
  const auto la2 = Lay(100, {{Square(0, 0, 4, 4)}}), lb2 = Lay(300, {{Ring{{2, 0}, {3, -1}, {1, -1}}}});
  OpArg1 = static_cast<float>(la2.first), OpArg2 = static_cast<float>(la2.second);
  OpArg3 = static_cast<float>(lb2.first), OpArg4 = static_cast<float>(lb2.second);
  ProcessPolygonEdges();
  EXPECT_EQ(static_cast<int32_t>(OpArg9), 7);
}

}  // namespace
}  // namespace vovida::test
