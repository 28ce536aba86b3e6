// Ceiling and roof elements: one closed area outline becomes a prefabricated element with its marker
// pair (kind 283 in overlay 1, 232 in the floor plan), an element view of its own (frame rows,
// core section, title rows, dimension, layer section, hidden build-up rows, legend) and its plate
// record (kind 279) in the floor plan.
#pragma once

namespace vovida {

// Reads: OpArg2 (not 0 a ceiling, 0 a roof element), OpArg1 (a ceiling: any row, kept in the 232
// row; a roof element: the roof face's profile mark), OpArg3 (room-module number), ElementPolygon
// with ElementPolygonCount and Flag2 (1) (the outer outline's vertex count), RoofPlanTool (26
// ceiling, 27 roof element: the family and its active build-up), CeilingBeamDirection,
// CeilingThickness / RoofElementThickness, CeilingType, CurrentStorey, WorkLong17 (4712: batch,
// no refresh). Result: OpArg1 = the new 283 row; CurrentOverlay 2, PlanMode 1 afterwards. A roof
// element on a mark without rafter or on a level face, or any element when no view overlay is
// free (OpArg1 = 0 then), writes nothing. The caller closes the edit step.
void GenerateCeilingElement();

}  // namespace vovida
