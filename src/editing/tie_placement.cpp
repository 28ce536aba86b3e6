#include "editing/tie_placement.h"

#include "base/param_block.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {

void TiePlacementOps() {
  if (OpCode != 1 && OpCode != 2) return;
  TiePlacementRequests.push_back({static_cast<int32_t>(OpCode), static_cast<int32_t>(OpArg1), WorkLong1, WorkLong3,
                                  WorkLong4, WorkLong6, TieWidth});
}

}  // namespace vovida
