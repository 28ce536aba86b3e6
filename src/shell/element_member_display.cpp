#include "shell/element_member_display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/base_lines.h"
#include "geometry/element_face_ops.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {
namespace element_member_display {

bool Live(int32_t r) { return ElementTable.IsRef(r) && IsLiveState(ElementTable.State[r]); }

// Appends one display row to the upper zone; returns it, 0 when the zone refused it.
int32_t Row(double x1, double y1, double x2, double y2, int32_t style, int32_t kind, int32_t mode = 0) {
  auto& t = ElementTable;
  const int32_t before = t.UpperZoneNext;
  UpperZoneRowOps(x1, y1, x2, y2, style, kind == 0 ? 1 : kind, 0, mode);
  return t.UpperZoneNext != before ? t.UpperZoneNext : 0;
}

// The section frame of the element view: origin O, the view direction D, U across it
// (horizontal) and V upward (RefPoint in the ceiling and roof views).
struct Frame {
  Vector3 o, u, v;
};

Frame SectionFrame() {
  Frame f;
  f.o = {SectionOriginX, SectionOriginY, SectionOriginZ};
  const Vector3 d{SectionDirX, SectionDirY, SectionDirZ};
  Vector3 up{0, 0, 1};
  if ((PlanMode == 40 || PlanMode == 50) && Length(Vector3{RefPointX, RefPointY, RefPointZ}) > 1e-6)
    up = Unit(Vector3{RefPointX, RefPointY, RefPointZ});
  Vector3 across{};
  if (std::fabs(d.x) < 0.001 && std::fabs(d.y) < 0.001 && up.z > 0.999) {
    PlaneNormal(d, Vector3{}, Vector3{0, 1, 0}, across);
    PlaneNormal(d, Vector3{}, across, up);
  } else {
    PlaneNormal(d, Vector3{}, up, across);
  }
  f.u = across, f.v = up;
  return f;
}

void Project(const Frame& f, double x, double y, double z, double& u, double& v) {
  const Vector3 p{x - f.o.x, y - f.o.y, z - f.o.z};
  u = Dot(p, f.u);
  v = Dot(p, f.v);
}

// The box rows named by the member l's parameter row l - 8 (kind 274 with sub-code 1); 0 when none.
int32_t BoxRows(int32_t l) {
  const auto& t = ElementTable;
  if (l <= 11 || !t.IsRef(l)) return 0;
  const double b = VbRound(t.Y2[l - 8]);
  if (b < 3 || b > l) return 0;
  const auto r = static_cast<int32_t>(b);
  return t.IsRef(r + 3) && t.Kind[r] == 274 && t.SubCode[r] == 1 ? r : 0;
}

// A member's profile polygon: points 1 .. N - 1 of its profile rows, closed back to point 1.
struct Profile {
  static constexpr int Max = 600;
  std::array<double, Max + 2> x{}, y{};
  int edges = 0;
};

void ReadProfile(int32_t h, int32_t l, Profile& p) {
  const auto& t = ElementTable;
  p.edges = 0;
  if (l <= 3 || !t.IsRef(l + 2) || l < 10) return;
  const int32_t category = t.Param[h];
  if (t.Kind[l - 6] != 271 || !(category == 170 || category == 70 || category == 60 || category == 90)) return;
  if (t.Owner[l + 2] != h || t.Kind[l - 9] != 252) return;
  const int32_t g = t.Ref[l - 9];
  if (!t.IsRef(g) || t.Kind[g] != 284) return;
  const int n = static_cast<int>(std::lround(t.Angle[g]));
  if (n < 3 || n > Profile::Max) return;
  const bool wallView = PlanMode == 20;
  int k = 0;
  for (int32_t r = g; k < n && t.IsRef(r) && (r == g || t.Kind[r] == 285); ++r) {
    const int count = std::max(0, std::min(3, static_cast<int>(t.Param[r])));
    const float xs[3] = {t.X1[r], t.X2[r], t.Z1[r]}, ys[3] = {t.Y1[r], t.Y2[r], t.Z2[r]};
    for (int i = 0; i < count && k < n; ++i, ++k) {
      p.x[static_cast<size_t>(k)] = wallView ? ys[i] : xs[i];
      p.y[static_cast<size_t>(k)] = wallView ? xs[i] : ys[i];
    }
  }
  if (k < n) return;
  p.x[static_cast<size_t>(n)] = p.x[1], p.y[static_cast<size_t>(n)] = p.y[1];
  p.edges = n - 1;
}

struct Display {
  double a = 0, b = 0, h0 = 0, s = 0;
  int32_t state = 1;
  Frame frame;
};

void SetState(int32_t n, int32_t state) {
  if (n) ElementTable.State[n] = state;
}

// A closed rectangle of four kind-1 rows.
void Rectangle(double x1, double y1, double x2, double y2, int32_t style, int32_t state) {
  SetState(Row(x1, y1, x2, y1, style, 1), state);
  SetState(Row(x2, y1, x2, y2, style, 1), state);
  SetState(Row(x2, y2, x1, y2, style, 1), state);
  SetState(Row(x1, y2, x1, y1, style, 1), state);
}

// A member section as six rows: the two diagonals, the side that carries the category (third),
// and the other three sides (kinds 146, 147, 148; the last with `lastMode`).
struct Side {
  double x1, y1, x2, y2;
  int32_t kind;
};
void CrossedSection(const std::array<Side, 6>& sides, int32_t style, int32_t state, int32_t category, int32_t lastMode) {
  for (size_t i = 0; i < sides.size(); ++i) {
    const Side& s = sides[i];
    const int32_t n = Row(s.x1, s.y1, s.x2, s.y2, style, s.kind, i == 5 ? lastMode : 0);
    if (n && i == 2) ElementTable.Param[n] = category;
    SetState(n, state);
  }
}

// Members standing across the view, drawn by their x extent.
void AcrossMember(const Display& d, int32_t h, const Profile& p) {
  const auto& t = ElementTable;
  const int32_t colour = t.SubCode[h];
  double lo, hi;
  if (t.Z2[h + 1] != 0 || t.Z2[h + 2] != 0) {
    if (PlanMode == 40 || PlanMode == 50) {
      lo = t.Z2[h + 2] + d.h0, hi = t.Z2[h + 1] + d.h0;
    } else {
      lo = -t.Z2[h + 1], hi = -t.Z2[h + 2];
    }
  } else {
    lo = 0, hi = d.h0;
  }
  const double mid = (lo + hi) / 2 + d.b, x1 = t.X1[h], x2 = t.X1[h + 2];
  const double top = hi + d.b, bottom = lo + d.b;
  if (p.edges > 0) {
    for (int i = 1; i <= p.edges; ++i) {
      const auto a = static_cast<size_t>(i), b = a + 1;
      SetState(Row(x1 + p.x[a], p.y[a] - top, x1 + p.x[b], p.y[b] - top, colour, 1), d.state);
    }
  } else {
    CrossedSection({{{x1, top, x2, bottom, 145},
                     {x1, bottom, x2, top, 145},
                     {x1, bottom, x1, top, 145},
                     {x1, top, x2, top, 146},
                     {x2, top, x2, bottom, 147},
                     {x2, bottom, x1, bottom, 148}}},
                   colour, d.state, t.Param[h], -1);
  }
  const int32_t l = t.Owner[h + 1];
  if (const int32_t box = BoxRows(l)) {
    double u1, v1, u2, v2;
    Project(d.frame, t.X1[box], t.Y1[box], t.Z1[box], u1, v1);
    Project(d.frame, t.X1[box + 2], t.Y1[box + 2], t.Z1[box + 2], u2, v2);
    const double depth = t.Z1[l - 2];
    Rectangle(u1, mid - depth / 10, u2, mid + depth / 10, colour, d.state);
  }
}

// Members lying along the view, drawn across the element's base line.
void AlongMember(const Display& d, int32_t h, const Profile& p) {
  const auto& t = ElementTable;
  ElementBaseLines bl;
  if (!base_lines_detail::ReadElementBaseLines(h, bl)) return;
  const int32_t k = bl.Code, colour = t.SubCode[h];
  double ys = bl.Ay, yf = bl.Cy;
  if (std::fabs(SegmentAngle(bl.Ax, bl.Ay, bl.Bx, bl.By) - 180) < 0.0001) std::swap(ys, yf);
  const double x0 = -0.8 - d.s;
  double lo, hi, r, top, bottom;
  const bool heights = t.Z2[h + 1] != 0 || t.Z2[h + 2] != 0;
  if (heights) {
    lo = -t.Z2[h + 1], hi = -t.Z2[h + 2];
    r = (lo + hi) / 2 + x0;
    top = hi + x0, bottom = lo + x0;
  } else {
    lo = 0, hi = d.h0;
    r = -0.8 - d.h0 / 2;
    top = -0.8 - hi, bottom = -0.8 - lo;
  }
  if (p.edges > 0) {
    const double base = heights ? hi + x0 : -0.8;
    for (int i = 1; i <= p.edges; ++i) {
      const auto a = static_cast<size_t>(i), b = a + 1;
      SetState(Row(base - p.y[a], -p.x[a], base - p.y[b], -p.x[b], colour, 1), d.state);
    }
  } else {
    CrossedSection({{{top, ys, bottom, yf, 145},
                     {top, yf, bottom, ys, 145},
                     {top, ys, bottom, ys, 145},
                     {bottom, ys, bottom, yf, 146},
                     {bottom, yf, top, yf, 147},
                     {top, yf, top, ys, 148}}},
                   k, d.state, t.Param[h], 0);
  }
  const int32_t l = t.Owner[h + 1];
  if (const int32_t box = BoxRows(l)) {
    double u1, v1, u2, v2;
    Project(d.frame, t.X1[box], t.Y1[box], t.Z1[box], u1, v1);
    Project(d.frame, t.X1[box + 2], t.Y1[box + 2], t.Z1[box + 2], u2, v2);
    const double depth = t.Z1[l - 2];
    Rectangle(r - depth / 10, -v2, r + depth / 10, -v1, k, d.state);
  }
}

// The profile's vertical edges as lines along the member's base line.
void ProfileEdgeLines(int32_t h, const Profile& p) {
  ElementBaseLines bl;
  if (p.edges <= 0 || !base_lines_detail::ReadElementBaseLines(h, bl)) return;
  const double alpha = SegmentAngle(bl.Ax, bl.Ay, bl.Bx, bl.By);
  const double sa = SinDeg(alpha), ca = CosDeg(alpha);
  for (int i = 1; i <= p.edges; ++i) {
    const auto a = static_cast<size_t>(i), b = a + 1;
    if (std::fabs(p.x[a] - p.x[b]) >= 0.0001) continue;
    const double c = p.x[a];
    const bool onBase = std::fabs(p.y[a]) < 0.0001 || std::fabs(p.y[b]) < 0.0001;
    SetState(Row(bl.Ax + sa * c, bl.Ay + ca * c, bl.Bx + sa * c, bl.By + ca * c, onBase ? 12 : 212, 1), 1);
  }
}

// The element face's outline inset by its layer values (the first of the vertex's five key/value
// pairs whose key is the face's key), in the section plane; PointBuffer from entry 11001 on.
void FaceInsetOutline() {
  auto& t = ElementTable;
  if (!(PlanMode == 40 || PlanMode == 50) || !t.IsRef(WorkLong24)) return;
  const int32_t f = t.Owner[WorkLong24];
  if (f < 2 || !t.IsRef(f) || t.Kind[f] != 279 || t.Param[f - 1] != 50 || t.SubCode[f] < -2) return;
  const float key = t.Angle[f];
  OpCode = 1, OpArg1 = static_cast<float>(f), OpArg7 = 1;
  OpPoint4X = SectionDirX, OpPoint4Y = SectionDirY, OpPoint4Z = SectionDirZ;
  OpPoint5X = RefPointX, OpPoint5Y = RefPointY, OpPoint5Z = RefPointZ;
  ElementFaceOps();
  if (OpCode == 1) return;
  const auto& p = ElementPolygon;
  const int32_t n = ElementPolygonFlag >= 1 ? std::min(p.Flag2[1], ElementPolygonCount) : ElementPolygonCount;
  constexpr int32_t zone = 11000;
  if (n < 3 || zone + n + 2 > PointBufferLast()) return;
  auto& b = PointBuffer;
  bool any = false;
  for (int32_t i = 1; i <= n; ++i) {
    const auto s = static_cast<size_t>(i);
    const float keys[5] = {p.Value4[s], p.Value6[s], p.Value8[s], p.Value10[s], p.Value12[s]};
    const float values[5] = {p.Value5[s], p.Value7[s], p.Value9[s], p.Value11[s], p.Value13[s]};
    float inset = 0;
    for (int k = 0; k < 5; ++k) {
      if (std::fabs(keys[k] - key) < 0.0001f) {
        inset = std::fabs(values[k]) > 0.0001f ? values[k] : 0;
        break;
      }
    }
    b.X[zone + i] = p.X[s], b.Y[zone + i] = p.Y[s], b.Z[zone + i] = inset;
    any = any || inset != 0;
  }
  if (!any) return;
  b.X[zone + n + 1] = b.X[zone + 1], b.Y[zone + n + 1] = b.Y[zone + 1], b.Z[zone + n + 1] = b.Z[zone + 1];
  // Edge i runs from vertex i to i + 1 and carries the inset of vertex i.
  static std::array<double, 4002> ux, uy;
  if (n + 1 >= static_cast<int32_t>(ux.size())) return;
  for (int32_t i = 1; i <= n; ++i) {
    const double dx = b.X[zone + i + 1] - b.X[zone + i], dy = b.Y[zone + i + 1] - b.Y[zone + i];
    const double l = std::hypot(dx, dy);
    ux[static_cast<size_t>(i)] = l < 0.0001 ? 1 : dx / l, uy[static_cast<size_t>(i)] = l < 0.0001 ? 0 : dy / l;
  }
  auto inset = [&](int32_t i) { return static_cast<double>(b.Z[zone + ((i - 1 + n) % n) + 1]); };
  auto dir = [&](int32_t i, double& x, double& y) {
    const auto e = static_cast<size_t>((i - 1 + n) % n + 1);
    x = ux[e], y = uy[e];
  };
  static std::array<double, 4002> qx, qy;
  for (int32_t i = 1; i <= n; ++i) {
    double px, py, cx, cy;
    dir(i - 1, px, py);
    dir(i, cx, cy);
    const double vx = b.X[zone + i], vy = b.Y[zone + i];
    const double dp = inset(i - 1), dc = inset(i);
    // Left normals (-y, x) of the edges, each moved by its inset.
    const double ax = vx - py * dp, ay = vy + px * dp, cxo = vx - cy * dc, cyo = vy + cx * dc;
    double rx = cxo, ry = cyo;
    if (!line_geometry_detail::IntersectLines2D(ax, ay, px, py, cxo, cyo, cx, cy, rx, ry)) rx = cxo, ry = cyo;
    qx[static_cast<size_t>(i)] = rx, qy[static_cast<size_t>(i)] = ry;
    EdgeList.State[zone + i] = (dp != 0 || dc != 0 || inset(i + 1) != 0) ? 1 : 0;
  }
  for (int32_t i = 1; i <= n; ++i) {
    const auto a = static_cast<size_t>(i), c = static_cast<size_t>(i % n + 1);
    if (const int32_t r = Row(qx[a], qy[a], qx[c], qy[c], 205, 1)) t.Owner[r] = f;
  }
}

// The boards of the element shown (floor-plan board heads owned by WorkLong24).
void Boards(const Display& d) {
  auto& t = ElementTable;
  const double ox = SectionOriginX, oy = SectionOriginY, dx = SectionDirX, dy = SectionDirY;
  auto across = [&](double x, double y) { return dx * (y - oy) - dy * (x - ox); };
  auto along = [&](double x, double y) { return dx * (x - ox) + dy * (y - oy); };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t v) {
    const int32_t kind = t.Kind[v];
    if (!(kind == 185 || kind == 187 || kind == 188) || !Live(v) || !t.IsRef(v + 11) || t.Kind[v + 1] != -1 ||
        t.Owner[v] != WorkLong24)
      return true;
    MemberFrameArgs f;
    f.Row = v;
    GetMemberFrame(f);
    const int32_t own = kind == 185 ? 9 : kind == 187 ? 13 : 10;
    const int32_t edgeStyle = t.SubCode[v + 8];
    if (edgeStyle != own) {
      const double pts[4][2] = {{across(f.A0X, f.A0Y), -f.A0Z},
                                {across(f.A0X, f.A0Y), -f.A1Z},
                                {across(f.C0X, f.C0Y), -CutPoint.X2},
                                {across(f.C0X, f.C0Y), -CutPoint.Z1}};
      for (int i = 0; i < 4; ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % 4];
        if (const int32_t n = Row(p[0], p[1], q[0], q[1], 305, 144)) {
          t.Owner[n] = v;
          t.Param[n] = kind;
        }
      }
    }
    if (PlanMode != 20) return true;
    const int32_t code = t.Code[v] + 14000 - 1000 * (t.Code[v] / 1000);
    auto put = [&](int32_t n, int32_t z1) {
      if (!n) return;
      t.State[n] = 1, t.Param[n] = 0, t.Owner[n] = v, t.Code[n] = code, t.Z1[n] = static_cast<float>(z1);
    };
    const double sA = across(f.A0X, f.A0Y), s3 = across(f.C0X, f.C0Y);
    const double yS = d.a - along(f.A0X, f.A0Y), y2 = d.a - along(f.B0X, f.B0Y);
    const double outline[4][2] = {{sA, yS}, {sA, y2}, {s3, y2}, {s3, yS}};
    for (int i = 0; i < 4; ++i) {
      const auto& p = outline[i];
      const auto& q = outline[(i + 1) % 4];
      put(Row(p[0], p[1], q[0], q[1], edgeStyle, 1), v);
    }
    for (int32_t e = v + 8; e <= v + 11; ++e)
      put(Row(across(t.X1[e], t.Y1[e]), d.a - along(t.X1[e], t.Y1[e]), across(t.X2[e], t.Y2[e]),
              d.a - along(t.X2[e], t.Y2[e]), edgeStyle, e == v + 11 ? kind : 1),
          e);
    // The board's extension rows, in chain order.
    int32_t a = t.Owner[v + 5];
    for (int32_t n = 0; n < 110 && a > 0 && t.IsRef(a) && a + t.Kind[a] == v; ++n) {
      const int32_t sub = t.SubCode[a];
      const int32_t style = sub == 10 ? 210 : sub == 11 ? 211 : edgeStyle + 200;
      put(Row(across(t.X1[a], t.Y1[a]), d.a - along(t.X1[a], t.Y1[a]), across(t.X2[a], t.Y2[a]),
              d.a - along(t.X2[a], t.Y2[a]), style, 1),
          v + 23 + n);
      a = t.Owner[a];
    }
    return true;
  });
}

}  // namespace element_member_display

using namespace element_member_display;

void ReserveMemberBoxRows() {
  auto& t = ElementTable;
  OpArg1 = 0;
  if (!(OpArg2 > 0.0003f)) return;
  RoofChangedFlag = 1;
  for (int32_t kind : {274, 272, 272, 272}) {
    const int32_t before = t.Count;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, static_cast<float>(kind), 1);
    if (t.Count != before) t.State[t.Count] = StateDeleted;
  }
  RoofChangedFlag = 0;
  OpArg1 = static_cast<float>(t.Count - 3);
}

void StoreMemberBoxParams() {
  auto& t = ElementTable;
  if (!(OpArg4 > 0.0003f)) return;
  const double g = VbRound(OpArg1);
  if (g <= 8 || g + 1 > t.Capacity) return;
  const auto h = static_cast<int32_t>(g);
  if (t.Kind[h + 1] != -1 || t.Kind[h - 8] != 282) return;
  const int32_t p = h - 8;
  t.Param[p] = 120;
  t.X2[p] = OpArg4;
  t.Y1[p] = OpArg5;
  t.Z1[p] = 0;
  t.Y2[p] = OpArg3;
  t.Owner[p] = VbRoundInt32(OpArg2);
}

void DrawMemberBox() {
  const auto& t = ElementTable;
  const double m = VbRound(OpArg1);
  if (m <= 8 || m > t.Capacity) return;
  const double bb = VbRound(t.Y2[static_cast<int32_t>(m) - 8]);
  if (bb < 1 || bb + 3 > t.Capacity) return;
  const auto b = static_cast<int32_t>(bb);
  if (t.Kind[b] != 274 || t.SubCode[b] != 1) return;
  const Frame f = SectionFrame();
  double u[8], v[8];
  for (int i = 0; i < 4; ++i) {
    Project(f, t.X1[b + i], t.Y1[b + i], t.Z1[b + i], u[2 * i], v[2 * i]);
    Project(f, t.X2[b + i], t.Y2[b + i], t.Z2[b + i], u[2 * i + 1], v[2 * i + 1]);
  }
  static constexpr int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                       {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : edges)
    if (const int32_t n = Row(u[e[0]], -v[e[0]], u[e[1]], -v[e[1]], 203, 140)) ElementTable.Owner[n] = 0;
}

void RegenerateElementMemberDisplay(bool withBoards) {
  auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (ov == 2 || !OverlayTableColumns::IsOverlay(ov) || OverlayTable.MemberChainHead[ov] == 0) return;
  const int32_t tail = OverlayTable.MemberChainTail[ov];
  Display d;
  d.a = OpArg1, d.b = OpArg2, d.h0 = d.a - d.b;
  if (t.IsRef(tail + 11)) {
    const double p = t.Param[tail + 11];
    d.s = p > 99 ? p / 10000 : p / 100;
  }
  if (PlanMode == 40 && t.IsRef(tail + 2) && Live(tail + 2) && t.State[tail + 2] < 1) d.state = 0;
  d.frame = SectionFrame();
  static Profile profile;
  WalkChain(OverlayTable.MemberChainHead[ov], tail, [&](int32_t h) {
    const int32_t category = t.Param[h];
    if (!Live(h) || t.Kind[h] != 145 || category <= 0 || category == 188 || category == 186 || !t.IsRef(h + 3))
      return true;
    ReadProfile(h, t.Owner[h + 1], profile);
    if (t.Z2[h] > -1 && std::fabs(t.Angle[h] - 90) < 0.0001) {
      AcrossMember(d, h, profile);
      ProfileEdgeLines(h, profile);
    } else if (t.Z2[h] > -1 && std::fabs(t.Angle[h]) < 0.0001) {
      AlongMember(d, h, profile);
      ProfileEdgeLines(h, profile);
    }
    return true;
  });
  FaceInsetOutline();
  if (withBoards) Boards(d);
}

}  // namespace vovida
