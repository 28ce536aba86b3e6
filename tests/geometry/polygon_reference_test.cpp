// The polygon Boolean operations against an independent reference (Clipper 1, even-odd filling) on
// generated plan outlines with a courtyard, from a few hundred to 50,000 points: clean smooth
// outlines, noisy ones, and jagged ones whose edges cross the other outline at nearly every edge.
// The result's area equals the reference's within the tolerance times the operands' perimeters;
// only where a store of the operation overflows (jagged input) may the result be the failure flag.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "geometry/polygon_test_support.h"
#include "support/fixture.h"

#ifdef VOVIDA_HAVE_CLIPPER
#include <clipper.hpp>
#endif

namespace vovida {
namespace {

using namespace vovida::test;
using PolygonReferenceTest = ProgramTest;

enum class Shape { Clean, Noisy, Jagged };

// A plan outline of n points around (cx, cy), `size` across, with a courtyard of n / 5 points,
// both clockwise, every coordinate a float as the point stores hold it.
Region Outline(std::mt19937& rng, Shape shape, int n, double cx, double cy, double size) {
  std::uniform_real_distribution<double> jump(0.8, 1.0), noise(-0.002, 0.002), jitter(-0.3, 0.3), phase(0, 6.28);
  const double p3 = phase(rng), p7 = phase(rng);
  auto ring = [&](int m, double scale, bool hole) {
    Ring r{{}, hole};
    for (int k = 0; k < m; ++k) {
      const double a = -2 * M_PI * (k + 0.5 + (shape == Shape::Jagged ? jitter(rng) : 0)) / m;
      double rr = shape == Shape::Jagged ? jump(rng) : 0.9 + 0.08 * std::sin(3 * a + p3) + 0.04 * std::sin(7 * a + p7);
      rr *= size / 2 * scale;
      if (shape == Shape::Noisy) rr += noise(rng);
      r.pts.push_back({static_cast<float>(cx + rr * std::cos(a)), static_cast<float>(cy + rr * std::sin(a))});
    }
    return r;
  };
  return {ring(n, 1.0, false), ring(std::max(4, n / 5), shape == Shape::Jagged ? 0.3 : 0.35, true)};
}

#ifdef VOVIDA_HAVE_CLIPPER
double ReferenceArea(int op, const Region& a, const Region& b) {
  auto paths = [](const Region& r) {
    ClipperLib::Paths ps;
    for (const Ring& ring : r) {
      ClipperLib::Path p;
      for (const Pt& q : ring.pts) p.push_back({std::llround(q.x * 1e8), std::llround(q.y * 1e8)});
      ps.push_back(p);
    }
    return ps;
  };
  ClipperLib::Clipper c;
  c.AddPaths(paths(a), ClipperLib::ptSubject, true);
  c.AddPaths(paths(b), ClipperLib::ptClip, true);
  ClipperLib::Paths result;
  const ClipperLib::ClipType type = op == 1 ? ClipperLib::ctUnion : op == 2 ? ClipperLib::ctIntersection
                                                                             : ClipperLib::ctDifference;
  c.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  double area = 0;
  for (const auto& p : result) area += ClipperLib::Area(p);
  return area / 1e16;
}
#endif

struct Case {
  const char* what;
  Shape shape;
  int points;
  unsigned seed;
  bool mayOverflow;
};

TEST_F(PolygonReferenceTest, AreasEqualTheReferenceOrTheOperationFails) {
#ifndef VOVIDA_HAVE_CLIPPER
  GTEST_SKIP() << "Clipper 1 (libpolyclipping-dev) is not installed";
#else
  const Case cases[] = {
      {"clean", Shape::Clean, 1500, 1, false},   {"clean", Shape::Clean, 3700, 2, false},
      {"clean", Shape::Clean, 12000, 3, false},  {"clean", Shape::Clean, 50000, 4, false},
      {"noisy", Shape::Noisy, 1000, 5, false},   {"noisy", Shape::Noisy, 6000, 6, false},
      {"noisy", Shape::Noisy, 33000, 7, false},  {"jagged", Shape::Jagged, 300, 8, false},
      {"jagged", Shape::Jagged, 2000, 9, true},  {"jagged", Shape::Jagged, 50000, 10, true},
  };
  constexpr double kTol = 0.00009;
  for (const Case& c : cases) {
    std::mt19937 rng(c.seed);
    std::uniform_real_distribution<double> size(6, 30), shift(0.3, 0.7);
    const double s = size(rng);
    const Region a = Outline(rng, c.shape, c.points, 0, 0, s);
    const Region b = Outline(rng, c.shape, c.points, s * shift(rng), s * shift(rng) / 2, s);
    const double slack = kTol * (RegionPerimeter(a) + RegionPerimeter(b));
    for (int op = 1; op <= 3; ++op) {
      const std::string where = std::string(c.what) + " " + std::to_string(c.points) + " points, operation " +
                                std::to_string(op);
      const BooleanRun r = RunBoolean(op, a, b, kTol, 1001, 300001);
      if (r.arg6 == PolygonOperationFailed) {
        EXPECT_TRUE(c.mayOverflow) << where << ": failed";
        EXPECT_EQ(r.arg9, 0) << where;
        continue;
      }
      EXPECT_NEAR(RegionArea(r.result), ReferenceArea(op, a, b), slack) << where;
    }
  }
#endif
}

}  // namespace
}  // namespace vovida
