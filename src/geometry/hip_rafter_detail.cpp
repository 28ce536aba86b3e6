// The workshop detail of a hip, valley or gable rafter in the member detail view (CutBevelOps
// operations 1 to 3): its top face clipped by its cuts with the lengths and cut angles, its body
// with the neighbours cut out and its side and bottom faces unfolded beside the top face, the marks
// of its processing points and the outlines of its upward faces.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/face_cut.h"
#include "geometry/face_list.h"
#include "geometry/hip_rafters.h"
#include "geometry/kernel_registers.h"
#include "geometry/line_geometry.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_processings.h"
#include "geometry/member_solid.h"
#include "geometry/point_buffer.h"
#include "geometry/prism_faces.h"
#include "geometry/roof_geometry_3d.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "state/roof_plan_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace hip_rafter_detail_detail {

double Scale() {
  const double v = SettingsMatrix(9, 31);
  return v > 0.049 && v < 1.0001 ? v * 100 / 25 : 1.0;
}

// The drawing of one detail: a member's local coordinates into the detail's plane.
struct Detail {
  int32_t n = 0;
  Vector3 s, u, e1, e2;
  double w = 0, h = 0;
  double a0 = 0, b0 = 0, phi = 0, dz = 0, baseZ = 0, l3 = 0, scale = 1;
  double X(double a, double b) const { return a * CosDeg(phi) - b * SinDeg(phi); }
  double Y(double a, double b) const { return -a * SinDeg(phi) - b * CosDeg(phi) - baseZ; }
};

// A line of the detail as a member-chain row (drawing X and Y stored directly); returns its row.
int32_t Segment(double x1, double y1, double x2, double y2, int32_t style, int32_t kind) {
  RowPointsSwapped = 0;
  EditStepOps(x1, y1, x2, y2, style, kind, 0, 0);
  auto& t = ElementTable;
  const int32_t r = t.Count;
  t.Z1[r] = static_cast<float>(RowPointsSwapped);
  t.Z2[r] = 0;
  t.Param[r] = 0;
  RowPointsSwapped = 0;
  return r;
}

// A drawing row at drawing point (x, y) (stored with y negated).
void Mark(double z1, double z2, double x, double y, double x2, double y2, double angle, int32_t code, int32_t kind) {
  AppendRecord(static_cast<float>(z1), static_cast<float>(z2), static_cast<float>(x), static_cast<float>(-y),
               static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(angle), static_cast<float>(code),
               static_cast<float>(kind), 1);
}

bool ReadDetail(int32_t n, Detail& d) {
  const auto& t = ElementTable;
  if (n < 10 || !t.IsRow(static_cast<int64_t>(n) + 7)) return false;
  d.n = n;
  d.s = {t.X1[n - 6], t.Y1[n - 6], t.Z1[n - 6]};
  const Vector3 dv{t.X2[n - 6], t.Y2[n - 6], t.Z2[n - 6]};
  if (Length(dv) < 0.0001) return false;
  d.u = Unit(dv);
  PlaneNormal(d.s, d.s + d.u, d.s - Vector3{0, 0, 10}, d.e1);
  PlaneNormal(d.u, d.e1, Vector3{}, d.e2);
  const double roll = t.Angle[n - 6];
  if (std::fabs(d.u.x) < 0.0001 && std::fabs(d.u.y) < 0.0001) {
    d.e1 = {-CosDeg(roll), SinDeg(roll), 0};
    d.e2 = {-SinDeg(roll), -CosDeg(roll), 0};
  } else if (std::fabs(roll) > 0.001) {
    d.e1 = CosDeg(roll) * d.e1 - SinDeg(roll) * d.e2;
    PlaneNormal(d.u, d.e1, Vector3{}, d.e2);
  }
  d.w = t.Z1[n - 2];
  d.h = t.Z2[n - 2];
  const Vector3 p1{t.X1[n + 2], t.Y1[n + 2], t.Z1[n + 2]}, p2{t.X2[n + 2], t.Y2[n + 2], t.Z2[n + 2]};
  const Vector3 hi = p1.z >= p2.z ? p1 : p2, lo = p1.z >= p2.z ? p2 : p1;
  d.l3 = Length(hi - lo);
  d.a0 = Dot(d.u, d.s - hi - Vector3{0, 0, d.dz});
  d.baseZ = hi.z + d.dz;
  d.scale = Scale();
  return true;
}

// ---- Operation 1: the top face, its lengths and cut angles, then the body and its faces --------

void TopFace(Detail& d) {
  auto& b = PointBuffer;
  auto& t = ElementTable;
  const double rect[4][3] = {{-1000, -d.w, 0}, {1000, -d.w, 0}, {1000, 0, 0}, {-1000, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    b.Code[i + 1] = static_cast<float>(rect[i][0]);
    b.Attr1[i + 1] = static_cast<float>(rect[i][1]);
    b.Attr2[i + 1] = static_cast<float>(rect[i][2]);
  }
  b.Count = 4;
  for (int32_t k = 1; k <= PartListCount && b.Count >= 2; ++k) {
    int32_t r = t.Mark[k];
    if (std::fabs(t.X2[r]) < 0.001) continue;
    OpArg3 = static_cast<float>(k);
    ComputeMemberBody3D(r, d.w, d.h, 0);
  }
  ProfileDirty[1] = 1;
  const int32_t n = b.Count;
  if (n < 2) return;
  b.Code[n + 1] = b.Code[1], b.Attr1[n + 1] = b.Attr1[1], b.Attr2[n + 1] = b.Attr2[1];
  for (int i = 0; i < 2; ++i) {
    Mark(0, 0, 0, 0, 0, 0, d.phi, 0, 272);
    t.State[t.Count] = StateDeleted;
  }
  auto px = [&](int32_t i) { return d.X(b.Code[i] + d.a0, d.b0 - b.Attr1[i]); };
  auto py = [&](int32_t i) { return d.Y(b.Code[i] + d.a0, d.b0 - b.Attr1[i]); };
  int32_t previous = Segment(px(1), py(1), px(2), py(2), 9, 112);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t r = Segment(px(i), py(i), px(i + 1), py(i + 1), 9, 112);
    t.Param[previous] = r;
    previous = r;
  }
  const bool sameWidth = std::fabs(PlanToolParams[2] - PlanToolParams[0]) < 0.0005;
  for (int32_t i = 1; i <= n; ++i) {
    if (sameWidth && std::fabs(b.Attr1[i] + PlanToolParams[0]) < 0.001 && std::fabs(b.Attr1[i + 1] + PlanToolParams[0]) < 0.001)
      continue;
    Segment(px(i), py(i), px(i + 1), py(i + 1), 0, 1);
  }
}

// The annotation of one end cut r at a corner (code 2 the far edge, 13 the reference edge).
void CutAnnotation(const Detail& d, int32_t r, bool highEnd, bool farEdge) {
  const auto& t = ElementTable;
  const double s = d.scale, w1 = PlanToolParams[2];
  const int32_t code = farEdge ? 2 : 13;
  const double x2 = t.X2[r], y2 = t.Y2[r];
  const double aH = t.X1[r] + d.a0 + w1 * TanDeg(90 - x2);
  const double m = (std::fabs(y2) > 179.9 || std::fabs(y2) < 0.001) ? 0.0 : TanDeg(90 - y2);
  const double hipB = w1 + d.b0;
  const double aEnd = highEnd ? 0.0 : -d.l3;
  // The distance along the hip line.
  const double dist = highEnd ? std::fabs(aH) : std::fabs(aH + d.l3);
  if (dist > 0.0005) {
    const double bb = hipB - (farEdge ? 0.08 : 0.02) * s;
    Mark(highEnd ? -std::fabs(aH) : -(aH + d.l3), 200, d.X(aEnd, bb), d.Y(aEnd, bb), d.X(aH, bb), -d.Y(aH, bb), d.phi,
         code, farEdge ? 226 : 243);
  }
  // The corner where the cut meets the far or the reference edge.
  const double bc = farEdge ? d.w + d.b0 : d.b0;
  const double ac = farEdge ? t.X1[r] + d.a0 + d.w * TanDeg(90 - x2) : t.X1[r] + d.a0;
  double plan = 0;
  int32_t kind = 240;
  if (highEnd && farEdge) kind = 90 - x2 > 0 ? 240 : 239, plan = 90 - x2 > 0 ? -x2 : x2 - 180;
  if (highEnd && !farEdge) kind = 90 - x2 < 0 ? 240 : 239, plan = 90 - x2 < 0 ? 180 - x2 : x2;
  if (!highEnd && farEdge) kind = x2 + 90 > 0 ? 239 : 240, plan = x2 + 90 > 0 ? x2 : -(180 + x2);
  if (!highEnd && !farEdge) kind = x2 + 90 < 0 ? 239 : 240, plan = x2 + 90 < 0 ? 180 + x2 : -x2;
  Mark(plan, d.phi, d.X(ac, bc), d.Y(ac, bc), farEdge ? 600 : -600, 0, plan, code, kind);
  const int32_t style = 200 + code;
  const double out = farEdge ? 0.25 * s : -0.25 * s;
  Segment(d.X(ac, bc), d.Y(ac, bc), d.X(ac, bc + out), d.Y(ac, bc + out), style, 1);
  Segment(d.X(aH, hipB), d.Y(aH, hipB), d.X(ac, bc), d.Y(ac, bc), style, 1);
  Segment(d.X(ac, 0), d.Y(ac, 0), d.X(ac, 0.3 * s), d.Y(ac, 0.3 * s), style, 1);
  // The plumb foot and its dimension.
  const double k = (farEdge ? OpArg6 : OpArg5) + OpArg7;
  const double fa = ac + m * k, fb = -k;
  const double fx = d.X(fa, fb), fy = d.Y(fa, fb);
  const double ox = d.X(aEnd, 0);
  const double g = farEdge ? d.w - w1 - 0.1 + 0.14 * s : -0.02 * s - w1 - 0.12 * s;
  const double h0 = PointBuffer.Attr3[DetailViewEntry];
  Mark(fx - ox, 200, ox, -(g - h0), fx, g - h0, d.phi, code, farEdge ? 226 : 243);
  const double q = highEnd ? y2 : 180 + y2;
  if (std::fabs(d.phi - y2 + (highEnd ? 90 : -90)) > 0.001) Mark(q, d.phi - q, fx, fy, 0, 0, d.phi, code, farEdge ? 242 : 238);
  Segment(d.X(ac, 0), d.Y(ac, 0), fx, fy, style, 1);
  Segment(fx, fy, fx, fy + 0.3 * s, style, 1);
  if (farEdge) {
    Segment(fx, h0 - g - 0.1, fx, h0 - (d.w - w1), style, 1);
  } else {
    Segment(fx, h0 - g, fx, h0 + w1, style, 1);
    Segment(ox, h0 - g, ox, h0, style, 1);
  }
}

void Annotate(const Detail& d) {
  const auto& b = PointBuffer;
  const auto& t = ElementTable;
  double t0min = 1e9, t0max = -1e9, t1min = 1e9, t1max = -1e9;
  for (int32_t i = 1; i <= b.Count; ++i) {
    const double y = b.Attr1[i], x = b.Code[i];
    if (std::fabs(y) < 0.0003) t0min = std::min(t0min, x), t0max = std::max(t0max, x);
    if (std::fabs(y + d.w) < 0.0003) t1min = std::min(t1min, x), t1max = std::max(t1max, x);
  }
  if (t0min > t0max || t1min > t1max) return;
  int32_t cuts[4] = {0, 0, 0, 0};  // far high, near high, far low, near low
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    const double x2 = t.X2[r];
    if (std::fabs(x2) < 0.001) continue;
    const double tw = t.X1[r] + d.w * TanDeg(90 - x2);
    if (x2 > 0) {
      if (std::fabs(tw - t1max) < 0.0001) cuts[0] = r;
      if (std::fabs(t.X1[r] - t0max) < 0.0001) cuts[1] = r;
    } else {
      if (std::fabs(tw - t1min) < 0.0001) cuts[2] = r;
      if (std::fabs(t.X1[r] - t0min) < 0.0001) cuts[3] = r;
    }
  }
  const bool sameWidth = std::fabs(PlanToolParams[2] - PlanToolParams[0]) < 0.0005;
  if (sameWidth && cuts[0] != 0 && cuts[0] == cuts[1]) cuts[0] = 0;
  if (sameWidth && cuts[2] != 0 && cuts[2] == cuts[3]) cuts[2] = 0;
  const double s = d.scale, w1 = PlanToolParams[2];
  // Rafter lines, the length and the slope.
  Mark(d.l3, 0, d.X(-d.l3, 0), d.Y(-d.l3, 0), 0, 630 * s - 400, d.phi, 0, 213);
  const double mx = (d.X(-d.l3, 0) + d.X(0, 0)) / 2, my = (d.Y(-d.l3, 0) + d.Y(0, 0)) / 2;
  AppendRecord(static_cast<float>(std::fabs(d.phi)), 0, static_cast<float>(mx + 2.5 * d.w * SinDeg(d.phi)),
               static_cast<float>(-my - 2.5 * d.w * CosDeg(d.phi)), 0, static_cast<float>(500 * s),
               static_cast<float>(d.phi), 0, 209, 1);
  const double hb = w1 + d.b0, h0 = PointBuffer.Attr3[DetailViewEntry];
  Segment(d.X(0, hb), d.Y(0, hb), d.X(0, 0), d.Y(0, 0), 200, 1);
  Segment(d.X(0, hb), d.Y(0, hb), d.X(-d.l3, hb), d.Y(-d.l3, hb), 300, 1);
  Segment(d.X(-d.l3, hb), d.Y(-d.l3, hb), d.X(-d.l3, 0), d.Y(-d.l3, 0), 200, 1);
  Segment(d.X(-d.l3, 0), d.Y(-d.l3, 0), d.X(-d.l3, 0), h0, 200, 1);
  Segment(d.X(0, 0), d.Y(0, 0), d.X(0, 0), h0, 200, 1);
  const bool high[4] = {true, true, false, false}, far[4] = {true, false, true, false};
  for (int i = 0; i < 4; ++i)
    if (cuts[i] != 0) CutAnnotation(d, cuts[i], high[i], far[i]);
}

// The member's solid with the neighbours that cut it taken away, its side and bottom faces unfolded.
void BodyWithNeighbours(const Detail& d) {
  auto& t = ElementTable;
  const int32_t n = d.n;
  ModelViewSingleRecord = n;
  OpPoint7X = static_cast<float>(d.s.x), OpPoint7Y = static_cast<float>(d.s.y), OpPoint7Z = static_cast<float>(d.s.z);
  OpPoint8X = static_cast<float>(d.u.x), OpPoint8Y = static_cast<float>(d.u.y), OpPoint8Z = static_cast<float>(d.u.z);
  OpPoint9X = static_cast<float>(d.e2.x), OpPoint9Y = static_cast<float>(d.e2.y), OpPoint9Z = static_cast<float>(d.e2.z);
  OpPoint10X = static_cast<float>(d.e1.x), OpPoint10Y = static_cast<float>(d.e1.y), OpPoint10Z = static_cast<float>(d.e1.z);
  PointCursor4 = 40000;
  OpCode = 1;
  OpArg1 = static_cast<float>(n);
  BuildMemberSolid();
  WorkLong8 = 0;
  int32_t count = 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.State[r] >= -2 && count + 1 < static_cast<int32_t>(t.Mark.size())) t.Mark[++count] = r;
    return true;
  });
  static constexpr int32_t kinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 145, 185, 187};
  const bool extra = ViewOptionA[9] == 1;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t c = t.Mark[i];
    if (c == n || !IsMemberHead(c)) continue;
    const int32_t k = t.Kind[c];
    bool counts = std::find(std::begin(kinds), std::end(kinds), k) != std::end(kinds);
    if (extra) counts = (counts && k != 145 && k != 185 && k != 187) || k == 170 || k == 171;
    if (!counts) continue;
    OpCode = 1;
    OpArg1 = static_cast<float>(n);
    OpArg2 = static_cast<float>(c);
    RefreshMemberProcessings();
    if (OpArg4 != 0) continue;
    const int16_t rows = FaceList.Count;
    OpCode = 2;
    OpArg1 = static_cast<float>(c);
    BuildMemberSolid();
    OpCode = 3;
    OpArg1 = 2;
    OpArg4 = 0;
    BuildSurfaceFaceList();
    if (OpArg4 != 1) {
      FaceList.Count = rows;
      continue;
    }
    OpCode = 3;
    OpArg1 = 2;
    OpArg2 = static_cast<float>(n);
    BuildMemberSolid();
  }
  OpCode = 5;
  OpArg1 = static_cast<float>(n);
  up::ProcessingOutlineOps();
  if (SettingsMatrix(11, 30) > 0) {
    OpCode = 4;
    up::RegisterElementsWithComponent();
  }
  OpCode = 4;
  OpArg1 = static_cast<float>(n);
  OpArg2 = static_cast<float>(t.SubCode[n]);
  RoofGeometry3DOps();
  // The reference side, far side and bottom faces unfolded around the top face.
  auto near = [](const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) < 0.001 && std::fabs(a.z - b.z) < 0.001;
  };
  for (int32_t k = 1; k <= FaceGroupACount; ++k) {
    const int32_t head = FaceGroupA[k];
    const Vector3 nf{FaceList.X[head], FaceList.Y[head], FaceList.Z[head]};
    const int32_t first = head + 1;
    auto local = [&](int32_t r, double& tt, double& y, double& z) {
      const Vector3 v = Vector3{FaceList.X[r], FaceList.Y[r], FaceList.Z[r]} - d.s;
      tt = Dot(d.u, v), y = Dot(d.e1, v), z = Dot(d.e2, v);
    };
    double t1, y1, z1;
    local(first, t1, y1, z1);
    int which = 0;
    if (near(nf, d.e1) && std::fabs(y1) < 0.0005) which = 1;
    if (near(nf, -d.e1) && std::fabs(y1 + d.w) < 0.0005) which = 2;
    if (near(nf, -d.e2) && std::fabs(z1 + d.h) < 0.0005) which = 3;
    if (which == 0) continue;
    auto point = [&](int32_t r, double& x, double& yy) {
      double tt, y, z;
      local(r, tt, y, z);
      const double a = d.a0 + tt;
      const double b = which == 1 ? d.b0 + z : which == 2 ? d.b0 + d.w - z : d.b0 + 2 * d.w + d.h + y;
      x = d.X(a, b), yy = d.Y(a, b);
    };
    const int32_t code = FaceList.Code[first];
    const int32_t last = code < 0 ? first - code - 1 : first;
    int32_t loopFirst = first;
    for (int32_t r = first; r <= last; ++r) {
      const bool endOfLoop = r == last || FaceList.Code[r + 1] == FaceRowCode::ContourStart;
      const int32_t to = endOfLoop ? loopFirst : r + 1;
      double xa, ya, xb, yb;
      point(r, xa, ya);
      point(to, xb, yb);
      Segment(xa, ya, xb, yb, 203, 1);
      if (endOfLoop) loopFirst = r + 1;
    }
  }
}

}  // namespace hip_rafter_detail_detail

void DrawHipRafterDetail() {
  using namespace hip_rafter_detail_detail;
  const int32_t n = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  Detail d;
  d.b0 = OpArg2, d.phi = OpArg3, d.dz = OpArg4;
  int32_t tail = n + 7;
  if (n < 10 || !ElementTable.IsRow(static_cast<int64_t>(n) + 7)) return;
  CollectMemberParts(n, 10, 0, tail);
  if (!ReadDetail(n, d)) return;
  TopFace(d);
  Annotate(d);
  OpArg3 = static_cast<float>(PartListCount);
  BodyWithNeighbours(d);
}

void DrawHipRafterProcessingMarks() {
  using namespace hip_rafter_detail_detail;
  const auto& b = PointBuffer;
  const int32_t n = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  if (n < 10 || !ElementTable.IsRow(static_cast<int64_t>(n) + 7)) return;
  const int32_t e = DetailViewEntry;
  Detail d;
  d.b0 = b.X[e], d.phi = b.Y[e], d.dz = b.Z[e];
  const auto& t = ElementTable;
  d.w = t.Z1[n - 2], d.h = t.Z2[n - 2];
  const Vector3 p1{t.X1[n + 2], t.Y1[n + 2], t.Z1[n + 2]}, p2{t.X2[n + 2], t.Y2[n + 2], t.Z2[n + 2]};
  const Vector3 hi = p1.z >= p2.z ? p1 : p2, lo = p1.z >= p2.z ? p2 : p1;
  d.l3 = Length(hi - lo);
  d.baseZ = hi.z + d.dz;
  d.scale = Scale();
  const double s = d.scale, w1 = PlanToolParams[2], h0 = b.Attr3[e];
  const double ox = 0, oy = -(hi.z + d.dz);
  const double ax = CosDeg(d.phi), ay = -SinDeg(d.phi);   // the drawing axis
  const double cx = -SinDeg(d.phi), cy = -CosDeg(d.phi);  // across, growing b
  auto onAxis = [&](double x) {
    // The point of the axis straight above or below (x, any).
    int flag = 0;
    double yy = oy, xx = x;
    IntersectLines2D(ox, oy, ax, ay, x, 0.0, 0.0, 1.0, flag, yy, xx);
    return std::pair<double, double>{xx, yy};
  };
  for (int32_t i = 3001; i <= PointCursor3 && i < PointBufferLast(); ++i) {
    const int c = EdgeList.State[i];
    const double k = b.Code[i];
    const double v = c == 2 ? w1 - d.w : w1;
    const double lead = c == 2 ? b.Attr1[e] + b.Attr2[e] : b.Code[e] + b.Attr2[e];
    const auto [fx, fy] = onAxis(-b.X[i]);
    const double hipX = fx + (d.b0 + w1) * cx, hipY = fy + (d.b0 + w1) * cy;
    Segment(fx, fy, fx, h0, 200 + c, 1);
    Segment(fx, fy, hipX, hipY, 200 + c, 1);
    const auto [ex, ey] = onAxis(-b.X[i] + k * (c == 2 ? d.w - w1 : w1));
    Segment(ex, ey, ex, ey + 0.1 * s, 200 + c, 1);
    Segment(ex, ey, ex + 0.1 * s * cx, ey + 0.1 * s * cy, 200 + c, 1);
    const double edgeB = c == 2 ? d.b0 + d.w : d.b0;
    const double eex = ex + edgeB * cx, eey = ey + edgeB * cy;
    Segment(ex, h0 + v, fx, h0, c, 1);
    Segment(eex, eey, hipX, hipY, c, 1);
    const double theta = SegmentAngle(0.0, 0.0, k, CosDeg(d.phi));
    const double g = c == 2 ? d.w - w1 - 0.1 + 0.04 * s : -w1 - 0.04 * s;
    Mark(ex - fx, 200, fx, -(g - h0), ex, g - h0, 0, c, c == 2 ? 226 : 243);
    if (c == 2) {
      Segment(ex, h0 - g - 0.1, ex, h0 + v, 200 + c, 1);
    } else {
      Segment(ex, h0 - g, ex, h0 + v, 200 + c, 1);
      Segment(fx, h0 - g, fx, h0, 200 + c, 1);
    }
    const double dist = -((fx - ox) * ax + (fy - oy) * ay);
    const int32_t owner = VbRoundInt32(c == 2 ? 750 * s - 400 : 400 * s - 400);
    Mark(dist, d.l3 - dist, fx, fy, c == 2 ? 500 : 0, c == 2 ? 350 : 0, d.phi, c, 204);
    ElementTable.Owner[ElementTable.Count] = owner;
    const double yl = -ey - lead / CosDeg(d.phi);
    AppendRecord(static_cast<float>(ex), b.Z[i], 0, static_cast<float>(yl), static_cast<float>(std::fabs(yl - b.Z[i])), 0, 0,
                 static_cast<float>(c), static_cast<float>(c == 2 ? 236 : 237), 1);
    {
      auto& tt = ElementTable;
      const int32_t r = tt.Count;
      tt.X1[r] = static_cast<float>(ex), tt.Y1[r] = b.Z[i], tt.X2[r] = 0, tt.Y2[r] = static_cast<float>(yl);
      tt.Z1[r] = static_cast<float>(std::fabs(yl - b.Z[i])), tt.Z2[r] = 0;
    }
    Segment(ex, -yl, fx, -yl, 200 + c, 1);
    const bool negative = k < 0;
    const double angle = c == 2 ? (negative ? -(180 + theta) : -theta) : (negative ? 180 + theta : -theta);
    Mark(angle, d.phi, eex, eey, c == 2 ? 300 : -300, 0, angle, c, negative ? 239 : 240);
    const double out = c == 2 ? 0.1 : -0.1;
    Segment(eex, eey, eex + out * cx, eey + out * cy, 200 + c, 1);
  }
}

void DrawHipRafterFaceOutlines() {
  using namespace hip_rafter_detail_detail;
  auto& t = ElementTable;
  const int32_t n = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  if (n < 10 || !t.IsRow(static_cast<int64_t>(n) + 7)) return;
  if (t.Kind[n] < 150 || t.Kind[n] > 152 || t.Kind[n - 6] != MemberAxisKind || t.Owner[n + 7] <= n + 7) return;
  const double c0 = OpArg2, p = OpArg3, q = OpArg4, y0 = OpArg5, x0 = OpArg6, x1 = OpArg7;
  auto& b = PointBuffer;
  int32_t count = 0;
  bool upward = false, skip = false;
  auto draw = [&]() {
    for (int i = 0; i < 2; ++i) {
      Mark(0, 0, x0, c0, 0, 0, 0, 0, 272);
      t.State[t.Count] = StateDeleted;
    }
    auto mx = [&](int32_t i) { return x1 + p * b.X[i] + q * b.Y[i] - x0; };
    auto my = [&](int32_t i) { return y0 + p * b.Y[i] - q * b.X[i] - c0; };
    int32_t previous = Segment(mx(count), my(count), mx(1), my(1), 9, 112);
    if (count > 2) {
      for (int32_t i = 1; i < count; ++i) {
        const int32_t r = Segment(mx(i), my(i), mx(i + 1), my(i + 1), 9, 112);
        t.Param[previous] = r;
        previous = r;
      }
    }
  };
  int32_t r = t.Owner[n + 7];
  for (int32_t i = 0; i < 2000 && r >= 4 && t.IsRow(r) && BelongsToMember(r, n); ++i) {
    if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
    if (t.State[r] >= -2) {
      auto put = [&](double x, double y) {
        if (count + 1 >= 999) return;
        ++count;
        b.X[count] = static_cast<float>(x), b.Y[count] = static_cast<float>(y);
      };
      switch (t.SubCode[r]) {
        case 20:
          count = 0;
          upward = t.Ref[r] / 10000.0 > 0.001;
          skip = t.Code[r] == 117;
          put(t.X1[r], t.Y1[r]), put(t.X2[r], t.Y2[r]);
          break;
        case 0:
          put(t.X1[r], t.Y1[r]), put(t.X2[r], t.Y2[r]);
          break;
        case 21:
        case 22:
          put(t.X1[r], t.Y1[r]);
          if (t.SubCode[r] == 22) put(t.X2[r], t.Y2[r]);
          // Each complete upward face is drawn once.
          if (upward && !skip && count >= 2) draw();
          upward = false;
          break;
        default:
          break;
      }
    }
    r = t.Owner[r];
  }
}

}  // namespace vovida
