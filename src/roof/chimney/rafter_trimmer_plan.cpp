#include "roof/chimney/rafter_trimmer_plan.h"

#include "state/main_window_state.h"
#include "state/work_registers.h"

namespace vovida {

void RafterTrimmerInPlan(float& a, float& b, float& c, float& d) {
  (void)a, (void)b, (void)c, (void)d;
  RafterTrimmerInPlanCalls.push_back({WorkLong1, WorkLong4, WorkLong2, WorkLong5, WorkLong7, CurrentOwnerRecord});
}

}  // namespace vovida
