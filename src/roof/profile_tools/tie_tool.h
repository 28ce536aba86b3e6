// The tie tool of the roof profile ("Zange", profile tool 4): a horizontal tie on the active rafter
// (CurrentOwnerRecord) from the rafter's top face to the ridge axis, with its top or bottom edge at
// a given height and an optional bolt hole (the saved hole switch ToolFlagsA(4, 4)). A tie first
// built from one profile mark is a half tie; a run from the opposite rafter's mark reaching the same
// inner end at the same heights completes it into one tie. Its block of 27 rows: two parameter
// sets, the length dimension, the hole and end groups of both ends, the depth label, the height mark
// and the four outline rows.
#pragma once
#include <cstdint>

namespace vovida {

// Parameters: 0 depth, 1 shortening at the rafter (square to it), 2 the height of the top edge
// (slot 0 = 1) or of the bottom edge (2), 3 and 4 the hole's distance from the rafter's top face and
// its height above the tie's bottom edge; 13 the hole switch as built. With WallFlag set the stored
// tie with its head in WallLoopIndex is rewritten. At the build a is set to 145.
void xtoolnr4(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
