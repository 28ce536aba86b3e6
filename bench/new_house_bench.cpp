// The new-house wizard building a finished house from its pages ("OK" on the finish page at the
// origin): a 10 x 8 m house with a gable roof, a 20 x 12 m house with a hip roof and a 40 x 15 m
// house with a gable roof, each with rafters, a tie run, one storey, its ceiling and its outer
// walls. The pages are filled as the wizard leaves them; the build is timed from the finish page's
// segments through the generator to the storeys.
//
// Reference: BM_RawRows writes the same number of element-table rows as the build creates, as
// plain column stores, in the same run (same iteration count, so that the reporter pairs them).
// Growth is reported over the house length.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/param_block.h"
#include "ratio_report.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "program_state.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"

namespace vovida {
namespace {

struct Size {
  float length, depth;
  bool hip;
};
Size SizeOf(int64_t length) {
  if (length <= 10) return {10, 8, false};
  if (length <= 20) return {20, 12, true};
  return {40, 15, false};
}

void RoofPage(int page) {
  auto& in = NewHouseInputs;
  const float values[17] = {0.2f, 0.025f, 2.84f, 0.1f, 0.175f, 35, 1000, 0.14f, 0.14f, 1000, 1000, 1000, 0, 0.14f, 0.2f, 1000, 1000};
  for (int f = 0; f < 17; ++f) in[static_cast<size_t>(f)][static_cast<size_t>(page)] = values[f];
  in[50][static_cast<size_t>(page)] = 1;
  in[52][static_cast<size_t>(page)] = page == 5 ? 1 : 0;
  in[60][static_cast<size_t>(page)] = 1;
}

// The pages of a finished wizard for a straight house of the size.
void FillPages(const Size& s) {
  ResetProgramState();
  WriteProjectStartRows();
  CurrentOverlay = 2;
  auto& in = NewHouseInputs;
  NewHouseShape = StraightHouse;
  NewHouseBuildParts = 15;
  in[0][1] = s.depth, in[1][1] = s.length, in[2][1] = in[3][1] = 90;
  for (int f = 18; f <= 33; ++f) in[static_cast<size_t>(f)][1] = 0.5f;
  if (s.hip) in[51][1] = in[57][1] = 1;
  in[60][1] = 1;
  for (int page : {5, 6}) RoofPage(page);
  // A tie 0.16 high with its underside at 4.0 m in the main roof: the tie run across the rafters.
  in[56][5] = 1, in[15][5] = 0.16f, in[16][5] = 4.0f;
  if (s.hip)
    for (int page : {7, 8}) RoofPage(page);
  const float rafter[15] = {0.1f, 0.14f, 0, 0.14f, 0, 0.08f, 0.365f, 0.12f, 0, 0.365f, 0.12f, 0, 0.365f, 0.75f, 0.9f};
  for (int f = 0; f < 15; ++f) in[static_cast<size_t>(f)][11] = rafter[f];
  in[50][11] = in[52][11] = in[57][11] = 1;
  in[60][11] = 1;
  in[0][12] = 1, in[1][12] = 0.2f, in[2][12] = 0.1f, in[6][12] = 0.1f, in[53][12] = 3, in[60][12] = 1;
  in[1][13] = 0.2f, in[60][13] = 1;
  in[58][14] = 3;
  NewHousePage = FinishPage;
  OpCode = 1;
  SetupNewHouseWizardPage();
}

int32_t gRowsBuilt[64] = {};

void BM_NewHouse(benchmark::State& state) {
  const Size s = SizeOf(state.range(0));
  int32_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillPages(s);
    const int32_t before = ElementTable.Count;
    state.ResumeTiming();
    OpCode = 16;
    NewHouseWizardOps();
    state.PauseTiming();
    rows = ElementTable.Count - before;
    state.ResumeTiming();
  }
  gRowsBuilt[state.range(0)] = rows;
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_NewHouse)->ArgName("length")->Arg(10)->Arg(20)->Arg(40)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_RawRows(benchmark::State& state) {
  ResetProgramState();
  WriteProjectStartRows();
  const int32_t rows = gRowsBuilt[state.range(0)] > 0 ? gRowsBuilt[state.range(0)] : 200;
  auto& t = ElementTable;
  const int32_t first = t.Count + 1;
  for (auto _ : state) {
    for (int32_t k = 0; k < rows; ++k) {
      const int32_t r = first + k;
      t.X1[r] = static_cast<float>(k), t.Y1[r] = 0, t.X2[r] = static_cast<float>(k + 1), t.Y2[r] = 1;
      t.Kind[r] = 2, t.State[r] = 1, t.Link[r] = r - 1, t.Owner[r] = 0;
    }
    benchmark::DoNotOptimize(t.X1[first]);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RawRows)->ArgName("length")->Arg(10)->Arg(20)->Arg(40)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_NewHouse", {"BM_RawRows"}}}, "length");
}
