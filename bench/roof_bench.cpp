// The roof of a hip-roofed house of L x D metres (four profile marks, one profile: eaves 0.5
// outside at 2.5 m, pitch 45 degrees, ridge at D / 2): the layout of its roof faces into the model
// (UpdateProfileMarks mode 3) and the rafter division of all four faces at 0.4 m spacing (one
// rafter created per position), each against a raw reference on the same rows in the same run:
//  - BM_RawRoofCorners walks the same wall polygon and computes every eaves, hip and ridge point
//    with plain arithmetic, writing nothing;
//  - BM_RawRafterClip clips every rafter position's centre line against the same face polygons,
//    creating nothing.
// Lengths 10, 20 and 40 m (depth 8) give the growth; 40 x 12 is the large case. The measured runs
// build their house afresh in every iteration (outside the timing), so their iteration counts are
// fixed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/trig.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "program_state.h"
#include "roof/profile_marks.h"
#include "roof/purlin_read_in.h"
#include "roof/rafter_division.h"
#include "roof/roof_outline.h"
#include "roof/roof_plan_builder.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace {

struct House {
  std::vector<int32_t> marks;
  double length = 0, depth = 0;
};

House Build(double length, double depth) {
  ResetProgramState();
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  test::RoofPlan plan({{0, 0}, {0, depth}, {length, depth}, {length, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, depth / 2, 45);
  House h;
  h.length = length, h.depth = depth;
  h.marks.push_back(plan.Mark(1, 0, profile));
  h.marks.push_back(plan.Mark(2, 90, profile));
  h.marks.push_back(plan.Mark(3, 180, profile));
  h.marks.push_back(plan.Mark(4, -90, profile));
  PickedHeight = 0.08f;
  return h;
}

void BM_RoofLayout(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    Build(length, depth);
    state.ResumeTiming();
    UpdateProfileMarks(3, 0, 0);
  }
}
BENCHMARK(BM_RoofLayout)
    ->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

void BM_RawRoofCorners(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  const House h = Build(length, depth);
  float angle = 0;
  WalkConnectedLines(ElementTable.Owner[h.marks[0]] ? static_cast<int32_t>(ElementTable.Z2[h.marks[0]]) : 0, angle);
  for (auto _ : state) {
    double sum = 0;
    for (int32_t k = 1; k <= FaceCount; ++k) {
      const int32_t s = SurfaceIndex[k];
      const int32_t m = ElementTable.Owner[s];
      const MarkFrame f = FrameOfMark(m);
      const WallInFrame l = WallLineInFrame(f, s);
      const ProfileReadout p = ReadProfile(m, s);
      // Equal pitches all round: the hips bisect the corners.
      for (double u : {l.u1 - p.eavesDistance, l.u2 + p.eavesDistance}) {
        double x = 0, y = 0;
        f.ToPlan(u, l.w0 + p.eavesDistance, x, y);
        sum += x + y;
        f.ToPlan(u < l.u2 ? l.u1 + p.ridgeDistance : l.u2 - p.ridgeDistance, l.w0 + p.ridgeDistance, x, y);
        sum += x + y;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RawRoofCorners)->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})->Unit(benchmark::kMicrosecond);

// The rafter positions of a face: every 0.4 m along its wall line, from its start.
std::vector<std::pair<float, float>> Positions(int32_t mark) {
  const auto& t = ElementTable;
  const int32_t wall = static_cast<int32_t>(t.Z2[mark]);
  std::vector<std::pair<float, float>> out;
  const double len = PointDistance(t.X1[wall], t.Y1[wall], t.X2[wall], t.Y2[wall]);
  for (double d = 0.04; d < len; d += 0.4) {
    const double k = d / len;
    out.emplace_back(static_cast<float>(t.X1[wall] + k * (t.X2[wall] - t.X1[wall])),
                     static_cast<float>(t.Y1[wall] + k * (t.Y2[wall] - t.Y1[wall])));
  }
  return out;
}

void BM_RafterDivision(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  int64_t rafters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const House h = Build(length, depth);
    UpdateProfileMarks(3, 0, 0);
    state.ResumeTiming();
    for (int32_t m : h.marks) {
      CurrentRefRecord = m;
      CollectFaceNeighbours(m);
      for (auto [x, y] : Positions(m)) {
        float third = 0, fourth = 0;
        DivideRafters(x, y, third, fourth, 21);
        ++rafters;
      }
    }
  }
  state.counters["rafters"] = benchmark::Counter(static_cast<double>(rafters), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RafterDivision)
    ->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

void BM_RawRafterClip(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  const House h = Build(length, depth);
  UpdateProfileMarks(3, 0, 0);
  struct FacePolygon {
    double angle;
    std::vector<double> x, y;
    std::vector<std::pair<float, float>> positions;
  };
  std::vector<FacePolygon> faces;
  for (int32_t m : h.marks) {
    CurrentRefRecord = m;
    CollectFaceNeighbours(m);
    FacePolygon f;
    f.angle = ElementTable.Angle[m];
    for (int32_t i = 1; i <= FaceCount + 1; ++i) f.x.push_back(RoofFaceValues.A[i]), f.y.push_back(RoofFaceValues.B[i]);
    f.positions = Positions(m);
    faces.push_back(std::move(f));
  }
  for (auto _ : state) {
    double sum = 0;
    for (const FacePolygon& f : faces) {
      const double ux = CosDeg(f.angle), uy = -SinDeg(f.angle);
      for (auto [px, py] : f.positions) {
        // The centre line through the foot along u: the nearest and farthest polygon crossings.
        double lo = 1e30, hi = -1e30;
        for (size_t i = 1; i < f.x.size(); ++i) {
          const double ax = f.x[i - 1] - px, ay = f.y[i - 1] - py, bx = f.x[i] - px, by = f.y[i] - py;
          const double sa = ax * uy - ay * ux, sb = bx * uy - by * ux;
          if ((sa < 0) == (sb < 0) || sa == sb) continue;
          const double r = sa / (sa - sb);
          const double t = (ax + r * (bx - ax)) * ux + (ay + r * (by - ay)) * uy;
          lo = std::min(lo, t), hi = std::max(hi, t);
        }
        sum += hi - lo;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RawRafterClip)->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})->Unit(benchmark::kMicrosecond);

// The purlin read-in of every face: a sill, a middle purlin and a ridge purlin per profile mark,
// each becoming members cut at the hips (the read-in finds and builds them; the house and its
// faces are built outside the timing).
std::vector<std::pair<double, double>> PurlinBands(double depth) {
  return {{0.0, 0.14}, {depth / 4 - 0.06, depth / 4 + 0.06}, {depth / 2 - 0.22, depth / 2 - 0.10}};
}

void AddPurlinElements(const House& h) {
  for (int32_t m : h.marks) {
    int32_t code = 30;
    for (auto [u, v] : PurlinBands(h.depth)) {
      const double top = 2.5 + (u + 0.5) - 0.25;
      test::RoofPlan::Element(m, code, {u, -(top - 0.16)}, {u, -top}, {v, -top}, {v, -(top - 0.16)});
      code = code == 30 ? 50 : 20;
    }
  }
}

void BM_PurlinReadIn(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  int64_t members = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const House h = Build(length, depth);
    UpdateProfileMarks(3, 0, 0);
    AddPurlinElements(h);
    UpperStoreyCount = 2;
    state.ResumeTiming();
    for (int32_t m : h.marks) {
      ReadInPurlins(m);
      members += static_cast<int64_t>(PurlinMembersCreated.size());
      PurlinMembersCreated.clear();
    }
  }
  state.counters["members"] = benchmark::Counter(static_cast<double>(members), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PurlinReadIn)
    ->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

// The same bands crossed with every face polygon's edges in plain arithmetic: the two ends of each
// band along the eaves, creating nothing.
void BM_RawPurlinBands(benchmark::State& state) {
  const double length = static_cast<double>(state.range(0)), depth = static_cast<double>(state.range(1));
  const House h = Build(length, depth);
  UpdateProfileMarks(3, 0, 0);
  struct FacePolygon {
    double mx, my, ca, sa;
    std::vector<double> x, y;
  };
  std::vector<FacePolygon> faces;
  for (int32_t m : h.marks) {
    CollectFaceNeighbours(m);
    const auto& t = ElementTable;
    FacePolygon f{t.X1[m], -t.Y1[m], CosDeg(t.Angle[m]), SinDeg(t.Angle[m]), {}, {}};
    for (int32_t i = 1; i <= FaceCount + 1; ++i) f.x.push_back(RoofFaceValues.A[i]), f.y.push_back(RoofFaceValues.B[i]);
    faces.push_back(std::move(f));
  }
  const auto bands = PurlinBands(depth);
  for (auto _ : state) {
    double sum = 0;
    for (const FacePolygon& f : faces) {
      for (auto [u, v] : bands) {
        for (double across : {u, v}) {
          double lo = 1e30, hi = -1e30;
          for (size_t i = 1; i < f.x.size(); ++i) {
            const double t1 = (f.x[i - 1] - f.mx) * f.ca - (f.y[i - 1] - f.my) * f.sa;
            const double t2 = (f.x[i] - f.mx) * f.ca - (f.y[i] - f.my) * f.sa;
            if ((t1 < across) == (t2 < across) || t1 == t2) continue;
            const double r1 = -(f.x[i - 1] - f.mx) * f.sa - (f.y[i - 1] - f.my) * f.ca;
            const double r2 = -(f.x[i] - f.mx) * f.sa - (f.y[i] - f.my) * f.ca;
            const double r = r1 + (across - t1) * (r2 - r1) / (t2 - t1);
            lo = std::min(lo, r), hi = std::max(hi, r);
          }
          sum += hi - lo;
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RawPurlinBands)->Args({10, 8})->Args({20, 8})->Args({40, 8})->Args({40, 12})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vovida
