// The beam tool of the roof profile ("Balken", profile tool 7): a horizontal beam across the profile
// with its height, the height of its top or bottom edge and the positions of its two ends from the
// base line. It writes a block of nine rows: two parameter rows, the height mark, the length and
// height dimensions, and the four outline rows.
#pragma once
#include <cstdint>

namespace vovida {

// The tool protocol: a is set to 145 at the build step. Parameters: 0 the beam height, 1 the top
// (slot 0 = 1) or bottom edge height, 2 and 3 the two ends. With WallFlag set the stored beam with
// its head in WallLoopIndex is rewritten in place and its roof-plan copy follows.
void xtoolnr7(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
