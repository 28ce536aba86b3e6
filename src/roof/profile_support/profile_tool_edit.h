// Carrying an edit of a stored profile member over to its copy in the roof plan.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// mode 6: the plan member in OpCode (a row) of category OpArg1 follows the profile member with head
// row `head`. The plan side of the roof is not built yet: the request is recorded and nothing in the
// plan changes.
void ApplyProfileToolEdit(int32_t mode, int32_t head);

struct ProfileToolEditRequest {
  int32_t Mode, Head, PlanRow, Category;
};
inline std::vector<ProfileToolEditRequest> ProfileToolEditRequests;

}  // namespace vovida
