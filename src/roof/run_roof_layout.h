// The roof layout commands of the roof-plan panel: the whole layout, the layout of the active face
// only, deleting either, and the canopy at a verge. The layout itself is UpdateProfileMarks.
#pragma once
#include <cstdint>

namespace vovida {

// The canopy width applied at a verge (metres).
inline float CanopyWidth = 0;

// event 16: canopy at the verge row a; 17: delete the whole layout; 18: the whole layout (a takes
// the answer of the question when faces exist); 19: the layout of the active face
// (CurrentRefRecord) only; 20: delete the active face's layout; any other event: nothing. Every
// deleted row is saved for undo first.
void RunRoofLayout(int32_t& event, int32_t& result, int32_t& a, int32_t& b);

void ResetRunRoofLayoutState();

}  // namespace vovida
