#include "walls/element_members.h"

#include "base/param_block.h"
#include "model/element_table.h"
#include "state/command_state.h"

namespace vovida {

void UpdateElementMembers() {
  ElementMembersRequests.push_back({PlanMode, CurrentOverlay, OpText, OpArg14});
}

void ResetElementMembersState() { ElementMembersRequests.clear(); }

}  // namespace vovida
