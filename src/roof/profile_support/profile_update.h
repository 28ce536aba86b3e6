// Carrying a changed roof profile over to the members that depend on it: the profile's own members
// rebuilt on the new rafter (op 14) and the roof plan brought into line with the profile (op 12).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// By OpCode, with OpArg1 the profile's mark row.
void RoofProfileUpdateOps();

struct ProfileUpdateRequest {
  int32_t Op, Mark;
};
// Every update asked for, in order (read by tests and by the plan's redraw).
inline std::vector<ProfileUpdateRequest> ProfileUpdateRequests;

inline void ResetProfileUpdateState() { ProfileUpdateRequests.clear(); }

}  // namespace vovida
