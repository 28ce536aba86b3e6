#include "roof/profile_tools/chimney_trimmer_tool.h"

#include "model/element_table.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"

namespace vovida {

void EditRoofProfileChimneyTrimmer(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)a, (void)b;
  const auto& p = ProfileToolParams;
  ChimneyTrimmerToolCalls.push_back({ev_nr, inp_nr, CurrentRefRecord, WorkLong4, p[0], p[1], p[3], p[4], p[5]});
}

}  // namespace vovida
