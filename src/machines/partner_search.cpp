#include "machines/partner_search.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/apply_processing.h"
#include "geometry/member_frame.h"
#include "geometry/member_processing_ops.h"
#include "geometry/plane_primitives.h"
#include "geometry/processing_parameter_logic.h"
#include "geometry/roof_geometry_3d.h"
#include "machines/single_processing_ops.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/joint_tool_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {

namespace partner_search_detail {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator-(const V3& a) { return {-a.x, -a.y, -a.z}; }
V3 operator*(double s, const V3& a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
bool Same(const V3& a, const V3& b, double tol) {
  return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}
V3 Mid(const V3& a, const V3& b) { return 0.5 * (a + b); }

// A member as its frame reader sees it: S and E the reference edge, U, V, W the frame, f the width
// (along -V), g the height (along -U) and the eight corners after the end cuts.
struct Member {
  int32_t row = 0;
  V3 S, E, U, V, W;
  double f = 0, g = 0;
  V3 a0, a1, b0, b1, c0, c1, d0, d1;
  bool cutStart = false, cutEnd = false;  // a two-plane cut at the start / far end
  V3 ridgeStart[2], ridgeEnd[2];          // its ridge line
  V3 StartCentre() const { return 0.25 * (a0 + b0 + c0 + d0); }
  V3 EndCentre() const { return 0.25 * (a1 + b1 + c1 + d1); }
};

Member ReadMember(int32_t row) {
  MemberFrameArgs a;
  a.Row = row;
  GetMemberFrame(a);
  const auto& F = MemberFrame;
  Member m;
  m.row = row;
  m.S = {a.A0X, a.A0Y, a.A0Z}, m.E = {a.A1X, a.A1Y, a.A1Z};
  m.U = {F.UX, F.UY, F.UZ}, m.V = {F.VX, F.VY, F.VZ}, m.W = {F.WX, F.WY, F.WZ};
  m.f = a.Width, m.g = a.Height;
  m.a0 = m.S, m.a1 = m.E;
  m.b1 = {a.B1X, a.B1Y, CutPoint.X1}, m.b0 = {a.B0X, a.B0Y, CutPoint.Y1};
  m.c0 = {a.C0X, a.C0Y, CutPoint.Z1}, m.c1 = {a.C1X, a.C1Y, CutPoint.X2};
  m.d1 = {a.D1X, a.D1Y, CutPoint.Y2}, m.d0 = {a.D0X, a.D0Y, CutPoint.Z2};
  m.cutStart = WorkLong19 != 0, m.cutEnd = WorkLong21 != 0;
  m.ridgeStart[0] = {SegA.X, SegA.Y, SegA.Z}, m.ridgeStart[1] = {SegB.X, SegB.Y, SegB.Z};
  m.ridgeEnd[0] = {SegProjA.X, SegProjA.Y, SegDepth}, m.ridgeEnd[1] = {SegProjB.X, SegProjB.Y, SegDepth2};
  return m;
}

struct Search {
  V3 P, d;
  int32_t m = 0, entry = 0, kind = 0;
  Member M;
};

bool IsCandidate(const Search& s, int32_t c) {
  const auto& t = ElementTable;
  if (c <= 3 || !t.IsRef(static_cast<int64_t>(c) + 1) || t.Kind[c + 1] != -1 || t.State[c] < -2) return false;
  if (c == s.m || c == s.entry) return false;
  const int32_t k = t.Kind[c];
  if (k == 120 || k == 145 || k == 185 || k == 187) return false;
  return !(k == 60 && (t.SubCode[c] == 1 || t.SubCode[c] == 8));
}

// The contact test of the single-processings editor, its registers kept.
bool InContact(int32_t c, int32_t m) {
  const float code = OpCode, a1 = OpArg1, a2 = OpArg2, a3 = OpArg3;
  OpCode = 10, OpArg1 = static_cast<float>(c), OpArg2 = static_cast<float>(m);
  SingleProcessingOps();
  const bool touch = OpArg3 == 1;
  OpCode = code, OpArg1 = a1, OpArg2 = a2, OpArg3 = a3;
  return touch;
}

// In plan, P lies across c's axis within the strip from its reference edge to its second edge,
// widened by its width on both sides. A member upright in plan has no such strip.
bool InPlanStrip(const Member& c, const V3& P) {
  const double ax = c.E.x - c.S.x, ay = c.E.y - c.S.y, len = std::hypot(ax, ay);
  if (len < 0.001) return true;
  const double nx = -ay / len, ny = ax / len;
  const double t = (P.x - c.S.x) * nx + (P.y - c.S.y) * ny;
  const double t2 = (c.b0.x - c.S.x) * nx + (c.b0.y - c.S.y) * ny;
  return t >= std::min(0.0, t2) - c.f - 0.001 && t <= std::max(0.0, t2) + c.f + 0.001;
}

// Kinds 17 and 18: P lies on a square end face of c and d points into it.
bool EndFaceContact(const Search& s, const Member& c) {
  const bool square[2] = {!c.cutStart, !c.cutEnd};
  V3 faces[2][4] = {{c.a0, c.c0, c.d0, c.b0}, {c.a1, c.c1, c.d1, c.b1}};
  if (ElementTable.Kind[c.row - 6] == 271) {
    float* const regs[8][3] = {{&OpPoint1X, &OpPoint1Y, &OpPoint1Z}, {&OpPoint2X, &OpPoint2Y, &OpPoint2Z},
                               {&OpPoint3X, &OpPoint3Y, &OpPoint3Z}, {&OpPoint4X, &OpPoint4Y, &OpPoint4Z},
                               {&OpPoint5X, &OpPoint5Y, &OpPoint5Z}, {&OpPoint6X, &OpPoint6Y, &OpPoint6Z},
                               {&OpPoint7X, &OpPoint7Y, &OpPoint7Z}, {&OpPoint8X, &OpPoint8Y, &OpPoint8Z}};
    // An end without a cut record keeps the corners of the box.
    for (int i = 0; i < 8; ++i) {
      const V3& p = faces[i / 4][i % 4];
      *regs[i][0] = static_cast<float>(p.x), *regs[i][1] = static_cast<float>(p.y), *regs[i][2] = static_cast<float>(p.z);
    }
    ApplyProcessingToMarked(c.row, 0, 0, 0, 0, 0, 51);
    for (int i = 0; i < 8; ++i) faces[i / 4][i % 4] = {*regs[i][0], *regs[i][1], *regs[i][2]};
  }
  for (int end = 0; end < 2; ++end) {
    if (!square[end]) continue;
    JointPartnerEnd = end;
    const V3* k = faces[end];
    plane_primitives_detail::Vec3 n{0, 0, 0};
    if (plane_primitives_detail::PlaneFromPoints({k[0].x, k[0].y, k[0].z}, {k[1].x, k[1].y, k[1].z},
                                                 {k[2].x, k[2].y, k[2].z}, n) != 0)
      continue;
    V3 normal{n.x, n.y, n.z};
    // Outwards: against the axis at the start, along it at the far end.
    if ((Dot(normal, c.W) > 0) != (end == 1)) normal = -normal;
    const V3 C = 0.25 * (k[0] + k[1] + k[2] + k[3]);
    const V3 pc = s.P - C;
    if (!Same(s.d, -normal, 0.001)) continue;
    if (std::fabs(Dot(pc, normal)) >= 0.0003) continue;
    if (std::fabs(Dot(pc, c.U)) >= std::fabs(c.g - s.M.g) / 2 + 0.01) continue;
    if (std::fabs(Dot(pc, c.V)) >= std::fabs(c.f - s.M.f) / 2 + 0.02) continue;
    return true;
  }
  return false;
}

// Kinds 5 to 7: c continues m in line and P lies inside c's section near one of its ends.
bool InLine(const Search& s, const Member& c) {
  if (!InPlanStrip(c, s.P)) return false;
  if (!Same(c.W, s.M.W, 0.001) && !Same(c.W, -s.M.W, 0.001)) return false;
  const double at0 = Dot(s.P - c.S, s.M.W), at1 = Dot(s.P - c.E, s.M.W);
  int32_t code = -1;
  if (std::fabs(at0) < 0.1) code = 0;
  if (std::fabs(at1) < 0.1) code = 1;
  if (code < 0) return false;
  const double u = std::fabs(Dot(c.S - s.P, c.U)), v = std::fabs(Dot(c.S - s.P, c.V));
  if (!(u > 0.01 && u < c.g - 0.01 && v > 0.01 && v < c.f - 0.01)) return false;
  JointPartnerFace = JointPartnerEnd = code;
  return true;
}

// The other kinds: P lies on one of c's four long faces and d is that face's outward normal.
bool OnLongFace(const Search& s, const Member& c) {
  const auto& t = ElementTable;
  if (!InPlanStrip(c, s.P)) return false;
  if ((s.kind == 9 || s.kind == 30) && std::fabs(Dot(c.W, s.M.W)) < 0.01) return false;
  if (s.kind == 1 && ProcessingExecutionText == UiText[1153] && PlanMode == 20 && t.Owner[c.row] != t.Owner[s.m])
    return false;
  if (s.kind == 1) {
    // Points inside one of c's type-14 processing faces do not count.
    const float code = OpCode, a1 = OpArg1, a2 = OpArg2, a11 = OpArg11;
    OpCode = 9, OpArg7 = static_cast<float>(s.P.x), OpArg1 = static_cast<float>(s.P.y);
    OpArg2 = static_cast<float>(s.P.z), OpArg8 = static_cast<float>(c.row);
    RoofGeometry3DOps();
    const bool inside = OpArg11 != 0;
    OpCode = code, OpArg1 = a1, OpArg2 = a2, OpArg11 = a11;
    if (inside) return false;
  }
  struct Face {
    V3 normal, on, across;
    double size;
    V3 s0, s1, e0, e1;  // start edge, end edge
  };
  const Face faces[4] = {{c.U, c.S, c.V, c.f, c.a0, c.b0, c.a1, c.b1},
                         {-c.U, c.c0, c.V, c.f, c.c0, c.d0, c.c1, c.d1},
                         {c.V, c.S, c.U, c.g, c.a0, c.c0, c.a1, c.c1},
                         {-c.V, c.b0, c.U, c.g, c.b0, c.d0, c.b1, c.d1}};
  const double widen = s.kind == 1 ? 0.029 : 0.03;
  for (int R = 1; R <= 4; ++R) {
    const Face& f = faces[R - 1];
    if (!Same(s.d, f.normal, 0.001)) continue;
    if (std::fabs(Dot(s.P - f.on, f.normal)) >= 0.0005) continue;
    const double along = Dot(s.P - c.S, c.W);
    double lo = (Dot(f.s0 - c.S, c.W) + Dot(f.s1 - c.S, c.W)) / 2;
    double hi = (Dot(f.e0 - c.S, c.W) + Dot(f.e1 - c.S, c.W)) / 2;
    if (R >= 3) {
      // A two-plane cut reaches out to its ridge point on the side faces.
      auto ridgePoint = [&](const V3 (&ridge)[2]) {
        const double d0 = std::fabs(Dot(ridge[0] - f.on, f.normal)), d1 = std::fabs(Dot(ridge[1] - f.on, f.normal));
        return Dot((d0 <= d1 ? ridge[0] : ridge[1]) - c.S, c.W);
      };
      if (c.cutStart && along < lo) lo = std::min(lo, ridgePoint(c.ridgeStart));
      if (c.cutEnd && along > hi) hi = std::max(hi, ridgePoint(c.ridgeEnd));
    }
    if (along < lo - widen || along > hi + widen) continue;
    const double across = Dot(s.P - c.S, f.across);
    auto within = [&](double margin) { return across >= -f.size - margin && across <= margin; };
    bool inside = within(0.03);
    if (!inside && s.kind == 8) {
      inside = within(0.07);
      if (!inside && std::fabs(std::fabs(Dot(f.across, s.M.U)) - 1) < 0.001) {
        double margin = (s.M.g - ProcessingParams(2, 8)) / 2;
        const double minimum = ReadLeadingNumber(SettingStrings[103]) / 1000;
        if (t.Kind[c.row] == 170 && std::fabs(c.W.z) < 0.001 && margin > 0.001 && minimum > 0.001) margin -= minimum;
        inside = within(margin);
      }
    }
    if (!inside) continue;
    if (s.kind == 1 && ProcessingParams(7, 1) > 0.001) {
      const V3 ms = Mid(f.s0, f.s1), me = Mid(f.e0, f.e1);
      OpPoint9X = static_cast<float>(ms.x), OpPoint9Y = static_cast<float>(ms.y), OpPoint9Z = static_cast<float>(ms.z);
      OpPoint10X = static_cast<float>(me.x), OpPoint10Y = static_cast<float>(me.y), OpPoint10Z = static_cast<float>(me.z);
      if (std::fabs(Dot(f.s0 - f.s1, c.W)) < 0.001) WorkLong9 = 1;
      if (std::fabs(Dot(f.e0 - f.e1, c.W)) < 0.001) WorkLong10 = 1;
    }
    JointPartnerFace = R;
    return true;
  }
  return false;
}

struct JointRegisters {
  int32_t partnerEnd, partnerFace, partnerCrosses, memberCrosses, overlapSide, face;
  static JointRegisters Take() {
    return {JointPartnerEnd, JointPartnerFace, JointPartnerCrosses, JointMemberCrosses, JointOverlapSide, JointFace};
  }
  void Put() const {
    JointPartnerEnd = partnerEnd, JointPartnerFace = partnerFace, JointPartnerCrosses = partnerCrosses;
    JointMemberCrosses = memberCrosses, JointOverlapSide = overlapSide, JointFace = face;
  }
};

// The overlap length of two intervals (the main window's interval service).
double Overlap(double a1, double a2, double b1, double b2) {
  OpPoint1X = static_cast<float>(a1), OpPoint2X = static_cast<float>(a2);
  OpPoint3X = static_cast<float>(b1), OpPoint4X = static_cast<float>(b2);
  OpCode = 3;
  up::MasterDataOps();
  return OpArg1;
}

// The point where the segment a..b crosses a plane, from the two ends' signed distances ya and yb
// from it (nearly equal distances: b).
V3 Crossing(const V3& a, const V3& b, double ya, double yb) {
  if (std::fabs(ya - yb) < 0.0001) return b;
  return a + (ya / (ya - yb)) * (b - a);
}

enum class Step { Next, EndSearch };

// Kind 19, a rafter over a member skew to it: the birdsmouth is made here and the search ends.
// Next when the rafter case does not apply to c.
Step SkewBirdsmouth(const Search& s, const Member& c, double& scratch) {
  const Member& M = s.M;
  if (ElementTable.Kind[c.row] != 10) return Step::Next;
  if (!(std::fabs(Dot(c.W, M.U)) > 0.001 && std::fabs(Dot(c.W, M.V)) > 0.001 && std::fabs(Dot(c.W, M.W)) < 0.0001))
    return Step::Next;
  const double toStart = std::fabs(Dot(c.S - M.S, M.W)), toEnd = std::fabs(Dot(c.S - M.E, M.W));
  if (JointMemberEnd == 0 ? !(toStart < toEnd) : !(toEnd < toStart)) return Step::Next;
  const V3 p1 = c.S - c.g * c.U, p2 = c.E - c.g * c.U;
  const double v1 = Dot(M.S - p1, M.V), u1 = Dot(M.S - p1, M.U), v2 = Dot(M.S - p2, M.V), u2 = Dot(M.S - p2, M.U);
  if (!(std::min(v1, v2) < 0.001 && std::max(v1, v2) > M.f - 0.001)) return Step::Next;
  const double a = SegmentAngle(v1, u1, v2, u2);
  auto uAt = [&](double v) { return u1 + (u2 - u1) * (v - v1) / (v2 - v1); };
  const double k = std::min(Dot(c.S - M.S, M.W), Dot(c.S - c.f * c.V - M.S, M.W));
  V3 origin = M.S + k * M.W, dir2 = M.U, dir3 = -M.V;
  double t1 = uAt(0), t2 = uAt(M.f), angle = a;
  int op = 18;
  if (a >= 90) {
    dir2 = -M.U, dir3 = M.V, origin = origin - M.f * M.V;
    t1 = uAt(M.f), t2 = uAt(0), angle = 180 - a, op = 19;
  }
  if (t1 > 0.001 && t2 < M.g - 0.001) {
    const auto& t = ElementTable;
    OpPoint1X = static_cast<float>(origin.x), OpPoint1Y = static_cast<float>(origin.y), OpPoint1Z = static_cast<float>(origin.z);
    OpPoint2X = static_cast<float>(dir2.x), OpPoint2Y = static_cast<float>(dir2.y), OpPoint2Z = static_cast<float>(dir2.z);
    OpPoint3X = static_cast<float>(dir3.x), OpPoint3Y = static_cast<float>(dir3.y), OpPoint3Z = static_cast<float>(dir3.z);
    ProcessingParams(4, 19) = static_cast<float>(angle);
    ProcessingParams(5, 19) = static_cast<float>(t1);
    OpCode = static_cast<float>(op);
    OpArg1 = t.Z1[s.m - 2], OpArg2 = t.Z1[c.row - 2];
    OpArg11 = static_cast<float>(s.m), OpArg12 = static_cast<float>(c.row);
    MemberProcessingOps();
  }
  scratch = c.row;
  return Step::EndSearch;
}

// Kinds 2, 19 and 21 through one of m's cross axes (0: U, 1: V). Match with its overlap in score.
bool LapThroughAxis(const Search& s, const Member& c, int axis, double& score, double& scratch) {
  const Member& M = s.M;
  const V3 q = axis == 0 ? M.U : M.V, p = axis == 0 ? M.V : M.U;
  const double sq = axis == 0 ? M.g : M.f, sp = axis == 0 ? M.f : M.g;
  // One of c's cross axes must stand across both p and m's axis; c's other cross axis is the one
  // m runs along (its matching axis, across which m's end centres are measured).
  V3 r;
  double rSize = 0;
  if (std::fabs(Dot(c.U, p)) < 0.001 && std::fabs(Dot(c.U, M.W)) < 0.001) r = c.V, rSize = c.f;
  else if (std::fabs(Dot(c.V, p)) < 0.001 && std::fabs(Dot(c.V, M.W)) < 0.001) r = c.U, rSize = c.g;
  else return false;
  JointFace = std::fabs(Dot(c.V, q)) < 0.001 ? 0 : 1;
  const V3 far = JointFace == 0 ? c.S - c.g * c.U : c.S - c.f * c.V;
  const double x1 = Dot(M.S - c.S, q), x2 = Dot(M.S - far, q);
  const double lo = std::min(x1, x2), hi = std::max(x1, x2);
  if (!(hi > 0.0005 && lo < sq - 0.0005)) return false;
  score = Overlap(0, sq, lo, hi);
  // c's end centres across p against m's extent.
  const V3 cs = c.StartCentre(), ce = c.EndCentre();
  const double y1 = Dot(M.S - cs, p), y2 = Dot(M.S - ce, p);
  double extent = sp;
  if (extent < 0.0001) extent = sq;
  if (!(std::min(y1, y2) < extent - 0.001 && std::max(y1, y2) > 0.001)) return false;
  JointPartnerCrosses = s.kind == 21 || (std::min(y1, y2) < -0.02 && std::max(y1, y2) > extent + 0.02) ? 1 : 0;
  // m's end centres across r against c's extent.
  const V3 ms = M.StartCentre(), me = M.EndCentre();
  const double w1 = Dot(c.S - ms, r), w2 = Dot(c.S - me, r);
  const double lo2 = std::min(w1, w2), hi2 = std::max(w1, w2);
  double extent2 = rSize;
  if (extent2 < 0.0001) extent2 = sq;
  if (!(lo2 < extent2 - 0.001 && hi2 > 0.001)) return false;
  JointOverlapSide = rSize / 2 - lo2 > hi2 - rSize / 2 ? 0 : 1;
  JointMemberCrosses = lo2 < -0.02 && hi2 > extent2 + 0.02 ? 1 : 0;
  // Where c's axis crosses m's reference plane must lie in the half of m nearer P.
  const V3 x = Crossing(cs, ce, y1, y2);
  const double ts = Dot(ms - M.S, M.W), te = Dot(me - M.S, M.W), half = (ts + te) / 2;
  const bool nearStart = Length(s.P - ms) < Length(s.P - me);
  const double along = Dot(x - M.S, M.W);
  if ((along - half) * ((nearStart ? ts : te) - half) < 0) return false;
  if (s.kind == 19) {
    const double up = sq - hi;
    if (!(lo > 0.01 || up > 0.01)) return false;
    const bool low = lo > up + 0.001;
    if (axis == 0) JointPartnerFace = low ? 1 : 2;
    else JointPartnerFace = low ? (JointMemberEnd == 1 ? 4 : 3) : (JointMemberEnd == 1 ? 3 : 4);
    scratch = low ? lo : up;
    if (ProcessingParams(5, 19) == 1 && JointMemberCrosses == 1) return false;
    if (ProcessingParams(5, 19) == 2 && JointMemberCrosses == 0) return false;
  } else {
    const float option = s.kind == 2 ? ProcessingParams(6, 2) : ProcessingParams(7, 21);
    if (axis == 0) {
      JointPartnerFace = option == 0 ? 1 : 2;
    } else if ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && std::fabs(M.V.z) < 0.0001) {
      const int32_t side = SectionDirX * M.V.x + SectionDirY * M.V.y > 0 ? 1 : 0;
      if (option == 0) JointPartnerFace = JointMemberEnd != side ? 4 : 3;
      else JointPartnerFace = JointMemberEnd == side ? 4 : 3;
    } else {
      JointPartnerFace = option == 0 ? 3 : 4;
    }
    if (s.kind == 2 && ((ProcessingParams(7, 2) == 1 && JointMemberCrosses == 1) ||
                        (ProcessingParams(8, 2) == 1 && JointMemberCrosses == 0)))
      return false;
    if (s.kind == 21 && JointMemberCrosses == 1) return false;
  }
  // Which half of c the joint lies in.
  const V3 xm = Crossing(ms, me, w1, w2);
  const double cHalf = (Dot(cs - c.S, c.W) + Dot(ce - c.S, c.W)) / 2;
  JointPartnerEnd = Dot(xm - c.S, c.W) < cHalf ? 0 : 1;
  if (s.kind == 19) JointPartnerCrosses = 1;
  // P must not lie beyond c: in front of one of its corners along d.
  const V3 corners[6] = {c.S, c.S - c.f * c.V, c.S - c.f * c.V - c.g * c.U,
                         c.E, c.E - c.f * c.V, c.E - c.f * c.V - c.g * c.U};
  for (const V3& k : corners)
    if (Dot(s.P - k, s.d) < 0.001) return true;
  return false;
}

// Kinds 2, 19 and 21: every member in contact is examined; the last match is the partner, the
// joint registers those of the longest overlap (a member that m passes through entirely ends the
// search when it is the first match).
int32_t LapSearch(const Search& s, double& scratch) {
  scratch = 0;
  int32_t result = 0;
  bool found = false, haveBest = false;
  double best = 0;
  JointRegisters kept{};
  WalkChain(s.entry, OverlayTable.MemberChainTail[2], [&](int32_t row) {
    if (!IsCandidate(s, row) || !InContact(row, s.m)) return true;
    const Member c = ReadMember(row);
    if (s.kind == 19 && !found) {
      const Step step = SkewBirdsmouth(s, c, scratch);
      if (step == Step::EndSearch) {
        result = 0, found = false, haveBest = false;
        return false;
      }
    }
    if (!(std::fabs(Dot(c.W, s.M.U)) > 0.001 || std::fabs(Dot(c.W, s.M.V)) > 0.001)) return true;
    for (int axis = 0; axis < 2; ++axis) {
      double score = 0;
      if (!LapThroughAxis(s, c, axis, score, scratch)) continue;
      if (JointMemberCrosses == 1) {
        if (found) return true;  // skipped once a match exists
        result = row, found = true, haveBest = true;
        kept = JointRegisters::Take();
        return false;
      }
      result = row, found = true;
      if (!haveBest || score > best) best = score, haveBest = true, kept = JointRegisters::Take();
      return true;
    }
    return true;
  });
  if (haveBest) kept.Put();
  return result;
}

// The other kinds: the first member in the chain that passes the kind's test.
int32_t FirstPartner(const Search& s) {
  int32_t result = 0;
  const bool contact = s.kind == 17 || s.kind == 18;
  WalkChain(s.entry, OverlayTable.MemberChainTail[2], [&](int32_t row) {
    if (!IsCandidate(s, row)) return true;
    if (contact && !InContact(row, s.m)) return true;
    const Member c = ReadMember(row);
    bool match = false;
    if (contact) match = EndFaceContact(s, c);
    else if (s.kind == 5 || s.kind == 6 || s.kind == 7) match = InLine(s, c);
    else match = OnLongFace(s, c);
    if (match) result = row;
    return !match;
  });
  return result;
}

}  // namespace partner_search_detail

void SearchJointPartner() {
  using namespace partner_search_detail;
  Search s;
  s.P = {OpCode, OpArg1, OpArg2};
  s.d = {OpArg3, OpArg4, OpArg5};
  s.m = VbRoundInt32(OpArg11), s.entry = VbRoundInt32(OpArg12);
  s.kind = ProcessingEditMode;
  if (s.kind == 26) {
    // Steel connectors: most need no partner and are applied once.
    bool once = SelectedProcessingName == UiText[4083];
    if (SelectedProcessingName == UiText[4089]) {
      s.kind = 6;  // "Gerberverbinder" joins members in line
    } else if (!once) {
      const float code = OpCode, a1 = OpArg1, a2 = OpArg2, a3 = OpArg3, a4 = OpArg4;
      OpCode = 20;
      ProcessingParameterLogic();
      once = OpArg1 == 1 && ProcessingParams(7, 26) == 1;
      OpCode = code, OpArg1 = a1, OpArg2 = a2, OpArg3 = a3, OpArg4 = a4;
    }
    if (once) {
      OpArg11 = static_cast<float>(s.m);
      OpArg12 = s.entry != 1 ? 1.0f : 0.0f;
      return;
    }
  }
  if (s.kind == 12 || s.kind == 16 || s.kind == 23) {
    OpArg11 = static_cast<float>(s.m);
    OpArg12 = 1;
    return;
  }
  const float code = OpCode, a1 = OpArg1, a2 = OpArg2;
  const int32_t w19 = WorkLong19, w21 = WorkLong21;
  const CutPointRegisters cut = CutPoint;
  s.M = ReadMember(s.m);
  double scratch = s.entry;
  int32_t result = 0;
  if (OverlayTable.MemberChainTail.size() > 2) {
    if (s.kind == 2 || s.kind == 19 || s.kind == 21) result = LapSearch(s, scratch);
    else result = FirstPartner(s);
  }
  OpCode = code, OpArg1 = a1, OpArg2 = a2;
  WorkLong19 = w19, WorkLong21 = w21;
  CutPoint = cut;
  OpArg11 = static_cast<float>(s.m);
  OpArg12 = static_cast<float>(result);
  OpArg13 = static_cast<float>(scratch);
}

}  // namespace vovida
