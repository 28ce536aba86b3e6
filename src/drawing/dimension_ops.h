// Dimension services of the plan: the automatic dimensioning of a newly appended drawing row.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Rows handed to automatic dimensioning (operation 80) that passed its gate, in order; the
// dimension engine works them off.
struct DimensionRequest {
  float Angle;
  int32_t Row;
};
inline std::vector<DimensionRequest> DimensionRequests;

// Operation 80: automatic dimensioning of drawing row n. Acts only while automatic dimensioning
// is on (SettingsMatrix (7,31) above 0, or WorkLong15 = 474747) and for drawing rows of kind 201
// and above outside the kinds that carry no dimension.
void DimensionOps(float angle, int32_t n, int32_t op);

void ResetDimensionOpsState();

}  // namespace vovida
