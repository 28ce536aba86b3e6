#include "roof/profile_support/profile_update.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void RoofProfileUpdateOps() {
  ProfileUpdateRequests.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1)});
}

}  // namespace vovida
