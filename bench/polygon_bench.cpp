// Union, intersection and difference of two plan outlines with a courtyard, from 100 to 50,000
// outline points, by the program's polygon operations and by two references on the same inputs:
// Clipper 1 and Boost.Geometry. Arguments: operation (1 union, 2 intersection, 3 difference),
// outline points, and the shape (0 clean, 1 noisy, 2 jagged; see MakeOutline).
//
// The program's result is checked in the benchmark itself: its area must equal Clipper's within
// the tolerance times the operands' perimeters, or the run ends with an error. A result that is
// the failure flag (a store of the operation overflows, which jagged input reaches from several
// thousand points) is counted as "flagged". Boost.Geometry needs valid polygons and is left out
// for the self-crossing jagged outlines. After the table come the ratios to both references and
// the growth exponents over the outline points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"
#include "ratio_report.h"

#ifdef VOVIDA_HAVE_CLIPPER
#include <clipper.hpp>
#endif
#ifdef VOVIDA_HAVE_BOOST
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#endif

namespace {

struct Pt {
  double x, y;
};
using Ring = std::vector<Pt>;
struct Outline {
  std::vector<Ring> rings;  // the first the outer contour, then its courtyard; all clockwise (y up)
};

constexpr double kTol = 0.00009;
constexpr int32_t kFirstA = 1001, kFirstB = 300001;

// A plan outline of n points around (cx, cy), about 10 m across, with a courtyard of n / 5
// points. Shape 0: a clean smooth outline with bays (walls, curved walls in many segments);
// shape 1: the same with up to 1 cm of noise on every point; shape 2: a jagged one whose every
// point jumps between 4 and 5 m from the centre, so that the two outlines cross at nearly every
// edge (a worst case). Coordinates are floats, as the point stores hold them.
Outline MakeOutline(int n, double cx, double cy, unsigned seed, int shape) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> jump(4.0, 5.0), noise(-0.01, 0.01), jitter(-0.3, 0.3);
  const double phase = std::uniform_real_distribution<double>(0, 6.28)(rng);
  auto ring = [&](int m, double scale) {
    Ring r;
    for (int k = 0; k < m; ++k) {
      const double a = -2 * M_PI * (k + 0.5 + (shape == 2 ? jitter(rng) : 0)) / m;  // clockwise
      double rr = shape == 2 ? jump(rng) : 4.5 + 0.4 * std::sin(3 * a + phase) + 0.2 * std::sin(7 * a);
      if (shape == 1) rr += noise(rng);
      r.push_back({static_cast<float>(cx + scale * rr * std::cos(a)), static_cast<float>(cy + scale * rr * std::sin(a))});
    }
    return r;
  };
  Outline o;
  o.rings.push_back(ring(n, 1.0));
  o.rings.push_back(ring(std::max(4, n / 5), shape == 2 ? 0.3 : 0.35));
  return o;
}

double Perimeter(const Outline& o) {
  double l = 0;
  for (const Ring& r : o.rings)
    for (size_t k = 0; k < r.size(); ++k) l += std::hypot(r[(k + 1) % r.size()].x - r[k].x, r[(k + 1) % r.size()].y - r[k].y);
  return l;
}

struct Inputs {
  Outline a, b;
  double slack;  // tolerance x both perimeters
};
const Inputs& InputsFor(int n, int shape) {
  static std::map<std::pair<int, int>, Inputs> cache;
  auto it = cache.find({n, shape});
  if (it != cache.end()) return it->second;
  Inputs in{MakeOutline(n, 0, 0, 17 + n, shape), MakeOutline(n, 3.1, 1.7, 91 + n, shape), 0};
  in.slack = kTol * (Perimeter(in.a) + Perimeter(in.b)) + 1e-9;
  return cache.emplace(std::make_pair(n, shape), in).first->second;
}

// ---- Clipper 1 ----------------------------------------------------------------------------------

#ifdef VOVIDA_HAVE_CLIPPER
// Clipper works in integers: 1e-8 m.
ClipperLib::Paths ToPaths(const Outline& o) {
  ClipperLib::Paths paths;
  for (const Ring& r : o.rings) {
    ClipperLib::Path p;
    for (const Pt& q : r) p.push_back({std::llround(q.x * 1e8), std::llround(q.y * 1e8)});
    paths.push_back(p);  // with even-odd filling the contours' directions do not matter
  }
  return paths;
}

ClipperLib::ClipType ClipTypeOf(int64_t op) {
  return op == 1 ? ClipperLib::ctUnion : op == 2 ? ClipperLib::ctIntersection : ClipperLib::ctDifference;
}

double ClipperArea(const ClipperLib::Paths& result) {
  double area = 0;
  for (const auto& p : result) area += ClipperLib::Area(p);
  return area / 1e16;
}

// Clipper's area for the inputs, computed once.
double ReferenceArea(int op, int n, int shape) {
  static std::map<std::tuple<int, int, int>, double> cache;
  auto it = cache.find({op, n, shape});
  if (it != cache.end()) return it->second;
  const Inputs& in = InputsFor(n, shape);
  ClipperLib::Clipper c;
  c.AddPaths(ToPaths(in.a), ClipperLib::ptSubject, true);
  c.AddPaths(ToPaths(in.b), ClipperLib::ptClip, true);
  ClipperLib::Paths result;
  c.Execute(ClipTypeOf(op), result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return cache[{op, n, shape}] = ClipperArea(result);
}

void BM_Clipper(benchmark::State& state) {
  const Inputs& in = InputsFor(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  const ClipperLib::Paths a = ToPaths(in.a), b = ToPaths(in.b);
  ClipperLib::Paths result;
  for (auto _ : state) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    result.clear();
    c.Execute(ClipTypeOf(state.range(0)), result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["area"] = ClipperArea(result);
}
#endif

// ---- Boost.Geometry -----------------------------------------------------------------------------

#ifdef VOVIDA_HAVE_BOOST
namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint, true, false>;  // clockwise, open rings
using BoostMulti = bg::model::multi_polygon<BoostPolygon>;

BoostPolygon ToBoost(const Outline& o) {
  BoostPolygon p;
  for (size_t i = 0; i < o.rings.size(); ++i) {
    auto& ring = i == 0 ? p.outer() : (p.inners().emplace_back(), p.inners().back());
    for (const Pt& q : o.rings[i]) ring.push_back(BoostPoint(q.x, q.y));
  }
  bg::correct(p);  // courtyards run the other way in Boost.Geometry
  return p;
}

void BM_Boost(benchmark::State& state) {
  const Inputs& in = InputsFor(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  const BoostPolygon a = ToBoost(in.a), b = ToBoost(in.b);
  if (!bg::is_valid(a) || !bg::is_valid(b)) {
    state.SkipWithError("input is no valid polygon for Boost.Geometry");
    return;
  }
  BoostMulti result;
  for (auto _ : state) {
    result.clear();
    if (state.range(0) == 1)
      bg::union_(a, b, result);
    else if (state.range(0) == 2)
      bg::intersection(a, b, result);
    else
      bg::difference(a, b, result);
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["area"] = bg::area(result);
}
#endif

// ---- The program's operations -------------------------------------------------------------------

int32_t WriteOutline(int32_t first, const Outline& o) {
  using namespace vovida;
  int32_t i = first - 1;
  for (const Ring& r : o.rings) {
    const int32_t flag = &r == &o.rings.front() ? 0 : 1;
    auto put = [&](const Pt& p, int32_t state, int32_t f) {
      PointBuffer.X[i] = static_cast<float>(p.x);
      PointBuffer.Y[i] = static_cast<float>(p.y);
      EdgeList.State[i] = state;
      EdgeList.Flags[i] = f;
      ++i;
    };
    put(r.back(), -3, flag);
    for (size_t k = 0; k < r.size(); ++k) put(r[k], 1, flag + (k + 1 == r.size() ? 10 : 0));
    put(r.front(), -3, flag);
  }
  return i - first;
}

// Area of the result range (outer contours minus their holes).
double ResultArea(int32_t from, int32_t last) {
  using namespace vovida;
  double area = 0, ring = 0;
  bool hole = false;
  for (int32_t i = from + 1; i <= last; ++i) {
    if (EdgeList.State[i] == -3) {
      area += hole ? -std::fabs(ring) / 2 : std::fabs(ring) / 2;
      ring = 0;
      ++i;  // the next contour's opening separator
      continue;
    }
    hole = EdgeList.Flags[i] % 10 == 1;
    ring += double(PointBuffer.X[i - 1]) * PointBuffer.Y[i] - double(PointBuffer.X[i]) * PointBuffer.Y[i - 1];
  }
  return area;
}

double OutlineArea(const Outline& o) {
  double area = 0;
  for (const Ring& r : o.rings) {
    double s = 0;
    for (size_t k = 0; k < r.size(); ++k) s += r[k].x * r[(k + 1) % r.size()].y - r[(k + 1) % r.size()].x * r[k].y;
    area += (&r == &o.rings.front() ? 1 : -1) * std::fabs(s) / 2;
  }
  return area;
}

void BM_Vovida(benchmark::State& state) {
  using namespace vovida;
  static const bool ready = (ResetPointBuffer(), true);
  (void)ready;
  const int op = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1)),
            shape = static_cast<int>(state.range(2));
  const Inputs& in = InputsFor(n, shape);
  for (auto _ : state) {
    const int32_t aCount = WriteOutline(kFirstA, in.a);
    const int32_t bCount = WriteOutline(kFirstB, in.b);
    OpCode = static_cast<float>(op);
    OpArg1 = kFirstA;
    OpArg2 = static_cast<float>(aCount);
    OpArg3 = kFirstB;
    OpArg4 = static_cast<float>(bCount);
    OpArg7 = 1;
    OpArg8 = static_cast<float>(kTol);
    ComputePolygonBoolean();
    benchmark::DoNotOptimize(OpArg9);
  }
  const bool flagged = OpArg6 == PolygonOperationFailed;
  state.counters["flagged"] = flagged;
  if (flagged) return;
  const double area = OpArg6 == 3 ? OutlineArea(in.b) : OpArg9 > 0 ? ResultArea(0, static_cast<int32_t>(OpArg9)) : 0;
  state.counters["area"] = area;
#ifdef VOVIDA_HAVE_CLIPPER
  if (std::fabs(area - ReferenceArea(op, n, shape)) > in.slack)
    state.SkipWithError("the area differs from Clipper's beyond the tolerance");
#endif
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape <= 2; ++shape)
    for (int op = 1; op <= 3; ++op)
      for (int n : {100, 500, 1000, 2000, 5000, 10000, 20000, 50000})
        if (shape < 2 || n <= 10000) b->Args({op, n, shape});
  b->ArgNames({"op", "points", "shape"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Vovida)->Apply(Sizes);
#ifdef VOVIDA_HAVE_CLIPPER
BENCHMARK(BM_Clipper)->Apply(Sizes);
#endif
#ifdef VOVIDA_HAVE_BOOST
BENCHMARK(BM_Boost)->Apply(Sizes);
#endif

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_Vovida", {"BM_Clipper", "BM_Boost"}}}, "points");
}
