#include "walls/wall_recompute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/line_geometry.h"
#include "geometry/upcalls.h"
#include "geometry/wall_element_part.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "walls/upcalls.h"

namespace vovida {
namespace wall_recompute {

struct P2 {
  double x = 0, y = 0;
};
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
double Dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
double Cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }

float Storey(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[static_cast<size_t>(n)] : 0.0f;
}
double Normalised(double a) {
  while (a <= -179.999) a += 360;
  while (a > 180.0001) a -= 360;
  return a;
}

// Moves the points of member row r of the element's overlay (style code, kind kept when 1000).
void Line(int32_t r, double x1, double y1, double x2, double y2, double style, double kind) {
  if (!ElementTable.IsRef(r)) return;
  float a = static_cast<float>(x2), b = static_cast<float>(y2), k = static_cast<float>(kind);
  ChangeRecordLine(r, static_cast<float>(x1), static_cast<float>(y1), a, b, static_cast<float>(style), k, 0);
  ElementTable.Kind[r] = VbRoundInt32(k);
}

// Moves the end of a segment that lies on the wrong side of the height `limit` onto it, sliding
// along the segment; false when no part lies on the kept side.
bool CutAt(double& x1, double& y1, double& x2, double& y2, double limit, bool keepBelow, double angle) {
  auto kept = [&](double y) { return keepBelow ? y <= limit : y >= limit; };
  if (!kept(y1) && !kept(y2)) return false;
  const double a = std::fabs(angle);
  const bool slide = a > 0.001 && std::fabs(a - 90) > 0.001 && std::fabs(y2 - y1) > 1e-12;
  if (!kept(y1)) {
    if (slide) x1 += (x2 - x1) * (limit - y1) / (y2 - y1);
    y1 = limit;
  }
  if (!kept(y2)) {
    if (slide) x2 += (x1 - x2) * (limit - y2) / (y1 - y2);
    y2 = limit;
  }
  return true;
}

// The outer end of rafter r (in its own coordinates): its second point when it rises, else its
// first; that of row r - 5 when it lies further out.
P2 OuterEnd(int32_t r) {
  const auto& t = ElementTable;
  const bool second = t.Angle[r] > 0;
  P2 e = second ? P2{t.X2[r], t.Y2[r]} : P2{t.X1[r], t.Y1[r]};
  if (t.IsRef(r - 5)) {
    const P2 f = second ? P2{t.X2[r - 5], t.Y2[r - 5]} : P2{t.X1[r - 5], t.Y1[r - 5]};
    if (second ? f.x > e.x : f.x < e.x) e = f;
  }
  return e;
}
bool Same(P2 a, P2 b) { return std::fabs(a.x - b.x) <= 0.001 && std::fabs(a.y - b.y) <= 0.001; }

}  // namespace wall_recompute

void RecomputeWallElement(WallElementRecord& rec) {
  using namespace wall_recompute;
  auto& t = ElementTable;
  const int32_t P = rec.Row;
  if (P < 46 || !t.IsRef(P + 8) || t.Kind[P - 2] != ElementKind::WallHead2 || t.Kind[P + 1] != -1) return;
  // 1. The outline, counter-clockwise from the reference side.
  const P2 A{rec.Ax, rec.Ay}, B{rec.Bx, rec.By}, C{rec.Cx, rec.Cy}, D{rec.Dx, rec.Dy};
  if (std::hypot(B.x - A.x, B.y - A.y) < 0.002) return;
  const double S = SegmentAngle(A.x, A.y, B.x, B.y);
  const double sigma = (A.y - C.y) * CosDeg(-S) - (A.x - C.x) * SinDeg(-S);
  std::array<P2, 4> q = sigma < 0 ? std::array<P2, 4>{A, B, C, D} : std::array<P2, 4>{D, C, B, A};
  const int32_t s = rec.Storey;
  const int32_t L = rec.LinkRow > 0 && t.IsRef(rec.LinkRow + 3) ? rec.LinkRow : 0;

  // 2. The element's overlay.
  OpArg17 = static_cast<float>(rec.LinkRow);
  const int32_t V = VbRoundInt32(t.Z1[P - 2]);
  if (V > 0) UndoSaveRecord(static_cast<int64_t>(t.Capacity) + V);
  if (OverlayTableColumns::IsOverlay(V)) CurrentOverlay = V;
  const int32_t h0 = OverlayTableColumns::IsOverlay(V) ? OverlayTable.MemberChainTail[static_cast<size_t>(V)] : 0;
  const bool view = h0 > 1 && t.IsRef(h0 + 14) && t.Kind[h0 + 10] == 254;
  const int32_t type = view ? VbRoundInt32(t.X2[h0 + 10]) : 0;
  const float keptOpCode = OpCode;

  // 3. The profile frame: profile x (u) and across (v) of each corner.
  const double theta = SegmentAngle(q[0].x, q[0].y, q[1].x, q[1].y);
  const P2 d{CosDeg(-theta), SinDeg(-theta)};
  std::array<double, 4> u{}, v{};
  double k = -1, e = 0;
  bool F = true;
  const int32_t G = L ? VbRoundInt32(t.Z2[L]) : 0;
  const int32_t O = L && t.IsRef(t.Owner[L]) ? t.Owner[L] : 0;
  if (L == 0 || !t.IsRef(G)) {
    for (int i = 0; i < 4; ++i) u[static_cast<size_t>(i)] = Dot(d, q[static_cast<size_t>(i)] - q[3]);
    v[2] = v[3] = Cross(d, q[2] - q[0]);
  } else {
    double xx = 0, xy = 0, yx = 0, yy = 0;
    const bool p1 = !line_geometry_detail::IntersectLinesByAngle(t.X1[G], t.Y1[G], t.Angle[G], q[0].x, q[0].y, theta, xx, xy);
    const bool p2 = !line_geometry_detail::IntersectLinesByAngle(t.X1[G], t.Y1[G], t.Angle[G], q[3].x, q[3].y, theta, yx, yy);
    if (!p1 && !p2) {
      for (int i = 0; i < 4; ++i) u[static_cast<size_t>(i)] = Dot(d, q[static_cast<size_t>(i)] - P2{xx, xy});
      e = Dot(d, P2{yx, yy} - P2{xx, xy});
      k = -CosDeg(Normalised(theta - t.Angle[L]));
      F = false;
    } else {
      const double phi = Normalised(-static_cast<double>(t.Angle[L]) - 90);
      const P2 m{CosDeg(phi), SinDeg(phi)};
      for (int i = 0; i < 4; ++i) {
        u[static_cast<size_t>(i)] = Cross(m, q[static_cast<size_t>(i)] - P2{t.X1[G], t.Y1[G]});
        v[static_cast<size_t>(i)] = -Dot(m, q[static_cast<size_t>(i)]);
      }
    }
    double x0 = 0;
    if ((O > 0 && t.Angle[O] > 0) || (O == 0 && t.X1[L + 2] == t.X1[L + 3])) {
      x0 = t.X1[L + 3];
    } else {
      x0 = t.X2[L + 3];
      k = -k;
    }
    if (std::fabs(k) > 1e-12)
      for (double& x : u) x -= x0 / k;
  }

  // 4. Extents.
  const double vmin = std::min(v[2], v[3]), vmax = std::max(v[2], v[3]);
  for (double& x : v) x -= vmin;
  double vlen = vmax - vmin;
  const double va = std::max(v[0], v[1]), vb = std::min(v[0], v[1]);
  double umax = std::max(u[2], u[3]), umin = std::min(u[2], u[3]);
  if (F) umax = std::max({umax, u[0], u[1]}), umin = std::min({umin, u[0], u[1]});
  const double o = F ? umax + 0.8 : umin;
  bool reversed = false;
  if (F && L) {
    const double diff = theta - (t.Angle[L] - 90.0);
    reversed = std::fabs(diff) < 0.0001 || std::fabs(diff + 360) < 0.0001 || std::fabs(diff - 360) < 0.0001;
  }
  double xL = umin - o;
  const double xR = umax - o;

  // 5. Base and end lines.
  const int32_t PO = L ? VbRoundInt32(t.Z1[L]) : 0;
  double b = 0.3 - rec.BaseHeight;
  if (PropertyStoreyChoice > -1) {
    const int32_t i = s <= 1 ? 1 : s;
    b = 0.3 - Storey(i);
    rec.TopHeight = 2.5 - b;
  }
  rec.BaseHeight = b;
  double yL = b - 0.2, yR = b;
  double t2 = 0, qOff = 0;
  int32_t leftRafter = 0, rightRafter = 0;
  if (view) {
    const int32_t oldest = OverlayTableColumns::IsOverlay(PO) ? OverlayTable.MemberChainTail[static_cast<size_t>(PO)] : 0;
    const float z1 = t.IsRef(oldest) ? -t.Y1[oldest] : 0.0f;
    float ang = 0, style = 0;
    ChangeRecord(h0 - 1, z1, 0, static_cast<float>(xR), z1, -300, 0, ang, style, 206, 1);
    t.State[h0 - 1] = 0;
    OverlayTable.ViewY2[static_cast<size_t>(V)] = static_cast<float>(b + 0.2);
    double y0 = t.Y1[h0];
    double ytop = 0;
    if (L == 0) {
      const double g = s == 0 ? Storey(UpperStoreyCount) - b : 3.5;
      vlen = std::hypot(C.x - D.x, C.y - D.y);
      xL = xR - std::fabs(rec.Width);
      F = true;
      ytop = std::min(y0 - 0.15, b - g);
      yR = b - g;
    } else if (O > 0) {
      if (PropertyStoreyChoice > -1) y0 = b;
      ytop = std::min(y0 - 0.15, b - 0.3);
      yR = b;
    } else {
      const double g = s == 0 ? Storey(UpperStoreyCount) - b + 3.5 : 3.5;
      ytop = std::min(y0 - 0.15, b - g);
      yR = b - g;
    }
    Line(h0, xL, y0, xL, ytop, 4, 140);
    t.Z1[h0] = static_cast<float>(PO), t.Z2[h0] = 3, t.Param[h0] = 0;
    Line(h0 + 1, xR, y0, xR, ytop, 4, 140);
    t.Z1[h0 + 1] = static_cast<float>(s), t.Param[h0 + 1] = 0;
    yL = b - 0.2;
    if (F) t.SubCode[h0] = t.SubCode[h0 + 1] = 8;
    t.Code[h0 + 1] = 10 * (t.Code[h0 + 1] / 10) + 3;

    // 6. The rafters of the profile that bound the end lines.
    if (OverlayTableColumns::IsOverlay(PO) && std::fabs(k) > 0.01) {
      const bool topOrNone = s == 0 || s == UpperStoreyCount;
      const double ylow = 0.3 - Storey(s), yhigh = std::min(-Storey(s + 1) - 0.3, -Storey(s) - 2.8);
      const P2 oEnd = O > 0 ? OuterEnd(O) : P2{};
      const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(PO)];
      int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(PO)];
      for (int32_t steps = 0; t.IsRef(r) && r != tail && steps <= t.Capacity; ++steps) {
        const int32_t next = t.Link[r];
        const bool rafter = t.Kind[r] == 10 || (t.Kind[r] == 145 && t.Param[r] == 10);
        if (rafter && t.State[r] >= 1) {
          double x1 = -t.X1[r] / k - o + e, x2 = -t.X2[r] / k - o + e, y1 = t.Y1[r], y2 = t.Y2[r];
          if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
          const double p = std::fabs(x2 - x1) > 0.001 ? -(y2 - y1) / (x2 - x1) : 0;
          const bool bounds = r == O || (O > 0 && Same(OuterEnd(r), oEnd));
          const bool joins = O > 0 && (Same({t.X2[r], t.Y2[r]}, {t.X1[O], t.Y1[O]}) || Same({t.X1[r], t.Y1[r]}, {t.X2[O], t.Y2[O]}));
          if (x1 < xR + 0.2) {
            bool visible = true;
            if (x2 > xL - 0.2 && (r == O || joins)) {
              const double lo = xL - 0.21, hi = xR + 0.21;
              if (x1 < lo) y1 -= (lo - x1) * p, x1 = lo;
              if (x2 > hi) y2 = y1 - (hi - x1) * p, x2 = hi;
              const double ang = t.Angle[r];
              if (s != 0 && s == UpperStoreyCount) visible = CutAt(x1, y1, x2, y2, ylow, true, ang);
              else if (s == 1) visible = CutAt(x1, y1, x2, y2, yhigh, false, ang);
              else if (s > 0) visible = CutAt(x1, y1, x2, y2, yhigh, false, ang) && CutAt(x1, y1, x2, y2, ylow, true, ang);
            }
            if (bounds && visible) {
              const double lo = xL - 0.21, hi = xR + 0.21;
              double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
              if (cx1 < lo) cy1 -= (lo - cx1) * p, cx1 = lo;
              if (cx2 > hi) cy2 = cy1 - (hi - cx1) * p, cx2 = hi;
              auto depth = [&] {
                const double a = t.Angle[r];
                if (!t.IsRef(r + 2)) return;
                const double t1 = std::fabs((t.X1[r] - t.X2[r + 2]) * SinDeg(a) + (t.Y1[r] - t.Y2[r + 2]) * CosDeg(a));
                const double c = CosDeg(a);
                t2 = std::fabs(c) > 1e-9 ? std::fabs(t1 / c) : 0;
                qOff = -e * p;
              };
              const double atL = y1 + (x1 - xL) * p;
              if (t.Param[h0] == 0 || atL > t.Y2[h0]) {
                t.Y2[h0] = static_cast<float>(atL);
                Line(h0 + 2, cx1, cy1, cx2, cy2, 8, 1);
                t.State[h0 + 2] = 0;
                t.Param[h0] = h0 + 2;
                leftRafter = r;
                if (topOrNone) depth();
                else t.Y2[h0] = static_cast<float>(yhigh);
                yL = t.Y2[h0];
              }
              const double atR = y2 + (x2 - xR) * p;
              if (t.Param[h0 + 1] == 0 || atR > t.Y2[h0 + 1]) {
                t.Y2[h0 + 1] = static_cast<float>(atR);
                Line(h0 + 3, cx1, cy1, cx2, cy2, 8, 1);
                t.State[h0 + 3] = 0;
                t.Param[h0 + 1] = h0 + 3;
                rightRafter = r;
                if (!topOrNone) t.Y2[h0 + 1] = static_cast<float>(yhigh);
                yR = t.Y2[h0 + 1];
              }
            }
          }
        }
        if (t.Link[r] == r) break;
        r = next;
      }
    }

    // 7. Elevation marks, or the small cross-section.
    if (F) {
      const bool out = v[0] > v[1] && v[0] > v[2];
      const double sgn = out ? 1 : -1;
      Line(h0 + 4, vlen + 0.1 * sgn, yR, vlen, yR, 8, 150);
      Line(h0 + 5, vlen + 0.1 * sgn, yL, vlen, yL, 8, 150);
      Line(h0 + 6, 0, yR, -0.1 * sgn, yR, 8, 150);
      Line(h0 + 7, 0, yL, -0.1 * sgn, yL, 8, 150);
      Line(h0 + 8, std::max(0.0, vlen), b, std::max(0.0, vlen), yR, 4, 150);
      t.Z1[h0 + 8] = static_cast<float>(t2);
      Line(h0 + 9, std::min(0.0, vlen), b, std::min(0.0, vlen), yR, 4, 150);
      if (reversed) std::swap(t.Y2[h0], t.Y2[h0 + 1]);
    } else {
      const double pw = t.Param[h0 + 11];
      const double w = pw <= 99 ? pw / 100 : pw / 10000;
      const double xS = xL - 0.8, y1 = t.Y1[h0], y2 = t.Y2[h0];
      Line(h0 + 4, xS, y1, xS, y2, 8, 1);
      Line(h0 + 5, xS - w, y1, xS - w, y2 + qOff, 8, 1);
      Line(h0 + 6, xS - w, y2 + qOff, xS, y2, 8, 1);
      Line(h0 + 7, xS - 2 * w, y2 + 2 * qOff, xS + w, y2 - qOff, 208, 1);
      Line(h0 + 8, xS - 2 * w, y2 + 2 * qOff + t2, xS + w, y2 - qOff + t2, 208, 1);
      Line(h0 + 9, xR, t.Y1[h0 + 1], xR, t.Y2[h0 + 1], 4, 1);
      t.State[h0 + 9] = 0;
    }

    // 8. The view rectangle, the header rows, the length dimension and the strip's base line.
    {
      double x1 = 1e30, x2 = -1e30, y1 = 1e30, y2 = -1e30;
      int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(V)];
      for (int32_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
        if (t.State[r] > 0 && t.Kind[r] < 200) {
          const bool arc = t.Kind[r] == ElementKind::Arc;
          x1 = std::min(x1, static_cast<double>(t.X1[r]));
          x2 = std::max(x2, static_cast<double>(arc ? t.X1[r] : t.X2[r]));
          y1 = std::min(y1, static_cast<double>(arc ? t.Y1[r] : std::min(t.Y1[r], t.Y2[r])));
          y2 = std::max(y2, static_cast<double>(arc ? t.Y1[r] : std::max(t.Y1[r], t.Y2[r])));
        }
        if (r == h0 || t.Link[r] == r) break;
        r = t.Link[r];
      }
      auto& ov = OverlayTable;
      const size_t i = static_cast<size_t>(V);
      if (x1 < 1e29) {
        if (std::fabs(ov.ViewX1[i] - x1) > 0.05) ov.ViewX1[i] = static_cast<float>(x1);
        if (std::fabs(ov.ViewX2[i] - x2) > 0.05) ov.ViewX2[i] = static_cast<float>(x2);
        if (std::fabs(ov.ViewY1[i] - y1) > 0.05) ov.ViewY1[i] = static_cast<float>(y1);
        if (std::fabs(ov.ViewY2[i] - y2) > 0.05) ov.ViewY2[i] = static_cast<float>(y2);
      }
    }
    {
      const float x2 = t.X2[h0 + 10];
      float ang = 0, style = 0;
      ChangeRecord(h0 + 10, t.Z1[h0 + 10], 0, t.X1[h0 + 10], t.Y1[h0 + 10], 0, 0, ang, style, 254, 1);
      t.X2[h0 + 10] = x2;
      ang = 0, style = 0;
      ChangeRecord(h0 + 11, t.Z1[h0 + 11], static_cast<float>(s), t.X1[h0 + 11], t.Y1[h0 + 11], 0, 0, ang, style, 249, 1);
      t.Param[h0 + 11] = static_cast<int32_t>(std::clamp(std::round(rec.Width * 10000), -32768.0, 32767.0));
      const double lx1 = F ? xR + 0.8 + std::min(0.0, vlen) : xL, lx2 = F ? xR + 0.8 + std::max(0.0, vlen) : xR;
      ang = 0, style = 8;
      ChangeRecord(h0 + 13, static_cast<float>(std::fabs(lx2 - lx1)), 0, static_cast<float>(lx1), static_cast<float>(-b),
                   static_cast<float>(lx2), static_cast<float>(-b), ang, style, 226, 1);
      if (type == 6) t.State[h0 + 11] = t.State[h0 + 13] = StateDeleted;
      t.Z2[h0 + 13] = -0.3f;
      t.Y1[h0 + 13] -= 0.8f, t.Y2[h0 + 13] -= 0.8f;
      Line(h0 + 14, vb, t.Y1[h0] + 1.3, va, t.Y1[h0] + 1.3, 5, 140);
      t.Z1[h0 + 14] = 1140;
    }
  }

  // 9. The active build-up drawn into the element's overlay.
  if (VbRoundInt32(OpArg4) == 2) {
    OpCode = 1, OpArg1 = static_cast<float>(L);
    up::ApplyBuildUp();
  }

  // 10.-12. Corner tops and the ridge.
  std::array<double, 4> top{1000, 0, 0, 0};
  double ridge = 1000, ridgeRef = 1000, ridgeFar = 1000;
  const bool topOrNone = s == 0 || s == UpperStoreyCount;
  if (topOrNone && L && O > 0) {
    const double psi = -static_cast<double>(t.Angle[L]);
    const P2 f0{t.X1[L], -t.Y1[L]};
    std::array<double, 4> w{};
    for (int i = 0; i < 4; ++i) {
      const P2 dq = q[static_cast<size_t>(i)] - f0;
      const double p = dq.x * CosDeg(psi) + dq.y * SinDeg(psi);
      w[static_cast<size_t>(i)] = t.X1[L + 2] != t.X1[L + 3] ? t.X2[L + 3] - p : t.X1[L + 3] + p;
    }
    int32_t e1 = leftRafter, e2 = rightRafter;
    if (e1 > 0 && e2 > 0 && t.Angle[e1] < 0 && t.Angle[e2] > 0) std::swap(e1, e2);
    if (e1 == 0) e1 = e2;
    if (e2 == 0) e2 = e1;
    double xK = 1000;
    if (e1 > 0 && e1 != e2) {
      double x = 0, y = 0;
      if (line_geometry_detail::IntersectRecordLines(e1, e2, x, y) == line_geometry_detail::RecordLinesResult::Point) xK = x;
    }
    if (e1 > 0) {
      for (int i = 0; i < 4; ++i) {
        const int32_t r = xK == 1000 || w[static_cast<size_t>(i)] < xK ? e1 : e2;
        double x = w[static_cast<size_t>(i)], y = 0;
        if (line_geometry_detail::IntersectLinesByAngle(w[static_cast<size_t>(i)], 0, 90, t.X1[r], t.Y1[r], t.Angle[r], x, y))
          top[static_cast<size_t>(i)] = -y;
      }
      if (xK != 1000 && xK > std::min(w[0], w[1]) && xK < std::max(w[0], w[1]) && view) {
        const int32_t l1 = t.Param[h0], l2 = t.Param[h0 + 1];
        double x = 0, y = 0;
        if (l1 > 0 && l2 > 0 && l1 != l2 &&
            line_geometry_detail::IntersectRecordLines(l1, l2, x, y) == line_geometry_detail::RecordLinesResult::Point) {
          ridge = -y, ridgeRef = x, ridgeFar = x + e;
        }
      }
    }
  } else if (!topOrNone) {
    top = {rec.TopHeight, rec.TopHeight, rec.TopHeight, rec.TopHeight};
    if (rec.TopHeight == 1000) top[0] = 1000;
  }
  rec.TopHeight = rec.TopHeight == 1000 ? -2.7 : -rec.TopHeight - b + 0.3;
  if (!L || O == 0) top[0] = 1000, ridge = 1000;
  if (O > 0 && t.IsRef(L - 1) && t.Kind[L - 1] == ElementKind::ProfileMark) {
    for (int i = 0; i < 4; ++i) {
      int32_t mark = L, mode = 3;
      float hh = static_cast<float>(top[static_cast<size_t>(i)]), x = static_cast<float>(q[static_cast<size_t>(i)].x),
            y = static_cast<float>(q[static_cast<size_t>(i)].y);
      up::ProfileMarkGeometryOps(mark, hh, x, y, mode);
      top[static_cast<size_t>(i)] = hh;
    }
  }
  if (type == 6) {
    top = {0, 0, 0, 0};
    rec.BaseHeight = 0.3;
  }

  // 13. Every plan row of the element rewritten.
  OpCode = keptOpCode;
  WallRowRewriteArgs a;
  a.head = P;
  a.x1 = q[0].x, a.y1 = q[0].y, a.base1 = 0.3 - rec.BaseHeight;
  a.x2 = q[1].x, a.y2 = q[1].y, a.base2 = 0.3 - rec.BaseHeight;
  a.kind = 145, a.code = 5;
  a.width = rec.Width, a.height = rec.TopHeight;
  a.layer = 0, a.storey = s, a.edgeLink = 0;
  a.x3 = q[2].x, a.y3 = q[2].y, a.x4 = q[3].x, a.y4 = q[3].y;
  a.top1 = top[0], a.top2 = top[1], a.top3 = top[2], a.top4 = top[3];
  a.ridge = ridge, a.ridgeRef = ridgeRef, a.ridgeFar = ridgeFar;
  a.I = rec.Layers[0], a.J = rec.Layers[1], a.K = rec.Layers[2];
  a.L = rec.Layers[3], a.M = rec.Layers[4], a.N = rec.Layers[5];
  RewriteWallElementRows(a);

  // 14. The text fields.
  OpCode = 5, OpArg1 = static_cast<float>(P);
  up::TextFieldOps(5, P);
  CurrentOverlay = 2;
}

}  // namespace vovida
