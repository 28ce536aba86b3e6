#include "editing/dimension_tool.h"

#include <cstdint>

#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "base/vb_math.h"

namespace vovida {

namespace dimension_tool_detail {

// The face's zero point: the first live kind-253 row with Ref = face, walking overlay 1's drawing
// chain from its newest row back to its first.
int32_t FindFaceZeroPoint(int32_t face) {
  const auto& t = ElementTable;
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (IsLiveState(t.State[r]) && t.Kind[r] == ElementKind::ReferencePoint && t.Ref[r] == face) {
      found = r;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace dimension_tool_detail

void DimensionToolOps(float /*x*/, float /*y*/) {
  if (OpCode != 2.0f) return;
  const int32_t found = dimension_tool_detail::FindFaceZeroPoint(VbRoundInt32(OpArg1));
  if (found != 0) OpArg2 = static_cast<float>(found);
}

void DimensionZeroPoint(int32_t element, bool ownFirst, double& x, double& y) {
  const auto& t = ElementTable;
  if (ownFirst) {
    OpCode = 2;
    OpArg1 = static_cast<float>(element);
    OpArg2 = 0;
    DimensionToolOps(0, 0);
    const int32_t r = VbRoundInt32(OpArg2);
    if (r > 0 && t.IsRef(r)) {
      x = t.X1[r];
      y = -static_cast<double>(t.Y1[r]);
      return;
    }
  }
  if (t.IsRef(1) && t.Kind[1] == ElementKind::ReferencePoint) {
    x = t.X1[1];
    y = -static_cast<double>(t.Y1[1]);
    return;
  }
  x = y = 0;
}

}  // namespace vovida
