#include "geometry/processing_between_members.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void AddProcessingBetweenMembers() { ProcessingBetweenMembersCalls.push_back(VbRoundInt32(OpCode)); }

}  // namespace vovida
