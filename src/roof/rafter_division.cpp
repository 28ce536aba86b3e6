#include "roof/rafter_division.h"
#include "roof/rafter_division_parts.h"
#include "roof/rafter_takeover.h"
#include "roof/twisted_face.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "geometry/member_frame.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {
namespace rafter_division {

bool ReadFace(int32_t P, Face& f) {
  const auto& t = ElementTable;
  if (!t.IsRef(P) || !t.IsRef(P + 3)) return false;
  f.P = P;
  f.R = t.Owner[P];
  if (f.R < 6 || !t.IsRef(f.R + 2)) return false;
  const int32_t R = f.R;
  f.A = t.Angle[P];
  f.alpha = t.Angle[R];
  f.positive = f.alpha > 0;
  f.ref = f.positive ? t.X1[P + 3] : t.X2[P + 3];
  const int32_t line = R - 5;
  if (f.positive) {
    f.d1 = f.K(t.X1[line]), f.h1 = -t.Y1[line], f.d2 = f.K(t.X2[line]), f.h2 = -t.Y2[line];
  } else {
    f.d1 = f.K(t.X2[line]), f.h1 = -t.Y2[line], f.d2 = f.K(t.X1[line]), f.h2 = -t.Y1[line];
  }
  f.S = std::fabs(CosDeg(f.alpha) * (t.Y2[R + 2] - t.Y1[R]) + SinDeg(f.alpha) * (t.X2[R + 2] - t.X1[R]));
  f.wall = RowOf(t.Z2[P]);
  double beta = -f.A - 90;
  if (beta < -179.999) beta += 360;
  f.m = SinDeg(beta);
  f.o = CosDeg(beta);
  return true;
}


// The extent of the rafter whose first edge has its foot at (fx, fy) (steps 2, 4 and 5 of the
// plain case); strict: edges parallel to the rafter (|N - G| <= 0.001) are skipped.
Extent Clip(const Face& f, double fx, double fy, bool strict) {
  const auto& t = ElementTable;
  Extent x;
  x.fx = fx, x.fy = fy;
  x.B = x.E = f.d1;
  x.C = x.D = f.d2;
  const double w = PickedHeight;
  const double R0 = f.T(fx, fy), I = f.Sx(fx, fy), O = I + w, mid = (I + O) / 2;
  double smin = 1e30, smax = -1e30;
  const auto& pa = RoofFaceValues.A;
  const auto& pb = RoofFaceValues.B;
  const int32_t last = std::min<int32_t>(FaceCount + 1, static_cast<int32_t>(pa.size()) - 1);
  for (int32_t i = 2; i <= last; ++i) {
    const double G = f.Sx(pa[i - 1], pb[i - 1]), J = f.T(pa[i - 1], pb[i - 1]);
    const double N = f.Sx(pa[i], pb[i]), X = f.T(pa[i], pb[i]);
    smin = std::min({smin, G, N});
    smax = std::max({smax, G, N});
    if (strict && std::fabs(N - G) <= 0.001) continue;
    if (N == G) continue;
    auto at = [&](double s) { return J + (X - J) * (s - G) / (N - G); };
    if (G < N && G < mid && mid < N) {
      if (std::fabs(X - J) < 0.001) x.C = x.D = J - R0;
      else x.C = at(I) - R0, x.D = at(O) - R0;
    } else if (N <= G && N < mid && mid < G) {
      if (std::fabs(X - J) < 0.001) x.B = x.E = J - R0;
      else x.B = at(I) - R0, x.E = at(O) - R0;
    }
  }
  if (mid > smax || mid < smin) {
    x.missed = true;
    return x;
  }
  // Walls, hips and valleys of the face.
  for (size_t k = 1; k < MemberList.size() && k <= 150 && MemberList[k] != 0; ++k) {
    const int32_t M = MemberList[k];
    if (!t.IsRef(M) || M < 12) continue;
    int32_t seg = 0;
    double U = 0;
    if (t.Kind[M] > 149) {
      int32_t H = t.Owner[M - 6] == f.P ? 0 : 6;
      const int32_t flagRow = t.Kind[M - 7] == 282 ? M - 11 : M - 7;
      U = H == 0 ? t.X2[flagRow] : t.Y2[flagRow];
      if (t.Kind[M] == 153) {
        U = strict ? 3 : M;
        H = t.Angle[M - 6] > 0 ? 0 : 2;
      }
      seg = M + H;
    } else {
      seg = t.Owner[M - 1] == f.P ? M - 1 : M - 2;
      U = t.Param[seg];
    }
    if (!t.IsRef(seg)) continue;
    double ta = f.T(t.X1[seg], t.Y1[seg]), sa = f.Sx(t.X1[seg], t.Y1[seg]);
    double tb = f.T(t.X2[seg], t.Y2[seg]), sb = f.Sx(t.X2[seg], t.Y2[seg]);
    if (tb > ta) std::swap(ta, tb), std::swap(sa, sb);
    const double d0 = ta - R0, V = sa, d6 = tb - R0, W = sb;
    if (std::fabs(d6 - d0) <= 0.0001 || std::fabs(W - V) <= 0.0001) continue;
    const double dU = V - d0 * (V - W) / (d0 - d6);
    const double Qs = (d0 - d6) / (V - W);
    auto Kf = [&](double s) { return Qs * (s - dU); };
    const bool capsTop = t.IsRef(f.R + 1) && t.Kind[f.R + 1] == 12;
    auto apply = [&](double value, double& upper, double& lower) {
      if (U == 1) {
        if (capsTop || value < upper) upper = value;
      } else if (value > lower) {
        lower = value;
        x.lifted = U > 1 ? static_cast<int32_t>(U) : 1;
      }
    };
    if ((V > W && W < I && I < V) || (V <= W && V < I && I < W)) apply(Kf(I), x.C, x.B);
    if ((V > W && I > W && O < V) || (V <= W && I < W && O > V)) apply(Kf(O), x.D, x.E);
  }
  return x;
}

// The first ridge slot whose profile x lies within 0.005 of C (0 none).
int32_t RidgeMember(const Face& f, double C) {
  const auto& t = ElementTable;
  for (int32_t k = 101; k <= CollectedCountB && k < static_cast<int32_t>(EdgeList.Flags.size()); ++k) {
    const int32_t row = EdgeList.Flags[k];
    if (!t.IsRef(row) || row < 4) continue;
    const double x = f.positive ? f.K(t.X1[row - 1]) : f.ref - t.X1[row - 3];
    if (std::fabs(C - x) < 0.005) return row;
  }
  return 0;
}

void Extent20(float& x, float& y) {
  Face f;
  if (!ReadFace(CurrentRefRecord, f)) return;
  double fx = x, fy = y;
  ProjectPointOntoRecordLine(f.wall, x, y, fx, fy);
  x = static_cast<float>(fx), y = static_cast<float>(fy);
  Extent e = Clip(f, fx, fy, true);
  if (e.missed) {
    MachValueB = -10000;
    return;
  }
  if (std::fabs(e.D - e.C) < 0.001) {
    const int32_t ridge = RidgeMember(f, e.C);
    (void)ridge;  // the ridge member's base line is read with the purlins of the profile
  }
  MachValueB = static_cast<float>(e.B);
  RoofValueB = static_cast<float>(e.E);
  RoofValueC = static_cast<float>(e.C);
  RoofValueD = static_cast<float>(e.D);
  RoofValueE = static_cast<float>(f.Z(e.B));
  RoofValueF = static_cast<float>(f.Z(e.C));
  MachValueA = static_cast<float>(f.S);
}

void Point(const Face& f, double fx, double fy, double d, double& x, double& y) {
  x = fx + d * f.UX();
  y = fy + d * f.UY();
}

// The lower cut points of a rafter whose lower end was lifted by the member `member` (kind 153): the
// rafter's lower end against the member's side, on each of the rafter's two bottom edges. False when
// the rafter's axis is shorter than 0.001 (no rafter can be made).
bool CutAgainstMember(int32_t member, double L1x, double L1y, double zl, double U1x, double U1y, double zu,
                      double nx, double ny, double w, double S, double& c1x, double& c1y, double& c2x,
                      double& c2y) {
  const auto& t = ElementTable;
  const Vector3 a{L1x, L1y, zl}, b{U1x, U1y, zu};
  const Vector3 e = b - a;
  const double L = Length(e);
  if (L < 0.001) return false;
  const Vector3 eu = (1.0 / L) * e;
  // v: horizontal, square to the axis, pointing to the rafter's first side (the second side lies
  // at -w v); tt: square to the axis and to v, pointing up (the bottom lies at -|S| tt).
  Vector3 v{};
  PlaneNormal(a, a + eu, a - Vector3{0, 0, 10}, v);
  if (v.x * nx + v.y * ny < 0) v = -v;
  Vector3 tt{};
  PlaneNormal(eu, v, Vector3{}, tt);
  if (tt.z < 0) tt = -tt;
  MemberFrameArgs fr;
  fr.Row = member;
  GetMemberFrame(fr);
  Vector3 p, q, r;
  if (t.IsRef(member - 6) && t.Angle[member - 6] < 0) {
    p = {fr.A0X, fr.A0Y, fr.A0Z}, q = {fr.A1X, fr.A1Y, fr.A1Z}, r = {fr.C0X, fr.C0Y, CutPoint.Z1};
  } else {
    p = {fr.B0X, fr.B0Y, CutPoint.Y1}, q = {fr.B1X, fr.B1Y, CutPoint.X1}, r = {fr.D0X, fr.D0Y, CutPoint.Z2};
  }
  const Vector3 down = std::fabs(S) * tt;
  const Vector3 a1 = a - down, b1 = b - down, a2 = a1 - w * v, b2 = b1 - w * v;
  Vector3 x1{L1x, L1y, zl}, x2{L1x - w * nx, L1y - w * ny, zl};
  LinePlanePoint(a1, b1, r, p, q, x1);
  LinePlanePoint(a2, b2, r, p, q, x2);
  c1x = x1.x, c1y = x1.y, c2x = x2.x, c2y = x2.y;
  return true;
}

// One rafter at the point (x, y): created (refit 0) or rewritten in place (refit = its head row).
void FitRafter(float& x, float& y, int32_t c1, int32_t refit) {
  auto& t = ElementTable;
  if (refit == 0) {
    // A rafter on a twisted face is built from the two marks' profiles.
    twisted_face::Pair pair;
    if (twisted_face::ReadPair(CurrentRefRecord, pair)) {
      float third = static_cast<float>(c1), fourth = 0;
      int32_t mode = 5;
      TwistedFaceMembers(x, y, third, fourth, mode);
      WorkLong19 = WorkLong21 = 0;
      return;
    }
  }
  Face f;
  if (!ReadFace(CurrentRefRecord, f)) return;
  double fx = x, fy = y;
  ProjectPointOntoRecordLine(f.wall, x, y, fx, fy);
  Extent e = Clip(f, fx, fy, false);
  if (e.missed && refit == 0) return;
  const double w = PickedHeight;
  const double f2x = fx - w * f.NX(), f2y = fy - w * f.NY();
  double zl = f.Z(e.B), zu = f.Z(e.C);
  if (zl > zu && refit == 0) {
    std::swap(e.B, e.C);
    std::swap(e.D, e.E);
    std::swap(zl, zu);
  }
  double L1x, L1y, U1x, U1y, U2x, U2y, L2x, L2y;
  Point(f, fx, fy, e.B, L1x, L1y);
  Point(f, fx, fy, e.C, U1x, U1y);
  Point(f, f2x, f2y, e.D, U2x, U2y);
  Point(f, f2x, f2y, e.E, L2x, L2y);
  // The cut points of both ends (first edge, second edge); the ends' own corners unless an end
  // lies on a member of the profile.
  double cu1x = U1x, cu1y = U1y, cu2x = U2x, cu2y = U2y, cl1x = L1x, cl1y = L1y, cl2x = L2x, cl2y = L2y;
  const int32_t ridge = std::fabs(e.D - e.C) < 0.001 ? RidgeMember(f, e.C) : 0;
  // Rafters of a linked profile rafter are built with the roof face.
  if (refit == 0 && t.IsRef(f.R + 2) && t.Param[f.R + 1] == 4114 && t.Z1[f.R + 2] > CurrentOwnerRecord) {
    OpPoint1X = static_cast<float>(fx), OpPoint1Y = static_cast<float>(fy);
    OpArg1 = static_cast<float>(e.B), OpArg2 = static_cast<float>(e.C);
    OpArg3 = static_cast<float>(e.E), OpArg4 = static_cast<float>(e.D);
    OpCode = 15;
    up::RoofFaceOps();
    WorkLong19 = WorkLong21 = 0;
    return;
  }
  // The upper end on the profile's top member (the ridge member found above, else the profile
  // rafter): the top corner at the member's base line end, the cut down to its opposite line.
  bool upperCut = false;
  if ((std::fabs(f.d2 - e.C) < 0.001 && std::fabs(f.d2 - e.D) < 0.001) || (std::fabs(e.D - e.C) < 0.001 && ridge)) {
    ElementBaseLines bl;
    if (base_lines_detail::ReadElementBaseLines(ridge ? ridge : f.R, bl)) {
      const double top = f.positive ? f.K(bl.Bx) : f.K(bl.Ax), cut = f.positive ? f.K(bl.Cx) : f.K(bl.Dx);
      zu = f.positive ? -bl.By : -bl.Ay;
      Point(f, fx, fy, top, U1x, U1y);
      Point(f, f2x, f2y, top, U2x, U2y);
      Point(f, fx, fy, cut, cu1x, cu1y);
      Point(f, f2x, f2y, cut, cu2x, cu2y);
      const int entry = f.positive ? 3 : 13;
      if (SegmentList.X1[entry] > SegmentListEnd) {
        const double k = f.K(SegmentList.X1[entry]);
        double ax, ay, bx, by;
        Point(f, fx, fy, k, ax, ay);
        Point(f, f2x, f2y, k, bx, by);
        SegProjA = {static_cast<float>(ax), static_cast<float>(ay)};
        SegProjB = {static_cast<float>(bx), static_cast<float>(by)};
        SegDepth = SegDepth2 = -SegmentList.Y1[entry];
        SegmentList.X1[entry] = SegmentListEnd;
        upperCut = true;
      }
    }
  }
  // The lower end on an eaves member of the profile (square lower ends only).
  int32_t lowerCut = 0, row = 0;
  if (c1 > 0 && std::fabs(e.E - e.B) < 0.001) {
    for (int32_t k = 1; k <= std::min(c1, 99) && k < static_cast<int32_t>(EdgeList.Flags.size()); ++k) {
      const int32_t r = EdgeList.Flags[k];
      if (!t.IsRef(r)) continue;
      if (std::fabs(f.K(t.X1[r]) - e.B) < 0.005 || std::fabs(f.K(t.X2[r]) - e.B) < 0.005) {
        row = r;
        break;
      }
    }
    if (row && t.Kind[row] == 145) {
      // A boarding (parameter 11) ends the rafter where the profile rafter five rows on ends;
      // any other eaves member by its own base line four rows on.
      const int32_t base = t.Param[row] == 11 && t.IsRef(row + 5) ? row + 5 : row + 4;
      ElementBaseLines bl;
      if (base_lines_detail::ReadElementBaseLines(base, bl)) {
        const double low = f.positive ? f.K(bl.Ax) : f.K(bl.Bx), cut = f.positive ? f.K(bl.Dx) : f.K(bl.Cx);
        zl = f.positive ? -bl.Ay : -bl.By;
        Point(f, fx, fy, low, L1x, L1y);
        Point(f, f2x, f2y, low, L2x, L2y);
        Point(f, fx, fy, cut, cl1x, cl1y);
        Point(f, f2x, f2y, cut, cl2x, cl2y);
        const int entry = f.positive ? 13 : 3;
        if (SegmentList.X1[entry] > SegmentListEnd) {
          const double k = f.K(SegmentList.X1[entry]);
          double ax, ay, bx, by;
          Point(f, fx, fy, k, ax, ay);
          Point(f, f2x, f2y, k, bx, by);
          const float h = -SegmentList.Y1[entry];
          SegA = {static_cast<float>(ax), static_cast<float>(ay), h};
          SegB = {static_cast<float>(bx), static_cast<float>(by), h};
          lowerCut = 1;
        }
      }
    } else if (row && row > 1) {
      // A line of a stepped eaves: the cut at its joint with the line before it, stepped down to
      // that line's far end when the line before is a step (kind 16 or 19).
      auto near = [](double a, double b) { return std::fabs(a - b) < 0.001; };
      const int32_t p = row - 1;
      auto joined = [&](double x, double y) {
        return (near(x, t.X1[p]) && near(y, t.Y1[p])) || (near(x, t.X2[p]) && near(y, t.Y2[p]));
      };
      const bool firstJoined = joined(t.X1[row], t.Y1[row]);
      const double jx = firstJoined ? t.X1[row] : t.X2[row];
      double b = f.K(jx);
      const bool step = (t.Kind[p] == 16 || t.Kind[p] == 19) &&
                        (!near(t.X1[p], t.X2[p]) || !near(t.Y1[p], t.Y2[p]));
      if (step) {
        const bool pFirstJoined = (near(t.X1[p], t.X1[row]) && near(t.Y1[p], t.Y1[row])) ||
                                  (near(t.X1[p], t.X2[row]) && near(t.Y1[p], t.Y2[row]));
        const double ex = pFirstJoined ? t.X2[p] : t.X1[p], ey = pFirstJoined ? t.Y2[p] : t.Y1[p];
        b = f.K(ex);
        double ax, ay, bx, by;
        const double kj = f.K(jx);
        Point(f, fx, fy, kj, ax, ay);
        Point(f, f2x, f2y, kj, bx, by);
        SegA = {static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(-ey)};
        SegB = {static_cast<float>(bx), static_cast<float>(by), static_cast<float>(-ey)};
        lowerCut = 1;
      }
      Point(f, fx, fy, b, cl1x, cl1y);
      Point(f, f2x, f2y, b, cl2x, cl2y);
    }
  }
  // A lower end lifted by a hip or valley member of kind 153 is cut against that member's side.
  bool buildable = true;
  if (row == 0 && e.lifted > 1 && t.IsRef(e.lifted) && t.Kind[e.lifted] == 153)
    buildable = CutAgainstMember(e.lifted, L1x, L1y, zl, U1x, U1y, zu, f.NX(), f.NY(), w, f.S, cl1x, cl1y, cl2x,
                                 cl2y);
  double a = f.A;
  int32_t hf = 0, he = 0;
  if (a > 90) a -= 180, hf = he = 1;
  else if (a < -89.999) a += 180, hf = he = 1;
  const double cosA = std::fabs(CosDeg(f.alpha)) > 1e-9 ? CosDeg(f.alpha) : 1e-9;
  // The profile rafter's own ends, read like the face line.
  const double e1 = f.positive ? f.K(t.X1[f.R]) : f.K(t.X2[f.R]);
  const double e2 = f.positive ? f.K(t.X2[f.R]) : f.K(t.X1[f.R]);
  // The dimension row, then the two labels (or their placeholders): the dimension row is always the
  // twelfth row before the member's head.
  const float fa = static_cast<float>(a);
  const int32_t savedStorey = CurrentStorey;
  int32_t dimension = 0;
  if (refit == 0) {
  AppendRecord(static_cast<float>((std::max(e.C, e.D) - std::min(e.B, e.E)) / cosA), 0, static_cast<float>(L1x),
               static_cast<float>(-L1y), static_cast<float>(U1x), static_cast<float>(-U1y), fa, 8, 226, 1);
  dimension = t.Count;
  t.State[dimension] = StateDeleted;
  CurrentStorey = UpperStoreyCount;
  auto label = [&](double z1, double px, double py) {
    AppendRecord(static_cast<float>(z1), 0, static_cast<float>(px), static_cast<float>(-py), 0,
                 static_cast<float>(250 - 550 * he), fa, 8, static_cast<float>(227 + hf), 1);
  };
  auto placeholder = [&] {
    AppendRecord(0, 0, static_cast<float>(fx), static_cast<float>(fy), 0, 0, 0, 0, 227, 1);
    t.State[t.Count] = StateDeleted;
  };
  if (std::fabs(e.D - e.C) > 0.001) {
    if (e.C > e.D) he = 1 - he, label((e.C - e1) / cosA, U1x, U1y);
    else label((e.D - e1) / cosA, U2x, U2y);
  } else {
    placeholder();
  }
  if (std::fabs(e.E - e.B) > 0.001) {
    hf = 1 - hf;
    if (e.B > e.E) label((e2 - e.E) / cosA, L2x, L2y);
    else he = 1 - he, label((e2 - e.B) / cosA, L1x, L1y);
  } else {
    placeholder();
  }
  }
  CurrentStorey = UpperStoreyCount;
  if (!buildable) {
    CurrentStorey = savedStorey;
    WorkLong19 = WorkLong21 = 0;
    return;
  }
  CreateMemberArgs m;
  m.X1 = static_cast<float>(L1x), m.Y1 = static_cast<float>(L1y), m.Z1 = static_cast<float>(zl);
  m.X2 = static_cast<float>(U1x), m.Y2 = static_cast<float>(U1y), m.Z2 = static_cast<float>(zu);
  m.Category = 10, m.CodeValue = 3;
  m.Width = static_cast<float>(w), m.Height = static_cast<float>(f.S);
  m.X3 = static_cast<float>(U2x), m.Y3 = static_cast<float>(U2y);
  m.X4 = static_cast<float>(L2x), m.Y4 = static_cast<float>(L2y);
  m.X5 = static_cast<float>(cl1x), m.Y5 = static_cast<float>(cl1y);
  m.X6 = static_cast<float>(cu1x), m.Y6 = static_cast<float>(cu1y);
  m.X7 = static_cast<float>(cu2x), m.Y7 = static_cast<float>(cu2y);
  m.X8 = static_cast<float>(cl2x), m.Y8 = static_cast<float>(cl2y);
  m.Result = 0;
  WorkLong19 = lowerCut;
  WorkLong21 = 0;
  int32_t head = 0;
  if (refit == 0) {
    CreateMember(m);
    head = m.Result;
  } else {
    // Outline points left by the base-line readers must not reach the rewrite.
    SegmentList.X1[3] = SegmentList.X1[13] = SegmentList.X1[23] = SegmentListEnd;
    m.CodeValue = t.SubCode[refit];
    m.Width = static_cast<float>(w), m.Height = static_cast<float>(std::fabs(f.S));
    m.Layer = m.Storey = m.RefRow = 1000;
    ChangeMember(refit, m);
    head = refit;
  }
  if (head > 12 && head < t.Capacity - 10 && t.Kind[head + 1] == -1) {
    if (refit == 0) t.Param[head - 9] = 1;
    if (upperCut) {
      // The extra upper cut: the member rewritten with the ridge line of its two-plane end.
      MemberFrameArgs fr;
      fr.Row = head;
      const PointRegister2 pa = SegProjA, pb = SegProjB;
      const float da = SegDepth, db = SegDepth2;
      GetMemberFrame(fr);
      SegProjA = pa, SegProjB = pb, SegDepth = da, SegDepth2 = db;
      WorkLong19 = 0;
      WorkLong21 = 1;
      CreateMemberArgs c;
      for (float* v : {&c.X1, &c.Y1, &c.Z1, &c.X2, &c.Y2, &c.Z2, &c.Width, &c.Height, &c.X3, &c.Y3, &c.X4, &c.Y4,
                       &c.X5, &c.Y5, &c.X6, &c.Y6, &c.X7, &c.Y7, &c.X8, &c.Y8})
        *v = 1000.0f;
      c.Category = c.CodeValue = c.Layer = c.Storey = c.RefRow = 1000;
      ChangeMember(head, c);
    }
    if (refit != 0) {
      CurrentStorey = savedStorey;
      WorkLong19 = WorkLong21 = 0;
      return;
    }
    t.Ref[dimension] = head;
    // The dimension is shown for a rafter cut at an angle at one end and not square at the other.
    const bool show = (std::fabs(e.E - e.B) > 0.001 && (std::fabs(e2 - e.C) > 0.001 || std::fabs(e2 - e.D) > 0.001)) ||
                      (std::fabs(e.D - e.C) > 0.001 && (std::fabs(e1 - e.E) > 0.001 || std::fabs(e1 - e.B) > 0.001));
    t.State[dimension] = show ? StateShown : StateDeleted;
    MemberCreatedFlag = 1;
    x = static_cast<float>(L2x), y = static_cast<float>(L2y);
  }
  CurrentStorey = savedStorey;
  WorkLong19 = WorkLong21 = 0;
}

}  // namespace rafter_division

int32_t FaceBoundaryRow(int32_t p) {
  const auto& t = ElementTable;
  int32_t boundary = 0;
  auto look = [&](int32_t r) {
    if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.State[r] > 0 && t.Ref[r] < 30 && t.Ref[r] != 21 && t.Owner[r] == p)
      boundary = r;
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], look);
  if (t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, look);
  return boundary;
}

void CollectFaceNeighbours(int32_t p) {
  const auto& t = ElementTable;
  const int32_t boundary = FaceBoundaryRow(p);
  MemberList.assign(2, 0);
  int32_t count = 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (!IsLiveState(t.State[r]) || !t.IsRef(r + 1)) return true;
    bool take = false;
    if (t.Kind[r] == 140 && t.Kind[r + 1] == 246) take = t.Owner[r] == p || t.Param[r] == p;
    else if (t.Kind[r] >= 150 && t.Kind[r] <= 153 && t.Kind[r + 1] == -1 && r > 6)
      take = t.Owner[r - 6] == p || t.Param[r - 6] == p;
    if (take && count < 149) {
      MemberList[++count] = r;
      MemberList.push_back(0);
    }
    return true;
  });
  CollectedCountA = 0;
  CollectedCountB = 100;
  const int32_t overlay = rafter_division::RowOf(t.IsRef(p) ? t.Z1[p] : 0);
  if (OverlayTableColumns::IsOverlay(overlay) && EdgeList.Flags.size() > 170) {
    WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], [&](int32_t r) {
      if (t.Owner[r] != p) return true;
      const bool live = IsLiveState(t.State[r]);
      if ((t.Kind[r] == 145 && (t.Param[r] == 11 || t.Param[r] == 12) && live) || t.Kind[r] == 17 || t.Kind[r] == 19) {
        if (CollectedCountA < 99) EdgeList.Flags[++CollectedCountA] = r;
      } else if (t.Kind[r] == 145 && t.Param[r] == 15 && live && CollectedCountB < 169) {
        EdgeList.Flags[++CollectedCountB] = r;
      }
      return true;
    });
  }
  FaceCount = 0;
  if (boundary != 0) {
    OpCode = OpArg1 = static_cast<float>(boundary);
    up::FaceOps(10);
    const int32_t row = rafter_division::RowOf(OpArg1);
    if (t.IsRef(row)) CollectPolygonFromRows(row, 5, 6, 7, 8, t.Owner[row], t.SubCode[row], 2);
  }
}

void DivideRafters(float& x, float& y, float& third, float& fourth, int32_t mode) {
  switch (mode) {
    case 20: rafter_division::Extent20(x, y); break;
    case 21: {
      const float c1 = third;
      rafter_division::FitRafter(x, y, static_cast<int32_t>(std::lround(c1)), 0);
      third = c1;
      break;
    }
    case 22:
    case 14: RefitRafters(x, y, third, fourth, mode); break;
    case 13:
      RafterDivisionRequests.push_back(FoundRecordCount);
      RefitRafters(x, y, third, fourth, mode);
      break;
    case 1:
    case 2:
    case 4:
    case 7:
    case 10:
    case 11:
    case 19:
    case 301: RafterFaceTool(x, y, third, fourth, mode); break;
    case 71:
    case 72:
    case 77: TakeOverRafterDivision(mode, rafter_division::RowOf(x)); break;
    default: break;
  }
  (void)fourth;
}

void ResetRafterDivisionState() {
  RafterDivisionRequests.clear();
  MemberList.assign(1, 0);
  CollectedCountA = 0;
  CollectedCountB = 100;
}

}  // namespace vovida
