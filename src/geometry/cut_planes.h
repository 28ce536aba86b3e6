// Member cut planes and cut rows. A plane that cuts a timber member is stored as a cut row, a
// sub-row of the member (member_parts.h) that holds five cut values in the member's own terms:
// where the plane meets the member's axis line and at which angles it crosses the member's top and
// side. MemberSubRowOps computes those values for a plane given by three points and a reference
// point on the side that the cut takes away, and appends or rewrites the row; IntersectPlanesChecked
// decides whether the two planes of a two-plane cut are both needed and writes them.
//
// The five values (X1, Y1, Z1, X2, Y2 of the row), in the member frame S, u, e1, e2 below:
//  - a plane that crosses the axis line: X1 = t0 (the distance along u from S to the crossing),
//    Y1 = Z1 = 0, X2 and Y2 the angles of its traces in the planes (u, e1) and (u, e2), in the
//    angle convention of SegmentAngle; raised by 180 when the reference point lies before t0;
//  - a plane parallel to the axis that crosses e2: Z1 = -d0 (its offset along e2), X2 = 0, Y2 the
//    angle of its trace in the section;
//  - a plane parallel to the axis and to e2: Y1 = -c0 (its offset along e1), Z1 = -1 when the
//    reference point lies beyond the plane along e1, else +1; X2 = Y2 = 0.
#pragma once
#include <cstdint>
#include <type_traits>

#include "geometry/vector3.h"

namespace vovida {

// The frame of member n as the cut rows use it: S the start of the axis, u its direction, e1 the
// side vector (horizontal, left of u in plan), e2 the upper vector; w and h the section. For a
// member with an axis row (row n - 6 of kind 271) S and the direction come from that row, turned
// about the axis by its roll angle; otherwise from the head row. A vertical member without an axis
// row takes its orientation from the plan point of row n + 4; when that lies on the axis the frame
// vectors e1 and e2 stay zero.
struct MemberCutFrame {
  Vector3 S, u, e1, e2;
  Vector3 D;  // the axis vector as stored (unnormalised)
  double w = 0, h = 0;
};

// Builds the frame of member n. False (nothing usable) when n is no row of the table or the axis
// is shorter than 0.0001. unnormalised: the form IntersectPlanesChecked uses, with D in place of u
// when the axis row is taken (also in the vertical test) and no axis rejected for its length.
bool ComputeMemberCutFrame(int32_t n, MemberCutFrame& f, bool unnormalised = false);

namespace cut_planes_detail {
struct CutValues {
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
};
void MemberSubRowOps(int32_t n, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q,
                     CutValues& v, int& flag, int32_t mode, int32_t& tail);
void IntersectPlanesChecked(int32_t n, const Vector3 planeA[3], const Vector3& qa, const Vector3 planeB[3],
                            const Vector3& qb, int& flag, int32_t selector, int32_t& tail);
}  // namespace cut_planes_detail

// n: the member's head row. P1, P2, P3 the cut plane, Q the reference point on the side the cut
// takes away. V1 to V5: the cut values (out for the computing modes, in for mode 29). flag: the
// status of the last plane computation (0 ordinary). tail: the row after which a new row is chained
// (n + 7 for a member without sub-rows, else the last sub-row); an appended row comes back there.
// mode 0 and unlisted values: compute only; 1, 2, 3: compute and append a cut row with SubCode 25,
// 26, 27; 4, 5, 6: compute and rewrite the next row of the spare list (SubCode 25, 26, 27, State 1),
// appending as in 1 to 3 once the list is used up; 29: no computation, append a row of SubCode 29
// from V1 to V5 with OpArg1 in Z2 and OpArg2 in Angle. A member whose axis is shorter than 0.0001
// gets no row and no values. Appending grows the table first when needed (OpCode left at 30) and
// saves the chain-tail row for undo before linking it; a rewrite saves the row first.
template <class V, class F, class T>
void MemberSubRowOps(int32_t n, double p1x, double p1y, double p1z, double p2x, double p2y, double p2z,
                     double p3x, double p3y, double p3z, double qx, double qy, double qz, V& v1, V& v2, V& v3,
                     V& v4, V& v5, F& flag, int32_t mode, T& tail) {
  // The flag and the tail are whole numbers; a float register would need a checked conversion.
  static_assert(std::is_integral_v<F> && std::is_integral_v<T>, "flag and tail must be integers");
  cut_planes_detail::CutValues v{static_cast<double>(v1), static_cast<double>(v2), static_cast<double>(v3),
                                 static_cast<double>(v4), static_cast<double>(v5)};
  int f = static_cast<int>(flag);
  int32_t t = static_cast<int32_t>(tail);
  cut_planes_detail::MemberSubRowOps(n, {p1x, p1y, p1z}, {p2x, p2y, p2z}, {p3x, p3y, p3z}, {qx, qy, qz}, v, f,
                                     mode, t);
  v1 = static_cast<V>(v.v1), v2 = static_cast<V>(v.v2), v3 = static_cast<V>(v.v3);
  v4 = static_cast<V>(v.v4), v5 = static_cast<V>(v.v5);
  flag = static_cast<F>(f);
  tail = static_cast<T>(t);
}

// Two planes of one cut: A (P1, P2, P3 with its reference point QA) and B (P4, P5, P6 with QB).
// flag in: -1111 asks for the classification only (nothing written); out: in such a dry call 2 =
// parallel planes, 1 = plane A alone, 0 = both planes; in a writing call 1 after plane A alone,
// otherwise the flag MemberSubRowOps left. selector 4 rewrites (modes 4, 5, 6), any other value
// appends (modes 1, 2, 3). OpArg15 to OpArg17 give the orientation point T; OpArg15 = -11111 asks
// for a point 100 m to the left of the axis in plan, at the height of its start.
template <class F, class T>
void IntersectPlanesChecked(int32_t n, double p1x, double p1y, double p1z, double p2x, double p2y, double p2z,
                            double p3x, double p3y, double p3z, double qax, double qay, double qaz, double p4x,
                            double p4y, double p4z, double p5x, double p5y, double p5z, double p6x, double p6y,
                            double p6z, double qbx, double qby, double qbz, F& flag, int32_t selector, T& tail) {
  const Vector3 a[3] = {{p1x, p1y, p1z}, {p2x, p2y, p2z}, {p3x, p3y, p3z}};
  static_assert(std::is_integral_v<F> && std::is_integral_v<T>, "flag and tail must be integers");
  const Vector3 b[3] = {{p4x, p4y, p4z}, {p5x, p5y, p5z}, {p6x, p6y, p6z}};
  int f = static_cast<int>(flag);
  int32_t t = static_cast<int32_t>(tail);
  cut_planes_detail::IntersectPlanesChecked(n, a, {qax, qay, qaz}, b, {qbx, qby, qbz}, f, selector, t);
  flag = static_cast<F>(f);
  tail = static_cast<T>(t);
}

}  // namespace vovida
