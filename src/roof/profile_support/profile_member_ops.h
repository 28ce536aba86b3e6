// The operations on a profile's members as a whole (re-running the profile's members for a tile
// division, following a moved face edge with the hips). Not built yet: every call is recorded.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// OpCode the operation, OpArg1 the profile mark, OpArg2 its option.
void RoofProfileMemberOps();

struct RoofProfileMemberRequest {
  int32_t Op, Mark, Option;
};
inline std::vector<RoofProfileMemberRequest> RoofProfileMemberRequests;

inline void ResetRoofProfileMemberOps() { RoofProfileMemberRequests.clear(); }

}  // namespace vovida
