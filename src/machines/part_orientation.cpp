#include "machines/part_orientation.h"

#include <utility>

#include "state/machine_processing_list.h"
#include "state/work_registers.h"

namespace vovida {

void ReorientMachinePart(int32_t turn, int32_t mode) {
  PartOrientationRequests.emplace_back(turn, mode);
  if (mode != 1) return;
  auto& L = MachineProcessingList;
  const int32_t hr = WorkLong25;
  if (hr < 1 || hr > MachineProcessingCount) return;
  if (turn % 2 == 1) std::swap(L.P3[hr], L.P5[hr]);
  for (int32_t r = hr + 1; r <= MachineProcessingCount; ++r)
    if (L.State[r] >= -2) L.State[r] = 3;
}

void ResetPartOrientationState() { PartOrientationRequests.clear(); }

}  // namespace vovida
