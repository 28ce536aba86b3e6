#include "roof/profile_support/profile_member_ops.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void RoofProfileMemberOps() {
  RoofProfileMemberRequests.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1), VbRoundInt32(OpArg2)});
}

}  // namespace vovida
