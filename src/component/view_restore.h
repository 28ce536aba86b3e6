// Setting the windows up for the view that an undo or redo switched to. The registers (PlanMode,
// CurrentOverlay, CurrentStorey) already hold the restored view; the menus, tool panels, captions
// and plan-sheet windows are set up by the windows from the request recorded here.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// One view set-up asked for by an undo or redo.
struct ViewRestoreRequest {
  bool PlanModeDiffers = false, OverlayDiffers = false, StoreyDiffers = false;
  int32_t FormerPlanMode = 0;  // the plan mode shown before the step
  int32_t PlanMode = 0, Overlay = 0, Storey = 0;  // the restored view
  // Plan modes 10 to 50: the wall, profile mark or ceiling element row whose view is shown; else 0.
  int32_t SourceRow = 0;
  // Only the storey changed: the floor plan is redrawn through the storey filter.
  bool StoreyFilterOnly = false;
};
// View set-ups asked for since the last reset, in order, for the windows to carry out.
inline std::vector<ViewRestoreRequest> ViewRestoreRequests;

// Inputs: OpFlag1 = the plan mode differs, OpFlag2 = the overlay differs, OpFlag3 = the storey
// differs, OpArg2 = the plan mode shown before the step. Without a plan-mode or overlay change
// only a storey change asks for anything (the storey filter); otherwise the set-up of the restored
// plan mode is asked for, with the view's source row in the profile, wall and element views.
void RestoreViewAfterUndo();

// The row that the view of an overlay shows: walking overlay 1's drawing chain from its newest
// row, the first live wall (kind 246 followed by 232), live profile mark (231) or ceiling element
// (283 followed by 232) whose Z1 is the overlay number; 0 when there is none.
int32_t FindViewSourceRow(int32_t overlay);

void ResetViewRestoreState();

}  // namespace vovida
