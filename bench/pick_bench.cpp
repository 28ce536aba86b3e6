// Picking: one snapping pick (end points, division points, the crossing of the two nearest lines)
// over a floor plan of N member rows, against a raw scan that walks the same chain, reads the same
// rows and computes the same point distances. Sizes 10,000, 30,000 and 100,000 show the growth.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "base/trig.h"
#include "drawing/element_pick.h"
#include "model/element_table.h"
#include "program_state.h"
#include "state/drawing_window_state.h"
#include "state/view_state.h"

namespace vovida {
namespace {

// A plan of n short lines on a grid of 1 m cells, alternating horizontal and vertical, so that
// the pick's search box (1.5 cells) meets a few dozen of them.
void BuildPlan(int32_t n) {
  ResetProgramState();
  auto& t = ElementTable;
  if (t.Capacity < n + 200000) GrowElementTableTo(n + 200000);
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  t.Count = 3;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = ++t.Count;
    const float x = static_cast<float>(i % side), y = static_cast<float>(i / side);
    const bool horizontal = (i & 1) == 0;
    t.X1[r] = x;
    t.Y1[r] = y;
    t.X2[r] = horizontal ? x + 0.8f : x;
    t.Y2[r] = horizontal ? y : y + 0.8f;
    t.Angle[r] = horizontal ? 0.0f : -90.0f;
    t.Kind[r] = 1;
    t.State[r] = 1;
    t.Link[r] = r == 4 ? 4 : r - 1;
  }
  OverlayTable.MemberChainTail[2] = 4;
  OverlayTable.MemberChainHead[2] = t.Count;
  CurrentOverlay = 2;
  ViewScale = 100;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = ScreenRefY = 0;
  Picking.PickDivisionPoints = 1;
  Picking.PickDivisionCount = 4;
}

// The raw scan: every row of the chain read, the distances to its two ends and its division
// points computed, the nearest kept.
double RawScan(double px, double py) {
  const auto& t = ElementTable;
  double best = 1e30;
  int32_t r = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (;;) {
    const double x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
    for (int k = 0; k <= 4; ++k) {
      const double x = x1 + k * (x2 - x1) / 4, y = y1 + k * (y2 - y1) / 4;
      const double d = (x - px) * (x - px) + (y - py) * (y - py);
      if (d < best) best = d;
    }
    if (r == tail) break;
    r = t.Link[r];
  }
  return best;
}

void BM_SnappingPick(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  BuildPlan(n);
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  int i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>((i * 37) % side) + 0.42f, y = static_cast<float>((i * 53) % (n / side)) + 0.05f;
    ++i;
    PickResult r = PickElementAt(0, x * 100, y * 100);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SnappingPick)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RawScan(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  BuildPlan(n);
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  int i = 0;
  for (auto _ : state) {
    const double x = (i * 37) % side + 0.42, y = (i * 53) % (n / side) + 0.05;
    ++i;
    benchmark::DoNotOptimize(RawScan(x, y));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RawScan)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vovida

