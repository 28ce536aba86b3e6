// The eaves tool of the roof profile ("Traufsprung", profile tool 16): it reworks the eaves end of
// the active rafter. Asked are the boarding overhang, the eaves batten and batten division (when
// the profile carries a tile division), the eaves overhang or the eaves height, and for tiled
// eaves two overhangs and the eaves plank width; it then builds the eaves members of the profile,
// marks the eaves in the profile and in the floor plan and, when an existing eaves was changed,
// carries the change into the roof.
//
// Drivers (roof plan, new-house wizard, profile update) set ProfileTool 16, SelectedIndex -1,
// CurrentOverlay/CurrentRefRecord/CurrentOwnerRecord/ProfileSide/ProfileBaseX, WallFlag 0 (or 1 with
// WallLoopIndex = the eaves to recompute), ToolFlagsA(0, 16) 1, parameters 1 to 4 at 1000,
// WorkLong17 4712 and ToolBatchRun 1, and call once with a = the eaves x (plan x of the eaves
// reference) and b = the floor-plan line row; then set parameter 4 (and for tiled eaves 2, 3, 8)
// and SelectedIndex 4 (plain: parameter 10 = 1000, WorkLong6 = 0), 12 or 15 and call again.
#pragma once
#include <cstdint>

namespace vovida {

// The tool procedure of the profile tool protocol (event, input kind, the event's two arguments).
void EditRoofProfileEaves(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// The shift (m, o) of the new eaves end from the rafter's reference point that the last build used.
struct EavesOffsetValue {
  double M = 0, O = 0;
};
inline EavesOffsetValue EavesOffset;

}  // namespace vovida
