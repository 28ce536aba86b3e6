// The symbol walk of the plan pass and its painters: detail frames (268, 269), profile marks
// (231), the wall-element marker (270), height marks (204, 205, 250, 251, 234, 235), measure
// labels (273, 274), processing symbols (258, 261 to 267) and processing bodies in the floor plan
// (275).
#include "drawing/symbol_pass.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_arc.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/work_registers.h"

namespace vovida {

namespace symbol_pass_detail {

const PlanPoint X{1, 0}, Y{0, 1};

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }
double Nint(double v) { return VbRound(v); }
double Frac(double v) { return v - VbRound(v); }

struct SymbolFrame {
  PlanPoint Q, u, m;
  double A = 0, s = 0, b = 1, t = 0;
};

SymbolFrame FrameOf(int32_t r) {
  const auto& e = ElementTable;
  SymbolFrame f;
  f.Q = {e.X1[r], e.Y1[r]};
  f.A = e.Angle[r];
  f.u = {CosDeg(f.A), SinDeg(f.A)};
  f.m = {-SinDeg(f.A), CosDeg(f.A)};
  f.s = PlotScale != 0 ? 1 / PlotScale : 0;
  const bool tt = PrintMode == 5 && SettingsMatrix(10, 2) > 0 && PrintScaleDivisor != 0;
  const double F = tt ? 4.8 * 11823 / PrintScaleDivisor : 1;
  f.b = 1 / F;
  f.t = PlotScale != 0 ? PlotTextScale / PlotScale / F : 0;
  return f;
}

PlanPoint Local(const SymbolFrame& f, double p, double q) { return f.Q + f.u * p + f.m * q; }

void Hit(int32_t r, const SymbolFrame& f) {
  if (PrintMode == 1 || PrintMode == 2) AddPlanHit(TextHitRecord, f.Q.x, -f.Q.y, true);
  (void)r;
}

double Angle(PlanPoint from, PlanPoint to) {
  // Ordinary plan direction: both y negated into the y-down convention of SegmentAngle.
  return SegmentAngle(from.x, -from.y, to.x, -to.y);
}

PlanPoint BorderExit(const SymbolFrame& f, double hx, double hy, double phi, bool enlarged) {
  const double delta = SegmentAngle(0, 0, hx, -hy);
  int side;  // 0 right, 1 bottom, 2 left, 3 top
  if (!enlarged) {
    if (phi > 180 - delta || phi <= delta - 180) side = 0;
    else if (delta < phi && phi <= 180 - delta) side = 1;
    else if (-delta < phi && phi <= delta) side = 2;
    else side = 3;
  } else {
    if (-delta < phi && phi <= delta) side = 0;
    else if (delta - 180 < phi && phi <= -delta) side = 1;
    else if (phi > 180 - delta || phi <= delta - 180) side = 2;
    else side = 3;
  }
  const double x1 = f.Q.x, y1 = f.Q.y;
  switch (side) {
    case 0: return {x1 + hx, y1 + hx * TanDeg(phi)};
    case 1: return {x1 + hy * TanDeg(phi - 90), y1 - hy};
    case 2: return {x1 - hx, y1 - hx * TanDeg(phi)};
    default: return {x1 - hy * TanDeg(phi - 90), y1 + hy};
  }
}

void Rectangle(int32_t r) {
  const auto& e = ElementTable;
  const double x = e.X1[r], y = e.Y1[r], hx = e.X2[r], hy = e.Y2[r];
  const PlanPoint a{x - hx, y + hy}, b{x + hx, y + hy}, c{x + hx, y - hy}, d{x - hx, y - hy};
  PlotLine({Seg(a, b), Seg(b, c), Seg(c, d), Seg(d, a)}, 0);
}

void DetailFrame(int32_t r, bool enlarged) {
  const auto& e = ElementTable;
  FullColourFlag = 1;
  const SymbolFrame f = FrameOf(r);
  const double k = f.b * f.s;
  if (!enlarged) {
    Rectangle(r);
    if (!e.IsRef(r + 1)) return;
    const PlanPoint P{e.X1[r + 1], e.Y1[r + 1]};
    const double phi = Angle(P, f.Q);
    const PlanPoint E = BorderExit(f, e.X2[r], e.Y2[r], phi, false);
    const PlanPoint d{CosDeg(phi), SinDeg(phi)};
    const PlanPoint T = E - d * (200 * k);
    PlotLine({Seg(E, T), Seg(T, T + PlanPoint{CosDeg(phi + 30), SinDeg(phi + 30)} * (80 * k)),
              Seg(T, T + PlanPoint{CosDeg(phi - 30), SinDeg(phi - 30)} * (80 * k))},
             0);
  } else {
    if (e.IsRef(r - 1)) {
      const PlanPoint P{e.X1[r - 1], e.Y1[r - 1]};
      const double phi = Angle(f.Q, P);
      const PlanPoint E = BorderExit(f, e.X2[r], e.Y2[r], phi, true);
      PlotLine({Seg(E, E + PlanPoint{CosDeg(phi), SinDeg(phi)} * (200 * k))}, 0);
    }
    Rectangle(r);
  }
  Hit(r, f);
}

void ProfileMark(int32_t r) {
  const auto& e = ElementTable;
  FullColourFlag = 1;
  const SymbolFrame f = FrameOf(r);
  const double k = f.b * f.s;
  int32_t outline, fill, tri;
  if (PlanMode != 100 && PrintMode != 5 && CurrentRefRecord == r - 8) {
    outline = 13, fill = 100, tri = 13;
  } else if (IsKind(r + 1, 200) && IsKind(r - 1, 256) && CurrentOverlay > 2) {
    outline = 8, fill = 100, tri = 8;
  } else {
    outline = PrintMode == 5 ? 0 : 11;
    fill = PrintMode != 5 && e.Owner[r] < 1 ? 100 : 15;
    tri = e.SubCode[r];
  }
  PlotArcValues(static_cast<float>(f.Q.x), static_cast<float>(-f.Q.y), static_cast<float>(90 * k), outline, fill, 0, 6.28f, 3);
  const PlanPoint a = Local(f, 130 * k, -70 * k), b = Local(f, 260 * k, 0), c = Local(f, 130 * k, 70 * k);
  PlotLine({Seg(a, b), Seg(b, c), Seg(c, a)}, tri);
  if (IsKind(r - 1, 231)) {
    const SymbolFrame g = FrameOf(r - 1);
    auto longTriangle = [&](PlanPoint O, PlanPoint u, PlanPoint m) {
      const PlanPoint p1 = O + u * (130 * k) - m * (70 * k), p2 = O + u * (510 * k), p3 = O + u * (130 * k) + m * (70 * k);
      PlotLine({Seg(p1, p2), Seg(p2, p3), Seg(p3, p1)}, 11);
    };
    longTriangle(f.Q, g.u, g.m);
    longTriangle(g.Q, g.u * -1, g.m * -1);
  }
  WorkLong14 = PlanMode == 100 ? 4712 : 4711;
  TextAnchor = 0;
  const double w = e.Param[r] > 9 ? 80 : 40;
  PlanNumber({f.Q.x - w * k, f.Q.y - 60 * k}, 0, static_cast<float>(e.Param[r] / 100.0), -15, 4);
  WorkLong14 = 0;
}

void WallElementMarker(int32_t r) {
  FullColourFlag = 1;
  const SymbolFrame f = FrameOf(r);
  const double s = f.s;
  const PlanPoint Q = f.Q, base = Q - f.m * (130 * s);
  PlotLine({Seg(Q, base + f.u * (90 * s)), Seg(base + f.u * (90 * s), base - f.u * (90 * s)), Seg(base - f.u * (90 * s), Q),
            Seg(base, Q - f.m * (260 * s))},
           13);
}

void HeightMark(int32_t r) {
  auto& e = ElementTable;
  const int32_t kind = e.Kind[r];
  const SymbolFrame f = FrameOf(r);
  const double t = f.t;
  const int32_t col = e.SubCode[r];
  const double el = e.Owner[r] / 2000.0 + 150 * t + 0.2;
  double d = 0;
  if ((kind == 204 || kind == 205) && SettingsMatrix(3, 11) == 1) {
    bool match = IsKind(r + 1, 219);
    if (kind == 204) match = match || IsKind(r + 1, 206) || (IsKind(r + 1, 202) && IsKind(r + 3, 206));
    else match = match || (IsKind(r + 1, 203) && IsKind(r + 3, 207));
    if (match) d = (e.Y1[r] - e.Y1[r + 1]) * SinDeg(f.A);
  }
  const PlanPoint Qp = f.Q - f.u * d;
  const PlanPoint E = Qp + f.m * el;
  switch (kind) {
    case 204:
    case 205:
      PlotLine({Seg(Qp, E), Seg(Qp, Qp + f.m * (150 * t)), Seg(Qp + f.m * (el - 250 * t), E)}, col);
      if (d * CosDeg(f.A) == 0)
        PlotLine({Seg(Qp, Qp - Y * (150 * t))}, col);
      else
        PlotLine({Seg(Qp, Qp - f.m * (150 * t))}, col);
      break;
    case 250:
    case 251:
      PlotLine({Seg(f.Q, E)}, col);
      PlotLine({Seg(f.Q + f.m * (el - 250 * t), E)}, col);
      break;
    default:
      PlotLine({Seg(f.Q, E), Seg(f.Q, f.Q + f.m * (150 * t)), Seg(f.Q + f.m * (el - 250 * t), E),
                Seg(f.Q, f.Q + X * (kind == 234 ? 110 * t : -110 * t))},
               col);
      break;
  }
  const float s11 = SettingsMatrix(1, 11), s511 = SettingsMatrix(5, 11);
  const bool S1 = s11 == 1 || (s11 < 0 && s511 < 0);
  const bool S5 = s511 == 1 || (s11 < 0 && s511 < 0);
  const bool even = kind == 204 || kind == 250 || kind == 234;
  const int32_t m1 = S1 && S5 ? -1 : 0, m2 = S1 && S5 ? -2 : 0;
  const PlanPoint B = Qp + f.m * (el - 150 * t);
  if (even ? S1 : S5) {
    TextAnchor = 3;
    double v = kind == 204 ? e.Z2[r] - d : kind == 205 ? e.Z1[r] - d : (kind == 250 || kind == 234) ? e.Z2[r] : e.Z1[r];
    PlanPoint T = E - f.u * (40 * t) - f.m * (60 * t);
    if (kind == 204) T.y = E.y - t * (60 * SinDeg(f.A) + 40 * CosDeg(f.A));
    PlanNumber(T, f.A, static_cast<float>(v), m1, col);
    PlotLine({Seg(B - f.u * (150 * t), B - f.u * (250 * t)), Seg(B + f.m * (30 * t) - f.u * (150 * t), B - f.m * (30 * t) - f.u * (150 * t)),
              Seg(B - f.m * (30 * t) - f.u * (150 * t), B), Seg(B, B + f.m * (30 * t) - f.u * (150 * t))},
             col);
  }
  if (even ? S5 : S1) {
    TextAnchor = 0;
    double v = kind == 204 ? e.Z1[r] + d : kind == 205 ? e.Z2[r] + d : (kind == 250 || kind == 234) ? e.Z1[r] : e.Z2[r];
    PlanNumber(E + f.u * (60 * t) - f.m * (60 * t), f.A, static_cast<float>(v), m2, col);
    PlotLine({Seg(B + f.u * (150 * t), B + f.u * (250 * t)), Seg(B + f.m * (30 * t) + f.u * (150 * t), B - f.m * (30 * t) + f.u * (150 * t)),
              Seg(B - f.m * (30 * t) + f.u * (150 * t), B), Seg(B, B + f.m * (30 * t) + f.u * (150 * t))},
             col);
  }
}

void MeasureLabel(int32_t r) {
  const auto& e = ElementTable;
  const int32_t kind = e.Kind[r];
  const SymbolFrame f = FrameOf(r);
  const double t = f.t;
  const int32_t col = e.SubCode[r];
  const double ev = e.Owner[r] / 2000.0;
  const PlanPoint Qp = kind == 273 ? f.Q - f.m * ev : f.Q + f.m * ev;
  if (ev < 0)
    PlotLine({Seg(Qp, f.Q)}, col);
  else
    PlotLine({Seg(kind == 273 ? Qp + f.m * (170 * t) : Qp - f.m * (170 * t), f.Q)}, col);
  double theta = f.A + 90;
  const double h = (60 + t * e.X2[r]) * t;
  PlanPoint T;
  if (f.A + 90 > 90.0001) {
    theta = f.A - 90;
    TextAnchor = 0;
    T = Qp - f.m * (30 * t) - f.u * h;
  } else {
    TextAnchor = 3;
    T = kind == 273 ? Qp - f.m * (30 * t) + f.u * h : Qp + f.m * (70 * t) - f.u * h;
  }
  PlanNumber(T, theta, e.Z1[r], 0, col);
}

void ProcessingSymbol(int32_t r) {
  const auto& e = ElementTable;
  const int32_t kind = e.Kind[r];
  FullColourFlag = 1;
  const SymbolFrame f = FrameOf(r);
  auto L = [&](double p, double q) { return Local(f, p, q); };
  if (kind == 258 || kind == 262) {
    const double p0 = e.Y2[r];
    const double p1 = Nint(e.Z1[r]) / 1000;
    double q1 = Frac(e.Z1[r]);
    if (kind == 262) q1 += 0.005;
    const double fz = Frac(e.Z2[r]), gz = fz + Nint(e.Z2[r]) / 1000;
    if (e.Param[r] != 0) {
      const double th = -e.Param[r] / 100.0;
      for (double o : {fz, gz}) {
        const double os = o * SinDeg(th);
        PlotLine({Seg(L(os + p0 * CosDeg(th), 0), L(os + p0 * CosDeg(th), q1)), Seg(L(os + p0 * CosDeg(th), q1), L(os + p1 * CosDeg(th), q1)),
                  Seg(L(os + p1 * CosDeg(th), q1), L(os + p1 * CosDeg(th), 0))},
                 11);
      }
    } else if (e.Owner[r] != 0) {
      const double th = -e.Owner[r] / 100.0;
      for (double o : {fz, gz}) {
        const double os = o * SinDeg(th), qc = q1 * CosDeg(th) - os;
        PlotLine({Seg(L(p0, -os), L(p0, qc)), Seg(L(p0, qc), L(p1, qc)), Seg(L(p1, qc), L(p1, -os))}, 11);
      }
    } else {
      PlotLine({Seg(L(p0, 0), L(p0, q1)), Seg(L(p0, q1), L(p1, q1)), Seg(L(p1, q1), L(p1, 0))}, 11);
    }
  } else if (kind == 261 || kind == 265) {
    const PlanPoint C = f.Q + f.m * (Nint(e.Z1[r]) / 10000);
    PlotArcValues(static_cast<float>(C.x), static_cast<float>(-C.y), static_cast<float>(40 * f.t), 4, 100, 0, 6.28f, 1);
    const PlanPoint v{CosDeg(e.X2[r]), SinDeg(e.X2[r])};
    PlotLine({Seg(C - f.u * (130 * f.t), C + f.u * (130 * f.t)), Seg(C - v * (130 * f.t), C + v * (130 * f.t))}, 4);
  } else if (kind == 263 || kind == 264) {
    const double a = Frac(e.Z1[r]), c = Frac(e.Z2[r]), d1 = Nint(e.Y2[r]) / 1000, d2 = Frac(e.Y2[r]);
    PlotLine({Seg(L(a, -d1), L(a, -d2)), Seg(L(a, -d2), L(c, -d2)), Seg(L(c, -d1), L(c, -d2))}, 11);
  } else if (kind == 266) {
    const double k = Nint(e.Z2[r]) / 10000, y2 = e.Y2[r], z1 = e.Z1[r];
    PlotLine({Seg(L(0, 0), L(k, -y2)), Seg(L(k, -y2), L(k + z1, -y2)), Seg(L(k + z1, -y2), L(z1, 0)), Seg(L(z1, 0), L(0, 0))}, 11);
  } else if (kind == 267) {
    int mask = static_cast<int>(Nint(e.Angle[r] / 1000));
    const double phi = e.Angle[r] - 1000.0 * mask;
    const bool b8 = mask > 7;
    if (b8) mask -= 8;
    const bool b4 = mask > 3;
    if (b4) mask -= 4;
    const bool b2 = mask > 1;
    if (b2) mask -= 2;
    const bool b1 = mask == 1;
    const double d = Frac(e.Y2[r]), w = Frac(e.Z1[r]), k = Nint(e.Z2[r]) / 10000;
    const double sign = Nint(e.X2[r] / 1000) == 1 ? -1 : 1;
    auto h = [&](double px, double py) { return sign * (px * CosDeg(phi) - py * SinDeg(phi)); };
    const double hX = h(k, -d), hY = h(k + w, -d), hZ = h(w, 0);
    const double beta = Nint(e.Y2[r]) / 100;
    const double ev = Frac(e.Z2[r]), z = Nint(e.Z1[r]) / 1000;
    auto P = [&](double hh, double l) {
      return f.Q + PlanPoint{CosDeg(beta), SinDeg(beta)} * hh + PlanPoint{-SinDeg(beta), CosDeg(beta)} * l;
    };
    auto body = [&](double L1, double L2) {
      PlotLine({Seg(P(0, L2), P(hX, L2)), Seg(P(hY, L2), P(hZ, L2)), Seg(P(0, L1), P(hX, L1)), Seg(P(hY, L1), P(hZ, L1))}, 11);
      PlotLine({Seg(P(hY, L1), P(hY, L2)), Seg(P(hX, L1), P(hX, L2)), Seg(P(0, L1), P(0, L2)), Seg(P(hZ, L1), P(hZ, L2))}, 11);
      PlotLine({Seg(P(0, L2), P(hY, L2)), Seg(P(hX, L2), P(hZ, L2)), Seg(P(0, L1), P(hY, L1)), Seg(P(hX, L1), P(hZ, L1))}, 11);
    };
    if (b8) PlotLine({Seg(P(0, 0), P(0, z)), Seg(P(hX, 0), P(hX, z))}, 11);
    if (b4) PlotLine({Seg(P(hY, 0), P(hY, z)), Seg(P(hZ, 0), P(hZ, z))}, 11);
    if (b1) body(0, ev);
    if (b2) body(z, z - ev);
  }
  Hit(r, f);
}

struct V3 {
  double x = 0, y = 0, z = 0;
  V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  V3 operator*(double k) const { return {x * k, y * k, z * k}; }
};

void ProcessingBody(int32_t r) {
  auto& e = ElementTable;
  if (r < 6 || e.Angle[r] != 0 || e.Param[r - 1] != 1 || CurrentOverlay != 2) return;
  const int32_t owner = e.Owner[r];
  if (owner > 3 && IsKind(owner + 1, -1) && e.IsRef(owner)) {
    static constexpr int32_t heads[] = {10, 20, 30, 40, 50, 60, 70, 90, 150, 151, 152, 153, 170, 171};
    for (int32_t k : heads)
      if (e.Kind[owner] == k && e.State[owner] < 1) return;
  }
  const V3 U{e.X2[r], e.Y2[r], e.Z2[r]};
  const V3 V{e.X1[r - 1], e.Y1[r - 1], e.Z1[r - 1]};
  const V3 W{V.y * U.z - V.z * U.y, V.z * U.x - V.x * U.z, V.x * U.y - V.y * U.x};
  const double ref[2] = {e.X1[r], e.Y1[r]};
  V3 O = U * e.X2[r - 1] + V * e.Y2[r - 1] + W * e.Z2[r - 1];
  const double depth = e.Z1[r - 2];
  auto draw = [&](V3 a, V3 b) {
    PlotLine({{static_cast<float>(ref[0] + a.x), static_cast<float>(-ref[1] + a.y), static_cast<float>(ref[0] + b.x),
               static_cast<float>(-ref[1] + b.y)}},
             11);
  };
  const int32_t n = e.Param[r - 3];
  auto& pb = PointBuffer;
  auto copyPoints = [&](int count) {
    for (int i = 1; i <= count && i <= 12; ++i) {
      const int32_t row = r - 3 - (i - 1) / 4;
      const int slot = (i - 1) % 4;
      const float xs[4] = {e.X1[row], e.Z1[row], e.Y2[row], e.Angle[row]};
      const float ys[4] = {e.Y1[row], e.X2[row], e.Z2[row], static_cast<float>(e.Owner[row] / 10000.0)};
      if (static_cast<int64_t>(pb.X.size()) > 3000 + i) {
        pb.X[3000 + i] = xs[slot];
        pb.Y[3000 + i] = ys[slot];
      }
    }
  };
  auto P = [&](V3 origin, int i) {
    const double px = static_cast<int64_t>(pb.X.size()) > 3000 + i ? pb.X[3000 + i] : 0;
    const double py = static_cast<int64_t>(pb.Y.size()) > 3000 + i ? pb.Y[3000 + i] : 0;
    return origin + U * px + V * py;
  };
  if (n == 0) {
    const double w = e.X1[r - 2], h = e.Y1[r - 2];
    auto rect = [&](V3 o) {
      const V3 a = o, b = o + U * w, c = o + U * w + V * h, d = o + V * h;
      draw(a, b);
      draw(b, c);
      draw(c, d);
      draw(d, a);
    };
    rect(O);
    const V3 D = W * depth;
    for (V3 c : {O, O + U * w, O + U * w + V * h, O + V * h}) draw(c, c + D);
    rect(O + D);
  } else if (n >= 1 && n <= 99) {
    const int cnt = n > 12 ? 12 : n;
    copyPoints(n > 8 ? 12 : 8);
    draw(O + U * 0.03, O + U * -0.03);
    draw(O + V * 0.03, O + V * -0.03);
    auto contour = [&](V3 o) {
      draw(P(o, 1), P(o, cnt));
      for (int i = 1; i < cnt; ++i) draw(P(o, i), P(o, i + 1));
    };
    contour(O);
    const V3 Dv = U * e.X2[r - 2] + V * e.Y2[r - 2] + W * e.Z2[r - 2] + W * depth;
    for (int i = 1; i <= cnt; ++i) draw(P(O, i), P(O, i) + Dv);
    contour(O + Dv);
  } else if (n >= 100 && n <= 199) {
    const int k = (n - 100) / 2 > 6 ? 6 : (n - 100) / 2;
    if (k < 1) return;
    copyPoints(2 * k > 8 ? 12 : 8);
    draw(P(O, 1), P(O, k));
    for (int i = 1; i < k; ++i) draw(P(O, i), P(O, i + 1));
    const V3 back = O + W * depth;
    for (int i = 1; i <= k; ++i) draw(P(O, i), P(back, k + i));
    draw(P(back, k + 1), P(back, 2 * k));
    for (int i = k + 1; i < 2 * k; ++i) draw(P(back, i), P(back, i + 1));
  }
}

}  // namespace symbol_pass_detail

bool PaintSymbolRecord(int32_t row) {
  using namespace symbol_pass_detail;
  switch (ElementTable.Kind[row]) {
    case 268: DetailFrame(row, false); return true;
    case 269: DetailFrame(row, true); return true;
    case 231: ProfileMark(row); return true;
    case 270: WallElementMarker(row); return true;
    case 204: case 205: case 250: case 251: case 234: case 235: HeightMark(row); return true;
    case 273: case 274: MeasureLabel(row); return true;
    case 258: case 262: case 261: case 265: case 263: case 264: case 266: case 267: ProcessingSymbol(row); return true;
    case 275: ProcessingBody(row); return true;
    default: return false;
  }
}

void DrawSymbolRecords() {
  const auto& t = ElementTable;
  FullColourFlag = 0;
  const bool layerFilter = LayerViewMode == 1 && CurrentOverlay == 2 && PlanMode == 1;
  WalkDrawingChain(false, false, [&](int32_t r) {
    if (layerFilter) {
      const int32_t ref = t.Ref[r];
      if (!(ref >= 1 && t.IsRow(ref) && t.Kind[ref] == 252 && ref == FillIndex && (t.Y1[ref] == 47121 || t.Y1[ref] == 47122)))
        return;
    }
    if (!(t.State[r] > 0 && t.Kind[r] > 199)) return;
    TextAnchor = 0;
    FullColourFlag = 0;
    TextHitRecord = r;
    CurrentPlotRecord = r;
    PaintSymbolRecord(r);
  });
}

}  // namespace vovida
