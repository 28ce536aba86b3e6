#include "roof/roof_plan_dispatch.h"

#include <cmath>
#include <exception>

#include "base/param_block.h"
#include "drawing/drawing_mouse.h"
#include "drawing/upcalls.h"
#include "geometry/member_processings.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "roof/profile_mark_tool.h"
#include "roof/profile_marks.h"
#include "roof/purlin_read_in.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_plan_ties.h"
#include "roof/roof_tools.h"
#include "roof/run_roof_layout.h"
#include "roof/upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"

namespace vovida {

namespace roof_plan_dispatch {

void Record(const char* receiver, int32_t event) { RoofPlanHandOvers.push_back({receiver, event, RoofPlanTool}); }

bool IsPlanElementTool(int32_t s) {
  switch (s) {
    case 1: case 4: case 10: case 12: case 13: case 14: case 17: case 18: case 22: case 23: case 24: case 25:
    case 26: case 27: case 28: case 29:
      return true;
    default: return false;
  }
}

const char* LayerProcedure(int32_t s) {
  switch (s) {
    case 36: return "RoofLayerVergeBoards";
    case 37: return "RoofLayerTiles";
    case 38: return "RoofLayerAccessories";
    case 39: return "RoofLayerRoofBattens";
    case 40: return "RoofLayerGutter";
    case 41: return "RoofLayerBattens";
    case 42: return "RoofLayerCounterBattens";
    case 43: return "RoofLayerCounterRafters";
    case 44: return "RoofLayerOverRafterInsulation";
    case 45: return "RoofLayerMembrane";
    case 46: return "RoofLayerBoarding";
    case 47: return "RoofLayerInsulation";
    case 48: return "RoofLayerVapourBarrier";
    case 49: return "RoofLayerBoards";
    case 50: return "RoofLayerSheetMetal";
    case 53: return "RoofLayerTongueGrooveBoards";
    default: return nullptr;
  }
}

void Warn(int32_t text, int32_t title) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[title]); }

// Step 1: a tool chosen in the menu window (1) or outside it (15). Returns false when the call ends
// after the set-up.
bool ChooseTool(int32_t& event) {
  const int32_t kept = RoofPlanTool;
  up::ReturnToFloorPlan(0);
  up::ResetCommand();
  RoofPlanTool = kept;
  RoofPlanPickStage = 1;
  PlanInputStep = -1;
  xtoolgrnr0(0);
  // The menu's hit test ran in the menu window before the call; the menu is drawn again with the
  // chosen item marked.
  up::DrawFloorPlanMenu(1);
  ToolPanelState = 0;
  if (ToolbarButtonUnderMouse > 0) up::DrawToolbarIcon(ToolbarButtonUnderMouse);
  event = 0;
  const auto& t = ElementTable;
  if (t.IsRef(CurrentRefRecord)) {
    PickedX = t.X1[CurrentRefRecord];
    PickedY = -t.Y1[CurrentRefRecord];
  }
  const int32_t s = RoofPlanTool;
  if (IsPlanElementTool(s)) {
    Record("PlanElementToolSetUp", 0);
    if (s == 26 || s == 27) up::ShowCeilingDialog();
    if (s == 25 || s == 26 || s == 27) return false;
  } else if (s == 16) {
    SetUpRoofPlanTies();
  } else if (s == 2 || s == 3 || s == 5 || s == 6 || s == 7 || s == 11 || s == 15 || s == 19) {
    SetUpRoofPlanTool();
    if (s == 7 || s == 11) event = 1;
  }
  return true;
}

// Step 5: "Löschen".
void Delete(int32_t& event) {
  if (RoofPlanTool == 5) {
    RoofPlanPickStage = 2;
    event = 63;
    return;
  }
  const int32_t before = ElementTable.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  const int32_t after = ElementTable.Count;
  if (RoofPlanTool == 2 && (CurrentStorey == UpperStoreyCount || CurrentStorey == 0)) {
    ElementTable.UpperZoneEnd = 0;
    UpdateProfileMarks(1, 0, 0);
    OpCode = 2, OpArg2 = 0;
    RefreshMemberProcessings();
  }
  const int32_t s = RoofPlanTool;
  if ((s == 37 || s == 39 || (s >= 41 && s <= 50) || s == 53) && before == after) {
    Record("RoofLayerDrawOps 7", event);
    if (s == 37) Record("RoofLayerDrawOps 13", event);
  }
  RedrawCurrentView();
  RoofPlanTool = 0;
  up::DrawFloorPlanMenu(1);
  HighlightCount = 0;
  up::ClearActiveWindow();
  if (platform::Control* b10 = RoofPanel<platform::Control>("Bild10")) b10->SetVisible(false);
  up::HideToolPanel();
}

// Step 6: the checks of a drawing-window click at stage 1. Returns true when the click was handed on
// and the call ends.
bool PreCheck(int32_t a, int32_t b) {
  const auto& t = ElementTable;
  if (RoofPlanTool == 3) {
    if (b == 2 && t.IsRef(a) && t.Kind[a] == 5) {
      int32_t ev = 16, result = RoofPlanResult, aa = a, bb = b;
      RunRoofLayout(ev, result, aa, bb);
      return true;
    }
    if (b == 2) Warn(153, 1638);
    else if (b == 1) Warn(119, 1638);
  } else if (RoofPlanTool == 2) {
    if (b == 2 && t.IsRef(a) && t.Kind[a] >= 5 && t.Kind[a] <= 9) {
      const int32_t o = t.Owner[a];
      const double tv = t.IsRef(o) ? t.Angle[o] : 0, v = t.Angle[a];
      if (std::fabs(tv - v) < 0.001 || std::fabs(tv - v + 180) < 0.001 || std::fabs(tv - v - 180) < 0.001) {
        Record("xtoolgrnr2", 16);
        return true;
      }
      Warn(155, 62);
    } else if (b == 2) {
      Warn(154, 62);
    } else if (b == 1) {
      Warn(119, 1638);
    }
  }
  return false;
}

// Step 7: the event to the tool of RoofPlanTool.
void Route(int32_t& event, int32_t& a, int32_t& b, float x, float y) {
  switch (RoofPlanTool) {
    case 3:
    case 6: RunRoofLayout(event, RoofPlanResult, a, b); break;
    case 7: xtoolgrnr7(event, RoofPlanResult, a, b); break;
    case 11: {
      float fa = static_cast<float>(a), fb = static_cast<float>(b);
      xtoolgrnr11(event, RoofPlanResult, fa, fb);
      break;
    }
    case 5: Record("xtoolgrnr5", event); break;
    case 2: Record("xtoolgrnr2", event); break;
    default:
      if (const char* p = LayerProcedure(RoofPlanTool)) {
        OpArg1 = event, OpArg2 = RoofPlanResult, OpArg3 = x, OpArg4 = y;
        Record(p, event);
      }
      break;
  }
}

void Run(int32_t& event, int32_t& a, int32_t& b, float x, float y) {
  if (event == 1 || event == 15) {
    if (!ChooseTool(event)) return;
  }
  if (event == 4) {
    RoofPlanResult = 0;
    int16_t key = static_cast<int16_t>(a);
    const bool layerAngle = RoofPlanTool == 36 && PlanInputStep == 7;
    up::LengthEntryKey(key, InputValue, RoofPlanResult, layerAngle ? 90.0f : 50.0f, layerAngle ? 90.0f : 200.0f);
    if (RoofPlanResult == 0) return;
  }
  if (event == 2) RoofPlanResult = 1;
  if (event == 3) {
    if (a >= 0 && a <= 10) PlanToolParams[static_cast<size_t>(a)] = 1001;
    PlanInputStep = 0;
    if (RoofPlanTool == 5) {
      event = 62;
    } else {
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
      if (RoofPlanTool == 2 && a == 1) ProfileToolParams[5] = 0;
    }
  }
  if (event == 8) Delete(event);
  if (event == 10 && RoofPlanPickStage == 1 && PreCheck(a, b)) return;
  Route(event, a, b, x, y);
  if (event == 10) {
    for (int32_t stage : {2, 3, 4, 5, 7}) {
      if (RoofPlanPickStage != stage || event != 10) continue;
      Record("RoofPlanStage", stage);
      break;
    }
    if (event == 10 && RoofPlanPickStage == 8) RoofPlanTieStage(event, b);
    if (event == 10 && RoofPlanPickStage == 9) RoofPlanTieStage(event, b);
  }
  if (event == 121) Record("RoofPlanBoardingDelete", event);
}

}  // namespace roof_plan_dispatch

// The roof-plan menu: events 1 and 15 a tool chosen (x, y the click on the menu window), 2 Enter, 3 a
// click on value label `record`, 4 a key (`record` the key code) in the value box, 8 "Löschen", 10 a
// drawing-window click (record the picked row, priority the pick kind: 1 point, 2 line, 3 profile
// mark; the point in RoofValueD/RoofValueE), 12, 18, 21 and 121 the panel's buttons and labels.
void agrtools1(int32_t event, int32_t record, int32_t& priority, float x, float y) {
  int32_t a = record, b = priority;
  try {
    roof_plan_dispatch::Run(event, a, b, x, y);
  } catch (const std::exception& e) {
    platform::MsgBox(e.what(), platform::MbCritical, UiText[1725]);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
    RedrawCurrentView();
    up::ResetCommand();
    up::HideToolPanel();
  }
}

void ResetRoofPlanDispatchState() {
  RoofPlanHandOvers.clear();
  RoofPlanResult = 0;
}

}  // namespace vovida
