// Ties (members of category 40, "Zange") placed into the floor plan along the rafters of a roof
// face: for every rafter of the face between two given rafters whose height range meets the tie's
// height, a tie of the profile's tie member (its length, height, section and end cuts) and of the
// width TieWidth on the chosen side or sides. A tie of the same height and section that already
// ends where the new one would start is lengthened instead.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Each call with OpCode 1 or 2, as it came (for the callers' checks of what they handed over).
struct TiePlacementRequest {
  int32_t Op = 0, Side = 0, Face = 0, Tie = 0, FirstRafter = 0, SecondRafter = 0;
  float Width = 0;
};
inline std::vector<TiePlacementRequest> TiePlacementRequests;

// The most rafters one call handles; further rafters of the face are counted but get no tie.
inline constexpr int32_t TieRafterListSize = 148;

// OpCode 1 the roof-plan tie tool, 2 the new-house wizard's tie run; other codes do nothing.
// In: OpArg1 the side (1 both sides, 2 left, 3 right, 4 centred), WorkLong1 the roof face's mark R,
// WorkLong3 the head T of the tie member in the mark's profile, WorkLong4 the first rafter,
// WorkLong6 the second rafter (a row of kind 11, 12 or 13 is taken back to its head), TieWidth;
// with OpCode 2 also OpArg2 and OpArg3, the range of positions along the line of the mark
// CurrentRefRecord that a tie's middle must lie in. Ties that may be lengthened (only when the
// profile member's Param is 0): EdgeList.Flags 1 to WorkLong10.
// Out: the new tie members (their distance label rows hidden), lengthened tie rows; the rafters
// handled in EdgeList.Index from 1, ended by 0; HighlightCount 0. Does not redraw and does not close
// the edit step.
void TiePlacementOps();

}  // namespace vovida
