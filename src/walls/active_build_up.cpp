#include "walls/active_build_up.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void ApplyActiveBuildUp() { ActiveBuildUpRequests.push_back(VbRoundInt32(OpCode)); }

}  // namespace vovida
