// One rafter on a twisted roof face at a clicked point: its top follows the face, which is not
// plane, so the rafter's section is taken from the two marks' profiles at its centre and at both
// sides, its ends are cut square to the profile lines there, and its top is cut along the diagonal
// where the face twists.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "roof/rafter_division.h"
#include "roof/twisted_face.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {
namespace twisted_face {
namespace {

// The profile rafter's depth of mark m: the second end of the row two below from the rafter's line.
double RafterDepth(const Mark& m) {
  const auto& t = ElementTable;
  const int32_t R = m.rafter;
  if (!t.IsRef(R) || !t.IsRef(R + 2)) return 0;
  const double b = t.Angle[R];
  return std::fabs(CosDeg(b) * (t.Y1[R] - t.Y2[R + 2]) + SinDeg(b) * (t.X1[R] - t.X2[R + 2]));
}

// The section height: the larger depth of the two profiles, in whole centimetres.
double SectionHeight(const Pair& pair) {
  return RoundHalfEven(100 * std::max(RafterDepth(pair.P), RafterDepth(pair.Q))) / 100.0;
}

Vector3 At(Point p, double z) { return {p.x, p.y, z}; }
Vector3 Raised(const Vector3& p, double dz) { return {p.x, p.y, p.z + dz}; }

struct Rafter {
  Vector3 S1s, S1e, S2s, S2e;  // the top corners of side 1 and side 2 at the start and the end
  Vector3 T1, T2, B1, B2;      // the start and end of the top and the bottom line of the end cuts
  Vector3 S1s0, S1e0;
  Point n;                     // the across direction for the plane test
};

// Side 1's top corners kept above side 2's plane: a corner that would lie under it is moved onto it.
void KeepTopPlane(Rafter& r, double w) {
  r.S1s0 = r.S1s, r.S1e0 = r.S1e;
  Vector3 N{};
  const Vector3 across{r.S1s.x - w * r.n.x, r.S1s.y - w * r.n.y, r.S1s.z};
  PlaneNormal(r.S1s, across, r.S1e, N);
  if (Dot(N, r.S1s - r.S2s) <= 0) r.S1s = {r.S2s.x + w * r.n.x, r.S2s.y + w * r.n.y, r.S2s.z};
  if (Dot(N, r.S1e - r.S2e) <= 0) r.S1e = {r.S2e.x + w * r.n.x, r.S2e.y + w * r.n.y, r.S2e.z};
}

// A parallel pair: sections interpolated across the gap between the two marks.
bool ParallelRafter(const Pair& pair, Point side1, double w, Rafter& r) {
  const auto& t = ElementTable;
  Mark m1 = pair.P, m2 = pair.Q;
  const Point nP = N(pair.P.a);
  if (Dot(nP, Minus(pair.P.at, pair.Q.at)) > 0) std::swap(m1, m2);
  const double gap = Dot(nP, Minus(m1.at, m2.at));
  if (std::fabs(gap) < 1e-9) return false;
  const double shift = Dot(U(pair.P.a), Minus(m1.at, m2.at));
  const Point u = U(m1.a), n = N(m1.a);
  const Line top1 = ReadLine(m1, m1.rafter), bottom1 = ReadLine(m1, m1.rafter + 2);
  const Line top2 = ReadLine(m2, m2.rafter), bottom2 = ReadLine(m2, m2.rafter + 2);
  (void)t;
  const auto section = [&](Point c, const Line& a, const Line& b, Vector3& s, Vector3& e) {
    const double across = Dot(n, Minus(m1.at, c));
    const double f = across / gap;
    const Point m = Minus(Minus(m1.at, Scale(n, across)), Scale(u, f * shift));
    s = At(Plus(m, Scale(u, a.d1 + f * (b.d1 - a.d1))), a.h1 + f * (b.h1 - a.h1));
    e = At(Plus(m, Scale(u, a.d2 + f * (b.d2 - a.d2))), a.h2 + f * (b.h2 - a.h2));
  };
  const Point side2 = Minus(side1, Scale(nP, w));
  const Point centre = Scale(Plus(side1, side2), 0.5);
  section(centre, top1, top2, r.T1, r.T2);
  section(centre, bottom1, bottom2, r.B1, r.B2);
  section(side1, top1, top2, r.S1s, r.S1e);
  section(side2, top1, top2, r.S2s, r.S2e);
  r.n = nP;
  KeepTopPlane(r, w);
  return true;
}

// A fanned pair: the footprint from the rafter extent, each corner lifted onto the fan's profile.
bool FannedRafter(const Pair& pair, double w, Rafter& r, float& a1, float& a2, float& a3, float& a4) {
  Fan fan;
  if (!BuildFan(pair, fan)) return false;
  const double tool = ToolAngle;
  Point start{SnapX, SnapY};
  if (ToolSide < 0) start = Plus(start, Scale(N(tool), w));
  start = Minus(start, Scale(N(tool), ToolSide * (BandDistanceOn ? BandDistance : 0.0)));
  float x = static_cast<float>(start.x), y = static_cast<float>(start.y), third = 0;
  DivideRafters(x, y, third, a4, 20);
  if (MachValueB == -10000) {
    MachValueB = 0;
    return false;
  }
  const Point p{x, y}, ut = U(tool), nt = N(tool);
  const Point F[7] = {{},
                      Plus(p, Scale(ut, MachValueB)),
                      Plus(p, Scale(ut, RoofValueC)),
                      Minus(Plus(p, Scale(ut, RoofValueD)), Scale(nt, w)),
                      Minus(Plus(p, Scale(ut, RoofValueB)), Scale(nt, w)),
                      Plus(p, Scale(ut, MachValueB)),
                      Plus(p, Scale(ut, RoofValueC))};
  const Line topP = ReadLine(pair.P, pair.P.rafter), topQ = ReadLine(pair.Q, pair.Q.rafter);
  const Line botP = ReadLine(pair.P, pair.P.rafter + 2), botQ = ReadLine(pair.Q, pair.Q.rafter + 2);
  Vector3 pts[7];
  double lastT = tool;
  for (int b = 1; b <= 6; ++b) {
    double ang = AngleTo(F[b], fan.I);
    if (ang - fan.mean > 180.0001) ang -= 360;
    if (ang - fan.mean < -179.999) ang += 360;
    const double f = (ang - pair.P.a) / fan.span;
    const Point c = Minus(fan.I, Scale(U(ang), fan.rP + f * (fan.rQ - fan.rP)));
    const Line& a = b <= 4 ? topP : botP;
    const Line& q = b <= 4 ? topQ : botQ;
    const bool atStart = b == 1 || b == 4 || b == 5;
    const double d = atStart ? a.d1 + f * (q.d1 - a.d1) : a.d2 + f * (q.d2 - a.d2);
    const double h = atStart ? a.h1 + f * (q.h1 - a.h1) : a.h2 + f * (q.h2 - a.h2);
    pts[b] = At(Plus(c, Scale(U(ang), d)), h);
    PointBuffer.X[5000 + b] = static_cast<float>(pts[b].x);
    PointBuffer.Y[5000 + b] = static_cast<float>(pts[b].y);
    PointBuffer.Z[5000 + b] = static_cast<float>(pts[b].z);
    lastT = ang;
  }
  r.S1s = pts[1], r.S1e = pts[2], r.S2e = pts[3], r.S2s = pts[4];
  r.B1 = pts[5], r.B2 = pts[6];
  r.T1 = r.S1s, r.T2 = r.S1e;
  r.n = N(lastT);
  KeepTopPlane(r, w);
  a1 = static_cast<float>(pts[6].x), a2 = static_cast<float>(pts[6].y), a3 = static_cast<float>(pts[6].z);
  return true;
}

}  // namespace

void TwistedFaceRafter(const Pair& pair, float& a1, float& a2, float& a3, float& a4) {
  auto& t = ElementTable;
  const double w = PickedHeight;
  Rafter r;
  const bool ok = pair.parallel ? ParallelRafter(pair, {a1, a2}, w, r) : FannedRafter(pair, w, r, a1, a2, a3, a4);
  if (!ok) return;
  const double H = SectionHeight(pair);
  WorkLong19 = WorkLong21 = 0;
  OpPoint1X = static_cast<float>(r.S1s.x), OpPoint1Y = static_cast<float>(r.S1s.y), OpPoint1Z = static_cast<float>(r.S1s.z);
  OpPoint2X = static_cast<float>(r.S1e.x), OpPoint2Y = static_cast<float>(r.S1e.y), OpPoint2Z = static_cast<float>(r.S1e.z);
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  OpArg2 = OpArg3 = OpArg4 = OpArg5 = OpArg6 = OpArg7 = 0;
  CreateMemberArgs m;
  m.X1 = static_cast<float>(r.S1s.x), m.Y1 = static_cast<float>(r.S1s.y), m.Z1 = static_cast<float>(r.S1s.z);
  m.X2 = static_cast<float>(r.S1e.x), m.Y2 = static_cast<float>(r.S1e.y), m.Z2 = static_cast<float>(r.S1e.z);
  m.Category = 10, m.CodeValue = 3;
  m.Width = static_cast<float>(w), m.Height = static_cast<float>(H);
  const Vector3* corners[6] = {&r.S2e, &r.S2s, &r.S1s, &r.S1e, &r.S2e, &r.S2s};
  float* xy[6][2] = {{&m.X3, &m.Y3}, {&m.X4, &m.Y4}, {&m.X5, &m.Y5}, {&m.X6, &m.Y6}, {&m.X7, &m.Y7}, {&m.X8, &m.Y8}};
  for (int i = 0; i < 6; ++i) *xy[i][0] = static_cast<float>(corners[i]->x), *xy[i][1] = static_cast<float>(corners[i]->y);
  CreateMember(m);
  const int32_t g = m.Result;
  if (g < 8 || g >= t.Capacity - 10 || !t.IsRow(static_cast<int64_t>(g) + 1) || t.Kind[g + 1] != -1) return;
  MemberFrameArgs fr;
  fr.Row = g;
  GetMemberFrame(fr);
  const Vector3 W{MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  const Vector3 e0 = r.S1s - 100.0 * W, e1 = r.S1e + 100.0 * W;
  int32_t tail = g + 7;
  int flag = 0;
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  auto cut = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& q) {
    MemberSubRowOps(g, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, q.x, q.y, q.z, v1, v2, v3, v4, v5, flag, 1, tail);
  };
  // The end cuts square to the profile lines at the centre (parallel) or through the footprint.
  if (pair.parallel) {
    cut(r.S2s, r.T1, r.B1, e0);
    cut(r.S2e, r.T2, r.B2, e1);
  } else {
    cut(r.S2s, r.B1, r.S1s, e0);
    cut(r.S2e, r.B2, r.S1e, e1);
  }
  // The top diagonal where the face twists.
  const Vector3 up0 = Raised(r.S1s0, 100);
  auto check = [&](const Vector3& a1p, const Vector3& a2p, const Vector3& a3p, const Vector3& b1p, const Vector3& b2p,
                   const Vector3& b3p) {
    int state = -1111;
    OpArg15 = -11111;
    IntersectPlanesChecked(g, a1p.x, a1p.y, a1p.z, a2p.x, a2p.y, a2p.z, a3p.x, a3p.y, a3p.z, r.S2s.x, r.S2s.y, r.S2s.z,
                           b1p.x, b1p.y, b1p.z, b2p.x, b2p.y, b2p.z, b3p.x, b3p.y, b3p.z, up0.x, up0.y, up0.z, state, 5,
                           tail);
    return state;
  };
  const int first = check(r.S1s0, r.S1e0, r.S2e, up0, r.S2e, r.S1s0);
  if (first != 0) {
    if (check(r.S1s0, r.S1e0, r.S2s, up0, r.S2e, r.S1e0) == 1) cut(r.S2e, r.S1e0, r.S2s, up0);
  } else if (check(r.S1s0, r.S1e0, r.S2e, up0, r.S2e, r.S1s0) == 1) {
    cut(r.S2e, r.S1s0, r.S2s, up0);
  }
  CollectMemberParts(g, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(g, 0, 0, tail);
  MemberCreatedFlag = 1;
}

}  // namespace twisted_face
}  // namespace vovida
