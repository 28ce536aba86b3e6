#include "component/face_processing.h"

#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"

namespace vovida {

float ComputeFaceProcessingWithComponent(PartPlacement& member, PartPlacement& processing, int32_t machineType,
                                         int32_t code, std::vector<FacePointRecord>& points, int32_t n,
                                         const std::array<double, 4>& sizes, FaceProcessingAnswer& answer) {
  answer = FaceProcessingAnswer{};
  answer.A[0] = -1;
  answer.B[0] = -1;
  if (n < 0 || !EnsureKorVovida()) return answer.A[0];
  korvovida::SizePointArrayCall size{&points, n};
  if (KorVovida().SizePointArray(size) == korvovida::Result::NotAvailable) return answer.A[0];
  if (static_cast<int32_t>(points.size()) < n + 1) points.resize(static_cast<size_t>(n) + 1);
  korvovida::ComputeFaceProcessingCall call;
  call.Member = &member;
  call.Processing = &processing;
  call.MachineType = machineType;
  call.Code = code;
  call.Count = n;
  call.Points = &points;
  call.Size1 = sizes[0], call.Size2 = sizes[1], call.Size3 = sizes[2], call.Size4 = sizes[3];
  call.Answer = &answer;
  if (KorVovida().ComputeFaceProcessing(call) == korvovida::Result::NotAvailable) {
    answer = FaceProcessingAnswer{};
    answer.A[0] = -1;
    answer.B[0] = -1;
  }
  return answer.A[0];
}

bool QueryProcessingSidesWithComponent(int32_t h, const float points[6][3], bool& first, bool& second) {
  first = second = false;
  if (!EnsureKorVovida()) return false;
  korvovida::QueryProcessingSidesCall call;
  call.Member = h;
  for (int i = 0; i < 6; ++i) {
    call.Points[i][0] = points[i][0];
    call.Points[i][1] = -points[i][1];
    call.Points[i][2] = points[i][2];
  }
  if (KorVovida().QueryProcessingSides(call) == korvovida::Result::NotAvailable || call.Success == 0) return false;
  first = call.First != 0;
  second = call.Second != 0;
  return true;
}

}  // namespace vovida
