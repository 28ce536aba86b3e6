#include "editing/line_tool.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_mouse.h"
#include "drawing/magnifier.h"
#include "drawing/view_redraw.h"
#include "drawing/view_side_pick.h"
#include "editing/element_tool.h"
#include "editing/free_drawing_panel.h"
#include "editing/line_tool_parts.h"
#include "editing/upcalls.h"
#include "geometry/upcalls.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

double NormaliseLineAngle(double a) {
  if (a > 180.0001) a -= 360;
  if (a < -189.999) a += 360;
  return a;
}

namespace line_tool {

bool OverlayHasMemberRows() {
  // Rows 1 to 3 are the project's start rows; a plan has member rows of its own after them.
  return OverlayTableColumns::IsOverlay(CurrentOverlay) && OverlayTable.MemberChainHead[CurrentOverlay] > 3;
}

void ScreenStart(float& sx, float& sy) {
  sx = ScreenRefX - (ViewOriginX - SnapX) * ViewScale;
  sy = ScreenRefY - (ViewOriginY - SnapY) * ViewScale;
}

void UpdateScreenStart() { ScreenStart(DragStartX, DragStartY); }

float CurrentDirection() { return DimensionValues[FreeClickState == 1 ? 1 : 0]; }

void SetBothDirections(float a) { DimensionValues[0] = DimensionValues[1] = a; }

void ShowDirectionMarkers() {
  ShownDirection = CurrentDirection() + static_cast<float>(ToolSide);
  DrawDirectionMarker(7, ToolAngle);
  DrawDirectionMarker(9 - FreeClickState, CurrentDirection());
}

void LengthHint() { up::ShowHint(UiText[1219], UiText[3324], "", 0); }

bool IsParallelToToolAngle(double a) {
  double d = std::fmod(a - ToolAngle, 180.0);
  return std::fabs(d) < 0.0001 || std::fabs(d) > 180 - 0.0001;
}

void ResetDirectionAfterLine(double used) {
  SetBothDirections(static_cast<float>(
      IsParallelToToolAngle(used) ? NormaliseLineAngle(ToolAngle + 90.0) : NormaliseLineAngle(ToolAngle)));
}

void ToEditOpenings(float a1, float a2, float a3, float a4, int32_t code) {
  OpArg19 = 0;
  auto c = static_cast<float>(code);
  up::EditOpenings(a1, a2, a3, a4, c);
}

void OwnerSetZeichen() {
  switch (CurrentTool) {
    case 228: up::LibraryDialogSetZeichen(); break;
    case 229: up::CopyDialogSetZeichen(); break;
    case 127: up::BoardMachiningSetZeichen(); break;
    case 235:
    case 236:
      if (WorkFlag1 != 0) up::ProcessingEditorSetZeichen();
      break;
    default: break;
  }
}

void ToLengthToolRef(int32_t mode, float& a, float& b, float& c, float& d) { up::CopyDormer(a, b, c, d, mode); }

void Panel(int32_t event, float a1, float a2, float a3, float a4) { FreeDrawingPanel(a1, a2, a3, a4, event); }

void ShowLengthBox() {
  LineDrawButtonShown = false;
  LineLengthOptionsShown = ToolStep == 2 && std::fabs(ToolAngle) > 0.0001 && std::fabs(ToolAngle - 90) > 0.0001;
  up::RefreshLineToolPanel();
}

void ShowDrawButton() {
  LineDrawButtonShown = true;
  LineLengthOptionsShown = false;
  up::RefreshLineToolPanel();
}

void SetUp() {
  ActiveInputIndex = 0;
  SnapX = PickDX;
  SnapY = PickDY;
  const bool ownDialog = ToolStep == 5 || (ToolStep == 0 && CurrentTool == 125) ||
                         (ToolStep == 2 && CurrentTool == 127) || (ToolStep == 1 && CurrentTool == 128);
  if (!ownDialog) {
    // The command that starts the tool has set WindowMode; ending the running one must not undo that.
    const int32_t mode = WindowMode, tool = CurrentTool, step = ToolStep;
    up::ResetCommand();
    WindowMode = mode, CurrentTool = tool, ToolStep = step;
  }
  SetBothDirections(ToolAngle);
  ShownDirection = ToolAngle + static_cast<float>(ToolSide);
  LineDashStyle = (SavedKindSelection % 1000) / 100;
  LineToolInputState = 1;
  FreeClickState = 1;
  LineLengthOption = 3;
  LineLengthOptionsShown = false;
  LineDrawButtonShown = false;
  LineConnectLabelsShown = false;
  ChainLineCount = 0;
  CloseTargetRecord = 0;
  LineCloseButtonShown = false;
  if (OverlayHasMemberRows()) LengthHint();

  switch (ToolStep) {
    case 1: {
      float a = 0, b = 0, c = 0, d = 0;
      up::SetupMemberDrawPanel(a, b, c, d, 1);
      break;
    }
    case 2:
      if (CurrentTool == 29) {
        ToEditOpenings(0, 0, 0, 0, 132);
        FreeClickState = 0;
      } else {
        Panel(1);
      }
      break;
    case 3:
      up::ShowHint(UiText[3322], UiText[3323], "", 0);
      if (CurrentTool == 103) {
        HandleElementToolEvent(43);
      } else {
        // The object to trim is picked first.
        SuppressRedraw = 1;
      }
      break;
    case 4: ToLengthTool(1); break;
    case 5:
      FreeClickState = 0;
      DrawMagnifier(SnapX, SnapY, 6000);
      break;
    case 0:
      if (CurrentTool == 23 || CurrentTool == 24 || CurrentTool == 26) {
        ToEditOpenings(0, 0, 0, 0, 132);
        FreeClickState = 0;
      }
      break;
    default: break;
  }
  if (ToolStep == 0 || (ToolStep == 2 && CurrentTool == 29)) {
    const int32_t ov = CurrentOverlay;
    LineConnectLabelsShown = OverlayTableColumns::IsOverlay(ov) && OverlayTable.MemberChainHead[ov] > 4 &&
                             OverlayTable.MemberChainHead[ov] > OverlayTable.MemberChainTail[ov] + 1;
  }
  LineInputMode = ToolStep == 3 && CurrentTool != 103 ? 5 : 2;
  if (!OverlayHasMemberRows()) {
    // A new drawing: its first line starts at the origin without a click.
    SnapX = SnapY = 0;
    PickDX = PickDY = 0;
    WindowEventsSuspended = 1;
  }
  UpdateScreenStart();
  ChainStartPending = true;
  ClickLock = 1;
  if (View3DState != 2 && ToolStep != 5) RedrawView(1);
  up::PrepareToolInput(2);
  FirstPointMarked = 1;
  up::RefreshLineToolPanel();
}

// Start point by a picked point (event 10, pick 1).
void StartByPick(float x, float y, float modelX, float modelY) {
  if (ToolStep == 5) HighlightCount = WorkLong22;
  up::ClearActiveWindow();
  if (ToolStep == 2) Panel(10);
  if (ToolStep == 4) {
    // The tool may put the point onto its own line (the joint: the element's centre line).
    float c = 0, d = 0;
    ToLengthToolRef(10, modelX, modelY, c, d);
  }
  SnapX = PickDX = modelX;
  SnapY = PickDY = modelY;
  DragStartX = x;
  DragStartY = y;
  const bool moves = CurrentTool == 23 || CurrentTool == 24 || CurrentTool == 26 || CurrentTool == 29 ||
                     ToolStep == 5;
  FreeClickState = moves ? 0 : 1;
  ChainStartPending = true;
  ChainLineCount = 0;
  LineCloseButtonShown = false;
  DrawMagnifier(SnapX, SnapY, 6000);
  LineToolInputState = 1;
  if (ToolStep <= 1 && LineConnectMode >= 1) {
    BeginSecondPoint();
    return;
  }
  RedrawView(1);
  if (ToolStep == 2 || (ToolStep == 4 && CurrentTool == 115)) {
    OwnerSetZeichen();
  } else if (CurrentTool != 29) {
    ShowDrawButton();
  } else {
    ShowLengthBox();
  }
  if (ToolStep == 1 && CurrentTool == 128) up::BoardMachiningSetZeichen();
  up::PrepareToolInput(0);
  LengthHint();
}

// The direction ToolAngle + raster * k nearest to a (halves to the even k).
double RasterDirection(double a, double base, double raster) {
  return base + raster * VbRound((a - base) / raster);
}

void RedrawMarkersIfChanged(int32_t event) {
  const float shown = CurrentDirection() + static_cast<float>(ToolSide);
  if (event != 3 && shown == ShownDirection) return;
  ShownDirection = shown;
  if (CurrentTool != 230) up::ClearActiveWindow();
  DrawDirectionMarker(7, ToolAngle);
  DrawDirectionMarker(9 - FreeClickState, CurrentDirection());
}

// Direction by the mouse (events 3 and 303).
void DirectionByMouse(int32_t event, float x, float y) {
  // In an elevation view the click turns the view instead.
  if (WorkLong20 > 0) {
    PickViewSideByClick(x, y, LineInputMode, DragStartX, DragStartY);
    return;
  }
  float sx = 0, sy = 0;
  ScreenStart(sx, sy);
  const double d = PointDistance(sx, sy, x, y);
  if (event == 3 && d < 60 && (ToolStep < 3 || ToolStep == 5) && OverlayHasMemberRows()) {
    BeginSecondPoint();
    return;
  }
  const double limit = event == 303 ? 700 : 400;
  if (d < 60 || d >= limit) return;
  const double a = SegmentAngle(sx, sy, x, y);
  if (ToolStep == 4 || CurrentTool == 217) {
    double dir = CurrentTool == 101 ? RasterDirection(a, ToolAngle, 180)
                                    : RasterDirection(a, ToolAngle - 90, 180);
    dir = NormaliseLineAngle(dir);
    if (FreeClickState == 1) {
      const double s = NormaliseLineAngle(dir - DimensionValues[1] + 90);
      ToolSide = std::fabs(s) < 1 ? -1 : 1;
    } else {
      DimensionValues[0] = static_cast<float>(dir);
    }
  } else {
    const auto dir = static_cast<float>(RasterDirection(a, ToolAngle, 90));
    if (ToolStep > 1) {
      DimensionValues[FreeClickState == 1 ? 1 : 0] = dir;
      if (FreeClickState == 1) ToolSide = DimensionValues[1] < a ? 1 : -1;
    } else {
      SetBothDirections(dir);
      ToolSide = CurrentDirection() < a ? 1 : -1;
    }
  }
  RedrawMarkersIfChanged(event);
  Gesture.MouseButtonDown = 0;
}

// Direction by a click in the magnifier picture (event 18; x, y in the picture's twips).
void DirectionByMagnifier(float x, float y) {
  up::PrepareToolInput(0);
  const double d = PointDistance(1133.0, 1057.0, x, y);
  if (d > 650) return;
  if (d <= 10) {
    if (ToolStep == 0 && OverlayHasMemberRows()) {
      up::ShowHint(UiText[3325], "", "", 0);
      Gesture.MouseButtonDown = 0;
      LineInputMode = 4;
      FirstPointMarked = 1;
    }
    return;
  }
  const double a = SegmentAngle(1133.0, 1057.0, x, y);
  float dir = 0;
  if (ToolStep == 4) {
    dir = static_cast<float>(NormaliseLineAngle(RasterDirection(a, ToolAngle - 90, 180)));
  } else {
    dir = static_cast<float>(RasterDirection(a, ToolAngle, 90));
    if (ToolStep < 2) {
      SetBothDirections(dir);
      ToolSide = dir < a ? 1 : -1;
    }
  }
  FreeClickState = 0;
  if (ToolStep == 2 || ToolStep == 4 || ToolStep == 5) DimensionValues[0] = dir;
  if (ToolStep == 2 && WindowMode == 2) Panel(12);
  ShownDirection = CurrentDirection() + static_cast<float>(ToolSide);
  ShowLengthBox();
  RedrawView(1);
}

// A new base angle (event 20).
void NewBaseAngle() {
  if (CurrentTool != 716) HighlightCount = 0;
  if (ToolStep == 4 && CurrentTool < 100 && !SlopedRafterAngleAccepted()) return;
  SetBothDirections(ToolAngle);
  ShownDirection = ToolAngle + static_cast<float>(ToolSide);
  RedrawView(1);
  const bool oblique = std::fabs(ToolAngle) > 0.0001 && std::fabs(ToolAngle - 90) > 0.0001;
  LineLengthOptionsShown = oblique && (ToolStep < 2 || FreeClickState == 0);
  if (LineLengthOptionsShown) LineLengthOption = 3;
  up::RefreshLineToolPanel();
  LengthHint();
}

void ToggleMoveMode() {
  FreeClickState = FreeClickState == 1 ? 0 : 1;
  if (ToolStep == 2) Panel(9);
  if (ToolStep == 2 || ToolStep == 4) OwnerSetZeichen();
  else if (FreeClickState == 0) ShowLengthBox();
  else ShowDrawButton();
  up::PrepareToolInput(0);
}

// Sets the direction by an arrow or numeric key: step 2 only the current one, else both; when the
// drawing direction already is the chosen one the side turns over instead (keys / and *).
void KeyDirection(float dir, bool turnSide) {
  dir = static_cast<float>(NormaliseLineAngle(dir));
  if (ToolStep == 2) {
    float& current = DimensionValues[FreeClickState == 1 ? 1 : 0];
    if (turnSide && std::fabs(current - dir) < 0.0001 && FreeClickState == 1) ToolSide = -ToolSide;
    else current = dir;
  } else if (turnSide && std::fabs(DimensionValues[1] - dir) < 0.0001) {
    ToolSide = -ToolSide;
  } else {
    SetBothDirections(dir);
  }
}

// Keys (event 22, key code).
void Key(int32_t key) {
  const bool directionSteps = ToolStep < 3 || ToolStep == 5;
  bool changed = false;
  switch (key) {
    case 70:  // F
      if (CurrentTool == 23) {
        CurrentTool = 24;
        ToEditOpenings(0, 0, 0, 0, 132);
      } else {
        FreePointChosen = !FreePointChosen;
        up::RefreshLineToolPanel();
      }
      return;
    case 84:  // T
      if (CurrentTool == 24) {
        CurrentTool = 23;
        ToEditOpenings(0, 0, 0, 0, 132);
      }
      return;
    case 77:  // M
      InputValue = static_cast<float>(MeasuredValue * UnitFactorForKeys());
      if (InputValue != 0) TakeLength(1, 0, 0, 0);
      return;
    case 86:  // V
      if (ToolStep != 5) ToggleMoveMode();
      return;
    case 107:  // numeric +
      if (LineDrawButtonShown) {
        FreeClickState = 0;
        ShowLengthBox();
      }
      return;
    case 111:  // numeric /
    case 106:  // numeric *
      if (!directionSteps) break;
      KeyDirection(ToolAngle + (key == 111 ? 90.0f : 0.0f), true);
      changed = true;
      break;
    case 38:
    case 40:
      if (!directionSteps) break;
      KeyDirection(ToolAngle + (key == 38 ? 90.0f : -90.0f), false);
      changed = true;
      break;
    case 39:
    case 37: {
      if (ToolStep == 4 && CurrentTool == 101) {
        DimensionValues[0] = static_cast<float>(NormaliseLineAngle(ToolAngle + (key == 37 ? 180 : 0)));
        changed = true;
        break;
      }
      if (!directionSteps || !LengthBoxEmpty()) break;
      float dir = ToolAngle + (key == 37 ? 180.0f : 0.0f);
      if (dir > 180.00001f) dir -= 360;
      KeyDirection(dir, false);
      changed = true;
      break;
    }
    default:
      if (ToolStep == 3 || ToolStep == 4) ToLengthTool(9, static_cast<float>(key));
      return;
  }
  if (changed) {
    ShownDirection = CurrentDirection() + static_cast<float>(ToolSide);
    RedrawView(1);
  }
}

// A character typed into the length box (event 4).
void TypedCharacter(int32_t key) {
  if (key == '+') {
    FreeClickState = 0;
    if (ToolStep == 2 || ToolStep == 4) ShowLengthBox();
    up::PrepareToolInput(0);
    if (NumericEntryState != 1) RedrawView(1);
  }
  auto k = static_cast<int16_t>(key);
  int32_t result = 0;
  float value = InputValue;
  up::LineLengthEntryKey(k, value, result, 30, 100);
  LengthTextTyped = k != 0 && k != 13;
  if (result == 3) InputValue = 0;
  if (result != 1 && result != 2) return;
  InputValue = result == 2 ? value : 0;
  LengthTextTyped = false;
  if (InputValue != 0) {
    TakeLength(1, 0, 0, 0);
    return;
  }
  if (FreeClickState == 0) {
    FreeClickState = 1;
    if (ToolStep == 2) ShowDrawButton();
    up::PrepareToolInput(1);
    LengthHint();
  }
  if (ToolStep == 3) TakeLength(1, 0, 0, 0);
  else if (ToolStep == 2) Panel(11);
  else if (ToolStep == 4) ToLengthTool(11);
}

void MainMode(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick, float mx, float my) {
  switch (event) {
    case 10:
      if (ToolStep == 3 && TrimToTarget(record, pick, mx, my)) break;
      if (pick == 1 && ToolStep != 3) StartByPick(x, y, mx, my);
      else if (pick == 2) ExtendToLine(record, x, y, mx, my);
      break;
    case 3:
    case 303: DirectionByMouse(event, x, y); break;
    case 18: DirectionByMagnifier(x, y); break;
    case 20: NewBaseAngle(); break;
    case 22: Key(key); break;
    case 4: TypedCharacter(key); break;
    case 13:
      // "Zeichnen": the typed length; the shapes of step 2 take their long side.
      // A trim takes 0 as well: the end stays where it is.
      if (InputValue != 0 || (ToolStep == 2 && FreeClickState == 1) || ToolStep == 3) TakeLength(1, 0, 0, 0);
      break;
    case 16:
      InputValue = MeasuredValue;
      if (InputValue > 0) TakeLength(1, 0, 0, 0);
      break;
    case 19:
      if (ToolStep != 2) CloseChain();
      break;
    case 26:
      if (OverlayHasMemberRows()) {
        up::ShowHint(UiText[3327], "", "", 0);
        Gesture.MouseButtonDown = 0;
        FirstPointMarked = 1;
        LineInputMode = 4;
      }
      break;
    case 6:
    case 25:
      if (ToolStep != 4) ShowDirectionMarkers();
      break;
    case 21:
    case 24: ValuePrompt(event); break;
    default: break;
  }
}

}  // namespace line_tool

using namespace line_tool;

void HandleLineTool(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick, int32_t setUp,
                    float modelX, float modelY) {
  LineToolEvents.push_back(event);
  if (event == 73) {
    LineInputMode = 2;
    return;
  }
  if (event == 70) {
    LineInputMode = 5;
    return;
  }
  if (setUp == 1) SetUp();
  if (event == 30 && RoofFacePicked()) return;
  if (WindowMode == 2 && event == 10 && pick == 4) {
    Panel(15, static_cast<float>(record), 0, modelX, modelY);
    return;
  }
  if (event == 71 && TurnButton()) return;
  if (LineToolInputState > 3) {
    if (event == 20) {
      SetBothDirections(ToolAngle);
      up::PrepareToolInput(0);
      ShownDirection = ToolAngle + static_cast<float>(ToolSide);
    }
    if (event != 4) return;
  }
  if (ToolStep == 3 && (event == 3 || event == 18 || event == 20)) return;

  // A click is handled in the mode it arrived in: the trim that returns to the choice of the next
  // object must not take its own target line as that object.
  const int32_t mode = LineInputMode;
  if (mode == 2) {
    MainMode(event, x, y, record, key, pick, modelX, modelY);
  } else if (mode == 4) {
    SecondPointMode(event, x, y, key, pick, modelX, modelY);
  }
  if (LineInputMode == 5 && (mode == 5 || mode == 4)) {
    if (event == 10 && ToolStep == 3) TrimTargetPick(record, pick, modelX, modelY);
  }
  if (LineInputMode == 11 && (mode == 11 || mode == 4)) RafterLengthChoice(event, record, pick);
}

void ResetLineToolState() {
  LineInputMode = 0;
  LineToolInputState = 0;
  LineToolEvents.clear();
  ShownDirection = 0;
  LineDashStyle = 0;
  RubberBandX = RubberBandY = 0;
  RubberBandDrawn = 0;
  TrimRecord = TrimEnd = 0;
  CloseTargetRecord = CloseAtStart = 0;
  ChainLineCount = 0;
  line_tool::ChainStartPending = false;
  line_tool::FreePointChosen = false;
  line_tool::LengthTextTyped = false;
}

}  // namespace vovida
