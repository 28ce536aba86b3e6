#include "model/edit_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/element_table.h"
#include "model/member_index.h"
#include "model/model_changes.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "base/trig.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "state/command_state.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {

namespace edit_steps_detail {

// The overlay entry to read for an overlay number; an out-of-range number reads the spare entry 0.
int32_t OverlayIndex(int32_t o) { return OverlayTableColumns::IsOverlay(o) ? o : 0; }

UndoHeader& HistoryHeader(bool overlay170) { return overlay170 ? UndoHeader170 : UndoHeaderNormal; }

// Pushes the pending changes to the history of the current overlay and empties the change list.
void PushPending(bool overlay170) {
  if (overlay170) up::UndoPushChangesOverlay170();
  else up::UndoPushChanges();
  UndoChangeCount = 0;
}

int32_t HistoryStepCount(bool overlay170) {
  if (overlay170) up::GetUndoStepCountOverlay170();
  else up::GetUndoStepCount();
  return VbRoundInt32(OpArg1);
}

void FetchBack(bool overlay170) {
  if (overlay170) up::UndoFetchStepBackOverlay170();
  else up::UndoFetchStepBack();
}

void Checkpoint() {
  auto& t = ElementTable;
  const int32_t n = t.Count;
  // In 64 bits: the tens of a code near the 32-bit limits overflow 32 bits, the result does not.
  if (t.IsRow(n)) t.Code[n] = static_cast<int32_t>(static_cast<int64_t>(VbInt(t.Code[n] / 10.0)) * 10 + 3);
  if (!up::EnsureKorVovida()) return;
  const bool overlay170 = CurrentOverlay == 170;
  PushPending(overlay170);
  RecordUndoHeader(HistoryHeader(overlay170), true);
  const float savedArg1 = OpArg1;
  if (overlay170) {
    LastStepCount170 = HistoryStepCount(true);
  } else {
    LastStepCount = HistoryStepCount(false);
    OpArg1 = savedArg1;
  }
}

void Undo() {
  if (!up::EnsureKorVovida()) return;
  NoteModelChange(0);
  const bool overlay170 = CurrentOverlay == 170;
  PushPending(overlay170);
  for (int pass = 0; pass < 2; ++pass) {
    OpFlag1 = VbFalse;
    FetchBack(overlay170);
    RecordUndoHeader(HistoryHeader(overlay170), false);
    if (OpFlag1 == VbTrue) break;
    const int32_t ov = OverlayIndex(CurrentOverlay);
    const bool again = OverlayTable.MemberChainTail[ov] == 0 || (ov > 18 && OverlayTable.MemberChainHead[ov] < 121);
    if (!again) break;
  }
}

void Revert(int32_t code) {
  if (!up::EnsureKorVovida()) return;
  NoteModelChange(0);
  const bool overlay170 = CurrentOverlay == 170;
  PushPending(overlay170);
  const int32_t count = HistoryStepCount(overlay170);
  const int32_t last = overlay170 ? LastStepCount170 : LastStepCount;
  if (last >= 0 && count > -1 && count <= last) return;
  // The push above emptied the change list, and the header still holds the old row count: a second
  // push here would hand the same appended rows over again as a step of their own.
  if (UndoChangeCount > 0) PushPending(overlay170);
  OpFlag1 = VbTrue;
  FetchBack(overlay170);
  RecordUndoHeader(HistoryHeader(overlay170), false);
  if (code != 1002) return;
  if (ElementTable.Count < 4) {
    up::ClearActiveWindow();
    return;
  }
  float x1, y1, x2, y2;
  up::VisibleModelArea(x1, y1, x2, y2);
  up::Redraw(x1, y1, x2, y2, CurrentOverlay);
}

void Redo() {
  if (!up::EnsureKorVovida()) return;
  NoteModelChange(0);
  const bool overlay170 = CurrentOverlay == 170;
  PushPending(overlay170);
  if (overlay170) up::UndoFetchStepOverlay170();
  else up::UndoFetchStep();
  RecordUndoHeader(HistoryHeader(overlay170), false);
}

void SaveChainState() {
  const int32_t ov = OverlayIndex(CurrentOverlay);
  const auto& o = OverlayTable;
  ChainStateSave = {0,
                    o.ViewX1[ov],
                    o.ViewX2[ov],
                    o.ViewY1[ov],
                    o.ViewY2[ov],
                    static_cast<double>(o.LineChainAnchor[ov]),
                    static_cast<double>(o.LineChainLast[ov]),
                    static_cast<double>(ElementTable.Count),
                    static_cast<double>(o.MemberChainAnchor[ov]),
                    static_cast<double>(o.MemberChainHead[ov])};
  ChainStateSaved = true;
}

void RestoreChainState() {
  // Without a saved state the restore would set the row count to 0 and drop the whole model.
  if (!ChainStateSaved || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const int32_t ov = CurrentOverlay;
  auto& o = OverlayTable;
  auto whole = [](double v) { return VbRoundInt32(v); };
  o.ViewX1[ov] = static_cast<float>(ChainStateSave[1]);
  o.ViewX2[ov] = static_cast<float>(ChainStateSave[2]);
  o.ViewY1[ov] = static_cast<float>(ChainStateSave[3]);
  o.ViewY2[ov] = static_cast<float>(ChainStateSave[4]);
  o.LineChainAnchor[ov] = whole(ChainStateSave[5]);
  o.LineChainLast[ov] = whole(ChainStateSave[6]);
  ElementTable.Count = whole(ChainStateSave[7]);
  o.MemberChainAnchor[ov] = whole(ChainStateSave[8]);
  o.MemberChainHead[ov] = whole(ChainStateSave[9]);
}

void WidenToPoint(float& minX, float& minY, float& maxX, float& maxY, float x, float y, bool& widened) {
  if (x < minX) minX = x, widened = true;
  if (x > maxX) maxX = x, widened = true;
  if (y < minY) minY = y, widened = true;
  if (y > maxY) maxY = y, widened = true;
}

// The tool ends when the outer wall line just drawn closes the floor plan.
void CheckClosedFloorPlan(int32_t n) {
  float angle = 0;
  WalkConnectedLines(n, angle);
  if (ElementTable.X1[ElementTable.Capacity] != 99) return;
  if (CurrentTool != 12 && CurrentTool != 14) return;
  WindowMode = 0;
  RoofPlanTool = 0;
  up::DrawFloorPlanMenu(1);
  up::HideToolPanel();
  up::ShowHint(UiText[3369], "", "", 0);
}

void AppendMemberRow(double x1, double y1, double x2, double y2, double digit, double kindArg, int32_t code) {
  auto& t = ElementTable;
  auto& o = OverlayTable;
  const int32_t ov = CurrentOverlay;
  if (kindArg > 199) return;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  NoteWorkOverlayStart();
  EnsureAppendRoom();
  const int32_t n = ++t.Count;
  int32_t kind = VbRoundInt32(kindArg);
  const bool arc = kind == ElementKind::Arc;

  if (arc) {
    t.Angle[n] = OpArg1;
    t.State[n] = StateShown;
    NormaliseArcAngles(x2, y2);
    t.X1[n] = static_cast<float>(x1);
    t.Y1[n] = static_cast<float>(y1);
    t.X2[n] = static_cast<float>(x2);
    t.Y2[n] = static_cast<float>(y2);
    t.Z1[n] = t.Z2[n] = 0;
  } else {
    float z1 = MemberLengthA, z2 = MemberLengthB;
    MemberLengthA = MemberLengthB = 0;
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      std::swap(z1, z2);
      RowPointsSwapped = 1;
    }
    if (std::fabs(x1 - x2) < 0.0001 && y2 > y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      std::swap(z1, z2);
      RowPointsSwapped = RowPointsSwapped == 1 ? 0 : 1;
    }
    if (PointDistance(x1, y1, x2, y2) < 0.000099) {
      t.Angle[n] = 0;
      t.State[n] = StateDeleted;
    } else {
      t.Angle[n] = static_cast<float>(SegmentAngle(x1, y1, x2, y2));
      t.State[n] = StateShown;
    }
    DrawnCount = 0;
    if (ov == 2) TextScale = 0;
    NoteModelChange(n);
    MemberIndexRowChanging(n);
    t.X1[n] = static_cast<float>(x1);
    t.Y1[n] = static_cast<float>(y1);
    t.Z1[n] = z1;
    t.X2[n] = static_cast<float>(x2);
    t.Y2[n] = static_cast<float>(y2);
    t.Z2[n] = z2;
  }

  // Digit argument: thousands and hundreds give the group code, the rest is the sub-code.
  int32_t d = 0;
  DecodeRowCode(digit, t.Ref[n], d);

  // Floor-plan lines of the plan tools take their kind from the tool.
  if (ov == 2 && CurrentTool >= 1 && CurrentTool <= 19 && CurrentTool != 14 && kind < 10) {
    kind = CurrentTool - 10;
    t.Ref[n] = 0;
    if (kind == 2) {
      d = 0;
    } else if (kind == 3) {
      d = 6;
      if (FaceHoleMode == 1) t.Ref[n] = 31;
    } else if (kind == 6) {
      d = 6;
    } else if (kind == 7) {
      d = 1;
    } else if (kind == 0) {
      kind = 9;
    }
  }
  t.Kind[n] = kind == 0 ? 1 : kind;
  t.Param[n] = 0;
  t.SubCode[n] = d;

  int32_t p = 0;
  if (ov <= 2) {
    p = StoreyCodePart(CurrentStorey);
  } else if ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && ElementTextCount != 0) {
    p = SelectedCoveringLayer * 10;
  }
  if (code == -1) p += 1;
  else if (code == -2) p += 2;
  else if (code > 0) p += 3;
  if (t.Kind[n] == 2) p = 3;

  if (t.Kind[n] == 2) t.Owner[n] = 0;
  else if (OwnerFromFillIndex == 1 && FillIndex > 0 && ov == 2 && PlanMode == 1) t.Owner[n] = FillIndex;
  else t.Owner[n] = CurrentRefRecord;

  if (n == 4) {
    for (int32_t i = 2; i <= 10; ++i) up::DrawToolbarIcon(i);
    up::PressToolbarButton(ToolbarButtonUnderMouse);
    up::DrawFloorPlanMenu(1);
  }

  // The row's extent; an arc counts as its centre.
  const float ex1 = t.X1[n], ex2 = arc ? t.X1[n] : t.X2[n];
  const float eyLow = arc ? t.Y1[n] : std::min(t.Y1[n], t.Y2[n]);
  const float eyHigh = arc ? t.Y1[n] : std::max(t.Y1[n], t.Y2[n]);

  if (o.MemberChainTail[ov] != 0) {
    t.Link[n] = o.MemberChainAnchor[ov];
  } else {
    o.ViewX1[ov] = ex1 - 0.15f;
    o.ViewX2[ov] = ex2 + 0.15f;
    o.ViewY1[ov] = eyLow - 0.15f;
    o.ViewY2[ov] = eyHigh + 0.15f;
    ViewChanged = 1;
    ViewEdgeX = o.ViewX1[ov];
    ViewEdgeY = o.ViewY1[ov];
    ViewEdgeX2 = o.ViewX2[ov];
    ViewEdgeY2 = o.ViewY2[ov];
    o.MemberChainTail[ov] = n;
  }
  o.MemberChainAnchor[ov] = n;
  o.MemberChainHead[ov] = n;

  if (SkipRowFinishOnce == 1) {
    SkipRowFinishOnce = 0;
    return;
  }
  t.Code[n] = CurrentDrawingLayer * 1000 + p;

  if (WindowMode == 2 && t.Kind[n] == 2) CheckClosedFloorPlan(n);

  if (o.ViewX1[ov] == 0 && o.ViewX2[ov] == 0 && o.ViewY1[ov] == 0 && o.ViewY2[ov] == 0) {
    o.ViewX1[ov] = ex1;
    o.ViewX2[ov] = ex2;
    o.ViewY1[ov] = eyLow;
    o.ViewY2[ov] = eyHigh;
    ViewChanged = 1;
  }
  if (o.ViewX1[ov] == -0.3f && o.ViewX2[ov] == 0.3f) ViewChanged = 1;
  bool widened = false;
  WidenToPoint(o.ViewX1[ov], o.ViewY1[ov], o.ViewX2[ov], o.ViewY2[ov], ex1, eyLow, widened);
  WidenToPoint(o.ViewX1[ov], o.ViewY1[ov], o.ViewX2[ov], o.ViewY2[ov], ex2, eyHigh, widened);
  if (widened) ViewChanged = 1;
  if (ViewChanged == 1) {
    const float w = std::max(std::fabs(o.ViewX2[ov] - o.ViewX1[ov]), 0.01f);
    const float h = std::max(std::fabs(o.ViewY1[ov] - o.ViewY2[ov]), 0.01f);
    FitZoom = std::min(8300 / w, 5600 / h);
    FitCentreX = (o.ViewX1[ov] + o.ViewX2[ov]) / 2;
    FitCentreY = (o.ViewY1[ov] + o.ViewY2[ov]) / 2;
  }

  if (ov > 1) {
    if (code > 0) {
      up::Redraw(ViewEdgeX, ViewEdgeY, ViewEdgeX2, ViewEdgeY2, ov);
      ViewChanged = 0;
    } else {
      bool ignored = false;
      WidenToPoint(ViewEdgeX, ViewEdgeY, ViewEdgeX2, ViewEdgeY2, ex1, eyLow, ignored);
      WidenToPoint(ViewEdgeX, ViewEdgeY, ViewEdgeX2, ViewEdgeY2, ex2, eyHigh, ignored);
    }
  }
}

}  // namespace edit_steps_detail

namespace edit_steps_detail {

// Entries the saved-row columns reserve at least once they grow past kUndoReserveFrom entries:
// their memory is then mapped zeroed and costs nothing until written, so a large step (up to some
// 80,000 members deleted, each with a dozen rows) fills them without moving them. A move copies
// every saved entry into fresh pages, and a fresh page costs far more than the entries written to
// it. Smaller columns grow as vectors do, in memory the C library hands out again after a step.
constexpr size_t kUndoReserve = size_t{1} << 20;
constexpr size_t kUndoReserveFrom = size_t{1} << 14;

// Gives the column size entries; a column in use that grows past its storage and past
// kUndoReserveFrom entries moves to storage of at least twice the old size and at least
// kUndoReserve entries.
template <class T>
void SizeUndoColumn(platform::ZeroColumn<T>& c, size_t size) {
  if (size > c.capacity() && size > kUndoReserveFrom && !c.empty())
    c.reserve(std::max({size, 2 * c.capacity(), kUndoReserve}));
  // A smaller history gives its memory back without clearing it first.
  platform::ResizeZeroColumnFresh(c, size);
}

}  // namespace edit_steps_detail

void SetUndoCapacity(int32_t capacity) {
  using edit_steps_detail::SizeUndoColumn;
  if (capacity < 0) capacity = 0;
  const size_t size = static_cast<size_t>(capacity) + 1;
  SizeUndoColumn(UndoChangeList, size);
  auto& s = UndoSnapshot;
  for (auto* c : {&s.S1, &s.S2, &s.S3, &s.S4, &s.S5, &s.S6, &s.S7}) SizeUndoColumn(*c, size);
  for (auto* c : {&s.S8, &s.S9, &s.S10, &s.S11, &s.S12, &s.S13, &s.S14, &s.S15}) SizeUndoColumn(*c, size);
  UndoCapacity = capacity;
}

void EnsureUndoCapacity() {
  if (UndoCapacity < UndoChangeCount + 20) SetUndoCapacity(UndoCapacity + 2000);
}

void UndoSaveRecord(int64_t n) {
  DrawnCount = 0;
  if (CurrentOverlay == 2) TextScale = 0;
  // Nothing saved (no row, no overlay) is no change of the model either.
  if (n < 1) return;
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  int32_t entry;
  if (n > t.Capacity) {
    const int64_t k = n - t.Capacity;
    // Neither a row nor an overlay: nothing to save.
    if (!OverlayTableColumns::IsOverlay(k)) return;
    entry = -static_cast<int32_t>(k);
  } else {
    entry = static_cast<int32_t>(n);
  }
  NoteModelChange(n);
  if (entry > 0) MemberIndexRowChanging(entry);
  EnsureUndoCapacity();
  const int32_t i = ++UndoChangeCount;
  UndoChangeList[i] = entry;
  auto& s = UndoSnapshot;
  if (entry < 0) {
    const int32_t k = -entry;
    s.S1[i] = o.ViewX1[k];
    s.S2[i] = o.ViewX2[k];
    s.S3[i] = o.ViewY1[k];
    s.S4[i] = o.ViewY2[k];
    s.S5[i] = static_cast<float>(o.LineChainFirst[k]);
    s.S6[i] = static_cast<float>(o.LineChainLast[k]);
    s.S7[i] = static_cast<float>(o.LineChainAnchor[k]);
    s.S8[i] = 0;
    s.S9[i] = o.MemberChainTail[k];
    s.S10[i] = o.MemberChainHead[k];
    s.S11[i] = 0;
    s.S12[i] = o.MemberChainAnchor[k];
    // The three line-chain rows exactly: S5 to S7 hold them as floats, which cannot carry every
    // row number.
    s.S13[i] = o.LineChainFirst[k];
    s.S14[i] = o.LineChainLast[k];
    s.S15[i] = o.LineChainAnchor[k];
  } else {
    s.S1[i] = t.X1[entry];
    s.S2[i] = t.Y1[entry];
    s.S3[i] = t.X2[entry];
    s.S4[i] = t.Y2[entry];
    s.S5[i] = t.Z1[entry];
    s.S6[i] = t.Z2[entry];
    s.S7[i] = t.Angle[entry];
    s.S8[i] = t.Kind[entry];
    s.S9[i] = t.Param[entry];
    s.S10[i] = t.Owner[entry];
    s.S11[i] = t.SubCode[entry];
    s.S12[i] = t.Link[entry];
    s.S13[i] = t.Code[entry];
    s.S14[i] = t.State[entry];
    s.S15[i] = t.Ref[entry];
  }
}

bool UndoStepPending(const UndoHeader& header) {
  return UndoChangeCount > 0 || (header.RowCount > 0 && header.RowCount != ElementTable.Count);
}

void RecordUndoHeader(UndoHeader& h, bool floorPlanView) {
  h.RowCount = ElementTable.Count;
  if (floorPlanView && (PlanMode == 1 || PlanMode == 2 || PlanMode == 3) && FloorPlanScale > 0.0001f) {
    h.ViewScale = FloorPlanScale;
    h.ViewOriginX = FloorPlanOriginX;
    h.ViewOriginY = FloorPlanOriginY;
  } else {
    h.ViewScale = ViewScale;
    h.ViewOriginX = ViewOriginX;
    h.ViewOriginY = ViewOriginY;
  }
  h.Overlay = CurrentOverlay;
  h.PlanMode = PlanMode;
  h.LineToolStartX = LineToolStartX;
  h.LineToolStartY = LineToolStartY;
  h.SnapX = SnapX;
  h.SnapY = SnapY;
  h.Storey = CurrentStorey;
  h.HelpContext = HelpContext;
  RecordUndoHeaderChains(h, CurrentOverlay);
}

void RecordUndoHeaderChains(UndoHeader& h, int32_t overlay) {
  const auto& o = OverlayTable;
  const int32_t ov = edit_steps_detail::OverlayIndex(overlay);
  h.ViewX1 = o.ViewX1[ov];
  h.ViewX2 = o.ViewX2[ov];
  h.ViewY1 = o.ViewY1[ov];
  h.ViewY2 = o.ViewY2[ov];
  h.MemberChainTail = o.MemberChainTail[ov];
  h.LineChainFirst = o.LineChainFirst[ov];
  h.MemberChainHead = o.MemberChainHead[ov];
  h.MemberChainAnchor = o.MemberChainAnchor[ov];
  h.LineChainLast = o.LineChainLast[ov];
  h.LineChainAnchor = o.LineChainAnchor[ov];
  h.Overlay1MemberChainHead = o.MemberChainHead[1];
  h.Overlay1MemberChainAnchor = o.MemberChainAnchor[1];
  h.Overlay1LineChainLast = o.LineChainLast[1];
  h.Overlay1LineChainAnchor = o.LineChainAnchor[1];
  h.Overlay2ViewX1 = o.ViewX1[2];
  h.Overlay2ViewX2 = o.ViewX2[2];
  h.Overlay2ViewY1 = o.ViewY1[2];
  h.Overlay2ViewY2 = o.ViewY2[2];
  h.Overlay2MemberChainHead = o.MemberChainHead[2];
  h.Overlay2MemberChainAnchor = o.MemberChainAnchor[2];
  h.Overlay2LineChainLast = o.LineChainLast[2];
  h.Overlay2LineChainAnchor = o.LineChainAnchor[2];
}

void EditStepOps(double x1, double y1, double x2, double y2, double digit, double kind, double unused,
                 int32_t code) {
  using namespace edit_steps_detail;
  SuppressCheckpoint = false;
  switch (code) {
    case 1000: Checkpoint(); break;
    case 999: Undo(); break;
    case 1999: Redo(); break;
    case 1001:
    case 1002: Revert(code); break;
    case 120: SaveChainState(); break;
    case 119: RestoreChainState(); break;
    default: AppendMemberRow(x1, y1, x2, y2, digit, kind, code); break;
  }
}

void ResetEditStepsState() {
  UndoChangeCount = 0;
  // Emptied first: resizing keeps the contents, and no saved entry may outlive the reset.
  UndoChangeList.clear();
  UndoSnapshot = UndoSnapshotColumns{};
  SetUndoCapacity(100);
  UndoHeaderNormal = UndoHeader{};
  UndoHeader170 = UndoHeader{};
  LastStepCount = LastStepCount170 = 0;
  ChainStateSave.fill(0);
  ChainStateSaved = false;
  SkipRowFinishOnce = 0;
  RowPointsSwapped = 0;
  SuppressCheckpoint = false;
  ViewChanged = 0;
  FitZoom = FitCentreX = FitCentreY = 0;
  ViewEdgeX = ViewEdgeY = ViewEdgeX2 = ViewEdgeY2 = 0;
  MemberLengthA = MemberLengthB = 0;
}

}  // namespace vovida
