#include "machines/writers/processing_list_ops.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "machines/machine_transfer_state.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"

namespace vovida {

namespace processing_list_ops_detail {

bool Live(int32_t row) { return MachineProcessingList.State[row] >= -2; }

void Classify(int32_t row) {
  if (row < 1 || row > MachineProcessingRows) return;
  const auto& L = MachineProcessingList;
  const int32_t kind = VbRoundInt32(L.P1[row]);
  const int32_t p = L.P7[row];
  bool cannot = false;
  switch (kind) {
    case 2:
    case 3: cannot = p == 1 || p == 2 || p == 4; break;
    case 4: cannot = (p == 1 || p == 4) && VbRoundInt32(SettingsMatrix(5, 26)) == 3 && L.P9[row] > 0; break;
    case 12:
    case 13:
    case 14:
    case 19: cannot = p == 2 || p == 3 || p == 4; break;
    case 22: cannot = p == 4; break;
    default: break;
  }
  if (cannot) OpArg3 = 0;
}

void Turn() {
  auto& L = MachineProcessingList;
  const int32_t s = MachinePartStart, c = std::min(MachineProcessingCount, MachineProcessingRows);
  if (s < 0 || s >= c) return;
  double length = 0;
  bool found = false;
  for (int32_t i = s + 1; i <= c; ++i) {
    if (!Live(i)) continue;
    if (VbRoundInt32(L.P1[i]) == 1 && L.P2[i] > 1) continue;
    length = found ? std::max<double>(length, L.P5[i]) : L.P5[i];
    found = true;
  }
  const double hP5 = s >= 1 ? L.P5[s] : 0.0;
  for (int32_t i = s + 1; i <= c; ++i) {
    if (!Live(i)) continue;
    const int32_t kind = VbRoundInt32(L.P1[i]);
    const int32_t variant = VbRoundInt32(L.P2[i]);
    if (kind == 1 && variant > 1 && variant != 5) {
      if (variant == 10 || variant == 11) L.P5[i] = static_cast<float>(length);
      continue;
    }
    L.P5[i] = static_cast<float>(length - L.P5[i]);
    switch (kind) {
      case 1:
        if (variant == 0 || variant == 1) {
          L.P2[i] = variant == 0 ? 1.0f : 0.0f;
          L.P4[i] = 0.18f - L.P4[i];
          if (std::fabs(L.P6[i]) > 0.001f)
            L.P5[i] = static_cast<float>(L.P5[i] - TanDeg(L.P6[i] * 1000.0) * hP5 / SinDeg(L.P4[i] * 1000.0));
        } else if (variant == 5) {
          static const int16_t Turned[5] = {0, 3, 4, 1, 2};
          const float oldP4 = L.P4[i];
          L.P2[i] = 6;
          const int16_t old7 = L.P7[i];
          if (old7 >= 1 && old7 <= 4) L.P7[i] = Turned[old7];
          L.State[i] = L.P7[i] == 1 ? 1 : 0;
          L.P5[i] = static_cast<float>(L.P5[i] - 2 * L.P3[i] / TanDeg(oldP4 * 1000.0));
          float p4 = oldP4 + 0.18f;
          if (p4 > 0.36f) p4 -= 0.36f;
          L.P4[i] = p4;
        }
        break;
      case 25:
        if (variant == 0 || variant == 1) L.P2[i] = variant == 0 ? 1.0f : 0.0f;
        else if (variant == 2) L.P5[i] = 0;
        break;
      case 2:
        if (variant == 0 || variant == 6) L.P4[i] = 0.09f - L.P4[i];
        break;
      case 5:
        L.P5[i] -= L.P8[i];
        if (variant == 0 || variant == 1) L.P2[i] = variant == 0 ? 1.0f : 0.0f;
        else if (variant == 2) L.P3[i] = static_cast<float>(hP5 - L.P3[i]);
        break;
      case 6:
        break;
      case 16: {
        static const int Pairs[8] = {0, 0, 0, 0, 5, 4, 7, 6};
        if (variant >= 4 && variant <= 7) L.P2[i] = static_cast<float>(Pairs[variant]);
        break;
      }
      default:
        L.State[i] = -3;
        break;
    }
  }
}

// Copies the 16 moved columns of row `from` to row `to`.
void CopyRow(int32_t from, int32_t to) {
  auto& L = MachineProcessingList;
  L.P1[to] = L.P1[from], L.P5[to] = L.P5[from], L.P8[to] = L.P8[from], L.P2[to] = L.P2[from];
  L.P3[to] = L.P3[from], L.P4[to] = L.P4[from], L.Kind[to] = L.Kind[from], L.Side[to] = L.Side[from];
  L.P6[to] = L.P6[from], L.State[to] = L.State[from], L.Flag[to] = L.Flag[from], L.P9[to] = L.P9[from];
  L.P10[to] = L.P10[from], L.P11[to] = L.P11[from], L.P7[to] = L.P7[from], L.Group[to] = L.Group[from];
}

void SaveOrRestore(bool save) {
  MachinePartStart = VbRoundInt32(OpArg1);
  const int64_t s = MachinePartStart, c = MachineProcessingCount;
  if (s < 0 || c <= s) return;
  const int64_t shift = 2 * (c - s) + 5;
  if (c + shift > MachineProcessingRows) return;  // the save area would not fit into the list
  for (int64_t i = s + 1; i <= c; ++i) {
    if (save) CopyRow(static_cast<int32_t>(i), static_cast<int32_t>(i + shift));
    else CopyRow(static_cast<int32_t>(i + shift), static_cast<int32_t>(i));
  }
}

}  // namespace processing_list_ops_detail

void MachineProcessingListOps() {
  using namespace processing_list_ops_detail;
  OpArg3 = 3;
  switch (VbRoundInt32(OpCode)) {
    case 1: Classify(VbRoundInt32(OpArg1)); break;
    case 2: Turn(); break;
    case 3: SaveOrRestore(true); break;
    case 4: SaveOrRestore(false); break;
    default: break;
  }
}

}  // namespace vovida
