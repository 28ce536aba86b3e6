// Geometry of the profile marks: the roof height that a pair of marks defines in the plan.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Mode 3: when o is 4 or more and rows o - 1 and o are both profile marks (kind 231), sets h to
// the height of the roof profile of the pair at the plan point (x, y) and mode to its status; the
// arguments may be overwritten, so callers pass copies. Status 1: no height found, h unchanged.
// Mode 6: the purlins of a twisted face, built between the two profiles of the pair whose second
// mark is o, for h found elements; until twisted faces are built the request is only recorded.
void ProfileMarkGeometryOps(int32_t& o, float& h, float& x, float& y, int32_t& mode);

struct ProfileMarkGeometryRequest {
  int32_t mode = 0, mark = 0;
  float value = 0;
};
inline std::vector<ProfileMarkGeometryRequest> ProfileMarkGeometryRequests;

void ResetProfileMarkGeometryState();

}  // namespace vovida
