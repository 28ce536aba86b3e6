// Ties (members of category 40) placed into the floor plan along the rafters of a roof face, between
// two picked rafters, on the chosen side. Not built yet: each call is recorded with its registers for
// the owner of the plan editing commands.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct TiePlacementRequest {
  int32_t Op = 0, Side = 0, Face = 0, Tie = 0, FirstRafter = 0, SecondRafter = 0;
  float Width = 0;
};
inline std::vector<TiePlacementRequest> TiePlacementRequests;

// OpCode 1 the roof-plan tie tool (OpArg1 the side: 1 both, 2 left, 3 right, 4 centred; WorkLong1 the
// face's mark, WorkLong3 the profile's tie, WorkLong4 and WorkLong6 the rafters, TieWidth), 2 the
// new-house wizard; other codes do nothing.
void TiePlacementOps();

}  // namespace vovida
