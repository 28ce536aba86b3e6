#include "walls/wall_framing.h"

namespace vovida {

void UpdateWallFraming(int32_t member) { WallFramingRequests.push_back(member); }

}  // namespace vovida
