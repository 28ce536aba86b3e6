#include "geometry/member_processing_ops.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void MemberProcessingOps() { MemberProcessingOpsCalls.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1)}); }

void ResetMemberProcessingOpsState() { MemberProcessingOpsCalls.clear(); }

}  // namespace vovida
