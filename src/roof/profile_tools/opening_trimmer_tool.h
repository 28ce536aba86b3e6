// The wall-opening trimmer tool of the roof profile (profile tool 18): a trimmer of a given width that
// fills the depth of the active rafter (CurrentOwnerRecord) at a distance from the outer wall edge,
// with its place, horizontal and width dimensions; its lower or upper end can then be cut
// horizontally at a height, again and again.
#pragma once
#include <cstdint>

namespace vovida {

// The tool protocol of the profile menu. Parameters: 0 the trimmer width, 1 the distance from the
// outer wall edge (slot 0 = 2: to the far face, the width is added), 3 the height of a cut (slot 1:
// 3 the lower end, 4 the upper end). Rows: three dimension rows (204/205, 202/203, 211/212), then the
// outline m .. m + 3 of kinds 180 (top edge), 181 (far edge), 182 (lower edge), 183 (wall side).
void xtoolnr18(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
