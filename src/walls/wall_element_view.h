// The element view of a wall element: the context around the wall's elevation (roof-profile members
// over it, the plan strip, sections of members passing through or cut by the wall, the key plan,
// layer dimensions), generated as rows of the upper zone each time the view is built.
#pragma once
#include <cstdint>

namespace vovida {

// Builds the view context of the wall whose first record row (its kind-246 marker) is `row`, from
// its base face Q1 (x1, y1) - Q2 (x2, y2) and the opposite face's points Q3 (x3, y3) across from Q2
// and Q4 (x4, y4) across from Q1. `code` and `entry` are not read.
// OpArg1 1 on entry is the board-line mode (OpArg2 the element's overlay, OpPoint1X..OpPoint2Y the
// caller's window): no roof-profile members, no key plan; otherwise the view of CurrentOverlay.
// Rows are appended to the upper zone (the callers clear its marks first); a full zone makes the
// view incomplete without harm to other rows. Afterwards OpCode is 0, the caller's OpArg1 and
// OpPoint1/OpPoint2 come back, ProfileDirty 491 to 494 hold the section-marker switches,
// ElementTable.Mark the floor-plan rows visited, NewRecordMark the strip's first outline row, and
// the upper-zone marks are saved (UpperZoneRowOps 1000).
void BuildWallElementView(double code, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double entry, double row);

// Appends the segment (ua, va) - (ub, vb) to the upper zone (UpperZoneRowOps with `code` and
// `kind`) clipped to u from c to d: nothing unless it reaches into (c, d); ends beyond are moved
// along the segment onto c or d (a segment shorter than 0.0001 in u keeps its ends). Returns the
// new row, 0 when nothing was appended.
int32_t AppendClippedUpperZoneRow(double ua, double va, double ub, double vb, double code, double kind, double c,
                                  double d);

}  // namespace vovida
