// Union, intersection and difference of two plan outlines with holes (10 to 2,000 outline
// points), by the program's polygon operations and, where it is installed, by Clipper 1 on the
// same inputs. Arguments: operation (1 union, 2 intersection, 3 difference), outline points, and
// the shape (0 smooth, 1 jagged; see MakeOutline).
// The counter "area" shows the result's area, so the two can be compared.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"

#ifdef VOVIDA_HAVE_CLIPPER
#include <clipper.hpp>
#endif

namespace {

struct Pt {
  double x, y;
};
using Ring = std::vector<Pt>;
struct Outline {
  std::vector<Ring> rings;  // the first the outer contour, then its holes; all clockwise (y up)
};

// A plan outline of n points around (cx, cy), about 10 m across, with one hole (a courtyard) of
// n / 5 points. Shape 0: a smooth outline with bays (a plan's walls, curved walls in many
// segments); shape 1: a jagged one whose every point jumps between 4 and 5 m from the centre, so
// that the two outlines cross at nearly every edge (a worst case).
Outline MakeOutline(int n, double cx, double cy, unsigned seed, int shape) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> jump(4.0, 5.0), noise(-0.01, 0.01), jitter(-0.3, 0.3);
  const double phase = std::uniform_real_distribution<double>(0, 6.28)(rng);
  auto ring = [&](int m, double scale) {
    Ring r;
    for (int k = 0; k < m; ++k) {
      const double a = -2 * M_PI * (k + 0.5 + (shape == 1 ? jitter(rng) : 0)) / m;  // clockwise
      const double rr = shape == 1 ? jump(rng) : 4.5 + 0.4 * std::sin(3 * a + phase) + 0.2 * std::sin(7 * a) + noise(rng);
      r.push_back({cx + scale * rr * std::cos(a), cy + scale * rr * std::sin(a)});
    }
    return r;
  };
  Outline o;
  o.rings.push_back(ring(n, 1.0));
  o.rings.push_back(ring(std::max(4, n / 5), shape == 1 ? 0.3 : 0.35));
  return o;
}

struct Inputs {
  Outline a, b;
};
const Inputs& InputsFor(int n, int shape) {
  static std::vector<std::pair<int, Inputs>> cache;
  const int key = n * 2 + shape;
  for (auto& [k, v] : cache)
    if (k == key) return v;
  cache.push_back({key, {MakeOutline(n, 0, 0, 17 + n, shape), MakeOutline(n, 3.1, 1.7, 91 + n, shape)}});
  return cache.back().second;
}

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

double ResultArea() {
  using namespace vovida;
  double area = 0, ring = 0;
  bool hole = false;
  const int32_t last = static_cast<int32_t>(OpArg9);
  for (int32_t i = static_cast<int32_t>(OpArg7); i <= last; ++i) {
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

void BM_Vovida(benchmark::State& state) {
  using namespace vovida;
  static const bool ready = (ResetPointBuffer(), true);
  (void)ready;
  const Inputs& in = InputsFor(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  double area = 0;
  for (auto _ : state) {
    const int32_t aCount = WriteOutline(20001, in.a);
    const int32_t bCount = WriteOutline(60001, in.b);
    OpCode = static_cast<float>(state.range(0));
    OpArg1 = 20001;
    OpArg2 = static_cast<float>(aCount);
    OpArg3 = 60001;
    OpArg4 = static_cast<float>(bCount);
    OpArg7 = 1;
    OpArg8 = 0.00009f;
    ComputePolygonBoolean();
    benchmark::DoNotOptimize(OpArg9);
  }
  area = OpArg9 > 0 ? ResultArea() : 0;
  state.counters["area"] = area;
}

// ---- Clipper 1 ----------------------------------------------------------------------------------

#ifdef VOVIDA_HAVE_CLIPPER
// Clipper works in integers: micrometres.
ClipperLib::Paths ToPaths(const Outline& o) {
  ClipperLib::Paths paths;
  for (const Ring& r : o.rings) {
    ClipperLib::Path p;
    for (const Pt& q : r) p.push_back({static_cast<ClipperLib::cInt>(std::llround(q.x * 1e6)),
                                       static_cast<ClipperLib::cInt>(std::llround(q.y * 1e6))});
    paths.push_back(p);  // with even-odd filling the contours' directions do not matter
  }
  return paths;
}

void BM_Clipper(benchmark::State& state) {
  const Inputs& in = InputsFor(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  const ClipperLib::Paths a = ToPaths(in.a), b = ToPaths(in.b);
  const ClipperLib::ClipType type = state.range(0) == 1   ? ClipperLib::ctUnion
                                    : state.range(0) == 2 ? ClipperLib::ctIntersection
                                                          : ClipperLib::ctDifference;
  ClipperLib::Paths result;
  for (auto _ : state) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    result.clear();
    c.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    benchmark::DoNotOptimize(result.data());
  }
  double area = 0;
  for (const auto& p : result) area += ClipperLib::Area(p);
  state.counters["area"] = std::fabs(area) / 1e12;
}
#endif

void Sizes(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape <= 1; ++shape)
    for (int op = 1; op <= 3; ++op)
      for (int n : {10, 100, 500, 2000}) b->Args({op, n, shape});
  b->ArgNames({"op", "points", "jagged"})->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Vovida)->Apply(Sizes);
#ifdef VOVIDA_HAVE_CLIPPER
BENCHMARK(BM_Clipper)->Apply(Sizes);
#endif
