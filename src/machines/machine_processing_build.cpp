#include "machines/machine_processing_build.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"

namespace vovida {

namespace machine_processing_build_detail {

// Walks member m's processing chain (from the Owner of row m + 6 along Ref, deleted rows skipped,
// at most 150 steps) while the rows are processing rows, and asks test for each one.
template <class Test>
void WalkProcessings(int32_t m, Test test) {
  const auto& t = ElementTable;
  if (!t.IsRef(static_cast<int64_t>(m) + 6)) return;
  int32_t r = t.Owner[m + 6];
  for (int32_t step = 0; step < 150; ++step) {
    for (int32_t skip = 0; skip < 150 && t.IsRef(r) && t.State[r] == -3; ++skip) r = t.Ref[r];
    if (r <= 0 || !t.IsRef(r) || t.Kind[r] < 258 || r == m) return;
    if (test(r)) return;
    r = t.Ref[r];
  }
}

// Mode 4: no explicit pair of processing rows joins a to b.
void JointPairTest() {
  const auto& t = ElementTable;
  const int32_t a = VbRoundInt32(OpArg1), b = VbRoundInt32(OpArg2);
  OpFlag1 = -1;
  auto samePoint = [&](int32_t p, int32_t q) {
    return std::fabs(t.X1[p] - t.X1[q]) < 0.001 && std::fabs(t.Y1[p] - t.Y1[q]) < 0.001 &&
           std::fabs(t.Z1[p] - t.Z1[q]) < 0.001;
  };
  auto code = [&](int32_t r) { return t.IsRef(r) ? t.Param[r] : -1; };
  WalkProcessings(a, [&](int32_t h) {
    if (t.Kind[h] != 275 || t.State[h] < -2 || t.Owner[h] != a) return false;
    const int32_t c = code(h - 1);
    if (c > 99 || c == 98) return false;
    int32_t partner = 0;
    if ((c == 2 && code(h + 5) == 3) || (c == 4 && code(h + 5) == 5)) partner = h + 6;
    else if (c == 12 && code(h + 3) == 13) partner = h + 4;
    if (partner == 0 || !t.IsRef(partner) || !samePoint(h, partner) || t.Owner[partner] != b) return false;
    OpFlag1 = 0;
    return true;
  });
}

// Mode 11: square end cuts at the start and end that the part does not cut square yet.
void MissingSquareEndCuts() {
  auto& L = MachineProcessingList;
  WorkLong25 = VbRoundInt32(OpArg4);
  bool start = true, end = true;
  auto near = [](float v, double x) { return std::fabs(v - x) < 0.001; };
  for (int32_t r = WorkLong25 + 1; r <= MachineProcessingCount; ++r) {
    if (r < 1 || L.State[r] < -2) continue;
    const int32_t p1 = VbRoundInt32(L.P1[r]), p2 = VbRoundInt32(L.P2[r]);
    if (p1 == 15 && (p2 == 1 || p2 == 7 || p2 == 9) && near(L.P9[r], 90)) start = false;
    if (p1 == 15 && (p2 == 2 || p2 == 8 || p2 == 10) && near(L.P9[r], 90)) end = false;
    if (p1 == 16 && p2 == 4 && near(L.P4[r], 90)) start = false;
    if (p1 == 1 && p2 == 0 && near(L.P4[r], 0.09) && near(L.P6[r], 0)) start = false;
    if (p1 == 1 && p2 == 1 && near(L.P4[r], 0.09) && near(L.P6[r], 0)) end = false;
    if (p1 == 1 && p2 == 13 && near(L.P6[r], 0.09) && near(L.P8[r], 0.09)) start = false;
    if (p1 == 1 && p2 == 12 && near(L.P6[r], 0.09) && near(L.P8[r], 0.09)) end = false;
  }
  for (int pass = 0; pass < 2; ++pass) {
    if (!(pass == 0 ? start : end) || !NextMachineListRow()) continue;
    const int32_t r = MachineProcessingCount;
    L.P1[r] = 1, L.P2[r] = static_cast<float>(pass);
    L.P5[r] = pass == 0 ? OpArg2 - 0.005f : OpArg3 + 0.005f;
    L.P4[r] = 0.09f;
    L.P3[r] = L.P6[r] = L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
    L.P7[r] = 0;
    L.Side[r] = L.Flag[r] = L.Group[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = 0;
    L.Kind[r] = VbRoundInt32(OpArg1);
    L.State[r] = 1;
  }
}

}  // namespace machine_processing_build_detail

void BuildMachineProcessingList() {
  using namespace machine_processing_build_detail;
  switch (VbRoundInt32(OpArg9)) {
    case 9:
      if (VbRoundInt32(OpArg3) == 1 && VbRoundInt32(OpArg4) == 1) {
        const int32_t start = VbRoundInt32(OpArg1) == 1 ? 1 : 0;
        const int32_t end = VbRoundInt32(OpArg2) == 1 ? 1 : 0;
        OpArg1 = static_cast<float>(12 + start + 2 * end);
      }
      break;
    case 7:
      OpArg2 = OpArg3 = OpArg4 = 0;
      break;
    case 4:
      JointPairTest();
      break;
    case 11:
      MissingSquareEndCuts();
      break;
    default:
      break;
  }
}

}  // namespace vovida
