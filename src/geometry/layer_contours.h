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
// Any other code does nothing yet.
void LayerContourOps();

}  // namespace vovida
