#include "geometry/apply_processing.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/change_member.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "model/element_table.h"
#include "state/work_registers.h"

namespace vovida {

namespace apply_processing {

struct Corner {
  float* x;
  float* y;
  float* z;
};

// Writes the corners 0, U, VU and V of the cut at position t along the axis, with angle a across
// the width and angle b across the height, into the four registers.
void CutCorners(double t, double a, double b, double width, double height, const Corner (&out)[4]) {
  const auto& f = MemberFrame;
  const double alongU = height * TanDeg(90 - b), alongV = width * TanDeg(90 - a);
  const double w[4] = {t, t + alongU, t + alongU + alongV, t + alongV};
  const double v[4] = {0, 0, -width, -width};
  const double u[4] = {0, -height, -height, 0};
  for (int k = 0; k < 4; ++k) {
    *out[k].x = static_cast<float>(f.OriginX + w[k] * f.WX + v[k] * f.VX + u[k] * f.UX);
    *out[k].y = static_cast<float>(f.OriginY + w[k] * f.WY + v[k] * f.VY + u[k] * f.UY);
    *out[k].z = static_cast<float>(f.OriginZ + w[k] * f.WZ + v[k] * f.VZ + u[k] * f.UZ);
  }
}

void EndCutCorners(int32_t m) {
  auto& t = ElementTable;
  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  int32_t tail = m + 7;
  CollectMemberParts(m, 10, 0, tail);
  static const Corner start[4] = {{&OpPoint1X, &OpPoint1Y, &OpPoint1Z},
                                  {&OpPoint2X, &OpPoint2Y, &OpPoint2Z},
                                  {&OpPoint3X, &OpPoint3Y, &OpPoint3Z},
                                  {&OpPoint4X, &OpPoint4Y, &OpPoint4Z}};
  static const Corner far[4] = {{&OpPoint5X, &OpPoint5Y, &OpPoint5Z},
                                {&OpPoint6X, &OpPoint6Y, &OpPoint6Z},
                                {&OpPoint7X, &OpPoint7Y, &OpPoint7Z},
                                {&OpPoint8X, &OpPoint8Y, &OpPoint8Z}};
  WorkLong19 = -1;
  WorkLong21 = -1;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[static_cast<size_t>(k)];
    if (!t.IsRef(r)) continue;
    const size_t ri = static_cast<size_t>(r);
    if (t.SubCode[ri] <= 24 || std::fabs(t.X2[ri]) <= 0.001f || t.State[ri] < -2) continue;
    const double a = t.X2[ri];
    if (a > 0 && WorkLong21 < 1) {
      ++WorkLong21;
      CutCorners(t.X1[ri], a, t.Y2[ri], f.Width, f.Height, far);
    } else if (a < 0 && WorkLong19 < 1) {
      ++WorkLong19;
      CutCorners(t.X1[ri], a, t.Y2[ri], f.Width, f.Height, start);
    }
  }
  if (WorkLong19 < 0) WorkLong19 = 0;
  if (WorkLong21 < 0) WorkLong21 = 0;
  OpArg1 = f.Height;
  OpArg2 = f.Width;
}

void RebuildMemberBehindElementRow(int32_t k) {
  auto& t = ElementTable;
  for (int step = 0; step < 50; ++step) {
    if (k > 0 && t.IsRef(k) && t.Kind[static_cast<size_t>(k)] >= 258) {
      k = t.Ref[static_cast<size_t>(k)];
      if (t.IsRef(k) && t.Kind[static_cast<size_t>(k)] == 145) break;
    } else {
      break;
    }
  }
  if (!t.IsRef(static_cast<int64_t>(k) + 1) || t.Kind[static_cast<size_t>(k)] != 145 ||
      t.Kind[static_cast<size_t>(k) + 1] == -1)
    return;
  const int32_t m = t.Owner[static_cast<size_t>(k) + 1];
  if (!t.IsRef(static_cast<int64_t>(m) + 1) || t.Kind[static_cast<size_t>(m) + 1] != -1) return;
  const int32_t kept = CurrentOverlay;
  CurrentOverlay = 2;
  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  CreateMemberArgs a = MemberArgsFromFrame(f);
  ChangeMember(m, a);
  CurrentOverlay = kept;
}

}  // namespace apply_processing

void ApplyProcessingToMarked(int32_t m, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t mode) {
  if (mode == 51) {
    apply_processing::EndCutCorners(m);
  } else if (mode == 40) {
    apply_processing::RebuildMemberBehindElementRow(m);
  } else {
    ApplyProcessingRequests.push_back({m, mode});
  }
}

void ResetApplyProcessingState() { ApplyProcessingRequests.clear(); }

}  // namespace vovida
