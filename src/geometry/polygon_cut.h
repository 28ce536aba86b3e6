// Polygon cut by a line: the part of a region (a contour range, see geometry/polygon_walk.h) that
// lies on the right of an unbounded directed line (y pointing up), as a contour range with its
// outer contours largest first, each followed by the holes inside it.
#pragma once

namespace vovida {

// Tolerance of every comparison of the line cut; a traced contour closes within 0.0001.
inline constexpr double LineCutTolerance = 0.00009;
// Split points that the line can take (OutlineBuffer slots 1 to 100).
inline constexpr int LineCutMaxSplitPoints = 100;

// OpCode 1 (any other code: nothing happens). Registers in: OpArg1, OpArg2 first and count of the
// region; OpArg3 the entry of the line's second point P1, its first point P0 at OpArg3 - 1;
// OpArg7 index of the result's first point (its opening separator at OpArg7 - 1). Out: OpArg6 0 the
// region was cut (the result may be empty), 1 the whole region lies on the kept side and was
// copied, 2 nothing lies on the kept side, PolygonOperationFailed when the input did not fit the
// stores (more than 100 split points on the line, a result reaching the work zone, ...); OpArg9
// the result's last closing separator, 0 when empty. The entries from OpArg3 - 1 upward are the
// work zone and are overwritten.
void ComputePolygonBooleanLine1();

}  // namespace vovida
