#include "shell/command_ui.h"

#include "state/command_state.h"


#include "drawing/drawing_window.h"
#include "drawing/fill_indicator.h"
#include "model/edit_steps.h"
#include "platform/color.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "model/element_table.h"
#include "drawing/redraw.h"
#include <cmath>
#include "base/param_block.h"
#include "drawing/drawing_mouse.h"
#include "drawing/element_pick.h"
#include "drawing/hover_marker.h"
#include "drawing/view_redraw.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "shell/angle_dialog.h"
#include "shell/calculator.h"
#include "shell/copy_dialog.h"
#include "shell/menu_window.h"
#include "shell/pick_dialog.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/dormer_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/picture_registers.h"
#include "state/plot_context.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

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

void HideToolPanel() { CommandStateRequests.push_back("HideToolPanel"); }

void ShowHint(const std::string& a, const std::string& b, const std::string& c, int32_t colourMode) {
  CommandStateRequests.push_back("ShowHint " + std::to_string(colourMode) + " " + a + "  " + b + "  " + c);
  DrawHintLine(a + "  " + b + "  " + c, colourMode);
}

void PrepareToolInput(int32_t action) {
  platform::TextBox* box = nullptr;
  platform::CommandButton* drawButton = nullptr;
  bool dialog = false;
  forms::Form1* panel = Form1.IfLoaded();
  if (CurrentTool == 125 && (ToolStep == 0 || ToolStep == 1)) {
    box = nullptr;  // the polyline window comes with the polyline editor
  } else if ((CurrentTool == 127 && ToolStep == 2) || (CurrentTool == 128 && ToolStep == 1) ||
             (CurrentTool == 228 && ToolStep == 2) || ((CurrentTool == 235 || CurrentTool == 236) && ToolStep == 2 && WorkFlag1 != 0)) {
    box = nullptr;  // the boards, library and processing dialogs come with their tools
    dialog = true;
  } else if (CurrentTool == 229 && ToolStep == 2) {
    forms::frmKopieren& k = frmKopieren.Get();
    box = &k.txtZeichnen;
    drawButton = &k.cmdZeichnen;
    dialog = true;
  } else if (panel) {
    box = &panel->Text1[0];
  }
  if (!box) return;
  if (action == 1 || action == 11) box->SetText("");
  if (action >= 10) box->SetVisible(true);
  if (action == 255) return;
  if (dialog && DimensionValueSlot == 1 && drawButton && drawButton->Visible()) {
    drawButton->SetFocus();
  } else if (box->Visible() && box->GetForm().Visible()) {
    box->SetFocus();
  }
}

namespace command_ui {

void CurrentViewRedraw(bool always) {
  if (always || ViewScale > 0.0001f) RedrawCurrentView();
}

template <class F>
void UnloadIfLoaded(platform::FormRef<F>& ref) {
  if (F* f = ref.IfLoaded()) f->Unload();
}

void PaintDeleteButton(platform::PictureBox& p) { forms::Form1::PaintRaisedButton(p, UiText[54]); }

}  // namespace command_ui

void ResetCommand() {
  using namespace command_ui;
  CommandStateRequests.push_back("ResetCommand");
  forms::Form1* panel = Form1.IfLoaded();
  // 1. The hover marker and guide lines; the panel pictures back to the left edge.
  ForgetHoverMarker();
  if (panel)
    for (platform::PictureBox* p : {&panel->Bild5, &panel->Bild12, &panel->Picture2}) p->SetLeft(0);
  // 3 to 5. Area measuring, the plan sheet's change label, the polyline in progress.
  if (WorkLong5 == 17031 && WindowMode != 25) {
    WorkLong5 = 0;
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
    CurrentViewRedraw(false);
  }
  if (forms::frmMenü* m = frmMenü.IfLoaded()) {
    if (PlanMode == 100 && m->Label3.ForeColor() == platform::QBColor(15)) {
      m->Label3.SetForeColor(platform::QBColor(0));
      m->Label3.SetBackColor(platform::QBColor(7));
      CurrentViewRedraw(false);
    }
  }
  // 6. The hint line.
  ShowHint("", "", "", 0);
  // 7. The work window closes.
  if (ActiveWindowIndex == 6) {
    const int32_t kept = WindowMode;
    OpArg2 = 0;
    DrawingWindowCommandOps(2);
    WindowMode = kept;
  }
  // 8 to 10.
  WindowSwitchInProgress = 0;
  if (panel) {
    panel->cmdMess.SetVisible(false);
    if (WindowMode < 10) panel->Bezeichnung29.SetVisible(false);
  }
  HighlightCount = 0;
  Picking.PickDivisionPointOnce = 0;
  Picking.PickEndDistanceOnce = 0;
  WorkLong19 = WorkLong21 = 0;
  LibraryPickFromPanel = 0;
  // 11 and 12. The dialogs of the previous command.
  DialogOpenFlag = -1;
  UnloadIfLoaded(frmAnklick);
  UnloadIfLoaded(frmKopieren);
  UnloadIfLoaded(Rechner);
  UnloadIfLoaded(Form3);
  DialogOpenFlag = 0;
  // 13. The "?" label of the main window.
  SetPickQuery(false);
  // 14.
  if (std::fabs(ToolAngle - 90) < 0.001f || std::fabs(ToolAngle + 90) < 0.001f) ToolAngle = 0;
  PickPointPurpose = 0;
  PathPointCount = 0;
  PlainNumberEntry = 0;
  ClickMode = 0;
  SectionMode = 0;
  if (panel) {
    panel->Picture1.SetVisible(false);
    panel->Picture2.SetVisible(false);
    panel->Frame3.SetVisible(false);
    panel->Text1[0].SetVisible(false);
    if (DormerMode < 1) panel->cmdGaubeturbo.SetVisible(false);
    panel->cmdMess.SetVisible(false);
    panel->Zeit1.SetEnabled(false);
    panel->Befehl25.SetEnabled(true);
    panel->Befehl25.SetTop(1710);
    panel->Check3.SetVisible(false);
    panel->cmdNeueGaube.SetVisible(false);
  }
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->picFac.SetVisible(false);
  // 16 and 17.
  if (DormerMode < 1 || CurrentOverlay < 169) DormerMode = 0;
  if (ToolPanelState != 0) {
    ToolPanelState = 0;
    if (CurrentOverlay == 2) CurrentViewRedraw(false);
  }
  // 18 to 20. The tool panel's texts and sizes.
  ChimneyType = 0;
  AngleLocked = 0;
  if (panel) {
    panel->Bezeichnung25.SetCaption(UiText[675]);
    panel->Option1.SetCaption(UiText[2916]);
    panel->Option2.SetCaption(UiText[2917]);
    panel->Command1.SetVisible(false);
    panel->Command9.SetVisible(false);
    for (platform::CommandButton* b : {&panel->Befehl25, &panel->Befehl45, &panel->Befehl44, &panel->Befehl43}) b->SetWidth(2040);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&panel->Command8, &panel->chkSenk, &panel->chkWaag})
      c->SetVisible(false);
    PaintDeleteButton(panel->Command2);
    panel->Check6[0].SetVisible(false);
    panel->Check6[1].SetVisible(false);
    for (int16_t i = 0; i <= 2; ++i) panel->lblMenü_zeich[i].SetVisible(false);
    panel->befehl2.SetLeft(2610);
    panel->Picture1.SetTop(2545);
    panel->chkFortmass.SetVisible(false);
    panel->Picture1.SetHeight(1230);
    panel->Picture3.SetVisible(false);
    panel->Bild5.SetHeight(2895);
    panel->cmbStab.Move(90, 30, 1995, panel->cmbStab.Height());
    for (platform::Control* c : std::initializer_list<platform::Control*>{&panel->picMemory, &panel->picVers, &panel->stab_bild,
                                                                          &panel->Check5, &panel->lblMw, &panel->lblMs,
                                                                          &panel->lblMl})
      c->SetVisible(false);
    panel->lblStrichst.SetCaption(UiText[2226]);
    panel->lblStrichart.SetCaption(UiText[2225]);
    panel->lblFarbe.SetCaption(UiText[2227]);
  }
  // 21 and 22. Temporary drawings.
  if (WorkLong14 == 4711) WorkLong14 = 0;
  else RedrawView(2);
  if (panel) {
    panel->Label1.SetVisible(false);
    panel->Bezeichnung27.SetVisible(false);
  }
  // 24 and 25. The tool panel by window mode.
  if (panel) {
    panel->Picture1.Cls();
    panel->Bild5.Cls();
    panel->Move(panel->Left(), panel->Top(), 3800, panel->Bild5.Top() + panel->Bild5.Height() + 400);
  }
  if (WindowMode == 5) {
    if (panel) panel->Bild5.SetVisible(false);
  } else if (WindowMode != 0 && WindowMode < 21) {
    forms::Form1& p = Form1.Get();
    p.Bild5.SetVisible(true);
    if (!p.Visible()) {
      if (ToolPanelPlaced == 0) p.Move(static_cast<float>(ToolPanelLeft), static_cast<float>(ToolPanelTop), p.Width(), p.Height());
      p.Show();
      ToolPanelPlaced = 1;
    }
    panel = &p;
  } else if (InsertMode != 2 && panel) {
    panel->Bild5.SetVisible(false);
    panel->Hide();
  }
  // 26 and 27.
  if (panel) {
    for (int16_t i = 0; i <= 4; ++i) panel->Picture4[i].SetVisible(false);
    platform::Label* menu[] = {&panel->lblMenu1, &panel->lblMenu2, &panel->lblMenu3, &panel->lblMenu4, &panel->lblMenu5, &panel->lblMenu6};
    for (platform::Label* l : menu) {
      l->SetWidth(1770);
      l->SetVisible(false);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &panel->Bild8, &panel->lblGrMeü4, &panel->lblGrMenü5, &panel->lblGrMenü6, &panel->lblGrMenü7, &panel->Bild10,
             &panel->chkFrei, &panel->Bild6, &panel->Bild12, &panel->Bezeichnung25, &panel->lblFarbe, &panel->lblStrichart,
             &panel->lblStrichst, &panel->Befehl37, &panel->picVers, &panel->Befehl18, &panel->Befehl19,
             &panel->chkLinienzug, &panel->befehl2, &panel->Command2, &panel->cmdDoppelSparren})
      c->SetVisible(false);
    panel->lblMl.SetTop(2085);
    for (platform::OptionButton* o : {&panel->Option4, &panel->Option1, &panel->Option2, &panel->Option3}) {
      o->SetVisible(false);
      o->SetValue(false);
    }
    panel->Befehl37.SetCaption(UiText[78]);
    panel->Befehl18.SetTop(630);
    panel->Text1[0].SetVisible(true);
    panel->Text1[0].SetText("");
    panel->Text1[0].SetTop(2430);
    panel->Option5[0].SetVisible(false);
    panel->Option5[1].SetVisible(false);
    panel->Bezeichnung25.SetTop(2160);
    panel->Bz4[0].Move(90, 990);
    panel->Befehl30.SetWidth(1920);
    panel->Befehl30.SetCaption(UiText[4633]);
    panel->befehl2.Move(2610, 2250, panel->befehl2.Width(), 375);
    panel->lblMenu2.SetTop(855);
    panel->lblMenu1.SetTop(630);
    panel->cmdGaubeturbo.Move(2560, panel->cmdGaubeturbo.Top(), 915, panel->cmdGaubeturbo.Height());
  }
  // 30. The edit step.
  if (!SuppressCheckpoint && KeepEditStepOpen == 0) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  KeepEditStepOpen = 0;
}

}  // namespace vovida

namespace vovida {

bool InRoofProfileView() {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return false;
  const auto& t = ElementTable;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  const bool mark = tail >= 3 && t.IsRef(tail - 2) && t.Kind[tail - 2] == 231;
  return mark || (CurrentOverlay == 170 && ProfileTool == 10 && DormerMode > 0);
}

bool InWallElementView() {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return false;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  return tail > 0 && ElementTable.IsRef(tail + 11) && ElementTable.Kind[tail + 11] == 249;
}

int32_t FloorPlanReturnMode() {
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  if (tail < 3 || !InRoofProfileView()) return 4;
  if (DormerMode > 0) {
    if (CancelFlag > 16) {
      RecordHandOver("InputDormer", WindowMode, 101);
    } else {
      if (platform::MsgBox(UiText[1863], platform::MbOkCancel | platform::MbWarning, UiText[233]) == platform::MbResultCancel)
        return -1;
      CurrentRefRecord = WorkLong17;
      CancelFlag = 0;
    }
  }
  return 0;
}

void ReturnToFloorPlan(int32_t mode) {
  CommandStateRequests.push_back("ReturnToFloorPlan " + std::to_string(mode));
  auto& t = ElementTable;
  // 1. Leave a 3D view for the floor plan.
  if (WorkViewMode == 1 || WorkViewMode == 2) {
    const int32_t showMode = FloorPlanReturnMode();
    if (showMode < 0) return;
    WorkViewMode = 0;
    ShowFloorPlan(showMode);
  }
  // 3. The work registers.
  WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = 0;
  WorkLong9 = WorkLong10 = WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = 0;
  if (DormerMode == 0) {
    WorkLong16 = WorkLong17 = 0;
    CancelFlag = 0;
  }
  // 4. An element view in the upper zone is dropped.
  if ((CurrentTool == 126 || (FaceHoleMode == 127 && CurrentTool == 716) || (FaceHoleMode == 127 && CurrentTool == 0 && ToolStep == 3) ||
       WindowMode == 51) &&
      t.UpperZoneEnd > 0 && t.IsRow(t.UpperZoneEnd)) {
    const int32_t sub = t.SubCode[t.UpperZoneEnd];
    if (sub == 9 || sub == 1 || sub == 6 || sub == 14 || sub == 8 || sub == 13 || WindowMode == 51) {
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      CurrentTool = FaceHoleMode = 0;
      DrawnCount = 0;
      if (CurrentOverlay == 2) {
        TextScale = 0;
        if (CurrentStorey == 0 || CurrentStorey == UpperStoreyCount) UpdateProfileMarks(1, 0, 0);
        OpCode = 5;
        up::DrawPolylines();
      }
      RedrawCurrentView();
    }
  }
  // 5 to 7.
  ToolStep = CurrentTool = FaceHoleMode = 0;
  ResetToolValues();
  MachValueA = MachValueB = 0;
  PickFilter.fill(0);
  TempSegmentCountHigh = 0;
  ShowHint("", "", "", mode);
  ChimneyType = 0;
  if (mode == 0) {
    if (CurrentOverlay == 2) DrawFloorPlanMenu(1);
    RoofPlanTool = 0;
    PlanToolState = 0;
  }
  TrackMouseMove = 0;
  WallFlag = 0;
}

void ShowFloorPlan(int32_t mode) {
  CommandStateRequests.push_back("ShowFloorPlan " + std::to_string(mode));
  auto& t = ElementTable;
  WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = 0;
  WorkLong9 = WorkLong10 = WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = WorkLong20 = 0;
  InsertMode = 0;
  HighlightCount = 0;
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) {
    for (int16_t b : {10, 11, 12, 7})
      if (w->cmdM.Exists(b)) w->cmdM[b].SetVisible(false);
    w->picFac.SetVisible(false);
    w->picFüll.SetLeft(w->Width() - 455);
    w->picFüll.SetVisible(true);
    DrawPlainFillIndicator();
  }
  t.UpperZoneEnd = 0;
  SectionMode = 0;
  ClickMode = 0;
  if (forms::Form1* p = Form1.IfLoaded()) p->Zeit1.SetEnabled(false);
  ShowHint("", "", "", mode);
  WorkViewMode = 0;
  if (HiddenRecordCount > 0) {
    for (int32_t i = 1; i <= HiddenRecordCount && i < static_cast<int32_t>(HiddenRecordList.size()); ++i) {
      const int32_t r = HiddenRecordList[i];
      if (t.IsRef(r) && t.State[r] >= -2) t.State[r] = 1;
    }
    HiddenRecordCount = 0;
  }
  HighlightCount = 0;
  SavedViewScale = 0;
  PlanMode = 1;
  SectionOriginX = SectionOriginY = SectionOriginZ = SectionDirX = SectionDirY = 0;
  SectionDirZ = -1;
  ToolPanelState = 0;
  CurrentHeightCode = CurrentOverlay;
  CurrentOverlay = 2;
  WorkLong14 = 4711;
  WindowMode = 0;
  ResetCommand();
  WorkLong14 = 0;
  WindowMode = ToolStep = TrackMouseMove = 0;
  RoofPlanTool = 0;
  ChimneyType = 0;
  if (forms::Form1* p = Form1.IfLoaded()) {
    p->Bild6.SetVisible(false);
    p->Bild5.SetVisible(false);
    p->Bild8.SetVisible(false);
    p->Bild10.SetVisible(false);
    p->Bild12.SetVisible(false);
    p->Hide();
  }
  if (forms::frmMenü* m = frmMenü.IfLoaded()) ShowMenuPanel(*m);
  if (t.IsRef(CurrentRefRecord)) {
    SnapX = t.X1[CurrentRefRecord];
    SnapY = -t.Y1[CurrentRefRecord];
  }
  const auto& o = OverlayTable;
  Redraw(o.ViewX1[2], o.ViewY1[2], o.ViewX2[2], o.ViewY2[2], 2);
  if (mode == 0 || mode == 4) {
    KeepEditStepOpen = 0;
    if (!SuppressCheckpoint) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
}

}  // namespace vovida
