// Member solids: loading 1,000 members as solids, the Boolean of a rafter minus a purlin repeated
// 10,000 times, and the face clipping and cutting that the views run thousands of times, each with
// the number of heap allocations per call (the routines keep to their fixed stores). Each is
// measured against a plain reference on the same data in the same run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/param_block.h"
#include "geometry/create_member.h"
#include "geometry/face_cut.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid.h"
#include "geometry/plane_primitives.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "program_state.h"

// Heap allocations of the whole program, counted while a measured loop runs.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vovida {
namespace {

constexpr int kMembers = 1000;

CreateMemberArgs Rafter(int i) {
  const float x = static_cast<float>(i % 40) * 0.6f, y = static_cast<float>(i / 40) * 5.0f;
  CreateMemberArgs a;
  a.X1 = x, a.Y1 = y, a.Z1 = 2.3f, a.X2 = x, a.Y2 = y + 3, a.Z2 = 5.3f;
  a.Category = 10, a.CodeValue = 3, a.Width = 0.08f, a.Height = 0.2f;
  a.X3 = x + 0.08f, a.Y3 = y + 3, a.X4 = x + 0.08f, a.Y4 = y;
  a.X5 = x, a.Y5 = y, a.X6 = x, a.Y6 = y + 3, a.X7 = x + 0.08f, a.Y7 = y + 3, a.X8 = x + 0.08f, a.Y8 = y;
  return a;
}

CreateMemberArgs Purlin() {
  CreateMemberArgs a;
  a.X1 = 0, a.Y1 = 0, a.Z1 = 3.0f, a.X2 = 6, a.Y2 = 0, a.Z2 = 3.0f;
  a.Category = 50, a.CodeValue = 2, a.Width = 0.12f, a.Height = 0.16f;
  a.X3 = 6, a.Y3 = -0.12f, a.X4 = 0, a.Y4 = -0.12f, a.X5 = 0, a.Y5 = 0, a.X6 = 6, a.Y6 = 0;
  a.X7 = 6, a.Y7 = -0.12f, a.X8 = 0, a.Y8 = -0.12f;
  return a;
}

std::vector<int32_t> Members(int count = kMembers) {
  ResetProgramState();
  WriteProjectStartRows();
  std::vector<int32_t> heads;
  for (int i = 0; i < count; ++i) {
    CreateMemberArgs a = Rafter(i);
    CreateMember(a);
    heads.push_back(a.Result);
  }
  return heads;
}

void Frame(int32_t n) {
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  OpPoint7X = f.A0X, OpPoint7Y = f.A0Y, OpPoint7Z = f.A0Z;
  OpPoint8X = MemberFrame.WX, OpPoint8Y = MemberFrame.WY, OpPoint8Z = MemberFrame.WZ;
  OpPoint9X = MemberFrame.UX, OpPoint9Y = MemberFrame.UY, OpPoint9Z = MemberFrame.UZ;
  OpPoint10X = MemberFrame.VX, OpPoint10Y = MemberFrame.VY, OpPoint10Z = MemberFrame.VZ;
}

void Load(int op, int32_t n) {
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(n);
  BuildMemberSolid();
}

void BM_SolidsOfThousandMembers(benchmark::State& state) {
  const auto heads = Members();
  long allocations = 0, calls = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    for (int32_t n : heads) {
      PointCursor4 = 40000;
      Load(1, n);
      benchmark::DoNotOptimize(FaceGroupACount);
    }
    allocations += gAllocations.load() - before;
    calls += kMembers;
  }
  state.SetItemsProcessed(state.iterations() * kMembers);
  state.counters["allocations_per_solid"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_SolidsOfThousandMembers)->Unit(benchmark::kMillisecond);

// Reference: the same 1,000 boxes written as six faces of four corners straight from the member
// rows, without closing, orienting or measuring them.
void BM_ReferenceBoxFacesOfThousandMembers(benchmark::State& state) {
  const auto heads = Members();
  const auto& t = ElementTable;
  std::vector<float> out(kMembers * 6 * 5 * 3);
  for (auto _ : state) {
    size_t k = 0;
    for (int32_t n : heads) {
      const int32_t rows[4] = {n, n + 2, n + 4, n + 6};
      float c[8][3];
      for (int i = 0; i < 4; ++i) {
        const int32_t r = rows[i];
        c[2 * i][0] = t.X1[r], c[2 * i][1] = t.Y1[r], c[2 * i][2] = t.Z1[r];
        c[2 * i + 1][0] = t.X2[r], c[2 * i + 1][1] = t.Y2[r], c[2 * i + 1][2] = t.Z2[r];
      }
      static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}};
      for (const auto& f : faces) {
        out[k++] = 0, out[k++] = 0, out[k++] = 1;  // a header normal
        for (int v : f) out[k++] = c[v][0], out[k++] = c[v][1], out[k++] = c[v][2];
        k -= 0;
      }
      if (k + 90 > out.size()) k = 0;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_ReferenceBoxFacesOfThousandMembers)->Unit(benchmark::kMillisecond);

void BM_RafterMinusPurlinTenThousandTimes(benchmark::State& state) {
  ResetProgramState();
  WriteProjectStartRows();
  CreateMemberArgs p = Purlin(), r = Rafter(0);
  r.X1 = r.X2 = r.X5 = r.X6 = 2, r.X3 = r.X4 = r.X7 = r.X8 = 2.08f;
  r.Y1 = r.Y4 = r.Y5 = r.Y8 = -1, r.Y2 = r.Y3 = r.Y6 = r.Y7 = 2;
  CreateMember(p);
  CreateMember(r);
  const int32_t purlin = p.Result, rafter = r.Result;
  Frame(rafter);
  long allocations = 0, calls = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    for (int i = 0; i < 10000; ++i) {
      PointCursor4 = 40000;
      Load(1, rafter);
      Load(2, purlin);
      OpCode = 3;
      OpArg1 = 2;
      OpArg2 = static_cast<float>(rafter);
      BuildMemberSolid();
      benchmark::DoNotOptimize(FaceGroupACount);
    }
    allocations += gAllocations.load() - before;
    calls += 10000;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["allocations_per_boolean"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_RafterMinusPurlinTenThousandTimes)->Unit(benchmark::kMillisecond);

// Reference: loading the two solids alone, 10,000 times (the Boolean's share is the difference).
void BM_ReferenceLoadBothSolidsTenThousandTimes(benchmark::State& state) {
  ResetProgramState();
  WriteProjectStartRows();
  CreateMemberArgs p = Purlin(), r = Rafter(0);
  CreateMember(p);
  CreateMember(r);
  Frame(r.Result);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      PointCursor4 = 40000;
      Load(1, r.Result);
      Load(2, p.Result);
      benchmark::DoNotOptimize(FaceGroupBCount);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReferenceLoadBothSolidsTenThousandTimes)->Unit(benchmark::kMillisecond);

// The face clipping of the views: a square face clipped by a slab of two planes into the face
// collection, 10,000 times.
void BM_FaceClipping(benchmark::State& state) {
  ResetProgramState();
  CutPlaneFirst = 19950, CutPlaneLast = 19951;
  auto& b = PointBuffer;
  b.X[19950] = 0.25f, b.Code[19950] = -1;
  b.X[19951] = 0.75f, b.Code[19951] = 1;
  long allocations = 0, calls = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    FaceCollectionCount = 1;
    for (int i = 0; i < 10000; ++i) {
      const float pts[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k) b.X[k + 1] = pts[k][0], b.Y[k + 1] = pts[k][1], b.Z[k + 1] = 0;
      b.Count = 4;
      if (FaceCollectionCount > 500000) FaceCollectionCount = 1;
      BuildMemberFaces(0, 3);
    }
    allocations += gAllocations.load() - before;
    calls += 10000;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["allocations_per_face"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_FaceClipping)->Unit(benchmark::kMillisecond);

// Reference: the same clip written plainly (Sutherland-Hodgman against x = 0.25 and x = 0.75).
void BM_ReferenceFaceClipping(benchmark::State& state) {
  volatile double shift = 0;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
      const double s = shift + 1e-9 * i;
      double in[8][2] = {{s, 0}, {1 + s, 0}, {1 + s, 1}, {s, 1}}, mid[8][2], out[8][2];
      int n = 4, m = 0;
      auto clip = [](double (*src)[2], int count, double (*dst)[2], double x0, double sign) {
        int k = 0;
        for (int j = 0; j < count; ++j) {
          const double* a = src[j];
          const double* c = src[(j + 1) % count];
          const double da = sign * (a[0] - x0), dc = sign * (c[0] - x0);
          if (da >= 0) dst[k][0] = a[0], dst[k][1] = a[1], ++k;
          if ((da >= 0) != (dc >= 0)) {
            const double t = da / (da - dc);
            dst[k][0] = a[0] + t * (c[0] - a[0]), dst[k][1] = a[1] + t * (c[1] - a[1]), ++k;
          }
        }
        return k;
      };
      m = clip(in, n, mid, 0.25, 1);
      n = clip(mid, m, out, 0.75, -1);
      for (int k = 0; k < n; ++k) sum += out[k][0] + out[k][1];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReferenceFaceClipping)->Unit(benchmark::kMillisecond);

// Growth with size: the faces of every member of the floor plan collected and projected into a
// view, for 100, 400 and 1,600 members (the time per member should stay flat).
void BM_FloorPlanFaces(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Members(count);
  long allocations = 0, calls = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    OpPoint1X = 10, OpPoint1Y = -30, OpPoint1Z = 20;
    OpPoint2X = 0, OpPoint2Y = 0.8f, OpPoint2Z = -0.6f;
    OpPoint3X = 1, OpPoint3Y = 0, OpPoint3Z = 0;
    FaceCollectionCount = 1;
    BuildMemberFaces(0, 1);
    benchmark::DoNotOptimize(FaceCollectionCount);
    allocations += gAllocations.load() - before;
    ++calls;
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["entries"] = FaceCollectionCount;
  state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_FloorPlanFaces)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

// Plane primitives and the cut of a member face by one cut row, with their allocations.
void BM_PlaneAndFaceCut(benchmark::State& state) {
  ResetProgramState();
  WriteProjectStartRows();
  const auto heads = Members();
  long allocations = 0, calls = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    for (int i = 0; i < 10000; ++i) {
      double nx = 0, ny = 0, nz = 0;
      int flag = 0;
      PlaneFromPoints(0.0, 0.0, 0.0, 1.0, 0.0, 0.1 * (i % 7), 0.0, 1.0, 0.0, nx, ny, nz, flag);
      double x = 0, y = 0, z = 0;
      IntersectLinePlane(0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.5, 0.5, -1.0, 0.5, 0.5, 1.0, x, y, z, flag);
      benchmark::DoNotOptimize(nz + z);
    }
    allocations += gAllocations.load() - before;
    calls += 10000;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_PlaneAndFaceCut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida
