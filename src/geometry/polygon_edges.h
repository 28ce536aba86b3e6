// Edge processing of element surface polygons, as far as the plan fills use it: operation 4 clips
// the closed polygon in PointBuffer entries 1 to OpArg21 to a rectangle (largest x OpArg22,
// smallest x OpArg23, largest y OpArg24, smallest y OpArg25), side after side; a vertex counts as
// inside when it lies more than 1 / ViewScale inside a side (the first vertex of the two x sides
// 0.1 / ViewScale), and a crossing is added only where the edge spans more than 1 / ViewScale
// across that side. The clipped polygon is written back to entries 1 to OpArg21 (0: nothing left).
// Operation 3 normalises the ring in PointBuffer slots OpArg1 to OpArg1 + OpArg2 - 1: clockwise (y
// up, reversed when its area sum is negative) and started at its top-left vertex (later vertices win
// ties within 0.0001); slot OpArg1 + OpArg2 keeps a copy of the first point as it was.
// Operations 1, 2 and 12 are the contour Boolean (geometry/polygon_contours.h).
#pragma once

namespace vovida {

void ProcessPolygonEdges();

}  // namespace vovida
