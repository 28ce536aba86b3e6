// The reference scene of the member geometry: a purlin (kind 50) along x at height 3 and a rafter
// (kind 10) at 45 degrees resting on it, created through member creation in plan mode.
#pragma once
#include <cstdint>

#include "geometry/create_member.h"

namespace vovida::test {

// Purlin: axis (0, 0, 3) to (6, 0, 3), width 0.12, height 0.16, face B on y = -0.12.
CreateMemberArgs ReferencePurlinArgs();
// Rafter: axis (2, -1, 2.3) to (2, 2, 5.3), width 0.08, height 0.2, face B on x = 2.08, plumb ends
// (C straight below A in plan).
CreateMemberArgs ReferenceRafterArgs();

// Creates the member in the floor plan (the start rows must exist) and returns its head row.
int32_t CreateReference(CreateMemberArgs a);

}  // namespace vovida::test
