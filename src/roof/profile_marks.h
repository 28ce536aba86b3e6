// The roof faces of the floor plan that the profile marks on the outer-wall lines define: their
// outline lines (verges, eaves, hips, valleys, ridges) laid out again after anything that can move
// a roof face, as a preview in the upper zone or into the model as one undo step.
#pragma once
#include <cstdint>

namespace vovida {

// A mark's state while a run has not yet reached its wall polygon.
inline constexpr int32_t PendingMarkState = 31;

// mode 1: preview of every mark whose face is not in the model yet; 3: the same into the model,
// closed as one edit step; 4: only the current mark (CurrentRefRecord) into the model; 5: only the
// current mark as preview. a and b are 0. Does nothing unless CurrentOverlay is below 3; redraws
// nothing. With AutoRoofLayoutSwitch 1 the automatic layout does the work.
void UpdateProfileMarks(int32_t mode, int32_t a, int32_t b);

// The automatic roof layout (OpCode 1, layout mode in OpArg1). It is built with the automatic roof
// layout command; until then each call is recorded here and nothing is laid out.
void UpdateProfileMarksWorker();
inline int32_t AutoLayoutRequests = 0;

void ResetProfileMarksState();

}  // namespace vovida
