// The brace tool of the roof profile ("Strebe", profile tool 9): an inclined member of rectangular
// section whose top edge is given by two points with their square clearances, or by one point, its
// clearance and the pitch with a cut-off; each end cut level, plumb or broken as the point's option
// says. It appends its dimension rows and its outline (category 90) and keeps no parameter rows.
#pragma once
#include <cstdint>

namespace vovida {

// Parameters: 0 the height h square to the brace, 1/2 height and x of point 1, 3 its clearance,
// 4/5 height and x of point 2 (4 the pitch when slot 1 is 7), 6 its clearance, 9 the cut-off (x or
// height) on the pitch path. Slots: 1 to 3 the point at the lower end (level, broken, plumb cut),
// 4 to 6 at the upper end (plumb, broken, level), 7 (slot 1) the pitch instead of point 2. The brace
// rises towards larger x when SavedSketchSide is 1. Ends that would meet or cross are refused.
void xtoolnr9(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
