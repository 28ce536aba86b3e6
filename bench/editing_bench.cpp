// Plan editing: one mouse move of the line tool with snapping over a plan of N rows (the hover
// pick that finds the snap point, then the line tool's direction choice), against a raw scan of the
// same rows; and deleting, moving and copying N marked lines with their undo, each against a raw
// pass that reads and writes the same rows once; and the same three commands on N marked timber
// members with their dependent rows, against a raw pass over the member blocks. Sizes show the
// growth (no quadratic step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/param_block.h"
#include "drawing/element_pick.h"
#include "editing/clipboard_copy.h"
#include "editing/delete_marked.h"
#include "editing/element_tool.h"
#include "editing/line_tool.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "program_state.h"
#include "ratio_report.h"
#include "state/command_state.h"
#include "state/copy_state.h"
#include "state/drawing_window_state.h"
#include "state/line_input_state.h"
#include "state/master_data.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

// A plan of n timber members 0.8 m long on a grid of 1 m cells, each marked with its block
// (head, the four rows before it, the seven edge rows) as element mode marks a member.
void BuildMembers(int32_t n) {
  ResetProgramState();
  auto& t = ElementTable;
  if (t.Capacity < 20 * n + 200000) GrowElementTableTo(20 * n + 200000);
  WriteProjectStartRows();
  CurrentOverlay = 2;
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  RecordList.Count = 0;
  for (int32_t i = 0; i < n; ++i) {
    test::MemberSpec m;
    m.x1 = i % side, m.y1 = -(i / side), m.z1 = 2.5;
    m.x2 = m.x1 + 0.8, m.y2 = m.y1, m.z2 = m.z1;
    const int32_t h = test::BuildMember(m);
    NextRecordListSlot();
    RecordList.C[RecordList.Count] = h;
    RecordList.A[RecordList.Count] = h - 4;
    RecordList.B[RecordList.Count] = h + 7;
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  ViewScale = 100;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = ScreenRefY = 0;
}

// A plan of n short lines on a grid of 1 m cells, alternating horizontal and vertical, appended
// through the member-row append as the line tool appends them.
void BuildPlan(int32_t n) {
  ResetProgramState();
  auto& t = ElementTable;
  if (t.Capacity < n + 200000) GrowElementTableTo(n + 200000);
  WriteProjectStartRows();
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  for (int32_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % side), y = static_cast<float>(i / side);
    const bool horizontal = (i & 1) == 0;
    // Code 0: the same rows without the redraw of the whole plan after each append, which would
    // make the set-up itself quadratic.
    EditStepOps(x, y, horizontal ? x + 0.8f : x, horizontal ? y : y + 0.8f, 0, 1, 0, 0);
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOverlay = 2;
  ViewScale = 100;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = ScreenRefY = 0;
}

void MarkAll() {
  RecordList.Count = 0;
  for (int32_t r = 4; r <= ElementTable.Count; ++r) {
    NextRecordListSlot();
    RecordList.C[RecordList.Count] = RecordList.A[RecordList.Count] = RecordList.B[RecordList.Count] = r;
  }
}

double RawScan(double px, double py) {
  const auto& t = ElementTable;
  double best = 1e30;
  for (int32_t r = 4; r <= t.Count; ++r) {
    const double d1 = (t.X1[r] - px) * (t.X1[r] - px) + (t.Y1[r] - py) * (t.Y1[r] - py);
    const double d2 = (t.X2[r] - px) * (t.X2[r] - px) + (t.Y2[r] - py) * (t.Y2[r] - py);
    best = std::min(best, std::min(d1, d2));
  }
  return best;
}

void BM_LineToolMouseMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  BuildPlan(n);
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  WindowMode = 2;
  CurrentTool = 0;
  ToolStep = 0;
  PickDX = PickDY = 0.5f;
  HandleLineTool(2, 0, 0, 0, 0, 0, 1);
  int i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>((i * 37) % side) + 0.42f, y = static_cast<float>((i * 53) % (n / side)) + 0.05f;
    ++i;
    PickResult r = PickElementAt(0, x * 100, y * 100);
    HandleLineTool(303, x * 100, y * 100, r.Record, 0, 0, 0, r.SnapX, r.SnapY);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LineToolMouseMove)->ArgName("n")->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RawMouseMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  BuildPlan(n);
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  int i = 0;
  for (auto _ : state) {
    const double x = (i * 37) % side + 0.42, y = (i * 53) % (n / side) + 0.05;
    ++i;
    benchmark::DoNotOptimize(RawScan(x, y));
  }
}
BENCHMARK(BM_RawMouseMove)->ArgName("n")->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The raw pass of the marked-set commands: every marked row read, its columns saved as undo does
// and written once.
void RawPass(bool move) {
  auto& t = ElementTable;
  static std::vector<float> saved;
  saved.resize(static_cast<size_t>(RecordList.Count) * 4 + 4);
  for (int32_t i = 1; i <= RecordList.Count; ++i) {
    const int32_t r = RecordList.C[i];
    saved[i * 4] = t.X1[r], saved[i * 4 + 1] = t.Y1[r], saved[i * 4 + 2] = t.X2[r], saved[i * 4 + 3] = t.Y2[r];
    if (move) {
      t.X1[r] += 1, t.X2[r] += 1;
    } else {
      t.State[r] = StateDeleted;
    }
  }
  benchmark::DoNotOptimize(saved.data());
}

enum class Command { Delete, Move, Copy, Raw };

struct Offset {
  float x, y;
};

// The element command on the marked set: a delete closed as one step, a move by `move`, a copy
// placed at `copy` (both given as the snapped pointer offset).
void RunCommand(Command c, Offset move, Offset copy) {
  switch (c) {
    case Command::Delete:
      DeleteMarkedElements();
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      break;
    case Command::Move:
      SnapX = move.x, SnapY = move.y;
      HandleElementToolEvent(15, 0, 0, 0, 0);
      break;
    case Command::Copy:
      RoofWidth = RoofValueE = 0, RoofValueB = RoofValueF = 0;
      HandleElementToolEvent(45);
      SnapX = copy.x, SnapY = copy.y;
      CopyMarkedElementsEvent(70);
      break;
    case Command::Raw: break;
  }
}

void RunMarked(benchmark::State& state, Command c) {
  const auto n = static_cast<int32_t>(state.range(0));
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("vovida_editing_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (auto _ : state) {
    state.PauseTiming();
    BuildPlan(n);
    ClipboardSymbolPath = (folder / "Zbiblio.lib").string();
    MarkAll();
    WindowMode = 21;
    CopyRotate = 0;
    state.ResumeTiming();
    if (c == Command::Raw) RawPass(true);
    else RunCommand(c, {1, 0}, {50, 50});
  }
  fs::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_DeleteMarked(benchmark::State& s) { RunMarked(s, Command::Delete); }
void BM_MoveMarked(benchmark::State& s) { RunMarked(s, Command::Move); }
void BM_CopyMarked(benchmark::State& s) { RunMarked(s, Command::Copy); }
void BM_RawMarkedPass(benchmark::State& s) { RunMarked(s, Command::Raw); }
BENCHMARK(BM_DeleteMarked)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveMarked)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMarked)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMarkedPass)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Deleting, moving and copying n marked members (each with its cut rows, labels and processings;
// a moved member is rewritten at its new place with its labels), against a raw pass that saves and
// shifts the twelve rows of each member block once.
void RunMarkedMembers(benchmark::State& state, Command c) {
  const auto n = static_cast<int32_t>(state.range(0));
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("vovida_editing_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto& t = ElementTable;
  static std::vector<float> saved;
  for (auto _ : state) {
    state.PauseTiming();
    BuildMembers(n);
    ClipboardSymbolPath = (folder / "Zbiblio.lib").string();
    WindowMode = 21;
    CopyRotate = 0;
    state.ResumeTiming();
    switch (c) {
      case Command::Delete:
      case Command::Move:
      case Command::Copy:
        // Moves by half a cell across the members: no member lands on another (a member moved onto
        // others marks the overlaps and draws the highlight buffer again, up to 1,000 segments each time).
        RunCommand(c, {0, 0.5f}, {0, 50.5f});
        break;
      case Command::Raw: {
        saved.resize(static_cast<size_t>(n) * 48 + 48);
        size_t k = 0;
        for (int32_t i = 1; i <= RecordList.Count; ++i)
          for (int32_t r = RecordList.A[i]; r <= RecordList.B[i]; ++r) {
            saved[k++] = t.X1[r], saved[k++] = t.Y1[r], saved[k++] = t.X2[r], saved[k++] = t.Y2[r];
            t.Y1[r] -= 0.5f, t.Y2[r] -= 0.5f;
          }
        benchmark::DoNotOptimize(saved.data());
        break;
      }
    }
  }
  fs::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * n);
}

// 1,250 to 40,000 members, doubling.
void WideMemberSizes(benchmark::internal::Benchmark* b) {
  for (int64_t n = 1250; n <= 40000; n *= 2) b->Arg(n);
}

void BM_DeleteMarkedMembers(benchmark::State& s) { RunMarkedMembers(s, Command::Delete); }
void BM_MoveMarkedMembers(benchmark::State& s) { RunMarkedMembers(s, Command::Move); }
void BM_CopyMarkedMembers(benchmark::State& s) { RunMarkedMembers(s, Command::Copy); }
void BM_RawMemberBlockPass(benchmark::State& s) { RunMarkedMembers(s, Command::Raw); }
// Deleting is measured over a wider range too: a step from the memory of the undo step can pass
// for faster growth over a narrow one.
BENCHMARK(BM_DeleteMarkedMembers)->ArgName("n")->Apply(WideMemberSizes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveMarkedMembers)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMarkedMembers)->ArgName("n")->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMemberBlockPass)->ArgName("n")->Apply(WideMemberSizes)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_LineToolMouseMove", {"BM_RawMouseMove"}},
                               {"BM_DeleteMarked", {"BM_RawMarkedPass"}},
                               {"BM_MoveMarked", {"BM_RawMarkedPass"}},
                               {"BM_CopyMarked", {"BM_RawMarkedPass"}},
                               {"BM_DeleteMarkedMembers", {"BM_RawMemberBlockPass"}},
                               {"BM_MoveMarkedMembers", {"BM_RawMemberBlockPass"}},
                               {"BM_CopyMarkedMembers", {"BM_RawMemberBlockPass"}}},
                              "n");
}
