#include "drawing/member_contacts.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_contacts {

struct P2 {
  double x = 0, y = 0;
};
// A point of the view: plan position s along the reference member, across position c, height z.
struct Scz {
  double s = 0, c = 0, z = 0;
};
struct UW {
  double u = 0, w = 0;
};

const ElementTableColumns& T() { return ElementTable; }
size_t I(int32_t r) { return static_cast<size_t>(r); }
P2 First(int32_t r) { return {T().X1[I(r)], T().Y1[I(r)]}; }
P2 Second(int32_t r) { return {T().X2[I(r)], T().Y2[I(r)]}; }

// Across a row e: (ey - p.y) cos(-a) - (ex - p.x) sin(-a).
double AcrossRow(int32_t e, const P2& p) {
  const double a = T().Angle[I(e)];
  return (T().Y1[I(e)] - p.y) * CosDeg(-a) - (T().X1[I(e)] - p.x) * SinDeg(-a);
}

double Top(int32_t head) { return T().Z1[I(head)]; }
double HeightOf(int32_t head) { return head > 2 ? T().Z2[I(head - 2)] : 0; }

class Frame {
 public:
  explicit Frame(const ContactView& v)
      : v_(v), cb_(CosDeg(-v.beta0)), sb_(SinDeg(-v.beta0)), cv_(CosDeg(v.viewAngle)), sv_(SinDeg(v.viewAngle)) {}
  double S(const P2& p) const { return (p.x - v_.x1) * cb_ + (p.y - v_.y1) * sb_; }
  double C(const P2& p) const { return (v_.y1 - p.y) * cb_ - (v_.x1 - p.x) * sb_; }
  UW View(const Scz& p) const { return {p.s * cv_ + p.c * sv_, -p.z}; }
  const ContactView& v() const { return v_; }
  bool Front() const { return v_.viewAngle == 0; }
  bool Back() const { return v_.viewAngle == 180 || v_.viewAngle == -180; }

 private:
  ContactView v_;
  double cb_, sb_, cv_, sv_;
};

// ---- the touch test ----

bool AllAbove(int32_t e, std::initializer_list<P2> pts, double limit) {
  return std::all_of(pts.begin(), pts.end(), [&](const P2& p) { return AcrossRow(e, p) > limit; });
}
bool AllBelow(int32_t e, std::initializer_list<P2> pts, double limit) {
  return std::all_of(pts.begin(), pts.end(), [&](const P2& p) { return AcrossRow(e, p) < limit; });
}

// Step 3 of the test: the side lines of a against the corners of b.
bool SidesSeparate(const ContactSlot& a, const ContactSlot& b) {
  const P2 bp1 = First(b.positive), bn1 = First(b.negative), br1 = First(b.rear);
  const P2 bp2 = Second(b.positive), bn2 = Second(b.negative), bf2 = Second(b.front);
  if (T().Angle[I(a.head)] < T().Angle[I(b.head)]) {
    if (AllAbove(a.positive, {bp1, bn1, br1}, 0.0001)) return true;
    return AllBelow(a.negative, {bp2, bn2, bf2}, -0.0001);
  }
  if (AllBelow(a.negative, {bp1, bn1, br1}, -0.0001)) return true;
  return AllAbove(a.positive, {bp2, bn2, bf2}, 0.0001);
}

// Steps 5 and 6: the end lines of a (rows a + near, or a + alt when that end is cut the other way).
bool EndSeparates(const ContactSlot& a, const ContactSlot& b, int32_t near, int32_t opposite, int32_t alt) {
  const int32_t h = a.head;
  int32_t e = h + near;
  double sigma = AcrossRow(e, First(h + opposite)) > 0 ? 1 : -1;
  const int32_t x = h + alt;
  if (AcrossRow(e, First(x)) * sigma < -0.0001 && AcrossRow(e, Second(x)) * sigma < -0.0001) {
    e = x;
    sigma = AcrossRow(e, First(h + opposite)) > 0 ? 1 : -1;
  }
  for (const int32_t k : {0, 2, 4, 6}) {
    const int32_t r = b.head + k;
    if (AcrossRow(e, First(r)) * sigma >= -0.0001 || AcrossRow(e, Second(r)) * sigma >= -0.0001) return false;
  }
  return true;
}

bool Touch(const ContactSlot& a, const ContactSlot& b) {
  if (a.head == 0 || b.head == 0 || a.head == b.head) return false;
  if (T().X1[I(a.minX)] - 0.0001 > T().X2[I(b.maxX)] || T().X1[I(b.minX)] - 0.0001 > T().X2[I(a.maxX)]) return false;
  if (SidesSeparate(a, b) || SidesSeparate(b, a)) return false;
  if (EndSeparates(a, b, 1, 3, 5) || EndSeparates(a, b, 3, 1, 7)) return false;
  return true;
}

// ---- the rows written ----

void MarkRow(int32_t kind, double u, double y, double angle, double z1, double x2, double y2, double z2 = 0, int style = 8) {
  AppendRecord(static_cast<float>(z1), static_cast<float>(z2), static_cast<float>(u), static_cast<float>(y),
               static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(angle), static_cast<float>(style),
               static_cast<float>(kind), 1);
}

// A dimension between two view points (their y the heights); a moved one gets Z2 -0.1.
void DimensionRow(const UW& a, const UW& b, double value, double angle, bool moved = false) {
  AppendRecord(static_cast<float>(value), 0, static_cast<float>(a.u), static_cast<float>(-a.w), static_cast<float>(b.u),
               static_cast<float>(-b.w), static_cast<float>(angle), 8, 226, 1);
  if (moved) ElementTable.Z2[I(ElementTable.Count)] = -0.1f;
}

void OutlineRow(const UW& a, const UW& b, int32_t sub, int32_t kind) { EditStepOps(a.u, a.w, b.u, b.w, sub, kind, 0, 0); }

// The line of a row through its first point at its member's head angle.
bool Meet(int32_t rowA, int32_t headA, int32_t rowB, int32_t headB, P2& q) {
  int parallel = 0;
  double x = 0, y = 0;
  IntersectLinesByAngle(T().X1[I(rowA)], T().Y1[I(rowA)], T().Angle[I(headA)], T().X1[I(rowB)], T().Y1[I(rowB)],
                        T().Angle[I(headB)], parallel, y, x);
  q = {x, y};
  return parallel == 0;
}

struct Crossing {
  double s[5] = {0, 0, 0, 0, 0};  // s1 to s4
  P2 q[5];
};

bool Cross(const ContactSlot& a, const ContactSlot& b, const Frame& f, Crossing& x) {
  bool ok = Meet(a.head, a.head, b.head, b.head, x.q[1]);
  ok = Meet(a.head, a.head, b.head + 2, b.head, x.q[2]) && ok;
  ok = Meet(a.head + 2, a.head, b.head, b.head, x.q[3]) && ok;
  ok = Meet(a.head + 2, a.head, b.head + 2, b.head, x.q[4]) && ok;
  for (int k = 1; k <= 4; ++k) x.s[k] = f.S(x.q[k]);
  return ok;
}

// ---- a rafter sitting on or hanging under a crossing member ----

void RafterNotch(const ContactSlot& a, const ContactSlot& b, const Frame& f, bool firstShown) {
  const auto& t = T();
  const ContactView& v = f.v();
  const int32_t bh = b.head;
  if (std::fabs(t.X1[I(bh)] - t.X2[I(bh)]) <= 0.0001 && std::fabs(t.Y1[I(bh)] - t.Y2[I(bh)]) <= 0.0001) return;
  const double cA1 = f.C(First(a.head)), cA2 = f.C(First(a.head + 2));
  if (std::fabs(t.Angle[I(a.head)] - t.Angle[I(bh)]) < 0.001) return;
  // An upright rafter has no heights along its plan length: it gets no notch.
  if (v.L < 0.0001) return;
  Crossing x;
  if (!Cross(a, b, f, x)) return;
  double s1 = x.s[1], s2 = x.s[2], s3 = x.s[3], s4 = x.s[4];
  const auto zAt = [&](double s) { return v.z1 + (v.z2 - v.z1) * s / v.L; };
  double z1 = zAt(s1), z2 = zAt(s2), z3 = zAt(s3), z4 = zAt(s4);
  const double ca = CosDeg(v.alpha), sa = SinDeg(v.alpha), ta = TanDeg(v.alpha);
  if (std::fabs(ca) < 1e-9) return;
  const double hp = HeightOf(a.head) / ca;
  const double zB = Top(bh), hB = HeightOf(bh);
  double cLo = f.C(First(bh)), cHi = f.C(Second(bh));
  if (s1 > s2) {
    std::swap(s1, s2), std::swap(s3, s4), std::swap(z1, z2), std::swap(z3, z4);
    cLo = f.C(First(bh + 2)), cHi = f.C(Second(bh + 2));
  }
  if (cLo > cHi) std::swap(cLo, cHi);
  double cN = cA1, cF = cA2;
  const bool flagN = cLo > cN, flagF = cHi < cF;
  if (flagN) cN = cLo;
  if (flagF) cF = cHi;
  if (std::fabs(cN - cF) <= 0.001) return;
  if (!(zB > std::min(z1, z3) - hp && zB - hB < std::min(z2, z4))) return;

  // Where a slope line meets a height: t = s - (z - height) / tan α.
  const auto run = [&](double s, double z, double height) { return std::fabs(ta) < 1e-12 ? s : s - (z - height) / ta; };
  Scz near[5], far[5];
  const bool seat = zB < std::min(z1, z3) + 0.0001;
  const double under = zB - hB;
  if (seat) {
    if (zB < std::min(z2, z4) - hp + 0.0001) {
      const double t1 = run(s1, z1 - hp, zB), t3 = run(s3, z3 - hp, zB);
      near[1] = {s1, cN, zB}, near[2] = near[3] = {t1, cN, zB}, near[4] = {s1, cN, z1 - hp};
      far[1] = {s3, cF, zB}, far[2] = far[3] = {t3, cF, zB}, far[4] = {s3, cF, z3 - hp};
    } else {
      if (under > std::max(z1, z2) - hp + 0.04) return;
      near[1] = {s1, cN, zB}, near[2] = {s2, cN, zB}, near[3] = {s2, cN, z2 - hp}, near[4] = {s1, cN, z1 - hp};
      far[1] = {s3, cF, zB}, far[2] = {s4, cF, zB}, far[3] = {s4, cF, z4 - hp}, far[4] = {s3, cF, z3 - hp};
    }
  } else if (under > std::min(z1, z2) + 0.0001) {
    const double t2 = run(s2, z2, under), t4 = run(s4, z4, under);
    near[1] = {s2, cN, under}, near[2] = near[3] = {t2, cN, under}, near[4] = {s2, cN, z2};
    far[1] = {s4, cF, under}, far[2] = far[3] = {t4, cF, under}, far[4] = {s4, cF, z4};
  } else {
    if (under > std::max(z1, z2) - hp + 0.04) return;
    near[1] = {s2, cN, under}, near[2] = {s1, cN, under}, near[3] = {s1, cN, z1}, near[4] = {s2, cN, z2};
    far[1] = {s4, cF, under}, far[2] = {s3, cF, under}, far[3] = {s3, cF, z3}, far[4] = {s4, cF, z4};
  }
  UW n[5], fa[5];
  for (int k = 1; k <= 4; ++k) n[k] = f.View(near[k]), fa[k] = f.View(far[k]);

  // The depth mark of the first shown member.
  if (firstShown && (f.Front() || f.Back())) {
    const double u1 = fa[1].u;
    const double sign = f.Front() ? 1 : -1;
    if (seat) {
      const double D = (z1 - zB) * ca;
      OpCode = 5;
      OpArg1 = static_cast<float>(sign * u1 / ca);
      OpArg2 = static_cast<float>(u1);
      OpArg3 = static_cast<float>(z1);
      OpArg4 = f.Front() ? 215 : 216;
      up::CommandUtilityOps();
      if (OpArg1 == 1) {
        MarkRow(f.Front() ? 215 : 216, u1, z1, sign * v.alpha, sign * u1 / ca, 0, 1);
        EditStepOps(u1, -z1, u1, -z1 + 0.1, 0, 1, 0, 0);
        if (f.Front()) MarkRow(219, s1 + 0.1, zB + 0.1 * ta, v.alpha, D, 250, v.y2);
        else MarkRow(219, -s1, zB, -v.alpha, D, 250, v.y2);
      }
    } else {
      const double D = -((v.z1 - hp - under) * ca + s2 * sa);
      const double ms = s2 + D * sa, mz = under - D * ca;
      MarkRow(f.Front() ? 215 : 216, u1, z2, sign * v.alpha, sign * u1 / ca, 0, 1);
      MarkRow(219, sign * ms, mz, sign * v.alpha, D, 250, v.y2);
    }
  }

  // The notch outline, both sides and between them.
  const int32_t kind = t.Kind[I(a.head)], sub = t.SubCode[I(a.head)];
  OutlineRow(n[3], n[4], flagN ? sub : 2007, kind);
  OutlineRow(fa[3], fa[4], flagF ? sub : 2007, kind);
  for (const UW* o : {n, fa}) {
    OutlineRow(o[1], o[2], sub, kind);
    OutlineRow(o[2], o[3], sub, kind);
    OutlineRow(o[4], o[1], sub, kind);
  }
  for (int k = 1; k <= 4; ++k) OutlineRow(n[k], fa[k], sub, kind);
}

// ---- contacts on a level member ----

void LevelContact(const ContactSlot& a, const ContactSlot& b, const Frame& f) {
  const auto& t = T();
  const ContactView& v = f.v();
  if (std::fabs(t.Angle[I(a.head)] - t.Angle[I(b.head)]) < 0.1) return;
  Crossing x;
  if (!Cross(a, b, f, x)) return;
  double s1 = x.s[1], s2 = x.s[2], s3 = x.s[3], s4 = x.s[4];
  const double cN = f.C(First(a.head)), cF = f.C(First(a.head + 2));
  if (s1 > s2) std::swap(s1, s2), std::swap(s3, s4);
  const double zA = Top(a.head), hA = HeightOf(a.head);

  // The extent of the reference member along its axis, from its third long edge.
  const int32_t e = v.reference + 4;
  P2 en = First(e), ef = Second(e);
  if (t.Param[I(e)] != 0) std::swap(en, ef);
  const double loS = f.S(en) < 0.001 ? f.S(en) : 0;
  const double hiS = std::max(v.L, f.S(ef));

  // The height range of b where it crosses.
  const int32_t bh = b.head;
  const double hB = HeightOf(bh);
  double hiB = Top(bh), loB = Top(bh) - hB;
  if (std::fabs(t.Z1[I(bh)] - t.Z2[I(bh)]) > 0.0001) {
    P2 p = First(bh), q = Second(bh);
    double zb1 = t.Z1[I(bh)], zb2 = t.Z2[I(bh)];
    if (t.Param[I(bh)] != 0) std::swap(p, q), std::swap(zb1, zb2);
    const double LB = std::hypot(q.x - p.x, q.y - p.y);
    const double plumb = hB / CosDeg(std::fabs(AtnDeg((zb2 - zb1) / std::max(LB, 1e-9))));
    if (LB > 0.001) {
      double hi = -1e300, lo = 1e300;
      for (int k = 1; k <= 4; ++k) {
        const double tk = ((x.q[k].x - p.x) * (q.x - p.x) + (x.q[k].y - p.y) * (q.y - p.y)) / LB;
        const double z = zb1 + (zb2 - zb1) * tk / LB;
        hi = std::max(hi, z), lo = std::min(lo, z);
      }
      hiB = hi, loB = lo - plumb;
    } else {
      // An upright crossing member: its whole height range.
      hiB = std::max(zb1, zb2), loB = std::min(zb1, zb2) - hB;
    }
  }
  if (!(loB < zA + 0.0001 && hiB > zA - 0.0001 - hA)) return;

  const int32_t kind = t.Kind[I(a.head)], sub = t.SubCode[I(a.head)];
  const double sign = f.Front() ? 1 : -1;
  const bool marks = f.Front() || f.Back();
  const int32_t lengthMark = f.Front() ? 227 : 228;

  // A notch through a tie or beam.
  if ((kind == 40 || kind == 70) && loB < zA - 0.002 && hiB > zA + 0.002 - hA && s2 > loS + 0.001 && s1 < hiS - 0.001) {
    int32_t subN = sub, subF = sub;
    if (s1 - 0.001 < loS) s1 = s3 = loS, subN = 2007;
    if (s2 + 0.001 > hiS) s2 = s4 = hiS, subF = 2007;
    const bool fromTop = hiB > zA + 0.02, fromBelow = loB < zA - 0.02 - hA;
    if (fromTop || fromBelow) {
      const double zHi = fromBelow ? zA - hA : zA, zLo = fromBelow ? hiB : loB;
      UW n[5] = {{}, f.View({s1, cN, zHi}), f.View({s2, cN, zHi}), f.View({s2, cN, zLo}), f.View({s1, cN, zLo})};
      UW fa[5] = {{}, f.View({s3, cF, zHi}), f.View({s4, cF, zHi}), f.View({s4, cF, zLo}), f.View({s3, cF, zLo})};
      if (marks) {
        MarkRow(lengthMark, fa[1].u, -fa[1].w, v.alpha, sign * fa[1].u, 0, 500, WorkLong7);
        const UW& from = f.Front() ? fa[1] : fa[2];
        DimensionRow(from, f.Front() ? fa[4] : fa[3], std::fabs(from.w - (f.Front() ? fa[4] : fa[3]).w), 90);
        // Cut from the top: the length dimension goes 0.1 below the notch bottom.
        const bool moved = fromTop;
        UW p4 = fa[4], p3 = fa[3];
        if (moved) p4.w = p3.w = fa[3].w + 0.1;
        DimensionRow(p4, p3, std::fabs(fa[1].u - fa[2].u), 0, moved);
      }
      OutlineRow(n[3], n[4], sub, kind);
      OutlineRow(fa[3], fa[4], sub, kind);
      OutlineRow(n[1], n[2], 2007, kind);
      OutlineRow(fa[1], fa[2], 2007, kind);
      OutlineRow(n[2], n[3], subF, kind);
      OutlineRow(fa[2], fa[3], subF, kind);
      OutlineRow(n[4], n[1], subN, kind);
      OutlineRow(fa[4], fa[1], subN, kind);
      OutlineRow(n[1], fa[1], subN, kind);
      OutlineRow(n[2], fa[2], subF, kind);
      OutlineRow(n[3], fa[3], sub, kind);
      OutlineRow(n[4], fa[4], sub, kind);
      return;
    }
  }

  // No notch: where b lies against a.
  const double c0 = cN;
  const double wA = f.C(First(a.head + 2)) - c0;
  const double sigma = wA > 0 ? 1 : -1;
  int32_t where = 0;
  if (loB > zA - 0.01) where = 3;
  if (hiB < zA + 0.01 - hA) where = 4;
  if (where == 0) {
    const auto all = [&](auto pred) {
      for (const int32_t k : {0, 2, 4, 6})
        for (const P2& p : {First(bh + k), Second(bh + k)})
          if (!pred((f.C(p) - c0) * sigma)) return false;
      return true;
    };
    if (all([](double c) { return c < 0.02; })) where = 1;
    else if (all([&](double c) { return c > std::fabs(wA) - 0.02; })) where = 2;
    else where = hiB - zA > (zA - hA) - loB ? 3 : 4;
  }
  Scz n1, n2, f1, f2;
  switch (where) {
    case 1: n1 = f1 = {s1, cN, zA}, n2 = f2 = {s2, cN, zA - hA}; break;
    case 2: n1 = f1 = {s3, cF, zA}, n2 = f2 = {s4, cF, zA - hA}; break;
    default: {
      const double z = where == 3 ? zA : zA - hA;
      n1 = {s1, cF, z}, n2 = {s2, cF, z}, f1 = {s3, cF, z}, f2 = {s4, cF, z};
    }
  }
  bool first = true, second = true;
  if (where == 3) {
    first = !(s1 < 0 || s1 > v.L);
    second = !(s2 < 0 || s2 > v.L);
  } else {
    first = !(s1 < loS);
    second = !(s2 > hiS);
  }
  const UW N1 = f.View(n1), N2 = f.View(n2), F1 = f.View(f1), F2 = f.View(f2);
  if (marks) {
    if (first) {
      MarkRow(lengthMark, N1.u, f.Front() ? -N1.w : -F1.w, v.alpha, sign * N1.u, 0, 500, WorkLong7);
      if (std::fabs(N1.u - F1.u) > 0.001) MarkRow(lengthMark, F1.u, -N1.w, v.alpha, sign * F1.u, 0, 800, WorkLong7);
      if (second) DimensionRow(N1, N2, std::fabs(N1.u - N2.u), 0);
    } else if (second) {
      MarkRow(lengthMark, F2.u, -F2.w, v.alpha, sign * F2.u, 0, 500, WorkLong7);
    }
  }
  const double tick = where == 3 ? -0.02 : where == 4 ? 0.02 : 0;
  const auto line = [&](const UW& p, const UW& q) {
    OutlineRow(p, q, 8, kind);
    if (tick == 0) return;
    for (const UW& e : {p, q}) {
      OutlineRow(e, {e.u + 0.02, e.w + tick}, 8, kind);
      OutlineRow(e, {e.u - 0.02, e.w + tick}, 8, kind);
    }
  };
  if (first) line(N1, F1);
  if (second) line(N2, F2);
}

}  // namespace member_contacts

using namespace member_contacts;

ContactSlot ContactEdges(int32_t head) {
  const auto& t = ElementTable;
  ContactSlot s;
  if (!t.IsRef(head) || !t.IsRef(static_cast<int64_t>(head) + 7)) return s;
  s.head = head;
  const double a = t.Angle[I(head)];
  const P2 h = First(head);
  const auto along = [&](const P2& p) { return (p.x - h.x) * CosDeg(-a) + (p.y - h.y) * SinDeg(-a); };
  const auto across = [&](const P2& p) { return (h.y - p.y) * CosDeg(-a) - (h.x - p.x) * SinDeg(-a); };
  const double side = across(First(head + 2));
  s.positive = side > 0 ? head + 2 : head;
  s.negative = side < 0 ? head + 2 : head;
  s.rear = head;
  double rear = 0;
  s.front = head;
  double front = along(Second(head));
  s.minX = t.X1[I(head)] < t.X1[I(head + 2)] ? head : head + 2;
  s.maxX = t.X2[I(head)] > t.X2[I(head + 2)] ? head : head + 2;
  for (const int32_t k : {2, 4, 6}) {
    const int32_t r = head + k;
    if (const double b = along(First(r)); b < rear) rear = b, s.rear = r;
    if (const double e = along(Second(r)); e > front) front = e, s.front = r;
    if (k > 2 && t.X1[I(r)] < t.X1[I(s.minX)]) s.minX = r;
    if (k > 2 && t.X2[I(r)] > t.X2[I(s.maxX)]) s.maxX = r;
  }
  return s;
}

std::vector<ContactSlot> CollectContactCandidates(int32_t except) {
  const auto& t = ElementTable;
  std::vector<ContactSlot> slots(1);
  const auto take = [&](int32_t r) {
    if (!t.IsRef(r) || !t.IsRef(static_cast<int64_t>(r) + 7) || r == except) return;
    const int32_t k = t.Kind[I(r)];
    const bool kindOk = k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70 || k == 170 || k == 171;
    if (kindOk && t.Kind[I(r) + 1] == -1 && t.State[I(r)] >= -2) slots.push_back(ContactEdges(r));
  };
  int64_t steps = 0;
  int32_t r = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  bool upper = false;
  while (steps++ <= t.Capacity && static_cast<int32_t>(slots.size()) < ShownContactSlot + 1) {
    if (!t.IsRef(r)) break;
    take(r);
    if (r == tail && !upper) {
      upper = true;
      if (t.UpperZoneEnd == 0) break;
      r = t.UpperZoneEnd;
      continue;
    }
    r = t.Link[I(r)];
  }
  return slots;
}

void DrawMemberContacts(const ContactView& view, std::vector<ContactSlot>& slots, int32_t shown, bool firstShown) {
  if (slots.size() < static_cast<size_t>(ShownContactSlot) + 1) slots.resize(static_cast<size_t>(ShownContactSlot) + 1);
  slots[ShownContactSlot] = ContactEdges(shown);
  const ContactSlot a = slots[ShownContactSlot];
  if (a.head == 0) return;
  const Frame f(view);
  const bool rafter = ElementTable.Kind[I(shown)] == 10;
  const bool level = std::fabs(view.z1 - view.z2) <= 0.0001;
  for (const ContactSlot& b : slots) {
    if (!Touch(a, b)) continue;
    if (rafter && ElementTable.Kind[I(b.head)] != 10) RafterNotch(a, b, f, firstShown);
    else if (!rafter && level) LevelContact(a, b, f);
  }
}

}  // namespace vovida
