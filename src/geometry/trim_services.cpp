#include "geometry/trim_services.h"

#include <string>

#include "base/param_block.h"
#include "geometry/member_trim.h"

namespace vovida {

void TrimRoofFace(float&, float&, float&, float&, int32_t&, int32_t&, int32_t&, float&, int32_t& mode) {
  PendingTrimRequests.push_back("TrimRoofFace " + std::to_string(mode));
}

void TrimAlongPolyline() {
  PendingTrimRequests.push_back("TrimAlongPolyline " + std::to_string(static_cast<int>(OpCode)));
}

}  // namespace vovida
