// The labelled member drawing of the single-member picture (DrawMembersLabelled): the floor-plan
// inset with the shown member highlighted, its "Pos.: " / "Stück: " label and, in the square side
// views, the plan strip, the carrying members, the surroundings and the processing outlines.
// Until that drawing is built, each call is counted so that its callers can be checked.
#pragma once
#include <cstdint>

namespace vovida {

inline int32_t MembersLabelledCalls = 0;

// Reads the first marked row and SingleMemberViewAngle; adds its rows to the current overlay.
void DrawMembersLabelled();

inline void ResetMembersLabelledState() { MembersLabelledCalls = 0; }

}  // namespace vovida
