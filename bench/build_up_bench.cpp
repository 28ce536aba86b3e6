// Build-ups: whole wall elements (element view and plan rows) and the plan rows alone of walls with
// a five-layer build-up (ten layer outlines, labels, markers, head block and its face record),
// each against appending the same number of rows raw; and the grid file of a 10,000-row sheet written and read against raw I/O of the same
// bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/wall_element_part.h"
#include "model/element_table.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "program_state.h"
#include "ratio_report.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"
#include "walls/wall_creation.h"
#include "walls/wall_element_view.h"

namespace vovida {
namespace {

void FiveLayerWalls() {
  WallDefinition[3] = 1.6f, WallDefinition[4] = 6, WallDefinition[5] = 1;
  WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[10] = 16;
  ActiveWallBuildUp(2, 6) = 1;
}

// n walls of 4 m in a row, each in its own element view.
void BM_Vovida_Walls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    WriteProjectStartRows();
    FiveLayerWalls();
    state.ResumeTiming();
    const int32_t before = ElementTable.Count;
    for (int i = 0; i < n; ++i) {
      CurrentOverlay = 3 + i % 400;
      WallElementPartArgs a;
      const double y = 0.5 * i;
      a.x1 = 0, a.y1 = y, a.x2 = 4, a.y2 = y, a.x3 = 4, a.y3 = y + 0.2, a.x4 = 0, a.y4 = y + 0.2;
      a.thickness = 0.2, a.height = 2.5, a.top1 = a.top2 = a.top3 = a.top4 = 2.5;
      BuildWallElementPart(a);
    }
    rows = ElementTable.Count - before;
    benchmark::DoNotOptimize(ElementTable.Count);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The same number of rows (70 per wall) written raw into the columns, points and kinds only.
void BM_Raw_Walls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    WriteProjectStartRows();
    state.ResumeTiming();
    auto& t = ElementTable;
    int32_t r = t.Count;
    for (int i = 0; i < n * 70; ++i) {
      ++r;
      if (r + 200 > t.Capacity) t.ResizeColumns(t.Capacity * 2);
      t.X1[r] = static_cast<float>(i), t.Y1[r] = 0, t.X2[r] = static_cast<float>(i + 1), t.Y2[r] = 1;
      t.Kind[r] = 145 + i % 4, t.State[r] = 1, t.Link[r] = r - 1;
    }
    t.Count = r;
    benchmark::DoNotOptimize(t.Count);
  }
}

// Whole wall elements as the wizard creates them (a batch caller): the element view with its
// layer section, labels and level marks, and the plan rows, each wall in its own view overlay
// (at most 495 of them exist).
void WallElementSetUp() {
  ResetProgramState();
  WriteProjectStartRows();
  FiveLayerWalls();
  StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
  UpperStoreyCount = 1, CurrentStorey = 1;
  ProfileWidth = 0.2f;
  OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
  WorkLong17 = 4712;
}

void CreateWalls(int n) {
  for (int i = 0; i < n; ++i) {
    const double y = 0.5 * i;
    CreateWallElement(0, 0, y, 4, y, 4, y + 0.2, 0, y + 0.2, 0, 0);
  }
}

int32_t RowsPerWallElement() {
  static int32_t rows = 0;
  if (rows == 0) {
    WallElementSetUp();
    const int32_t before = ElementTable.Count;
    CreateWalls(1);
    rows = ElementTable.Count - before;
  }
  return rows;
}

void BM_Vovida_WallElements(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WallElementSetUp();
    state.ResumeTiming();
    const int32_t before = ElementTable.Count;
    CreateWalls(n);
    rows = ElementTable.Count - before;
    benchmark::DoNotOptimize(ElementTable.Count);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The same number of rows written raw into the columns, points and kinds only.
void BM_Raw_WallElements(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int32_t per = RowsPerWallElement();
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    WriteProjectStartRows();
    state.ResumeTiming();
    auto& t = ElementTable;
    int32_t r = t.Count;
    for (int64_t i = 0; i < int64_t{n} * per; ++i) {
      ++r;
      if (r + 200 > t.Capacity) t.ResizeColumns(t.Capacity * 2);
      t.X1[r] = static_cast<float>(i), t.Y1[r] = 0, t.X2[r] = static_cast<float>(i + 1), t.Y2[r] = 1;
      t.Kind[r] = 145 + static_cast<int32_t>(i % 4), t.State[r] = 1, t.Link[r] = r - 1;
    }
    t.Count = r;
    benchmark::DoNotOptimize(t.Count);
  }
  state.counters["rows"] = static_cast<double>(int64_t{n} * per);
}

// The element views of n walls, one after the other as the user opens them: each view is built
// in the upper zone from its wall and the floor plan around it (the other walls' plan rows).
struct WallViewSet {
  std::vector<int32_t> rows, overlays;
};
WallViewSet WallViewSetUp(int n) {
  WallElementSetUp();
  OverlayTable.ViewX1[2] = 0, OverlayTable.ViewY1[2] = 0, OverlayTable.ViewX2[2] = 20, OverlayTable.ViewY2[2] = 0.5f * n;
  WallViewSet set;
  for (int i = 0; i < n; ++i) {
    CurrentOverlay = 2;
    const double y = 0.5 * i;
    CreateWallElement(0, 0, y, 4, y, 4, y + 0.2, 0, y + 0.2, 0, 0);
    const int32_t e = static_cast<int32_t>(OpCode) - 2;
    set.rows.push_back(e);
    set.overlays.push_back(static_cast<int32_t>(ElementTable.Z1[e]));
  }
  return set;
}

int64_t OpenWallView(const WallViewSet& set, int i) {
  auto& t = ElementTable;
  const double y = 0.5 * i;
  CurrentOverlay = set.overlays[static_cast<size_t>(i)];
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  OpArg1 = 0;
  BuildWallElementView(0, 0, y, 4, y, 4, y + 0.2, 0, y + 0.2, 1, set.rows[static_cast<size_t>(i)]);
  return t.UpperZoneNext - (t.Capacity - UpperZoneRows);
}

void BM_Vovida_WallViews(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const WallViewSet set = WallViewSetUp(n);
    state.ResumeTiming();
    rows = 0;
    for (int i = 0; i < n; ++i) rows += OpenWallView(set, i);
    benchmark::DoNotOptimize(ElementTable.UpperZoneNext);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The same view rows written raw into the upper zone, view after view.
void BM_Raw_WallViews(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  static std::map<int, int64_t> perView;
  if (!perView.count(n)) {
    const WallViewSet set = WallViewSetUp(n);
    perView[n] = OpenWallView(set, n / 2);
  }
  const int64_t per = perView[n];
  for (auto _ : state) {
    state.PauseTiming();
    WallViewSetUp(n);
    state.ResumeTiming();
    auto& t = ElementTable;
    for (int i = 0; i < n; ++i) {
      int32_t r = t.Capacity - UpperZoneRows;
      for (int64_t k = 0; k < per; ++k) {
        ++r;
        t.X1[r] = static_cast<float>(k), t.Y1[r] = 0, t.X2[r] = static_cast<float>(k + 1), t.Y2[r] = 1;
        t.Kind[r] = 1, t.State[r] = 1, t.Code[r] = 8;
      }
      t.UpperZoneNext = r;
    }
    benchmark::DoNotOptimize(t.UpperZoneNext);
  }
  state.counters["rows"] = static_cast<double>(per * n);
}

BENCHMARK(BM_Vovida_WallViews)->Arg(120)->Arg(240)->Arg(480)->ArgName("n")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Raw_WallViews)->Arg(120)->Arg(240)->Arg(480)->ArgName("n")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_Vovida_WallElements)->Arg(120)->Arg(240)->Arg(480)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_WallElements)->Arg(120)->Arg(240)->Arg(480)->ArgName("n")->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Vovida_Walls)->Arg(125)->Arg(250)->Arg(500)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_Walls)->Arg(125)->Arg(250)->Arg(500)->ArgName("n")->Unit(benchmark::kMillisecond);

class SheetHost : public platform::Form {
 public:
  SheetHost() : Form("frmBench") {}
  platform::Grid Sheet{this, "Sheet"};
};

std::string TempFile(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)).string();
}

// A sheet of `rows` rows and 23 columns of short texts and numbers.
void FillSheet(platform::Grid& g, int rows) {
  g.SetMaxRows(rows);
  g.SetMaxCols(23);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= 23; ++c) g.SetText(c, r, c == 1 ? "Gipskarton" : std::to_string((r * 7 + c) % 1000) + ",5");
}

void BM_Vovida_GridWrite(benchmark::State& state) {
  ResetProgramState();
  auto host = std::make_unique<SheetHost>();
  FillSheet(host->Sheet, static_cast<int>(state.range(0)));
  const std::string path = TempFile("grid_write.ss");
  for (auto _ : state) benchmark::DoNotOptimize(host->Sheet.SaveToFile(path));
  std::remove(path.c_str());
}

void BM_Vovida_GridRead(benchmark::State& state) {
  ResetProgramState();
  auto host = std::make_unique<SheetHost>();
  FillSheet(host->Sheet, static_cast<int>(state.range(0)));
  const std::string path = TempFile("grid_read.ss");
  host->Sheet.SaveToFile(path);
  for (auto _ : state) benchmark::DoNotOptimize(host->Sheet.LoadFromFile(path));
  std::remove(path.c_str());
}

// Raw I/O of the very bytes the grid writes and reads.
void BM_Raw_GridWrite(benchmark::State& state) {
  ResetProgramState();
  auto host = std::make_unique<SheetHost>();
  FillSheet(host->Sheet, static_cast<int>(state.range(0)));
  const std::string path = TempFile("grid_raw.ss");
  host->Sheet.SaveToFile(path);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::remove(path.c_str());
}

void BM_Raw_GridRead(benchmark::State& state) {
  ResetProgramState();
  auto host = std::make_unique<SheetHost>();
  FillSheet(host->Sheet, static_cast<int>(state.range(0)));
  const std::string path = TempFile("grid_rawr.ss");
  host->Sheet.SaveToFile(path);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    benchmark::DoNotOptimize(bytes);
  }
  std::remove(path.c_str());
}

BENCHMARK(BM_Vovida_GridWrite)->Arg(2500)->Arg(5000)->Arg(10000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_GridWrite)->Arg(2500)->Arg(5000)->Arg(10000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vovida_GridRead)->Arg(2500)->Arg(5000)->Arg(10000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_GridRead)->Arg(2500)->Arg(5000)->Arg(10000)->ArgName("n")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_Vovida_Walls", {"BM_Raw_Walls"}},
                               {"BM_Vovida_WallElements", {"BM_Raw_WallElements"}},
                               {"BM_Vovida_WallViews", {"BM_Raw_WallViews"}},
                               {"BM_Vovida_GridWrite", {"BM_Raw_GridWrite"}},
                               {"BM_Vovida_GridRead", {"BM_Raw_GridRead"}}},
                              "n");
}
