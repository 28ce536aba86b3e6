#include "component/undo_push.h"

#include <cmath>
#include <utility>
#include <vector>

#include "component/korvovida_object.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "state/command_state.h"

namespace vovida {

namespace undo_push_detail {

// A float column counts as changed when it moved by more than this.
constexpr float kFloatTolerance = 1e-6f;

bool FloatChanged(float saved, float now) { return !(std::fabs(saved - now) <= kFloatTolerance); }

// Calls f(column, old, new) for every column of row r that differs from its snapshot i, in
// ascending column number.
template <class F>
void ForEachChangedColumn(int32_t i, int32_t r, F&& f) {
  const auto& t = ElementTable;
  const auto& s = UndoSnapshot;
  const float saved[7] = {s.S1[i], s.S2[i], s.S3[i], s.S4[i], s.S5[i], s.S6[i], s.S7[i]};
  const float now[7] = {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Z1[r], t.Z2[r], t.Angle[r]};
  for (int c = 0; c < 7; ++c)
    if (FloatChanged(saved[c], now[c])) f(c + 1, static_cast<double>(saved[c]), static_cast<double>(now[c]));
  // Columns 8 to 15: SubCode, Kind, Link, Code, State, Ref, Param, Owner.
  const int32_t savedInt[8] = {s.S11[i], s.S8[i], s.S12[i], s.S13[i], s.S14[i], s.S15[i], s.S9[i], s.S10[i]};
  const int32_t nowInt[8] = {t.SubCode[r], t.Kind[r], t.Link[r],  t.Code[r],
                             t.State[r],   t.Ref[r],  t.Param[r], t.Owner[r]};
  for (int c = 0; c < 8; ++c)
    if (savedInt[c] != nowInt[c]) f(c + 8, static_cast<double>(savedInt[c]), static_cast<double>(nowInt[c]));
}

// Calls f(column, old, new) for the ten values of overlay v, changed or not.
template <class F>
void ForEachOverlayValue(int32_t i, int32_t v, F&& f) {
  const auto& o = OverlayTable;
  const auto& s = UndoSnapshot;
  f(1, s.S1[i], o.ViewX1[v]);
  f(2, s.S2[i], o.ViewX2[v]);
  f(3, s.S3[i], o.ViewY1[v]);
  f(4, s.S4[i], o.ViewY2[v]);
  f(5, s.S13[i], o.LineChainFirst[v]);
  f(6, s.S14[i], o.LineChainLast[v]);
  f(7, s.S15[i], o.LineChainAnchor[v]);
  f(10, s.S12[i], o.MemberChainAnchor[v]);
  f(14, s.S9[i], o.MemberChainTail[v]);
  f(15, s.S10[i], o.MemberChainHead[v]);
}

// Walks the change list: drops every repeated row or overlay entry (and every entry that names
// neither), keeping the first, which holds the state before the step, and counts the change
// records the kept entries give. ElementTable.Mark (rows) and ElementTable.Mark2 (overlays) are
// the visited flags; they are left 1 for every kept entry.
int32_t DropRepeatsAndCount() {
  auto& t = ElementTable;
  auto& list = UndoChangeList;
  const int32_t entries = UndoChangeCount;
  auto isOverlay = [&](int64_t e) { return e < 0 && OverlayTableColumns::IsOverlay(-e) && t.IsRow(-e); };
  auto isRow = [&](int64_t e) { return e > 0 && t.IsRef(e); };
  for (int32_t i = 1; i <= entries; ++i) {
    const int64_t e = list[i];
    if (isRow(e)) t.Mark[e] = 0;
    else if (isOverlay(e)) t.Mark2[-e] = 0;
  }
  int32_t n = 0;
  for (int32_t i = 1; i <= entries; ++i) {
    const int64_t e = list[i];
    if (e == 0) continue;
    if (isOverlay(e)) {
      if (t.Mark2[-e] != 0) {
        list[i] = 0;
        continue;
      }
      t.Mark2[-e] = 1;
      n += 10;
    } else if (isRow(e)) {
      if (t.Mark[e] != 0) {
        list[i] = 0;
        continue;
      }
      t.Mark[e] = 1;
      ForEachChangedColumn(i, static_cast<int32_t>(e), [&](int, double, double) { ++n; });
    } else {
      list[i] = 0;
    }
  }
  return n;
}

// The state to return to on redo: the row count now, the view fields of the header, and the
// present view rectangle and chains of the header's overlay and of overlays 1 and 2.
UndoHeader AfterHeader(const UndoHeader& before) {
  UndoHeader h = before;
  h.RowCount = ElementTable.Count;
  RecordUndoHeaderChains(h, before.Overlay);
  return h;
}

void PushStep(const UndoHeader& header, bool overlay170) {
  const int32_t n = DropRepeatsAndCount();
  // A step that only appended rows has no change records, but its row counts still take the rows
  // back and bring them again, so it is pushed as well.
  const bool rowsAppendedOrDropped = header.RowCount > 0 && ElementTable.Count != header.RowCount;
  if (n == 0 && !rowsAppendedOrDropped) return;

  auto& component = KorVovida();
  std::vector<UndoChangeDetail> records;
  if (!korvovida::IsYes(component.SizeUndoChangeArray(records, n + 1))) return;
  if (records.size() < static_cast<size_t>(n) + 1) records.resize(static_cast<size_t>(n) + 1);
  size_t k = 0;
  auto add = [&](int32_t entry, int column, double oldValue, double newValue) {
    UndoChangeDetail& d = records[k++];
    d = UndoChangeDetail{};
    d.OldValue = oldValue;
    d.NewValue = newValue;
    d.Entry = entry;
    d.Column = column;
  };
  for (int32_t i = 1; i <= UndoChangeCount; ++i) {
    const int32_t e = UndoChangeList[i];
    if (e < 0) ForEachOverlayValue(i, -e, [&](int c, double a, double b) { add(e, c, a, b); });
    else if (e > 0) ForEachChangedColumn(i, e, [&](int c, double a, double b) { add(e, c, a, b); });
  }

  // A history without a checkpoint (new, or just cleared) holds no state to return to: its header
  // keeps only values of an earlier model. The step then returns to the present row count and
  // chains, and its records take the changed values back.
  UndoHeader before = header;
  if (header.RowCount <= 0) RecordUndoHeader(before, false);
  const UndoHeader after = AfterHeader(before);
  // Handed over: a step of many thousand records is stored without a second copy.
  const auto result = overlay170 ? component.UndoPushDetailsOverlay170(before, after, std::move(records), n)
                                 : component.UndoPushDetails(before, after, std::move(records), n);
  if (korvovida::IsYes(result)) UndoChangeCount = 0;
}

void StepCount(bool overlay170) {
  OpArg1 = -1;
  int32_t count = -1;
  auto& component = KorVovida();
  const auto result = overlay170 ? component.UndoStepCountOverlay170(count) : component.UndoStepCount(count);
  if (korvovida::IsYes(result)) OpArg1 = static_cast<float>(count);
}

}  // namespace undo_push_detail

void UndoPushChanges() {
  if (CurrentOverlay == 170) return;
  if (!UndoStepPending(UndoHeaderNormal)) return;
  if (WindowTypeSubCode >= 169 && WindowTypeSubCode <= 170) return;
  undo_push_detail::PushStep(UndoHeaderNormal, false);
}

void UndoPushChangesOverlay170() {
  if (!UndoStepPending(UndoHeader170)) return;
  undo_push_detail::PushStep(UndoHeader170, true);
}

void GetUndoStepCount() { undo_push_detail::StepCount(false); }
void GetUndoStepCountOverlay170() { undo_push_detail::StepCount(true); }

void UndoHistoryOps() {
  const int code = VbRoundInt32(OpCode);
  if (code == 2) {
    KorVovida().UndoClearHistory();
    UndoHeaderNormal.RowCount = 0;
  } else if (code == 4) {
    KorVovida().UndoClearHistoryOverlay170();
    UndoHeader170.RowCount = 0;
  }
}

}  // namespace vovida
