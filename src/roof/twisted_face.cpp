#include "roof/twisted_face.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/create_member.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "roof/profile_mark_geometry.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace twisted_face {

double Length(Point a) { return std::hypot(a.x, a.y); }
Point U(double a) { return {CosDeg(a), -SinDeg(a)}; }
Point N(double a) { return {SinDeg(a), CosDeg(a)}; }
double AngleTo(Point p, Point q) { return std::atan2(-(q.y - p.y), q.x - p.x) * 180.0 / M_PI; }
int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }
int32_t RoundHalfEven(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  return static_cast<int32_t>(std::clamp(r, -32768.0, 32767.0));
}

Line ReadLine(const Mark& m, int32_t row) {
  const auto& t = ElementTable;
  if (!t.IsRef(row)) return {};
  if (m.positive) return {t.X1[row] - m.ref, -t.Y1[row], t.X2[row] - m.ref, -t.Y2[row]};
  return {m.ref - t.X2[row], -t.Y2[row], m.ref - t.X1[row], -t.Y1[row]};
}

namespace {
bool ReadMark(int32_t row, Mark& m) {
  const auto& t = ElementTable;
  if (!t.IsRef(row) || !t.IsRef(row + 3)) return false;
  m.row = row;
  m.rafter = t.Owner[row];
  if (!t.IsRef(m.rafter)) return false;
  m.at = {t.X1[row], -t.Y1[row]};
  m.a = t.Angle[row];
  m.positive = t.Angle[m.rafter] > 0;
  m.ref = m.positive ? t.X1[row + 3] : t.X2[row + 3];
  m.face = ReadLine(m, m.rafter - 5);
  return true;
}
}  // namespace

bool ReadPair(int32_t p, Pair& out) {
  const auto& t = ElementTable;
  if (p < 4 || !t.IsRef(p) || t.Kind[p] != MarkKind || t.Kind[p - 1] != MarkKind) return false;
  const int32_t q = RowOf(t.Z1[p - 1]);
  if (!t.IsRef(q) || t.Owner[p] == 0 || t.Owner[q] == 0) return false;
  if (!ReadMark(p, out.P) || !ReadMark(q, out.Q)) return false;
  out.parallel = std::fabs(static_cast<float>(out.P.a) - static_cast<float>(out.Q.a)) < 0.01f;
  return true;
}

bool BuildFan(const Pair& pair, Fan& f) {
  double ix = 0, iy = 0;
  if (!line_geometry_detail::IntersectLinesByAngle(pair.Q.at.x, pair.Q.at.y, pair.Q.a, pair.P.at.x, pair.P.at.y,
                                                   pair.P.a, ix, iy))
    return false;
  f.I = {ix, iy};
  f.rP = Length(Minus(f.I, pair.P.at));
  f.rQ = Length(Minus(f.I, pair.Q.at));
  f.span = pair.Q.a - pair.P.a;
  f.mean = (pair.P.a + pair.Q.a) / 2;
  if (f.span < 0) {
    f.span += 360;
    f.mean += 180;
  }
  if (f.mean > 180.0001) f.mean -= 360;
  const double far = std::max(f.rP, f.rQ);
  if (far < 1e-9) return false;
  const double nominal = AtnDeg(0.2 / far);
  f.n = RoundHalfEven(f.span / nominal);
  // A fan narrower than half its nominal step is one step wide.
  if (f.n < 1) f.n = 1;
  f.step = f.span / f.n;
  return true;
}

double FanFraction(const Pair& pair, const Fan& f, Point q) {
  double t = AngleTo(q, f.I);
  if (t - f.mean > 180.0001) t -= 360;
  if (t - f.mean < -179.999) t += 360;
  return (t - pair.P.a) / f.span;
}

bool FanHeight(const Pair& pair, const Fan& f, Point q, double& h) {
  double t = AngleTo(q, f.I);
  if (t - f.mean > 180.0001) t -= 360;
  if (t - f.mean < -179.999) t += 360;
  const double fr = (t - pair.P.a) / f.span;
  const Line& a = pair.P.face;
  const Line& b = pair.Q.face;
  const Point c = Minus(f.I, Scale(U(t), f.rP + fr * (f.rQ - f.rP)));
  const Point F = Along(c, t, a.d1 + fr * (b.d1 - a.d1)), E = Along(c, t, a.d2 + fr * (b.d2 - a.d2));
  const double hF = a.h1 + fr * (b.h1 - a.h1), hE = a.h2 + fr * (b.h2 - a.h2);
  const Point fe = Minus(E, F);
  const double len = Length(fe);
  if (len < 0.0001) return false;
  h = hF + (hE - hF) * Dot(Minus(q, F), fe) / (len * len);
  return true;
}

Corners ParallelCorners(const Pair& pair) {
  Corners k;
  k.m1 = pair.P, k.m2 = pair.Q;
  if (Dot(N(pair.P.a), Minus(pair.P.at, pair.Q.at)) < 0) std::swap(k.m1, k.m2);
  const Point u = U(k.m1.a);
  const Line& a = k.m1.face;
  const Line& b = k.m2.face;
  k.c[0] = Plus(k.m1.at, Scale(u, a.d1));
  k.c[1] = Plus(k.m1.at, Scale(u, a.d2));
  k.c[2] = Plus(k.m2.at, Scale(u, b.d2));
  k.c[3] = Plus(k.m2.at, Scale(u, b.d1));
  k.h[0] = a.h1, k.h[1] = a.h2, k.h[2] = b.h2, k.h[3] = b.h1;
  return k;
}

bool ParallelHeight(const Pair& pair, Point q, double& h, Point& c1, Point& c2) {
  const Corners k = ParallelCorners(pair);
  c1 = k.c[0], c2 = k.c[1];
  // The height where the line through q along the mark direction meets the edge from corner i to j.
  const auto edge = [&](int i, int j, Point& at, double& z) {
    const Point e = Minus(k.c[j], k.c[i]);
    const double len = Length(e);
    if (len < 0.0001) return false;
    double x = 0, y = 0;
    if (!line_geometry_detail::IntersectLinesByAngle(q.x, q.y, k.m1.a, k.c[i].x, k.c[i].y, AngleTo(k.c[i], k.c[j]), x, y))
      return false;
    at = {x, y};
    z = k.h[i] + (k.h[j] - k.h[i]) * Dot(Minus(at, k.c[i]), e) / (len * len);
    return true;
  };
  Point K, L;
  double hK = 0, hL = 0;
  if (!edge(1, 2, K, hK) || !edge(3, 0, L, hL)) return false;
  const Point lk = Minus(K, L);
  const double len = Length(lk);
  if (len < 0.0001) return false;
  h = hL + (hK - hL) * Dot(Minus(q, L), lk) / (len * len);
  return true;
}

// The rafter spacing of the tool panel ("Abstand"), 0 when it is off.
double Spacing() { return BandDistanceOn ? BandDistance : 0.0; }

// The purlins of the profile (FoundRecords 1 to count) across the face of the current pair.
void Purlins(const Pair& pair, int32_t count) {
  auto& t = ElementTable;
  Fan f;
  const bool fanned = !pair.parallel;
  if (fanned && !BuildFan(pair, f)) return;
  const int32_t qProfile = RowOf(t.Z1[pair.Q.row]);
  for (int32_t k = 1; k <= count && k < static_cast<int32_t>(FoundRecords.size()); ++k) {
    const int32_t b = FoundRecords[static_cast<size_t>(k)];
    if (!t.IsRef(b)) continue;
    struct Section {
      double dA = 0, dC = 0, h = 0, depth = 0, base = 0;
    };
    const auto read = [&](int32_t row, const Mark& m, Section& s) {
      double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
      int32_t kind = 0, code = 0;
      double thick = 0;
      ReadElementBaseLines(row, ax, ay, bx, by, cx, cy, dx, dy, kind, thick, code);
      s.depth = std::hypot(bx - cx, by - cy);
      s.base = std::hypot(ax - bx, ay - by);
      s.h = -cy;
      s.dA = m.positive ? bx - m.ref : m.ref - cx;
      s.dC = m.positive ? cx - m.ref : m.ref - bx;
    };
    Section sp, sq;
    read(b, pair.P, sp);
    const int32_t category = RowOf(t.Param[b]);
    int32_t counterpart = 0;
    if (OverlayTableColumns::IsOverlay(qProfile)) {
      WalkChainRows(OverlayTable.MemberChainHead[qProfile], OverlayTable.MemberChainTail[qProfile], [&](int32_t r) {
        if (t.State[r] >= -2 && t.Owner[r] == pair.Q.row && t.Kind[r] == 145 && RowOf(t.Param[r]) == category)
          counterpart = r;
        return counterpart == 0;
      });
    }
    if (counterpart == 0) continue;
    read(counterpart, pair.Q, sq);
    WorkLong19 = WorkLong21 = 0;
    const auto create = [&](Point a0, double z0, Point a1, double z1, Point c1, Point c0) {
      CreateMemberArgs m;
      m.X1 = static_cast<float>(a0.x), m.Y1 = static_cast<float>(a0.y), m.Z1 = static_cast<float>(z0);
      m.X2 = static_cast<float>(a1.x), m.Y2 = static_cast<float>(a1.y), m.Z2 = static_cast<float>(z1);
      m.Category = category, m.CodeValue = 2;
      m.Width = static_cast<float>(sp.depth), m.Height = static_cast<float>(sp.base);
      m.X3 = static_cast<float>(c1.x), m.Y3 = static_cast<float>(c1.y);
      m.X4 = static_cast<float>(c0.x), m.Y4 = static_cast<float>(c0.y);
      m.X5 = static_cast<float>(a0.x), m.Y5 = static_cast<float>(a0.y);
      m.X6 = static_cast<float>(a1.x), m.Y6 = static_cast<float>(a1.y);
      m.X7 = static_cast<float>(c1.x), m.Y7 = static_cast<float>(c1.y);
      m.X8 = static_cast<float>(c0.x), m.Y8 = static_cast<float>(c0.y);
      CreateMember(m);
      return m.Result;
    };
    const Point uP = U(pair.P.a);
    if (!fanned) {
      const Point A = Plus(pair.P.at, Scale(uP, sp.dA)), Bq = Plus(pair.Q.at, Scale(uP, sq.dA));
      const Point C = Plus(pair.P.at, Scale(uP, sp.dC));
      const double dir = AngleTo(A, Bq);
      const Point n = N(dir);
      const double side = Dot(Minus(C, A), n) >= 0 ? 1 : -1;
      const Point off = Plus(A, Scale(n, side * sp.depth));
      double px = 0, py = 0, qx = 0, qy = 0;
      if (!line_geometry_detail::IntersectLinesByAngle(off.x, off.y, dir, pair.P.at.x, pair.P.at.y, pair.P.a, px, py) ||
          !line_geometry_detail::IntersectLinesByAngle(off.x, off.y, dir, pair.Q.at.x, pair.Q.at.y, pair.P.a, qx, qy))
        continue;
      create(A, sp.h, Bq, sq.h, {qx, qy}, {px, py});
    } else {
      Point a0 = Plus(pair.P.at, Scale(uP, sp.dA)), c0 = Plus(pair.P.at, Scale(uP, sp.dC));
      double z0 = sp.h;
      for (int32_t s = 1; s <= f.n; ++s) {
        const double ang = pair.P.a + s * f.step;
        const Point c = Minus(f.I, Scale(U(ang), f.rP + s * (f.rQ - f.rP) / f.n));
        const Point ak = Along(c, ang, sp.dA + s * (sq.dA - sp.dA) / f.n);
        const Point ck = Along(c, ang, sp.dC + s * (sq.dC - sp.dC) / f.n);
        const double zk = sp.h + s * (sq.h - sp.h) / f.n;
        const int32_t head = create(a0, z0, ak, zk, ck, c0);
        if (head >= 5 && head < t.Capacity - 10)
          for (int32_t r = head - 4; r < head; ++r) t.State[r] = StateDeleted;
        a0 = ak, c0 = ck, z0 = zk;
      }
    }
  }
  WorkLong19 = WorkLong21 = 0;
}

// The rafter tool aimed at the fan point of a fanned face.
void AimRafterTool(const Pair& pair, float& a1, float& a2) {
  if (pair.parallel) return;
  Fan f;
  if (!BuildFan(pair, f)) return;
  const Point snap{SnapX, SnapY};
  const double t0 = AngleTo(snap, f.I);
  ToolAngle = static_cast<float>(t0);
  const Point q = Minus(snap, Scale(N(t0), ToolSide * (PickedHeight / 2.0 + Spacing())));
  ToolAngle = static_cast<float>(AngleTo(q, f.I));
  DimensionValues[1] = ToolAngle;
  float across = ToolAngle + 90.0f;
  if (across > 180.0001f) across -= 360.0f;
  DimensionValues[0] = across;
  a1 = SnapX, a2 = SnapY;
}

}  // namespace twisted_face

void TwistedFaceMembers(float& a1, float& a2, float& a3, float& a4, int32_t& mode) {
  using namespace twisted_face;
  Pair pair;
  if (!ReadPair(CurrentRefRecord, pair)) return;
  switch (mode) {
    case 5: TwistedFaceRafter(pair, a1, a2, a3, a4); break;
    case 6: Purlins(pair, static_cast<int32_t>(std::lround(a1))); break;
    case 7: AimRafterTool(pair, a1, a2); break;
    default: break;
  }
  (void)a3, (void)a4;
}

}  // namespace vovida
