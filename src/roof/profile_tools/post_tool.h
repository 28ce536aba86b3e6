// The post tool of the roof profile ("Säule", profile tool 6): a vertical post with its width, the
// position of one edge from the base line, and the heights of its top and bottom. It writes a block
// of eight rows: two parameter rows, the width and height dimensions, and the four outline rows.
#pragma once
#include <cstdint>

namespace vovida {

// The tool protocol of the profile menu: ev_nr the event, inp_nr the input, a (set to 60, the post
// category, at the build step) and b. Parameters: 0 width, 1 the edge position (slot 0 = 1 the
// inner edge, else the outer edge), 2 the top height, 3 the bottom height. With WallFlag set the
// stored post with its head in WallLoopIndex is rewritten in place.
void xtoolnr6(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
