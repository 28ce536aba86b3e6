#include "geometry/trim_services.h"

#include <string>

#include "base/param_block.h"
#include "geometry/member_trim.h"

namespace vovida {

void TrimRoofFace(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                  int32_t& auxRecord, int32_t& memberRow, float& auxValue, int32_t& mode) {
  TrimRoofFaceCalls.push_back({pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode});
  PendingTrimRequests.push_back("TrimRoofFace " + std::to_string(mode));
}

void TrimAlongPolyline() {
  PendingTrimRequests.push_back("TrimAlongPolyline " + std::to_string(static_cast<int>(OpCode)));
}

}  // namespace vovida
