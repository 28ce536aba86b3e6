#include "roof/run_roof_layout.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/drawing_mouse.h"
#include "geometry/change_member.h"
#include "geometry/line_geometry.h"
#include "geometry/member_processings.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace run_roof_layout {

bool IsFaceKind(int32_t k) { return k >= 5 && k <= 8; }

// The floor plan's member chain, then (withUpperZone) once more from the upper zone's newest row.
template <class Fn>
void WalkPlan(bool withUpperZone, Fn&& fn) {
  const auto& t = ElementTable;
  auto each = [&](int32_t r) {
    fn(r);
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], each);
  if (withUpperZone && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, OverlayTable.MemberChainTail[2], each);
}

bool StoreyAllowed() { return CurrentStorey == UpperStoreyCount || CurrentStorey == 0; }

void DeleteRow(int32_t r) {
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
}

void Refresh() {
  OpCode = 2;
  OpArg2 = 0;
  RefreshMemberProcessings();
}

// Events 18 and 19.
void Layout(bool activeOnly, int32_t& answer) {
  auto& t = ElementTable;
  if (CurrentStorey > 0 && CurrentStorey < UpperStoreyCount) return;
  const int32_t face = CurrentRefRecord;
  auto mine = [&](int32_t r) {
    return IsFaceKind(t.Kind[r]) && IsLiveState(t.State[r]) && (!activeOnly || t.Owner[r] == face);
  };
  bool any = false;
  WalkPlan(activeOnly, [&](int32_t r) { any = any || mine(r); });
  if (any) {
    answer = platform::MsgBox(activeOnly ? UiText[299] : UiText[300], platform::MbOkCancel,
                              activeOnly ? UiText[3062] : UiText[3063]);
    if (answer != platform::MbResultOk) return;
  }
  // The rows of the old layout are saved before they go, so that undo brings them back with the new
  // layout taken away (the active face's rows too).
  std::vector<int32_t> old;
  WalkPlan(activeOnly, [&](int32_t r) {
    if (mine(r)) old.push_back(r);
  });
  for (int32_t r : old) DeleteRow(r);
  SuppressRedraw = 1;
  const int32_t storey = CurrentStorey;
  CurrentStorey = UpperStoreyCount;
  const int32_t first = t.Count + 1;
  WorkRecordValue = static_cast<float>(first);
  UpdateProfileMarks(activeOnly ? 4 : 3, 0, 0);
  if (t.Count >= first) FlagLinkedRecordSides(first, t.Count);
  CurrentStorey = storey;
  SuppressRedraw = 0;
  if (!activeOnly) t.UpperZoneEnd = 0;
  RedrawCurrentView();
}

// Events 17 and 20.
void Delete(bool activeOnly) {
  auto& t = ElementTable;
  if (!StoreyAllowed()) {
    platform::MsgBox(UiText[301], platform::MbWarning, UiText[3064]);
    return;
  }
  std::vector<int32_t> rows;
  WalkPlan(activeOnly, [&](int32_t r) {
    if ((IsFaceKind(t.Kind[r]) || t.Kind[r] == 77) && IsLiveState(t.State[r]) &&
        (!activeOnly || t.Owner[r] == CurrentRefRecord))
      rows.push_back(r);
  });
  for (int32_t r : rows) DeleteRow(r);
  if (activeOnly) {
    UpdateProfileMarks(5, 0, 0);
  } else {
    t.UpperZoneEnd = 0;
    UpdateProfileMarks(1, 0, 0);
    Refresh();
  }
  RedrawCurrentView();
}

// Event 16: the verge v moved outward by the canopy width, or the width kept on its source row.
void Canopy(int32_t v) {
  auto& t = ElementTable;
  if (v < 3 || !t.IsRef(v)) return;
  bool shown = false;
  WalkPlan(false, [&](int32_t r) { shown = shown || (IsFaceKind(t.Kind[r]) && t.State[r] > 0); });
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t r = std::abs(t.Param[v]);
  if (!t.IsRef(r)) return;
  if (!shown) {
    t.Z2[r] = CanopyWidth;
    t.UpperZoneEnd = 0;
    if (StoreyAllowed()) UpdateProfileMarks(1, 0, 0);
    Refresh();
    RedrawCurrentView();
    return;
  }
  float alpha = 0;
  WalkConnectedLines(r, alpha);
  const double ca = CosDeg(alpha), sa = SinDeg(alpha);
  auto offset = [&](double x, double y) { return ca * (t.X1[r] - x) - sa * (t.Y1[r] - y); };
  const double s = offset(t.X1[v], t.Y1[v]);
  const double d = s - CanopyWidth;
  std::vector<int32_t> verges;
  WalkPlan(false, [&](int32_t L) {
    if (t.Kind[L] == 5 && t.State[L] > 0 && std::abs(t.Param[L]) == r && std::fabs(offset(t.X1[L], t.Y1[L]) - s) < 0.001 &&
        std::fabs(offset(t.X2[L], t.Y2[L]) - s) < 0.001)
      verges.push_back(L);
  });
  for (int32_t L : verges) {
    int32_t atStart = 0, atEnd = 0;
    bool startFirst = false, endFirst = false;
    WalkPlan(false, [&](int32_t K) {
      if (K == L || (t.Kind[K] != 5 && t.Kind[K] != 6) || t.State[K] <= 0 || t.Owner[K] != t.Owner[L]) return;
      auto same = [&](float x1, float y1, float x2, float y2) {
        return std::fabs(x1 - x2) < 0.0001f && std::fabs(y1 - y2) < 0.0001f;
      };
      if (same(t.X1[K], t.Y1[K], t.X1[L], t.Y1[L])) atStart = K, startFirst = true;
      else if (same(t.X2[K], t.Y2[K], t.X1[L], t.Y1[L])) atStart = K, startFirst = false;
      if (same(t.X1[K], t.Y1[K], t.X2[L], t.Y2[L])) atEnd = K, endFirst = true;
      else if (same(t.X2[K], t.Y2[K], t.X2[L], t.Y2[L])) atEnd = K, endFirst = false;
    });
    UndoSaveRecord(L);
    t.X1[L] += static_cast<float>(d * ca), t.X2[L] += static_cast<float>(d * ca);
    t.Y1[L] -= static_cast<float>(d * sa), t.Y2[L] -= static_cast<float>(d * sa);
    auto stretch = [&](int32_t K, bool kFirst, bool lStart) {
      if (K == 0) return;
      int32_t flag = 0;
      double x = 0, y = 0;
      DistancePointToRecordLine(L, K, flag, y, x);
      if (flag == 1) return;
      const double lx = lStart ? t.X1[L] : t.X2[L], ly = lStart ? t.Y1[L] : t.Y2[L];
      if (PointDistance(lx, ly, x, y) >= 1) return;
      UndoSaveRecord(K);
      (lStart ? t.X1[L] : t.X2[L]) = static_cast<float>(x);
      (lStart ? t.Y1[L] : t.Y2[L]) = static_cast<float>(y);
      (kFirst ? t.X1[K] : t.X2[K]) = static_cast<float>(x);
      (kFirst ? t.Y1[K] : t.Y2[K]) = static_cast<float>(y);
    };
    stretch(atStart, startFirst, true);
    stretch(atEnd, endFirst, false);
  }
  t.UpperZoneEnd = 0;
  RedrawCurrentView();
}

}  // namespace run_roof_layout

void RunRoofLayout(int32_t& event, int32_t& result, int32_t& a, int32_t& b) {
  using namespace run_roof_layout;
  switch (event) {
    case 16: Canopy(a); break;
    case 17: Delete(false); break;
    case 18: Layout(false, a); break;
    case 19: Layout(true, a); break;
    case 20: Delete(true); break;
    default: break;
  }
  (void)result;
  (void)b;
}

void ResetRunRoofLayoutState() { CanopyWidth = 0; }

}  // namespace vovida
