#include "state/machine_processing_list.h"

namespace vovida {

void ResetMachineProcessingList() {
  MachinePartHeader = MachinePartHeaderColumns{};
  auto& m = MachineProcessingList;
  constexpr std::size_t n = MachineProcessingRows + 1;
  for (auto* c : {&m.P1, &m.P2, &m.P3, &m.P4, &m.P5, &m.P6, &m.P8, &m.P9, &m.P10, &m.P11})
    platform::ResetZeroColumn(*c, n - 1);
  platform::ResetZeroColumn(m.P7, n - 1);
  for (auto* c : {&m.Group, &m.Kind, &m.Side, &m.State, &m.Library, &m.EndMark, &m.Member, &m.Flag})
    platform::ResetZeroColumn(*c, n - 1);
  MachineProcessingCount = 0;
  for (auto* c : {&ProjectedSegments.X1, &ProjectedSegments.Y1, &ProjectedSegments.X2, &ProjectedSegments.Y2})
    c->assign(101, 0.0f);
}

}  // namespace vovida
