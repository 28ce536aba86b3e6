// The timber list of 1,000 and 10,000 floor-plan members (rafters, purlins and beams of the test
// builder, in a tenth as many different sizes) against a raw pass that reads every member block,
// sorts the members by the same keys and merges equal ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/element_table.h"
#include "model/text_records.h"
#include "program_state.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

void BuildMembers(int n) {
  ResetProgramState();
  GrowElementTableTo(18 * n + 200000);
  CurrentOverlay = 2;
  for (int i = 0; i < n; ++i) {
    test::MemberSpec s;
    const int kind = i % 3;
    s.category = kind == 0 ? 10 : kind == 1 ? 20 : 70;
    s.width = 0.08 + 0.02 * (i % 3);
    s.height = 0.16 + 0.02 * (i % 2);
    const double length = 2.0 + 0.01 * (i % (n / 10));
    const double y = -0.3 * (i / 50), x = 12.0 * (i % 50);
    s.x1 = x, s.y1 = y, s.z1 = 0, s.x2 = x + length, s.y2 = y, s.z2 = 0;
    test::BuildMember(s);
  }
}

void BM_TimberList(benchmark::State& state) {
  BuildMembers(static_cast<int>(state.range(0)));
  PathBuffer = "Holzaufmass";
  forms::Form13& f = *Form13;
  CurrentCuttingClass = 0;
  int32_t rows = 0;
  for (auto _ : state) {
    f.ClearGrid();
    f.Holzauf();
    rows = f.Grid1.Row();
  }
  state.counters["rows"] = rows;
  state.SetComplexityN(state.range(0));
  Form13.Reset();
}
BENCHMARK(BM_TimberList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Reads kind, section and length of every member block, sorts by section, plan position and
// designation key, and merges equal neighbours into positions.
void BM_RawPass(benchmark::State& state) {
  BuildMembers(static_cast<int>(state.range(0)));
  const auto& t = ElementTable;
  size_t positions = 0;
  for (auto _ : state) {
    struct Entry {
      int32_t kind;
      float b, h, length, x, y;
    };
    std::vector<Entry> entries;
    for (int32_t h = OverlayTable.MemberChainHead[2]; h > 0; h = t.Link[static_cast<size_t>(h)]) {
      const size_t i = static_cast<size_t>(h);
      if (t.Kind[i + 1] == -1 && t.State[i] >= -2)
        entries.push_back({t.Kind[i], t.Z1[i - 2], t.Z2[i - 2], t.Z1[i - 3], (t.X1[i] + t.X2[i]) / 2, (t.Y1[i] + t.Y2[i]) / 2});
      if (h == OverlayTable.MemberChainTail[2]) break;
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.kind, a.y, a.x) < std::tie(b.kind, b.y, b.x);
    });
    std::vector<std::tuple<int32_t, std::string, int>> merged;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.kind, a.b, a.h, a.length) < std::tie(b.kind, b.b, b.h, b.length);
    });
    for (const Entry& e : entries) {
      std::string key = std::to_string(e.kind) + "/" + std::to_string(e.b) + "/" + std::to_string(e.h) + "/" +
                        std::to_string(std::lround(e.length * 1000));
      if (!merged.empty() && std::get<1>(merged.back()) == key) ++std::get<2>(merged.back());
      else merged.emplace_back(e.kind, std::move(key), 1);
    }
    positions = merged.size();
    benchmark::DoNotOptimize(merged);
  }
  state.counters["positions"] = static_cast<double>(positions);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RawPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace vovida
