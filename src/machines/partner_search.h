// The partner search of the joint tools: when a processing chosen in the processing editor is
// applied to the marked members, which member does it meet at the given point?
#pragma once

namespace vovida {

// One partner per call (BuildMachineProcessingList mode 1). In: the point P in OpCode, OpArg1,
// OpArg2 (x, y, z), the direction d in OpArg3 to OpArg5, the processed member m in OpArg11, the
// member row to continue after in OpArg12 (the first call passes the newest member row of the floor
// plan), the kind ProcessingEditMode, SelectedProcessingName, ProcessingExecutionText and
// JointMemberEnd. Out: OpArg12 = the partner found, 1 for a processing that needs no partner, 0
// when the search is over; OpArg11 = m; OpArg13 = the working value of the search (the free depth
// of a birdsmouth); the joint registers (joint_tool_state.h). OpCode, OpArg1, OpArg2, WorkLong19,
// WorkLong21 and CutPoint are given back as they came, except on the early answers of steel
// connectors and of the kinds that need no partner.
void SearchJointPartner();

}  // namespace vovida
