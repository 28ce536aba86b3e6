#include "geometry/quad_rows.h"

#include <cmath>

#include "geometry/base_lines.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/trig.h"
#include "base/vb_math.h"

namespace vovida {
namespace quad_rows_detail {

struct Corner {
  double x, y;
};

// The corners P, Q, R, S in the common turning sense: as given when the third corner lies on the
// negative side of the first side, else in reverse order.
void Orient(const Corner (&c)[4], Corner (&o)[4]) {
  const double h = SegmentAngle(c[0].x, c[0].y, c[1].x, c[1].y);
  const double s = CosDeg(-h) * (c[0].y - c[2].y) - SinDeg(-h) * (c[0].x - c[2].x);
  for (int i = 0; i < 4; ++i) o[i] = s < 0 ? c[i] : c[3 - i];
}

bool Near(float listValue, double corner) { return std::fabs(listValue - corner) < 0.0001; }

bool ListEmpty(int slot) { return SegmentList.X1[slot] == SegmentListEnd; }

Corner Slot(int slot) { return {SegmentList.X1[slot], SegmentList.Y1[slot]}; }

// Changes a row's line in place with the digit argument d and the given kind and mode.
void ChangeLine(int64_t row, Corner a, Corner b, double d, double kind, int mode) {
  ChangeRecordLine(static_cast<int32_t>(row), static_cast<float>(a.x), static_cast<float>(a.y),
                   static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(d),
                   static_cast<float>(kind), mode);
}

// The kink rows that freed old ones are taken from, in the order they were freed.
struct FreedRows {
  int64_t rows[16] = {};
  int count = 0;
  int next = 0;
};

// Frees the kink chain hanging on the anchor's Param (at most 8 rows of the outline at row n).
void FreeChain(int64_t n, int64_t anchor, FreedRows& freed) {
  auto& t = ElementTable;
  int64_t k = t.Param[anchor];
  t.Param[anchor] = 0;
  for (int i = 0; i < 8; ++i) {
    // A link of 0 or below, outside the table, or to a row of another outline ends the chain.
    if (k <= 0 || !t.IsRef(k) || static_cast<int64_t>(t.Kind[k]) + k != n) break;
    UndoSaveRecord(k);
    t.State[k] = StateDeleted;
    freed.rows[freed.count++] = k;
    const int64_t nextRow = t.Param[k];
    t.Param[k] = 0;
    k = nextRow;
  }
}

// Builds the kink rows of one side from the segment list window starting at firstSlot; the last
// piece ends at the side's end corner.
void BuildKinks(int64_t n, int64_t anchor, int firstSlot, Corner end, double d, FreedRows& freed) {
  auto& t = ElementTable;
  for (int j = firstSlot; j < firstSlot + 8 && !ListEmpty(j); ++j) {
    const Corner from = Slot(j);
    const Corner to = ListEmpty(j + 1) ? end : Slot(j + 1);
    RowPointsSwapped = 0;
    int64_t row = 0;
    const bool reused = freed.next < freed.count;
    if (reused) {
      row = freed.rows[freed.next++];
      ChangeLine(row, from, to, d, 149, 0);
    } else {
      // No row appended (no overlay to append to): the chain ends here rather than take over the
      // last row of the table.
      const int32_t before = t.Count;
      EditStepOps(from.x, from.y, to.x, to.y, d, 149, 0, 0);
      if (t.Count == before) return;
      row = t.Count;
    }
    t.Param[anchor] = static_cast<int32_t>(row);
    t.Kind[row] = static_cast<int32_t>(n - row);
    t.Param[row] = 0;
    t.Owner[row] = RowPointsSwapped;
    if (reused) t.State[row] = StateShown;
    anchor = row;
  }
}

}  // namespace quad_rows_detail

using namespace quad_rows_detail;

void AppendQuadRows(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double k, double d, int mode) {
  if (mode != 0) return;
  const Corner c[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Corner o[4];
  Orient(c, o);
  auto& t = ElementTable;
  for (int i = 0; i < 4; ++i) {
    const Corner a = o[i], b = o[(i + 1) % 4];
    const int32_t before = t.Count;
    EditStepOps(a.x, a.y, b.x, b.y, d, k + i, 0, i < 3 ? 0 : -1);
    if (t.Count != before) t.State[t.Count] = StateShown;
  }
}

void RewriteQuadRows(int64_t n, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double k, double d) {
  auto& t = ElementTable;
  if (n < 1 || !t.IsRef(n + 3)) return;
  const Corner c[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Corner o[4];
  Orient(c, o);
  const Corner P = o[0], Q = o[1], R = o[2], S = o[3];

  // The four sides; the second and fourth run to the first kink point when their list has one.
  const Corner ends[4] = {Q, ListEmpty(3) ? R : Slot(3), S, ListEmpty(13) ? P : Slot(13)};
  const Corner starts[4] = {P, Q, R, S};
  const double subCodeOfD = d - 1000 * VbInt(d / 1000);
  for (int i = 0; i < 4; ++i) {
    const int64_t r = n + i;
    const bool keepRef = subCodeOfD == t.SubCode[r];
    const int32_t ref = t.Ref[r];
    ChangeLine(r, starts[i], ends[i], d, k + i, i < 3 ? 0 : -1);
    if (keepRef) t.Ref[r] = ref;
  }
  if (t.Param[n + 2] == 101 && t.Param[n + 3] == 101) return;

  FreedRows freed;
  FreeChain(n, n + 2, freed);
  FreeChain(n, n + 3, freed);

  // A list whose first point is a corner of its side has no kink rows.
  if (Near(SegmentList.X1[3], x2) && Near(SegmentList.Y1[3], y2)) SegmentList.X1[3] = SegmentListEnd;
  if (Near(SegmentList.X1[3], x3) && Near(SegmentList.Y1[3], y3)) SegmentList.X1[3] = SegmentListEnd;
  if (Near(SegmentList.X1[13], x1) && Near(SegmentList.Y1[13], y1)) SegmentList.X1[13] = SegmentListEnd;
  if (Near(SegmentList.X1[13], x4) && Near(SegmentList.Y1[13], y4)) SegmentList.X1[13] = SegmentListEnd;

  BuildKinks(n, n + 2, 3, R, d, freed);
  BuildKinks(n, n + 3, 13, P, d, freed);

  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
}

}  // namespace vovida
