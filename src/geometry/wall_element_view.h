// The element view of a wall element: the context around the wall's elevation (roof members over
// it, the plan strip, sections of members passing through, the key plan, layer dimensions),
// generated as rows of the upper zone each time the view is built.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Builds the view of the wall whose first record row is `row` from its base face Q1 (x1, y1) - Q2
// (x2, y2) and the opposite face's points Q3 (x3, y3) across from Q2 and Q4 (x4, y4) across from
// Q1. `code` and `entry` are not read. Not built yet: each call is kept in WallElementViewRequests.
void BuildWallElementView(double code, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double entry, double row);

inline std::vector<int32_t> WallElementViewRequests;  // the rows of the views asked for
inline void ResetWallElementViewState() { WallElementViewRequests.clear(); }

}  // namespace vovida
