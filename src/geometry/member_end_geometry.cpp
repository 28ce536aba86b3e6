#include "geometry/member_end_geometry.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/annotation_follow.h"
#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_body.h"
#include "geometry/member_extent.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/vector3.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_end_geometry_detail {

constexpr float Keep = 1000.0f;

double Fold90(double a) {
  if (a > 90) a -= 180;
  if (a < -89.999) a += 180;
  return a;
}

// The corners and plan frame computed from the end-geometry values.
struct EndCorners {
  double alpha = 0, ex = 0, ey = 0, fx = 0, fy = 0, planLength = 0, phi = 0;
  Vector3 a0, a1, b0, b1, c0, c1, d0, d1;
};

// False when edge B is 0.002 or shorter in plan.
bool Corners(const MemberEndArgs& a, bool creation, EndCorners& k) {
  k.b0 = {a.B0X, a.B0Y, a.B0Z};
  k.b1 = {a.B1X, a.B1Y, a.B1Z};
  k.alpha = SegmentAngle(a.B0X, a.B0Y, a.B1X, a.B1Y);
  k.ex = CosDeg(-k.alpha), k.ey = SinDeg(-k.alpha);
  k.fx = -SinDeg(-k.alpha), k.fy = CosDeg(-k.alpha);
  k.planLength = PointDistance(a.B0X, a.B0Y, a.B1X, a.B1Y);
  if (k.planLength <= 0.002) return false;
  k.phi = SegmentAngle(0.0, -static_cast<double>(a.B0Z), k.planLength, -static_cast<double>(a.B1Z));
  double psi = a.Tilt1 - k.alpha;
  if (psi > 180) psi -= 360;
  if (psi < -179.999) psi += 360;
  const double d = a.Tilt2;
  double kk = 0;
  if (std::fabs(psi - 90) < 0.001 || (creation && std::fabs(psi + 90) < 0.001)) {
    kk = CosDeg(d);
  } else {
    const double t = AtnDeg(TanDeg(psi) * CosDeg(d));
    kk = std::fabs(t) <= 0.001 ? 0.0 : SinDeg(psi) * CosDeg(d) / SinDeg(t);
  }
  const double wp = kk * a.Width, hp = SinDeg(psi) * a.Height * SinDeg(d), dp = wp - hp;
  const double tp = TanDeg(k.phi), td = TanDeg(d), sp = SinDeg(psi), cd = CosDeg(d);
  auto at = [&](double s, double off) { return Vector3{a.B0X + s * k.ex + off * k.fx, a.B0Y + s * k.ey + off * k.fy, 0}; };
  auto z = [&](double s) { return a.B0Z + s * tp; };
  k.a0 = at(a.PosA0, wp), k.a1 = at(a.PosA1, wp);
  k.c0 = at(a.PosC0, dp), k.c1 = at(a.PosC1, dp);
  k.d0 = at(a.PosD0, -hp), k.d1 = at(a.PosD1, -hp);
  k.a0.z = z(a.PosA0) - td * sp * wp, k.a1.z = z(a.PosA1) - td * sp * wp;
  k.c0.z = z(a.PosC0) - a.Height / cd - td * sp * dp, k.c1.z = z(a.PosC1) - a.Height / cd - td * sp * dp;
  k.d0.z = z(a.PosD0) - a.Height / cd + td * sp * hp, k.d1.z = z(a.PosD1) - a.Height / cd + td * sp * hp;
  return true;
}

void Row(int32_t r, const Vector3& p, const Vector3& q, int32_t code, int32_t kind) {
  WritePlanRowWithHeights(r, p, q, code, kind);
}

void Label(int32_t r, float z1, float z2, float x1, float y1, float x2, float y2, float angle, int32_t colour,
           int32_t kind) {
  MemberCreatedFlag = 1;
  ChangeRecord(r, z1, z2, x1, y1, x2, y2, angle, static_cast<float>(colour), static_cast<float>(kind), 1);
}

void Change(MemberEndArgs& a) {
  auto& t = ElementTable;
  const int32_t n = a.Row;
  MemberEndArgs s;
  s.Row = n;
  ReadMemberAxisEnds(s);
  auto keep = [](float& v, float stored) {
    if (v == Keep) v = stored;
  };
  auto keepi = [](int32_t& v, int32_t stored) {
    if (v == 1000) v = stored;
  };
  keep(a.Width, s.Width), keep(a.Height, s.Height), keep(a.Tilt1, s.Tilt1), keep(a.Tilt2, s.Tilt2);
  keep(a.B0X, s.B0X), keep(a.B0Y, s.B0Y), keep(a.B0Z, s.B0Z), keep(a.B1X, s.B1X), keep(a.B1Y, s.B1Y);
  keep(a.B1Z, s.B1Z);
  keepi(a.Category, s.Category), keepi(a.Colour, s.Colour), keepi(a.Layer, s.Layer), keepi(a.Storey, s.Storey);
  keepi(a.EdgeLink, s.EdgeLink);
  keep(a.PosA1, s.PosA1), keep(a.PosA0, s.PosA0), keep(a.PosD0, s.PosD0), keep(a.PosD1, s.PosD1);
  keep(a.PosC1, s.PosC1), keep(a.PosC0, s.PosC0);
  EndCorners k;
  if (!Corners(a, false, k)) return;
  const double cphi = CosDeg(k.phi), sphi = SinDeg(k.phi), tphi = TanDeg(k.phi);
  double lo = 0, hi = 0;
  auto take = [&](double v) { lo = std::min(lo, v), hi = std::max(hi, v); };
  for (double p : {a.PosA0, a.PosA1}) take(p / cphi);
  take(k.planLength / cphi);
  for (double p : {a.PosC0, a.PosC1, a.PosD0, a.PosD1}) take(p / cphi + a.Height * tphi);
  auto cutPos = [&](double x, double y, double z) {
    const double sp = (x - a.B0X) * k.ex + (y - a.B0Y) * k.ey;
    return sp / cphi - sphi * (a.B0Z + sp * tphi - z);
  };
  if (WorkLong19 == 1) take(cutPos(SegA.X, SegA.Y, SegA.Z)), take(cutPos(SegB.X, SegB.Y, SegB.Z));
  {
    double ox = a.B0X, oy = a.B0Y, oz = a.B0Z, rh = 0, rl = 0, fm = 0, fo = 0;
    const double last = WorkLong19 == 1 ? cutPos(SegA.X, SegA.Y, SegA.Z) : a.PosD0 / cphi + a.Height * tphi;
    CollectElementOutline(n, ox, oy, oz, k.ex, k.ey, k.phi, k.planLength / cphi, a.PosD1 / cphi + a.Height * tphi,
                          0.0, last, rh, rl, fm, fo);
    if (fm == 1) lo = std::min(lo, rh);
    if (fo == 1) hi = std::max(hi, rl);
  }
  const double length = hi - lo;
  // Labels.
  const Vector3 m1 = 0.5 * (k.a0 + k.a1), m2 = 0.5 * (k.b0 + k.b1), c = 0.5 * (m1 + m2);
  const double alphaF = Fold90(k.alpha), beta = Fold90(k.alpha - 90);
  double rx = 0, ry = 0;
  if (t.Kind[1] == ElementKind::ReferencePoint) rx = t.X1[1], ry = -static_cast<double>(t.Y1[1]);
  auto o = [&](const Vector3& m) { return CosDeg(beta) * (m.x - rx) - SinDeg(beta) * (m.y - ry); };
  const bool second = std::fabs(o(m2)) < std::fabs(o(m1));
  const Vector3 q = second ? m2 : m1, q2 = second ? m1 : m2;
  int32_t kind = o(q) > 0 ? 244 : 245;
  double side = o(q) > 0 ? -1 : 1;
  double gamma = beta + 90;
  if (gamma > 90) gamma -= 180, side = -side;
  const int32_t layer = CurrentDrawingLayer;
  if (a.Layer > 0) CurrentDrawingLayer = a.Layer;
  const bool shown = a.Category == 20 || a.Category == 30 || a.Category == 50;
  const auto fc = [](double v) { return static_cast<float>(v); };
  Label(n - 4, 5, 0, fc(c.x), fc(-c.y), 0, a.B1Y, fc(alphaF), a.Colour, 255);
  t.State[n - 4] = StateDeleted;
  Label(n - 3, fc(length), 0, fc(c.x), fc(-c.y), 0, a.B1Y, fc(alphaF), a.Colour, 248);
  t.State[n - 3] = shown ? StateShown : StateDeleted;
  Label(n - 2, a.Width, a.Height, fc(c.x), fc(-c.y), 0, a.B1Y, fc(alphaF), a.Colour, 247);
  t.State[n - 2] = shown ? StateShown : StateDeleted;
  Label(n - 1, fc(std::fabs(o(q))), fc(230 * side), fc(q.x), fc(-q.y), a.B1X, a.B1Y, fc(gamma), a.Colour, kind);
  if (RoofChangedFlag == 2)
    for (int32_t r : {n - 1, n - 2, n - 3, n - 4})
      if (t.State[r] == StateShown) DimensionOps(t.Angle[r], r, 80);
  t.X2[n - 1] = fc(q2.x), t.Y2[n - 1] = fc(q2.y);
  // The member rows.
  Row(n, k.a0, k.a1, a.Colour, a.Category);
  a.Mode = n;
  Row(n + 1, k.a1, k.b1, a.Colour, -1);
  t.Owner[n + 1] = a.EdgeLink;
  Row(n + 2, k.b1, k.b0, a.Colour, -2);
  Row(n + 3, k.b0, k.a0, a.Colour, -3);
  Row(n + 4, k.c0, k.c1, a.Colour + 200, -4);
  Row(n + 5, k.c1, k.d1, a.Colour + 200, -5);
  Row(n + 6, k.d1, k.d0, a.Colour + 200, -6);
  if (WorkLong19 == 1) {
    Row(n + 7, {SegB.X, SegB.Y, SegB.Z}, {SegA.X, SegA.Y, SegA.Z}, a.Colour + 200, -7);
  } else {
    Row(n + 7, k.d0, k.c0, a.Colour + 200, -7);
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
  CurrentDrawingLayer = layer;
  t.Z2[n - 4] = a.Tilt1;
  t.Z2[n - 3] = a.Tilt2;
}

// A square cut or a two-plane cut at one end of the new member.
void EndCut(int32_t m, const Vector3& p, const Vector3& q, const Vector3& r, const Vector3& c, const Vector3& d,
            const Vector3* ridge, const Vector3& outAB, const Vector3& outCD, int32_t& tail) {
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int16_t flag = 0;
  if (ridge != nullptr) {
    OpArg15 = static_cast<float>(p.x), OpArg16 = static_cast<float>(p.y), OpArg17 = static_cast<float>(p.z + 1);
    IntersectPlanesChecked(m, p.x, p.y, p.z, q.x, q.y, q.z, ridge->x, ridge->y, ridge->z, outAB.x, outAB.y, outAB.z,
                           c.x, c.y, c.z, d.x, d.y, d.z, ridge->x, ridge->y, ridge->z, outCD.x, outCD.y, outCD.z,
                           flag, 0, tail);
    MemberCutState = flag;
    if (flag == 1)
      MemberSubRowOps(m, c.x, c.y, c.z, d.x, d.y, d.z, ridge->x, ridge->y, ridge->z, outCD.x, outCD.y, outCD.z, v1,
                      v2, v3, v4, v5, flag, 1, tail);
  } else {
    MemberSubRowOps(m, p.x, p.y, p.z, q.x, q.y, q.z, r.x, r.y, r.z, outAB.x, outAB.y, outAB.z, v1, v2, v3, v4, v5,
                    flag, 1, tail);
  }
  MemberCutState = flag;
}

void RebuildBody(int32_t m) {
  int32_t tail = m + 7;
  CollectMemberParts(m, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(m, 0, 0, tail);
}

void Replace(MemberEndArgs& a) {
  auto& t = ElementTable;
  const int32_t n = a.Row;
  MemberFrameArgs f;
  f.Row = n;
  f.Status = EndFaceMode;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return;
  CreateMemberArgs c;
  c.X1 = f.A0X, c.Y1 = f.A0Y, c.Z1 = f.A0Z, c.X2 = f.A1X, c.Y2 = f.A1Y, c.Z2 = f.A1Z;
  c.Category = f.Category, c.CodeValue = f.Colour, c.Width = f.Width, c.Height = f.Height;
  c.Layer = f.Layer, c.Storey = f.Storey, c.RefRow = f.EdgeLink;
  c.X3 = f.B1X, c.Y3 = f.B1Y, c.X4 = f.B0X, c.Y4 = f.B0Y, c.X5 = f.C0X, c.Y5 = f.C0Y;
  c.X6 = f.C1X, c.Y6 = f.C1Y, c.X7 = f.D1X, c.Y7 = f.D1Y, c.X8 = f.D0X, c.Y8 = f.D0Y;
  const Vector3 a0{f.A0X, f.A0Y, f.A0Z}, a1{f.A1X, f.A1Y, f.A1Z};
  const Vector3 b1{f.B1X, f.B1Y, CutPoint.X1}, b0{f.B0X, f.B0Y, CutPoint.Y1}, c0{f.C0X, f.C0Y, CutPoint.Z1};
  const Vector3 c1{f.C1X, f.C1Y, CutPoint.X2}, d1{f.D1X, f.D1Y, CutPoint.Y2}, d0{f.D0X, f.D0Y, CutPoint.Z2};
  OpPoint1X = c.X1, OpPoint1Y = c.Y1, OpPoint1Z = c.Z1;
  OpPoint2X = c.X2, OpPoint2Y = c.Y2, OpPoint2Z = c.Z2;
  OpPoint3X = c.X5, OpPoint3Y = c.Y5, OpPoint3Z = CutPoint.Z1;
  OpArg2 = CutPoint.X1, OpArg3 = CutPoint.Y1, OpArg4 = CutPoint.Z1;
  OpArg5 = CutPoint.X2, OpArg6 = CutPoint.Y2, OpArg7 = CutPoint.Z2;
  OpArg8 = static_cast<float>(n);
  const int32_t wl19 = WorkLong19, wl21 = WorkLong21;
  const auto segA = SegA;
  const auto projA = SegProjA;
  const float depth = SegDepth;
  c.Result = Create3DMode;
  CreateMember(c);
  const int32_t m = c.Result;
  if (m == Create3DMode || !IsMemberHead(m)) return;
  a.Mode = m;
  Vector3 na{}, nb{}, axis{};
  PlaneNormal(a0, b0, a1, na);
  PlaneNormal(a0, a1, c1, nb);
  PlaneNormal(na, Vector3{}, nb, axis);
  int32_t tail = m + 7;
  const Vector3 ridge0{segA.X, segA.Y, segA.Z}, ridge1{projA.X, projA.Y, depth};
  EndCut(m, a0, b0, c0, c0, d0, wl19 != 0 ? &ridge0 : nullptr, a0 - axis, c0 - axis, tail);
  EndCut(m, a1, b1, c1, c1, d1, wl21 != 0 ? &ridge1 : nullptr, a1 + axis, a1 + axis, tail);
  RebuildBody(m);
  // The old member's processings go.
  int32_t r = t.Owner[n + 6];
  for (int32_t i = 0; i < 50 && r > 0 && t.IsRow(r) && t.Kind[r] >= 258; ++i) {
    auto drop = [&](int32_t row) {
      if (!t.IsRow(row)) return;
      UndoSaveRecord(row);
      t.State[row] = StateDeleted;
    };
    auto samePoint = [&](int32_t p, int32_t q) {
      return t.IsRow(p) && t.IsRow(q) && std::fabs(t.X1[p] - t.X1[q]) < 0.001 && std::fabs(t.Y1[p] - t.Y1[q]) < 0.001;
    };
    drop(r);
    if (t.Kind[r] == 258 && t.IsRow(r + 1) && t.Kind[r + 1] == 262 && samePoint(r, r + 1)) drop(r + 1);
    if (t.Kind[r] == 262 && r > 1 && t.Kind[r - 1] == 258 && samePoint(r, r - 1)) drop(r - 1);
    if (t.Kind[r] == 264 && r > 1 && t.Kind[r - 1] == 263) drop(r - 1);
    if (t.Kind[r] == 263 && t.IsRow(r + 1) && t.Kind[r + 1] == 264) drop(r + 1);
    if (t.Ref[r] == n) break;
    r = t.Ref[r];
  }
  // The outline rows of the old block, with the annotations on them.
  const int32_t anchors[3][2] = {{n + 3, 8}, {n + 4, 8}, {n + 5, 50}};
  for (const auto& an : anchors) {
    int32_t row = t.Owner[an[0]];
    for (int32_t i = 0; i < an[1] && row > 0 && t.IsRow(row) && row + t.Kind[row] == n; ++i) {
      EditRangeLast = n;
      EditRangeFirst = row;
      int32_t element = row;
      UpdateAttachedAnnotations(element, 0, 0, 0);
      UndoSaveRecord(row);
      t.State[row] = StateDeleted;
      const int32_t next = t.Owner[row];
      t.Owner[row] = 0;
      row = next;
    }
  }
  for (int32_t row = f.Category == 10 ? n - 6 : n - 4; row <= n + 7; ++row) {
    UndoSaveRecord(row);
    t.State[row] = StateDeleted;
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
  a.Mode = m;
}

}  // namespace member_end_geometry_detail

void MemberEndGeometry(MemberEndArgs& a) {
  using namespace member_end_geometry_detail;
  const int32_t n = a.Row;
  if (n < 10 || !IsMemberHead(n) || !ElementTable.IsRow(static_cast<int64_t>(n) + 7)) return;
  if (a.Mode == Create3DMode) {
    Replace(a);
  } else {
    Change(a);
  }
}

void CreateMemberFromEndGeometry(MemberEndArgs& a) {
  using namespace member_end_geometry_detail;
  EndCorners k;
  if (!Corners(a, true, k)) {
    a.Mode = NotBuiltMarker();
    return;
  }
  if (Length(k.a1 - k.a0) < 0.0001) return;
  const Vector3 ax = Unit(k.a1 - k.a0);
  const int32_t layer = CurrentDrawingLayer, storey = CurrentStorey;
  if (a.Layer > 0) CurrentDrawingLayer = a.Layer;
  if (a.Storey > 0) CurrentStorey = a.Storey;
  const auto f = [](double v) { return static_cast<float>(v); };
  OpPoint1X = f(k.a0.x), OpPoint1Y = f(k.a0.y), OpPoint1Z = f(k.a0.z);
  OpPoint2X = f(k.a1.x), OpPoint2Y = f(k.a1.y), OpPoint2Z = f(k.a1.z);
  OpPoint3X = f(k.c0.x), OpPoint3Y = f(k.c0.y), OpPoint3Z = f(k.c0.z);
  OpArg2 = f(k.b1.z), OpArg3 = f(k.b0.z), OpArg4 = f(k.c0.z), OpArg5 = f(k.c1.z), OpArg6 = f(k.d1.z), OpArg7 = f(k.d0.z);
  CreateMemberArgs c;
  c.X1 = f(k.a0.x), c.Y1 = f(k.a0.y), c.Z1 = f(k.a0.z), c.X2 = f(k.a1.x), c.Y2 = f(k.a1.y), c.Z2 = f(k.a1.z);
  c.Category = a.Category, c.CodeValue = a.Colour, c.Width = a.Width, c.Height = a.Height;
  c.Layer = a.Layer, c.Storey = a.Storey, c.RefRow = a.EdgeLink;
  c.X3 = f(k.b1.x), c.Y3 = f(k.b1.y), c.X4 = f(k.b0.x), c.Y4 = f(k.b0.y), c.X5 = f(k.c0.x), c.Y5 = f(k.c0.y);
  c.X6 = f(k.c1.x), c.Y6 = f(k.c1.y), c.X7 = f(k.d1.x), c.Y7 = f(k.d1.y), c.X8 = f(k.d0.x), c.Y8 = f(k.d0.y);
  c.Result = Create3DMode;
  CreateMember(c);
  a.Mode = c.Result;
  const int32_t m = c.Result;
  if (m != Create3DMode && IsMemberHead(m)) {
    int32_t tail = m + 7;
    EndCut(m, k.a0, k.b0, k.c0, k.c0, k.d0, nullptr, k.a0 - ax, k.a0 - ax, tail);
    EndCut(m, k.a1, k.b1, k.c1, k.c1, k.d1, nullptr, k.a1 + ax, k.a1 + ax, tail);
    RebuildBody(m);
  }
  CurrentDrawingLayer = layer;
  CurrentStorey = storey;
}

}  // namespace vovida
