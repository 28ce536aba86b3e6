// The contour Boolean of element surfaces (ProcessPolygonEdges 1, 2 and 12). Input: two contour
// lists in the PointBuffer, each contour between separator slots (EdgeList.State -3; the opening
// one at the contour's last point, the closing one at its first), its points live (State 1) with
// EdgeList.Flags 0 outer / 1 hole and a z in PointBuffer.Attr1; OpArg1/OpArg2 the first point slot
// and slot count of list A, OpArg3/OpArg4 of list B. Working store: the PolygonWork A and B columns
// (one entry per piece or separator: start point, z, mark 0 inside / 1 on / 2 outside the other
// region, state -3 separator, 1 outer, 2 hole).
#pragma once

namespace vovida {

// Operation 12: list A split against B with its pieces classified (OpArg9 = their count; entry
// OpArg9 + 1 repeats entry 2), B split against A unclassified; OpArg6 = 0.
void SplitAndClassifyContours();

// Operations 1 (A minus B) and 2 (A and B): the result contours from slot OpArg7 to OpArg9 (State
// 1, Flags 0 outer / 1 hole, 10 / 11 at a contour's last point), each in the input's turning sense;
// OpArg6 = minus the number of outer contours. Without split points OpArg6 = 1 when B lies in A,
// 2 when it lies outside (in the difference also when A lies in B), and nothing is written. In the
// intersection every hole follows the outer contour it lies in.
void ContourBoolean(bool difference);

}  // namespace vovida
