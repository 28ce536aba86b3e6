// The member transfer to a BTL file: 1,000 and 10,000 beams of the floor plan in packages of at most
// 5,000 (the machine processing list holds 20,000 rows), each with a drilling and a mortise
// processing record, turned into a numbered part with its two end cuts and the two processing rows,
// searched for contacts with the other members (none touch), cleaned, folded with its equal parts
// and written. The beams have 900 different
// lengths, so a package holds up to 900 distinct parts and most members fold into an earlier one.
// The raw reference does, on the same members in the same run, what any transfer must do at least:
// read each member's rows, write a head row and two cut rows, and write the same file's bytes
// durably. A second pair measures the search for an equal earlier part alone: the index by length
// against the walk over every earlier part; a third the contact search of members that all touch
// others, with the members around each from the member index against the walk.
#include <benchmark/benchmark.h>

#include "ratio_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/param_block.h"
#include "geometry/create_member.h"
#include "geometry/member_faces.h"
#include "machines/birdsmouth.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/part_cleanup.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "platform/files.h"
#include "program_state.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

constexpr int kDistinctLengths = 900;  // the BTL file takes at most 999 parts per list
constexpr int kPackageSize = 5000;

std::string Folder() {
  static const std::string folder = [] {
    const fs::path p = fs::temp_directory_path() / ("vovida_transfer_bench_" + std::to_string(::getpid()));
    fs::create_directories(p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return p.string();
  }();
  return folder;
}

// Two processing records chained to beam h (reference edge from (x, y) along +x): a drilling from
// the top at a third of its length and a mortise in its top face at two thirds.
void AddProcessings(int32_t h, float x, float y, float length) {
  auto& t = ElementTable;
  int32_t previous = 0;
  for (int k = 0; k < 2; ++k) {
    EnsureAppendRoom();
    if (t.Count + 9 > t.Capacity) return;
    const int32_t base = t.Count;
    t.Count += 9;
    const int32_t p = base + 9;
    for (int32_t r = base + 1; r <= p; ++r) {
      t.Kind[r] = 276, t.State[r] = 1, t.Owner[r] = h, t.Param[r] = 0, t.Ref[r] = 0, t.SubCode[r] = 0;
      t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0;
    }
    t.Kind[p] = 275;
    t.X1[p] = x + length * (k == 0 ? 1.0f : 2.0f) / 3, t.Y1[p] = -(y - 0.05f), t.Z1[p] = 2.5f;
    if (k == 0) {
      // a along the beam, b = -V: the drilling enters the top face.
      t.X2[p] = 1, t.Y1[p - 1] = -1, t.Param[p - 1] = 1;
      t.X1[p - 2] = 0.012f, t.Z1[p - 2] = 0.2f;
    } else {
      // a up, b along the beam: a mortise 0.06 long, 0.1 wide, 0.04 deep.
      t.Z2[p] = 1, t.X1[p - 1] = 1, t.Param[p - 1] = 13;
      t.X1[p - 2] = 0.06f, t.Y1[p - 2] = 0.1f, t.Z1[p - 2] = 0.04f;
    }
    if (previous == 0) t.Owner[h + 6] = p;
    else t.Ref[previous] = p;
    t.Ref[p] = h;
    previous = p;
  }
}

// n level beams on a grid, in packages of kPackageSize; the transfer's settings.
int built = -1;
void Build(int n) {
  if (built == n) return;
  ResetProgramState();
  WriteProjectStartRows();
  CurrentOverlay = 2;
  for (int i = 0; i < n; ++i) {
    const float length = 3.0f + 0.001f * static_cast<float>(i % kDistinctLengths);
    const float x = static_cast<float>(i % 100) * 6.0f, y = static_cast<float>(i / 100) * 0.5f;
    CreateMemberArgs a;
    a.X1 = x, a.Y1 = y, a.Z1 = 2.5f, a.X2 = x + length, a.Y2 = y, a.Z2 = 2.5f;
    a.Category = 70, a.CodeValue = 3, a.Width = 0.1f, a.Height = 0.2f;
    a.X3 = a.X2, a.Y3 = y - 0.1f, a.X4 = x, a.Y4 = y - 0.1f;
    a.X5 = x, a.Y5 = y, a.X6 = a.X2, a.Y6 = y, a.X7 = a.X2, a.Y7 = y - 0.1f, a.X8 = x, a.Y8 = y - 0.1f;
    CreateMember(a);
    const int32_t h = a.Result;
    if (h > 5 && h < ElementTable.Capacity - 20) {
      ElementTable.Kind[h - 5] = 272;
      ElementTable.SubCode[h - 5] = -(1 + i / kPackageSize);
      AddProcessings(h, x, y, length);
    }
  }
  built = n;
}

void Settings() {
  DataFolder = Folder();
  SettingsMatrix(5, 26) = 7;
  SettingStrings[98] = "viewer";  // the fixed file name List1.btl, no dialog
  MachineTransferOptions[23] = 0;
  MachineTransferOptions[12] = 1;
  HelpContext = 117;
  CurrentCuttingClass = -1;
  PackageInUse.fill(0);
  PackageInUse[1] = PackageInUse[2] = 1;
  MachineJobText = "Alle Pakete";
}

void BM_Transfer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Build(n);
  int parts = 0;
  for (auto _ : state) {
    Settings();
    CancelFlag = 0;
    MachinePackageWrites.clear();
    TransferMembersToMachine();
    parts = 0;
    for (const auto& w : MachinePackageWrites) parts += w.Parts;
  }
  state.counters["parts"] = parts;
  state.counters["us_per_member"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: every member's head and edge rows read, three rows written per member and one per
// processing record, the file's bytes (made by the transfer outside the timing) written, synced and
// put in place.
void BM_TransferRaw(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Build(n);
  Settings();
  CancelFlag = 0;
  TransferMembersToMachine();
  const std::string content = platform::ReadFileBytes(Folder() + "/List1.btl").value_or(std::string());
  const std::string path = Folder() + "/raw.btl", temp = path + ".new~";
  auto& t = ElementTable;
  auto& L = MachineProcessingList;
  for (auto _ : state) {
    int32_t row = 0;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (t.Kind[h] != 70 || !t.IsRow(h + 7) || t.Kind[h + 1] != -1) return true;
      if (row + 3 >= MachineProcessingRows) row = 0;
      float length = 0;
      for (int32_t k = h; k <= h + 7; ++k) length = std::max(length, std::hypot(t.X2[k] - t.X1[k], t.Y2[k] - t.Y1[k]));
      ++row;
      L.Kind[row] = -801, L.Flag[row] = h, L.P3[row] = t.Z2[h - 2], L.P5[row] = t.Z1[h - 2], L.P11[row] = length;
      for (int c = 0; c < 2; ++c) {
        ++row;
        L.P1[row] = 1, L.P2[row] = static_cast<float>(c), L.P4[row] = 0.09f, L.P5[row] = c * length;
      }
      // One row per processing record, placed along the beam.
      for (int32_t p = t.Owner[h + 6], k = 0; p > 0 && p != h && k < 150 && row + 1 < MachineProcessingRows; p = t.Ref[p], ++k) {
        ++row;
        L.P1[row] = static_cast<float>(t.Param[p - 1]), L.P5[row] = t.X1[p] - t.X1[h], L.P3[row] = t.Z1[p - 2];
      }
      return true;
    });
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (done < content.size()) {
      const ssize_t w = ::write(fd, content.data() + done, content.size() - done);
      if (w <= 0) break;
      done += static_cast<std::size_t>(w);
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
  }
}

BENCHMARK(BM_Transfer)->ArgName("members")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferRaw)->ArgName("members")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// n members in tiles of six level members 3 m long, three purlins along x and three rafters along y
// housed 0.04 in them,
// the tiles 6 m apart: every member touches three others. The contact search of each member (the
// members around it, their faces clipped by its body, the contacts converted) with the candidates
// from the member index against the walk over the whole member chain.
int builtGrid = -1;
void BuildGrid(int n) {
  if (builtGrid == n) return;
  ResetProgramState();
  WriteProjectStartRows();
  CurrentOverlay = 2;
  auto beam = [](float x1, float y1, float x2, float y2, float z, int32_t kind) {
    CreateMemberArgs a;
    const bool alongX = y1 == y2;
    const float bx = alongX ? 0.0f : 0.1f, by = alongX ? -0.1f : 0.0f;  // B = A - width V
    a.X1 = x1, a.Y1 = y1, a.Z1 = z, a.X2 = x2, a.Y2 = y2, a.Z2 = z;
    a.Category = kind, a.CodeValue = 3, a.Width = 0.1f, a.Height = 0.2f;
    a.X3 = x2 + bx, a.Y3 = y2 + by, a.X4 = x1 + bx, a.Y4 = y1 + by;
    a.X5 = x1, a.Y5 = y1, a.X6 = x2, a.Y6 = y2, a.X7 = x2 + bx, a.Y7 = y2 + by, a.X8 = x1 + bx, a.Y8 = y1 + by;
    CreateMember(a);
  };
  for (int tile = 0; tile * 6 < n; ++tile) {
    const float ox = static_cast<float>(tile % 40) * 6.0f, oy = static_cast<float>(tile / 40) * 6.0f;
    for (int j = 0; j < 3; ++j) beam(ox, oy + 1.0f + j, ox + 3.0f, oy + 1.0f + j, 2.5f, 30);
    for (int i = 0; i < 3; ++i) beam(ox + 0.5f + i, oy + 0.5f, ox + 0.5f + i, oy + 3.5f, 2.66f, 10);  // housed 0.04
  }
  builtGrid = n;
}

template <bool kWalk>
void ContactSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BuildGrid(n);
  SettingsMatrix(5, 26) = 7;
  std::vector<int32_t> members;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
    if (h > 3 && ElementTable.IsRow(h + 1) && ElementTable.Kind[h + 1] == -1) members.push_back(h);
    return true;
  });
  const double reach = MemberSectionReach();
  int64_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    BirdsmouthReach = reach;
    MembersAroundReach = kWalk ? -1.0 : reach;
    for (int32_t h : members) {
      MachineProcessingCount = 1;
      MachineProcessingList.Kind[1] = -801;
      WorkLong25 = 1;
      OpCode = static_cast<float>(h), OpArg9 = 1, OpArg1 = 0;
      ConvertBirdsmouths();
      rows += MachineProcessingCount - 1;
    }
  }
  BirdsmouthReach = MembersAroundReach = -1;
  state.counters["rows"] = static_cast<double>(rows);
}
void BM_ContactSearchIndex(benchmark::State& state) { ContactSearch<false>(state); }
void BM_ContactSearchWalk(benchmark::State& state) { ContactSearch<true>(state); }
BENCHMARK(BM_ContactSearchIndex)->ArgName("members")->Arg(600)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactSearchWalk)->ArgName("members")->Arg(600)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);

// A list of n distinct parts of three rows (lengths 1 mm apart), then the search for each part's
// equal earlier part as the clean-up runs it part by part.
void FillDistinctParts(int n) {
  ResetProgramState();
  auto& L = MachineProcessingList;
  std::mt19937 rng(3);
  std::vector<float> lengths;
  for (int i = 0; i < n; ++i) lengths.push_back(3.0f + 0.001f * static_cast<float>(i));
  std::shuffle(lengths.begin(), lengths.end(), rng);
  for (int i = 0; i < n; ++i) {
    NextMachineListRow();
    const int32_t h = MachineProcessingCount;
    L.Kind[h] = -801, L.P1[h] = static_cast<float>(i + 1), L.P3[h] = 0.2f, L.P5[h] = 0.1f, L.P11[h] = lengths[i];
    for (int c = 0; c < 2; ++c) {
      NextMachineListRow();
      const int32_t r = MachineProcessingCount;
      L.Kind[r] = i + 1, L.P1[r] = 1, L.P2[r] = static_cast<float>(c), L.P4[r] = 0.09f, L.P5[r] = c * lengths[i];
    }
  }
}

template <bool kWalk>
void EqualSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  FillDistinctParts(n);
  int64_t found = 0;
  for (auto _ : state) {
    ClearEqualPartIndex();
    for (int32_t h = 1; h <= MachineProcessingCount; h += 3) {
      const int32_t saved = MachineProcessingCount;
      MachineProcessingCount = h + 2;  // the part is the last one of the list while it is cleaned up
      const int32_t k = kWalk ? FindEqualEarlierPartByWalk(h) : FindEqualEarlierPart(h);
      if (!kWalk) IndexMachinePart(h);
      MachineProcessingCount = saved;
      found += k;
    }
  }
  benchmark::DoNotOptimize(found);
}
void BM_EqualPartIndex(benchmark::State& state) { EqualSearch<false>(state); }
void BM_EqualPartWalk(benchmark::State& state) { EqualSearch<true>(state); }
BENCHMARK(BM_EqualPartIndex)->ArgName("parts")->Arg(1000)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualPartWalk)->ArgName("parts")->Arg(1000)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_Transfer", {"BM_TransferRaw"}},
                               {"BM_EqualPartIndex", {"BM_EqualPartWalk"}},
                               {"BM_ContactSearchIndex", {"BM_ContactSearchWalk"}}},
                              "members");
}
