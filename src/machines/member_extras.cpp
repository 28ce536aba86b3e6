#include "machines/member_extras.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/vector3.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/processing_list_ops.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_extras_detail {

// Walks member b's processing chain: from the Owner of row b + 6 along Ref, deleted rows skipped
// (at most 150 per step), until b itself, a row below kind 258, a row number of 0 or less, or 150
// records. test gets each live processing row (kind 275) and its code; true ends the walk.
template <class Test>
void WalkProcessings(int32_t b, Test test) {
  const auto& t = ElementTable;
  if (!t.IsRef(static_cast<int64_t>(b) + 6)) return;
  int32_t r = t.Owner[b + 6];
  for (int32_t step = 0; step < 150; ++step) {
    for (int32_t skip = 0; skip < 150 && t.IsRef(r) && t.State[r] == -3; ++skip) r = t.Ref[r];
    if (r <= 0 || r == b || !t.IsRef(r) || t.Kind[r] < 258) return;
    if (t.Kind[r] == 275 && t.State[r] >= -2 && r > 3 && test(r, t.Param[r - 1])) return;
    r = t.Ref[r];
  }
}

bool HasCode(int32_t b, std::initializer_list<int32_t> codes) {
  bool found = false;
  WalkProcessings(b, [&](int32_t, int32_t c) {
    found = std::find(codes.begin(), codes.end(), c) != codes.end();
    return found;
  });
  return found;
}

// A processing's origin and its three directions.
struct Processing {
  Vector3 O, d, e, n;
};
Processing ReadProcessing(int32_t q) {
  const auto& t = ElementTable;
  Processing p;
  p.O = {t.X1[q], -t.Y1[q], t.Z1[q]};
  p.d = {t.X2[q], t.Y2[q], t.Z2[q]};
  p.e = {t.X1[q - 1], t.Y1[q - 1], t.Z1[q - 1]};
  p.n = Cross(p.e, p.d);
  return p;
}

// Member B's frame for placing points: x along its axis, u below its top, v across it.
struct Placement {
  Vector3 S, U, V, W;
  double f = 0, g = 0;
  double x(const Vector3& p) const { return Dot(p - S, W); }
  double u(const Vector3& p) const { return Dot(S - p, U); }
  double v(const Vector3& p) const { return Dot(S - p, V); }
};
Placement FrameOf(int32_t h) {
  MemberFrameArgs a;
  a.Row = h;
  GetMemberFrame(a);
  Placement p;
  p.S = {a.A0X, a.A0Y, a.A0Z};
  p.f = a.Width, p.g = a.Height;
  const auto& m = MemberFrame;
  p.U = {m.UX, m.UY, m.UZ}, p.V = {m.VX, m.VY, m.VZ}, p.W = {m.WX, m.WY, m.WZ};
  return p;
}

// The rafter's stretch along B's axis, from point registers 1 and 4.
void Stretch(const Placement& b, double& xa, double& xb) {
  const double x1 = b.x({OpPoint1X, OpPoint1Y, OpPoint1Z}), x4 = b.x({OpPoint4X, OpPoint4Y, OpPoint4Z});
  xa = std::min(x1, x4), xb = std::max(x1, x4);
}

void NotchPresent() {
  const auto& t = ElementTable;
  const int32_t b = VbRoundInt32(OpArg1), a = VbRoundInt32(OpArg2);
  OpArg1 = 1;
  OpFlag1 = 0;
  OpArg2 = 0;
  if (HasCode(b, {30})) {
    const Placement B = FrameOf(b);
    double xa = 0, xb = 0;
    Stretch(B, xa, xb);
    WalkProcessings(b, [&](int32_t q, int32_t c) {
      if (c != 30 || q < 3) return false;
      const Processing p = ReadProcessing(q);
      const Vector3 p2 = p.O + static_cast<double>(t.X1[q - 2]) * p.d + static_cast<double>(t.Y1[q - 2]) * p.e +
                         static_cast<double>(t.Z1[q - 2]) * p.n;
      const double lo = std::min(B.x(p.O), B.x(p2)), hi = std::max(B.x(p.O), B.x(p2));
      if (std::fabs(xa - lo) < 0.002 && std::fabs(xb - hi) < 0.002) {
        OpArg1 = 0;
        return true;
      }
      return false;
    });
  }
  if (OpArg1 != 1 || b < 7 || t.Kind[b - 6] != 271 || !t.IsRef(static_cast<int64_t>(b) + 7) ||
      t.Owner[b + 7] <= b + 7)
    return;
  int32_t tail = 0;
  CollectMemberParts(b, 11, 0, tail);
  auto upright = [&](int32_t r) {
    return t.IsRef(r) && t.SubCode[r] == 25 && std::fabs(t.X2[r]) < 0.001 && t.Y2[r] > 0;
  };
  bool any = false;
  for (int32_t k = 1; k <= PartListCount; ++k) any = any || upright(t.Mark[k]);
  if (!any) return;
  const Placement A = FrameOf(a);
  const Placement B = FrameOf(b);
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    if (!upright(r)) continue;
    const double z = -t.Z1[r], beta = t.Y2[r];
    const Vector3 p1 = B.S - 0.5 * B.W + z * B.U, p2 = B.S + 0.5 * B.W + z * B.U;
    const Vector3 p3 = B.S + 0.5 * B.W - B.f * B.V + (z - B.f * TanDeg(90 - beta)) * B.U;
    Vector3 n{};
    if (PlaneNormal(p1, p2, p3, n) != 0) continue;
    const Vector3 sum = n + A.U;
    if (std::fabs(sum.x) < 0.001 && std::fabs(sum.y) < 0.001 && std::fabs(sum.z) < 0.001 &&
        A.g < Dot(A.S - p1, A.U) + 0.001) {
      OpArg1 = 0;
      return;
    }
  }
}

void ExistingDepth() {
  const auto& t = ElementTable;
  const int32_t b = VbRoundInt32(OpArg1);
  const double h1 = OpArg2, h2 = OpArg3;
  OpFlag1 = 0;
  OpArg2 = 0;
  OpArg1 = 1;
  if (!HasCode(b, {15, 19})) return;
  const Placement B = FrameOf(b);
  double xa = 0, xb = 0;
  Stretch(B, xa, xb);
  auto minOf = [](std::initializer_list<double> v) { return *std::min_element(v.begin(), v.end()); };
  auto maxOf = [](std::initializer_list<double> v) { return *std::max_element(v.begin(), v.end()); };
  WalkProcessings(b, [&](int32_t q, int32_t c) {
    if ((c != 19 && c != 15 && c != 14) || q < 4) return false;
    const Processing p = ReadProcessing(q);
    const int32_t s = q - 3, w = q - 2;
    auto at = [&](const Vector3& o, double dd, double ee, double nn) { return o + dd * p.d + ee * p.e + nn * p.n; };
    double depth = 0;
    if (c == 19) {
      const Vector3 p11 = at(p.O, t.X1[s], t.Y1[s], 0), p12 = at(p.O, t.Y2[s], t.Z2[s], t.Z1[w]);
      const bool along = xa > std::min(B.x(p11), B.x(p12)) - 0.002 && xb < std::max(B.x(p11), B.x(p12)) + 0.002;
      const bool side = h1 > h2 ? std::fabs(std::min(B.v(p11), B.v(p12))) < 0.001
                                : std::fabs(std::max(B.v(p11), B.v(p12)) - B.f) < 0.001;
      if (!(along && side && std::fabs(std::min(B.u(p11), B.u(p12))) < 0.001)) return false;
      depth = std::max(B.u(p11), B.u(p12));
    } else {
      Vector3 p10, p11, p12, p15, p16;
      if (c == 14) {
        const Vector3 o2 = at(p.O, 0, t.X2[s], 0);
        p10 = at(p.O, 0, t.Y1[s], 0), p11 = o2, p12 = at(o2, t.X1[w], 0, 0);
        p15 = at(o2, t.X2[w] + t.Y2[s], 0, t.Z1[w]), p16 = at(o2, t.X2[w], 0, t.Z1[w]);
      } else {
        p11 = at(p.O, t.X1[s], t.Y1[s], 0), p12 = at(p.O, t.Y2[s], t.Z2[s], 0);
        p15 = at(p.O, t.Z1[s], t.X2[s], t.Z1[w]), p16 = at(p.O, t.Angle[s], t.Owner[s] / 10000.0, t.Z1[w]);
        p10 = p11;
      }
      const double x0 = minOf({B.x(p11), B.x(p12), B.x(p15), B.x(p16)});
      const double x1 = maxOf({B.x(p11), B.x(p12), B.x(p15), B.x(p16)});
      const double v0 = minOf({B.v(p11), B.v(p12), B.v(p15), B.v(p16)});
      const double v1 = maxOf({B.v(p11), B.v(p12), B.v(p15), B.v(p16)});
      const double u0 = minOf({B.u(p10), B.u(p11), B.u(p12), B.u(p15), B.u(p16)});
      if (!(xa > x0 - 0.002 && xb < x1 + 0.002 && std::fabs(v0) < 0.001 && std::fabs(v1 - B.f) < 0.001 &&
            std::fabs(u0) < 0.001))
        return false;
      depth = maxOf({B.u(p10), B.u(p11), B.u(p12), B.u(p15), B.u(p16)});
    }
    OpFlag1 = -1;
    OpArg2 = static_cast<float>(depth);
    return true;
  });
}

// Operation 1: a part whose tenons (group 16) are all of the variants 5 and 7 is turned end for
// end when its end cuts are square. A one-face end cut counts as square when it cuts at 90 degrees
// in the side view and in plan (0.09 in both, or 0 in the second as the square cuts of the clean-up
// store it).
void TenonTurn() {
  const auto& L = MachineProcessingList;
  bool first = false, second = false, square = true;
  auto near = [](float v, double x) { return std::fabs(v - x) < 0.001; };
  for (int32_t r = WorkLong25 + 1; r <= MachineProcessingCount; ++r) {
    if (r < 1 || L.State[r] < -2) continue;
    const int32_t p1 = VbRoundInt32(L.P1[r]), p2 = VbRoundInt32(L.P2[r]);
    if (p1 == 16 && (p2 == 4 || p2 == 6)) first = true;
    if (p1 == 16 && (p2 == 5 || p2 == 7)) second = true;
    if (p1 == 1 && (p2 == 301 || p2 == 302)) square = false;
    if (p1 == 1 && (p2 == 0 || p2 == 1) && !(near(L.P4[r], 0.09) && (near(L.P6[r], 0.09) || near(L.P6[r], 0))))
      square = false;
  }
  if (second && !first && square) {
    MachinePartStart = WorkLong25;
    OpCode = 2;
    MachineProcessingListOps();
  }
}

}  // namespace member_extras_detail

void ConvertMemberExtras() {
  switch (VbRoundInt32(OpCode)) {
    case 1:
      member_extras_detail::TenonTurn();
      break;
    case 20:
      member_extras_detail::NotchPresent();
      break;
    case 21:
      member_extras_detail::ExistingDepth();
      break;
    default:
      break;
  }
}

}  // namespace vovida
