// What the 3D model views know of a member's processings: the shifts by which processings move the
// member's end faces, the outline points of its processings for the member detail, and whether a
// processing changes the member's body. Driven by OpCode and the argument registers.
#pragma once

namespace vovida {

// Code 2: OpArg1 = a member head row H -> OpArg1 = start shift, OpArg2 = end shift (0 when none):
//   along the processing chain from the Owner of row H + 6, a row of kind 275 whose row before
//   has processing code 12 and whose row two before has an Angle above 0.0001 gives that Angle as
//   the shift, of the start when the tens digit of the row before's Angle is 0, else of the end.
// Code 5: OpArg1 = a member head row; the processing outline points go to PointBuffer entries 3001
//   to PointCursor3 (none yet: PointCursor3 = 3000).
// Code 110: OpArg1 = a member head row -> OpArg5 = 1 when a live processing row owned by the member
//   changes its body (type 15; 14 without a partner row; 19 with an angle above 0.029; 30 with a
//   depth above 0.029), else 0.
// Code 109: the processing bodies cut out of the member's solid (not yet: the solid is kept).
void ProcessingOutlineOps();

}  // namespace vovida
