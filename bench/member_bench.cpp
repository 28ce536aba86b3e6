// Timber members: creating 1,000 members in the floor plan, and cutting every face of 1,000
// members by their four cut rows. Creating 1,000 to 20,000 members against a raw scan that, for
// every new member, walks the chain of the members made before it and reads their end points (what
// the duplicate and overlap tests of member creation cost without the index of members by
// position); the ratios and the growth exponents over the number of members are printed at the end.
#include <benchmark/benchmark.h>

#include "ratio_report.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/face_cut.h"
#include "geometry/member_parts.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/settings_matrix.h"
#include "program_state.h"

namespace vovida {
namespace {

constexpr int kMembers = 1000;
constexpr float kLength = 4, kWidth = 0.08f, kHeight = 0.2f;

// Member i: a rafter of a 40 x 25 grid, sloped at 30 degrees, with its second edge beside it.
CreateMemberArgs Rafter(int i) {
  const float x = static_cast<float>(i % 40) * 0.6f, y = static_cast<float>(i / 40) * 5.0f;
  const float rise = kLength * 0.57735f;
  CreateMemberArgs a;
  a.X1 = x, a.Y1 = y, a.Z1 = 2.5f;
  a.X2 = x + kLength, a.Y2 = y, a.Z2 = 2.5f + rise;
  a.Category = 10, a.CodeValue = 3, a.Width = kWidth, a.Height = kHeight;
  a.X3 = a.X2, a.Y3 = y - kWidth, a.X4 = x, a.Y4 = y - kWidth;
  const float dx = kHeight * 0.5f;  // the lower edges lie height x sin 30 further along
  a.X5 = x + dx, a.Y5 = y, a.X6 = a.X2 + dx, a.Y6 = y;
  a.X7 = a.X2 + dx, a.Y7 = y - kWidth, a.X8 = x + dx, a.Y8 = y - kWidth;
  return a;
}

void Start() {
  ResetProgramState();
  WriteProjectStartRows();
  SettingsMatrix(8, 3) = 0.03f;
}

void BM_CreateThousandMembers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Start();
    state.ResumeTiming();
    for (int i = 0; i < kMembers; ++i) {
      CreateMemberArgs a = Rafter(i);
      CreateMember(a);
      benchmark::DoNotOptimize(a.Result);
    }
  }
  state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_CreateThousandMembers)->Unit(benchmark::kMillisecond);

void MemberCounts(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 2000, 5000, 10000, 20000}) b->Arg(n);
  b->ArgNames({"members"})->Unit(benchmark::kMillisecond);
}

void BM_CreateMembers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Start();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      CreateMemberArgs a = Rafter(i);
      CreateMember(a);
      benchmark::DoNotOptimize(a.Result);
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateMembers)->Apply(MemberCounts);

// The raw scan on the same scene: for member i, every row of the chain below its head is read and
// its end points compared with the new member's first point.
void BM_RawScanPerMember(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Start();
  std::vector<int32_t> heads;
  for (int i = 0; i < n; ++i) {
    CreateMemberArgs a = Rafter(i);
    CreateMember(a);
    heads.push_back(a.Result);
  }
  const auto& t = ElementTable;
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (auto _ : state) {
    int64_t near = 0;
    for (int i = 0; i < n; ++i) {
      const CreateMemberArgs a = Rafter(i);
      if (heads[i] <= 0) continue;
      WalkChain(t.Link[heads[i]], tail, [&](int32_t r) {
        near += (std::fabs(t.X1[r] - a.X1) <= 0.001f && std::fabs(t.Y1[r] - a.Y1) <= 0.001f) ||
                (std::fabs(t.X2[r] - a.X1) <= 0.001f && std::fabs(t.Y2[r] - a.Y1) <= 0.001f);
        return true;
      });
    }
    benchmark::DoNotOptimize(near);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RawScanPerMember)->Apply(MemberCounts);

// 1,000 members with four cut rows each: a start mitre, an end cut and a birdsmouth of two planes
// (seat and plumb cut).
std::vector<int32_t> MembersWithCuts() {
  Start();
  std::vector<int32_t> heads;
  for (int i = 0; i < kMembers; ++i) {
    CreateMemberArgs a = Rafter(i);
    CreateMember(a);
    const int32_t n = a.Result;
    // Give the member its axis row so that its cuts are kept as sub-rows.
    auto& t = ElementTable;
    t.Kind[n - 6] = 271;
    t.X1[n - 6] = a.X1, t.Y1[n - 6] = a.Y1, t.Z1[n - 6] = a.Z1;
    t.X2[n - 6] = a.X2 - a.X1, t.Y2[n - 6] = 0, t.Z2[n - 6] = a.Z2 - a.Z1;
    MemberCutFrame f;
    ComputeMemberCutFrame(n, f);
    auto at = [&](double s, double across, double down) {
      return f.S + s * f.u - across * f.e1 - down * f.e2;
    };
    int32_t tail = n + 7;
    double v[5] = {};
    int16_t flag = 0;
    auto cut = [&](Vector3 p1, Vector3 p2, Vector3 p3, Vector3 q, int mode) {
      MemberSubRowOps(n, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, q.x, q.y, q.z, v[0], v[1], v[2], v[3],
                      v[4], flag, mode, tail);
    };
    cut(at(0.3, 0, 0), at(0.3, 1, 0), at(0.45, 0, 0.2), at(-1, 0, 0), 1);                    // start mitre
    cut(at(4.3, 0, 0), at(4.3, 1, 0), at(4.25, 0, 0.2), at(6, 0, 0), 1);                    // end cut
    cut(at(0, 0, 0.12), at(1, 0, 0.12), at(1, 1, 0.12), at(1, 0, 1), 2);                    // seat
    cut(at(1.2, 0, 0), at(1.2, 1, 0), at(1.2, 0, 1), at(0.5, 0, 0), 3);                     // plumb cut
    heads.push_back(n);
  }
  return heads;
}

void LoadFace(int face, double length) {
  const double w = kWidth, h = kHeight;
  const double boxes[6][4][3] = {
      {{0, 0, 0}, {length, 0, 0}, {length, -w, 0}, {0, -w, 0}},            // top
      {{0, 0, -h}, {0, -w, -h}, {length, -w, -h}, {length, 0, -h}},        // bottom
      {{0, 0, 0}, {0, 0, -h}, {length, 0, -h}, {length, 0, 0}},            // reference side
      {{0, -w, 0}, {length, -w, 0}, {length, -w, -h}, {0, -w, -h}},        // far side
      {{0, 0, 0}, {0, -w, 0}, {0, -w, -h}, {0, 0, -h}},                    // start
      {{length, 0, 0}, {length, 0, -h}, {length, -w, -h}, {length, -w, 0}} // end
  };
  for (int k = 0; k < 4; ++k) {
    PointBuffer.Code[1 + k] = static_cast<float>(boxes[face][k][0]);
    PointBuffer.Attr1[1 + k] = static_cast<float>(boxes[face][k][1]);
    PointBuffer.Attr2[1 + k] = static_cast<float>(boxes[face][k][2]);
  }
  PointBuffer.Count = 4;
}

void BM_CutFacesOfThousandMembers(benchmark::State& state) {
  const std::vector<int32_t> heads = MembersWithCuts();
  int64_t points = 0;
  for (auto _ : state) {
    for (const int32_t n : heads) {
      int32_t tail = 0;
      CollectMemberParts(n, 10, 0, tail);
      const double length = 4.7;  // the box reaches past both end cuts
      for (int face = 0; face < 6; ++face) {
        LoadFace(face, length);
        for (int32_t i = 1; i <= PartListCount && PointBuffer.Count >= 2; ++i) {
          OpArg3 = static_cast<float>(i);
          int32_t r = ElementTable.Mark[i];
          ComputeMemberBody3D(r, kWidth, kHeight, 0);
        }
        points += PointBuffer.Count;
      }
    }
  }
  benchmark::DoNotOptimize(points);
  state.SetItemsProcessed(state.iterations() * kMembers * 6);
  state.counters["points per face"] =
      static_cast<double>(points) / static_cast<double>(state.iterations() * kMembers * 6);
}
BENCHMARK(BM_CutFacesOfThousandMembers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_CreateMembers", {"BM_RawScanPerMember"}}}, "members");
}
