// The processings of the members as the floor plan and the machine transfer see them: the
// floor-plan outline rows of every processing block (display rows of kind 140 in the upper zone,
// Owner the processing row), the joint rule between two member kinds, the edits of a part's end
// entries in the machine processing list, and the extent of a member face along its axis. Driven by
// OpCode and the argument registers.
#pragma once

namespace vovida {

// OpCode 1: OpArg1 = member a, OpArg2 = member b -> OpArg4 = 1 when a joint between them is made.
// OpCode 2: the floor-plan outline rows of every shown processing (OpArg2 0) or of processing
//   OpArg2 (above 3); 8: the same, hidden processings included and their members not tested.
// OpCode 3, 4: the start-end (3) or far-end (4) entries of kind 1 of the part at header entry OpArg1
//   removed from the machine processing list (with OpPoint1 as the converter's direction).
// OpCode 5, 6: OpArg2 subtracted from (5) or added to (6) the position of those entries.
// OpCode 10, 11: the first such entry placed at position OpArg2.
// OpCode 7: OpArg1 = member m, OpArg2 = face 1 to 4 -> OpArg3 start, OpArg4 end of the face along the
//   member's axis (10 and 0 for another face number).
// Other codes do nothing.
void RefreshMemberProcessings();

}  // namespace vovida
