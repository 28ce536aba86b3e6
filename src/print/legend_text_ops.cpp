#include "print/legend_text_ops.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void LegendTextOps() { LegendTextRequests.push_back(VbRoundInt32(OpCode)); }

}  // namespace vovida
