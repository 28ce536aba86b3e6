// The roof and 3D operations of the kernel that other issues complete (RoofGeometry3DOps). Until
// then the requests are kept so that their callers and tests see them.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct RoofGeometryRequest {
  int32_t op = 0, arg1 = 0, arg2 = 0;
};
inline std::vector<RoofGeometryRequest> RoofGeometryRequests;

// OpCode 4, OpArg1 = a member head, OpArg2 = its SubCode: prepares the member's roof geometry for
// the single-member views (kept as a request).
void RoofGeometry3DOps();

void ResetRoofGeometry3DState();

}  // namespace vovida
