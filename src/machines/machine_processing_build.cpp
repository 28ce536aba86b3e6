#include "machines/machine_processing_build.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/plane_primitives.h"
#include "geometry/processing_records.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "machines/partner_search.h"
#include "machines/profiled_end_cuts.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "state/joint_tool_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace machine_processing_build_detail {

// Walks member m's processing chain (from the Owner of row m + 6 along Ref, deleted rows skipped,
// at most 150 steps) while the rows are processing rows, and asks test for each one.
template <class Test>
void WalkProcessings(int32_t m, Test test) {
  const auto& t = ElementTable;
  if (!t.IsRef(static_cast<int64_t>(m) + 6)) return;
  int32_t r = t.Owner[m + 6];
  for (int32_t step = 0; step < 150; ++step) {
    for (int32_t skip = 0; skip < 150 && t.IsRef(r) && t.State[r] == -3; ++skip) r = t.Ref[r];
    if (r <= 0 || !t.IsRef(r) || t.Kind[r] < 258 || r == m) return;
    if (test(r)) return;
    r = t.Ref[r];
  }
}

// Mode 4: no explicit pair of processing rows joins a to b.
void JointPairTest() {
  const auto& t = ElementTable;
  const int32_t a = VbRoundInt32(OpArg1), b = VbRoundInt32(OpArg2);
  OpFlag1 = -1;
  auto samePoint = [&](int32_t p, int32_t q) {
    return std::fabs(t.X1[p] - t.X1[q]) < 0.001 && std::fabs(t.Y1[p] - t.Y1[q]) < 0.001 &&
           std::fabs(t.Z1[p] - t.Z1[q]) < 0.001;
  };
  auto code = [&](int32_t r) { return t.IsRef(r) ? t.Param[r] : -1; };
  WalkProcessings(a, [&](int32_t h) {
    if (t.Kind[h] != 275 || t.State[h] < -2 || t.Owner[h] != a) return false;
    const int32_t c = code(h - 1);
    if (c > 99 || c == 98) return false;
    int32_t partner = 0;
    if ((c == 2 && code(h + 5) == 3) || (c == 4 && code(h + 5) == 5)) partner = h + 6;
    else if (c == 12 && code(h + 3) == 13) partner = h + 4;
    if (partner == 0 || !t.IsRef(partner) || !samePoint(h, partner) || t.Owner[partner] != b) return false;
    OpFlag1 = 0;
    return true;
  });
}

// Mode 11: square end cuts at the start and end that the part does not cut square yet.
void MissingSquareEndCuts() {
  auto& L = MachineProcessingList;
  WorkLong25 = VbRoundInt32(OpArg4);
  bool start = true, end = true;
  auto near = [](float v, double x) { return std::fabs(v - x) < 0.001; };
  for (int32_t r = WorkLong25 + 1; r <= MachineProcessingCount; ++r) {
    if (r < 1 || L.State[r] < -2) continue;
    const int32_t p1 = VbRoundInt32(L.P1[r]), p2 = VbRoundInt32(L.P2[r]);
    if (p1 == 15 && (p2 == 1 || p2 == 7 || p2 == 9) && near(L.P9[r], 90)) start = false;
    if (p1 == 15 && (p2 == 2 || p2 == 8 || p2 == 10) && near(L.P9[r], 90)) end = false;
    if (p1 == 16 && p2 == 4 && near(L.P4[r], 90)) start = false;
    if (p1 == 1 && p2 == 0 && near(L.P4[r], 0.09) && near(L.P6[r], 0)) start = false;
    if (p1 == 1 && p2 == 1 && near(L.P4[r], 0.09) && near(L.P6[r], 0)) end = false;
    if (p1 == 1 && p2 == 13 && near(L.P6[r], 0.09) && near(L.P8[r], 0.09)) start = false;
    if (p1 == 1 && p2 == 12 && near(L.P6[r], 0.09) && near(L.P8[r], 0.09)) end = false;
  }
  for (int pass = 0; pass < 2; ++pass) {
    if (!(pass == 0 ? start : end) || !NextMachineListRow()) continue;
    const int32_t r = MachineProcessingCount;
    L.P1[r] = 1, L.P2[r] = static_cast<float>(pass);
    L.P5[r] = pass == 0 ? OpArg2 - 0.005f : OpArg3 + 0.005f;
    L.P4[r] = 0.09f;
    L.P3[r] = L.P6[r] = L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
    L.P7[r] = 0;
    L.Side[r] = L.Flag[r] = L.Group[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = 0;
    L.Kind[r] = VbRoundInt32(OpArg1);
    L.State[r] = 1;
  }
}

// Mode 7: the reference point of overlay OpArg1 (an element overlay whose row tail + 10 has X2 1):
// the first live kind-148 row of its member chain that is a reference marker (its Z1 148, or Z1 158
// three rows before it) gives the point of its hidden kind-252 row six rows before; else 0, 0, 0.
void OverlayReferencePoint() {
  const auto& t = ElementTable;
  const int32_t o = VbRoundInt32(OpArg1);
  OpArg2 = OpArg3 = OpArg4 = 0;
  if (o <= 2 || o >= 497 || o >= static_cast<int32_t>(OverlayTable.MemberChainTail.size())) return;
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(o)];
  if (!t.IsRef(static_cast<int64_t>(tail) + 10) || t.X2[tail + 10] != 1) return;
  WalkChain(OverlayTable.MemberChainHead[static_cast<size_t>(o)], tail, [&](int32_t a) {
    if (t.Kind[a] != 148 || t.State[a] < -2) return true;
    if (!(t.Z1[a] == 148 || (t.IsRef(static_cast<int64_t>(a) - 3) && t.Z1[a - 3] == 158))) return true;
    const int32_t p = a - 6;
    if (t.IsRef(p) && t.Kind[p] == 252 && t.State[p] == -3) OpArg2 = t.X1[p], OpArg3 = t.Y1[p], OpArg4 = t.Z1[p];
    return false;
  });
}

// Modes 2 and 3: a marking record (code 15, outline L by the height t of member m) on member m in
// the plane of its axis W and the direction OpPoint9, linked to the member.
void MarkingRecord(int32_t mode) {
  auto& t = ElementTable;
  const int32_t m = VbRoundInt32(OpArg1);
  const float offset = OpArg2, length = OpArg3;
  if (!t.IsRef(static_cast<int64_t>(m) - 2)) return;
  const auto& f = MemberFrame;
  float nx = 0, ny = 0, nz = 0;
  int32_t flag = 0;
  PlaneFromPoints(f.WX, f.WY, f.WZ, 0.0, 0.0, 0.0, OpPoint9X, OpPoint9Y, OpPoint9Z, nx, ny, nz, flag);
  OpPoint2X = f.WX, OpPoint2Y = f.WY, OpPoint2Z = f.WZ;
  OpPoint3X = -nx, OpPoint3Y = -ny, OpPoint3Z = -nz;
  OpPoint4X = OpPoint4Y = 0;
  OpPoint5X = OpPoint5Y = 0, OpPoint5Z = offset;
  OpPoint6X = OpPoint6Y = OpPoint6Z = 0;
  OpPoint7X = OpPoint7Y = OpPoint7Z = 0;
  OpPoint8X = OpPoint8Y = OpPoint8Z = 0;
  OpArg9 = 13;
  const float height = t.Z2[m - 2];
  float* const outline[16] = {&OpOutline1X, &OpOutline1Y, &OpOutline2X, &OpOutline2Y, &OpOutline3X, &OpOutline3Y,
                              &OpOutline4X, &OpOutline4Y, &OpOutline5X, &OpOutline5Y, &OpOutline6X, &OpOutline6Y,
                              &OpOutline7X, &OpOutline7Y, &OpOutline8X, &OpOutline8Y};
  const float values[16] = {0, 0, length, 0, length, height, 0, height, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 16; ++i) *outline[i] = values[i];
  OpCode = 1;
  OpArg1 = 15, OpArg2 = 5, OpArg3 = 8, OpArg4 = 0, OpArg5 = mode == 2 ? 105.0f : 106.0f, OpArg6 = 0;
  OpArg11 = static_cast<float>(m);
  OpWithParameterRecord = 0;
  const int32_t before = t.Count;
  ProcessingRecordOps();
  if (t.Count <= before || t.Count < 3) return;
  const auto o = static_cast<size_t>(CurrentOverlay);
  if (o < OverlayTable.MemberChainTail.size()) t.Angle[t.Count - 2] = static_cast<float>(OverlayTable.MemberChainTail[o]);
  t.Param[t.Count] = 1;
  LinkProcessingToMember(m, t.Count);
}

// Modes 8 and 18: the outline of a tenon at the joint point OpPoint1 of member OpArg1 on face
// JointFace, across the direction OpPoint3; OpArg1 0 done, 1 too short. Mode 8 also writes the
// tenon's outline and its cut-out into OpOutline1 to OpOutline8 and moves the point onto the face.
void TenonOutline(int32_t mode) {
  double I = OpArg16 == 0 ? OpOutline3Y : OpOutline1Y - OpOutline3Y;
  const double a = SegmentAngle(0.0, 0.0, I, static_cast<double>(OpOutline2X) - OpOutline3X);
  MemberFrameArgs m;
  m.Row = VbRoundInt32(OpArg1);
  GetMemberFrame(m);
  const auto& f = MemberFrame;
  const double dx = OpPoint3X, dy = OpPoint3Y, dz = OpPoint3Z;
  if (std::fabs(dx * f.WX + dy * f.WY + dz * f.WZ) > 0.01) return;
  if (JointFace == 1 || JointFace == 2) return;
  const double g = m.Height;
  double o1 = 0, o2 = 0;
  const double du = dx * f.UX + dy * f.UY + dz * f.UZ;
  if ((JointFace == 3 || JointFace == 4) && std::fabs(du) >= 0.001) {
    const double J = (m.A0X - OpPoint1X) * f.UX + (m.A0Y - OpPoint1Y) * f.UY + (m.A0Z - OpPoint1Z) * f.UZ;
    const double shift = du < 0 ? J : J - g;
    if (mode == 8) {
      OpPoint1X = static_cast<float>(OpPoint1X + shift * f.UX);
      OpPoint1Y = static_cast<float>(OpPoint1Y + shift * f.UY);
      OpPoint1Z = static_cast<float>(OpPoint1Z + shift * f.UZ);
    }
    I += du < 0 ? J : -(J - g);
    o1 = du < 0 ? J : -(J - g);
    if (I > g) o2 = I - g, I = g;
  }
  const double v = ProcessingParams(4, 8) / 2 - TanDeg(a) * o1;
  const double w = ProcessingParams(3, 8) / 2 - TanDeg(a) * o2;
  const double c = 0.03 / CosDeg(a);
  const double r = c + 0.0075 * TanDeg(a);
  if (I < 0.001) {
    OpArg1 = 1;
    return;
  }
  if (mode == 8) {
    const double y0 = OpArg16 == 0 ? 0.0 : static_cast<double>(OpOutline1Y), sign = OpArg16 == 0 ? 1.0 : -1.0;
    const double y1 = y0 + sign * I, y2 = y0 + sign * (I + 0.03);
    const double pts[8][2] = {{-v, y0}, {v, y0}, {w, y1}, {-w, y1}, {-v - c, y0}, {v + c, y0}, {w + r, y2}, {-w - r, y2}};
    float* const outline[8][2] = {{&OpOutline1X, &OpOutline1Y}, {&OpOutline2X, &OpOutline2Y}, {&OpOutline3X, &OpOutline3Y},
                                  {&OpOutline4X, &OpOutline4Y}, {&OpOutline5X, &OpOutline5Y}, {&OpOutline6X, &OpOutline6Y},
                                  {&OpOutline7X, &OpOutline7Y}, {&OpOutline8X, &OpOutline8Y}};
    for (int i = 0; i < 8; ++i) *outline[i][0] = static_cast<float>(pts[i][0]), *outline[i][1] = static_cast<float>(pts[i][1]);
  }
  OpArg1 = 0;
}

// Mode 10: two turned single faces at one end of a profiled member as one compound row.
void CompoundEndCut() {
  auto& t = ElementTable;
  auto& buf = PointBuffer;
  auto& L = MachineProcessingList;
  const int32_t n = std::min(VbRoundInt32(OpArg1), SpareListBase);
  const double g = OpArg2, h = OpArg3;
  const int type = static_cast<int>(SettingsMatrix(5, 26));
  for (int end = 0; end < 2; ++end) {
    auto matches = [&](int32_t r) {
      if (r <= 0 || !t.IsRef(r) || t.SubCode[r] != 25) return false;
      return end == 0 ? t.X2[r] < -0.001 : t.X2[r] > 0.001;
    };
    int32_t count = 0, ka = 0, kb = 0;
    for (int32_t k = 1; k <= n; ++k) {
      if (!matches(t.Mark[k])) continue;
      if (++count == 1) ka = k;
      else if (count == 2) kb = k;
    }
    if (count != 2) continue;
    const int32_t A = t.Mark[ka], B = t.Mark[kb];
    // A's traces on the long edges in the x slots, B's in the code slots.
    for (int i = 1; i <= 6; ++i) {
      buf.X[static_cast<size_t>(6000 + i)] = static_cast<float>(ProfiledFacePosition(t.X1[A], t.X2[A], t.Y2[A], g, h, i));
      buf.Code[static_cast<size_t>(6000 + i)] = static_cast<float>(ProfiledFacePosition(t.X1[B], t.X2[B], t.Y2[B], g, h, i));
    }
    if (type == 1 && std::fabs(t.Y2[A] - 90) < 70 && std::fabs(t.Y2[B] - 90) < 70) return;
    auto a = [&](int i) -> double { return buf.X[static_cast<size_t>(6000 + i)]; };
    auto b = [&](int i) -> double { return buf.Code[static_cast<size_t>(6000 + i)]; };
    int k = 0;
    for (int i = 1; i <= 4 && k == 0; ++i) {
      if ((b(i) + 0.0001 > a(i) && a(i + 1) > b(i + 1) - 0.0001) || (a(i) > b(i) - 0.0001 && b(i + 1) + 0.0001 > a(i + 1)))
        k = i;
    }
    if (k == 0) continue;
    if (!NextMachineListRow()) return;
    t.Mark[ka] = t.Mark[kb] = 0;
    const int32_t r = MachineProcessingCount;
    const double s1 = k % 2 == 1 ? g : h, s2 = k % 2 == 1 ? h : g;
    static const int32_t Faces[5] = {0, 4, 3, 2, 1};
    bool bFirst = a(k) > b(k) - 0.0001 && b(k + 1) + 0.0001 > a(k + 1);
    if (t.X2[B] < 0) bFirst = !bFirst;
    auto first = [&](int i) { return bFirst ? b(i) : a(i); };
    auto second = [&](int i) { return bFirst ? a(i) : b(i); };
    double a1 = AtnDeg((first(k) - first(k + 1)) / s1) + 90, b1 = 90 - AtnDeg((first(k + 1) - first(k + 2)) / s2);
    double a2 = AtnDeg((second(k) - second(k + 1)) / s1) + 90, b2 = 90 - AtnDeg((second(k + 1) - second(k + 2)) / s2);
    double Lt = AtnDeg(TanDeg(a1) / SinDeg(b1)), Mt = -AtnDeg(TanDeg(a2) / SinDeg(b2));
    double x = 0, y = 0;
    int32_t parallel = 0;
    IntersectLinesByAngle(first(k), 0.0, a1, second(k), 0.0, a2, parallel, y, x);
    if (type == 7 || type == 4) {
      Lt = a1, Mt = 180 - a2;
      b1 = AtnDeg(TanDeg(b1) / SinDeg(a1)), b2 = AtnDeg(TanDeg(b2) / SinDeg(180 - a2));
      if (b1 < 1) b1 += 180;
      if (b2 < 1) b2 += 180;
    }
    double p3 = 0, p4 = 0, p6 = 0, p8 = 0;
    if (t.X2[B] > 0) {
      L.P2[r] = 12;
      if (Lt < 0.01) Lt += 180;
      if (Mt < 0.01) Mt += 180;
      if (Lt < 1.001) {
        t.Mark[ka] = A, t.Mark[kb] = B;
        --MachineProcessingCount;
        continue;
      }
      p3 = (180 - b2) / 1000, p4 = (180 - Mt) / 1000, p6 = (180 - b1) / 1000, p8 = (180 - Lt) / 1000;
    } else {
      L.P2[r] = 13;
      Lt = -Lt, Mt = -Mt;
      if (Lt < 1) Lt += 180;
      if (Mt < 1) Mt += 180;
      p3 = b2 / 1000, p4 = (180 - Mt) / 1000, p6 = b1 / 1000, p8 = (180 - Lt) / 1000;
    }
    L.P1[r] = 1;
    L.P3[r] = static_cast<float>(p3), L.P4[r] = static_cast<float>(p4), L.P5[r] = static_cast<float>(x);
    L.P6[r] = static_cast<float>(p6), L.P8[r] = static_cast<float>(p8), L.P9[r] = static_cast<float>(Faces[k]);
    L.P7[r] = 0, L.P10[r] = L.P11[r] = 0;
    L.Side[r] = VbRoundInt32(-10000 * y);
    L.Flag[r] = 0, L.Kind[r] = 0, L.State[r] = 1;
  }
}

}  // namespace machine_processing_build_detail

void BuildMachineProcessingList() {
  using namespace machine_processing_build_detail;
  switch (VbRoundInt32(OpArg9)) {
    case 1:
      SearchJointPartner();
      break;
    case 9:
      OpArg1 = static_cast<float>((OpArg1 == 1 ? 1 : 0) + (OpArg2 == 1 ? 2 : 0) + (OpArg3 == 1 ? 4 : 0) +
                                  (OpArg4 == 1 ? 8 : 0));
      break;
    case 7:
      OverlayReferencePoint();
      break;
    case 4:
      JointPairTest();
      break;
    case 11:
      MissingSquareEndCuts();
      break;
    case 10:
      CompoundEndCut();
      break;
    case 2:
    case 3:
      MarkingRecord(VbRoundInt32(OpArg9));
      break;
    case 8:
    case 18:
      TenonOutline(VbRoundInt32(OpArg9));
      break;
    default:
      break;
  }
}

}  // namespace vovida
