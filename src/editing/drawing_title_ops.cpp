#include "editing/drawing_title_ops.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void DrawingTitleOps() {
  const int32_t op = VbRoundInt32(OpCode);
  DrawingTitleOpCalls.push_back(op);
  if (op == 6) OpArg1 = OpArg2 = 0;
}

}  // namespace vovida
