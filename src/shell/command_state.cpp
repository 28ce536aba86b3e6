#include "shell/command_state.h"

#include "model/edit_steps.h"

namespace vovida {

void DrawToolbarIcon(int32_t i) { CommandStateRequests.push_back("DrawToolbarIcon " + std::to_string(i)); }

void PressToolbarButton(int32_t n) {
  CommandStateRequests.push_back("PressToolbarButton " + std::to_string(n));
}

void DrawFloorPlanMenu(int32_t mode) {
  CommandStateRequests.push_back("DrawFloorPlanMenu " + std::to_string(mode));
}

void HideToolPanel() { CommandStateRequests.push_back("HideToolPanel"); }

void ShowHint(const std::string& a, const std::string& b, const std::string& c, int32_t colourMode) {
  CommandStateRequests.push_back("ShowHint " + std::to_string(colourMode) + " " + a + "  " + b + "  " + c);
}

void ResetCommand() {
  CommandStateRequests.push_back("ResetCommand");
  WindowMode = 0;
  CurrentTool = 0;
  ToolStep = 0;
  if (!SuppressCheckpoint) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
}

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
