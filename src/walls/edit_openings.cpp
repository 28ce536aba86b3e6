#include "walls/edit_openings.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/command_state.h"

namespace vovida {

void EditOpenings(float& a1, float& a2, float& a3, float& a4, float& code) {
  EditOpeningsCalls.push_back({a1, a2, a3, a4, VbRoundInt32(code), OpArg19, CurrentTool});
}

void ResetEditOpeningsState() { EditOpeningsCalls.clear(); }

}  // namespace vovida
