#include "shell/shortcuts.h"

#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/hover_marker.h"
#include "drawing/element_pick.h"
#include "drawing/window_events.h"
#include "editing/face_ops.h"
#include "editing/line_tool.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "roof/roof_tools.h"
#include "shell/angle_dialog.h"
#include "shell/calculator.h"
#include "shell/command_ui.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"
#include "shell/pick_dialog.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "walls/wall_tools.h"

namespace vovida {
namespace shortcuts {

bool RowsAbove3() { return ElementTable.Count > 3; }

bool ChainNotEmpty() {
  return OverlayTableColumns::IsOverlay(CurrentOverlay) && !OverlayTable.MemberChainTail.empty() &&
         OverlayTable.MemberChainTail[CurrentOverlay] > 0;
}

bool LabelWhite(platform::Label& l) { return l.ForeColor() == platform::QBColor(15); }

// Clicks one of the measuring menu's labels (their commands belong to the measuring tools).
void ClickMeasureItem(int item) {
  forms::Form1& p = Form1.Get();
  platform::Label* labels[] = {&p.lblMenu1, &p.lblMenu2, &p.lblMenu3, &p.lblMenu4, &p.lblMenu5, &p.lblMenu6};
  RecordHandOver("lblMenu_Click", WindowMode, item);
  labels[item - 1]->UserClick();
}

void StartLineTool(int32_t step, int32_t tool) {
  WindowMode = 2;
  ToolStep = step;
  CurrentTool = tool;
  RecordHandOver("HandleLineTool", 2, 2);
  HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1);
}

void CurrentViewRedraw() {
  if (ViewScale > 0.0001f) RedrawCurrentView();
}

void SwitchGlDrawingOff() {
  UseGlDrawing = 0;
  GlWindowOpen = 0;
  CurrentViewRedraw();
  UnloadGlDrawingWindow();
}

void SwitchGlDrawingOn() {
  int open = 0;
  for (int32_t s = 1; s <= 5; ++s) open += WindowOpen[s] == 1 ? 1 : 0;
  if (open > 1) {
    platform::MsgBox(UiText[248], platform::MbWarning, UiText[3048]);
    return;
  }
  platform::MsgBox(UiText[249], platform::MbWarning, UiText[3048]);
  UnloadGlDrawingWindow();
  UseGlDrawing = 1;
  GlWindowOpen = 1;
  OpenGlDrawingWindow();
}

}  // namespace shortcuts

using namespace shortcuts;

void StartToolbarCommand(int32_t button) {
  switch (button) {
    case 0:
      if (AngleLocked != 0) {
        if (WindowMode == 4) platform::MsgBox(UiText[250], platform::MbWarning, UiText[3049]);
        else if (ToolStep == 3) platform::MsgBox(UiText[251], platform::MbWarning, UiText[3050]);
        else if (ToolStep == 4) {
          if (CurrentTool == 117) RecordHandOver("BeamUnderInput", WindowMode, 302);
          else platform::MsgBox(UiText[251], platform::MbWarning, UiText[149]);
        } else if (ToolStep == 2) platform::MsgBox(UiText[251], platform::MbWarning, UiText[146]);
        return;
      }
      PickPointPurpose = 1;
      OpenAngleDialog();
      return;
    case 2:
      if (WorkViewMode == 2) return;
      if (!RowsAbove3()) return;
      ReturnToFloorPlan(1);
      CurrentTool = ToolStep = 0;
      RecordHandOver("afläche", WindowMode, 1);
      HelpContext = 99;
      return;
    case 3:
      if (!RowsAbove3()) return;
      ReturnToFloorPlan(1);
      if (ChainNotEmpty()) PressToolbarButton(3);
      WindowMode = 4;
      RecordHandOver("amess", 4, 1);
      HelpContext = 100;
      return;
    case 4:
    case 5:
    case 11:
      ReturnToFloorPlan(1);
      if (ChainNotEmpty()) PressToolbarButton(button);
      StartLineTool(button == 4 ? 0 : button == 5 ? 1 : 2, 0);
      HelpContext = button == 4 ? 101 : button == 5 ? 102 : 103;
      return;
    case 8: {
      if (!RowsAbove3() || WorkViewMode != 0) return;
      const bool already = WindowMode == 2 && ToolStep == 3 && CurrentTool == 0;
      ReturnToFloorPlan(1);
      if (ChainNotEmpty()) PressToolbarButton(8);
      StartLineTool(3, 0);
      if (!already) {
        if (forms::Form1* p = Form1.IfLoaded()) p->chkFortmass.SetValue(0);
      }
      HelpContext = 11;
      return;
    }
    case 9:
      if (!RowsAbove3()) return;
      ReturnToFloorPlan(1);
      PressToolbarButton(9);
      CurrentTool = ToolStep = 0;
      WindowMode = 3;
      RecordHandOver("lösch", 3, 1);
      HelpContext = 106;
      return;
    case 10:
      if (!RowsAbove3()) return;
      ReturnToFloorPlan(1);
      if (ChainNotEmpty()) PressToolbarButton(10);
      RecordHandOver("FaceOps", WindowMode, 1);
      FaceOps(1);
      HelpContext = 107;
      return;
    case 13:
      if (!RowsAbove3()) return;
      ReturnToFloorPlan(1);
      StartLineTool(0, 15);
      HelpContext = 133;
      return;
    default: return;
  }
}

void StartElementMode() {
  if (ElementTable.Count < 1) return;
  if (CurrentOverlay == 2 && WorkViewMode == 2) {
    WorkViewMode = 0;
    ReturnToFloorPlan(1);
    WorkViewMode = 2;
  } else {
    ReturnToFloorPlan(0);
    PressToolbarButton(26);
  }
  ElementPickKind = 0;
  HelpContext = 135;
  const int32_t oldMode = WindowMode;
  const float oldAngle = ToolAngle;
  WindowMode = 21;
  ClickLock = ToolStep = CurrentTool = 0;
  ResetCommand();
  if (oldMode == 52) ToolAngle = oldAngle;
  RecordList.Count = 0;
  RecordHandOver("HandleElementTool", 21, -1);
}

void HideHoveredElement(int32_t row) {
  auto& t = ElementTable;
  if (!t.IsRef(row)) return;
  auto hide = [&](int32_t r) {
    if (HiddenRecordCount >= 4998 || !t.IsRef(r) || t.State[r] < -2) return;
    ++HiddenRecordCount;
    if (static_cast<int32_t>(HiddenRecordList.size()) <= HiddenRecordCount) HiddenRecordList.resize(HiddenRecordCount + 1);
    HiddenRecordList[HiddenRecordCount] = r;
    t.State[r] = 0;
  };
  int32_t head = ElementHead(row);
  static const int memberKinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 100, 145, 150, 151, 152, 170, 171, 185, 187};
  bool member = false;
  if (head > 0)
    for (int k : memberKinds) member = member || t.Kind[head] == k;
  auto stepEnd = [&](int32_t r) {
    const int32_t d = std::abs(t.Code[r]) % 10;
    return d == 1 || d == 2 || d == 3;
  };
  auto hideBlock = [&](int32_t start) {
    // Down the table to the row that ends the step before it, then up hiding the block.
    int32_t first = start;
    while (first > 4 && !stepEnd(first - 1) && t.IsRef(first - 1) && t.Kind[first - 1] < 200) --first;
    for (int32_t r = first; t.IsRef(r) && r <= t.Count; ++r) {
      hide(r);
      if (stepEnd(r)) break;
    }
  };
  if (member) {
    hideBlock(head);
    return;
  }
  const int32_t k = t.Kind[row];
  if ((k >= 0 && k <= 10) || (k >= 116 && k <= 119) || (k >= 140 && k <= 144) || (k >= 195 && k <= 199)) {
    hide(row);
    return;
  }
  hideBlock(k < 0 && t.IsRef(row + k) ? row + k : row);
}

void k_pre(int16_t keyCode, int16_t shift) {
  // 1. Filters.
  if (shift != 0 && !(keyCode >= 37 && keyCode <= 40)) return;
  if (WindowMode == 6 && WorkLong15 == 4711) return;
  ExtraStoreyMark = 0;
  // 2. The OpenGL drawing window.
  if (UseGlDrawing != 0) {
    if (keyCode == 35) {
      SwitchGlDrawingOff();
      return;
    }
  } else if (keyCode == 36) {
    SwitchGlDrawingOn();
    return;
  }
  // 3. The pick-query toggle of the main window.
  if (keyCode == 219) {
    TogglePickQuery();
    return;
  }
  // 4. Letters, digits, the numeric pad and F1 to F8.
  if (keyCode >= 31 && keyCode <= 119) {
    if (WindowMode == 4) {
      const int16_t measure[] = {77, 66, 86, 65, 72, 75};
      for (int i = 0; i < 6; ++i) {
        if (keyCode == measure[i]) {
          ClickMeasureItem(i + 1);
          return;
        }
      }
      if (keyCode == 48 || keyCode == 96 || keyCode == 57 || keyCode == 105) {
        forms::Form1* p = Form1.IfLoaded();
        if (p && LabelWhite(p->lblMenu6)) {
          ToolAngle = (keyCode == 48 || keyCode == 96) ? 0.0f : 90.0f;
          RecordHandOver("amess", 4, 32);
        }
        return;
      }
    }
    int32_t button = -1;
    if (keyCode == 69) StartElementMode();
    switch (keyCode) {
      case 112:
      case 111: button = 12; break;
      case 113:
      case 87:
        if (WindowMode == 3) {
          ClickMeasureItem(4);
          return;
        }
        button = 0;
        break;
      case 114: button = 2; break;
      case 115: button = 3; break;
      case 116: button = 4; break;
      case 117: button = 5; break;
      case 118: button = 11; break;
      case 119: button = 8; break;
      case 76: button = 9; break;
      case 72: button = 13; break;
      case 83: button = 10; break;
      case 66:
        if (WindowMode == 3) {
          ClickMeasureItem(3);
          return;
        }
        break;
      default: break;
    }
    if (keyCode == 119 && (WorkViewMode == 1 || WorkViewMode == 2) && RowsAbove3()) {
      const int16_t kept = WorkViewMode;
      WorkViewMode = 0;
      ReturnToFloorPlan(1);
      WorkViewMode = kept == 2 && CurrentOverlay == 2 ? 2 : 1;
      StartLineTool(3, 0);
      return;
    }
    forms::Form1* panel = Form1.IfLoaded();
    if (button >= 0) {
      if (InRoofProfileView() && panel && panel->Bild8.Visible()) {
        if (CurrentOverlay == 2) {
          if (button >= 4 && button <= 12) {
            schnitt1(-1);
            ProfileTool = 0;
            ToolMenuPaintState = 200;
            panel->Bild8.SetVisible(false);
            frmMenü->xtools(1);
          }
        } else if (button == 2 || (button >= 4 && button <= 11)) {
          ToolMenuPaintState = 200;
          ProfileTool = 0;
          frmMenü->xtools(1);
        } else if (button == 3) {
          panel->Bild8.SetVisible(false);
          frmMenü->xtools(3);
        }
      } else if (InWallElementView()) {
        if (button == 2 || (button >= 4 && button <= 11)) {
          ToolMenuPaintState = 200;
          WallToolState = 0;
          DrawWallMenu(1);
        } else if (button == 3 && panel && panel->Bild12.Visible()) {
          panel->Bild12.SetVisible(false);
          panel->Hide();
          DrawWallMenu(5);
        }
      } else if (CurrentOverlay == 2 && WorkViewMode != 2 && button >= 2 && button <= 11) {
        ToolMenuPaintState = 200;
        RoofPlanTool = 0;
        DrawFloorPlanMenu(1);
      }
    }
    WithdrawMenuToolTip();
    if (button >= 0 && button != 2 && (button == 4 || button == 5 || (button > 1 && ChainNotEmpty())))
      PressToolbarButton(button);
    if (button >= 0) {
      StartToolbarCommand(button);
      return;
    }
  }
  // 5 and 6. Delete and Insert over the info box.
  if (Hover.InfoBoxShown == 1 && ElementTable.IsRef(Hover.SnapMarkerRecord)) {
    if (keyCode == 46) {
      HideHoveredElement(Hover.SnapMarkerRecord);
      CurrentViewRedraw();
    } else if (keyCode == 45) {
      WindowMode = 21;
      RecordList.Count = 0;
      WorkLong18 = ElementHead(Hover.SnapMarkerRecord);
      ReturnToFloorPlan(0);
      ElementPickKind = 0;
      HelpContext = 135;
      WindowMode = 21;
      ClickLock = ToolStep = CurrentTool = 0;
      ResetCommand();
      RecordHandOver("MemberPickOps", 21, 2, Hover.SnapMarkerRecord);
      WorkLong7 = 30101;
      return;
    }
  }
  // 7. The calculator.
  if (keyCode == 82) {
    HelpContext = 96;
    OpenCalculator();
    return;
  }
  // 8. The remaining keys.
  if (UseGlDrawing != 1) {
    float w = 0, h = 0;
    ActiveWindowSize(w, h);
    bool done = false;
    if (keyCode == 34) {
      ViewScale = ViewScale * 1.3f;
      done = true;
    } else if (keyCode == 33) {
      ViewScale = ViewScale / 1.3f;
    } else if (shift != 0 && keyCode == 39) {
      ViewOriginX += (w - 800) / 3 / ViewScale;
    } else if (shift != 0 && keyCode == 37) {
      ViewOriginX -= (w - 800) / 3 / ViewScale;
    } else if (shift != 0 && keyCode == 40) {
      ViewOriginY += (h - 800) / 3 / ViewScale;
    } else if (shift != 0 && keyCode == 38) {
      ViewOriginY -= (h - 800) / 3 / ViewScale;
    } else {
      goto rest;
    }
    CurrentViewRedraw();
    Gesture.RubberBandShown = 0;
    if (done) return;
  }
rest:
  if (keyCode == 71 && CurrentOverlay > 2) {
    RecordHandOver("CurrentElementOps", CurrentOverlay, 34);
    ShowFloorPlan(0);
    return;
  }
  if (WindowMode == 2 && shift == 0) {
    RecordHandOver("HandleLineTool", 2, 22, keyCode);
    HandleLineTool(22, 0, 0, 0, keyCode, PickPriority, 0);
  }
  if (keyCode == 77 && WindowMode == 5) {
    InputValue = CalculatorMemoryValue();
    if (forms::Form1* p = Form1.IfLoaded()) {
      p->Text1[0].SetText(NormalizeNumberText(StrTextSingle(InputValue)));
      NumericEntryState = 1;
      p->Text1[0].SetSelStart(static_cast<int32_t>(p->Text1[0].Text().size()));
      if (p->Text1[0].Visible()) p->Text1[0].SetFocus();
    }
  }
  if (shift == 2) return;
  int32_t pri = PickPriority;
  if (InWallElementView()) {
    int32_t state = 0;
    switch (keyCode) {
      case 85: state = 1; break;
      case 84: state = 3; break;
      case 75: state = 2; break;
      case 186: state = 5; break;
      case 65: state = 6; break;
      default: break;
    }
    if (state != 0) {
      WallToolState = state;
      ReturnToFloorPlan(0);
      arwtools1(1, 0, pri, 0, 0);
      RecordHandOver("arwtools1", WindowMode, 1);
    }
    return;
  }
  if (InRoofProfileView()) {
    forms::frmMenü* m = frmMenü.IfLoaded();
    if (keyCode == 65 && m && m->cmdA.Visible()) m->cmdA.UserClick();
    if (keyCode == 73 || keyCode == 66) {
      if (forms::Form1* p = Form1.IfLoaded()) p->SetCaption(UiText[keyCode == 73 ? 2288 : 2289]);
      ProfileTool = keyCode == 73 ? 5 : 7;
      ReturnToFloorPlan(0);
      atools1(15, 0, pri, 0, 0, 1);
      RecordHandOver("atools1", WindowMode, 15);
    }
    return;
  }
  if (CurrentOverlay == 2) {
    int32_t tool = 0;
    switch (keyCode) {
      case 65: tool = 1; break;
      case 79: tool = 3; break;
      case 75: tool = 4; break;
      case 71: tool = 5; break;
      case 80: tool = 11; break;
      default: break;
    }
    if (tool != 0) {
      ReturnToFloorPlan(0);
      RoofPlanTool = tool;
      WindowMode = 10;
      agrtools1(15, 0, pri, 0, 0);
      RecordHandOver("agrtools1", 10, 15);
    }
  }
}

}  // namespace vovida
