#include "roof/profile_tools/round_rafters.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/profile_tool_state.h"

namespace vovida {

void EditRoundRafters() { RoundRafterCalls.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1), RafterShape}); }

}  // namespace vovida
