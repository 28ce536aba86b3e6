#include "machines/single_processing_ops.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/plane_primitives.h"
#include "model/element_table.h"

namespace vovida {

namespace single_processing_ops_detail {

using V = plane_primitives_detail::Vec3;

V Sub(const V& a, const V& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Add(const V& a, const V& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V Scale(const V& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const V& a) { return std::sqrt(Dot(a, a)); }

// A member's axis segment and the radius of its section diagonal.
struct Axis {
  V start{0, 0, 0}, end{0, 0, 0}, dir{0, 0, 0};
  double r = 0;
  bool ok = false;
};

Axis AxisOf(int32_t h) {
  const auto& t = ElementTable;
  Axis a;
  if (h < 7 || !t.IsRef(h)) return a;
  a.r = std::sqrt(static_cast<double>(t.Z1[h - 2]) * t.Z1[h - 2] + static_cast<double>(t.Z2[h - 2]) * t.Z2[h - 2]);
  if (t.Kind[h - 6] == 271) {
    const int32_t x = h - 6;
    a.start = {t.X1[x], t.Y1[x], t.Z1[x]};
    const V d{t.X2[x], t.Y2[x], t.Z2[x]};
    const double len = Length(d);
    if (len < 0.001) return a;
    a.dir = Scale(d, 1 / len);
    a.end = Add(a.start, d);  // the axis row holds the whole axis
    a.ok = true;
    return a;
  }
  V p{t.X1[h], t.Y1[h], t.Z1[h]}, q{t.X2[h], t.Y2[h], t.Z2[h]};
  if (t.Param[h] != 0) std::swap(p, q);
  const V d = Sub(q, p);
  const double len = Length(d);
  if (len < 0.001) return a;
  a.dir = Scale(d, 1 / len);
  a.start = Add(p, Scale(a.dir, t.Param[h - 4] / 10000.0));
  a.end = Add(a.start, Scale(a.dir, t.Z1[h - 3]));
  a.ok = true;
  return a;
}

V Normal(const V& p1, const V& p2, const V& p3, int& flag) {
  V n{0, 0, 0};
  flag = plane_primitives_detail::PlaneFromPoints(p1, p2, p3, n);
  return n;
}

bool Apart(double s, double t, double reach) { return (s > reach && t > reach) || (s < -reach && t < -reach); }

bool MembersTouch(int32_t ha, int32_t hb) {
  const Axis a = AxisOf(ha), b = AxisOf(hb);
  if (!a.ok || !b.ok) return false;
  const double reach = a.r + b.r;
  const V o{0, 0, 0};
  int flag = 0;
  const V n = Normal(a.dir, o, b.dir, flag);
  if (flag == 0) {
    if (std::fabs(Dot(n, Sub(a.start, b.start))) >= reach) return false;
    int f1 = 0, f2 = 0;
    const V m1 = Normal(n, o, b.dir, f1);
    if (Apart(Dot(m1, Sub(b.start, a.start)), Dot(m1, Sub(b.start, a.end)), reach)) return false;
    const V m2 = Normal(n, o, a.dir, f2);
    return !Apart(Dot(m2, Sub(a.start, b.start)), Dot(m2, Sub(a.start, b.end)), reach);
  }
  int f = 0;
  const V across = Normal(a.start, Add(a.start, a.dir), b.start, f);
  if (f == 0) {
    int g = 0;
    const V m = Normal(across, o, a.dir, g);
    if (std::fabs(Dot(m, Sub(a.start, b.start))) >= reach) return false;
  }
  const double L = Dot(a.dir, Sub(a.end, a.start));
  const double s = Dot(a.dir, Sub(b.start, a.start)), t = Dot(a.dir, Sub(b.end, a.start));
  return !((s > L + reach && t > L + reach) || (s < -reach && t < -reach));
}

}  // namespace single_processing_ops_detail

void SingleProcessingOps() {
  using namespace single_processing_ops_detail;
  if (VbRoundInt32(OpCode) != 10) return;
  OpArg3 = 0;
  if (MembersTouch(VbRoundInt32(OpArg1), VbRoundInt32(OpArg2))) OpArg3 = 1;
}

}  // namespace vovida
