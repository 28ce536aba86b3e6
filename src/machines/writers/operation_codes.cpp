#include "machines/writers/operation_codes.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"

namespace vovida {

void AssignMachineOperationCodes() {
  if (VbRoundInt32(OpCode) != 1) return;
  auto& L = MachineProcessingList;
  const int32_t k = VbRoundInt32(OpArg5), head = WorkLong25;
  if (k < 1 || k > MachineProcessingCount || head < 1 || head >= k) return;
  if (L.State[k] < -2) return;
  const int32_t type = VbRoundInt32(L.P1[k]);
  if (type == 900 || type == 901) {
    L.P1[k] = 3;
    L.P2[k] = L.P7[k] == 0 ? 5.0f : 4.0f;
    L.P8[k] = L.P5[head] + 0.005f;
  }
}

}  // namespace vovida
