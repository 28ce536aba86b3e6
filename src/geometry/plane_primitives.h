// Plane and line primitives of the 3D kernel: the unit normal of the plane through three points,
// the meeting point of a line with such a plane, the normal turned towards a reference point, and
// the intersection line of two planes.
//
// A plane is given by three points P1, P2, P3 on it, a line by two points A and B (unbounded). The
// normal follows the right-hand rule: unit((P1 - P2) x (P2 - P3)); points running
// counter-clockwise seen from above give a normal with positive z. Lengths, tests and results are
// computed in double precision; results are rounded only when stored into the caller's variables.
// Every function sets its flag to 0 first and raises it on failure; an output that a failure path
// does not reach keeps the value the caller left in it. No state, no table, no register.
#pragma once

namespace vovida {

// Coinciding or collinear points (PlaneFromPoints), in metres.
inline constexpr double PlanePointTolerance = 0.0005;
// Projected length of a line on the plane normal below which it counts as parallel.
inline constexpr double LinePlaneTolerance = 0.0003;
// Distance of a reference point from the plane below which it counts as lying in it.
inline constexpr double OrientPlaneTolerance = 0.001;

namespace plane_primitives_detail {
struct Vec3 {
  double x, y, z;
};
// Each returns the flag; outputs are written only where the function's description says so.
int PlaneFromPoints(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& n);
int IntersectLinePlane(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& a, const Vec3& b,
                       Vec3& x);
int OrientPlaneNormal(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& r, Vec3& n);
int IntersectPlanes(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& q, const Vec3& p4,
                    const Vec3& p5, const Vec3& p6, Vec3& l1a, Vec3& l1b, Vec3& l2a, Vec3& l2b);

template <class T>
void Store(const Vec3& v, T& x, T& y, T& z) {
  x = static_cast<T>(v.x);
  y = static_cast<T>(v.y);
  z = static_cast<T>(v.z);
}
}  // namespace plane_primitives_detail

// Unit normal of the plane through P1, P2, P3. Flag 0: found. Flag 1: two of the points lie closer
// than 0.0005, the normal is not written. Flag 2: P3 lies within 0.0005 of the line P1 P2; the
// normal then holds the unit vector from P2 towards P1.
template <class N, class F>
void PlaneFromPoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                     double z3, N& nx, N& ny, N& nz, F& flag) {
  using namespace plane_primitives_detail;
  Vec3 n{static_cast<double>(nx), static_cast<double>(ny), static_cast<double>(nz)};
  const int f = plane_primitives_detail::PlaneFromPoints({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, n);
  if (f != 1) Store(n, nx, ny, nz);
  flag = static_cast<F>(f);
}

// Point where the line through A and B meets the plane through P1, P2, P3. Flag 0: found. Flag 1:
// no point (the plane points coincide, or A and B differ by less than 0.0003 along the normal);
// X is not written. Flag 2: the plane points lie on one line; the plane through P1 at right angles
// to P1 P2 is used instead.
template <class X, class F>
void IntersectLinePlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                        double z3, double ax, double ay, double az, double bx, double by, double bz, X& xx,
                        X& xy, X& xz, F& flag) {
  using namespace plane_primitives_detail;
  Vec3 x{};
  const int f = plane_primitives_detail::IntersectLinePlane({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3},
                                                            {ax, ay, az}, {bx, by, bz}, x);
  if (f != 1) Store(x, xx, xy, xz);
  flag = static_cast<F>(f);
}

// Unit normal of the plane through P1, P2, P3 turned so that it points from the plane towards R.
// Flag 0: done. Flag 1: two plane points coincide; the normal is not written. Flag 2: R lies
// within 0.001 of the plane, or the plane points lie on one line; the normal is left unturned.
template <class N, class F>
void OrientPlaneNormal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                       double z3, double rx, double ry, double rz, N& nx, N& ny, N& nz, F& flag) {
  using namespace plane_primitives_detail;
  Vec3 n{static_cast<double>(nx), static_cast<double>(ny), static_cast<double>(nz)};
  const int f = plane_primitives_detail::OrientPlaneNormal({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3},
                                                           {rx, ry, rz}, n);
  if (f != 1) Store(n, nx, ny, nz);
  flag = static_cast<F>(f);
}

// Intersection line of plane A (P1, P2, P3) and plane B (P4, P5, P6): L1a is the point of the line
// nearest to P1 and L1b lies one metre further along it; L2a, L2b are the same for the plane
// parallel to A through Q. Flag 0: found. Flag 1: a plane has coinciding points. Flag 2: the
// planes are parallel. On flags 1 and 2 from the plane tests no output is written.
template <class L, class F>
void IntersectPlanes(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                     double z3, double qx, double qy, double qz, double x4, double y4, double z4, double x5,
                     double y5, double z5, double x6, double y6, double z6, L& l1ax, L& l1ay, L& l1az, L& l1bx,
                     L& l1by, L& l1bz, L& l2ax, L& l2ay, L& l2az, L& l2bx, L& l2by, L& l2bz, F& flag) {
  using namespace plane_primitives_detail;
  auto in = [](const L& x, const L& y, const L& z) {
    return Vec3{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
  };
  Vec3 l1a = in(l1ax, l1ay, l1az), l1b = in(l1bx, l1by, l1bz);
  Vec3 l2a = in(l2ax, l2ay, l2az), l2b = in(l2bx, l2by, l2bz);
  const int f = plane_primitives_detail::IntersectPlanes({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3},
                                                         {qx, qy, qz}, {x4, y4, z4}, {x5, y5, z5},
                                                         {x6, y6, z6}, l1a, l1b, l2a, l2b);
  // Outputs the function did not reach come back as the caller's own values, unchanged.
  Store(l1a, l1ax, l1ay, l1az);
  Store(l1b, l1bx, l1by, l1bz);
  Store(l2a, l2ax, l2ay, l2az);
  Store(l2b, l2bx, l2by, l2bz);
  flag = static_cast<F>(f);
}

}  // namespace vovida
