#include "roof/roof_layer_stack.h"

#include "base/param_block.h"

namespace vovida {

void RoofLayerStackOps() {
  if (OpCode == 7) OpArg2 = 0;
}

}  // namespace vovida
