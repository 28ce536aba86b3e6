#include "component/undo_fetch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "component/korvovida_object.h"
#include "component/view_restore.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/command_state.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {

namespace undo_fetch_detail {

// How the view of a step's header differs from the view shown. At most one of the four flags is
// set; TargetPlanMode is the plan mode the step is shown in.
struct ViewDifference {
  int32_t TargetPlanMode = 0;
  bool PlanMode = false, Overlay = false, Storey = false, View = false;
  bool Any() const { return PlanMode || Overlay || Storey || View; }
};

bool Is3DPlanMode(int32_t p) { return p >= 2 && p <= 4; }

// The 3D plan modes (2 to 4) show their steps in the floor plan unless the same 3D mode is shown;
// the member view's history counts only 3 and 4 as the same view.
ViewDifference CompareView(const UndoHeader& h, bool overlay170) {
  ViewDifference d;
  const bool sameMode =
      h.PlanMode == PlanMode && (overlay170 ? h.PlanMode == 3 || h.PlanMode == 4 : Is3DPlanMode(h.PlanMode));
  if (sameMode) {
    d.TargetPlanMode = h.PlanMode;
    return d;
  }
  d.TargetPlanMode = Is3DPlanMode(h.PlanMode) ? 1 : h.PlanMode;
  if (d.TargetPlanMode != PlanMode) {
    d.PlanMode = true;
  } else if (CurrentOverlay != h.Overlay) {
    d.Overlay = true;
  } else if (CurrentOverlay == 2 && h.Storey != CurrentStorey) {
    d.Storey = true;
  } else {
    // A pan alone is no other view: the zoom and both origin values must differ.
    d.View = std::fabs(ViewScale - h.ViewScale) > 0.001f && std::fabs(ViewOriginX - h.ViewOriginX) > 0.001f &&
             std::fabs(ViewOriginY - h.ViewOriginY) > 0.001f;
  }
  return d;
}

int32_t RestoredPlanMode(const UndoHeader& h, const ViewDifference& d) {
  return Is3DPlanMode(h.PlanMode) ? d.TargetPlanMode : h.PlanMode;
}

// An overlay whose data follow its view at once: no member rows, or above 18 with a newest member
// row below 121.
bool IsLightOverlay(int32_t ov) {
  const int32_t v = OverlayTableColumns::IsOverlay(ov) ? ov : 0;
  return OverlayTable.MemberChainTail[v] == 0 || (ov > 18 && OverlayTable.MemberChainHead[v] < 121);
}

// Switches to the step's view only; the step stays where it is in the history. Going forward the
// snap point takes the header's line start, going back its snap point.
void SwitchView(const UndoHeader& h, const ViewDifference& d, bool forward) {
  PlanMode = d.TargetPlanMode;
  CurrentOverlay = h.Overlay;
  CurrentStorey = h.Storey;
  SnapX = forward ? h.LineToolStartX : h.SnapX;
  SnapY = forward ? h.LineToolStartY : h.SnapY;
  ViewScale = h.ViewScale;
  ViewOriginX = h.ViewOriginX;
  ViewOriginY = h.ViewOriginY;
}

// Writes the header's row count, overlay, plan mode, snap point, chains and storey. Going forward
// the snap point takes the header's snap point, going back its line start.
void RestoreHeader(const UndoHeader& h, const ViewDifference& d, bool forward) {
  auto& o = OverlayTable;
  if (h.RowCount >= 0 && ElementTable.IsRow(h.RowCount)) ElementTable.Count = h.RowCount;
  CurrentOverlay = h.Overlay;
  PlanMode = RestoredPlanMode(h, d);
  SnapX = forward ? h.SnapX : h.LineToolStartX;
  SnapY = forward ? h.SnapY : h.LineToolStartY;
  if (OverlayTableColumns::IsOverlay(h.Overlay)) {
    const int32_t v = h.Overlay;
    o.ViewX1[v] = h.ViewX1;
    o.ViewX2[v] = h.ViewX2;
    o.ViewY1[v] = h.ViewY1;
    o.ViewY2[v] = h.ViewY2;
    o.MemberChainTail[v] = h.MemberChainTail;
    o.LineChainFirst[v] = h.LineChainFirst;
    o.MemberChainHead[v] = h.MemberChainHead;
    o.MemberChainAnchor[v] = h.MemberChainAnchor;
    o.LineChainLast[v] = h.LineChainLast;
    o.LineChainAnchor[v] = h.LineChainAnchor;
  }
  o.MemberChainHead[1] = h.Overlay1MemberChainHead;
  o.MemberChainAnchor[1] = h.Overlay1MemberChainAnchor;
  o.LineChainLast[1] = h.Overlay1LineChainLast;
  o.LineChainAnchor[1] = h.Overlay1LineChainAnchor;
  o.ViewX1[2] = h.Overlay2ViewX1;
  o.ViewX2[2] = h.Overlay2ViewX2;
  o.ViewY1[2] = h.Overlay2ViewY1;
  o.ViewY2[2] = h.Overlay2ViewY2;
  o.MemberChainHead[2] = h.Overlay2MemberChainHead;
  o.MemberChainAnchor[2] = h.Overlay2MemberChainAnchor;
  o.LineChainLast[2] = h.Overlay2LineChainLast;
  o.LineChainAnchor[2] = h.Overlay2LineChainAnchor;
  CurrentStorey = h.Storey;
}

// Writes one value of a change record into its row column or overlay value. Float columns take it
// as a float, the others rounded to the nearest integer; records that name no row, overlay or
// column are passed over.
void WriteValue(const UndoChangeDetail& r, double value) {
  const double whole = VbRound(value);
  const bool fitsInt = whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max();
  const auto asInt = static_cast<int32_t>(fitsInt ? whole : 0);
  const auto asFloat = static_cast<float>(value);
  if (r.Entry > 0) {
    auto& t = ElementTable;
    const int32_t n = r.Entry;
    if (!t.IsRef(n)) return;
    InvalidateMemberIndex();
    if (r.Column >= 8 && r.Column <= 15 && !fitsInt) return;
    switch (r.Column) {
      case 1: t.X1[n] = asFloat; break;
      case 2: t.Y1[n] = asFloat; break;
      case 3: t.X2[n] = asFloat; break;
      case 4: t.Y2[n] = asFloat; break;
      case 5: t.Z1[n] = asFloat; break;
      case 6: t.Z2[n] = asFloat; break;
      case 7: t.Angle[n] = asFloat; break;
      case 8: t.SubCode[n] = asInt; break;
      case 9: t.Kind[n] = asInt; break;
      case 10: t.Link[n] = asInt; break;
      case 11: t.Code[n] = asInt; break;
      case 12: t.State[n] = asInt; break;
      case 13: t.Ref[n] = asInt; break;
      case 14: t.Param[n] = asInt; break;
      case 15: t.Owner[n] = asInt; break;
      default: break;
    }
  } else if (r.Entry < 0) {
    auto& o = OverlayTable;
    const int64_t v = -static_cast<int64_t>(r.Entry);
    if (!OverlayTableColumns::IsOverlay(v)) return;
    if (r.Column >= 5 && !fitsInt) return;
    switch (r.Column) {
      case 1: o.ViewX1[v] = asFloat; break;
      case 2: o.ViewX2[v] = asFloat; break;
      case 3: o.ViewY1[v] = asFloat; break;
      case 4: o.ViewY2[v] = asFloat; break;
      case 5: o.LineChainFirst[v] = asInt; break;
      case 6: o.LineChainLast[v] = asInt; break;
      case 7: o.LineChainAnchor[v] = asInt; break;
      case 10: o.MemberChainAnchor[v] = asInt; break;
      case 14: o.MemberChainTail[v] = asInt; break;
      case 15: o.MemberChainHead[v] = asInt; break;
      default: break;
    }
  }
}

void ReportViewSwitch(const ViewDifference& d, int32_t formerOverlay, int32_t formerPlanMode, int32_t formerStorey) {
  OpFlag1 = d.PlanMode ? VbTrue : VbFalse;
  OpFlag2 = d.Overlay ? VbTrue : VbFalse;
  OpFlag3 = d.Storey ? VbTrue : VbFalse;
  OpArg1 = static_cast<float>(formerOverlay);
  OpArg2 = static_cast<float>(formerPlanMode);
  OpArg3 = static_cast<float>(formerStorey);
  RestoreViewAfterUndo();
}

using ReadFn = korvovida::Result (korvovida::IKorVovida::*)(int32_t, UndoHeader&, std::vector<UndoChangeDetail>&,
                                                            int32_t&);
using StateFn = korvovida::Result (korvovida::IKorVovida::*)(int32_t&);

// The history's state; false (and the change list emptied) when it holds no step.
bool HistoryHasSteps(StateFn state) {
  int32_t s = -2;
  if (!korvovida::IsYes((KorVovida().*state)(s)) || s < -1) {
    UndoChangeCount = 0;
    return false;
  }
  return true;
}

void Forward(bool overlay170) {
  auto& component = KorVovida();
  const StateFn state = overlay170 ? &korvovida::IKorVovida::UndoHistoryStateOverlay170
                                   : &korvovida::IKorVovida::UndoHistoryState;
  const ReadFn read =
      overlay170 ? &korvovida::IKorVovida::UndoReadStepOverlay170 : &korvovida::IKorVovida::UndoReadStep;
  if (!HistoryHasSteps(state)) return;
  if (!overlay170 && CurrentOverlay == 170) return;

  UndoHeader h;
  std::vector<UndoChangeDetail> records;
  int32_t count = 0;
  if (!korvovida::IsYes((component.*read)(-1, h, records, count))) return;

  const int32_t formerOverlay = CurrentOverlay, formerPlanMode = PlanMode, formerStorey = CurrentStorey;
  const ViewDifference d = CompareView(h, overlay170);
  CurrentOverlay = h.Overlay;
  if (!IsLightOverlay(CurrentOverlay) && d.Any()) {
    SwitchView(h, d, true);
  } else {
    count = 0;
    if (korvovida::IsYes((component.*read)(0, h, records, count))) {
      RestoreHeader(h, d, true);
      const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), records.size());
      for (size_t i = 0; i < n; ++i)
        if (records[i].Flag == 0) WriteValue(records[i], records[i].NewValue);
    }
  }
  if (d.Any()) ReportViewSwitch(d, formerOverlay, formerPlanMode, formerStorey);
}

void Back(bool overlay170) {
  auto& component = KorVovida();
  const StateFn state = overlay170 ? &korvovida::IKorVovida::UndoHistoryStateOverlay170
                                   : &korvovida::IKorVovida::UndoHistoryState;
  const ReadFn read =
      overlay170 ? &korvovida::IKorVovida::UndoReadStepBackOverlay170 : &korvovida::IKorVovida::UndoReadStepBack;
  const bool force = OpFlag1 != 0;
  if (!HistoryHasSteps(state)) return;
  if (!overlay170 && CurrentOverlay == 170) return;

  UndoHeader h;
  std::vector<UndoChangeDetail> records;
  int32_t count = 0;
  if (!korvovida::IsYes((component.*read)(-1, h, records, count))) {
    OpFlag1 = VbFalse;
    return;
  }

  ViewDifference d = CompareView(h, overlay170);
  if (force) d.PlanMode = d.Overlay = d.Storey = d.View = false;
  if (d.Any()) {
    const int32_t formerOverlay = CurrentOverlay, formerPlanMode = PlanMode, formerStorey = CurrentStorey;
    SwitchView(h, d, false);
    ReportViewSwitch(d, formerOverlay, formerPlanMode, formerStorey);
    OpFlag1 = VbFalse;
    return;
  }

  count = 0;
  if (korvovida::IsYes((component.*read)(0, h, records, count))) {
    RestoreHeader(h, d, false);
    // Back to front, so that a value changed twice within the step ends at its oldest value.
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), records.size());
    for (size_t i = n; i-- > 0;) WriteValue(records[i], records[i].OldValue);
    // Undo into the state of another command ends the running one, without closing a step.
    if (WindowMode != 25 && HelpContext != h.HelpContext && WindowMode != 5 && WindowMode != 20) {
      WindowMode = 0;
      SuppressCheckpoint = true;
      up::ResetCommand();
      SuppressCheckpoint = false;
    }
  }
  OpFlag1 = VbTrue;
}

}  // namespace undo_fetch_detail

void UndoFetchStep() { undo_fetch_detail::Forward(false); }
void UndoFetchStepOverlay170() { undo_fetch_detail::Forward(true); }
void UndoFetchStepBack() { undo_fetch_detail::Back(false); }
void UndoFetchStepBackOverlay170() { undo_fetch_detail::Back(true); }

}  // namespace vovida
