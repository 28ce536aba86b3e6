#include "walls/wall_element_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/wall_element_record.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "geometry/upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/upcalls.h"
#include "walls/wall_view_members.h"

namespace vovida {
namespace wall_element_view {

using wall_view_members::View;

bool Live(int32_t r) { return ElementTable.IsRef(r) && IsLiveState(ElementTable.State[r]); }
int32_t KindOf(int32_t r) { return ElementTable.IsRef(r) ? ElementTable.Kind[r] : 0; }
float Storey(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[static_cast<size_t>(n)] : 0.0f;
}
int32_t Tail(int32_t o) { return OverlayTableColumns::IsOverlay(o) ? OverlayTable.MemberChainTail[static_cast<size_t>(o)] : 0; }
int32_t Head(int32_t o) { return OverlayTableColumns::IsOverlay(o) ? OverlayTable.MemberChainHead[static_cast<size_t>(o)] : 0; }
float ViewY(int32_t o, bool second) {
  if (!OverlayTableColumns::IsOverlay(o)) return 0;
  return second ? OverlayTable.ViewY2[static_cast<size_t>(o)] : OverlayTable.ViewY1[static_cast<size_t>(o)];
}

// Walks the member chain of overlay o from its newest row along Link, at most Capacity steps, until
// f returns false or the oldest row was visited.
template <class F>
void WalkMemberChain(int32_t o, F f) {
  const auto& t = ElementTable;
  const int32_t tail = Tail(o);
  int32_t r = Head(o);
  for (int32_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    if (!f(r)) return;
    if (r == tail || t.Link[r] == r) return;
    r = t.Link[r];
  }
}

// The kind-246 row of the wall whose view is overlay o in overlay 1's wall list (0 when none), and
// the whole list through f(row246).
template <class F>
void WalkWallList(F f) {
  const auto& t = ElementTable;
  const int32_t first = OverlayTable.LineChainFirst[1];
  int32_t r = OverlayTable.LineChainLast[1];
  for (int32_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    if (t.State[r] >= -2 && t.Kind[r] == ElementKind::WallHead2 && KindOf(r + 1) == ElementKind::WallHead) f(r);
    if (r == first || t.Link[r] == r) return;
    r = t.Link[r];
  }
}

// ---- roof-profile members in the elevation ----

bool ProfileKind(int32_t k) {
  return k == 1 || k == 2 || (k >= 10 && k <= 39) || (k >= 50 && k <= 60) || (k >= 70 && k <= 79) ||
         (k >= 100 && k <= 110) || (k >= 145 && k <= 148) || (k >= 170 && k <= 178);
}

void SetUpProfileProjection(View& v) {
  const auto& t = ElementTable;
  if (v.L <= 0 || !t.IsRef(v.L)) return;
  const int32_t R = VbRoundInt32(t.Z2[v.L]);
  if (!t.IsRef(R)) return;
  const double rx = t.X1[R], ry = t.Y1[R], ra = t.Angle[R];
  double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
  int par = 0;
  IntersectLinesByAngle(rx, ry, ra, v.q[0][0], v.q[0][1], v.theta, par, i1y, i1x);
  IntersectLinesByAngle(rx, ry, ra, v.q[3][0], v.q[3][1], v.theta, par, i2y, i2x);
  std::array<double, 4> a{};
  const bool parallel = par != 0;
  if (!parallel) {
    v.pd = v.Along(i2x, i2y) - v.Along(i1x, i1y);
    for (int j = 0; j < 4; ++j) a[static_cast<size_t>(j)] = v.Along(v.q[j][0], v.q[j][1]) - v.Along(i1x, i1y);
    double delta = v.theta - t.Angle[v.L];
    while (delta <= -179.999) delta += 360;
    while (delta > 180.0001) delta -= 360;
    v.pk = -CosDeg(delta);
  } else {
    v.pd = 0;
    double phi = -t.Angle[v.L] - 90.0;
    if (phi < -179.999) phi += 360;
    const double cp = CosDeg(phi), sp = SinDeg(phi);
    for (int j = 0; j < 4; ++j)
      a[static_cast<size_t>(j)] = (v.q[j][1] * cp - v.q[j][0] * sp) - (ry * cp - rx * sp);
    v.pk = -1;
  }
  const int32_t O = t.Owner[v.L];
  if (O > 0 && t.IsRef(O) && t.IsRef(v.L + 3)) {
    double b = 0;
    if (t.Angle[O] > 0) {
      b = t.X1[v.L + 3];
    } else {
      v.pk = -v.pk;
      b = t.X2[v.L + 3];
    }
    if (std::fabs(v.pk) > 1e-12)
      for (double& x : a) x -= b / v.pk;
  }
  if (!parallel) {
    v.shift = std::min(a[2], a[3]);
  } else {
    v.shift = std::max({a[0], a[1], a[2], a[3]}) + 0.8;
    const double d = t.Angle[v.L] - 90.0 - v.theta;
    v.mirror = std::fabs(d) < 0.0001 || std::fabs(d + 360) < 0.0001 || std::fabs(d - 360) < 0.0001;
    v.mirrorAt = -(0.8 + v.T / 2) * 2;
  }
}

// Keeps the ends of (x1, y1) - (x2, y2) on the side of `limit` that `below` names (y at most the
// limit when below, else at least); a moved end slides along the segment when the row is neither
// level nor vertical. False when neither end was within.
bool ClipToHeight(double& x1, double& y1, double& x2, double& y2, double limit, bool below, double rowAngle) {
  auto within = [&](double y) { return below ? y <= limit : y >= limit; };
  const bool in1 = within(y1), in2 = within(y2);
  if (!in1 && !in2) return false;
  const double a = std::fabs(rowAngle);
  const bool slide = std::fabs(a) > 0.001 && std::fabs(a - 90) > 0.001 && std::fabs(y2 - y1) > 1e-12;
  auto move = [&](double& x, double& y, double ox, double oy) {
    if (slide) x += (ox - x) * (limit - y) / (oy - y);
    y = limit;
  };
  if (!in1) move(x1, y1, x2, y2);
  if (!in2) move(x2, y2, x1, y1);
  return true;
}

void DrawProfileMembers(View& v) {
  auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(v.P)) return;
  if (std::fabs(v.pk) <= 0.01) return;  // seen edge-on: nothing to draw
  const int32_t keepLayer = CurrentDrawingLayer;
  CurrentDrawingLayer = 13;
  const int32_t tail = Tail(v.P);
  int32_t r = Head(v.P);
  const int32_t s = v.s;
  for (int32_t steps = 0; t.IsRef(r) && steps <= t.Capacity && r != tail; ++steps) {
    const int32_t next = t.Link[r];
    if (t.State[r] >= 1 && ProfileKind(t.Kind[r])) {
      double x1 = -t.X1[r] / v.pk - v.shift, x2 = -t.X2[r] / v.pk - v.shift;
      double y1 = t.Y1[r], y2 = t.Y2[r];
      if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
      x1 += v.pd, x2 += v.pd;
      bool keep = x1 < v.xr + 0.2 && x2 > v.xl - 0.2;
      if (keep) {
        const double lo = v.xl - 0.21, hi = v.xr + 0.21;
        const bool slope = std::fabs(x2 - x1) > 0.001;
        if (x1 < lo) {
          if (slope) y1 += (y2 - y1) * (lo - x1) / (x2 - x1);
          x1 = lo;
        }
        if (x2 > hi) {
          if (slope) y2 += (y1 - y2) * (x2 - hi) / (x2 - x1);
          x2 = hi;
        }
        const double ang = t.Angle[r];
        if (s != 0 && s == UpperStoreyCount) {
          keep = ClipToHeight(x1, y1, x2, y2, 0.3 - Storey(s), true, ang);
        } else if (s == 1) {
          keep = ClipToHeight(x1, y1, x2, y2, std::min(-Storey(2) - 0.3, -Storey(1) - 2.8), false, ang);
        } else if (s != 0) {
          keep = ClipToHeight(x1, y1, x2, y2, -Storey(s + 1) - 0.3, false, ang) &&
                 ClipToHeight(x1, y1, x2, y2, 0.3 - Storey(s), true, ang);
        }
      }
      if (keep) {
        const int32_t n = v.mirror ? v.Line(v.mirrorAt - x1, y1, v.mirrorAt - x2, y2, 8, 1)
                                   : v.Line(x1, y1, x2, y2, 8, 1);
        if (n) t.State[n] = v.profileVisible;
        const int32_t k = t.Kind[r];
        if (std::fabs(std::fabs(v.pk) - 1) > 0.001 && k >= 145 && k <= 148) {
          const int32_t m = v.Line(x1 - v.pd, y1, x2 - v.pd, y2, 8, 1);
          if (m) t.Ref[m] = 20, t.State[m] = v.profileVisible;
        }
      }
    }
    if (t.Link[r] == r) break;
    r = next;
  }
  CurrentDrawingLayer = keepLayer;
}

// ---- the plan strip ----

// Is r one of this element's own wall rows (drawn in the strip even when hidden)?
bool OwnWallRow(const View& v, int32_t r) {
  const auto& t = ElementTable;
  const int32_t k = t.Kind[r];
  if (k >= 185 && k <= 188) return t.Owner[r] == v.E;
  if (k >= 144 && k <= 148) return t.Owner[r] == v.E && t.Param[r] == 189;
  if (k == -1 || k == -2 || k == -3 || k == -4 || (k <= -7 && k >= -11)) {
    const int32_t h = r + k;
    const int32_t hk = KindOf(h);
    return (hk == 185 || hk == 187 || hk == 188) && t.Owner[h] == v.E;
  }
  return false;
}

bool PassesStorey(const View& v, int32_t r) {
  int32_t d = (ElementTable.Code[r] / 100) % 10;
  if (d == 1) d = 2;
  else if (d == 2) d = 1;
  return v.s == d || d == 0 || (v.s == 0 && (CurrentStorey == d || CurrentStorey == 0));
}

// The head of a wall row of kinds 185, 187, 188 (the row itself, or the head of its edge row); 0 else.
int32_t WallHeadOf(int32_t r) {
  const auto& t = ElementTable;
  const int32_t k = t.Kind[r];
  const int32_t h = k < 0 ? r + k : r;
  const int32_t hk = KindOf(h);
  return (hk == 185 || hk == 187 || hk == 188) ? h : 0;
}

void StripCopy(View& v, int32_t r) {
  auto& t = ElementTable;
  const bool own = t.State[r] <= 0 && OwnWallRow(v, r);
  const int32_t g = own ? 100 : t.State[r];
  if (g <= -3 || g == 0) return;
  if (g != 100 && !PassesStorey(v, r)) return;
  const int32_t kind = t.Kind[r];
  if (kind == ElementKind::Arc) {
    const double cu = v.U(t.X1[r], t.Y1[r]), cv = v.V(t.X1[r], t.Y1[r]);
    const double radius = t.Angle[r];
    if (cu > v.umin && cu < v.umax && cv > v.vmin && cv < v.vmax && radius > 0.011 && radius < 1 && t.X2[r] == 0 &&
        (t.Y2[r] == 0 || t.Y2[r] == 360)) {
      OpArg1 = static_cast<float>(radius);
      const int32_t n = v.Line(cu, cv, 0, 360, 8, 116, -1);
      if (n) {
        t.Code[n] = t.Code[r], t.Z1[n] = static_cast<float>(r);
        if (g == 100) t.State[n] = 0;
      }
    }
    return;
  }
  const int32_t wh = WallHeadOf(r);
  if (wh && t.Owner[wh] == WorkLong24) return;
  if (v.glulam) return;
  if (!v.boardLine && !v.reduced && kind == 2) {
    const int32_t n = v.Line(v.KeyU(t.X1[r], t.Y1[r]), v.KeyV(t.X1[r], t.Y1[r]), v.KeyU(t.X2[r], t.Y2[r]),
                             v.KeyV(t.X2[r], t.Y2[r]), t.SubCode[r], 140);
    if (n) t.Owner[n] = 11148;
  }
  double u1 = v.U(t.X1[r], t.Y1[r]), v1 = v.V(t.X1[r], t.Y1[r]);
  double u2 = v.U(t.X2[r], t.Y2[r]), v2 = v.V(t.X2[r], t.Y2[r]);
  if (u1 > u2) std::swap(u1, u2), std::swap(v1, v2);
  const bool perpendicularRising = std::fabs(u2 - u1) <= 0.0001 && v2 > v1;
  if (!wall_view_members::ClipToWindow(v, u1, v1, u2, v2)) return;
  int32_t outKind = 1;
  double code = 8;
  if (kind >= 185 && kind <= 188 && (t.Param[r] == CurrentOverlay || t.Owner[r] == v.E)) {
    outKind = kind, code = t.SubCode[r];
  } else {
    if (t.Owner[r] == v.W && v.W > 0) code = t.SubCode[r];
    const bool edge = (kind <= -1 && kind >= -4) || (kind <= -8 && kind >= -11) || (kind == -7 && perpendicularRising);
    if (edge && wh) {
      const bool ofThis = (t.IsRef(wh + 8) && t.Param[wh + 8] == CurrentOverlay) || t.Owner[wh] == v.E;
      if (ofThis) outKind = kind == -11 ? t.Kind[wh] : t.Kind[wh] + 1, code = t.SubCode[r];
    }
  }
  if ((kind == 148 && KindOf(r + 1) == 248) || (kind == 147 && KindOf(r + 2) == 248) ||
      (kind == 146 && KindOf(r + 3) == 248))
    code = 13;
  const int32_t n = v.Line(u1, v1, u2, v2, code, outKind);
  if (!n) return;
  t.Code[n] = 14000 + t.Code[r] % 1000;
  t.Z1[n] = static_cast<float>(r);
  if (g == 100) t.State[n] = 0;
}

// ---- key plan, outline, label, layer dimensions ----

void OtherWalls(View& v) {
  auto& t = ElementTable;
  if (v.boardLine || v.reduced) return;
  WalkWallList([&](int32_t w) {
    const int32_t o = VbRoundInt32(t.Z1[w]);
    if (o == CurrentOverlay || !OverlayTableColumns::IsOverlay(o)) return;
    const int32_t h11 = Tail(o) + 11;
    const int32_t code = t.IsRef(Tail(o)) && t.IsRef(h11) ? VbRoundInt32(t.Z2[h11]) : 0;
    if (!(v.s == code || code == 0 || (v.s == 0 && (CurrentStorey == code || CurrentStorey == 0)))) return;
    const int32_t f1 = w + 2, f2 = w + 4;
    if (!t.IsRef(f2)) return;
    if (SettingsMatrix(6, 26) == 1) {
      OpCode = 9, OpArg1 = static_cast<float>(o);
      up::CommandUtilityOps();
      const bool boards = VbRoundInt32(OpArg1) == 1;
      if (!boards) {
        const double sx = (t.X1[f1] + t.X1[f2]) / 2, sy = (t.Y1[f1] + t.Y1[f2]) / 2;
        const double ex = (t.X2[f1] + t.X2[f2]) / 2, ey = (t.Y2[f1] + t.Y2[f2]) / 2;
        const double a = SegmentAngle(sx, sy, ex, ey);
        const double dx = CosDeg(a), dy = -SinDeg(a), nx = SinDeg(a), ny = CosDeg(a);
        const double c[4][2] = {{sx - 0.3 * dx + 0.3 * nx, sy - 0.3 * dy + 0.3 * ny},
                                {ex + 0.3 * dx + 0.3 * nx, ey + 0.3 * dy + 0.3 * ny},
                                {ex + 0.3 * dx - 0.3 * nx, ey + 0.3 * dy - 0.3 * ny},
                                {sx - 0.3 * dx - 0.3 * nx, sy - 0.3 * dy - 0.3 * ny}};
        for (int i = 0; i < 4; ++i) {
          const auto& p = c[i];
          const auto& q = c[(i + 1) % 4];
          const int32_t n = v.Line(v.KeyU(p[0], p[1]), v.KeyV(p[0], p[1]), v.KeyU(q[0], q[1]), v.KeyV(q[0], q[1]), 3011, 140);
          if (n) t.Param[n] = w, t.Owner[n] = 0, t.Z1[n] = 0;
        }
      }
    }
    for (int32_t f : {f1, f2}) {
      const int32_t n = v.Line(v.KeyU(t.X1[f], t.Y1[f]), v.KeyV(t.X1[f], t.Y1[f]), v.KeyU(t.X2[f], t.Y2[f]),
                               v.KeyV(t.X2[f], t.Y2[f]), 8, 140);
      if (n) t.Param[n] = w, t.Owner[n] = 11147, t.Z1[n] = 0;
    }
  });
}

void WallOutline(View& v) {
  auto& t = ElementTable;
  for (int i = 0; i < 4; ++i) {
    const double* p = v.q[i];
    const double* q = v.q[(i + 1) % 4];
    const int32_t n = v.Line(v.U(p[0], p[1]), v.V(p[0], p[1]), v.U(q[0], q[1]), v.V(q[0], q[1]), 5, 140);
    if (n) t.Z1[n] = 0;
    if (i == 0 && n) NewRecordMark = n;
    if (v.reduced) {
      const int32_t m = v.Line(v.U(p[0], p[1]), v.V(p[0], p[1]), v.U(q[0], q[1]), v.V(q[0], q[1]), 5, 140);
      if (m) t.Z1[m] = 0, t.Owner[m] = 0;
    } else {
      const int32_t m = v.Line(v.KeyU(p[0], p[1]), v.KeyV(p[0], p[1]), v.KeyU(q[0], q[1]), v.KeyV(q[0], q[1]), 4012, 140);
      if (m) t.Z1[m] = 0, t.Owner[m] = 11148;
    }
  }
}

void KeyPlanHighlight(View& v) {
  auto& t = ElementTable;
  for (int i = 0; i < 4; ++i) {
    const double* p = v.q[i];
    const double* q = v.q[(i + 1) % 4];
    const double sx = v.KeyU(p[0], p[1]), sy = v.KeyV(p[0], p[1]);
    const double ex = v.KeyU(q[0], q[1]), ey = v.KeyV(q[0], q[1]);
    const double a = SegmentAngle(sx, sy, ex, ey);
    const double dx = CosDeg(a), dy = -SinDeg(a), nx = SinDeg(a), ny = CosDeg(a);
    const int32_t n = v.Line(sx - 0.03 * dx - 0.03 * nx, sy - 0.03 * dy - 0.03 * ny, ex + 0.03 * dx - 0.03 * nx,
                             ey + 0.03 * dy - 0.03 * ny, 12, 140);
    if (n) t.Owner[n] = 11148, t.Z1[n] = 0;
  }
}

void LayerDimensions(View& v) {
  auto& t = ElementTable;
  if (v.W <= 0) return;
  const int32_t H = v.W + 2;
  if (!t.IsRef(H - 45) || KindOf(H - 29) != 145 || t.Owner[H - 29] != v.W) return;
  // The element read back: its corners A, B (the base side), C across from B, D across from A.
  WallElementRecord wall;
  wall.Row = H;
  if (!ReadWallElementRecord(wall)) return;
  const double a = SegmentAngle(wall.Ax, wall.Ay, wall.Bx, wall.By);
  const double c = CosDeg(a), s = SinDeg(a);
  auto along = [&](double x, double y) { return x * c - y * s; };
  const bool all = KindOf(H - 45) == 145 && t.Owner[H - 45] == v.W;
  static constexpr double kOffset[10] = {0.83, 0.66, -0.90, -0.73, -0.56, -0.39, -0.22, 0.49, 0.32, 0.15};
  const double u3 = v.U(v.q[2][0], v.q[2][1]), w3 = v.V(v.q[2][0], v.q[2][1]);
  const double u4 = v.U(v.q[3][0], v.q[3][1]), w4 = v.V(v.q[3][0], v.q[3][1]);
  const int32_t keepLayer = CurrentDrawingLayer;
  for (int k = 9; k >= (all ? 0 : 4); --k) {
    const int32_t first = H - 45 + 4 * k;
    if (t.State[first] < -2) continue;
    const int32_t code = t.SubCode[first] % 100;
    ElementBaseLines layer;
    if (!base_lines_detail::ReadElementBaseLines(first, layer)) continue;
    double d1 = along(layer.Dx, layer.Dy) - along(wall.Dx, wall.Dy);
    double d2 = along(layer.Cx, layer.Cy) - along(wall.Cx, wall.Cy);
    if (std::fabs(d1) < 0.0005) d1 = 0;
    if (std::fabs(d2) < 0.0005) d2 = 0;
    const double w = (k == 0 || k == 1 || k >= 7) && kOffset[k] > 0 ? v.T + kOffset[k] : kOffset[k];
    const int32_t n1 = v.Mark(static_cast<float>(-d1), 0, u4, -w4 + w, u4 + d1, -w4 + w, 0, code, 226);
    if (n1) t.Z1[n1] = static_cast<float>(-d1), t.Z2[n1] = 0;
    const int32_t n2 = v.Mark(static_cast<float>(d2), 0, u3, -w3 + w, u3 + d2, -w3 + w, 0, code, 226);
    if (n2) t.Z1[n2] = static_cast<float>(d2), t.Z2[n2] = 0;
  }
  CurrentDrawingLayer = keepLayer;
}

void Build(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int32_t E) {
  auto& t = ElementTable;
  View v;
  v.q[0][0] = x1, v.q[0][1] = y1, v.q[1][0] = x2, v.q[1][1] = y2;
  v.q[2][0] = x3, v.q[2][1] = y3, v.q[3][0] = x4, v.q[3][1] = y4;
  v.E = E;
  const float entryArg1 = OpArg1;
  // 1. Mode, switches, storey and the wall-top limit.
  v.boardLine = VbRoundInt32(OpArg1) == 1;
  v.overlay = v.boardLine ? VbRoundInt32(OpArg2) : CurrentOverlay;
  const int32_t h0 = Tail(v.overlay);
  auto header = [&](int i) { return t.IsRef(h0) && t.IsRef(h0 + i) ? h0 + i : 0; };
  const int32_t curHead10 = t.IsRef(Tail(CurrentOverlay)) ? Tail(CurrentOverlay) + 10 : 0;
  v.glulam = t.IsRef(curHead10) && t.X2[curHead10] == 6;
  v.s = header(1) ? VbRoundInt32(t.Z1[header(1)]) : 0;
  v.reduced = SettingsMatrix(6, 26) == 1 && CustomerDisplaySettings[5] != 1;
  if (!v.boardLine && t.IsRef(E + 2)) {
    OpArg1 = static_cast<float>(E + 2), OpArg2 = 0, OpCode = 12;
    up::BuildUpLayerOps();
    if (VbRoundInt32(OpArg2) == 1) v.wallTop = OpArg1, v.hasWallTop = true;
  }
  if (header(11)) {
    v.T = t.Param[header(11)] / 100.0;
    if (v.T > 0.99) v.T /= 100;
  }
  const double source = header(10) && VbRoundInt32(t.Z1[header(10)]) == 1 ? SettingsMatrix(10, 12) : SettingsMatrix(10, 20);
  for (int c = 491; c <= 494; ++c) ProfileDirty[static_cast<size_t>(c)] = source > 0 ? 0 : 1;
  if (source > 0) {
    int32_t n = VbRoundInt32(source * 10);
    if (n > 7) ProfileDirty[494] = 1, n -= 8;
    if (n > 3) ProfileDirty[493] = 1, n -= 4;
    if (n > 1) ProfileDirty[492] = 1, n -= 2;
    if (n == 1) ProfileDirty[491] = 1;
  }
  WalkMemberChain(v.overlay, [&](int32_t r) {
    if (!Live(r) || t.Kind[r] != 148) return true;
    if (VbRoundInt32(t.Z1[r]) == 148 || (t.IsRef(r - 3) && VbRoundInt32(t.Z1[r - 3]) == 158)) {
      if (t.IsRef(r - 1)) v.refHeight = t.Y1[r - 1];
      return false;
    }
    return true;
  });
  // 2. The profile link, the frame and the own-wall row.
  v.L = t.IsRef(E + 1) ? VbRoundInt32(t.Z2[E + 1]) : 0;
  v.P = v.L > 0 && t.IsRef(v.L) ? VbRoundInt32(t.Z1[v.L]) : 0;
  double th = SegmentAngle(x1, y1, x2, y2);
  while (th <= -179.999) th += 360;
  while (th > 180) th -= 360;
  v.theta = th;
  v.c = CosDeg(th), v.sn = SinDeg(th);
  WalkWallList([&](int32_t r) {
    if (!v.W && VbRoundInt32(t.Z1[r]) == v.overlay) v.W = r;
  });
  // 3., 4. The profile projection; an unusable profile overlay builds nothing.
  v.xl = header(0) ? t.X1[header(0)] : 0;
  v.xr = header(1) ? t.X1[header(1)] : 0;
  SetUpProfileProjection(v);
  if (v.P < 0 || v.P > 10000) return;
  // 5., 6. Visibility of the profile rows, and the profile members (view mode).
  WalkMemberChain(v.overlay, [&](int32_t r) {
    if (!Live(r) || t.Kind[r] >= 200 || t.Code[r] / 1000 != 13) return true;
    if (t.State[r] == 1) {
      v.profileVisible = 1;
      return false;
    }
    if (t.State[r] == 0) v.profileVisible = 0;
    return true;
  });
  if (!v.boardLine) DrawProfileMembers(v);
  // 7. Layout.
  v.X0 = WallNumber != 0 && t.IsRef(WallNumber) ? t.X1[WallNumber] : v.xl;
  v.V0 = header(0) ? t.Y1[header(0)] + 1.3 : 1.3;
  WalkMemberChain(v.overlay, [&](int32_t r) {
    if (t.Kind[r] == 140 && VbRoundInt32(t.Z1[r]) == 1140) {
      v.V0 = t.Y1[r];
      return false;
    }
    return true;
  });
  v.alongQ4 = v.Along(x4, y4);
  v.acrossQ1 = v.Across(x1, y1);
  v.umin = v.X0 - 0.35;
  v.umax = std::max(v.Along(x2, y2), v.Along(x3, y3)) - v.alongQ4 + 0.35 + v.X0;
  v.vmin = v.V0 - 0.3 - 0.12;
  v.vmax = v.V0 + 0.3 + v.T + 0.12;
  const double far = v.Across(x4, y4) - v.acrossQ1 + v.V0;
  v.vL = std::min(v.V0, far), v.vH = std::max(v.V0, far);
  // Key plan frame.
  const auto& o = OverlayTable;
  const double planH = o.ViewY2[2] - o.ViewY1[2];
  v.k = std::fabs(planH) > 1e-9 ? (ViewY(CurrentOverlay, true) - ViewY(CurrentOverlay, false)) / planH / 7 : 0;
  v.Cx = (o.ViewX1[2] + o.ViewX2[2]) / 2, v.Cy = (o.ViewY1[2] + o.ViewY2[2]) / 2;
  if (header(12) && t.Kind[header(12)] == 254) {
    v.Kx = t.X1[header(12)] - 0.4, v.Ky = -t.Y1[header(12)];
  } else {
    v.Kx = v.xl - 0.3 - o.ViewX2[2] * v.k;
    v.Ky = ViewY(CurrentOverlay, false) + 0.5 - o.ViewY2[2] * v.k;
  }
  // The plan row list.
  int32_t count = 0;
  {
    int32_t r = Head(2);
    const int32_t tail = Tail(2);
    bool scratch = false;
    for (int32_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
      if (Live(r) && t.Kind[r] != 117 && count < t.Capacity) t.Mark[++count] = r;
      const bool end = r == tail || t.Link[r] == r;
      if (end) {
        if (scratch || t.ScratchEnd == 0) break;
        scratch = true;
        r = t.ScratchEnd;
        continue;
      }
      r = t.Link[r];
    }
  }
  // Saved registers; the members that the element overlay holds widen the strip.
  v.window[0] = OpPoint1X, v.window[1] = OpPoint1Y, v.window[2] = OpPoint2X, v.window[3] = OpPoint2Y;
  const float keepCode = OpCode, keepArg1 = OpArg1;
  OpArg1 = 0, OpCode = 3;
  up::CurrentWallRecordOps();
  if (VbRoundInt32(OpArg1) == 1) {
    v.umax = std::max(v.umax, OpPoint2X + 0.3);
    v.umin = std::min(v.umin, OpPoint1X - 0.3);
  }
  const bool empty = t.UpperZoneEnd == 0 && t.UpperZoneEnd2 == 0;
  int32_t n0 = t.UpperZoneNext + 1;
  if (empty || n0 < t.Capacity - UpperZoneRows + 1) n0 = t.Capacity - UpperZoneRows + 1;
  // 8. Per floor-plan row: the strip copy and the member section.
  for (int32_t i = count; i >= 1; --i) {
    const int32_t r = t.Mark[i];
    StripCopy(v, r);
    if (!v.glulam) wall_view_members::MemberSection(v, r);
  }
  // 9. Reduced view: the sections are generated but hidden.
  if (v.reduced)
    for (int32_t n = n0; n <= t.UpperZoneNext && n <= t.Capacity; ++n)
      if (t.Code[n] / 1000 == 15) t.State[n] = 0;
  // 10. The caller's registers back.
  OpCode = keepCode, OpArg1 = keepArg1;
  OpPoint1X = v.window[0], OpPoint1Y = v.window[1], OpPoint2X = v.window[2], OpPoint2Y = v.window[3];
  // 11. Members cut by the wall plane.
  if (KindOf(E + 2) == 145 && KindOf(E + 3) == -1) wall_view_members::MembersCutByWall(v);
  // 12.-14. Other walls, outline, label, layer dimensions, highlight.
  if (!v.glulam) OtherWalls(v);
  if (!v.boardLine && !v.glulam) WallOutline(v);
  {
    const double u3 = v.U(x3, y3), w3 = v.V(x3, y3);
    const int32_t n = v.Mark(header(11) ? t.Z1[header(11)] : 0.0f, 0, u3 - 0.8, -w3, 0, 0, 0, 0, 270);
    if (n) t.Z1[n] = header(11) ? t.Z1[header(11)] : 0.0f;
  }
  LayerDimensions(v);
  if (!v.boardLine && !v.reduced && !v.glulam) KeyPlanHighlight(v);
  // 15. A glued-laminated element rebuilds its lay-up list with the view.
  if (CurrentOverlay > 2 && v.glulam) {
    OpCode = 2;
    up::GlulamLayupOps();
    up::BuildGlulamLayupList(2);
    if (TextLines.size() < 2) TextLines.resize(2);
    TextLines[1].clear();
    OpCode = 4;
    up::GlulamLayupOps();
  }
  // 16., 17. Remember the zone, then the view's automatic dimensions.
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OpCode = 0, OpArg1 = entryArg1;
  const int32_t m = NewRecordMark;
  const int32_t m2 = m + (PlanMode == 40 || PlanMode == 50 ? 2 : 4);
  if (t.IsRef(m) && t.IsRef(m2)) {
    float a = t.Y1[m], b = t.Y1[m2];
    up::RegenerateElementDimensions(a, b);
  }
}

}  // namespace wall_element_view

void BuildWallElementView(double, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double, double row) {
  wall_element_view::Build(x1, y1, x2, y2, x3, y3, x4, y4, VbRoundInt32(row));
}

}  // namespace vovida
