// The roof-profile annotation rows of purlins and rafters: the hidden rows in front of a member's
// head that carry its height and section labels and its dimensions along the slope. A change of
// the member writes them anew; a member without them is left without them.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_change_parts.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/number_width.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace member_annotation_rows_detail {

constexpr float Keep = 1000.0f;

int32_t KindAt(int64_t r) { return ElementTable.IsRow(r) ? ElementTable.Kind[r] : 0; }
bool DimensionKind(int64_t r) { return KindAt(r) == 227 || KindAt(r) == 228; }

void Row(int32_t r, float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style, float kind) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  const int32_t state = t.State[r];
  MemberCreatedFlag = 1;
  ChangeRecord(r, z1, z2, x1, y1, x2, y2, angle, style, kind, 1);
  t.State[r] = state;
}

double FoldAcross(double a) {
  if (a > 90) return a - 180;
  if (a < -89.999) return a + 180;
  return a;
}

}  // namespace member_annotation_rows_detail

void WritePurlinAnnotationRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9], double theta,
                               double ux, double uy) {
  using namespace member_annotation_rows_detail;
  auto& t = ElementTable;
  if (a.Category != 20 && a.Category != 30 && a.Category != 50) return;
  if (n < 17) return;
  const bool layoutB = KindAt(n - 11) == 278 && KindAt(n - 6) == 282;
  const bool layoutA = (KindAt(n - 7) == 278 && KindAt(n - 6) != 282) || (KindAt(n - 11) == 278 && KindAt(n - 6) > 282);
  if (!layoutA && !layoutB) return;
  const float style = static_cast<float>(a.CodeValue);

  if (layoutB && DimensionKind(n - 16) && DimensionKind(n - 15)) {
    const int32_t pr = t.Owner[n];
    const double ap = t.IsRef(pr) ? t.Angle[pr] : 0.0;
    const double c = uy * CosDeg(ap) + ux * SinDeg(ap);
    const MemberCorner& s = c > 0 ? p[1] : p[3];
    const MemberCorner& tt = c > 0 ? p[2] : p[4];
    double side = c > 0 ? 1 : -1;
    double ox = 0, oy = 0;
    const float sc = OpCode, s1 = OpArg1, s2 = OpArg2;
    up::DimensionZeroPoint(t.Owner[n], t.Owner[n] >= 1, ox, oy);
    OpCode = sc, OpArg1 = s1, OpArg2 = s2;
    const double dS = (s.x - ox) * ux + (s.y - oy) * uy, dT = (tt.x - ox) * ux + (tt.y - oy) * uy;
    double a0 = theta, g = 1;
    if (a0 > 90.001) {
      a0 -= 180, side = -side, g = -g;
    } else if (a0 < -89.999) {
      a0 += 180, side = -side, g = -g;
    }
    double g2 = g;
    if (dS > 0) g = -g;
    if (dT > 0) g2 = -g2;
    Row(n - 16, static_cast<float>(std::fabs(dS)), 0, static_cast<float>(s.x), static_cast<float>(-s.y), 0,
        static_cast<float>(-150 * side), static_cast<float>(a0), style, static_cast<float>(227.5 + 0.5 * g));
    Row(n - 15, static_cast<float>(std::fabs(dT)), 0, static_cast<float>(tt.x), static_cast<float>(-tt.y), 0,
        static_cast<float>(-150 * side), static_cast<float>(a0), style, static_cast<float>(227.5 + 0.5 * g2));
  }
  // Height labels at a quarter along the top face.
  const double lx = ((p[1].x + (p[2].x - p[1].x) / 4) + (p[4].x + (p[3].x - p[4].x) / 4)) / 2;
  const double ly = ((p[1].y + (p[2].y - p[1].y) / 4) + (p[4].y + (p[3].y - p[4].y) / 4)) / 2;
  const int32_t high = layoutB ? n - 12 : n - 8, low = layoutB ? n - 11 : n - 7, section = layoutB ? n - 10 : n - 6;
  Row(high, static_cast<float>(p[1].z), 0, static_cast<float>(lx), static_cast<float>(-ly + 0.02), 100, 0, 0,
      style, 206);
  Row(low, static_cast<float>(p[1].z - a.Height), 0, static_cast<float>(lx), static_cast<float>(-ly - 0.02), -200,
      0, 0, style, 278);
  // Section label at an eighth along the top face, on the side nearer the profile origin.
  double sx = p[1].x + (p[2].x - p[1].x) / 8, sy = p[1].y + (p[2].y - p[1].y) / 8;
  double tx = p[4].x + (p[3].x - p[4].x) / 8, ty = p[4].y + (p[3].y - p[4].y) / 8;
  const double ae = FoldAcross(theta - 90);
  const int32_t pr = t.Owner[n];
  const double rx = t.IsRef(pr) ? t.X1[pr] : 0.0, ry = t.IsRef(pr) ? -static_cast<double>(t.Y1[pr]) : 0.0;
  auto e = [&](double x, double y) { return (x - rx) * CosDeg(ae) - (y - ry) * SinDeg(ae); };
  if (std::fabs(e(tx, ty)) < std::fabs(e(sx, sy))) std::swap(sx, tx), std::swap(sy, ty);
  const double es = e(sx, sy);
  const int k = es > 0 ? 1 : 0;
  double sigma = k == 1 ? -1 : 1;
  double angle = 90 + ae;
  if (angle > 90) angle -= 180, sigma = -sigma;
  Row(section, static_cast<float>(std::fabs(es)), static_cast<float>(230 * sigma), static_cast<float>(sx),
      static_cast<float>(-sy), static_cast<float>(p[2].x), static_cast<float>(p[2].y), static_cast<float>(angle),
      style, static_cast<float>(245 - k));
  for (int32_t r : {high, low, section})
    if (t.State[r] == StateShown) DimensionOps(t.Angle[r], r, 80);
}

void WriteRafterDimensionRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9], double theta,
                              double ux, double uy) {
  using namespace member_annotation_rows_detail;
  auto& t = ElementTable;
  if (a.Category != 10 || n < 13) return;
  const bool standard = KindAt(n - 6) == 282;
  const int32_t farRow = standard ? n - 11 : n - 7, nearRow = standard ? n - 10 : n - 6;
  if (!DimensionKind(farRow) || !DimensionKind(nearRow)) return;
  const int32_t pr = t.Owner[n];
  if (!t.IsRef(pr) || !t.IsRow(static_cast<int64_t>(pr) + 3)) return;
  if (!(std::fabs(theta - t.Angle[pr]) < 0.001)) return;
  const double rx = t.X1[pr], ry = -static_cast<double>(t.Y1[pr]);
  auto along = [&](const MemberCorner& c) { return (c.x - rx) * ux + (c.y - ry) * uy; };
  const double o3 = along(p[1]), o2 = along(p[2]), o4 = along(p[4]), o3b = along(p[3]);
  const int32_t line = t.Owner[pr];
  if (!t.IsRef(line)) return;
  double e1, e2;
  if (t.Angle[line] > 0) {
    e1 = t.X1[line] - t.X1[pr + 3];
    e2 = t.X2[line] - t.X1[pr + 3];
  } else {
    e1 = t.X2[pr + 3] - t.X2[line];
    e2 = t.X2[pr + 3] - t.X1[line];
  }
  const double cl = CosDeg(t.Angle[line]);
  if (std::fabs(cl) < 1e-12) return;
  int k = 0, j = 0;
  double angle = theta;
  if (theta > 90) angle = theta - 180, k = j = 1;
  else if (theta < -89.999) angle = theta + 180, k = j = 1;
  const float style = 8;
  auto dimension = [&](int32_t r, double value, const MemberCorner& at) {
    Row(r, static_cast<float>(value), 0, static_cast<float>(at.x), static_cast<float>(-at.y),
        static_cast<float>(p[2].x), static_cast<float>(250 - 550 * j), static_cast<float>(angle), style,
        static_cast<float>(227 + k));
    t.Param[r] = static_cast<int32_t>(NumberTextWidth(static_cast<float>(value), 0));
    t.Owner[r] = 250 - 550 * j;
  };
  auto hide = [&](int32_t r) {
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  };
  if (std::fabs(o2 - o3b) > 0.001) {
    if (o2 > o3b) {
      j = 1 - j;
      dimension(farRow, (o2 - e1) / cl, p[2]);
    } else {
      dimension(farRow, (o3b - e1) / cl, p[3]);
    }
  } else {
    hide(farRow);
  }
  if (std::fabs(o3 - o4) > 0.001) {
    k = 1 - k;
    if (o3 > o4) {
      dimension(nearRow, (e2 - o4) / cl, p[4]);
    } else {
      j = 1 - j;
      dimension(nearRow, (e2 - o3) / cl, p[1]);
    }
  } else {
    hide(nearRow);
  }
  // The chain head of the standard layout.
  if (!standard || KindAt(n - 12) != 226) return;
  double a0 = t.Angle[pr];
  MemberCorner corner{a.X4, a.Y4, 0};
  int f = 0;
  if (a0 > 90) corner = {a.X1, a.Y1, 0}, a0 -= 180, f = 1;
  else if (a0 < -89.999) corner = {a.X1, a.Y1, 0}, a0 += 180, f = 1;
  double across = (t.X1[pr] - corner.x) * uy - (-static_cast<double>(t.Y1[pr]) - corner.y) * ux;
  across += f == 0 ? -0.1 : 0.1;
  const double big = std::max(o2, o3b), small = std::min(o3, o4);
  const double s0 = f == 0 ? small : big, s1 = f == 0 ? big : small;
  const int32_t head = n - 12;
  Row(head, static_cast<float>((big - small) / cl), Keep, static_cast<float>(t.X1[pr] - across * uy + s0 * ux),
      static_cast<float>(t.Y1[pr] - across * ux - s0 * uy), static_cast<float>(t.X1[pr] - across * uy + s1 * ux),
      static_cast<float>(t.Y1[pr] - across * ux - s1 * uy), static_cast<float>(a0), static_cast<float>(a.CodeValue),
      226);
  t.Ref[head] = n;
  const bool show = (std::fabs(o2 - o3b) > 0.001 && (std::fabs(o3 - e1) > 0.001 || std::fabs(o4 - e1) > 0.001)) ||
                    (std::fabs(o3 - o4) > 0.001 && (std::fabs(o2 - e2) > 0.001 || std::fabs(o3b - e2) > 0.001));
  t.State[head] = show ? StateShown : StateDeleted;
}

void CopyRafterDimensionRows(int32_t n) {
  using namespace member_annotation_rows_detail;
  auto& t = ElementTable;
  if (n < 13 || KindAt(n - 12) != 226 || !DimensionKind(n - 11) || !DimensionKind(n - 10)) return;
  const int32_t storey = CurrentStorey;
  CurrentStorey = UpperStoreyCount;
  for (int32_t r : {n - 12, n - 11, n - 10}) {
    const int32_t kind = r == n - 12 ? 226 : t.Kind[r];
    AppendRecord(t.Z1[r], 0, t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Angle[r], 8, static_cast<float>(kind), 1);
    t.State[t.Count] = r == n - 12 ? StateDeleted : t.State[r];
  }
  CurrentStorey = storey;
  for (int32_t r : {n - 12, n - 11, n - 10}) {
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
}

}  // namespace vovida
