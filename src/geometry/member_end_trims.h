// Operations at single member ends and wall-element ends, chosen by OpCode: the end cut by the
// shape of the end-cut dialog (4), the outward direction at the picked end (19) and the ones built
// with their tools later (the dialog's sketch 1 to 3, plane trims 5 and 7, cut planes 6, wall
// corners 8, the end onto a parallel axis 10, the trim panel 11, the end of a wall element in the
// 3D view 12, the wall-element end-cut points 13 to 16). Codes outside the table do nothing.
// OpCode is read once and not restored.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vovida {

void TrimMemberEnds();

// A point of an end-cut profile in the member's side view: X along the axis (0 at the new end,
// negative into the member), Y down from the reference (top) edge (H at the opposite edge).
struct EndCutPoint {
  double X = 0, Y = 0;
};

// The profile of end-cut shape kind (1 to 7) for a member of height h with the dialog's values
// cells (1 to 20); empty for any other kind.
std::vector<EndCutPoint> EndCutProfile(int32_t kind, const std::array<float, 21>& cells, double h);

}  // namespace vovida
