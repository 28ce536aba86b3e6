#include "roof/profile_tools/eaves_step_tool.h"

#include "model/project_file.h"
#include "model/element_table.h"
#include "state/profile_tool_state.h"

namespace vovida {

void xtoolnr20(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)ev_nr, (void)inp_nr, (void)a, (void)b;
  auto p = [](int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; };
  EavesStepCalls.push_back({SelectedIndex, CurrentRefRecord, p(5), p(2), p(3), p(4), p(8), p(10), RafterEndCutKind});
  SelectedIndex = SelectedIndex == -1 ? 0 : 16;
}

}  // namespace vovida
