// Polygon Boolean operations: union, intersection and difference of two plane regions, each a
// contour range (outer contours and holes) in the PointBuffer, the result written back as a
// contour range. See geometry/polygon_walk.h for the contour-range format.
#pragma once

namespace vovida {

// OpArg6 after a polygon operation whose input did not fit the stores (a range or result outside
// the PointBuffer, more slots than PolygonWork holds, more than 100 split points on one edge, a
// result that would overwrite the work zone): nothing was written to the result, OpArg9 = 0.
inline constexpr float PolygonOperationFailed = -1;

// Registers in: OpCode 1 union, 2 intersection, 3 difference A minus B (any other code: nothing
// is read or written); OpArg1, OpArg2 first and count of operand A; OpArg3, OpArg4 of operand B;
// OpArg7 index of the result's first point (its opening separator goes to OpArg7 - 1); OpArg8 the
// tolerance (0.00009 for plan and element outlines, 0.0005 for solids and 3D faces).
// Registers out: OpArg5 = 0; OpArg6 = 0 walked (or A with its last points marked), 1 A unchanged
// (union, difference), 2 empty intersection, 3 the result is operand B itself (nothing written),
// or PolygonOperationFailed; OpArg9 = the result's last closing separator, 0 when empty.
// The walk uses the entries from OpArg3 - 1 upward as its work zone and PointBuffer.Attr2 to
// Attr5 of the entries OpArg7 + 1 upward as its contour table.
void ComputePolygonBoolean();

}  // namespace vovida
