#include "machines/birdsmouth_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trig.h"
#include "geometry/point_buffer.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/work_registers.h"
#include "state/machine_processing_list.h"

namespace vovida {

Vector3 ContactPoint(int32_t k) { return {PointBuffer.X[k], PointBuffer.Y[k], PointBuffer.Attr2[k]}; }

bool Parallel(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) < 0.001 && std::fabs(a.z - b.z) < 0.001;
}
bool ParallelEither(const Vector3& a, const Vector3& b) { return Parallel(a, b) || Parallel(a, -b); }

namespace birdsmouth_geometry_detail {

// The unit normal of the plane spanned by a and b (zero when they are parallel).
Vector3 SpanNormal(const Vector3& a, const Vector3& b) { return Unit(Cross(a, b)); }

// The point common to three planes, each given by its normal and a point; false when two of them
// are parallel or the three share a line.
bool MeetPlanes(const Vector3& n1, const Vector3& p1, const Vector3& n2, const Vector3& p2, const Vector3& n3,
                const Vector3& p3, Vector3& x) {
  const Vector3 c23 = Cross(n2, n3), c31 = Cross(n3, n1), c12 = Cross(n1, n2);
  const double det = Dot(n1, c23);
  if (std::fabs(det) < 1e-9) return false;
  x = (1.0 / det) * (Dot(n1, p1) * c23 + Dot(n2, p2) * c31 + Dot(n3, p3) * c12);
  return true;
}

// The point where the line through p along d meets the plane through q with normal n.
bool MeetLinePlane(const Vector3& p, const Vector3& d, const Vector3& q, const Vector3& n, Vector3& x) {
  const double s = Dot(n, d);
  if (std::fabs(s) < 1e-12) return false;
  x = p + (Dot(n, q - p) / s) * d;
  return true;
}

bool Same(const Vector3& a, const Vector3& b) { return Parallel(a, b); }

bool ParallelTo(const Vector3& a, const Vector3& b, double tolerance) {
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

// The face of the member where the notch opens.
struct ContactFace {
  int32_t Code = 0;
  Vector3 O, N, T;
  double D1 = 0, D2 = 0;
  double t(const Vector3& x) const { return Dot(O - x, T); }
  double d(const Vector3& x) const { return Dot(O - x, N); }
};

ContactFace FindFace(BirdsmouthCall& call, const MemberAxes& m, const MemberAxes& c) {
  const Vector3 pc = m.S - (m.f / 2) * m.V - (m.g / 2) * m.U;
  const Vector3 qc = c.S - (c.f / 2) * c.V - (c.g / 2) * c.U;
  ContactFace x;
  if (std::fabs(c.W.x) < 0.001 && std::fabs(c.W.y) < 0.001) {
    Vector3 at = pc;
    MeetLinePlane(qc, Vector3{0, 0, 1}, pc, SpanNormal(m.V, m.W), at);
    x.Code = (c.S.z + c.E.z) / 2 > at.z ? 1 : 3;
  } else {
    Vector3 n = SpanNormal(c.W, m.W);
    if (Dot(pc - qc, n) > 0.001) n = -n;
    double best = 0;
    if (Dot(m.U, n) > -Dot(m.U, n)) {
      x.Code = 1, best = Dot(m.U, n);
    } else {
      x.Code = 3, best = -Dot(m.U, n);
    }
    if (std::fabs(c.W.z) > 0.001) {
      if (Dot(m.V, n) > best) x.Code = 4, best = Dot(m.V, n);
      if (-Dot(m.V, n) > best) x.Code = 2;
    }
  }
  switch (x.Code) {
    case 1:
      x.O = m.S, x.N = m.U, x.T = m.V, x.D1 = m.f, x.D2 = m.g;
      break;
    case 3:
      x.O = m.S - m.f * m.V - m.g * m.U, x.N = -m.U, x.T = -m.V, x.D1 = m.f, x.D2 = m.g;
      if (std::hypot(c.U.x, c.U.y) < 0.0001) call.PurlinWidth = c.f;
      break;
    case 4:
      x.O = m.S - m.g * m.U, x.N = m.V, x.T = m.U, x.D1 = m.g, x.D2 = m.f;
      break;
    default:
      // The V face away from S: its outward normal -V and the height across, as the other faces.
      x.O = m.S - m.f * m.V, x.N = -m.V, x.T = m.U, x.D1 = m.g, x.D2 = m.f;
      break;
  }
  return x;
}

struct Row {
  double P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P8 = 0, P9 = 0, P11 = 0;
  int32_t Side = 0, Flag = 0;
};

void Append(int32_t part, const Row& x) {
  if (!NextMachineListRow()) return;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = 2, L.P2[r] = static_cast<float>(x.P2), L.P3[r] = static_cast<float>(x.P3);
  L.P4[r] = static_cast<float>(x.P4), L.P5[r] = static_cast<float>(x.P5), L.P6[r] = static_cast<float>(x.P6);
  L.P7[r] = 0, L.P8[r] = static_cast<float>(x.P8), L.P9[r] = static_cast<float>(x.P9), L.P10[r] = 0;
  L.P11[r] = static_cast<float>(x.P11);
  L.Group[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = 0;
  L.Side[r] = x.Side, L.Flag[r] = x.Flag, L.Kind[r] = part, L.State[r] = 1;
}

// Everything one contact's notch needs.
struct Notch {
  const MemberAxes* m = nullptr;
  const MemberAxes* c = nullptr;
  ContactFace face;
  int32_t part = 0, type = 0;
  double pw = 0;
  Vector3 R;
  double tR = 0, dR = 0, aR = 0;
  Vector3 u[4];  // u[1] to u[3]
  int32_t a = 0, b = 0, r = 0;
  int32_t sp = 0, sm = 0;
  double a_(const Vector3& x) const { return Dot(x - m->S, m->W); }
  void SetRoot(const Vector3& x) {
    R = x;
    tR = face.t(x), dR = face.d(x), aR = a_(x);
  }
  const Vector3& U(int32_t i) const {
    static const Vector3 zero{};
    return i >= 1 && i <= 3 ? u[i] : zero;
  }
};

// The notch runs square across the member: angles and rows.
void SquareAcross(Notch& k, const Vector3& nm) {
  const Vector3& W = k.m->W;
  const Vector3& T = k.face.T;
  double alpha = ASinDeg(std::min(1.0, std::fabs(Dot(nm, W))));
  bool noAngle = false;
  const double a0 = k.aR, d0 = k.dR;
  double betaP = 0, betaM = 0;
  bool negP = false, negM = false;
  double aP = a0, dP = d0, aM = a0, dM = d0;
  bool refinedP = false, refinedM = false;
  const bool refining = k.type == 4 || k.type == 7;
  for (int pass = 0; pass < 2; ++pass) {
    const bool plus = pass == 0;
    const int32_t s = plus ? k.sp : k.sm;
    if (s < 1 || s > 3) continue;
    const Vector3& us = k.u[s];
    const Vector3 ns = SpanNormal(us, k.u[k.r]);
    const double p = std::fabs(Dot(ns, W) / CosDeg(alpha));
    const double q = Dot(ns, T);
    if (std::fabs(q) <= 0.001) {
      // A side plane along T has no side angle. The minus side is given up, unless it is the
      // notch's only side: then it stays, so that a notch reaching the far side face is written
      // as the one at the near side face is.
      if (plus || k.sp != 0) k.sm = 0;
      noAngle = true;
      continue;
    }
    double beta = AtnDeg(p / q);
    (plus ? negP : negM) = beta < 0;
    if (refining) {
      const double ut = Dot(us, T);
      beta = std::fabs(ut) > 1e-12 ? AtnDeg(Dot(us, W) / ut) : (Dot(us, W) < 0 ? -90.0 : 90.0);
      const Vector3 ms = SpanNormal(us, ns);
      const Vector3 delta = Unit(Cross(Cross(ms, ns), Cross(W, T)));
      const double dn = Dot(delta, ns);
      if (std::fabs(dn) > 0.0001) alpha = std::fabs(AtnDeg(Dot(delta, ms) / dn));
      if (!plus || std::fabs(dn) > 0.0001) {
        const double e = plus ? (k.sm != 0 ? k.tR - k.face.D1 : -k.face.D1) : (k.sp != 0 ? k.tR : k.face.D1);
        Vector3 xs{};
        if (MeetLinePlane(k.R, us, k.R + e * T, T, xs)) {
          (plus ? aP : aM) = k.a_(xs);
          (plus ? dP : dM) = k.face.d(xs);
          (plus ? refinedP : refinedM) = true;
        }
      }
    }
    (plus ? betaP : betaM) = beta;
  }
  const bool setP = k.sp != 0, setM = k.sm != 0;
  // The working depth and axis position.
  double dw = d0, aw = a0;
  auto interpolated = [](double a0v, double d0v, double as, double ds) {
    return ds < 0 ? a0v - d0v / (d0v - ds) * (a0v - as) : as;
  };
  if (refining) {
    if (refinedP) dw = dP;
    else if (refinedM && !setP) dw = dM;
    if (refinedP && !refinedM) aw = interpolated(a0, d0, aP, dP);
    else if (refinedM && !refinedP) aw = k.type == 7 && dM < 0 ? aM - d0 / (d0 - dM) * (aM - a0) : a0;
    else if (refinedM && refinedP) aw = k.type == 7 ? aM : a0;
  }
  if (noAngle && (dw > 0.05 || dw > k.face.D2 - 0.01)) return;
  // P5, P6 and P9 of the one-side row, and P5 and P9 of the two-sided rows of types 4 and 7.
  double p5 = a0, p6 = d0, p9 = 0, p5Both = a0, p9Both = 0;
  if (k.type == 4) {
    if (setP && !setM) p5 = interpolated(a0, d0, aP, dP), p6 = dP, p9 = d0;
    else if (setM && !setP) p5 = a0, p6 = dM, p9 = d0;
    p5Both = a0, p9Both = dM;
  } else if (k.type == 7) {
    if (setP && !setM) p5 = a0, p6 = d0, p9 = dP;
    else if (setM && !setP) p5 = aM, p6 = d0, p9 = dM;
    p5Both = aM, p9Both = dM;
  }
  const double pw = k.pw;
  auto near = [](double x, double v) { return std::fabs(x - v) < 1; };
  if (setP != setM) {
    const double beta = setP ? betaP : betaM;
    const bool plain = (near(alpha, 0) || near(alpha, 90)) && (near(beta, 0) || near(beta, 90) || near(beta, -90));
    if (plain) return;
    Row x;
    x.Flag = 7;
    if (!noAngle) {
      x.P2 = 1;
      x.Side = setM ? (negM ? 0 : 1) : (negP ? 1 : 0);
      x.P3 = alpha / 1000, x.P4 = std::fabs(beta) / 1000;
      x.P5 = p5, x.P6 = p6, x.P8 = k.tR, x.P9 = p9, x.P11 = pw;
    } else {
      x.P2 = 0, x.P3 = dw, x.P4 = alpha / 1000, x.P5 = aw;
    }
    Append(k.part, x);
    return;
  }
  if (setP && setM) {
    Row first, second;
    first.Flag = second.Flag = 7;
    first.Side = 1, second.Side = 0;
    first.P3 = second.P3 = alpha / 1000;
    first.P6 = second.P6 = d0;
    first.P8 = second.P8 = k.tR;
    first.P11 = second.P11 = pw;
    if (!refining) {
      first.P2 = second.P2 = 3;
      first.P4 = k.sp == 10 ? 0.001 : betaP / 1000;
      second.P4 = k.sm == 10 ? 0.001 : betaM / 1000;
      first.P5 = second.P5 = a0;
    } else {
      first.P2 = 3, second.P2 = 1003;
      first.P4 = betaM / 1000;
      second.P3 = 0.09;
      second.P4 = (90 + ASinDeg(std::clamp(Dot(k.U(k.sm), k.U(k.sp)), -1.0, 1.0))) / 1000;
      first.P5 = second.P5 = p5Both;
      first.P9 = second.P9 = p9Both;
    }
    Append(k.part, first);
    Append(k.part, second);
    return;
  }
  const bool logs = k.m->Kind == 170 && (k.c->Kind == 170 || k.c->Kind == 171);
  if (noAngle && logs && (k.face.Code == 1 || k.face.Code == 3)) {
    Row x;
    x.Flag = 13, x.P5 = a0, x.P11 = pw;
    if (k.face.Code == 3) x.P2 = 0, x.P3 = d0, x.P4 = alpha / 1000;
    else x.P2 = 7, x.P3 = -d0, x.P4 = (90 - alpha) / 1000;
    Append(k.part, x);
  }
}


// The side rule of the one-side rows: Side and |beta| of side s+ (plus) or s-.
void SideRule(bool plus, double beta, Row& x) {
  x.Side = plus ? (beta < 0 ? 1 : 0) : (beta < 0 ? 0 : 1);
  x.P4 = std::fabs(beta) / 1000;
}

// The pair (i, j) of direction indexes in cyclic order: j follows i.
void Cyclic(int32_t i, int32_t j, int32_t& first, int32_t& second, int32_t& rest) {
  first = j == i % 3 + 1 ? i : j;
  second = first % 3 + 1;
  rest = 6 - first - second;
}

void Warn(int32_t text) {
  platform::MsgBox(UiText[text], platform::MbOk | platform::MbWarning, UiText[3386]);
}

// The sides of a pair with T reversed, and the same-direction rule.
void ReversedSides(const Notch& k, int32_t i, int32_t j, int32_t& sp, int32_t& sm) {
  sp = sm = 0;
  for (int32_t x : {i, j}) {
    const double v = -Dot(k.u[x], k.face.T);
    if (v > 0.001) sp = x;
    else if (v < -0.001) sm = x;
  }
  if (sp == sm) sp = 0;
}

// A rising birdsmouth along direction ua (first: the first main direction). Returns false when the
// direction does not lie in the face plane.
bool Rising(Notch& k, int32_t ia, bool first) {
  const ContactFace& F = k.face;
  const Vector3& W = k.m->W;
  const Vector3& ua = k.u[ia];
  const Vector3 e = SpanNormal(ua, W);
  if (first) {
    if (!ParallelTo(e, F.N, 0.01) && !ParallelTo(e, -F.N, 0.01)) return false;
  } else if (!ParallelEither(e, F.N) || !(std::fabs(Dot(ua, W)) > 0.001)) {
    return false;
  }
  const double rho = AtnDeg(Dot(ua, F.T) / (-Dot(ua, W)));
  const double sigma = SinDeg(rho);
  double phi = 0, psi = 0;
  Vector3 q{};
  const Vector3 pn = Cross(ua, k.u[k.r]);
  if (Length(pn) > 1e-9 && MeetPlanes(Unit(pn), k.R, F.N, F.O, F.T, k.R, q)) {
    const double l = Dot(k.R - q, W);
    if (!(std::fabs(l * sigma) < 0.0001)) psi = AtnDeg(k.dR / (l * sigma)), phi = AtnDeg(k.dR / l);
  }
  const bool setP = k.sp != 0, setM = k.sm != 0;
  if (setP && setM) {
    Warn(2106);
    return true;
  }
  if (setP == setM || !(std::fabs(phi) > (first ? 0.0001 : 0.001))) return true;
  const auto& L = MachineProcessingList;
  const double head = WorkLong25 >= 1 && WorkLong25 <= MachineProcessingCount ? L.P3[WorkLong25] : 0;
  const double headWidth = WorkLong25 >= 1 && WorkLong25 <= MachineProcessingCount ? L.P5[WorkLong25] : 0;
  Row x;
  x.P2 = 5;
  const double rhoUp = rho < 0 ? rho + 180 : rho;
  if (first) {
    x.Side = setM ? 1 : 0;
    x.P4 = rhoUp / 1000;
    static const int32_t flags[5] = {0, 9, 8, 7, 6};
    x.Flag = flags[std::clamp(F.Code, 1, 4)];
  } else {
    x.Side = 0;
    x.P4 = (setM ? rho : rhoUp) / 1000;
    x.Flag = 7;
  }
  x.P3 = std::fabs(psi) / 1000;
  x.P8 = k.tR;
  if (k.type == 7) {
    x.P5 = k.aR, x.P6 = head - k.dR;
    const Vector3& up = k.U(k.sp);
    x.P4 = std::fabs(Dot(up, F.T)) > 0.0001 ? AtnDeg(Dot(up, W) / Dot(up, F.T)) / 1000 : 0;
  } else {
    x.P5 = k.aR + (head - k.dR) / TanDeg(phi), x.P6 = (head - k.dR) / SinDeg(phi);
    if (k.type == 8) {
      x.P9 = (90 - phi) / 1000;
      double p10 = headWidth;
      const double w = Dot(SpanNormal(ua, k.u[k.r]), F.T);
      if (std::fabs(w) < 0.99) {
        const double kappa = ASinDeg(w);
        if (setM) x.P4 = (90 + kappa) / 1000, p10 = headWidth == 0 ? 1 : 0;
        else x.P4 = (90 - kappa) / 1000;
      }
      Append(k.part, x);
      MachineProcessingList.P10[MachineProcessingCount] = static_cast<float>(p10);
      return true;
    }
  }
  Append(k.part, x);
  return true;
}

// The angles of the sides (s+ first) of a main plane with normal nm, as the fallbacks compute them:
// for machine type 7 from the side direction itself, else from the side plane with ur.
// sign: the sign given to p for the other machine types. A side whose q is too small is dropped.
void FallbackSides(Notch& k, const Vector3& nm, double alpha, double sign, int32_t& sp, int32_t& sm, double& betaP,
                   double& betaM, bool strictNegative) {
  const Vector3& W = k.m->W;
  for (int pass = 0; pass < 2; ++pass) {
    int32_t& s = pass == 0 ? sp : sm;
    if (s < 1 || s > 3) continue;
    const Vector3& us = k.u[s];
    double p = 0, q = 0;
    if (k.type == 7) {
      p = Dot(us, W), q = Dot(us, k.face.T);
    } else {
      const Vector3 ns = SpanNormal(us, k.u[k.r]);
      p = sign * std::fabs(Dot(ns, W) / CosDeg(alpha)), q = Dot(ns, k.face.T);
    }
    if (strictNegative ? !(q < 0) : std::fabs(q) < 0.001) {
      s = 0;
      continue;
    }
    (pass == 0 ? betaP : betaM) = AtnDeg(p / q);
  }
  (void)nm;
}

// One pass of the heel construction: the heel edge moved to the face at offset o across the
// member, the root moved onto it when that is deeper. False when the two points coincide.
bool HeelPass(Notch& k, int32_t i1, int32_t i2, double tolerance) {
  const ContactFace& F = k.face;
  const Vector3& W = k.m->W;
  const double o = std::fabs(k.tR) < 0.001 ? -k.m->f : k.m->f;
  Vector3 x1{};
  if (!MeetLinePlane(k.R, k.u[i1], F.O + o * F.T, F.T, x1)) return false;
  const Vector3 k5 = SpanNormal(k.u[i1], k.u[k.r]);
  const Vector3 side = SpanNormal(F.T, k5);
  Vector3 x2{};
  if (!MeetPlanes(k5, k.R, side, x1, F.T, F.O, x2)) return false;
  if (k.dR > F.d(x2)) k.SetRoot(x2);
  if (!(Length(x2 - x1) > tolerance)) return false;
  k.u[i1] = Unit(x2 - x1);
  k.u[i2] = Unit(Cross(F.T, side));
  (void)W;
  return true;
}

// The main plane runs at a slant across the member: another pair across, a rising birdsmouth, or
// the heel construction.
void Slanted(Notch& k, const Vector3& nmMain) {
  const ContactFace& F = k.face;
  const Vector3& W = k.m->W;
  (void)nmMain;
  // Another pair of the three directions across the member.
  int32_t a2 = 0, b2 = 0, r2 = 0;
  if (ParallelEither(SpanNormal(SpanNormal(k.u[k.a], k.u[k.r]), W), F.T)) Cyclic(k.r, k.a, a2, b2, r2);
  else if (ParallelEither(SpanNormal(SpanNormal(k.u[k.b], k.u[k.r]), W), F.T)) Cyclic(k.b, k.r, a2, b2, r2);
  if (a2 != 0) {
    int32_t sp = 0, sm = 0;
    ReversedSides(k, a2, b2, sp, sm);
    const Vector3 nm = SpanNormal(k.u[a2], k.u[b2]);
    if (!ParallelEither(SpanNormal(nm, W), F.T)) return;
    double alpha = ASinDeg(std::min(1.0, std::fabs(Dot(nm, W))));
    k.r = r2;
    double betaP = 0, betaM = 0, sideDepth = k.dR;
    if (k.type == 4 || k.type == 7) {
      for (int pass = 0; pass < 2; ++pass) {
        const int32_t s = pass == 0 ? sp : sm;
        if (s < 1 || s > 3) continue;
        const Vector3& us = k.u[s];
        const double ut = Dot(us, F.T);
        const double beta = std::fabs(ut) > 1e-12 ? AtnDeg(Dot(us, W) / ut) : 90.0;
        (pass == 0 ? betaP : betaM) = beta;
        const Vector3 ns = SpanNormal(us, k.u[r2]);
        const Vector3 ms = SpanNormal(us, ns);
        const Vector3 delta = Unit(Cross(Cross(ms, ns), Cross(W, F.T)));
        const double dn = Dot(delta, ns);
        if (std::fabs(dn) > 0.0001) alpha = std::fabs(AtnDeg(Dot(delta, ms) / dn));
        const double e = pass == 0 ? (sm != 0 ? k.tR : F.D1) : (sp != 0 ? k.tR : -F.D1);
        Vector3 xs{};
        if (MeetLinePlane(k.R, us, k.R + e * F.T, F.T, xs)) {
          sideDepth = F.d(xs);
          if (k.type == 7 && pass == 0) k.aR = k.a_(xs);
        }
      }
    } else {
      FallbackSides(k, nm, alpha, -1, sp, sm, betaP, betaM, true);
    }
    const bool setP = sp != 0, setM = sm != 0;
    if (setP != setM) {
      Row x;
      SideRule(setP, setP ? betaP : betaM, x);
      x.P2 = 1, x.P3 = alpha / 1000, x.Flag = 13;
      if (k.type == 7) x.P5 = k.aR, x.P6 = sideDepth, x.P8 = 0, x.P9 = k.dR;
      else x.P5 = k.aR, x.P6 = k.dR, x.P8 = k.tR;
      Append(k.part, x);
    } else if (setP && setM) {
      Row first, second;
      first.P2 = second.P2 = 3, first.Flag = second.Flag = 13;
      first.Side = 1, second.Side = 0;
      first.P4 = betaP / 1000, second.P4 = betaM / 1000;
      first.P3 = second.P3 = alpha / 1000;
      first.P5 = second.P5 = k.aR, first.P6 = second.P6 = k.dR, first.P8 = second.P8 = k.tR;
      Append(k.part, first);
      Append(k.part, second);
    }
    return;
  }
  // A rising birdsmouth.
  if (Rising(k, k.a, true) || Rising(k, k.b, false)) return;
  if (k.sp != 0 && k.sm != 0) {
    Warn(2108);
    return;
  }
  // The heel construction, first pass.
  int32_t i1 = k.a, i2 = k.b;
  const Vector3 ea = SpanNormal(k.u[k.a], W);
  if (Length(ea) > 0 && ParallelEither(SpanNormal(ea, W), F.T)) i1 = k.b, i2 = k.a;
  const Vector3 keep1 = k.u[i1], keep2 = k.u[i2], keepR = k.R;
  if (HeelPass(k, i1, i2, 0.001)) {
    int32_t sp = 0, sm = 0;
    for (int32_t i : {k.a, k.b}) {
      const double ut = Dot(k.u[i], F.T);
      if (ut > 0.001) sp = i;
      else if (ut < -0.001) sm = i;
    }
    if (sp == sm) sp = 0;
    const Vector3 nm = SpanNormal(k.u[k.a], k.u[k.b]);
    if (ParallelEither(SpanNormal(nm, W), F.T)) {
      const double alpha = ASinDeg(std::min(1.0, std::fabs(Dot(nm, W))));
      double betaP = 0, betaM = 0;
      FallbackSides(k, nm, alpha, 1, sp, sm, betaP, betaM, false);
      Row x;
      const bool minusOnly = sm != 0 && sp == 0;
      SideRule(!minusOnly, minusOnly ? betaM : betaP, x);
      x.P2 = 1, x.P3 = alpha / 1000;
      if (k.type != 7) {
        x.P5 = k.aR, x.P6 = k.dR, x.P8 = k.tR, x.Flag = 7;
      } else {
        x.P5 = k.aR, x.Flag = 0;
        Vector3 plane = nm;
        for (int pass = 0; pass < 2; ++pass) {
          const int32_t s = pass == 0 ? sp : sm;
          if (s < 1 || s > 3) continue;
          const Vector3& us = k.u[s];
          Vector3 xs{};
          if (MeetLinePlane(k.R, us, k.R - F.D1 * F.T, F.T, xs)) x.P6 = F.d(xs);
          x.P9 = k.dR;
          x.P4 = (pass == 0 ? betaP : betaM) / 1000;
          const Vector3 m = SpanNormal(us, plane);
          const Vector3 delta = Unit(Cross(Cross(plane, m), Cross(W, F.T)));
          x.P3 = std::fabs(Dot(delta, m)) > 0.0001 ? std::fabs(AtnDeg(Dot(delta, plane) / Dot(delta, m))) / 1000 : 0;
          plane = m;
        }
      }
      Append(k.part, x);
    }
  }
  k.u[i1] = keep1, k.u[i2] = keep2;
  k.SetRoot(keepR);
  std::swap(k.u[k.r], k.u[i2]);
  // Second pass with the remaining direction in place of the second one.
  if (!HeelPass(k, i1, i2, 0.0001)) return;
  int32_t sp = 0, sm = 0;
  ReversedSides(k, i1, i2, sp, sm);
  const Vector3 nm = SpanNormal(k.u[i1], k.u[i2]);
  if (!ParallelEither(SpanNormal(nm, W), F.T)) return;
  const double alpha = ASinDeg(std::min(1.0, std::fabs(Dot(nm, W))));
  double betaP = 0, betaM = 0;
  FallbackSides(k, nm, alpha, -1, sp, sm, betaP, betaM, false);
  if ((sp != 0) == (sm != 0) || k.type == 7) return;
  Row x;
  SideRule(sp != 0, sp != 0 ? betaP : betaM, x);
  x.P2 = 1, x.P3 = alpha / 1000, x.P5 = k.aR, x.P6 = k.dR, x.P8 = k.tR, x.Flag = 13;
  Append(k.part, x);
}

}  // namespace birdsmouth_geometry_detail

void ComputeBirdsmouth(BirdsmouthCall& call, const MemberAxes& m, const MemberAxes& c, int32_t part, int32_t first,
                       int32_t last) {
  using namespace birdsmouth_geometry_detail;
  if (first < 1 || last < first) return;
  Notch k;
  k.m = &m, k.c = &c, k.part = part;
  k.type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  k.face = FindFace(call, m, c);
  k.pw = call.PurlinWidth;
  const ContactFace& F = k.face;
  auto head = [](int32_t j) { return PointBuffer.Attr5[j] != 0; };
  // Faces lying in one of the member's side planes are no part of the notch.
  std::vector<char> flag(static_cast<size_t>(last - first + 1), 1);
  int32_t faceStart = first;
  bool candidate = false;
  double plane = 0;
  auto startFace = [&](int32_t j) {
    faceStart = j;
    candidate = false;
    const double t = F.t(ContactPoint(j));
    for (double v : {0.0, F.D1, -F.D1}) {
      if (std::fabs(t - v) <= 0.0005) {
        candidate = true, plane = v;
        break;
      }
    }
  };
  auto endFace = [&](int32_t j) {
    if (!candidate) return;
    for (int32_t i = faceStart; i <= j; ++i) flag[static_cast<size_t>(i - first)] = 0;
  };
  startFace(first);
  for (int32_t j = first + 1; j <= last; ++j) {
    if (head(j)) {
      endFace(j - 1);
      startFace(j);
    } else if (candidate && std::fabs(F.t(ContactPoint(j)) - plane) > 0.0005) {
      candidate = false;
    }
  }
  endFace(last);
  // The root: the deepest point, or the deepest point inside the face width when the deepest point
  // is an end of that one's edge.
  double best = 0;
  int32_t deepest = 0, inner = 0, endA = 0, endB = 0;
  for (int32_t j = first; j <= last; ++j) {
    if (!flag[static_cast<size_t>(j - first)]) continue;
    const Vector3 x = ContactPoint(j);
    const double d = F.d(x);
    if (!(d > best + 0.0001)) continue;
    best = d;
    deepest = j;
    const double t = F.t(x);
    if (t > 0.001 && t < F.D1 - 0.001 && d > 0.001) {
      inner = j;
      if (!head(j)) {
        endA = j;
        while (endA + 1 <= last && !head(endA + 1)) ++endA;
      } else {
        endA = std::max(first, j - 1);
      }
      if (j + 1 <= last && head(j + 1)) {
        endB = j + 1;
      } else {
        endB = j;
        while (endB > first && !head(endB - 1)) --endB;
      }
    }
  }
  if (deepest == 0) return;
  Vector3 root = ContactPoint(deepest);
  if (inner > 0 && (Same(root, ContactPoint(endA)) || Same(root, ContactPoint(endB)))) root = ContactPoint(inner);
  k.SetRoot(root);
  // The edge directions at the root.
  int32_t n = 0;
  auto add = [&](const Vector3& x) {
    if (n >= 3 || Length(k.R - x) <= 0.001) return;
    const Vector3 u = Unit(k.R - x);
    for (int32_t i = 1; i <= n; ++i)
      if (ParallelEither(k.u[i], u)) return;
    k.u[++n] = u;
  };
  for (int32_t j = first; j <= last; ++j) {
    if (!Same(ContactPoint(j), k.R)) continue;
    if (j > first && !head(j)) add(ContactPoint(j - 1));
    if (j + 1 <= last && !head(j + 1)) add(ContactPoint(j + 1));
  }
  if (n < 2) return;
  if (n == 2) {
    if (std::fabs(k.u[1].z) < 0.001 && std::fabs(k.u[2].z) < 0.001) {
      k.u[3] = {0, 0, 1};
    } else {
      const Vector3 mn = SpanNormal(k.u[1], k.u[2]);
      const Vector3& w = std::fabs(Dot(k.u[2], F.T)) > std::fabs(Dot(k.u[1], F.T)) ? k.u[2] : k.u[1];
      const Vector3 line = Cross(SpanNormal(w, mn), SpanNormal(F.N, m.W));
      Vector3 third = Length(line) < 0.001 ? mn : Unit(line);
      if (Dot(third, F.N) < 0) third = -third;
      k.u[3] = third;
    }
    n = 3;
  }
  // The main pair: the two directions whose plane meets the face furthest along the member.
  double bestAlong = -1000;
  for (int32_t i = 1; i <= 3; ++i) {
    const int32_t i1 = i % 3 + 1;
    const Vector3 pn = Cross(k.u[i], k.u[i1]);
    if (Length(pn) < 1e-9) continue;
    Vector3 q{};
    if (!MeetPlanes(Unit(pn), k.R, F.N, F.O, F.T, k.R, q)) continue;
    if (!(std::fabs(Dot(k.u[i], F.T)) > 0.002 || std::fabs(Dot(k.u[i1], F.T)) > 0.002)) continue;
    const double along = Dot(q - F.O, m.W);
    if (along > bestAlong) bestAlong = along, k.a = i;
  }
  if (k.a == 0) return;
  k.b = k.a % 3 + 1;
  k.r = 6 - k.a - k.b;
  auto nearUnit = [](double v) { return std::fabs(v) < 0.001 || std::fabs(v - 1) < 0.001 || std::fabs(v + 1) < 0.001; };
  if (std::fabs(Dot(k.u[k.a], F.T)) < 0.001 && nearUnit(Dot(k.u[k.a], F.N))) return;
  if (std::fabs(Dot(k.u[k.b], F.T)) < 0.001 && std::fabs(Dot(k.u[k.b], F.N)) < 0.001) return;
  // The sides.
  if (k.tR > 0.001 && k.tR < F.D1 - 0.001) {
    if (Dot(k.u[k.a], F.T) < Dot(k.u[k.b], F.T)) std::swap(k.a, k.b);
    k.sp = Dot(k.u[k.a], F.T) > 0.001 ? k.a : 10;
    k.sm = Dot(k.u[k.b], F.T) < -0.001 ? k.b : 10;
  } else {
    for (int32_t i : {k.a, k.b}) {
      const double ut = Dot(k.u[i], F.T);
      if (ut > 0.001) k.sp = i;
      else if (ut < -0.001) k.sm = i;
    }
  }
  if (k.sp == k.sm && k.sp >= 1 && k.sp <= 3) k.sp = 0;
  // The main plane.
  const Vector3 nm = SpanNormal(k.u[k.a], k.u[k.b]);
  const Vector3 h = SpanNormal(nm, m.W);
  if (k.type == 2 || k.type == 5) {
    const double plan = std::hypot(m.W.x, m.W.y);
    if (plan > 0.0001) {
      Row x;
      x.P2 = 0, x.P3 = k.dR, x.P4 = AtnDeg(m.W.z / plan) / 1000, x.P5 = k.aR;
      Append(part, x);
    }
    return;
  }
  if (ParallelEither(h, F.T)) SquareAcross(k, nm);
  else Slanted(k, nm);
}

}  // namespace vovida
