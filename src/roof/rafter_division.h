// The re-division of the rafter fields of roof faces after a hip, valley or gable rafter was built
// between them (DivideRafters modes 14 and 13). The division itself comes with the roof in the
// plan; until then mode 14 records the fields that touch a face and mode 13 keeps the request.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Requests of mode 13 (each the number of fields recorded at that time).
inline std::vector<int32_t> RafterDivisionRequests;

// Mode 14: records into FoundRecords (FoundRecordCount) the members of kinds 150 to 153 of the floor
// plan whose axis row names the roof face in its Owner or Param. Mode 13: re-divides the recorded
// fields (kept as a request). The edge row is not used yet.
void DivideRafters(int32_t mode, int32_t face, int32_t edge);

void ResetRafterDivisionState();

}  // namespace vovida
