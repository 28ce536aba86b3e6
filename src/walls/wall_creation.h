// Wall element creation: a wall outline of the floor plan becomes a wall element with its own
// element view (elevation, roof lines over it, layer section, labels and level marks, hidden
// parameter rows) and its plan rows (layers, labels, markers, head block, face record).
#pragma once
#include <cstdint>

namespace vovida {

// entry 0 creates a wall from four plan corners: corners 1 and 2 are the ends of one face,
// corner 3 lies across from corner 2 and corner 4 across from corner 1. It takes the width from
// ProfileWidth, the layers from WallValue, WallDefinition and the active wall build-up, the
// storey from CurrentStorey, and reads the registers OpFlag1 (heights given: the storey's
// StoreyEdgeHeights), OpFlag2 (trim the new wall's corners afterwards), OpArg19 (below 1 look for
// an outer-wall line under the wall, 1 it stands on one, 2 neither), CurrentRefRecord (the roof
// face's profile mark), WorkLong17 (4712: a batch caller, no roof-face question, no redraw) and
// WorkLong10 (1: the oldest profile mark stands in when the roof face is not tested).
// Result: OpCode = the wall's member head row in the floor plan. A refused wall (a message says
// why, or, for a batch caller, silently when no element view can be opened) writes nothing and
// leaves OpCode as the caller set it; CurrentOverlay is 2 after a created wall.
// Any other entry rebuilds the element view of the wall whose first record row is wallRow
// (OpArg1 = 0 first; nothing else is done). `code` is handed on to the rebuild only.
void CreateWallElement(double code, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double entry, double wallRow);

}  // namespace vovida
