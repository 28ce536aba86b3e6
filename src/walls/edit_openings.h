// The opening input panel of the door, window, recess and socket tools (operation in OpCode). Not
// built yet: each call records its operation, so that the callers' hand-over can be seen.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

inline std::vector<int32_t> EditOpeningsRequests;

// Operation 132 (with OpArg19 0): sets the opening panel up again for the running tool.
void EditOpenings();

void ResetEditOpeningsState();

}  // namespace vovida
