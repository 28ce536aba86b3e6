// A changed roof profile carried into the floor plan: when the rafter's pitch or height changed the
// hips and valleys derived from the profile go; every face edge across the profile direction that
// sat at a member end which moved follows it (its neighbours re-meet it); the face lines flag their
// sides again and the face's rafters are refitted.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The profile update's operation with OpArg1 = the profile mark (compared with the snapshot the
// profile took before the edit). Warns and changes nothing while the settings keep the plan's 3D
// elements fixed, or for a dormer profile. WorkLong1 = the mark afterwards.
void CarryProfileIntoPlan();

// Marks whose hips and valleys along a moved face edge are to be deleted (the profile member
// operations that do it are not built yet).
inline std::vector<int32_t> HipsAlongMovedEdgeRequests;
inline void ResetProfilePlanUpdateState() { HipsAlongMovedEdgeRequests.clear(); }

}  // namespace vovida
