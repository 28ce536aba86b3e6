#include "roof/profile_tools/tile_division_tool.h"

#include "model/element_table.h"
#include "state/profile_tool_state.h"

namespace vovida {

void xtoolnr14(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)inp_nr, (void)a, (void)b;
  TileDivisionCalls.push_back({ev_nr, SelectedIndex, CurrentRefRecord, ToolBatchRun});
}

}  // namespace vovida
