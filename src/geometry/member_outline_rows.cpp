// The outline sub-rows of a changed member: the end-edge and start-edge vertex chains and the free
// outline segments that hang from rows n + 3, n + 4 and n + 5, removed and written anew from the
// SegmentList windows, reusing the removed rows before appending.
#include <cmath>

#include "base/vb_math.h"
#include "geometry/base_lines.h"
#include "geometry/member_block.h"
#include "geometry/member_change_parts.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"

namespace vovida {

namespace member_outline_rows_detail {

// Removes the chain hanging from the anchor row; the removed rows are recorded in the undo list.
void RemoveChain(int32_t n, int32_t anchor, int32_t limit) {
  auto& t = ElementTable;
  int32_t r = t.Owner[anchor];
  for (int32_t i = 0; i < limit && r > 0 && t.IsRow(r) && r + t.Kind[r] == n; ++i) {
    const int32_t next = t.Owner[r];
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
    t.Owner[r] = 0;
    r = next;
  }
}

bool Near(float x1, float y1, double x2, double y2) {
  return std::fabs(x1 - x2) < 0.0001 && std::fabs(y1 - y2) < 0.0001;
}

}  // namespace member_outline_rows_detail

void RebuildOutlineSubRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9]) {
  using namespace member_outline_rows_detail;
  auto& t = ElementTable;
  auto& s = SegmentList;
  const int32_t undoBefore = UndoChangeCount;
  if (t.Owner[n + 3] > 3 && t.IsRow(t.Owner[n + 3]) && t.Owner[n + 3] + t.Kind[t.Owner[n + 3]] == n) {
    RemoveChain(n, n + 3, 8);
    t.Owner[n + 3] = 0;
  }
  RemoveChain(n, n + 4, 8);
  t.Owner[n + 4] = 0;
  RemoveChain(n, n + 5, 132);
  t.Owner[n + 5] = 0;
  const int32_t undoAfter = UndoChangeCount;
  int32_t reuse = undoBefore;  // the removed rows, read back from the undo list

  if (Near(s.X1[3], s.Y1[3], a.X2, a.Y2) || Near(s.X1[3], s.Y1[3], a.X3, a.Y3)) s.X1[3] = SegmentListEnd;
  if (Near(s.X1[13], s.Y1[13], a.X1, a.Y1) || Near(s.X1[13], s.Y1[13], a.X4, a.Y4)) s.X1[13] = SegmentListEnd;

  auto rowFor = [&](float x1, float y1, float x2, float y2, int32_t code) {
    int32_t r = 0;
    while (reuse < undoAfter && r == 0) {
      const int32_t e = UndoChangeList[++reuse];
      if (e > 0 && t.IsRow(e) && t.Kind[e] + e == n) r = e;
    }
    RowPointsSwapped = 0;
    if (r > 0) {
      ChangeRecordLine(r, x1, y1, x2, y2, static_cast<float>(code), MemberRowKind::OutlineSubRow, 0);
      t.State[r] = StateShown;
    } else {
      EditStepOps(x1, y1, x2, y2, code, MemberRowKind::OutlineSubRow, 0, 0);
      r = t.Count;
    }
    return r;
  };
  auto link = [&](int32_t& previous, int32_t r) {
    t.Owner[previous] = r;
    t.Kind[r] = n - r;
    t.Owner[r] = RowPointsSwapped;
    RowPointsSwapped = 0;
    previous = r;
  };
  // Chains 1 and 2: vertices from entry 3 (13) on, closed to P3 (P1).
  const struct {
    int32_t anchor, first, last;
    double endX, endY;
  } chains[2] = {{n + 3, 3, 10, p[3].x, p[3].y}, {n + 4, 13, 20, p[1].x, p[1].y}};
  for (const auto& c : chains) {
    int32_t previous = c.anchor;
    for (int32_t k = c.first; k <= c.last && s.X1[k] > SegmentListEnd; ++k) {
      const bool lastEntry = k == c.last || !(s.X1[k + 1] > SegmentListEnd);
      const float x2 = lastEntry ? static_cast<float>(c.endX) : s.X1[k + 1];
      const float y2 = lastEntry ? static_cast<float>(c.endY) : s.Y1[k + 1];
      link(previous, rowFor(s.X1[k], s.Y1[k], x2, y2, a.CodeValue));
    }
  }
  // Chain 3: free segments, each with its own code value and Param.
  int32_t previous = n + 5;
  for (int32_t k = 23; k <= 132 && k < SegmentListColumns::Size && s.X1[k] > SegmentListEnd; ++k) {
    const int32_t r = rowFor(s.X1[k], s.Y1[k], s.X2[k], s.Y2[k], s.Kind[k]);
    link(previous, r);
    const bool endsList = !(s.X1[k + 1] > SegmentListEnd);
    t.Code[r] = t.Code[n + 7] + (endsList ? 3 : 0);
    t.Param[r] = VbRoundInt32(s.Param[k]);
  }
  s.X1[23] = SegmentListEnd;
}

}  // namespace vovida
