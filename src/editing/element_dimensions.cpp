#include "editing/element_dimensions.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void RegenerateElementDimensions(float& y1, float& y2) {
  ElementDimensionRequests.push_back({VbRoundInt32(OpCode), y1, y2});
}

void ResetElementDimensionsState() { ElementDimensionRequests.clear(); }

}  // namespace vovida
