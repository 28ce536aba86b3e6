#include "shell/command_ui.h"

#include "state/command_state.h"


#include "drawing/drawing_window.h"
#include "model/edit_steps.h"
#include "platform/color.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "model/element_table.h"
#include "drawing/redraw.h"

namespace vovida {

void DrawToolbarIcon(int32_t i) { CommandStateRequests.push_back("DrawToolbarIcon " + std::to_string(i)); }

void DrawToolbarButtonUp(int32_t n) {
  platform::PictureBox* button = ToolbarButton(n);
  if (!button) return;
  if (n <= 12 && n == ActiveToolButton) return;
  button->SetBackColor(n == 16 ? platform::Rgb(210, 210, 210) : MDIForm1->Frame1.BackColor());
  button->Cls();
}

void DrawToolbarButtonDown(int32_t n) {
  platform::PictureBox* button = ToolbarButton(n);
  if (!button) return;
  if ((n >= 0 && n <= 12) || (n >= 26 && n <= 28)) {
    button->SetBackColor(HighlightBackColor);
    button->Cls();
  } else {
    DrawToolbarButtonPressed(n);
  }
}

void PressToolbarButton(int32_t n) {
  CommandStateRequests.push_back("PressToolbarButton " + std::to_string(n));
  const int32_t previous = ActiveToolButton;
  if (previous >= 0 && previous != n) {
    ActiveToolButton = -1;
    DrawToolbarButtonUp(previous);
    DrawToolbarIcon(previous);
  }
  DrawToolbarButtonDown(n);
  DrawToolbarIcon(n);
  if (n > 1) ActiveToolButton = n;
}

void DrawFloorPlanMenu(int32_t mode) {
  CommandStateRequests.push_back("DrawFloorPlanMenu " + std::to_string(mode));
}

void HideToolPanel() { CommandStateRequests.push_back("HideToolPanel"); }

void ShowHint(const std::string& a, const std::string& b, const std::string& c, int32_t colourMode) {
  CommandStateRequests.push_back("ShowHint " + std::to_string(colourMode) + " " + a + "  " + b + "  " + c);
  DrawHintLine(a + "  " + b + "  " + c, colourMode);
}

void ResetCommand() {
  CommandStateRequests.push_back("ResetCommand");
  WindowMode = 0;
  CurrentTool = 0;
  ToolStep = 0;
  if (!SuppressCheckpoint) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
}

}  // namespace vovida

namespace vovida {

void ReturnToFloorPlan(int32_t mode) {
  CommandStateRequests.push_back("ReturnToFloorPlan " + std::to_string(mode));
  if (WorkViewMode != 0) {
    WorkViewMode = 0;
    ShowFloorPlan(0);
  }
  CurrentTool = 0;
  ToolStep = 0;
  ShowHint("", "", "", mode == 1 ? 1 : 0);
  if (mode == 0 && CurrentOverlay == 2) {
    DrawFloorPlanMenu(1);
    RoofPlanTool = 0;
    PlanToolState = 0;
  }
}

void ShowFloorPlan(int32_t mode) {
  CommandStateRequests.push_back("ShowFloorPlan " + std::to_string(mode));
  CurrentOverlay = 2;
  PlanMode = 1;
  WorkViewMode = 0;
  const auto& o = OverlayTable;
  Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
}

}  // namespace vovida
