// Refitting the rafters of a roof face of the floor plan after its profile or its outline changed:
// the members bounding the face are listed once (the walls' purlin rows and the hip and valley
// members of the face, the profile's eaves members and eaves steps) and every rafter concerned is
// handed to the rafter division's per-rafter refit with those lists.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The operation of the profile update with OpArg1 = the profile mark, OpArg2 = 0 all rafters of the
// face, 1 the rafters whose middle lies between OpPoint1 and OpPoint2 (measured across the mark
// from CurrentRefRecord, widened by 0.5 on each side), 2 the single rafter OpArg3. PlanMode is
// restored on every exit.
void RefitFaceRafters();

// The rafters handed to the refit, in order (the refit itself belongs to the rafter division).
// A refitted rafter with cut links is then re-cut by RoofProfileMemberOps with OpCode 3.
inline std::vector<int32_t> RafterRefitCalls;

inline void ResetRafterRefitState() { RafterRefitCalls.clear(); }

}  // namespace vovida
