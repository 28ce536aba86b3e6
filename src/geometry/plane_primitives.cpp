#include "geometry/plane_primitives.h"

#include <cmath>

namespace vovida::plane_primitives_detail {

namespace {
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
}  // namespace

int PlaneFromPoints(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& n) {
  const Vec3 d12 = Sub(p1, p2), d23 = Sub(p2, p3), d13 = Sub(p1, p3);
  const double l12 = Length(d12), l23 = Length(d23), l13 = Length(d13);
  if (l12 < PlanePointTolerance || l23 < PlanePointTolerance || l13 < PlanePointTolerance) return 1;
  const Vec3 u = Scale(d12, 1.0 / l12);
  n = u;
  // Foot of P3 on the line through P1 along u.
  const double t = -Dot(u, d13);
  const Vec3 foot = Add(p1, Scale(u, t));
  if (Length(Sub(foot, p3)) < PlanePointTolerance) return 2;
  const Vec3 c{d12.y * d23.z - d12.z * d23.y, d12.z * d23.x - d12.x * d23.z, d12.x * d23.y - d12.y * d23.x};
  n = Scale(c, 1.0 / Length(c));
  return 0;
}

int IntersectLinePlane(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& a, const Vec3& b, Vec3& x) {
  // With collinear plane points the unit vector P2 -> P1 stands in for the normal; with
  // coinciding points the normal stays zero and the parallel test below fails.
  Vec3 n{0, 0, 0};
  int flag = PlaneFromPoints(p1, p2, p3, n);
  const double s1 = Dot(n, Sub(p1, a));
  const double s2 = Dot(n, Sub(p1, b));
  if (std::fabs(s1 - s2) < LinePlaneTolerance) return 1;
  const double q = s1 - s2;
  x = {a.x + s1 * (b.x - a.x) / q, a.y + s1 * (b.y - a.y) / q, a.z + s1 * (b.z - a.z) / q};
  return flag;
}

int OrientPlaneNormal(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& r, Vec3& n) {
  int flag = PlaneFromPoints(p1, p2, p3, n);
  if (flag == 1) return 1;
  const double s = Dot(n, Sub(p1, r));
  if (std::fabs(s) < OrientPlaneTolerance) return 2;
  if (s > 0) n = Scale(n, -1.0);
  return flag;
}

int IntersectPlanes(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& q, const Vec3& p4,
                    const Vec3& p5, const Vec3& p6, Vec3& l1a, Vec3& l1b, Vec3& l2a, Vec3& l2b) {
  Vec3 na{0, 0, 0}, nb{0, 0, 0};
  if (PlaneFromPoints(p1, p2, p3, na) == 1) return 1;
  const double h = Dot(na, Sub(p1, q));  // distance of Q from plane A, negative on the side of nA
  if (PlaneFromPoints(p4, p5, p6, nb) == 1) return 1;
  const Vec3 origin{0, 0, 0};
  // d = unit(nB x nA), the direction of the intersection line.
  Vec3 d{0, 0, 0};
  if (PlaneFromPoints(na, origin, nb, d) != 0) return 2;
  // m = unit(nA x d): inside plane A, at right angles to the intersection line.
  Vec3 m{0, 0, 0};
  PlaneFromPoints(d, origin, na, m);
  int flag = IntersectLinePlane(p4, p5, p6, p1, Add(p1, m), l1a);
  l1b = Add(l1a, d);
  const Vec3 p1q = Sub(p1, Scale(na, h));  // P1 moved into the plane parallel to A through Q
  flag = IntersectLinePlane(p4, p5, p6, p1q, Add(p1q, m), l2a);
  l2b = Add(l2a, d);
  return flag;
}

}  // namespace vovida::plane_primitives_detail
