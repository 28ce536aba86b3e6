#include "roof/roof_layer_stack.h"

#include "base/param_block.h"

namespace vovida {

void RoofLayerStackOps() {
  const auto op = static_cast<int32_t>(OpCode);
  if (op == 7) OpArg2 = 0;
  if (op == 1)
    RoofLayerStackRequests.push_back({1, static_cast<int32_t>(OpArg9), static_cast<int32_t>(OpArg1), OpArg2, OpArg3,
                                      OpArg4, OpArg5, OpArg6, OpArg8});
  if (op == 3) RoofLayerStackRequests.push_back({3, static_cast<int32_t>(OpArg1)});
}

}  // namespace vovida
