#include "geometry/roof_geometry_3d.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void RoofGeometry3DOps() {
  auto arg = [](float v) { return std::isfinite(v) && std::fabs(v) < 2e9f ? VbRoundInt32(v) : 0; };
  RoofGeometryRequests.push_back({arg(OpCode), arg(OpArg1), arg(OpArg2)});
  // The point test of the type-14 processing faces answers "not inside" until it is built.
  if (arg(OpCode) == 9) OpArg11 = 0;
}

void ResetRoofGeometry3DState() { RoofGeometryRequests.clear(); }

}  // namespace vovida
