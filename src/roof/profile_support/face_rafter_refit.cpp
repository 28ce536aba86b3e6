#include "roof/profile_support/face_rafter_refit.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/profile_support/profile_member_ops.h"
#include "roof/rafter_division.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace face_rafter_refit {

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

void FillMemberList(int32_t m) {
  const auto& t = ElementTable;
  MemberList.assign(1, 0);
  int32_t found = 0;
  WalkMemberRows(2, WalkChainOnly, [&](int32_t r) {
    if (!IsRow(int64_t{r} + 1) || t.State[r] < -2) return true;
    bool take = false;
    if (t.Kind[r] == 140 && t.Kind[r + 1] == 246) take = t.Param[r + 1] == m || t.Owner[r + 1] == m;
    if (t.Kind[r] >= 150 && t.Kind[r] <= 153 && t.Kind[r + 1] == -1 && IsRow(int64_t{r} - 6))
      take = t.Param[r - 6] == m || t.Owner[r - 6] == m;
    if (take && ++found <= 148) MemberList.push_back(r);
    return true;
  });
  MemberList.push_back(0);
}

// The face of the mark: the last live face row (kinds 5 to 8) owned by it in the floor plan or the
// upper zone; its outline is walked once.
void WalkFace(int32_t m) {
  const auto& t = ElementTable;
  int32_t face = 0;
  WalkMemberRows(2, WalkUpperZone, [&](int32_t r) {
    if (t.Kind[r] < 5 || t.Kind[r] > 8 || t.State[r] <= 0 || t.Ref[r] >= 30) return true;
    const bool upperZone = r > ElementTable.Capacity - UpperZoneRows;
    if (!upperZone && t.Ref[r] == 21) return true;
    if (t.Owner[r] == m) face = r;
    return true;
  });
  if (face == 0) return;
  WorkLong1 = m;
  float angle = 0;
  WalkConnectedLines(face, angle);
}

// Lists A (eaves members and eaves steps, entries 1 to 99) and B (ridge-side members, 101 to 496).
int32_t FillProfileLists(int32_t m) {
  const auto& t = ElementTable;
  int32_t a = 0;
  CollectedCountB = 100;
  const auto overlay = static_cast<int32_t>(t.Z1[m]);
  WalkMemberRows(overlay, WalkChainOnly, [&](int32_t r) {
    if (t.Owner[r] != m) return true;
    const bool head = t.Kind[r] == 145 && t.State[r] >= -2;
    if ((head && (t.Param[r] == 11 || t.Param[r] == 12)) || t.Kind[r] == 17 || t.Kind[r] == 19) {
      if (++a <= 99) EdgeList.Flags[a] = r;
    }
    if (head && t.Param[r] == 15) {
      if (++CollectedCountB <= 496) EdgeList.Flags[CollectedCountB] = r;
    }
    return true;
  });
  return a;
}

bool IsRafter(int32_t r, int32_t m) {
  const auto& t = ElementTable;
  return IsRow(int64_t{r} + 2) && t.Kind[r] == 10 && t.Kind[r + 1] == -1 && t.State[r] >= -2 && t.Owner[r] == m;
}

void Refit(int32_t c, int32_t countA) {
  const auto& t = ElementTable;
  BuildStartRecord2 = -1112;
  OpArg1 = static_cast<float>(countA);
  OpArg2 = static_cast<float>(CollectedCountB);
  RafterRefitCalls.push_back(c);
  float x = 0, y = 0, third = static_cast<float>(c), fourth = 0;
  DivideRafters(x, y, third, fourth, 22);
  // A rafter with cut links before it is re-cut against its stored cut lines.
  if (IsRow(int64_t{c} - 8) && (t.Param[c - 8] > 0 || t.Param[c - 7] > 0)) {
    OpCode = 3;
    OpArg1 = static_cast<float>(c);
    RoofProfileMemberOps();
  }
  BuildStartRecord2 = 0;
}

}  // namespace face_rafter_refit

void RefitFaceRafters() {
  using namespace face_rafter_refit;
  const auto& t = ElementTable;
  const int32_t m = VbRoundInt32(OpArg1), mode = VbRoundInt32(OpArg2), single = VbRoundInt32(OpArg3);
  const float p1x = OpPoint1X, p1y = OpPoint1Y, p2x = OpPoint2X, p2y = OpPoint2Y;
  if (!IsRow(m)) return;
  const int32_t savedPlanMode = PlanMode;
  PlanMode = 0;
  FillMemberList(m);
  WalkFace(m);
  const int32_t countA = FillProfileLists(m);
  std::vector<int32_t> rafters;
  if (mode == 2) {
    rafters.push_back(single);
  } else {
    const int32_t r = CurrentRefRecord;
    const double K = IsRow(m) ? SinDeg(t.Angle[m]) : 0, L = IsRow(m) ? CosDeg(t.Angle[m]) : 0;
    auto measure = [&](double x, double y) { return K * (t.X1[r] - x) + L * (-t.Y1[r] - y); };
    const double lo = mode == 1 && IsRow(r) ? measure(p2x, p2y) - 0.5 : 0;
    const double hi = mode == 1 && IsRow(r) ? measure(p1x, p1y) + 0.5 : 0;
    WalkMemberRows(2, WalkChainOnly, [&](int32_t c) {
      if (!IsRafter(c, m)) return true;
      if (mode == 1) {
        if (!IsRow(r)) return true;
        const double middle = (measure(t.X1[c], t.Y1[c]) + measure(t.X1[c + 2], t.Y1[c + 2])) / 2;
        if (!(middle > lo && middle < hi)) return true;
      }
      rafters.push_back(c);
      return true;
    });
  }
  for (int32_t c : rafters) Refit(c, countA);
  PlanMode = savedPlanMode;
}

}  // namespace vovida
