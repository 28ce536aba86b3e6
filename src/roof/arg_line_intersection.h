// The intersection of two straight lines, or of a straight line with a polyline of the PointBuffer,
// taken from and returned into the parameter block (no operation code):
//   OpArg1, OpArg2 a point of line A, OpArg3, OpArg4 its direction; OpArg5 to OpArg8 line B alike;
//   OpArg9, OpArg10, OpArg11 a polyline in place of line A (first and last index, 0 forward or
//   backward; OpArg9 below 1: line A is straight); OpArg12 to OpArg14 the same for line B.
// A polyline's points are PointBuffer.X/Y, the unit direction of the segment that starts at a point
// in PointBuffer.Attr3/Attr4. Results: OpArg1 0 found, 1 not (parallel, no hit, two polylines);
// OpArg2 the y and OpArg3 the x of the point; with a polyline OpArg4 the length walked to it, and
// the walked polyline starts (forward) or ends (backward) at the hit: its start or end register
// takes the index of the hit segment, whose point is moved onto the hit unless the hit is its end.
#pragma once

namespace vovida {

void IntersectArgLines();

}  // namespace vovida
