#include "drawing/dimension_input.h"

#include <cstdio>

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void DimensionInputOps() {
  char text[100];
  std::snprintf(text, sizeof text, "DimensionInputOps %d (%g,%g)", static_cast<int>(VbRoundInt32(OpCode)),
                static_cast<double>(OpArg1), static_cast<double>(OpArg2));
  DimensionInputRequests.emplace_back(text);
}

}  // namespace vovida
