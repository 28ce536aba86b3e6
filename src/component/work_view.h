// The 3D work view of the modelling component as the tool panel and the drawing windows reach it:
// a typed value or Enter handed to the work view's running pick (OpArg1 1 with the text in OpText,
// 13 for Enter), and the work view's state operations.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void PickInWorkView();

// The work view's state operations (OpCode with OpArg2 and OpArg3) come with the 3D work window;
// until then each call is recorded.
struct WorkViewStateRequest {
  int32_t Operation;
  float Arg2, Arg3;
};
inline std::vector<WorkViewStateRequest> WorkViewStateRequests;
void WorkViewStateOps();

void ResetWorkViewState();

}  // namespace vovida
