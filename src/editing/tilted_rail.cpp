#include "editing/tilted_rail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "editing/element_dimensions.h"
#include "editing/line_tool_parts.h"
#include "editing/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "state/view_definitions.h"
#include "state/wall_creation_state.h"

namespace vovida {

namespace tilted_rail {

constexpr float NoHeight = 1000;
constexpr int32_t Lower = 145, Top = 146, Upper = 147, Bottom = 148, OtherSortMark = 158;

bool Live(int32_t r) { return ElementTable.State[r] >= -2; }
bool IsRow(int32_t r, int32_t kind) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.Kind[r] == kind && t.Z1[r] == static_cast<float>(kind);
}

// The rising rows are highest at their second point, the falling ones at their first.
float RailTop(int32_t r) {
  const auto& t = ElementTable;
  return t.Angle[r] > 0 ? -t.Y2[r] : -t.Y1[r];
}

void Collect() {
  auto& t = ElementTable;
  std::vector<float> a, b;
  int32_t picks = 0;
  float lastPick = 0;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  int32_t r = OverlayTable.MemberChainHead[CurrentOverlay];
  for (int32_t steps = 0; t.IsRef(r) && steps < t.Capacity; ++steps) {
    const bool live = Live(r);
    if (t.Kind[r] == Bottom && (t.Z1[r] == static_cast<float>(Bottom) ||
                                (t.IsRef(r - 3) && t.Z1[r - 3] == static_cast<float>(OtherSortMark)))) {
      if (IsRow(r - 3, Lower) && Live(r - 3) && a.size() < 8) a.push_back(-t.Y1[r - 3]);
      break;
    }
    if (live && IsRow(r, Lower)) {
      if (a.size() < 8) a.push_back(-t.Y1[r]);
    } else if (live && IsRow(r, Upper)) {
      if (std::fabs(t.Angle[r]) > 0.0001f) {
        if (picks < 3 && (picks == 0 || RailTop(r) > lastPick)) {
          WallRailPicks[++picks] = r;
          lastPick = RailTop(r);
        }
      } else if (b.size() < 8) {
        b.push_back(-t.Y1[r]);
      }
    }
    if (r == tail) break;
    r = t.Link[r];
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  for (size_t i = 1; i <= 7; ++i) {
    WallHeightListA[i] = i <= a.size() ? a[i - 1] : NoHeight;
    WallHeightListB[i] = i <= b.size() ? b[i - 1] : NoHeight;
  }
}

// One piece: the four member rows from height a up to s on the left and s + rise on the right.
void AppendPiece(double x0, double w, double a, double s, double rise, double z2Low, double z2High) {
  auto& t = ElementTable;
  EditStepOps(x0, -a, x0, -s, 3, Lower, 0, 0);
  const int32_t first = t.Count;
  EditStepOps(x0, -s, x0 + w, -s - rise, 3, Top, 0, 0);
  EditStepOps(x0 + w, -s - rise, x0 + w, -a, 3, Upper, 0, 0);
  EditStepOps(x0 + w, -a, x0, -a, 3, Bottom, 0, -1);
  if (t.Count < first + 3) return;
  t.Param[first] = 170;
  t.Z2[first] = t.Z2[first + 1] = static_cast<float>(z2Low);
  t.Z2[first + 2] = static_cast<float>(z2High);
}

// The marks of a piece under a sloped member r: the height of one side (layer 2) and the length of
// the top along the member (layer 6).
void AppendSlopeMarks(double x0, double w, double a, double s, double rise, int32_t r) {
  auto& t = ElementTable;
  const int32_t layer = CurrentDrawingLayer;
  const double angle = t.Angle[r];
  CurrentDrawingLayer = 2;
  if (angle < 0) {
    AppendRecord(static_cast<float>(std::fabs(s - a)), 0, static_cast<float>(x0), static_cast<float>(s),
                 static_cast<float>(x0), static_cast<float>(s), 0, 0, 227, 1);
  } else {
    AppendRecord(static_cast<float>(std::fabs(s - a + rise)), 0, static_cast<float>(x0 + w),
                 static_cast<float>(s + rise), static_cast<float>(x0 + w), static_cast<float>(s + rise), 0, 0, 227, 1);
  }
  if (SettingsMatrix(5, 10) > 0) t.State[t.Count] = -1;
  CurrentDrawingLayer = 6;
  const double c = CosDeg(angle);
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  const bool ownSetting = t.IsRef(tail + 10) && t.Z1[tail + 10] == 1;
  if (angle < 0) {
    AppendRecord(static_cast<float>((x0 + w - t.X1[r]) / c), 0, static_cast<float>(x0), static_cast<float>(-s),
                 static_cast<float>(x0 + w), static_cast<float>(-s - rise), static_cast<float>(angle), 0, 227, 1);
  } else {
    AppendRecord(static_cast<float>((t.X2[r] - x0) / c), 0, static_cast<float>(x0), static_cast<float>(-s),
                 static_cast<float>(x0 + w), static_cast<float>(-s - rise), static_cast<float>(angle), 0, 228, 1);
  }
  if (SettingsMatrix(5, ownSetting ? 15 : 23) > 0) t.State[t.Count] = 0;
  CurrentDrawingLayer = layer;
}

}  // namespace tilted_rail

void BuildTiltedRail(float x1, float y1, float x2, float y2, int32_t mode) {
  using namespace tilted_rail;
  (void)mode;
  auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!line_tool::OverlayHasMemberRows()) return;
  WallHeightListA.fill(NoHeight);
  WallHeightListB.fill(NoHeight);
  WallRailPicks.fill(0);
  Collect();

  const double x0 = std::min(x1, x2), w = std::fabs(x1 - x2);
  const int32_t tail = OverlayTable.MemberChainTail[ov];
  double start = t.IsRef(tail) ? t.X1[tail] : 0, end = t.IsRef(tail + 1) ? t.X1[tail + 1] : 0;
  if (WallNumber > 0 && t.IsRef(WallNumber)) {
    start = t.X1[WallNumber];
    end = t.X2[WallNumber - 1];
  }
  if (!(x0 > start - 0.1 && x0 < end - w + 0.015)) return;

  // The sloped member over the position: its height there and its rise over the width.
  double s = 0, rise = 0;
  int32_t slope = 0;
  for (int32_t k = 1; k <= 2; ++k) {
    const int32_t r = WallRailPicks[k];
    if (r == 0) continue;
    const double angle = t.Angle[r];
    if (!((angle < -0.001 && x0 > t.X1[r]) || (angle > 0.001 && x0 < t.X2[r]))) continue;
    const double tn = TanDeg(angle);
    s = -t.Y1[r] + tn * (x0 - t.X1[r]);
    rise = tn * w;
    slope = r;
  }

  const bool mark = t.IsRef(NewRecordMark);
  const double base = mark ? t.Y1[NewRecordMark] : 0;
  const double z2Low = base - std::min(y1, y2), z2High = base - std::max(y1, y2);
  for (size_t i = 1; i <= 7; ++i) {
    const double a = WallHeightListA[i], b = WallHeightListB[i];
    if (a >= NoHeight || !(s == 0 || a < s)) continue;
    if (s != 0 && s > a && (s < b || b == NoHeight)) {
      AppendPiece(x0, w, a, s, rise, z2Low, z2High);
      AppendSlopeMarks(x0, w, a, s, rise, slope);
    } else if (b < NoHeight) {
      AppendPiece(x0, w, a, b, 0, z2Low, z2High);
    }
  }

  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  OpText.clear();
  const float arg14 = OpArg14;
  OpArg14 = 0;
  up::UpdateElementMembers();
  OpArg14 = arg14;
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  if (mark) {
    const int32_t second = NewRecordMark + 4 + (PlanMode == 40 || PlanMode == 50 ? 2 : 0);
    float h1 = t.Y1[NewRecordMark], h2 = t.IsRef(second) ? t.Y1[second] : 0;
    RegenerateElementDimensions(h1, h2);
  }
  if (OverlayTableColumns::IsOverlay(ov))
    Redraw(OverlayTable.ViewX1[ov], OverlayTable.ViewY1[ov], OverlayTable.ViewX2[ov], OverlayTable.ViewY2[ov], ov);
}

void ResetTiltedRailState() {
  WallHeightListA.fill(0);
  WallHeightListB.fill(0);
  WallRailPicks.fill(0);
}

}  // namespace vovida
