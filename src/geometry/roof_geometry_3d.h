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
// OpCode 9, the point (OpArg7, OpArg1, OpArg2) and a member in OpArg8: OpArg11 = 1 when the point
// lies within one of the member's type-14 processing faces; until that test is built the request
// is kept and OpArg11 = 0 (not inside).
void RoofGeometry3DOps();

void ResetRoofGeometry3DState();

}  // namespace vovida
