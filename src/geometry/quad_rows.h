// Quadrilateral outline rows: the plan outline of a member as four consecutive member rows, one
// per side, of the kinds K to K + 3. Both writers put the corners into one turning sense first, so
// that every reader finds the sides in the same order whatever order the corners came in.
#pragma once
#include <cstdint>

namespace vovida {

// Appends the four outline rows through the member-row append (digit argument d), the sides
// P->Q, Q->R, R->S, S->P with the kinds k .. k + 3, each shown. Any mode but 0 appends nothing.
void AppendQuadRows(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double k, double d, int mode);

// Rewrites the outline rows n .. n + 3 in place and rebuilds the kink rows that the second side
// (SegmentList from entry 3) and the fourth side (from entry 13) run through; old kink rows are
// freed and reused. Entries 3 and 13 of the segment list are emptied afterwards. An outline whose
// third and fourth rows both carry Param 101 keeps its kink rows. Rows outside the table are left
// alone.
void RewriteQuadRows(int64_t n, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double k, double d);

// The same procedures under their other names.
inline void PointInSegmentAxes(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double k, double d, int mode) {
  AppendQuadRows(x1, y1, x2, y2, x3, y3, x4, y4, k, d, mode);
}
inline void OrientPointsToSegment(int64_t n, double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double k, double d) {
  RewriteQuadRows(n, x1, y1, x2, y2, x3, y3, x4, y4, k, d);
}

}  // namespace vovida
