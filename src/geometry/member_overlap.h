// The duplicate and overlap tests of member creation: a new member that already lies at the same
// place in the floor plan is refused (with a warning when the existing one is hidden), and a member
// created in plan mode is marked where it overlaps parallel members of the floor plan.
#pragma once
#include <cstdint>

namespace vovida {

// The new member as member creation holds it after its orientation step (plan coordinates).
struct NewMemberPlan {
  double x[5] = {}, y[5] = {};  // P1 to P4 at index 1 to 4
  double z1 = 0, z2 = 0;        // heights of P1 and P2
  double width = 0, height = 0;
  int32_t category = 0;
  // Plan mode: theta the anticlockwise plan direction of P1 to P2 (degrees), tanSlope and
  // cosSlope of the slope s, and the clockwise plan direction.
  double theta = 0, tanSlope = 0, cosSlope = 1, direction = 0;
  double cosTheta = 1, sinTheta = 0;  // of theta
  // The axis position and side offset of a plan point, measured from P1.
  double P(double qx, double qy) const;
  double C(double qx, double qy) const;
};

// True when an equal member already lies in the floor plan (categories 10 to 70; for window and
// door members, categories 185 and 187, with the wider tolerances of openings). When the equal
// member is not shown, the warning box (UI text 2046, or 2047 for openings, title UI text 1125)
// is shown first.
bool FindDuplicateMember(const NewMemberPlan& m);
bool FindDuplicateOpening(const NewMemberPlan& m);

// Marks with segments of style 12 in the highlight buffer where the new plan member n overlaps
// parallel members of the floor plan, and asks for the buffer to be drawn when it found one. Every
// candidate is tested against the new member's own slope.
void MarkMemberOverlaps(const NewMemberPlan& m, int32_t n);

}  // namespace vovida
