#include "roof/profile_tools/ridge_batten_tools.h"

#include "model/element_table.h"
#include "state/profile_tool_state.h"

namespace vovida {

void xtoolnr21(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)b;
  RidgeBattenToolCalls.push_back({21, ev_nr, inp_nr, SelectedIndex, CurrentRefRecord, a});
}

void xtoolnr22(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)b;
  RidgeBattenToolCalls.push_back({22, ev_nr, inp_nr, SelectedIndex, CurrentRefRecord, a});
}

}  // namespace vovida
