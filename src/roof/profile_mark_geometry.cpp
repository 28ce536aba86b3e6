#include "roof/profile_mark_geometry.h"

namespace vovida {

// The roof-profile heights come with the roof profile support; until then no pair yields a height
// and the callers keep their own.
void ProfileMarkGeometryOps(int32_t& o, float& h, float& x, float& y, int32_t& mode) {
  if (mode == 3) mode = 1;
  else if (mode == 6) ProfileMarkGeometryRequests.push_back({mode, o, h});
  (void)x, (void)y;
}

void ResetProfileMarkGeometryState() { ProfileMarkGeometryRequests.clear(); }

}  // namespace vovida
