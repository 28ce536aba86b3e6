// Start-up: the reset of the program's state that runs before the first window (every store at its
// start size), against the raw cost of the stores it sets up: the same number of bytes allocated
// and written with zeros, the way fixed work buffers are commonly set up. Each run also reports the
// memory the reset leaves resident ("resident MiB", from /proc/self/statm after the reset, with
// the previous stores given back first) beside the bytes of the stores ("store MiB").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "program_state.h"
#include "ratio_report.h"

namespace vovida {
namespace {

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The bytes of the large stores at their start sizes.
std::size_t StoreBytes() {
  const auto& t = ElementTable;
  std::size_t bytes = 0;
  auto add = [&](const auto& column) { bytes += column.size() * sizeof(column[0]); };
  for (const auto* c : {&t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.Angle}) add(*c);
  for (const auto* c : {&t.Param, &t.Kind, &t.Owner, &t.Link, &t.SubCode, &t.Code, &t.State, &t.Ref, &t.Mark,
                        &t.Mark2, &t.Mark3, &t.Mark4})
    add(*c);
  add(t.Flag);
  const auto& p = PointBuffer;
  for (const auto* c : {&p.X, &p.Y, &p.Z, &p.Code, &p.Attr1, &p.Attr2, &p.Attr3, &p.Attr4, &p.Attr5}) add(*c);
  for (const auto* c : {&EdgeList.Index, &EdgeList.State, &EdgeList.Flags}) add(*c);
  const auto& w = PolygonWork;
  for (const auto* c : {&w.AX, &w.AY, &w.AZ, &w.AMark, &w.BX, &w.BY, &w.BZ, &w.BMark}) add(*c);
  add(w.AState);
  add(w.BState);
  return bytes;
}

void BM_ResetProgramState(benchmark::State& state) {
  double resident = 0;
  for (auto _ : state) {
    ResetProgramState();
    state.PauseTiming();
    resident = ResidentMiB();
    state.ResumeTiming();
  }
  state.counters["resident MiB"] = resident;
  state.counters["store MiB"] = static_cast<double>(StoreBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResetProgramState)->Unit(benchmark::kMillisecond);

// The raw reference: the stores' bytes allocated fresh and filled with zeros.
void BM_ZeroFilledStores(benchmark::State& state) {
  ResetProgramState();
  const std::size_t bytes = StoreBytes();
  for (auto _ : state) {
    std::unique_ptr<char[]> block(new char[bytes]);
    std::memset(block.get(), 0, bytes);
    benchmark::DoNotOptimize(block.get());
  }
  state.counters["store MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ZeroFilledStores)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_ResetProgramState", {"BM_ZeroFilledStores"}}});
}
