#include "geometry/hip_rafters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/base_lines.h"
#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/kernel_registers.h"
#include "geometry/line_geometry.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {

namespace hip_rafters_detail {

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double s, P a) { return {s * a.x, s * a.y}; }
P Dir(double a) { return {CosDeg(a), -SinDeg(a)}; }
double Wrap180(double a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

// A plan line: a point and a direction angle.
struct Line {
  P p;
  double angle = 0;
};
Line RowLine(int32_t r) { return {{ElementTable.X1[r], ElementTable.Y1[r]}, ElementTable.Angle[r]}; }

// The meeting point of two lines; `fallback` when they are parallel.
P Meet(const Line& a, const Line& b, P fallback) {
  int flag = 0;
  double y = fallback.y, x = fallback.x;
  IntersectLinesByAngle(a.p.x, a.p.y, a.angle, b.p.x, b.p.y, b.angle, flag, y, x);
  return {x, y};
}

bool RightAngle(double faceAngle, double rowAngle) {
  const double d = faceAngle - rowAngle;
  return std::fabs(d - 90) < 0.01 || std::fabs(d + 90) < 0.01 || std::fabs(d + 270) < 0.01 || std::fabs(d - 270) < 0.01;
}

// The neighbour edges of hip edge e of its face at the edge's start (q) and end (r).
void Neighbours(int32_t e, double theta, double startTol, double minLength, double matchTol, bool selfLinkEnds,
                int32_t& q, int32_t& r) {
  const auto& t = ElementTable;
  q = r = 0;
  const bool forward = std::fabs(theta - t.Angle[e]) < startTol;
  const P s = forward ? P{t.X1[e], t.Y1[e]} : P{t.X2[e], t.Y2[e]};
  const P f = forward ? P{t.X2[e], t.Y2[e]} : P{t.X1[e], t.Y1[e]};
  auto test = [&](int32_t row) {
    if (t.State[row] <= 0 || t.Owner[row] != t.Owner[e] || row == e) return;
    if (!(std::fabs(t.Angle[e] - t.Angle[row]) > 0.01)) return;
    if (t.Kind[row] < 5 || t.Kind[row] > 8) return;
    if (!(PointDistance(t.X1[row], t.Y1[row], t.X2[row], t.Y2[row]) > minLength)) return;
    const bool classE = t.Ref[e] == 0 || t.Ref[e] == 1;
    const bool classR = classE ? (t.Ref[row] == 0 || t.Ref[row] == 1) : (t.Ref[row] == 21 || t.Ref[row] == 31);
    if (!classR) return;
    auto near = [&](P a, double x, double y) { return std::fabs(a.x - x) < matchTol && std::fabs(a.y - y) < matchTol; };
    if (near(s, t.X1[row], t.Y1[row]) || near(s, t.X2[row], t.Y2[row])) q = row;
    if (near(f, t.X1[row], t.Y1[row]) || near(f, t.X2[row], t.Y2[row])) r = row;
  };
  int32_t row = OverlayTable.MemberChainHead[2];
  bool upper = false;
  for (int64_t i = 0; i < t.Capacity && t.IsRef(row); ++i) {
    test(row);
    const bool end = row == OverlayTable.MemberChainTail[2] || (selfLinkEnds && t.Link[row] == row);
    if (end) {
      if (upper || t.UpperZoneEnd == 0) break;
      upper = true;
      row = t.UpperZoneEnd;
      continue;
    }
    row = t.Link[row];
  }
}

// The distance of a plan point from the face's origin (X1, -Y1 of its head) along the face's
// direction.
double Dot2(P at, int32_t face, double a) {
  const auto& t = ElementTable;
  return (at.x - t.X1[face]) * CosDeg(a) + (at.y + t.Y1[face]) * -SinDeg(a);
}

// The eaves detail of a roof face found in its profile: the plumb and opposite (or end and seat)
// points of its eaves cut.
struct Eaves {
  int state = 0;  // 0 none, 1 plain eaves, 2 with a profile element, 3 with an end segment
  Vector3 plumb, plumbBeside, opposite, oppositeBeside, seat;
};

void EavesDetail(int32_t face, P at, bool eitherX, Eaves& ev, bool firstFace) {
  auto& t = ElementTable;
  const double a = t.Angle[face];
  const int32_t profile = t.Owner[face];
  const int32_t overlay = static_cast<int32_t>(t.Z1[face]);
  if (!t.IsRef(profile) || !OverlayTableColumns::IsOverlay(overlay) || !t.IsRow(static_cast<int64_t>(face) + 3)) return;
  const double pos = Dot2(at, face, a);
  const bool positive = t.Angle[profile] > 0;
  int32_t g = 0;
  WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], [&](int32_t r) {
    if (t.Owner[r] != face || t.Kind[r] != 145 || (t.Param[r] != 11 && t.Param[r] != 12) || t.State[r] < -2)
      return true;
    auto fits = [&](double x) {
      return positive ? std::fabs(pos - (x - t.X1[face + 3])) < 0.005 : std::fabs(pos - (t.X2[face + 3] - x)) < 0.005;
    };
    const bool match = positive ? fits(t.X1[r]) || (eitherX && fits(t.X2[r])) : fits(t.X2[r]) || (eitherX && fits(t.X1[r]));
    if (match) {
      g = r;
      return false;
    }
    return true;
  });
  if (g == 0) return;
  ev.state = 2;
  ElementBaseLines lines;
  if (!base_lines_detail::ReadElementBaseLines(t.Param[g] == 11 ? g + 5 : g + 4, lines)) return;
  auto m = [&](double s) { return P{t.X1[face] + s * CosDeg(a), -t.Y1[face] - s * SinDeg(a)}; };
  const P beside{SinDeg(a), CosDeg(a)};
  double sb, hb, so, ho;
  if (positive) {
    sb = lines.Ax - t.X1[face + 3], hb = -lines.Ay;
    so = lines.Cx - t.X1[face + 3], ho = -lines.Cy;
  } else {
    sb = t.X2[face + 3] - lines.Bx, hb = -lines.By;
    so = t.X2[face + 3] - lines.Dx, ho = -lines.Dy;
  }
  const P mb = m(sb), mo = m(so);
  ev.plumb = {mb.x, mb.y, hb};
  ev.plumbBeside = {mb.x + beside.x, mb.y + beside.y, hb};
  ev.opposite = {mo.x, mo.y, ho};
  ev.oppositeBeside = {mo.x + beside.x, mo.y + beside.y, ho};
  const int32_t entry = positive ? 13 : 3;
  if (SegmentList.X1[entry] > SegmentListEnd) {
    const double se = positive ? SegmentList.X1[entry] - t.X1[face + 3] : t.X2[face + 3] - SegmentList.X1[entry];
    const double he = -SegmentList.Y1[entry];
    const P me = m(se);
    ev.seat = ev.opposite;
    ev.opposite = {me.x, me.y, he};
    ev.oppositeBeside = {me.x + beside.x, me.y + beside.y, he};
    ev.state = 3;
    if (firstFace) {
      SegA = {static_cast<float>(ev.seat.x), static_cast<float>(ev.seat.y), static_cast<float>(ev.seat.z)};
      SegB.Z = static_cast<float>(he);
    }
  }
}

// The heights of a plan line's two points on the roof face `owner`, through the scratch row.
void Heights(P a, P b, int32_t owner, double& za, double& zb) {
  auto& t = ElementTable;
  const int32_t r = t.Capacity - 1;
  t.X1[r] = static_cast<float>(a.x), t.Y1[r] = static_cast<float>(a.y);
  t.X2[r] = static_cast<float>(b.x), t.Y2[r] = static_cast<float>(b.y);
  t.Kind[r] = 5;
  t.Owner[r] = owner;
  t.State[r] = 1;
  t.Angle[r] = static_cast<float>(SegmentAngle(a.x, a.y, b.x, b.y));
  FlagLinkedRecordSides(r, r);
  za = t.Z1[r];
  zb = t.Z2[r];
}

// A vertical half-plane through two plan points at height z.
struct Plane3 {
  Vector3 p[3];
};
Plane3 Vertical(P x, P y, double z) { return {{{x.x, x.y, z}, {y.x, y.y, z}, {y.x, y.y, z - 0.2}}}; }
Plane3 EavesPlane(const Eaves& ev) { return {{ev.plumb, ev.opposite, ev.plumbBeside}}; }
Plane3 SeatPlane(const Eaves& ev) {
  return {{ev.opposite, ev.seat, {ev.oppositeBeside.x, ev.oppositeBeside.y, ev.opposite.z}}};
}

void Single(int32_t n, const Plane3& pl, const Vector3& ref, int32_t& tail) {
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int16_t flag = 0;
  MemberSubRowOps(n, pl.p[0].x, pl.p[0].y, pl.p[0].z, pl.p[1].x, pl.p[1].y, pl.p[1].z, pl.p[2].x, pl.p[2].y, pl.p[2].z,
                  ref.x, ref.y, ref.z, v1, v2, v3, v4, v5, flag, 1, tail);
}

int16_t Pair(int32_t n, const Plane3& a, const Vector3& ra, const Plane3& b, const Vector3& rb, int32_t& tail) {
  OpArg15 = -11111;
  int16_t flag = 0;
  IntersectPlanesChecked(n, a.p[0].x, a.p[0].y, a.p[0].z, a.p[1].x, a.p[1].y, a.p[1].z, a.p[2].x, a.p[2].y, a.p[2].z,
                         ra.x, ra.y, ra.z, b.p[0].x, b.p[0].y, b.p[0].z, b.p[1].x, b.p[1].y, b.p[1].z, b.p[2].x,
                         b.p[2].y, b.p[2].z, rb.x, rb.y, rb.z, flag, 1, tail);
  MemberCutState = flag;
  return flag;
}

void RebuildBody(int32_t n) {
  int32_t tail = n + 7;
  CollectMemberParts(n, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(n, 0, 0, tail);
}

std::string Hash00(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v));
  std::string s = buf;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (v < 0 && s != ".00") s = "-" + s;
  return s;
}


// ---- Operation 4: hip and valley rafters -------------------------------------------------------

void HipOrValley() {
  auto& t = ElementTable;
  const double alpha1 = OpArg1, alpha2 = OpArg2;
  const P p0{OpArg3, OpArg4}, p1{OpArg5, OpArg6};
  const double phi1 = OpArg7, phi2 = OpArg8, beta1 = OpArg9, beta2 = OpArg10;
  const bool tool = OpArg11 == 1;
  const int32_t e1 = WorkLong2, e2 = WorkLong3;
  if (!t.IsRef(e1) || !t.IsRef(e2)) return;
  const int32_t face1 = t.Owner[e1], face2 = t.Owner[e2];
  const double w = PlanToolParams[0], w1 = PlanToolParams[2], h = PlanToolParams[3];
  if (tool) {
    FoundRecordCount = 0;
    up::DivideRafters(14, face1, e1);
    up::DivideRafters(14, face2, e2);
  }
  const double s1 = w1 / TanDeg(alpha1) > 0 ? 1 : -1, s2 = (w - w1) / TanDeg(alpha2) > 0 ? 1 : -1;
  const double theta = SegmentAngle(p0.x, p0.y, p1.x, p1.y);
  const P u = Dir(theta), nrm{SinDeg(theta), CosDeg(theta)};
  auto d = [&](P x) { return u.x * (x.x - p0.x) + u.y * (x.y - p0.y); };
  int32_t q1, r1, q2, r2;
  Neighbours(e1, theta, 10, 0.035, 0.04, false, q1, r1);
  Neighbours(e2, theta, 10, 0.035, 0.04, false, q2, r2);
  WorkLong10 = e2;
  CurrentOverlay = 2;
  CurrentStorey = UpperStoreyCount;
  // The default outline from the hip line.
  double dirC2 = phi1, distC2 = w1 / SinDeg(alpha1), dirD2 = phi2, distD2 = (w - w1) / SinDeg(alpha2);
  double dirC1 = phi1, distC1 = w1 / SinDeg(alpha1), dirD1 = phi2, distD1 = (w - w1) / SinDeg(alpha2);
  if (RoofValueE > RoofValueD + 0.004) dirC2 = Wrap180(phi2 + 180), distC2 = w1 / SinDeg(alpha2);
  if (RoofValueF > RoofValueD + 0.004) dirD2 = Wrap180(dirC2 + 180), distD2 = (w - w1) / SinDeg(alpha1);
  if (RoofWidth - 0.004 > RoofValueB) dirC1 = Wrap180(phi2 + 180), distC1 = w1 / SinDeg(alpha2);
  if (RoofWidth - 0.001 > RoofValueC) dirD1 = Wrap180(dirC1 + 180), distD1 = (w - w1) / SinDeg(alpha1);
  P c1 = p0 + distC1 * Dir(dirC1), c2 = p1 + distC2 * Dir(dirC2);
  P d1 = p0 + distD1 * Dir(dirD1), d2 = p1 + distD2 * Dir(dirD2);
  P a1 = p0, a2 = p1, b1 = p0, b2 = p1;
  const Line l1{RowLine(e1).p + w1 * nrm, t.Angle[e1]};
  const Line l2{RowLine(e2).p - (w - w1) * nrm, t.Angle[e1]};
  const Line hip1 = RowLine(e1), hip2 = RowLine(e2);
  // The eaves cut points of each face move back along the hip when its corner lies almost at P0.
  double delta1 = 0, delta2 = 0;
  if (q1 != 0 && q2 != 0) {
    delta1 = d(Meet(hip1, RowLine(q1), p0));
    delta2 = d(Meet(hip2, RowLine(q2), p0));
  }
  if (r1 != 0 && r2 != 0) {
    a2 = Meet(hip1, RowLine(r1), a2), c2 = Meet(l1, RowLine(r1), c2);
    b2 = Meet(hip2, RowLine(r2), b2), d2 = Meet(l2, RowLine(r2), d2);
    if (std::fabs(d(b2) - d(a2)) > 0.04) {
      if (d(b2) < d(a2)) {
        a2 = b2, c2 = Meet(l1, RowLine(r2), c2);
      } else {
        b2 = a2, d2 = Meet(l2, RowLine(r1), d2);
      }
    } else {
      const bool rr1 = RightAngle(t.Angle[face1], t.Angle[r1]), rr2 = RightAngle(t.Angle[face2], t.Angle[r2]);
      if (!rr1 && !rr2) {
        c2 = Meet(l1, {a2, t.Angle[face1]}, c2);
        d2 = Meet(l2, {b2, t.Angle[face2]}, d2);
      } else if (rr1 && !rr2) {
        b2 = a2, d2 = Meet(l2, RowLine(r1), d2);
      } else if (!rr1 && rr2) {
        a2 = b2, c2 = Meet(l1, RowLine(r2), c2);
      }
    }
  }
  Eaves ev1, ev2;
  if (q1 != 0 && q2 != 0) {
    a1 = Meet(hip1, RowLine(q1), a1), c1 = Meet(l1, RowLine(q1), c1);
    b1 = Meet(hip2, RowLine(q2), b1), d1 = Meet(l2, RowLine(q2), d1);
    if (std::fabs(d(a1) - d(b1)) > 0.04) {
      if (d(b1) > d(a1)) {
        a1 = b1, c1 = Meet(l1, RowLine(q2), c1);
      } else {
        b1 = a1, d1 = Meet(l2, RowLine(q1), d1);
      }
    } else {
      if (RightAngle(t.Angle[face1], t.Angle[q1])) {
        ev1.state = 1;
        EavesDetail(face1, c1, false, ev1, true);
      }
      if (RightAngle(t.Angle[face2], t.Angle[q2])) {
        ev2.state = 1;
        EavesDetail(face2, d1, false, ev2, false);
      }
    }
  }
  // Eaves cut points of a corner lying almost at P0 move back by that distance (in plan).
  auto moveBack = [&](Eaves& ev, double delta) {
    if (ev.state < 2 || !(std::fabs(delta) < 0.0045)) return;
    const Vector3 m{-delta * u.x, -delta * u.y, 0};
    ev.plumb = ev.plumb + m, ev.plumbBeside = ev.plumbBeside + m;
    ev.opposite = ev.opposite + m, ev.oppositeBeside = ev.oppositeBeside + m, ev.seat = ev.seat + m;
  };
  moveBack(ev1, delta1);
  moveBack(ev2, delta2);
  // The hidden parameter row.
  CurrentOverlay = 1;
  AppendRecord(static_cast<float>(WorkLong5), static_cast<float>(h), static_cast<float>((p0.x + p1.x) / 2),
               static_cast<float>(-(p0.y + p1.y) / 2), static_cast<float>(s1), static_cast<float>(s2),
               static_cast<float>(alpha2), 3, 246, 1);
  if (OverlayTableColumns::IsOverlay(1)) t.Code[t.Count] += 3;
  CurrentOverlay = 2;
  // C on the +n side of the hip; otherwise lines A and B change roles as wholes.
  auto side = [&](P x) { return nrm.x * (x.x - a1.x) + nrm.y * (x.y - a1.y); };
  if (side(c1) < side(d1)) std::swap(a1, b1), std::swap(a2, b2);
  const bool valley = WorkLong5 == -1;
  const int32_t kind = valley ? 151 : 150;
  const double drop = valley ? std::min(w1 * TanDeg(beta1), (w - w1) * TanDeg(beta2)) : 0.0;
  double za1, za2, zb1, zb2, zc1, zc2, zd1, zd2;
  Heights(a1, a2, face1, za1, za2);
  Heights(b1, b2, face1, zb1, zb2);
  Heights(c1, c2, face1, zc1, zc2);
  Heights(d1, d2, face2, zd1, zd2);
  const double ell = PointDistance(a1.x, a1.y, a2.x, a2.y);
  const double sigma = SegmentAngle(0.0, -za1, ell, -za2), ts = TanDeg(sigma), cs = CosDeg(sigma);
  // The reference edge's heights: the hip's height moved across to C along the slope, less the drop.
  const double along1 = u.x * (c1.x - a1.x) + u.y * (c1.y - a1.y), along2 = u.x * (c2.x - a2.x) + u.y * (c2.y - a2.y);
  const double start = za1 + ts * along1 - drop / cs, end = za2 + ts * along2 - drop / cs;
  OpPoint1X = static_cast<float>(c1.x), OpPoint1Y = static_cast<float>(c1.y), OpPoint1Z = static_cast<float>(start);
  OpPoint2X = static_cast<float>(c2.x), OpPoint2Y = static_cast<float>(c2.y), OpPoint2Z = static_cast<float>(end);
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  OpArg2 = static_cast<float>(za2), OpArg3 = static_cast<float>(za1), OpArg4 = static_cast<float>(za1);
  OpArg5 = static_cast<float>(za2), OpArg6 = static_cast<float>(zd2), OpArg7 = static_cast<float>(zd1);
  CreateMemberArgs m;
  const auto f = [](double v) { return static_cast<float>(v); };
  m.X1 = f(c1.x), m.Y1 = f(c1.y), m.Z1 = f(start), m.X2 = f(c2.x), m.Y2 = f(c2.y), m.Z2 = f(end);
  m.Category = kind, m.CodeValue = 3, m.Width = f(w), m.Height = f(h), m.Layer = 0, m.Storey = CurrentStorey;
  m.RefRow = 0;
  m.X3 = f(a2.x), m.Y3 = f(a2.y), m.X4 = f(a1.x), m.Y4 = f(a1.y), m.X5 = f(b1.x), m.Y5 = f(b1.y);
  m.X6 = f(b2.x), m.Y6 = f(b2.y), m.X7 = f(d2.x), m.Y7 = f(d2.y), m.X8 = f(d1.x), m.Y8 = f(d1.y);
  CreateMember(m);
  const int32_t n = m.Result;
  if (n == Create3DMode || n < 11 || !IsMemberHead(n)) return;
  t.Owner[n - 6] = face1, t.Param[n - 6] = face2, t.Owner[n] = face1;
  MemberFrameArgs frame;
  frame.Row = n;
  GetMemberFrame(frame);
  const Vector3 kb{a1.x - 100 * u.x, a1.y - 100 * u.y, za1 - 100 * ts - drop / cs};
  const Vector3 kf{a2.x + 100 * u.x, a2.y + 100 * u.y, za2};
  int32_t tail = n + 7;
  // The foot cut, one half-plane per face.
  const Plane3 foot1 = ev1.state >= 2 ? EavesPlane(ev1) : Vertical(a1, c1, za1);
  const Plane3 foot2 = ev2.state >= 2 ? EavesPlane(ev2) : Vertical(b1, d1, zb1);
  const int16_t footFlag = Pair(n, foot1, kb, foot2, kb, tail);
  // The ridge-end cut.
  if (Pair(n, Vertical(a2, c2, za2), kf, Vertical(b2, d2, za2), kf, tail) == 1) Single(n, Vertical(b2, d2, za2), kf, tail);
  // Face 2's half of the foot when the two-plane call wrote only face 1's (for every eaves state,
  // as the two-plane call treated it).
  if (footFlag == 1) Single(n, foot2, kb, tail);
  // The top planes along both faces.
  const Vector3 wv{MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  const Vector3 ta1{a1.x, a1.y, za1}, tb1{b1.x, b1.y, zb1};
  const Plane3 topA{{{c1.x, c1.y, zc1}, ta1, ta1 + wv}}, topB{{{d1.x, d1.y, zd1}, tb1, tb1 + wv}};
  const Vector3 refA{a2.x, a2.y, za2 + 10}, refB{b2.x, b2.y, za2 + 10};
  if (Pair(n, topA, refA, topB, refB, tail) == 1) Single(n, topB, refB, tail);
  // Seat cuts of eaves details with end segments.
  if (ev1.state == 3 && ev2.state == 3) {
    const bool suppressed = SettingsMatrix(9, 11) < 1 && MemberCutState == 0 && ev1.opposite.z < ev1.seat.z - 0.001 &&
                            ev2.opposite.z < ev2.seat.z - 0.01;
    if (!suppressed && Pair(n, SeatPlane(ev1), kb, SeatPlane(ev2), kb, tail) == 1) Single(n, SeatPlane(ev2), kb, tail);
  } else {
    if (ev1.state == 3 && ev2.state > 0) Single(n, SeatPlane(ev1), kb, tail);
    if (ev2.state == 3 && ev1.state > 0) Single(n, SeatPlane(ev2), kb, tail);
  }
  RebuildBody(n);
  if (WorkLong16 == 0 && tool) {
    up::DivideRafters(13, 0, 0);
    up::DivideRafters(13, 0, 0);
  }
  // The bevel labels of the jack rafters.
  if (!(ShowCheekBevel == 1 || ShowPlumbBevel == 1 || ShowBaseAngle == 1 || ShowMiddleAngle == 1 ||
        ShowMiddleAngleHex == 1))
    return;
  const double pitch1 = t.IsRef(t.Owner[face1]) ? std::fabs(t.Angle[t.Owner[face1]]) : 0.0;
  const double pitch2 = t.IsRef(t.Owner[face2]) ? std::fabs(t.Angle[t.Owner[face2]]) : 0.0;
  const double length = PointDistance(c1.x, c1.y, c2.x, c2.y);
  const bool shortLabels = length < 3.5 && ShowCheekBevel == 1 && ShowPlumbBevel == 1 && ShowBaseAngle == 1 &&
                           ShowMiddleAngle == 1;
  std::string text1 = BevelLabelText(alpha1, pitch1, shortLabels), text2 = BevelLabelText(alpha2, pitch2, shortLabels);
  const int32_t r = n + 4;
  if (std::fabs(t.Angle[r] - SegmentAngle(c1.x, c1.y, c2.x, c2.y)) > 1) std::swap(text1, text2);
  TextAngle = t.Angle[r];
  TextOption = 0;
  const double off = length < 3.5 ? 0.05 : length < 5 ? 0.3 : length < 6 ? 0.5 : 1.0;
  const P along = Dir(TextAngle), across{SinDeg(TextAngle), CosDeg(TextAngle)};
  auto block = [&](const std::string& text, double shift, bool second) {
    if (TextLines.size() < 8) TextLines.resize(8);
    TextLines[0] = text;
    for (int i = 1; i < 8; ++i) TextLines[i].clear();
    OpArg8 = second ? 4711.0f : 0.0f;
    const P at = P{t.X1[r], t.Y1[r]} + off * along - shift * across;
    float x = static_cast<float>(at.x), y = static_cast<float>(-at.y), a3 = 0, a4 = 8, a5 = 0, a6 = 1, a7 = 0, a8 = 0;
    const int32_t head = t.Count + 1;
    if (second) {
      t.Owner[n - 5] = head;
    } else {
      t.Param[n - 5] = head;
    }
    TextRecordOps(x, y, a3, a4, a5, a6, a7, a8, 0);
  };
  block(text2, 0.02, false);
  block(text1, 0.03, true);
}

// ---- Operation 5: the gable rafter ----------------------------------------------------------------

void GableRafter() {
  auto& t = ElementTable;
  const P p0{OpArg3, OpArg4}, p1{OpArg5, OpArg6};
  const double psi = OpArg7, beta = OpArg9;
  const int32_t e = WorkLong2;
  if (!t.IsRef(e)) return;
  const int32_t face = t.Owner[e];
  const double o = PlanToolParams[0], w = PlanToolParams[1], h = PlanToolParams[2];
  const double side = WorkLong7;
  const double theta = SegmentAngle(p0.x, p0.y, p1.x, p1.y);
  const P u = Dir(theta), nrm{SinDeg(theta), CosDeg(theta)};
  int32_t q, r;
  Neighbours(e, theta, 0.001, 0.0035, 0.004, true, q, r);
  WorkLong10 = e;
  CurrentStorey = UpperStoreyCount;
  const Line la{p0 + side * o * nrm, theta}, lc{p0 + side * (o + w) * nrm, theta};
  const Line startLine = q != 0 ? RowLine(q) : Line{p0, psi};
  const Line endLine = r != 0 ? RowLine(r) : Line{p1, psi};
  P a1 = Meet(la, startLine, la.p), c1 = Meet(lc, startLine, lc.p);
  P a2 = Meet(la, endLine, la.p), c2 = Meet(lc, endLine, lc.p);
  if (nrm.x * (a1.x - c1.x) + nrm.y * (a1.y - c1.y) < 0) std::swap(a1, c1), std::swap(a2, c2);
  Eaves ev;
  if (q != 0) {
    const double dq = t.Angle[q] - psi;
    if (std::fabs(dq) < 0.01 || std::fabs(dq + 180) < 0.01 || std::fabs(dq - 180) < 0.01) {
      ev.state = 1;
      EavesDetail(face, c1, true, ev, true);
    }
  }
  CurrentOverlay = 1;
  const double v = (WorkLong5 == 11 && WorkLong7 == 1) || (WorkLong5 != 11 && WorkLong7 != 1) ? 1 : -1;
  AppendRecord(static_cast<float>(v), static_cast<float>(h), static_cast<float>((c1.x + a2.x) / 2),
               static_cast<float>(-(c1.y + a2.y) / 2), static_cast<float>(v), static_cast<float>(v), OpArg1, 3, 246, 1);
  if (OverlayTableColumns::IsOverlay(1)) t.Code[t.Count] += 3;
  CurrentOverlay = 2;
  const double drop = w * TanDeg(beta);
  double zc1, zc2, za1, za2;
  Heights(c1, c2, face, zc1, zc2);
  Heights(a1, a2, face, za1, za2);
  const double ell = PointDistance(a1.x, a1.y, a2.x, a2.y);
  const double sigma = SegmentAngle(0.0, -za1, ell, -za2), ts = TanDeg(sigma), eps = drop / CosDeg(sigma);
  const double lift = WorkLong5 == 12 ? 0.0 : eps;
  OpPoint1X = static_cast<float>(a1.x), OpPoint1Y = static_cast<float>(a1.y), OpPoint1Z = static_cast<float>(za1 + lift);
  OpPoint2X = static_cast<float>(a2.x), OpPoint2Y = static_cast<float>(a2.y), OpPoint2Z = static_cast<float>(za2 + lift);
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  OpArg2 = static_cast<float>(za2), OpArg3 = static_cast<float>(za1), OpArg4 = static_cast<float>(zc1);
  OpArg5 = static_cast<float>(zc2), OpArg6 = static_cast<float>(za2), OpArg7 = static_cast<float>(za1);
  CreateMemberArgs m;
  const auto f = [](double x) { return static_cast<float>(x); };
  m.X1 = f(c1.x), m.Y1 = f(c1.y), m.Z1 = f(zc1), m.X2 = f(c2.x), m.Y2 = f(c2.y), m.Z2 = f(zc2);
  m.Category = 152, m.CodeValue = 3, m.Width = f(w), m.Height = f(h), m.Layer = 0, m.Storey = CurrentStorey;
  m.X3 = f(a2.x), m.Y3 = f(a2.y), m.X4 = f(a1.x), m.Y4 = f(a1.y), m.X5 = f(a1.x), m.Y5 = f(a1.y);
  m.X6 = f(a2.x), m.Y6 = f(a2.y), m.X7 = f(c2.x), m.Y7 = f(c2.y), m.X8 = f(c1.x), m.Y8 = f(c1.y);
  CreateMember(m);
  const int32_t n = m.Result;
  if (n == Create3DMode || n < 11 || !IsMemberHead(n)) return;
  t.Owner[n] = face;
  if (WorkLong7 == 1) {
    t.Owner[n - 6] = face, t.Param[n - 6] = 0;
  } else {
    t.Owner[n - 6] = 0, t.Param[n - 6] = face;
  }
  t.Param[n - 9] = 41;
  t.Owner[n - 9] = e;
  // Kb lies 100 back down the rafter, from its start height (the height of A1).
  const Vector3 kb{a1.x - 100 * u.x, a1.y - 100 * u.y, za1 - 100 * ts - eps};
  const Vector3 kf{a2.x + 100 * u.x, a2.y + 100 * u.y, za2};
  int32_t tail = n + 7;
  Single(n, ev.state >= 2 ? EavesPlane(ev) : Vertical(a1, c1, za1), kb, tail);
  Single(n, Vertical(a2, c2, za2), kf, tail);
  Single(n, {{{c1.x, c1.y, zc1}, {c2.x, c2.y, zc2}, {a2.x, a2.y, za2}}}, {a2.x, a2.y, za2 + 10}, tail);
  if (ev.state == 3) {
    Single(n, {{{ev.oppositeBeside.x, ev.oppositeBeside.y, ev.opposite.z}, ev.seat, ev.seat + Vector3{SinDeg(t.Angle[face]), CosDeg(t.Angle[face]), 0}}},
           kb, tail);
  }
  RebuildBody(n);
}

}  // namespace hip_rafters_detail

std::string BevelLabelText(double alpha, double pitch, bool shortLabels) {
  using namespace hip_rafters_detail;
  const double cheek = std::fabs(AtnDeg(TanDeg(alpha) / CosDeg(pitch)));
  const double middle = AtnDeg(TanDeg(pitch) * CosDeg(cheek));
  const double plan = alpha > 90 ? 180 - alpha : alpha;
  const auto label = [&](int shortText, int longText) { return UiText[shortLabels ? shortText : longText]; };
  std::string s;
  if (ShowPlumbBevel == 1) s += label(463, 467) + Hash00(pitch) + "° ";
  if (ShowCheekBevel == 1) s += label(462, 466) + Hash00(cheek) + "° ";
  if (ShowBaseAngle == 1) s += label(464, 468) + Hash00(plan) + "° ";
  if (ShowMiddleAngle == 1) s += label(465, 469) + Hash00(middle) + "°";
  return s;
}

void CutBevelOps() {
  using namespace hip_rafters_detail;
  const int op = static_cast<int>(std::lround(OpCode));
  switch (op) {
    case 1:
      DrawHipRafterDetail();
      break;
    case 2:
      DrawHipRafterProcessingMarks();
      break;
    case 3:
      DrawHipRafterFaceOutlines();
      break;
    case 4:
      HipOrValley();
      break;
    case 5:
      GableRafter();
      break;
    default:
      break;
  }
}

}  // namespace vovida
