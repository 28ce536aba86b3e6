#include "state/command_state.h"

namespace vovida {

void ResetCommandState() {
  WindowMode = 0;
  CurrentTool = 0;
  ToolStep = 0;
  RoofPlanTool = 0;
  CurrentStorey = 1;
  PlanMode = 1;
  HelpContext = 0;
  WindowTypeSubCode = 0;
  SnapX = -10001.0f;
  SnapY = 0.0f;
  LineToolStartX = LineToolStartY = 0.0f;
  SelectedCoveringLayer = 0;
  ElementTextCount = 0;
  FaceHoleMode = 0;
  ToolbarButtonUnderMouse = 0;
  CommandStateRequests.clear();
}

}  // namespace vovida
