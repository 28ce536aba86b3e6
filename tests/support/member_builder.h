// Test builder of timber members: writes the rows of a member block directly into the element
// table, as member creation writes them for a plan member without label settings, and gives the
// argument block that asks member creation for the same member.
#pragma once
#include <cstdint>

#include "geometry/create_member.h"

namespace vovida::test {

struct MemberSpec {
  // The reference edge A0 to A1 (top left seen along the axis).
  double x1 = 0, y1 = 0, z1 = 0, x2 = 5, y2 = 0, z2 = 0;
  double width = 0.1, height = 0.2;
  int32_t category = 70;  // not a purlin: purlins get further label rows from member creation
  int32_t code = 2;       // code value (colour below 100)
  int32_t refRow = 0;     // Owner of row n + 1
  // Row n - 6 as an axis row (kind 271) from A0 along the whole axis A0 to A1, as a body rebuild
  // leaves it.
  bool axisRow = false;
};

// The eight corners of the member's box: B = A - width V, C = A - height U, D = B - height U with
// V = unit((0, 0, 1) x W) and U = unit(W x V), W the axis.
struct MemberCorners {
  double a0[3], a1[3], b1[3], b0[3], c0[3], c1[3], d1[3], d0[3];
};
MemberCorners CornersOf(const MemberSpec& s);

// Appends the member's 17 rows to the current overlay's chains (drawing rows and member rows) and
// returns its head row. The label rows are hidden; the distance label measures from the zero point
// in row 1, or from the origin.
int32_t BuildMember(const MemberSpec& s);

// The argument block of CreateMember for the same member (plan mode, or 3D mode with OpPoint1 to
// OpPoint3 and OpArg2 to OpArg7 set by the caller).
CreateMemberArgs CreateArgsFor(const MemberSpec& s);

}  // namespace vovida::test
