// The roof-face measures of the plan, by OpCode: 2 the eaves and ridge tick symbols of the marks,
// 3 the start and 5 the end corner of a new roof face next to a profiled wall line. The roof-face
// measures come with the roof surfaces; until then 3 and 5 join the face to its neighbour at the
// hip or valley where their roof planes meet, and 2 adds no symbols.
//
// Operations 3 and 5: OpArg1 the neighbour's position in the polygon (SurfaceIndex), OpArg2 the
// face's mark, OpArg3 the layout mode, OpPoint1 the open eaves point P, OpPoint2 the open ridge
// point T (y 1000 when none), OpArg4 the eaves flag, OpArg5 the eaves row, OpArg6 the position of
// the face's line, OpArg7 (5) the face mark. P, T and the eaves flag come back in the same
// registers.
#pragma once

namespace vovida {

void RoofFaceMeasureOps();

}  // namespace vovida
