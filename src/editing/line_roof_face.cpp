// What the line tool does for the roof-plan tools that take their point and direction from it
// (the rafter division 20, the dormer 116, the roof window trimmer 115, the beam under 117) when a
// roof face is picked or the direction is turned, and the sloped gable rafter's two steps.
#include <cmath>
#include <initializer_list>

#include "editing/free_drawing_panel.h"
#include "editing/line_tool.h"
#include "editing/line_tool_parts.h"
#include "editing/sloped_rafter.h"
#include "editing/upcalls.h"
#include "drawing/upcalls.h"
#include "geometry/upcalls.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/work_registers.h"

namespace vovida {

void SlopedRafterStep(float a, float b, float c, float d, int32_t mode) {
  (void)a, (void)b, (void)c, (void)d;
  if (mode == 1) {
    FreeDrawingPanelView = {};
    FreeDrawingPanelView.Caption = UiText[2906];
    FreeDrawingPanelView.CaptionLabel = UiText[2906];
    FreeDrawingPanelView.CaptionLabelShown = true;
    FreeDrawingPanelView.TurnButtonShown = false;
    up::RefreshFreeDrawingPanel();
    ToolStep = 2;
    CurrentTool = 217;
  } else if (mode == 2) {
    WorkLong9 = SlopedRafterStartTaken;
    SlopedRafterSampleHidden = true;
    up::RefreshFreeDrawingPanel();
  }
}

namespace line_tool {

namespace line_roof_face {

bool Near(double d, std::initializer_list<double> targets) {
  for (const double t : targets)
    if (std::fabs(d - t) <= 0.1) return true;
  return false;
}

}  // namespace line_roof_face

bool SlopedRafterAngleAccepted() {
  using line_roof_face::Near;
  const auto& t = ElementTable;
  const double f = t.IsRef(CurrentRefRecord) ? t.Angle[CurrentRefRecord] : 0.0;
  const double d = ToolAngle - f;
  if (Near(d, {90, -90, 270, -270})) {
    platform::MsgBox(UiText[1947], platform::MbOk, UiText[3326]);
    return false;
  }
  if (Near(d, {0, 180, -180})) {
    platform::MsgBox(UiText[1948], platform::MbOk, UiText[3326]);
    return false;
  }
  SlopedRafterStep(0, 0, 0, 0, 1);
  up::PrepareToolInput(0);
  return true;
}

bool RoofFacePicked() {
  if (CurrentTool == 217 && ToolStep == 2) {
    // Back to the rafter division on the picked face.
    ToolStep = 4;
    CurrentTool = 20;
    up::DivideRafters(1, CurrentRefRecord, 0);
    up::RedrawMeasureOverlay();
    return true;
  }
  if (WindowMode == 2) {
    float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    FreeDrawingPanel(a1, a2, a3, a4, 2);
  }
  if (ToolStep == 4) {
    if (CurrentTool == 20) up::DivideRafters(2, CurrentRefRecord, 0);
    else if (CurrentTool == 116 || CurrentTool == 115) {
      float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
      (CurrentTool == 116 ? up::InputDormer : up::BuildRoofWindowTrimmer)(a1, a2, a3, a4, 2);
    }
    FreeClickState = 1;
    LineToolInputState = 1;
  }
  return false;
}

bool TurnButton() {
  if (CurrentTool == 115 || CurrentTool == 117) {
    float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    (CurrentTool == 115 ? up::BuildRoofWindowTrimmer : up::BeamUnderInput)(a1, a2, a3, a4, 71);
    return false;
  }
  up::DivideRafters(72, CurrentRefRecord, 0);
  LineInputMode = 11;
  return true;
}

void RafterLengthChoice(int32_t event, int32_t record, int32_t pick) {
  const auto& t = ElementTable;
  if (event == 13) {
    up::DivideRafters(77, record, 0);
  } else if (event == 10 && pick == 3 && t.IsRef(record) && t.Kind[record] == ElementKind::ProfileMark &&
             PlanToolState < 17) {
    up::DivideRafters(71, record, 0);
  }
}

}  // namespace line_tool

}  // namespace vovida
