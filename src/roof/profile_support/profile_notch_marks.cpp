#include "roof/profile_support/profile_notch_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "geometry/line_geometry.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace profile_notch_marks {

constexpr int32_t LabelRow = 219;

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

// Walks the member chain of the current overlay from its newest row to its oldest; f(row) returns
// false to stop.
template <class F>
void WalkMembers(F f) {
  const int32_t o = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  const auto oi = static_cast<std::size_t>(o);
  int32_t n = OverlayTable.MemberChainHead[oi];
  const int32_t tail = OverlayTable.MemberChainTail[oi];
  for (int64_t steps = 0; steps < ElementTable.Capacity && IsRow(n); ++steps) {
    const int32_t next = n == tail ? 0 : ElementTable.Link[n];
    if (!f(n)) return;
    if (n == tail) return;
    n = next;
  }
}

// The live notch marks (a 204 or 205 row followed by a 219 row) of the current overlay's drawing
// chain, newest first.
template <class F>
void WalkNotchMarks(F f) {
  const int32_t o = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  const auto oi = static_cast<std::size_t>(o);
  int32_t n = OverlayTable.LineChainLast[oi];
  const int32_t first = OverlayTable.LineChainFirst[oi];
  const auto& t = ElementTable;
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n); ++steps) {
    const int32_t next = n == first ? 0 : t.Link[n];
    if ((t.Kind[n] == 204 || t.Kind[n] == 205) && IsLiveState(t.State[n]) && IsRow(int64_t{n} + 1) &&
        t.Kind[n + 1] == LabelRow) {
      if (!f(n)) return;
    }
    if (n == first) return;
    n = next;
  }
}

void Hide(int32_t n) {
  UndoSaveRecord(n);
  UndoSaveRecord(int64_t{n} + 1);
  ElementTable.State[n] = StateDeleted;
  ElementTable.State[n + 1] = StateDeleted;
}

bool InRange(double lo, double hi, double v) { return lo < v + 0.001 && hi > v - 0.001; }

// The notch mark of rafter head h on member block m, created or rewritten.
void MarkRafter(int32_t m, int32_t h) {
  auto& t = ElementTable;
  const int32_t r = h + 2;
  const int32_t o = t.Owner[h];
  if (!IsRow(int64_t{r}) || !IsRow(int64_t{o} + 3)) return;
  const int side = t.Angle[r] > 0 ? 1 : -1;
  const int32_t line = side == 1 ? m : m + 2;
  if (!IsRow(line)) return;
  double xi = 0, yi = 0;
  int parallel = 0;
  IntersectLinesByAngle(t.X1[r], t.Y1[r], t.Angle[r], t.X1[line], t.Y1[line], t.Angle[line], parallel, yi, xi);
  if (parallel != 0) return;
  // Within both rows' x and y ranges (whichever end a row stores first).
  for (int32_t row : {r, line}) {
    if (!InRange(std::min(t.X1[row], t.X2[row]), std::max(t.X1[row], t.X2[row]), xi)) return;
    const double lo = std::min(t.Y1[row], t.Y2[row]), hi = std::max(t.Y1[row], t.Y2[row]);
    if (!InRange(lo, hi, yi)) return;
  }
  // The profile's base and the rafter's reference point, measured into the roof from the base.
  const double base = side == 1 ? t.X1[o + 3] : t.X2[o + 3];
  ProfileBaseX = static_cast<float>(base);
  ProfilePitch = t.Angle[h];
  double refX = 0, J = 0;
  if (side == 1) {
    refX = t.X1[h] - base, RafterRefY = t.Y1[h], J = t.X2[h] - base;
  } else {
    refX = base - t.X2[h], RafterRefY = t.Y2[h], J = base - t.X1[h];
  }
  RafterRefX = static_cast<float>(refX);
  // The member corner: the end of the member line with the smaller stored y (the higher point).
  const bool firstEnd = t.Y1[line] <= t.Y2[line];
  const double xc = firstEnd ? t.X1[line] : t.X2[line], yc = firstEnd ? t.Y1[line] : t.Y2[line];
  auto u = [&](double x) { return side == 1 ? x - base : base - x; };
  const double A = u(xc);
  const double pitch = side == 1 ? double{ProfilePitch} : std::fabs(double{ProfilePitch});
  const double c = CosDeg(pitch), tn = TanDeg(pitch);
  const double refY = RafterRefY;
  const double K = c * (-refY - tn * refX + t.Y2[r] + tn * u(t.X2[r]));
  const double d = c * (-refY - tn * refX + yc + tn * A);
  ProfileValueA = static_cast<float>(A);
  ProfileValueB = static_cast<float>(-yc);
  ProfileValueJ = static_cast<float>(J);
  ProfileValueK = static_cast<float>(K);
  if (!(d < K + 0.01)) return;
  const double notchY = -yc + d / c;
  const bool shown = std::fabs(d) > 0.0001 && (NotchDepth > 998 || std::fabs(K - d - NotchDepth) > 0.001);
  const int32_t kind = side == 1 ? 204 : 205;
  int32_t found = 0;
  WalkNotchMarks([&](int32_t n) {
    if (t.Kind[n] == kind && t.Ref[n] == o && std::fabs(t.X1[n] - xc) < 0.001 && std::fabs(t.Y1[n] - notchY) < 0.001) {
      found = n;
      return false;
    }
    return true;
  });
  const float z1 = static_cast<float>((J - A) / c), z2 = static_cast<float>((A - refX) / c);
  const float angle = ProfilePitch;
  if (found == 0) {
    AppendRecord(z1, z2, static_cast<float>(xc), static_cast<float>(notchY), static_cast<float>(base), 1, angle, 0,
                 static_cast<float>(kind), 1);
    const int32_t f = t.Count;
    t.Owner[f] = 300;
    DimensionOps(angle, f, 80);
    t.Ref[f] = o;
    AppendRecord(static_cast<float>(d), 0, static_cast<float>(xc), static_cast<float>(-yc), 450, 0, angle, 4,
                 static_cast<float>(LabelRow), 1);
    const int32_t l = t.Count;
    if (!shown) t.State[l] = StateDeleted;
    t.Ref[l] = o;
    return;
  }
  UndoSaveRecord(found);
  t.Z1[found] = z1;
  t.Z2[found] = z2;
  UndoSaveRecord(int64_t{found} + 1);
  float a = angle, style = 4;
  ChangeRecord(found + 1, static_cast<float>(d), 0, static_cast<float>(xc), static_cast<float>(-yc), 450, 0, a, style,
               static_cast<float>(LabelRow), side == 1 && shown ? 11 : 1);
  t.State[found + 1] = shown ? StateShown : StateDeleted;
}

void MarkMember(int32_t m) {
  if (!IsRow(m) || !IsRow(int64_t{m} + 3)) return;
  const float savedPitch = ProfilePitch, savedBase = ProfileBaseX;
  const int32_t owner = ElementTable.Owner[m];
  WalkMembers([&](int32_t h) {
    const auto& t = ElementTable;
    if (t.Kind[h] == ElementKind::MemberHead && t.Param[h] == ElementKind::Rafter && IsLiveState(t.State[h]) &&
        t.Owner[h] != owner)
      MarkRafter(m, h);
    return true;
  });
  ProfilePitch = savedPitch;
  ProfileBaseX = savedBase;
}

void HideAtMember(int32_t m) {
  if (!IsRow(m) || !IsRow(int64_t{m} + 2)) return;
  const auto& t = ElementTable;
  const int32_t owner = t.Owner[m];
  WalkNotchMarks([&](int32_t n) {
    if (t.Ref[n] == owner) return true;
    const double c = CosDeg(std::fabs(double{t.Angle[n]}));
    const double x = t.X1[n], y = t.Y1[n] - t.Z1[n + 1] / c;
    const int32_t line = t.Angle[n] > 0 ? m : m + 2;
    const double lower = std::min(t.Y1[line], t.Y2[line]);
    if (std::fabs(x - t.X1[line]) < 0.001 && std::fabs(y + lower) < 0.001) Hide(n);
    return true;
  });
}

void HideAtSupports(int32_t rafterRow) {
  if (!IsRow(rafterRow)) return;
  const int32_t owner = ElementTable.Owner[rafterRow];
  WalkMembers([&](int32_t h) {
    const auto& t = ElementTable;
    const int32_t p = t.Param[h];
    if (t.Kind[h] == ElementKind::MemberHead && (p == 20 || p == 30 || p == 50) && IsLiveState(t.State[h]) &&
        t.Owner[h] != owner) {
      OpCode = 2;
      OpArg1 = static_cast<float>(h);
      HideAtMember(h);
    }
    return true;
  });
}

void HideOfProfile(int32_t row) {
  if (!IsRow(row)) return;
  const int32_t owner = ElementTable.Owner[row];
  WalkNotchMarks([&](int32_t n) {
    if (ElementTable.Ref[n] == owner) Hide(n);
    return true;
  });
}

}  // namespace profile_notch_marks

void ProfileEditRefreshOps() {
  using namespace profile_notch_marks;
  const int32_t row = VbRoundInt32(OpArg1);
  switch (VbRoundInt32(OpCode)) {
    case 1: MarkMember(row); break;
    case 2: HideAtMember(row); break;
    case 3: HideAtSupports(row); break;
    case 4: HideOfProfile(row); break;
    default: break;
  }
}

}  // namespace vovida
