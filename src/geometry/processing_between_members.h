// Processings that join two members (kind-275 rows in a member's processing chain).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Register procedure by OpCode: 3 places a processing between members at the element-mode click
// of the processing editor ("An Unterkante Element", "An Oberkante Element"); 4 (OpArg1 = a member
// head) removes the processings between members of that member's processing chain. Until the
// processings between members are built, each call's OpCode is kept in order.
void AddProcessingBetweenMembers();
inline std::vector<int32_t> ProcessingBetweenMembersCalls;
inline void ResetProcessingBetweenMembersState() { ProcessingBetweenMembersCalls.clear(); }

}  // namespace vovida
