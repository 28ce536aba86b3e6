// The tilted rail of the wall tool panel (" Verkanteter Riegel", line tool CurrentTool 201 in a
// wall element view): one piece of the chosen width at the chosen position in every height band of
// the wall between its existing members, each ending under a sloped member that crosses there.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// The heights the last call collected: A from the members' lower rows (kind 145), B from the
// horizontal rails (kind 147), sorted, entries 1..7 (1000 = none); the sloped rails found (rows,
// at most 3, entries 1..3, 0 = none).
inline std::array<float, 8> WallHeightListA{}, WallHeightListB{};
inline std::array<int32_t, 4> WallRailPicks{};

// (x1, y1) the start point, (x2, y2) the opposite corner in the view (x along the wall, y the
// negated height); mode is not read. Appends the pieces to the current overlay within the open edit
// step, then recomputes the element's members and dimensions and redraws the view.
void BuildTiltedRail(float x1, float y1, float x2, float y2, int32_t mode);

void ResetTiltedRailState();

}  // namespace vovida
