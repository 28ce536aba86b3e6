#include "roof/profile_support/profile_tool_edit.h"

#include "base/vb_math.h"
#include "base/param_block.h"

namespace vovida {

void ApplyProfileToolEdit(int32_t mode, int32_t head) {
  ProfileToolEditRequests.push_back({mode, head, VbRoundInt32(OpCode), VbRoundInt32(OpArg1)});
}

}  // namespace vovida
