// A small double-precision 3D vector for the member geometry (sums, scaling, dot and cross
// products, the unit vector) and the plane primitives in that form.
#pragma once
#include <cmath>

#include "geometry/plane_primitives.h"

namespace vovida {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(double s, const Vector3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }
// a / |a|; the zero vector stays zero.
inline Vector3 Unit(const Vector3& a) {
  const double l = Length(a);
  return l > 0 ? (1.0 / l) * a : Vector3{};
}

// The plane primitives on vectors; each returns its flag and writes its output as the primitive
// does (left as it was on the failing paths).
inline int PlaneNormal(const Vector3& p1, const Vector3& p2, const Vector3& p3, Vector3& n) {
  int flag = 0;
  PlaneFromPoints(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, n.x, n.y, n.z, flag);
  return flag;
}
inline int LinePlanePoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& a,
                          const Vector3& b, Vector3& x) {
  int flag = 0;
  IntersectLinePlane(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, a.x, a.y, a.z, b.x, b.y, b.z, x.x, x.y,
                     x.z, flag);
  return flag;
}
inline int OrientedNormal(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& r, Vector3& n) {
  int flag = 0;
  OrientPlaneNormal(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, r.x, r.y, r.z, n.x, n.y, n.z, flag);
  return flag;
}
inline int PlanesLine(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q, const Vector3& p4,
                      const Vector3& p5, const Vector3& p6, Vector3& l1a, Vector3& l1b, Vector3& l2a,
                      Vector3& l2b) {
  int flag = 0;
  IntersectPlanes(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, q.x, q.y, q.z, p4.x, p4.y, p4.z, p5.x, p5.y,
                  p5.z, p6.x, p6.y, p6.z, l1a.x, l1a.y, l1a.z, l1b.x, l1b.y, l1b.z, l2a.x, l2a.y, l2a.z, l2b.x,
                  l2b.y, l2b.z, flag);
  return flag;
}

}  // namespace vovida
