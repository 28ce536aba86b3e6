#include "shell/window_switch.h"

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/redraw.h"
#include "drawing/view_commands.h"
#include "drawing/window_events.h"
#include "drawing/window_slots.h"
#include "model/element_table.h"
#include "model/edit_steps.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "roof/roof_tools.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/storey_filter.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "walls/wall_tools.h"

namespace vovida {
namespace window_switch {

void SetTitle(const std::string& title) { bildname->txtBildname.SetText(title); }

std::string StoreyTitle(int32_t storey) {
  if (storey == 0) return UiText[1625];
  if (storey == UpperStoreyCount) return UiText[13];
  static const int names[] = {0, 1626, 2668, 2669, 2670, 2671};
  if (storey >= 1 && storey <= 5) return UiText[names[storey]];
  return {};
}

// The wall's four points from its outline rows (R the wall's record).
void WallPoints(int32_t R, float p[8]) {
  const auto& t = ElementTable;
  if (!t.IsRow(R + 5)) return;
  const int32_t a = R + 2, b = R + 4, c = R + 5;
  if (t.Kind[R + 3] == -1) {
    const bool sa = t.Param[a] != 0, sb = t.Param[b] != 0;
    p[0] = sa ? t.X2[a] : t.X1[a], p[1] = sa ? t.Y2[a] : t.Y1[a];
    p[2] = sa ? t.X1[a] : t.X2[a], p[3] = sa ? t.Y1[a] : t.Y2[a];
    p[4] = sb ? t.X2[b] : t.X1[b], p[5] = sb ? t.Y2[b] : t.Y1[b];
    p[6] = sb ? t.X1[b] : t.X2[b], p[7] = sb ? t.Y1[b] : t.Y2[b];
    return;
  }
  auto near = [](float x1, float y1, float x2, float y2) { return std::fabs(x1 - x2) < 0.0001f && std::fabs(y1 - y2) < 0.0001f; };
  const bool first = near(t.X1[a], t.Y1[a], t.X1[c], t.Y1[c]) || near(t.X1[a], t.Y1[a], t.X2[c], t.Y2[c]);
  if (first) {
    p[0] = t.X1[a], p[1] = t.Y1[a], p[2] = t.X2[a], p[3] = t.Y2[a];
    p[4] = t.X2[b], p[5] = t.Y2[b], p[6] = t.X1[b], p[7] = t.Y1[b];
  } else {
    p[0] = t.X2[a], p[1] = t.Y2[a], p[2] = t.X1[a], p[3] = t.Y1[a];
    p[4] = t.X1[b], p[5] = t.Y1[b], p[6] = t.X2[b], p[7] = t.Y2[b];
  }
}

void WallContext(int32_t R) {
  auto& t = ElementTable;
  if (!t.IsRef(R)) return;
  CurrentOverlay = VbRoundInt32(t.Z1[R]);
  float p[8] = {};
  WallPoints(R, p);
  SectionOriginX = p[6];
  SectionOriginY = p[7];
  SectionOriginZ = 0;
  SectionDirX = static_cast<float>(-std::cos((t.Angle[R] - 90) * 3.14159265358979 / 180));
  SectionDirY = static_cast<float>(std::sin((t.Angle[R + 1] - 90) * 3.14159265358979 / 180));
  SectionDirZ = 0;
  OpFlag2 = -1;
  OpArg19 = 0;
  RecordHandOver("CreateWallElement", WindowMode, 0, R);
}

void HideToolPanelPages() {
  if (forms::Form1* p = Form1.IfLoaded()) {
    for (platform::PictureBox* b : {&p->Picture1, &p->Bild5, &p->Bild6, &p->Bild8, &p->Bild10}) b->SetVisible(false);
    p->Hide();
  }
}

}  // namespace window_switch

using namespace window_switch;

void fensterwechsel() {
  const int32_t s = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  const DrawingWindowSlotRecord& slot = DrawingWindowSlots[s];
  auto& t = ElementTable;
  WindowSwitchInProgress = 1;
  const bool printLayout = WindowMode == 25;
  switch (slot.WindowViewKind) {
    case 1: {
      WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = 0;
      WorkLong9 = WorkLong10 = WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = WorkLong20 = 0;
      if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->picFüll.SetLeft(w->Width() - 455);
      t.UpperZoneEnd = 0;
      SectionMode = ClickMode = 0;
      if (forms::Form1* p = Form1.IfLoaded()) p->Zeit1.SetEnabled(false);
      t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      PlanMode = 1;
      SectionOriginX = SectionOriginY = SectionOriginZ = SectionDirX = SectionDirY = 0;
      SectionDirZ = -1;
      ShowHint("", "", "", 0);
      ToolPanelState = 0;
      CurrentHeightCode = CurrentOverlay;
      CurrentOverlay = 2;
      RoofPlanTool = 0;
      DrawFloorPlanMenu(1);
      if (!printLayout) {
        WindowMode = 0;
        ShowMenuPanel(frmMenü.Get());
      }
      ToolStep = ToolPanelState = 0;
      ChimneyType = 23;
      if (forms::Form1* p = Form1.IfLoaded()) {
        for (platform::PictureBox* b : {&p->Bild5, &p->Bild6, &p->Bild8, &p->Bild10, &p->Bild12}) b->SetVisible(false);
        p->Hide();
      }
      CurrentStorey = slot.WindowStorey;
      if (t.IsRef(CurrentRefRecord)) {
        SnapX = t.X1[CurrentRefRecord];
        SnapY = -t.Y1[CurrentRefRecord];
      }
      KeepEditStepOpen = 0;
      if (!SuppressCheckpoint) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      if (CurrentStorey == 0 || CurrentStorey == UpperStoreyCount) UpdateProfileMarks(1, 0, 0);
      OpCode = 5;
      up::DrawPolylines();
      SetTitle(StoreyTitle(CurrentStorey));
      WindowSwitchInProgress = 0;
      eg_klick(1);
      return;
    }
    case 2:
      PlanMode = 2;
      View3DX = slot.WindowViewPointX;
      View3DY = slot.WindowViewPointY;
      View3DZ = slot.WindowViewPointZ;
      if (printLayout) {
        ShowPlan3DView(3);
        WindowMode = 25;
      } else {
        ShowPlan3DView(1);
      }
      break;
    case 10: {
      const int32_t R = slot.WindowViewRef;
      WorkLong20 = 0;
      DormerMode = static_cast<int16_t>(-std::abs(DormerMode));
      ToolPanelState = 0;
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      if (!printLayout) {
        WindowMode = 0;
        ShowMenuPanel(frmMenü.Get());
      }
      WorkLong24 = R;
      CurrentRefRecord = R;
      PlanMode = 10;
      if (t.IsRef(R)) {
        CurrentHeightCode = VbRoundInt32(t.Z1[R]);
        CurrentOwnerRecord = t.Owner[R];
        CurrentParam = t.Param[R];
      }
      ProfileTool = 0;
      ShowHint("", "", "", 0);
      schnitt1(1);
      if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
        const int32_t p = OverlayTable.MemberChainTail[CurrentOverlay] - 2;
        if (t.IsRef(p)) SetTitle(UiText[197] + std::to_string(t.Param[p]));
      }
      HideToolPanelPages();
      break;
    }
    case 20: {
      const int32_t R = slot.WindowViewRef;
      WorkLong20 = 0;
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      frmMenü->SetHeight(3765);
      if (!printLayout) WindowMode = 0;
      WallToolState = 0;
      SectionMode = ClickMode = 0;
      ShowHint("", "", "", 0);
      HideToolPanelPages();
      ClearPressState();
      WallContext(R);
      WorkLong24 = R;
      PlanMode = 20;
      if (!printLayout) {
        int32_t pri = 0;
        arwtools1(1, 0, pri, 0, 0, 1);
        ShowMenuPanel(frmMenü.Get());
      }
      if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
        const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
        if (t.IsRow(tail + 11)) SetTitle(UiText[199] + std::to_string(static_cast<long long>(VbRound(t.Z1[tail + 11]))));
      }
      break;
    }
    case 30:
      WorkLong20 = 0;
      SavedViewScale = 0;
      HideToolPanelPages();
      if (forms::frmMenü* m = frmMenü.IfLoaded()) m->Hide();
      if (!printLayout) WindowMode = 0;
      WorkLong24 = slot.WindowViewRef;
      PlanMode = 30;
      RecordHandOver("DrawMemberDetail", WindowMode, 0, slot.WindowViewRef);
      if (!SuppressCheckpoint) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      SetTitle(UiText[200]);
      break;
    case 40:
    case 50:
      OpCode = 4;
      OpArg1 = static_cast<float>(slot.WindowViewRef);
      RecordHandOver("DrawingTitleOps", WindowMode, 4, slot.WindowViewRef);
      break;
    case 100:
    case 101:
    case 102:
      CurrentOverlay = slot.WindowViewRef;
      PlanMode = slot.WindowViewKind;
      break;
    default: break;
  }
  WindowSwitchInProgress = 0;
  RedrawCurrentView();
}

void fensterwechsel2(int32_t n) {
  if (n < 1 || n > 6) return;
  const DrawingWindowSlotRecord& slot = DrawingWindowSlots[n];
  auto& t = ElementTable;
  WindowSwitchInProgress = 1;
  switch (slot.WindowViewKind) {
    case 1:
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      CurrentOverlay = 2;
      CurrentStorey = slot.WindowStorey;
      if (CurrentStorey == 0 || CurrentStorey == UpperStoreyCount) UpdateProfileMarks(1, 0, 0);
      WindowSwitchInProgress = 0;
      eg_klick(1);
      return;
    case 2:
      View3DX = slot.WindowViewPointX;
      View3DY = slot.WindowViewPointY;
      View3DZ = slot.WindowViewPointZ;
      if (WindowMode == 25) {
        ShowPlan3DView(3);
        WindowMode = 25;
      } else {
        ShowPlan3DView(1);
      }
      break;
    case 10:
      WorkLong20 = 0;
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      if (t.IsRef(slot.WindowViewRef)) CurrentHeightCode = CurrentOverlay = VbRoundInt32(t.Z1[slot.WindowViewRef]);
      break;
    case 20:
      WorkLong20 = 0;
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      HighlightCount = 0;
      SavedViewScale = 0;
      WallContext(slot.WindowViewRef);
      break;
    case 30:
      WorkLong20 = 0;
      SavedViewScale = 0;
      RecordHandOver("DrawMemberDetail", WindowMode, 0, slot.WindowViewRef);
      break;
    default: break;
  }
  WindowSwitchInProgress = 0;
}

void OpenNewDrawingWindow() {
  UseGlDrawing = 0;
  UnloadGlDrawingWindow();
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->Cls();
  SaveActiveViewToSlot(ActiveWindowIndex);
  int32_t slot = 0;
  for (int32_t s = 1; s <= 5 && slot == 0; ++s)
    if (WindowOpen[s] != 1) slot = s;
  if (slot == 0) {
    platform::MsgBox(UiText[1895], platform::MbWarning, UiText[3316]);
  } else {
    WindowOpen[slot] = 1;
    ActiveWindowIndex = slot;
  }
  const int32_t n = ActiveWindowIndex;
  SaveActiveViewToSlot(n);
  forms::Zeichnung1& w = DrawingWindow(n);
  w.SetCaption(UiText[1864] + std::to_string(n));
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  const float mainH = main ? main->Height() : 9000, mainW = main ? main->Width() : 12000;
  float height = mainH - 1270, width = mainW - 2480;
  if (n != 1) {
    height *= 0.75f;
    width *= 0.75f;
  }
  w.Move(2210, 450.0f * (n - 1), width, height);
  auto placeButtons = [](forms::Zeichnung1& win) {
    const float W = win.Width();
    win.picFüll.SetLeft(W - win.picFüll.Width() - 110);
  };
  placeButtons(w);
  // Cascade: windows still at their default places step aside.
  if (n >= 2) {
    forms::Zeichnung1* first = WindowOpen[1] == 1 ? DrawingWindows[1].IfLoaded() : nullptr;
    auto near = [](float a, float b) { return std::fabs(a - b) < 30; };
    if (first && near(first->Height(), mainH - 1270) && near(first->Top(), 0) && near(first->Left(), 2210 + 200.0f * (n - 2))) {
      first->Move(first->Left() + 200, first->Top(), first->Width() - 200, first->Height());
      placeButtons(*first);
      for (int32_t k = 2; k <= n - 1; ++k) {
        forms::Zeichnung1* wk = WindowOpen[k] == 1 ? DrawingWindows[k].IfLoaded() : nullptr;
        if (wk && near(wk->Top(), 450.0f * (k - 1)) && near(wk->Left(), 2210 + 200.0f * (n - 1 - k)))
          wk->Move(wk->Left() + 200, wk->Top(), wk->Width(), wk->Height());
      }
    }
  }
  w.Show();
  RestoreSlotScale(n);
  WindowMode = 0;
  ResetCommand();
  fensterwechsel();
}

void MouseWheelZoom(int delta, int16_t shift, int screenX, int screenY) {
  (void)shift;
  (void)screenX;
  (void)screenY;
  if (delta == 0) return;
  const bool forward = delta > 0;
  if (WorkViewMode == 1) {
    WorkLong5 = WorkLong6 = 0;
    if (forward) WorkLong6 = 1;
    else WorkLong5 = 1;
    RecordHandOver("MouseWheele", 0, forward ? 1 : -1);
    return;
  }
  if (WorkViewMode == 2) {
    RecordHandOver("MouseWheele", 0, forward ? 1 : -1);
    return;
  }
  if (ViewScale < 0.0001f) return;
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  // The pointer's position in the window, as its last move over the window reported it.
  const float sx = w->PointerX, sy = w->PointerY;
  Gesture.RubberBandShown = 0;
  ViewOriginX += (sx - ScreenRefX) / ViewScale;
  ViewOriginY += (sy - ScreenRefY) / ViewScale;
  ViewScale = forward ? ViewScale * 1.5f : ViewScale / 1.5f;
  ViewOriginX -= (sx - ScreenRefX) / ViewScale;
  ViewOriginY -= (sy - ScreenRefY) / ViewScale;
  RedrawCurrentView();
}

}  // namespace vovida
