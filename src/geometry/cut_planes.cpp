#include "geometry/cut_planes.h"

#include <cmath>

#include "geometry/member_block.h"
#include "geometry/member_parts.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/trig.h"

namespace vovida {

bool ComputeMemberCutFrame(int32_t n, MemberCutFrame& f, bool unnormalised) {
  const auto& t = ElementTable;
  if (n < 2 || !t.IsRow(static_cast<int64_t>(n) + 4)) return false;
  const bool axisRow = RowKindAt(static_cast<int64_t>(n) - 6) == MemberRowKind::Axis;
  double roll = 0;
  if (axisRow) {
    const int32_t a = n - 6;
    f.S = {t.X1[a], t.Y1[a], t.Z1[a]};
    f.D = {t.X2[a], t.Y2[a], t.Z2[a]};
    roll = t.Angle[a];
  } else {
    const Vector3 p1{t.X1[n], t.Y1[n], t.Z1[n]}, p2{t.X2[n], t.Y2[n], t.Z2[n]};
    const bool reversed = t.Param[n] != 0;
    f.S = reversed ? p2 : p1;
    f.D = (reversed ? p1 : p2) - f.S;
  }
  const double len = Length(f.D);
  if (!unnormalised && len < 0.0001) return false;
  f.u = (unnormalised && axisRow) ? f.D : Unit(f.D);
  f.e1 = f.e2 = Vector3{};
  const Vector3 origin{};
  if (std::fabs(f.u.x) < 0.0001 && std::fabs(f.u.y) < 0.0001) {
    if (axisRow) {
      f.e1 = {-CosDeg(roll), SinDeg(roll), 0};
      f.e2 = {-SinDeg(roll), -CosDeg(roll), 0};
    } else {
      const double dx = t.X1[n + 4] - f.S.x, dy = t.Y1[n + 4] - f.S.y;
      const double l = std::sqrt(dx * dx + dy * dy);
      if (l > 0.001) {
        f.e2 = {-dx / l, -dy / l, 0};
        f.e1 = {f.e2.y, -f.e2.x, 0};
      }
    }
  } else {
    PlaneNormal(f.S, f.S + f.u, f.S - Vector3{0, 0, 10}, f.e1);
    PlaneNormal(f.u, f.e1, origin, f.e2);
    if (axisRow && std::fabs(roll) > 0.001) {
      f.e1 = CosDeg(roll) * f.e1 - SinDeg(roll) * f.e2;
      PlaneNormal(f.u, f.e1, origin, f.e2);
    }
  }
  f.w = t.Z1[n - 2];
  f.h = t.Z2[n - 2];
  return true;
}

namespace cut_planes_detail {

// Adds 180 degrees and brings the angle back below 180.0001.
double Turn(double a) {
  a += 180;
  if (a > 180.0001) a -= 360;
  return a;
}

// The five values of the plane P1, P2, P3 with the reference point Q against the frame f; the
// flag of the last plane computation.
int ComputeCutValues(const MemberCutFrame& f, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                     const Vector3& q, CutValues& v) {
  Vector3 nrm{};
  PlaneNormal(p1, p2, p3, nrm);
  const double k = Dot(nrm, p1 - q);
  // The plane parallel to the cut through Q.
  const Vector3 r1 = p1 - k * nrm, r2 = p2 - k * nrm, r3 = p3 - k * nrm;
  const Vector3& s = f.S;
  Vector3 x0{}, x1{}, x2{};
  int flag = LinePlanePoint(p1, p2, p3, s, s + f.u, x0);
  const Vector3 sw = s - f.w * f.e1, sh = s - f.h * f.e2;
  flag = LinePlanePoint(p1, p2, p3, sw, sw + f.u, x1);
  flag = LinePlanePoint(p1, p2, p3, sh, sh + f.u, x2);
  if (flag == 0) {
    // The plane crosses the axis line.
    const double t0 = Dot(f.u, x0 - s);
    const double t1 = Dot(f.u, x1 - s), s1 = Dot(f.e1, x1 - s);
    const double t2 = Dot(f.u, x2 - s), s2 = Dot(f.e2, x2 - s);
    v.v1 = t0;
    v.v2 = 0;
    v.v3 = 0;
    v.v4 = SegmentAngle(0.0, 0.0, t1 - t0, s1);
    v.v5 = SegmentAngle(0.0, 0.0, t2 - t0, s2);
    Vector3 xq{};
    flag = LinePlanePoint(r1, r2, r3, s, s + f.u, xq);
    if (Dot(f.u, xq - s) < t0) {
      v.v4 = Turn(v.v4);
      v.v5 = Turn(v.v5);
    }
    return flag;
  }
  v.v1 = 0;
  v.v4 = 0;
  Vector3 xa{};
  flag = LinePlanePoint(p1, p2, p3, s, s + f.e2, xa);
  const double d0 = Dot(f.e2, xa - s);
  if (flag == 0) {
    // Parallel to the axis, crossing e2: its trace in the section.
    Vector3 xb{};
    flag = LinePlanePoint(p1, p2, p3, sw, sw + f.e2, xb);
    const double d1 = Dot(f.e2, xb - s), across = Dot(f.e1, xb - s);
    v.v3 = -d0;
    v.v5 = SegmentAngle(0.0, 0.0, d0 - d1, across);
    Vector3 xq{};
    flag = LinePlanePoint(r1, r2, r3, s, s + f.e2, xq);
    if (Dot(f.e2, xq - s) < d0) v.v5 = Turn(v.v5);
    v.v2 = 0;
    return flag;
  }
  // Parallel to the axis and to e2: its offset along e1, and on which side Q lies.
  v.v5 = 0;
  Vector3 xc{};
  LinePlanePoint(p1, p2, p3, s, s + f.e1, xc);
  v.v2 = -Dot(f.e1, xc - s);
  Vector3 xq{};
  flag = LinePlanePoint(r1, r2, r3, s, s + f.e1, xq);
  v.v3 = -Dot(f.e1, xq - s) < v.v2 ? -1 : 1;
  return flag;
}

void AppendRow(int32_t n, int32_t subCode, const CutValues& v, int32_t mode, int32_t& tail) {
  EnsureSubRowRoom();
  auto& t = ElementTable;
  const int32_t r = ++t.Count;
  t.X1[r] = static_cast<float>(v.v1);
  t.Y1[r] = static_cast<float>(v.v2);
  t.Z1[r] = static_cast<float>(v.v3);
  t.X2[r] = static_cast<float>(v.v4);
  t.Y2[r] = static_cast<float>(v.v5);
  // A row past the old count may hold values of rows dropped before: clear what is not written.
  t.Z2[r] = mode == MemberSubRowCode::PathPoint ? OpArg1 : 0.0f;
  t.Angle[r] = mode == MemberSubRowCode::PathPoint ? OpArg2 : 0.0f;
  t.Param[r] = t.Code[r] = t.Ref[r] = 0;
  t.Kind[r] = n - r;
  t.SubCode[r] = subCode;
  t.Link[r] = tail;
  t.Owner[r] = 0;
  t.State[r] = StateShown;
  if (t.IsRef(tail)) {
    UndoSaveRecord(tail);
    t.Owner[tail] = r;
  }
  tail = r;
}

void WriteRow(int32_t n, int32_t mode, const CutValues& v, int32_t& tail) {
  auto& t = ElementTable;
  if (mode >= 1 && mode <= 3) {
    AppendRow(n, 24 + mode, v, mode, tail);
  } else if (mode >= 4 && mode <= 6) {
    ++SpareRowsUsed;
    if (SpareRowsUsed > SpareRowCount) {
      AppendRow(n, 21 + mode, v, mode, tail);
      return;
    }
    const int32_t r = t.Mark[SpareListBase + SpareRowsUsed];
    if (!t.IsRef(r)) return;
    UndoSaveRecord(r);
    t.SubCode[r] = 21 + mode;
    t.X1[r] = static_cast<float>(v.v1);
    t.Y1[r] = static_cast<float>(v.v2);
    t.Z1[r] = static_cast<float>(v.v3);
    t.X2[r] = static_cast<float>(v.v4);
    t.Y2[r] = static_cast<float>(v.v5);
    t.State[r] = StateShown;
  }
}

void MemberSubRowOps(int32_t n, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q,
                     CutValues& v, int& flag, int32_t mode, int32_t& tail) {
  if (mode == MemberSubRowCode::PathPoint) {
    AppendRow(n, MemberSubRowCode::PathPoint, v, mode, tail);
    return;
  }
  MemberCutFrame f;
  if (!ComputeMemberCutFrame(n, f)) return;
  flag = ComputeCutValues(f, p1, p2, p3, q, v);
  WriteRow(n, mode, v, tail);
}

void IntersectPlanesChecked(int32_t n, const Vector3 a[3], const Vector3& qa, const Vector3 b[3],
                            const Vector3& qb, int& flag, int32_t selector, int32_t& tail) {
  const bool dry = flag == -1111;
  flag = 0;
  CutValues v;
  auto write = [&](const Vector3 p[3], const Vector3& q, int32_t mode) {
    MemberSubRowOps(n, p[0], p[1], p[2], q, v, flag, mode, tail);
  };
  Vector3 l1a{}, l1b{}, l2a{}, l2b{};
  flag = PlanesLine(a[0], a[1], a[2], qa, b[0], b[1], b[2], l1a, l1b, l2a, l2b);
  if (flag == 2) {
    if (!dry) write(a, qa, 1);
    return;
  }
  MemberCutFrame f;
  if (!ComputeMemberCutFrame(n, f, true)) return;
  // Fallback normals, kept when a plane's points coincide.
  Vector3 na = f.e2, nb = f.e1;
  Vector3 target;
  if (OpArg15 == -11111.0f) {
    const double theta = SegmentAngle(f.S.x, f.S.y, f.S.x + f.D.x, f.S.y + f.D.y);
    target = f.S + Vector3{100 * SinDeg(theta), 100 * CosDeg(theta), 0};
  } else {
    target = {OpArg15, OpArg16, OpArg17};
  }
  OrientedNormal(a[0], a[1], a[2], qa, na);
  OrientedNormal(b[0], b[1], b[2], qb, nb);
  const Vector3 origin{};
  Vector3 d{}, m{};
  PlaneNormal(na, origin, nb, d);
  PlaneNormal(d, origin, na, m);
  if (Dot(m, target - l1a) < 0) m = -m;
  const double s2 = Dot(m, nb);
  flag = 0;
  const double s1 = Dot(nb, b[0] - qb);
  const bool both = (s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0);
  const bool rewrite = selector == 4;
  if (both) {
    if (dry) return;
    write(a, qa, rewrite ? 5 : 2);
    write(b, qb, rewrite ? 6 : 3);
    return;
  }
  if (!dry) write(a, qa, rewrite ? 4 : 1);
  flag = 1;
}

}  // namespace cut_planes_detail

}  // namespace vovida
