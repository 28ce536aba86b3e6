// The framing of a wall or of an opening rebuilt around a member whose end moved (the trims call
// it after their clean-up). Not built yet: the requests are kept, nothing changes.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

inline std::vector<int32_t> WallFramingRequests;

// member: the member head row whose wall or opening framing is to be rebuilt.
void UpdateWallFraming(int32_t member);

}  // namespace vovida
