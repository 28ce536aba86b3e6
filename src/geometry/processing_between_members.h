// Processings that join two members (kind-275 rows in a member's processing chain).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Register procedure by OpCode: 3 places a processing between members at the element-mode click
// of the processing editor ("An Unterkante Element", "An Oberkante Element"); 4 (OpArg1 = a member
// head) deletes the kind-275 rows of that member's processing chain (at most 50 links, each through
// ProcessingRecordOps 4 with OpArg2 0, saved for undo and hidden). Each call's OpCode is kept in
// order; operation 3 does nothing more until the placement of connectors is built.
void AddProcessingBetweenMembers();
inline std::vector<int32_t> ProcessingBetweenMembersCalls;
inline void ResetProcessingBetweenMembersState() { ProcessingBetweenMembersCalls.clear(); }

}  // namespace vovida
