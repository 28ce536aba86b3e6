#include "walls/opening_panels.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/element_input_registers.h"

namespace vovida {

void BeamOpeningPanelOps() {
  const int32_t op = VbRoundInt32(OpCode);
  OpeningPanelRequests.push_back("BeamOpeningPanelOps " + std::to_string(op));
  switch (op) {
    case 1: MemberProfileTool = 39; break;
    case 2: MemberProfileTool = 38; break;
    case 3: MemberProfileTool = 12; break;
    case 4: MemberProfileTool = 13; break;
    case 5: MemberProfileTool = 9; break;
    case 6: MemberProfileTool = 18; break;
    default: break;
  }
}

void ShowNewElementPanel() { OpeningPanelRequests.push_back("ShowNewElementPanel " + std::to_string(VbRoundInt32(OpCode))); }

void ResetOpeningPanelsState() { OpeningPanelRequests.clear(); }

}  // namespace vovida
