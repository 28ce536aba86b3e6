// Applying the active ceiling or roof build-up to an element view: the layer section along the
// element (its length section).
#pragma once
#include <vector>

namespace vovida {

// Operation 1 (OpCode): OpArg1 the core thickness, OpArg2 the section's y, OpArg3 the element
// length. Not built yet: the ceiling and roof element views show no length section; each call's
// operation is kept in ActiveBuildUpRequests.
void ApplyActiveBuildUp();

inline std::vector<int> ActiveBuildUpRequests;
inline void ResetActiveBuildUpState() { ActiveBuildUpRequests.clear(); }

}  // namespace vovida
