#include "walls/wall_view_members.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/line_geometry.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_outlines.h"
#include "geometry/plane_primitives.h"
#include "geometry/point_buffer.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/zone_rows.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "walls/wall_element_view.h"

namespace vovida::wall_view_members {

int32_t View::Line(double x1, double y1, double x2, double y2, double code, double kind, int32_t op) {
  auto& t = ElementTable;
  const int32_t next = t.UpperZoneNext, end = t.UpperZoneEnd;
  UpperZoneRowOps(x1, y1, x2, y2, code, kind, 0, op);
  return t.UpperZoneNext == next && t.UpperZoneEnd == end ? 0 : t.UpperZoneNext;
}

int32_t View::Mark(float z1, float z2, double x1, double y1, double x2, double y2, float angle, float style,
                   int32_t kind) {
  auto& t = ElementTable;
  const int32_t next = t.UpperZoneNext, end = t.UpperZoneEnd2;
  AppendUpperZoneRecord(z1, z2, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), angle, style, static_cast<float>(kind));
  return t.UpperZoneNext == next && t.UpperZoneEnd2 == end ? 0 : t.UpperZoneNext;
}

namespace {

int32_t KindOf(int32_t r) { return ElementTable.IsRef(r) ? ElementTable.Kind[r] : 0; }
float Storey(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[static_cast<size_t>(n)] : 0.0f;
}

// Moves the end (x, y) of a segment onto the line x = at.
void OntoU(double& u, double& w, double ou, double ow, double at) {
  w += (ow - w) * (at - u) / (ou - u);
  u = at;
}

// A plan edge in strip coordinates, ordered by u, clipped to the window.
struct Edge {
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  double Lo() const { return std::min(v1, v2); }
  double Hi() const { return std::max(v1, v2); }
};

Edge EdgeOf(const View& v, int32_t r) {
  const auto& t = ElementTable;
  Edge e{v.U(t.X1[r], t.Y1[r]), v.V(t.X1[r], t.Y1[r]), v.U(t.X2[r], t.Y2[r]), v.V(t.X2[r], t.Y2[r])};
  if (e.u1 > e.u2) std::swap(e.u1, e.u2), std::swap(e.v1, e.v2);
  return e;
}

bool InBand(const View& v, const Edge& e) { return e.Hi() > v.vL - 0.1 && e.Lo() < v.vH + 0.1; }

// Clips an edge of row r; true when it still reaches into the band afterwards.
bool ClipEdge(const View& v, int32_t r, Edge& e) {
  e = EdgeOf(v, r);
  return ClipToWindow(v, e.u1, e.v1, e.u2, e.v2) && InBand(v, e);
}

bool SpansWall(const View& v, const Edge& e) { return e.Lo() < v.vL + 0.0001 && e.Hi() > v.vH - 0.0001; }

// u where the line through (u, w) at angle a meets the face v = face; false when parallel.
bool AtFace(double u, double w, double a, double face, double& out) {
  double x = 0, y = 0;
  int par = 0;
  IntersectLinesByAngle(u, w, a, 0.0, face, 0.0, par, y, x);
  if (par) return false;
  out = x;
  return true;
}

// The eight values of a section: at the high face u a1..a2 with (t1, b1), (t2, b2); at the low face
// c1..c2 with (t3, b3), (t4, b4).
struct Section {
  double a1 = 0, a2 = 0, c1 = 0, c2 = 0;
  double t1 = 0, b1 = 0, t2 = 0, b2 = 0, t3 = 0, b3 = 0, t4 = 0, b4 = 0;
  void SetHeights(double t, double b) {
    if (t > b) std::swap(t, b);
    t1 = t2 = t3 = t4 = t;
    b1 = b2 = b3 = b4 = b;
  }
};

struct Limits {
  double ylo = -1000, yhi = 1000;
};

Limits HeightLimits(const View& v) {
  Limits l;
  const int32_t s = v.s;
  if (s == 0) {
  } else if (s == UpperStoreyCount) {
    l.yhi = 0.5 - Storey(s);
  } else if (s == 1) {
    l.ylo = -Storey(2) - 0.5;
  } else {
    l.ylo = -Storey(s + 1) - 0.5, l.yhi = 0.5 - Storey(s);
  }
  if (v.hasWallTop) l.ylo = -v.wallTop;
  return l;
}

int32_t SwitchOf(int32_t kind) {
  const size_t cell = kind == 70 ? 493 : kind == 145 ? 491 : kind == 10 ? 492 : 494;
  return ProfileDirty[cell];
}

struct Lines {
  const View& v;
  bool clipped;  // through AppendClippedUpperZoneRow over the strip
  int32_t Add(double ua, double va, double ub, double vb, double code, int32_t kind) {
    int32_t n = clipped ? vovida::AppendClippedUpperZoneRow(ua, va, ub, vb, code, kind, v.umin, v.umax)
                        : View::Line(ua, va, ub, vb, code, kind);
    if (n) ElementTable.Z1[n] = 0;
    return n;
  }
  // The rectangle over u from p to q with the heights (tp, bp) at p and (tq, bq) at q; the first
  // side (p, tp)-(p, bp) of kind `first`, the rest of kind 140; diagonals when asked.
  int32_t Rect(double p, double tp, double bp, double q, double tq, double bq, double code, int32_t first,
               bool diagonals, bool firstSide = true, bool rest = true) {
    int32_t n = 0;
    if (firstSide) n = Add(p, tp, p, bp, code, first);
    if (!rest) return n;
    Add(p, tp, q, tq, code, 140);
    Add(q, tq, q, bq, code, 140);
    Add(p, bp, q, bq, code, 140);
    if (diagonals) {
      Add(p, tp, q, bq, code, 140);
      Add(p, bp, q, tq, code, 140);
    }
    return n;
  }
};

int32_t Marker(int32_t kind, float z1, float z2, double u, double y, float x2, float style) {
  const int32_t n = View::Mark(z1, z2, u, y, x2, 0, 0, style, kind);
  return n;
}

// The heights of another wall where it meets this one, from its own element view; false when the
// section is not to be drawn in the view.
void OtherWallHeights(const View& v, int32_t n, const Edge& a, Section& s) {
  const auto& t = ElementTable;
  const int32_t o = t.IsRef(n - 2) ? VbRoundInt32(t.Z1[n - 2]) : 0;
  const bool isOverlay = OverlayTableColumns::IsOverlay(o);
  const int32_t tail = isOverlay ? OverlayTable.MemberChainTail[static_cast<size_t>(o)] : 0;
  const bool typeZero = t.IsRef(tail) && t.IsRef(tail + 10) && t.X2[tail + 10] == 0;
  auto inside = [&](double x) { return x > v.umin + 0.301 && x < v.umax - 0.301; };
  if (!typeZero || !(inside(s.a1) || inside(s.a2)) || s.a1 == 0 || s.a2 == 0) {
    s.t3 = -1000, s.b3 = (OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.ViewY1[static_cast<size_t>(CurrentOverlay)] : 0) - 10;
    return;
  }
  int32_t gable = 0, slot[3] = {0, 0, 0};
  double zb = 100, zt = 0;
  bool early = false;
  int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(o)];
  int32_t steps = 0;
  for (; t.IsRef(r) && r > tail && steps <= t.Capacity; ++steps) {
    const int32_t k = t.Kind[r];
    if (k == 150) gable = r;
    if (k == 145 && VbRoundInt32(t.Z1[r]) == 145 && t.IsRef(r + 2)) zb = std::min(zb, static_cast<double>(-t.Y1[r + 2]));
    if (k == 147 && VbRoundInt32(t.Z1[r]) == 147 && t.IsRef(r - 6)) {
      if (std::fabs(t.Angle[r]) > 0.001) {
        const int which = t.Angle[r] > 0.0001 ? 1 : 2;
        int32_t line = r - 2;
        if (t.Kind[r - 6] == 145 && std::fabs(t.Angle[r - 6] - t.Angle[r]) <= 0.001) line = r - 6;
        slot[which] = line;
      } else {
        zt = std::max(zt, static_cast<double>(-t.Y1[r - 2]));
        if (t.IsRef(r + 4) && std::fabs(t.Y1[r - 2] - t.Y1[r + 4]) <= 0.001 && std::fabs(t.Y2[r - 2] - t.Y2[r + 4]) <= 0.001)
          zt = -t.Y2[r + 2];
      }
    }
    if (k == 148 && IsLiveState(t.State[r]) &&
        (VbRoundInt32(t.Z1[r]) == 148 || (t.IsRef(r - 3) && VbRoundInt32(t.Z1[r - 3]) == 158))) {
      zb = -t.Y1[r];
      early = true;
      break;
    }
    if (t.Link[r] == r) break;
    r = t.Link[r];
  }
  if (!gable && early) {
    for (r = t.Link[r]; t.IsRef(r) && r > tail && steps <= t.Capacity; ++steps) {
      if (t.Kind[r] == 150) gable = r;
      if (t.Link[r] == r) break;
      r = t.Link[r];
    }
  }
  if (slot[1] || slot[2]) {
    const bool one = !(slot[1] && slot[2]);
    if (!slot[1]) slot[1] = slot[2], slot[2] = 0;
    double xs = t.X1[tail], xe = t.IsRef(tail + 1) ? t.X1[tail + 1] : xs;
    if (gable && t.IsRef(gable - 1)) xs = t.X1[gable], xe = t.X2[gable - 1];
    const int32_t left = one || t.Angle[slot[1]] > 0.01 ? slot[1] : slot[2];
    const int32_t right = one || t.Angle[slot[1]] < 0.01 ? slot[1] : slot[2];
    auto heightAt = [&](int32_t line, double x) {
      double px = x, py = 0;
      int par = 0;
      IntersectLinesByAngle(t.X1[line], t.Y1[line], t.Angle[line], x, 0.0, 90.0, par, py, px);
      return py;
    };
    // The end of the other wall's edge A at this wall, against its start and end corners.
    const double mid = (v.vL + v.vH) / 2;
    const bool firstNearer = std::fabs(a.v1 - mid) <= std::fabs(a.v2 - mid);
    const double eu = firstNearer ? a.u1 : a.u2, ev = firstNearer ? a.v1 : a.v2;
    const double a0u = v.U(t.X1[n], t.Y1[n]), a0v = v.V(t.X1[n], t.Y1[n]);
    const double a1u = v.U(t.X2[n], t.Y2[n]), a1v = v.V(t.X2[n], t.Y2[n]);
    const bool startFarther = std::hypot(a0u - eu, a0v - ev) > std::hypot(a1u - eu, a1v - ev);
    zt = startFarther ? -heightAt(right, xe) : -heightAt(left, xs);
  }
  if (zb < 100) {
    s.SetHeights(-zt, -zb);
  } else {
    s.t1 = s.t2 = s.t3 = s.t4 = s.b1 = s.b2 = s.b3 = s.b4 = 0;
  }
}

bool Qualifies(int32_t r) {
  const auto& t = ElementTable;
  if (r <= 2 || !t.IsRef(r + 4) || r < 7 || t.State[r] < -2) return false;
  const int32_t k = t.Kind[r];
  const bool kindOk = k == 70 || k == 145 || k == 40 || k == 20 || k == 30 || k == 50 || k == 60 ||
                      (k == 170 && ElementTypeOne == 1);
  if (!kindOk || t.Kind[r + 1] != -1) return false;
  if (!(std::fabs(t.Z1[r] - t.Z2[r]) <= 0.001 || (k == 60 && t.SubCode[r] != 1))) return false;
  if (!(std::fabs(t.Z2[r - 3]) < 0.001 || k == 145)) return false;
  return t.Kind[r - 6] != ElementKind::Processing;
}

void ParallelSection(View& v, int32_t n, int32_t sw, const Limits& lim) {
  const auto& t = ElementTable;
  const int32_t o = t.Owner[n + 2];
  if (t.IsRef(o) && t.IsRef(o + 1) && t.Owner[o + 1] == n && t.Owner[n] == v.W) return;
  const Edge e1 = EdgeOf(v, n + 1), e3 = EdgeOf(v, n + 3);
  if (!InBand(v, e1)) return;
  const double ulo = std::min({e1.u1, e1.u2, e3.u1, e3.u2}), uhi = std::max({e1.u1, e1.u2, e3.u1, e3.u2});
  if (!(uhi > v.umin && ulo < v.umax)) return;
  Edge c1, c3;
  if (!ClipEdge(v, n + 1, c1) || c1.Hi() - c1.Lo() <= 0.001 || !ClipEdge(v, n + 3, c3)) return;
  const int cls = SpansWall(v, c1) || SpansWall(v, c3) ? 1 : (e1.Lo() < v.vL - 0.1 ? -1 : 0);
  const double dir = SegmentAngle(c1.u1, c1.v1, c1.u2, c1.v2);
  Section s;
  if (!AtFace(c1.u1, c1.v1, dir, v.vH, s.a1) || !AtFace(c3.u1, c3.v1, dir, v.vH, s.a2) ||
      !AtFace(c1.u1, c1.v1, dir, v.vL, s.c1) || !AtFace(c3.u1, c3.v1, dir, v.vL, s.c2))
    return;
  s.SetHeights(-t.Z1[n], -t.Z1[n + 4]);
  if (v.boardLine) {
    if (!(s.b3 + 0.05 > v.window[1] && s.t3 - 0.05 < v.window[3] && s.b3 - s.t3 > 0.01)) return;
  } else {
    const double y1 = OverlayTable.ViewY1[static_cast<size_t>(CurrentOverlay)], y2 = OverlayTable.ViewY2[static_cast<size_t>(CurrentOverlay)];
    if (!(s.b3 + 0.05 > y1 && s.b3 - 0.1 < y2 && s.b3 - s.t3 > 0.005 && s.t3 + 0.1 < lim.yhi && s.b3 - 0.1 > lim.ylo)) return;
  }
  const bool perpendicular = std::fabs(c1.u1 - c1.u2) < 0.001;
  const int32_t kind = t.Kind[n];
  const bool labelled = kind > 10 && kind != 70;
  Lines lines{v, true};
  auto markersAt = [&](double m, double top, double w, double h, bool sizeFirst) {
    if (!(sw == 1 && m > v.umin && m < v.umax)) return;
    CurrentDrawingLayer = 14;
    Marker(227, static_cast<float>(m), 0, m, -top, 0, 8);
    if (labelled) {
      if (sizeFirst) {
        Marker(211, static_cast<float>(w), static_cast<float>(h), m, -top, 0, 0);
        Marker(206, static_cast<float>(-top), 0, m, -top, 50, 0);
      } else {
        Marker(206, static_cast<float>(-top), 0, m, -top, 50, 0);
        Marker(211, static_cast<float>(w), static_cast<float>(h), m, -top, 0, 0);
      }
    }
    CurrentDrawingLayer = 15;
  };
  CurrentDrawingLayer = 15;
  if (cls == 1) {
    markersAt(std::min(s.a1, s.a2), s.t1, std::fabs(s.a1 - s.a2), std::fabs(s.t1 - s.b1), false);
    lines.Rect(s.c1, s.t3, s.b3, s.c2, s.t4, s.b4, 2213, 141, true);
    lines.Rect(s.a1, s.t1, s.b1, s.a2, s.t2, s.b2, 2013, 140, true);
  } else if (cls == 0 && perpendicular) {
    markersAt(std::min(s.a1, s.a2), s.t1, std::fabs(s.a1 - s.a2), std::fabs(s.t1 - s.b1), false);
    lines.Rect(s.a1, s.t1, s.b1, s.a2, s.t2, s.b2, 2013, 140, false);
  } else if (cls == -1 && perpendicular) {
    markersAt(std::min(s.c1, s.c2), s.t3, std::fabs(s.c1 - s.c2), std::fabs(s.t3 - s.b3), true);
    lines.Rect(s.c1, s.t3, s.b3, s.c2, s.t4, s.b4, 2213, 140, false);
  }
}

void CrossingSection(View& v, int32_t n, int32_t sw, const Limits& lim) {
  auto& t = ElementTable;
  const Edge ea = EdgeOf(v, n), eb = EdgeOf(v, n + 2);
  if (!(ea.u2 > v.umin && ea.u1 < v.umax) || !(eb.u2 > v.umin && eb.u1 < v.umax)) return;
  Edge a, b;
  if (!ClipEdge(v, n, a) || a.Hi() - a.Lo() <= 0.001 || !ClipEdge(v, n + 2, b)) return;
  const double mid = (v.vL - 0.1 + v.vH + 0.1) / 2;
  const int cls = SpansWall(v, a) || SpansWall(v, b) ? 1 : (ea.Lo() < mid ? -1 : 0);
  const double dir = SegmentAngle(a.u1, a.v1, a.u2, a.v2);
  Section s;
  if (!AtFace(a.u1, a.v1, dir, v.vH, s.a1) || !AtFace(b.u1, b.v1, dir, v.vH, s.a2) ||
      !AtFace(a.u1, a.v1, dir, v.vL, s.c1) || !AtFace(b.u1, b.v1, dir, v.vL, s.c2))
    return;
  OpArg4 = OpArg5 = OpArg6 = OpArg7 = 0;
  OpArg1 = static_cast<float>(n), OpCode = 8;
  CurrentElementOps();
  s.a1 += OpArg4, s.c1 += OpArg4, s.a2 += OpArg6, s.c2 += OpArg6;
  const int32_t kind = t.Kind[n];
  if (kind == 145) {
    OtherWallHeights(v, n, a, s);
  } else {
    s.SetHeights(-t.Z1[n] - OpArg7, -t.Z1[n + 4] - OpArg5);
  }
  if (v.boardLine) {
    if (!(s.b3 + 0.05 > v.window[1] && s.t3 - 0.05 < v.window[3] && s.b3 - s.t3 > 0.01)) return;
  } else {
    const double y1 = OverlayTable.ViewY1[static_cast<size_t>(CurrentOverlay)], y2 = OverlayTable.ViewY2[static_cast<size_t>(CurrentOverlay)];
    if (!(s.b3 + 0.05 > y1 && s.b3 - 0.1 < std::min(y2, lim.yhi + 1) && s.b3 - s.t3 > 0.001 && s.t3 + 0.1 < lim.yhi &&
          s.b3 - 0.1 > lim.ylo))
      return;
  }
  const bool perpendicular = std::fabs(a.u1 - a.u2) < 0.001;
  const bool drawsClass = cls == 1 || perpendicular;
  if (!drawsClass) return;
  const double m = cls == -1 ? std::min(s.c1, s.c2) : std::min(s.a1, s.a2);
  const double top = cls == -1 ? s.t3 : s.t1;
  int32_t firstMarker = 0;
  if (sw == 1 && -v.refHeight < std::min(-s.t1, -s.t2) - 0.001) {
    CurrentDrawingLayer = 14;
    std::vector<int32_t> rows;
    if (kind == 145) {
      rows.push_back(firstMarker = Marker(227, static_cast<float>(m), 0, m, -top, 0, 8));
      const int32_t w = View::Mark(static_cast<float>(std::fabs(s.a2 - s.a1)), 0, s.a2, -s.t1 + 0.05, s.a1, -s.t1 + 0.05, 0, 8, 226);
      if (w) t.Z2[w] = 0.05f;
      const int32_t h = View::Mark(static_cast<float>(std::fabs(s.b1 - s.t1)), 0, m - 0.05, -s.t1, m - 0.05, -s.b1, 0, 8, 226);
      if (h) t.Z2[h] = 0.05f;
      rows.push_back(w), rows.push_back(h);
    } else if (kind > 10 && kind != 70) {
      const double w = cls == -1 ? std::fabs(s.c1 - s.c2) : std::fabs(s.a1 - s.a2);
      const double h = cls == -1 ? std::fabs(s.t3 - s.b3) : std::fabs(s.t1 - s.b1);
      if (cls == -1) {
        rows.push_back(Marker(211, static_cast<float>(w), static_cast<float>(h), m, -top, 0, 0));
        rows.push_back(Marker(206, static_cast<float>(-top), 0, m, -top, 50, 0));
      } else {
        rows.push_back(Marker(206, static_cast<float>(-top), 0, m, -top, 50, 0));
        rows.push_back(Marker(211, static_cast<float>(w), static_cast<float>(h), m, -top, 0, 0));
      }
    }
    if (kind == 170 && ElementTypeOne == 1)
      for (int32_t r : rows)
        if (r) t.State[r] = 0;
  }
  CurrentDrawingLayer = 15;
  if (!(kind == 145 && ElementTypeOne == 1)) {
    Lines lines{v, false};
    if (cls == 1) {
      const int32_t f = lines.Add(s.c1, s.t3, s.c1, s.b3, 2213, 141);
      if (f) t.Param[f] = 176, t.Owner[f] = n;
      if (std::min(s.c1, s.c2) > v.umin && std::max(s.c1, s.c2) < v.umax)
        lines.Rect(s.c1, s.t3, s.b3, s.c2, s.t4, s.b4, 2213, 140, true, false);
      if (std::min(s.a1, s.a2) > v.umin && std::max(s.a1, s.a2) < v.umax)
        lines.Rect(s.a1, s.t1, s.b1, s.a2, s.t2, s.b2, 2013, 140, true);
    } else if (cls == 0) {
      const int32_t f = lines.Add(s.a1, s.t1, s.a1, s.b1, 2013, 142);
      if (f) t.Param[f] = 176, t.Owner[f] = n;
      lines.Rect(s.a1, s.t1, s.b1, s.a2, s.t2, s.b2, 2013, 140, false, false);
    } else {
      const int32_t f = lines.Add(s.c1, s.t3, s.c1, s.b3, 2213, 143);
      if (f) t.Param[f] = 176, t.Owner[f] = n;
      lines.Rect(s.c1, s.t3, s.b3, s.c2, s.t4, s.b4, 2213, 140, false, false);
    }
  }
  if (kind == 145 && cls == 1 && std::fabs(s.a1 - s.c1) > 0.01 && firstMarker)
    for (int32_t r = firstMarker; r <= t.UpperZoneNext && r <= t.Capacity; ++r) t.State[r] = 0;
}

}  // namespace

bool ClipToWindow(const View& v, double& u1, double& v1, double& u2, double& v2) {
  if (u1 > u2) std::swap(u1, u2), std::swap(v1, v2);
  if (!(u2 > v.umin && u1 < v.umax)) return false;
  if (std::fabs(u2 - u1) > 0.0001) {
    if (u1 < v.umin) OntoU(u1, v1, u2, v2, v.umin);
    if (u2 > v.umax) OntoU(u2, v2, u1, v1, v.umax);
  }
  if (std::max(v1, v2) < v.vmin || std::min(v1, v2) > v.vmax) return false;
  if (std::fabs(v2 - v1) > 1e-12) {
    if (v1 < v.vmin) OntoU(v1, u1, v2, u2, v.vmin);
    else if (v1 > v.vmax) OntoU(v1, u1, v2, u2, v.vmax);
    if (v2 < v.vmin) OntoU(v2, u2, v1, u1, v.vmin);
    else if (v2 > v.vmax) OntoU(v2, u2, v1, u1, v.vmax);
  }
  return true;
}

void MemberSection(View& v, int32_t r) {
  if (!Qualifies(r)) return;
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[r];
  const int32_t sw = SwitchOf(kind);
  const Limits lim = HeightLimits(v);
  const Edge a = EdgeOf(v, r);
  const bool post = kind == 60 && t.SubCode[r] != 1 && t.SubCode[r] != 8;
  const int32_t keepLayer = CurrentDrawingLayer;
  if (std::fabs(a.v1 - a.v2) < 0.005 && kind != 145 && !post) ParallelSection(v, r, sw, lim);
  else CrossingSection(v, r, sw, lim);
  CurrentDrawingLayer = keepLayer;
}

namespace {

struct P3 {
  double x = 0, y = 0, z = 0;
};

void SetPlane(int32_t e, double x, double y, double z, double nx, double ny, double nz) {
  auto& b = PointBuffer;
  b.X[e] = static_cast<float>(x), b.Y[e] = static_cast<float>(y), b.Z[e] = static_cast<float>(z);
  b.Code[e] = static_cast<float>(nx), b.Attr1[e] = static_cast<float>(ny), b.Attr2[e] = static_cast<float>(nz);
  b.Attr3[e] = b.Attr4[e] = b.Attr5[e] = 0;
}

bool PlacedIn3D(int32_t m) { return KindOf(m - 6) == ElementKind::Processing; }

// One member's cut outline while the entries are walked.
struct CutMember {
  int32_t row = 0;
  bool crossing = false;  // crosses the wall at right angles in plan: its box is collected
  int box = -1;           // -1 none, 0 start, 1 collecting
  double u0 = 0, u1 = 0, y0 = 0, y1 = 0;
  int32_t marked = 0;  // its first vertical cut edge (Param 177)
  float px = 0, py = 0;  // plan point of its second head point
};

void FinishCutMember(const View& v, CutMember& c, bool afterWalk, double nx, double ny) {
  auto& t = ElementTable;
  if (c.row <= 0) return;
  const int32_t m = c.row;
  const int32_t kind = t.Kind[m];
  int32_t sw = SwitchOf(kind);
  const bool in3D = PlacedIn3D(m);
  MemberFrameArgs f;
  if (in3D) {
    f.Row = m;
    GetMemberFrame(f);
    if (std::fabs(MemberFrame.VZ) > 0.001) sw = 0;
  }
  const bool boxed = c.box == 1;
  const bool inWindow = afterWalk ? (c.u0 > 0.0001 && c.u1 < v.umax - 0.0001)
                                  : (c.u1 - 0.02 > 0.0001 && c.u0 + 0.02 < v.umax - 0.0001);
  if (boxed && inWindow) {
    if (sw == 1) {
      CurrentDrawingLayer = 14;
      const int32_t p = View::Mark(static_cast<float>(c.u0), 0, c.u0, -c.y0, c.px, c.py, 0, 8, 227);
      if (p) t.X2[p] = c.px, t.Y2[p] = c.py;
      const int32_t d = View::Mark(static_cast<float>(c.u1 - c.u0), 0, c.u0, -c.y0 + 0.05, c.u1, -c.y0 + 0.05, 0, 8, 226);
      if (d) t.Z2[d] = 0.05f;
      CurrentDrawingLayer = 15;
    }
    if (ElementTypeOne == 1) {
      if (c.marked) t.Param[c.marked] = 0;
      OpArg4 = OpArg5 = OpArg6 = OpArg7 = 0;
      OpArg1 = static_cast<float>(m), OpArg2 = static_cast<float>(-nx), OpArg3 = static_cast<float>(-ny), OpCode = 14;
      CurrentElementOps();
      const double a1 = c.u0 + OpArg6, a2 = c.u1 + OpArg4, top = c.y0 - OpArg7, bottom = c.y1 - OpArg5;
      int32_t state = 1;
      bool draw = !in3D;
      if (in3D) {
        if (std::hypot(MemberFrame.UX, MemberFrame.UY) < 0.0001 || std::hypot(MemberFrame.VX, MemberFrame.VY) < 0.0001) draw = true;
        else if (std::fabs(MemberFrame.WZ) < 0.0001) draw = true, state = -5;
      }
      if (draw) {
        Lines lines{v, false};
        const int32_t from = t.UpperZoneNext;
        const int32_t first = lines.Rect(a1, top, bottom, a2, top, bottom, 2213, 141, true);
        if (first) t.Param[first] = 176, t.Owner[first] = m;
        lines.Rect(a1, top, bottom, a2, top, bottom, 2013, 140, true);
        for (int32_t r = from + 1; r <= t.UpperZoneNext && r <= t.Capacity && from > 0; ++r) t.State[r] = state;
      }
    }
  }
  c = CutMember{};
}

}  // namespace

void MembersCutByWall(View& v) {
  auto& t = ElementTable;
  const int32_t h = v.E + 2;
  if (!t.IsRef(h + 13)) return;
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  if (f.Status == t.Capacity - 10) return;
  const double a0z = f.A0Z, a1z = f.A1Z, b0z = CutPoint.Y1;
  const P3 b0{f.B0X, f.B0Y, a0z}, b1{f.B1X, f.B1Y, a1z};
  P3 d{b1.x - b0.x, b1.y - b0.y, b1.z - b0.z};
  const double dl = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (dl < 1e-9) return;
  d.x /= dl, d.y /= dl, d.z /= dl;
  double nx = 0, ny = 0, nz = 0;
  int flag = 0;
  PlaneFromPoints(b0.x, b0.y, b0.z, b0.x + d.x, b0.y + d.y, b0.z + d.z, b0.x, b0.y, b0.z - 10, nx, ny, nz, flag);
  if (flag != 0) return;
  // The normal of the opposite face points away from the wall, so that the box keeps the wall.
  if (nx * (f.A0X - b0.x) + ny * (f.A0Y - b0.y) > 0) nx = -nx, ny = -ny, nz = -nz;
  double top = std::max({CutPoint.Z1, CutPoint.X2, CutPoint.Y2, CutPoint.Z2, t.Z1[v.E + 10]});
  if (top < a0z + 0.3 && t.Kind[v.E + 12] == 272 && t.Param[v.E + 12] == 50 && t.Kind[v.E + 13] == 279) {
    const int32_t face = v.E + 13;
    double least = 1e30;
    for (int32_t r = t.Param[face], k = 0; r >= 4 && t.IsRef(r) && k < 1500; r = t.Param[r], ++k) {
      if (t.Kind[r] != 117 || t.Owner[r] != face) break;
      least = std::min(least, static_cast<double>(std::min(t.Y1[r], t.Y2[r])));
    }
    if (least < 1e29) top = -least;
  }
  SetPlane(19950, b0.x, b0.y, a0z, nx, ny, nz);
  SetPlane(19951, f.A0X, f.A0Y, b0z, -nx, -ny, -nz);
  SetPlane(19952, b0.x, b0.y, a0z - 0.3, 0, 0, -1);
  SetPlane(19953, f.C0X, f.C0Y, top + 0.3, 0, 0, 1);
  SetPlane(19954, b0.x - 0.3 * d.x, b0.y - 0.3 * d.y, a0z, -d.x, -d.y, 0);
  SetPlane(19955, b1.x + 0.3 * d.x, b1.y + 0.3 * d.y, a1z, d.x, d.y, 0);
  OpPoint1X = static_cast<float>(b0.x), OpPoint1Y = static_cast<float>(b0.y), OpPoint1Z = 0;
  OpPoint2X = static_cast<float>(-nx), OpPoint2Y = static_cast<float>(-ny), OpPoint2Z = 0;
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  ComponentFlagA = CutPlaneFirst = 19950;
  ComponentFlagB = CutPlaneLast = 19955;
  FaceCollectionCount = 1;
  BuildMemberFacesAfterCuts(h, 13);
  const int32_t count = FaceCollectionCount;
  if (count <= 2 || v.glulam) return;
  const int32_t keepLayer = CurrentDrawingLayer;
  CurrentDrawingLayer = 15;
  // The direction along the wall: the normal of the vertical plane through the section direction.
  double sx = SectionDirX, sy = SectionDirY;
  if (std::hypot(sx, sy) < 1e-6) sx = v.sn, sy = v.c;
  double wx = 0, wy = 0, wz = 0;
  int wf = 0;
  PlaneFromPoints(sx, sy, static_cast<double>(SectionDirZ), 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, wx, wy, wz, wf);
  const auto& b = PointBuffer;
  CutMember c;
  for (int32_t i = 1; i < count && i <= PointBufferLast(); ++i) {
    if (b.Attr5[i] != 0) {
      const int32_t m = VbRoundInt32(b.Attr5[i]);
      if (m == c.row) continue;
      FinishCutMember(v, c, false, nx, ny);
      if (!t.IsRef(m + 4)) continue;
      c.row = m;
      c.px = t.X2[m], c.py = t.Y2[m];
      double mx = t.X2[m] - t.X1[m], my = t.Y2[m] - t.Y1[m];
      if (PlacedIn3D(m)) {
        const double ax = t.X2[m - 6], ay = t.Y2[m - 6], az = t.Z2[m - 6];
        const double al = std::sqrt(ax * ax + ay * ay + az * az);
        if (al > 0.001) mx = ax / al, my = ay / al;
      } else {
        const double ml = std::hypot(mx, my);
        if (ml > 1e-9) mx /= ml, my /= ml;
      }
      if ((std::fabs(mx) > 0.01 || std::fabs(my) > 0.01) && std::fabs(mx * wx + my * wy) < 0.001) c.box = 0;
      continue;
    }
    if (c.row <= 0) continue;
    const double u = b.Attr3[i], y = b.Attr4[i], pu = b.Attr3[i - 1], py = b.Attr4[i - 1];
    const bool inFace = std::fabs(b.Z[i]) < 0.001 && std::fabs(b.Z[i - 1]) < 0.001;
    const int32_t n = View::Line(u, y, pu, py, inFace ? 3013 : 13, 140);
    if (n) {
      t.Z1[n] = 0;
      const int32_t k = t.Kind[c.row];
      if (inFace && !c.marked && std::fabs(u - pu) <= 0.0001 && std::fabs(y - py) > 0.001 &&
          (k == 20 || k == 30 || k == 50 || k == 70)) {
        t.Kind[n] = 141, t.Param[n] = 177;
        c.marked = n;
      }
    }
    if (c.box == 0) {
      c.u0 = std::min(u, pu), c.u1 = std::max(u, pu), c.y0 = std::min(y, py), c.y1 = std::max(y, py);
      c.box = 1;
    } else if (c.box == 1) {
      c.u0 = std::min({c.u0, u, pu}), c.u1 = std::max({c.u1, u, pu});
      c.y0 = std::min({c.y0, y, py}), c.y1 = std::max({c.y1, y, py});
    }
  }
  FinishCutMember(v, c, true, nx, ny);
  CurrentDrawingLayer = keepLayer;
}

}  // namespace vovida::wall_view_members

namespace vovida {

int32_t AppendClippedUpperZoneRow(double ua, double va, double ub, double vb, double code, double kind, double c,
                                  double d) {
  if (ua > ub) std::swap(ua, ub), std::swap(va, vb);
  if (!(ub > c && ua < d)) return 0;
  if (std::fabs(ua - ub) > 0.0001) {
    if (ub > d) {
      vb = va + (vb - va) * (d - ua) / (ub - ua);
      ub = d;
    }
    if (ua < c) {
      va = va + (vb - va) * (c - ua) / (ub - ua);
      ua = c;
    }
  }
  return wall_view_members::View::Line(ua, va, ub, vb, code, kind);
}

}  // namespace vovida
