#include "geometry/roof_geometry_3d.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void RoofGeometry3DOps() {
  auto arg = [](float v) { return std::isfinite(v) && std::fabs(v) < 2e9f ? VbRoundInt32(v) : 0; };
  RoofGeometryRequests.push_back({arg(OpCode), arg(OpArg1), arg(OpArg2)});
}

void ResetRoofGeometry3DState() { RoofGeometryRequests.clear(); }

}  // namespace vovida
