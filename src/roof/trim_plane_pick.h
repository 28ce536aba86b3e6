// The picks of the trim tool in a 3D view (TrimLinesToPlane operation 13): three plane points
// collected one click at a time for " Bis Ebene", " Senkrecht " and " Bis Höhe", checked, and the
// trim handed over once the plane is complete; any other target names a member to trim to. And the
// end of a trim (operation 2): the tool panel's inputs reset and the plan redrawn.
#pragma once
#include <cstdint>

namespace vovida {

// OpCode 13 or 2 (the registers as TrimLinesToPlane receives them).
void TrimPlanePickOps(int32_t code);

}  // namespace vovida
