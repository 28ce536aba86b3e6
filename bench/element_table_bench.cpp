// Element table: appending rows with growth, against plain columns (twenty std::vector columns,
// one per column of the table, each appended to), and walking a long chain. The ratios are printed
// at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "program_state.h"
#include "ratio_report.h"

namespace vovida {
namespace {

// 1,000,000 drawing rows appended to the floor plan from the start size: the table grows 45 times
// on the way.
void BM_AppendMillionRows(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    state.ResumeTiming();
    for (int i = 0; i < 1000000; ++i) {
      const float x = static_cast<float>(i % 1000);
      AppendRecord(0, 0, x, 0, x + 1, 1, 0, 0, 200, 1);
    }
    benchmark::DoNotOptimize(ElementTable.Count);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AppendMillionRows)->Unit(benchmark::kMillisecond);

// The same through the member-row append of the edit steps.
void BM_AppendMillionMemberRows(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    CurrentOverlay = 3;
    state.ResumeTiming();
    for (int i = 0; i < 1000000; ++i) {
      const double x = i % 1000;
      EditStepOps(x, 0, x + 1, 1, 0, 10, 0, 0);
    }
    benchmark::DoNotOptimize(ElementTable.Count);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AppendMillionMemberRows)->Unit(benchmark::kMillisecond);

// The raw reference: the same rows appended to plain columns, grown as they fill.
void BM_AppendMillionRowsPlainColumns(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<float> x1, y1, z1, x2, y2, z2, angle;
    std::vector<int32_t> param, kind, owner, link, subCode, code, rowState, ref, mark, mark2, mark3, mark4;
    std::vector<uint8_t> flag;
    for (int i = 0; i < 1000000; ++i) {
      const float x = static_cast<float>(i % 1000);
      x1.push_back(x), y1.push_back(0), z1.push_back(0), x2.push_back(x + 1), y2.push_back(1), z2.push_back(0);
      angle.push_back(45), param.push_back(0), kind.push_back(200), owner.push_back(0), link.push_back(i);
      subCode.push_back(1), code.push_back(0), rowState.push_back(1), ref.push_back(0);
      mark.push_back(0), mark2.push_back(0), mark3.push_back(0), mark4.push_back(0), flag.push_back(0);
    }
    benchmark::DoNotOptimize(x1.data());
    benchmark::DoNotOptimize(flag.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AppendMillionRowsPlainColumns)->Unit(benchmark::kMillisecond);

// The standard walk over a drawing chain of 100,000 rows, counting the live ones.
void BM_WalkChain100k(benchmark::State& state) {
  ResetProgramState();
  for (int i = 0; i < 100000; ++i) AppendRecord(0, 0, 0, 0, 1, 1, 0, 0, 200, 1);
  for (int i = 1; i <= 100000; i += 7) ElementTable.State[i] = StateDeleted;
  for (auto _ : state) {
    int live = 0;
    WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
      live += IsLiveState(ElementTable.State[r]);
      return true;
    });
    benchmark::DoNotOptimize(live);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_WalkChain100k)->Unit(benchmark::kMicrosecond);

// A closed outline of 100,000 wall lines traced by the outline walk (one run, one path).
void BM_WalkConnectedLines100k(benchmark::State& state) {
  ResetProgramState();
  WriteProjectStartRows();
  const int n = 100000;
  const double r = 1000;
  for (int i = 0; i < n; ++i) {
    const double a1 = 2 * 3.14159265358979 * i / n, a2 = 2 * 3.14159265358979 * (i + 1) / n;
    EditStepOps(r * std::cos(a1), r * std::sin(a1), r * std::cos(a2), r * std::sin(a2), 0, 2, 0, 0);
  }
  for (auto _ : state) {
    float angle = 0;
    WalkConnectedLines(4, angle);
    benchmark::DoNotOptimize(angle);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WalkConnectedLines100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_AppendMillionRows", {"BM_AppendMillionRowsPlainColumns"}},
                               {"BM_AppendMillionMemberRows", {"BM_AppendMillionRowsPlainColumns"}}});
}
