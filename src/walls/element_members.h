// Recomputing the members of an element view (their geometry and links) after members were added
// or changed there. Not built yet: each call records what it would read, so that the callers'
// hand-over can be seen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

struct ElementMembersRequest {
  int32_t PlanMode, Overlay;
  std::string Text;  // OpText, the member kind text
  float Arg14;       // OpArg14
};
inline std::vector<ElementMembersRequest> ElementMembersRequests;

// Reads PlanMode, CurrentOverlay, OpText and OpArg14.
void UpdateElementMembers();

void ResetElementMembersState();

}  // namespace vovida
