#include "machines/crossing_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_frame.h"
#include "geometry/vector3.h"
#include "machines/linked_processings.h"
#include "machines/machine_processing_build.h"
#include "machines/member_extras.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"

namespace vovida {

namespace crossing_plan_detail {

struct Edge {
  Vector3 a, b;
};
struct Outline {
  Edge top1, top2, bot1, bot2;
  bool vertical = false;
};

Vector3 First(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]}; }
Vector3 Second(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]}; }
Edge RowEdge(int32_t r, bool inOrder) { return inOrder ? Edge{First(r), Second(r)} : Edge{Second(r), First(r)}; }

Outline ReadOutline(int32_t h) {
  const auto& t = ElementTable;
  Outline o;
  o.vertical = std::fabs(t.X1[h] - t.X2[h]) < 0.0001 && std::fabs(t.Y1[h] - t.Y2[h]) < 0.0001;
  if (o.vertical) {
    // A post: its outline read across the long edges, a top and a bottom point from each row.
    auto split = [&](int32_t r, bool secondOnTop, Vector3& top, Vector3& bottom) {
      top = secondOnTop ? Second(r) : First(r);
      bottom = secondOnTop ? First(r) : Second(r);
    };
    split(h, t.Param[h] == 0, o.top1.a, o.bot1.a);
    split(h + 4, t.Param[h + 4] == 0, o.top1.b, o.bot1.b);
    split(h + 6, t.Param[h + 6] == 1, o.top2.a, o.bot2.a);
    split(h + 2, t.Param[h + 2] == 1, o.top2.b, o.bot2.b);
  } else if (h >= 7 && t.Kind[h - 6] == 271) {
    MemberFrameArgs m;
    m.Row = h;
    GetMemberFrame(m);
    o.top1 = {{m.A0X, m.A0Y, m.A0Z}, {m.A1X, m.A1Y, m.A1Z}};
    o.top2 = {{m.B1X, m.B1Y, CutPoint.X1}, {m.B0X, m.B0Y, CutPoint.Y1}};
    o.bot1 = {{m.C0X, m.C0Y, CutPoint.Z1}, {m.C1X, m.C1Y, CutPoint.X2}};
    o.bot2 = {{m.D1X, m.D1Y, CutPoint.Y2}, {m.D0X, m.D0Y, CutPoint.Z2}};
    WorkLong21 = WorkLong19 = 0;
  } else {
    o.top1 = RowEdge(h, t.Param[h] == 0);
    o.top2 = RowEdge(h + 2, t.Param[h + 2] != 1);
    o.bot1 = RowEdge(h + 4, t.Param[h + 4] == 0);
    o.bot2 = RowEdge(h + 6, t.Param[h + 6] != 1);
  }
  return o;
}

// The plan frame of a member: S and E its reference top edge, d along it, r to its right.
struct PlanFrame {
  Vector3 S, E;
  double dx = 0, dy = 0, rx = 0, ry = 0, L = 0;
  explicit PlanFrame(const Edge& top) : S(top.a), E(top.b) {
    const double l = std::hypot(E.x - S.x, E.y - S.y);
    if (l > 0) dx = (E.x - S.x) / l, dy = (E.y - S.y) / l;
    rx = dy, ry = -dx;
    L = u(E);
  }
  double u(const Vector3& p) const { return (p.x - S.x) * dx + (p.y - S.y) * dy; }
  double m(const Vector3& p) const { return (p.x - S.x) * rx + (p.y - S.y) * ry; }
  // The height of edge e at plan position w, interpolated between its ends.
  double Height(const Edge& e, double w) const {
    const double ua = u(e.a), ub = u(e.b);
    if (std::fabs(ub - ua) < 1e-12) return e.a.z;
    return e.a.z + (w - ua) / (ub - ua) * (e.b.z - e.a.z);
  }
  double Along(const Edge& e) const { return u(e.b) - u(e.a); }
};

// The plan point where the line through p along (dx, dy) meets the line through q along (ex, ey).
Vector3 Meet(const Vector3& p, double dx, double dy, const Vector3& q, double ex, double ey) {
  const double den = dx * ey - dy * ex;
  if (std::fabs(den) < 1e-12) {
    MemberCutState = 1;
    return p;
  }
  MemberCutState = 0;
  const double s = ((q.x - p.x) * ey - (q.y - p.y) * ex) / den;
  return {p.x + s * dx, p.y + s * dy, 0};
}

bool WallMember(int32_t a) {
  const auto& t = ElementTable;
  if (!t.IsRef(static_cast<int64_t>(a) + 2)) return false;
  const int32_t r = t.Owner[a + 2];
  return r > 0 && t.IsRef(static_cast<int64_t>(r) + 1) && t.Owner[r + 1] == a;
}

bool OneOf(int32_t k, std::initializer_list<int32_t> v) { return std::find(v.begin(), v.end(), k) != v.end(); }

void AppendRow(int32_t part, int32_t p1, double p2, double p3, double p4, double p5, double p8, int32_t state) {
  if (!NextMachineListRow()) return;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = static_cast<float>(p1), L.P2[r] = static_cast<float>(p2), L.P3[r] = static_cast<float>(p3);
  L.P4[r] = static_cast<float>(p4), L.P5[r] = static_cast<float>(p5), L.P6[r] = 0, L.P7[r] = 0;
  L.P8[r] = static_cast<float>(p8), L.P9[r] = L.P10[r] = L.P11[r] = 0;
  L.Side[r] = L.Flag[r] = 0;
  L.Kind[r] = part, L.State[r] = state;
}

// Everything the crossing of b over a gives, in a's plan frame.
struct Crossing {
  int32_t a = 0, b = 0, part = 0;
  int32_t kindA = 0, kindB = 0;
  Outline A, B;
  double u1 = 0, u2 = 0, u3 = 0, u4 = 0;  // a's positions of the corners I1 to I4
  double tA1 = 0, tA2 = 0, tA3 = 0, tA4 = 0, bA1 = 0, bA2 = 0, bA3 = 0, bA4 = 0;
  double tB1 = 0, tB2 = 0, tB3 = 0, tB4 = 0, bB1 = 0, bB2 = 0, bB3 = 0, bB4 = 0;
  double lowA = 0, highA = 0, lowB = 0, highB = 0;
  double s = 0, zS = 0, L = 0;
  bool referenceSide = false;
  // Side view of a point (u along a, height z): X along the axis, Y below the top edge.
  double X(double w, double z) const { return w * CosDeg(s) - (zS - z) * SinDeg(s); }
  double Y(double w, double z) const { return w * SinDeg(s) + (zS - z) * CosDeg(s); }
  void Swap12() {
    std::swap(u1, u2), std::swap(u3, u4);
    std::swap(tA1, tA2), std::swap(tA3, tA4), std::swap(bA1, bA2), std::swap(bA3, bA4);
    std::swap(tB1, tB2), std::swap(tB3, tB4), std::swap(bB1, bB2), std::swap(bB3, bB4);
  }
};

// The notch of a member of the rafter family.
void RafterNotch(const Crossing& c, const PlanFrame& fa) {
  const bool t1 = std::max(c.tB1, c.tB3) < std::min(c.tA1, c.tA3) + 0.0001;
  const bool t2 = std::max(c.tB2, c.tB4) < std::min(c.bA2, c.bA4) + 0.0001;
  int32_t code = 0;
  double p1u = 0, p1z = 0, p4u = 0, p4z = 0, du = 0, dz = 0;
  bool diagonal = false;
  if (t1 && t2) {
    code = 0, p1u = c.u1, p1z = c.tB1, p4u = c.u1, p4z = c.bA1;
  } else if (t1) {
    code = 6, p1u = c.u1, p1z = c.tB1, p4u = c.u1, p4z = c.bA1, du = c.u4, dz = c.tB4, diagonal = true;
  } else if (std::max(c.bB1, c.bB3) > std::min(c.tA1, c.tA2) + 0.0001) {
    code = 7, p1u = c.u2, p1z = c.bB1, p4u = c.u2, p4z = c.tA2;
  } else {
    code = 8, p1u = c.u2, p1z = c.bB1, p4u = c.u2, p4z = c.tA2, du = c.u3, dz = c.bB3, diagonal = true;
  }
  const double p3 = c.Y(p4u, p4z) - c.Y(p1u, p1z);
  if (code == 7 && !(p3 < 0.001)) return;
  if (WallMember(c.a)) return;
  if (c.kindA == 10 && OneOf(c.kindB, {170, 20, 30, 50})) {
    OpCode = 20, OpArg2 = static_cast<float>(c.a), OpArg1 = static_cast<float>(c.b);
    OpPoint1X = static_cast<float>(fa.S.x), OpPoint1Y = static_cast<float>(fa.S.y), OpPoint1Z = static_cast<float>(fa.S.z);
    OpPoint4X = static_cast<float>(c.A.top2.b.x), OpPoint4Y = static_cast<float>(c.A.top2.b.y);
    OpPoint4Z = static_cast<float>(c.A.top2.b.z);
    ConvertMemberExtras();
    if (OpArg1 == 0) return;
  }
  OpArg1 = static_cast<float>(c.a), OpArg2 = static_cast<float>(c.b);
  if (HasJointPairWithMember()) return;
  double p8 = 0;
  if (diagonal) p8 = std::hypot(c.X(du, dz) - c.X(p1u, p1z), c.Y(du, dz) - c.Y(p1u, p1z));
  AppendRow(c.part, 2, code, p3, c.s / 1000, c.X(p1u, p1z), p8, 1);
}

// Mode 4 of the list builder: no explicit joint pair joins b to a.
bool MarkerWanted(const Crossing& c) {
  OpArg9 = 4, OpArg1 = static_cast<float>(c.b), OpArg2 = static_cast<float>(c.a);
  BuildMachineProcessingList();
  return OpFlag1 != 0;
}

// The markers of a member outside the rafter family: a housing, or where b lies against a.
void Markers(Crossing& c, const PlanFrame& fa) {
  const auto& t = ElementTable;
  if (c.kindA == 170 && c.kindB == 170) return;
  const double lo = fa.u(c.A.bot1.a) < 0.001 ? fa.u(c.A.bot1.a) : 0.0;
  const double hi = std::max(c.L, fa.u(c.A.bot1.b));
  const double p0 = c.a >= 4 ? t.Param[c.a - 4] / 10000.0 : 0.0, lm = c.a >= 3 ? t.Z1[c.a - 3] : 0.0;
  auto inside = [&](double x) { return p0 + 0.001 < x && x < p0 + lm - 0.001; };
  const int32_t type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  const bool types18 = type == 1 || type == 8;
  const bool on = MachineTransferOptions[6] == 0;
  // Housing.
  bool housing = false;
  if (OneOf(c.kindA, {40, 70}) && std::fabs(t.Angle[c.a] - t.Angle[c.b]) > 1 && c.lowA < c.highB - 0.002 &&
      c.highA > c.lowB + 0.002 && c.u2 > lo + 0.001 && c.u1 < hi - 0.001) {
    double u1 = c.u1, u2 = c.u2;
    if (u1 - 0.0001 < lo) u1 = lo;
    if (u2 + 0.0001 > hi) u2 = hi;
    double x1 = 0, x3 = 0;
    if (c.highA > c.highB + 0.02) housing = true, x1 = c.X(u1, c.tB1), x3 = c.X(u2, c.lowA);
    if (c.lowA < c.lowB - 0.02) housing = true, x1 = c.X(u1, c.bB1), x3 = c.X(u2, c.highA);
    if (housing && on && types18 && inside(x1)) {
      const double p2 = c.referenceSide ? 2 : 3;
      AppendRow(c.part, 6, p2, 0, 0, x1, 0, 0);
      AppendRow(c.part, 6, p2, 0, 0, x3, 0, 0);
    }
  }
  if (housing) return;
  // Contact.
  const bool considered = c.kindB != 40 || (c.kindA == 40 && c.kindB == 40) ||
                          (OneOf(c.kindA, {20, 30, 50}) && c.kindB == 40 && SettingsMatrix(4, 32) > 0.001);
  if (!considered) return;
  if ((MachineTransferOptions[25] == 1 || MachineTransferOptions[26] == 1) &&
      !((MachineTransferOptions[25] == 1 && c.kindB == 10) || (MachineTransferOptions[26] == 1 && c.kindB == 70)))
    return;
  const Vector3 q[8] = {c.B.top1.a, c.B.top1.b, c.B.top2.a, c.B.top2.b,
                        c.B.bot1.a, c.B.bot1.b, c.B.bot2.a, c.B.bot2.b};
  auto all = [&](auto test) {
    for (const Vector3& p : q)
      if (!test(p)) return false;
    return true;
  };
  const double e = fa.m(c.A.top2.b), sigma = e > 0 ? 1.0 : -1.0;
  struct Marker {
    double u = 0, z = 0;
    bool dropped = false;
  };
  Marker m1, m2;
  int32_t cls = 0;
  if (c.A.vertical) {
    if (all([&](const Vector3& p) { return sigma * fa.m(p) < 0.02; })) {
      cls = 1;
    } else if (all([&](const Vector3& p) { return sigma * fa.m(p) > std::fabs(e) - 0.02; })) {
      cls = 2;
    } else {
      Edge second{fa.S, c.A.top2.b};
      const PlanFrame f2(second);
      const double e2 = f2.m(c.A.top1.b), sigma2 = e2 > 0 ? 1.0 : -1.0;
      if (all([&](const Vector3& p) { return sigma2 * f2.m(p) > std::fabs(e2) - 0.02; })) cls = 3;
      else if (all([&](const Vector3& p) { return sigma2 * f2.m(p) < 0.02; })) cls = 4;
    }
    if (cls == 0) return;
    auto outsideA = [&](double z) { return z < c.lowA + 0.001 || z > c.highA - 0.001; };
    if (cls == 3) m1 = {c.u1, c.tB1, outsideA(c.tB1)}, m2 = {c.u3, c.bB2, outsideA(c.bB2)};
    if (cls == 4) m1 = {c.u2, c.tB2, outsideA(c.tB2)}, m2 = {c.u2, c.bB2, outsideA(c.bB2)};
    if (!on || !MarkerWanted(c) || cls < 3) return;
    const double z0 = t.Param[c.a] == 0 ? t.Z1[c.a] : t.Z2[c.a];
    const double p2 = cls == 3 ? 0 : 1;
    for (const Marker* mk : {&m1, &m2})
      if (!mk->dropped) AppendRow(c.part, 6, p2, 0, 0, mk->z - z0, 0, 1);
    return;
  }
  if (c.highB < c.lowA + 0.01) cls = 4;
  if (c.lowB > c.highA - 0.01) cls = 3;
  if (cls == 0) {
    if (all([&](const Vector3& p) { return sigma * fa.m(p) < 0.02; })) cls = 1;
    else if (all([&](const Vector3& p) { return sigma * fa.m(p) > std::fabs(e) - 0.02; })) cls = 2;
    else cls = (c.highA - c.lowB) < (c.highB - c.lowA) ? 3 : 4;
  }
  double p2 = 0;
  int32_t state = 0;
  switch (cls) {
    case 1:
      m1 = {c.u1, c.tA1, c.u1 - 0.0005 < lo}, m2 = {c.u2, c.tA2, c.u2 + 0.0005 > hi}, p2 = 3, state = 0;
      break;
    case 2:
      m1 = {c.u3, c.tA3, c.u1 - 0.0005 < lo}, m2 = {c.u4, c.tA4, c.u2 + 0.0005 > hi}, p2 = 2, state = 0;
      break;
    case 3:
      m1 = {c.u1, c.highA, c.u1 - 0.0005 < 0 || c.u1 + 0.0005 > c.L};
      m2 = {c.u2, c.highA, c.u2 - 0.0005 < 0 || c.u2 + 0.0005 > c.L};
      p2 = 1, state = 1;
      break;
    default:
      m1 = {c.u1, c.tB1, c.u1 - 0.0005 < lo || c.u1 + 0.0005 > hi};
      m2 = {c.u2, c.tB2, c.u2 - 0.0005 < lo || c.u2 + 0.0005 > hi};
      p2 = 0, state = 1;
      break;
  }
  if (c.s > 1) {
    // A sloping member keeps one marker, at the larger position.
    if (c.X(m1.u, m1.z) < c.X(m2.u, m2.z)) m1.u = m2.u, m1.z = m2.z;
    m2.dropped = true;
  }
  const bool sideClass = cls == 1 || cls == 2;
  const double x1 = c.X(m1.u, m1.z), x2 = c.X(m2.u, m2.z);
  int32_t remembered = 0;
  if (on && !m1.dropped && inside(x1) && MarkerWanted(c) && (!sideClass || types18)) {
    AppendRow(c.part, 6, p2, 0, 0, x1, 0, state);
    remembered = cls;
  }
  if (!types18) remembered = 0;
  if (on && !m2.dropped && inside(x2) && MarkerWanted(c) && (!sideClass || types18)) {
    if (remembered == cls) {
      auto& L = MachineProcessingList;
      const int32_t r = MachineProcessingCount;
      L.P5[r] = static_cast<float>(std::min(x1, x2));
      L.P3[r] = static_cast<float>(std::fabs(x2 - x1));
    } else {
      AppendRow(c.part, 6, p2, 0, 0, x2, 0, state);
    }
  }
}

}  // namespace crossing_plan_detail

void ConvertCrossingInPlan(int32_t a, int32_t b, int32_t part) {
  using namespace crossing_plan_detail;
  auto& t = ElementTable;
  if (a == b || a < 7 || b < 7 || !t.IsRef(static_cast<int64_t>(a) + 6) || !t.IsRef(static_cast<int64_t>(b) + 6))
    return;
  ProjectionAngle = 0, ProjectionSide = 1, SingleMemberViewAngle = 0;
  Crossing c;
  c.a = a, c.b = b, c.part = part, c.kindA = t.Kind[a], c.kindB = t.Kind[b];
  c.A = ReadOutline(a);
  c.B = ReadOutline(b);
  bool turned = false;
  if (std::fabs(t.Angle[b] - t.Angle[a]) < 0.001) {
    // Parallel heads: b is read from its next corner on.
    Outline o = c.B;
    c.B.top1 = {o.top1.b, o.top2.a}, c.B.top2 = {o.top2.b, o.top1.a};
    c.B.bot1 = {o.bot1.b, o.bot2.a}, c.B.bot2 = {o.bot2.b, o.bot1.a};
    turned = true;
  }
  const PlanFrame fa(c.A.top1), fb(c.B.top1);
  if (std::fabs(fa.dx * fb.dy - fa.dy * fb.dx) < 0.1) return;
  // A at the crossing.
  const Vector3 endA2 = c.A.top2.b, endB2 = c.B.top2.b;
  const Vector3 i1 = Meet(fa.S, fa.dx, fa.dy, fb.S, fb.dx, fb.dy);
  const Vector3 i2 = Meet(fa.S, fa.dx, fa.dy, endB2, fb.dx, fb.dy);
  const Vector3 i3 = Meet(endA2, fa.dx, fa.dy, fb.S, fb.dx, fb.dy);
  const Vector3 i4 = Meet(endA2, fa.dx, fa.dy, endB2, fb.dx, fb.dy);
  c.L = fa.L;
  if (std::fabs(c.L) < 0.0001 || std::fabs(fa.Along(c.A.top2)) < 0.00001 || std::fabs(fa.Along(c.A.bot1)) < 0.00001 ||
      std::fabs(fa.Along(c.A.bot2)) < 0.0001)
    return;
  c.u1 = fa.u(i1), c.u2 = fa.u(i2), c.u3 = fa.u(i3), c.u4 = fa.u(i4);
  c.tA1 = fa.Height(c.A.top1, c.u1), c.tA2 = fa.Height(c.A.top1, c.u2);
  c.tA3 = fa.Height(c.A.top2, c.u3), c.tA4 = fa.Height(c.A.top2, c.u4);
  c.bA1 = fa.Height(c.A.bot1, c.u1), c.bA2 = fa.Height(c.A.bot1, c.u2);
  c.bA3 = fa.Height(c.A.bot2, c.u3), c.bA4 = fa.Height(c.A.bot2, c.u4);
  c.zS = fa.S.z;
  if (c.A.vertical) {
    c.s = 90;
    c.lowA = std::min({c.A.bot1.a.z, c.A.bot1.b.z, c.A.bot2.a.z, c.A.bot2.b.z});
    c.highA = std::max({c.A.top1.a.z, c.A.top1.b.z, c.A.top2.a.z, c.A.top2.b.z});
  } else {
    c.s = std::fabs(SegmentAngle(0.0, -fa.S.z, c.L, -fa.E.z));
    c.lowA = std::min({c.bA1, c.bA2, c.bA3, c.bA4});
    c.highA = std::max({c.tA1, c.tA2, c.tA3, c.tA4});
  }
  // Where b meets a along b.
  const double ub1 = fb.u(i1), ub3 = fb.u(i3);
  const double lo = std::max(std::min(ub1, ub3), 0.0), hi = std::min(std::max(ub1, ub3), fb.L);
  if (hi - lo > 0.0001 && hi - lo < 0.01) return;
  // B's top.
  if (fb.L <= 0.0001) {
    c.tB1 = c.tB3 = fb.S.z;
  } else {
    c.tB1 = fb.Height(c.B.top1, ub1), c.tB3 = fb.Height(c.B.top1, ub3);
  }
  if (std::fabs(fb.Along(c.B.top2)) < 0.0001) {
    c.tB2 = c.tB4 = c.B.top2.b.z;
  } else {
    c.tB2 = fb.Height(c.B.top2, fb.u(i2)), c.tB4 = fb.Height(c.B.top2, fb.u(i4));
  }
  if (c.kindA == 10 && std::fabs(c.B.top1.a.z - c.B.top1.b.z) > 0.001 && OneOf(c.kindB, {170, 20, 30, 50}) &&
      !WallMember(a)) {
    // A rafter on a sloping purlin: an existing processing under the rafter lowers the notch.
    OpCode = 21, OpArg1 = static_cast<float>(b), OpArg2 = static_cast<float>(c.bA4), OpArg3 = static_cast<float>(c.bA3);
    OpPoint1X = static_cast<float>(fa.S.x), OpPoint1Y = static_cast<float>(fa.S.y), OpPoint1Z = static_cast<float>(fa.S.z);
    OpPoint4X = static_cast<float>(endA2.x), OpPoint4Y = static_cast<float>(endA2.y), OpPoint4Z = static_cast<float>(endA2.z);
    ConvertMemberExtras();
    if (OpFlag1 != 0) c.tB1 -= OpArg2, c.tB2 -= OpArg2, c.tB3 -= OpArg2, c.tB4 -= OpArg2;
  }
  // B's bottom.
  if (fb.Along(c.B.bot1) < 0.001) return;
  c.bB1 = fb.Height(c.B.bot1, ub1), c.bB2 = fb.Height(c.B.bot1, fb.u(i2));
  if (std::fabs(fb.Along(c.B.bot2)) < 0.0001) {
    c.bB3 = c.bB4 = c.B.bot2.b.z;
  } else {
    c.bB3 = fb.Height(c.B.bot2, ub3), c.bB4 = fb.Height(c.B.bot2, fb.u(i4));
  }
  c.lowB = std::min({c.bB1, c.bB2, c.bB3, c.bB4});
  c.highB = std::max({c.tB1, c.tB2, c.tB3, c.tB4});
  // Order and overlap.
  if (c.u1 > c.u2) c.Swap12();
  double m0 = fa.m(First(a)), m1 = fa.m(First(a + 2));
  const int32_t rowB = turned ? b + 2 : b;
  const double mb1 = fa.m(First(rowB)), mb2 = fa.m(Second(rowB));
  if (std::min(mb1, mb2) > m0) m0 = std::min(mb1, mb2), c.referenceSide = true;
  if (std::max(mb1, mb2) < m1) m1 = std::max(mb1, mb2);
  if (!(c.highB > c.lowA - 0.0001 && c.highA > c.lowB - 0.0001)) return;
  if (OneOf(c.kindA, {10, 151, 90, 150})) {
    if (c.B.vertical || c.kindB == 10 || c.kindB == 40 || !(c.s > 0.001) || !(std::fabs(m1 - m0) > 0.001)) return;
    RafterNotch(c, fa);
    return;
  }
  Markers(c, fa);
}

}  // namespace vovida
