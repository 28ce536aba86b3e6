// Cutting a member face by the cut rows of the member (cut_planes.h). The body of a member is built
// face by face in the member's own coordinates: x along the axis from its start, y along the side
// vector e1 (the section spans -w to 0), z along the upper vector e2 (-h to 0). The caller lays one
// face polygon into PointBuffer entries 1 to PointBuffer.Count (x in Code, y in Attr1, z in Attr2)
// and calls ComputeMemberBody3D for every cut row of the member in the order of its part list; each
// call replaces the polygon by the part that the cut leaves, or empties it.
#pragma once
#include <cstdint>

#include "geometry/vector3.h"

namespace vovida {

// The plane of cut row r in local coordinates (points p1, p2, p3) and its reference point q on the
// side the cut takes away: a lengthwise cut (|X2| below 0.001) at the depth Z1 with the angle Y2, q
// one unit above or below the plane; an end cut at X1 with the angles Y2 (height) and X2 (width),
// q `reach` along the axis beyond the plane (10 for a single cut, 1 for the second plane of a
// pair). While InsertMode is 12 the plane is moved 0.0002 away from q. False for a lengthwise row
// whose |Y2| is below 0.0001 (a plane at right angles to e1, which is not applied).
struct LocalCutPlane {
  Vector3 p1, p2, p3, q;
};
bool CutRowPlane(int32_t r, double w, double h, double reach, LocalCutPlane& out);
// The same from the cut values X1, Z1, X2 and Y2 of a row.
bool CutPlaneFromValues(double x1, double z1, double x2, double y2, double w, double h, double reach,
                        LocalCutPlane& out);

// r: the cut row (SubCode 25, 26 or 27); replaced by the row after it in the part list when a face
// parallel to the first plane of a two-plane cut hands over to the second. w, h: the section.
// side 0 keeps the part of the face away from the cut's reference side, 1 the other part; with side
// 0 a row of SubCode 26 cuts together with row r + 1 (the member keeps every point that one of the
// two planes keeps) and a row of SubCode 27 is passed over. Reads OpArg3 (r's position in the part
// list) and InsertMode. MemberCutState: 1 the cut plane or the face is degenerate (nothing
// changed); 2 the face is parallel to the cut plane and was decided whole; otherwise the status of
// the last plane computation. Uses PointBuffer entries 1001 onwards, 2001 onwards, 4001, 4002 and
// 5000 onwards as scratch; faces of more than 999 points are left unchanged (MemberCutState 1).
void ComputeMemberBody3D(int32_t& r, double w, double h, int32_t side);

}  // namespace vovida
