// The dimensions of the members' processings in an element view ("Einzelvermaßung" of the member
// machining). Not built yet: each call is only counted, so that the callers' hand-over can be seen.
#pragma once
#include <cstdint>

namespace vovida {

inline int32_t SingleMemberDimensionCalls = 0;

// Adds the dimension lines of the processings of the current element's members.
void DimensionSingleMember();

void ResetSingleMemberDimensionsState();

}  // namespace vovida
