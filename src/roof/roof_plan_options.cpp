#include "roof/roof_plan_options.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "drawing/profile_marks.h"
#include "drawing/view_commands.h"
#include "drawing/view_redraw.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_plan_ties.h"
#include "roof/roof_tools.h"
#include "roof/run_roof_layout.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace roof_plan_options {

void Hint(int32_t a, int32_t c = 0) { up::ShowHint(UiText[a], "", c ? UiText[c] : std::string(), 0); }

// The marks shown again with the hint to pick an outer-wall line.
void PickWallLine(int32_t third = 0) {
  ChimneyType = 1;
  ToolPanelState = 0;
  RedrawView(1);
  Hint(3090, third);
}

void TiePreviewStep(int32_t first, int32_t second) {
  up::ShowHint(UiText[first], "", "", 0);
  if (HighlightCount == 0) return;
  RedrawView(1);
  int32_t a = WorkLong4;
  RoofPlanTieOps(1, a);
  WorkLong4 = a;
  up::ShowHint(UiText[second], "", "", 0);
}

void Choose(int32_t tool) {
  RoofPlanTool = tool;
  int32_t priority = 0;
  agrtools1(1, 0, priority, 0, 0);
}

// The width typed in an input box: empty gives 0, else the metric text times the unit or feet and
// inches. False when the box was left empty.
float AskWidth(int32_t prompt, int32_t title) {
  std::string answer = InputBoxEx("\n\n\n" + UiText[prompt], UiText[title], "", {});
  if (answer.empty()) return 0;
  if (FeetInchDisplay()) return static_cast<float>(ParseUserNumber(answer));
  return static_cast<float>(ReadLeadingNumber(NormalizeNumberText(answer)) * UnitFactor);
}

}  // namespace roof_plan_options

void RoofPlanOptionClick(int n) {
  using namespace roof_plan_options;
  if (n < 1 || n > 7) return;
  if (WindowMode == 62) {
    ++DoubleRafterDialogClosed;
    WindowMode = 10;
    CurrentTool = 0;
  }
  if (n <= 3) {
    if (WindowMode != 10) return;
    if (platform::Control* b = RoofPanel<platform::Control>("Befehl25")) b->SetVisible(false);
  }
  SelectRoofPlanOption(n);
  const int32_t s = RoofPlanTool;
  switch (n) {
    case 1:
      if (s == 16) TiePreviewStep(2991, 2997);
      else {
        ChimneyType = 0;
        ToolPanelState = 0;
        RedrawView(1);
        Hint(3090);
      }
      break;
    case 2:
      if (s == 2 || s == 3 || s == 6 || s == 15) Choose(3);
      else if (s == 7) PickWallLine(3091);
      else if (s == 16) TiePreviewStep(3092, 3093);
      break;
    case 3:
      if (s == 2 || s == 5 || s == 6) Choose(5);
      else if (s == 3) Choose(15);
      else if (s == 7) PickWallLine(3091);
      else if (s == 16) TiePreviewStep(3092, 3093);
      break;
    case 4:
      if (s == 7) {
        int32_t priority = 0;
        agrtools1(21, 0, priority, 0, 0);
      } else {
        TiePreviewStep(3092, 3093);
      }
      break;
    default: PickWallLine(); break;
  }
}

void RoofPlanWidthClick() {
  using namespace roof_plan_options;
  platform::Label* caption = RoofPanel<platform::Label>("Bezeichnung27");
  switch (RoofPlanTool) {
    case 16:
      TieWidth = AskWidth(142, 151);
      if (caption) caption->SetCaption(UiText[2303] + RoofPlanWidthText(TieWidth));
      if (HighlightCount > 0) {
        RedrawView(1);
        int32_t a = WorkLong4;
        RoofPlanTieOps(1, a);
        WorkLong4 = a;
      }
      break;
    case 3: {
      float w = AskWidth(390, 1638);
      if (std::fabs(w) < 0.0001f) w = 0.0001f;
      CanopyWidth = w;
      const std::string text =
          FeetInchDisplay() ? FormatFeetInch(w) : StrText(RoundToDisplayUnit(w / UnitFactor));
      if (caption) caption->SetCaption(UiText[2304] + text);
      break;
    }
    case 19:
      BoardWidth = AskWidth(162, 1725);
      if (caption) caption->SetCaption(UiText[2305] + RoofPlanWidthText(BoardWidth));
      break;
    default: break;
  }
}

void RoofPlanBefehl44Click() {
  platform::CommandButton* b = RoofPanel<platform::CommandButton>("Befehl44");
  if (b && b->Caption() == UiText[2302]) {
    up::ClearActiveWindow();
    WorkLong7 = 1;
    up::ResetCommand();
    Show3DRoofAndWalls(View3DZ, View3DX, View3DY, 6);
    return;
  }
  if (WindowMode != 10 || RoofPlanTool != 16) return;
  int32_t a = 0;
  RoofPlanTieOps(2, a);
  RedrawView(1);
  a = WorkLong4;
  RoofPlanTieOps(1, a);
  WorkLong4 = a;
  DrawProfileMarks();
}

void RoofPlanDoubleRafterClick() {
  SelectRoofPlanOption(0);
  ++DoubleRafterDialogOpened;
}

}  // namespace vovida
