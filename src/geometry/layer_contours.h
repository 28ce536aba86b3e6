// Layer outlines of wall, ceiling and roof elements: each layer of a build-up as a closed
// quadrilateral of four member-chain rows (kinds 145 to 148) at the layer's distance from the
// element's reference face, its ends tilted by the start and end angles and lengthened by the
// layer's overhangs.
#pragma once
#include "state/build_up_state.h"

namespace vovida {

// The family whose active build-up the layer outlines read: RoofPlanTool 12 walls, 26 ceilings,
// any other value roofs.
BuildUpFamily LayerContourFamily();

// BuildUpOffsets from the family's definition values: LayerValue2 entries 4 to 0 from slots 7 to 3,
// LayerValue1 entries 0 to 4 from slots 0, 1, 2, 8, 9 (walls: WallValue for slot 0), in metres;
// Side1/Side2 their running sums.
void FillBuildUpOffsets(BuildUpFamily f);

// By OpCode:
//   10  appends one layer outline, the element running along y and its layers offset in x:
//       OpPoint5/OpPoint6 the reference line's ends, OpArg3 the layer's thickness (m), OpArg4 its
//       style, OpArg5/OpArg6 the distances of its two boundaries from the reference face (either
//       order; the larger is boundary a), OpArg7/OpArg8 the start and end overhang on boundary a,
//       OpArg9/OpArg10 on boundary b, OpArg11/OpArg12 the start and end angle (degrees), OpArg13
//       the layer number 1 to 11, OpArg14 its definition slot. The rows keep the angles (Owner, in
//       thousandths of a degree), the overhangs and the layer's build-up values; a layer thinner
//       than 0.0001 m is written hidden (state -3).
//   11  the same with the element running along x and its layers offset in y (ceilings and roofs).
//   15  OpArg5 = a row: OpArg6 = the layer thickness it keeps in twentieths of a cm (0 for a
//       deleted row).
//   The section rows of an element view (rows counted from the view's oldest member row T: the
//   vertical section's ten layer outlines at T + 15, their dimension pairs at T + 55, the
//   horizontal section's at T + 81 and T + 121; BuildUpOffsets holds the layer distances):
//   8, 19, 20  the whole vertical section: OpArg1 core thickness, OpArg4 the element's length,
//       OpArg5 first outline row, OpArg6 first dimension row, OpArg7 (19) a row of the element
//       outline; 8 keeps each layer's stored overhangs, angles and style, 19 lays the roof
//       build-up with the element's end angles, 20 the ceiling build-up with square ends;
//   16, 26, 27, 29  one layer of it (16 given overhangs, 26 the wall, 27 the roof, 29 the ceiling
//       build-up): OpArg2 its first row, OpArg3 thickness (below 0.0001 absent: rows hidden),
//       OpArg4 style, OpArg5/OpArg6 boundaries, OpArg7/OpArg8 overhangs (16), OpArg11/OpArg12
//       end angles, OpArg13 its dimension pair (16, 26), OpArg14 the dimension line's offset,
//       OpArg15 the layer, OpFlag1 (26) the dimension pair shown;
//   18, 28, 30  one layer of the horizontal section (BuildUpHelper).
// Any other code does nothing.
void LayerContourOps();

// The section rows of an element view by OpCode: 1, 5, 6 the horizontal section (OpArg1 core
// thickness, OpArg3 length, OpArg4 height of the reference line, OpArg5/OpArg6 the first outline
// and dimension rows) from the stored values (1), the roof (5) or the ceiling build-up (6); 3, 4 the
// vertical wall section from the scaled thicknesses (cm x 20) in OpArg3..OpArg12 (OpArg1 = the
// first outline row + 45, OpArg2 core thickness; 3 given overhangs from OutlineBuffer.X, 4 the wall
// build-up); 18, 28, 30 one layer of the horizontal section. Other codes do nothing.
void BuildUpHelper();

}  // namespace vovida
