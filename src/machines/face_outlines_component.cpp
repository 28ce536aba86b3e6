#include "machines/face_outlines_component.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/member_faces.h"
#include "geometry/point_buffer.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"

namespace vovida {

namespace face_outlines_component_detail {

// Appends a row of zeros but Kind and State; false when the list is full.
bool AppendRow(int32_t kind) {
  if (!NextMachineListRow()) return false;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = L.P2[r] = L.P3[r] = L.P4[r] = L.P5[r] = L.P6[r] = 0;
  L.P7[r] = 0;
  L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
  L.Group[r] = L.Side[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = L.Flag[r] = 0;
  L.Kind[r] = kind;
  L.State[r] = 1;
  return true;
}

}  // namespace face_outlines_component_detail

void SetPartPlacement(PartPlacement& r, const float p[3], const float w[3], const float v[3], const float u[3]) {
  const float* parts[4] = {p, w, v, u};
  for (int i = 0; i < 4; ++i) {
    r.Values[static_cast<size_t>(3 * i)] = parts[i][0];
    r.Values[static_cast<size_t>(3 * i + 1)] = -parts[i][1];
    r.Values[static_cast<size_t>(3 * i + 2)] = parts[i][2];
  }
}

void ConvertFaceOutlinesByComponent() {
  using namespace face_outlines_component_detail;
  const std::array<double, 4> sizes{OpArg1, OpArg2, OpArg3, OpArg4};
  OpArg1 = 0;
  const int32_t first = VbRoundInt32(OpArg5), last = VbRoundInt32(OpArg6);
  const int32_t n = last - first;
  if (n < 1 || first < 1 || last > PointBufferLast()) return;
  const auto& b = PointBuffer;
  std::vector<FacePointRecord> points(static_cast<size_t>(n) + 1);
  for (int32_t i = first; i <= last; ++i) {
    FacePointRecord& q = points[static_cast<size_t>(i - first)];
    if (i == first || b.Attr5[i] > 0) {
      if (i < FaceNormalLast) q = {FaceNormal.X[i], -FaceNormal.Y[i], FaceNormal.Z[i], 1000};
      else q.Flag = 1000;
    } else {
      q = {b.X[i - 1], -b.Y[i - 1], b.Attr2[i - 1], 0};
    }
  }
  const int32_t type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  FaceProcessingAnswer x;
  const float status = ComputeFaceProcessingWithComponent(PartPlacementRecord[0], PartPlacementRecord[1], type,
                                                          VbRoundInt32(OpArg8), points, n, sizes, x);
  if (status == -2) {
    OpArg1 = 1;
    return;
  }
  if (!(status > -1)) return;
  const int32_t kind = VbRoundInt32(OpArg7);
  auto& L = MachineProcessingList;
  const auto& A = x.A;
  const auto& B = x.B;
  if (type != 8) {
    if (!AppendRow(kind)) return;
    int32_t r = MachineProcessingCount;
    L.Side[r] = 1;
    L.P1[r] = A[0], L.P2[r] = A[1], L.P7[r] = static_cast<int16_t>(A[16]);
    L.P5[r] = A[2], L.P3[r] = A[3] / 1000, L.P4[r] = A[4] / 1000;
    L.P9[r] = A[7], L.P10[r] = A[8], L.P8[r] = A[6], L.P6[r] = A[5], L.P11[r] = A[9];
    L.Flag[r] = 7;
    if (B[0] > -1) {
      if (AppendRow(kind)) {
        r = MachineProcessingCount;
        L.P4[r] = B[4] / 1000, L.P1[r] = 2, L.P2[r] = OpCode == 2 ? 1004.0f : 1003.0f;
        L.P9[r] = A[7], L.P3[r] = B[3] / 1000, L.P5[r] = A[2], L.P8[r] = B[6] / 1000, L.P6[r] = A[5];
        L.Flag[r] = 7;
      }
    } else {
      L.P3[r] = A[3], L.P4[r] = A[4];
    }
  } else {
    if (!AppendRow(kind)) return;
    const int32_t r = MachineProcessingCount;
    L.Side[r] = 1;
    L.P4[r] = B[3] / 1000, L.P1[r] = A[0], L.P2[r] = A[1], L.P3[r] = A[3] / 1000, L.P10[r] = B[4] / 1000;
    L.P5[r] = A[2], L.P8[r] = A[8], L.P6[r] = A[7], L.Flag[r] = 7, L.P9[r] = B[8], L.P11[r] = B[9];
  }
  OpArg1 = 1;
}

void ResetFaceOutlinesState() {
  PartPlacementRecord[0] = PartPlacement{};
  PartPlacementRecord[1] = PartPlacement{};
}

}  // namespace vovida
