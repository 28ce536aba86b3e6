#include <string>

#include "geometry/member_trim.h"
#include "geometry/member_trim_parts.h"

namespace vovida {

// The processings that no longer lie on the member are found by the build-up geometry, which
// member geometry does not reach yet: the request is recorded and nothing is removed.
void CleanUpAfterEndMove(float, float, float, float, int32_t, int32_t& trimMode) {
  PendingTrimRequests.push_back("TrimMembersToTarget " + std::to_string(trimMode));
}

}  // namespace vovida
