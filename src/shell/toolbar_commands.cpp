// The main tool bar's mouse handling: a press on the storey strip picks a storey, hovering frames
// the button under the pointer, and a click starts the plan tools, opens the 3D views, the
// processing editor and the calculator, or forwards to the main menu's file commands. Windows of
// later areas are asked for by name in MenuWindowRequests until they exist.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "model/settings_matrix.h"
#include "shell/drawing_info.h"
#include "state/redraw_state.h"
#include "state/plot_context.h"
#include "drawing/redraw.h"
#include "editing/face_ops.h"
#include "editing/line_tool.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "roof/roof_tools.h"
#include "shell/angle_dialog.h"
#include "shell/build_up_layer_ops.h"
#include "shell/calculator.h"
#include "shell/command_ui.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/storey_filter.h"
#include "shell/storey_strip.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/picture_registers.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace toolbar_commands {

bool IsToolButton(int32_t i) { return (i >= 0 && i <= 12) || (i >= 26 && i <= 28); }

int32_t ChainTail() {
  return OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[static_cast<size_t>(CurrentOverlay)]
                                                         : 0;
}

// Erases a hover frame on button i with a box in the frame colour.
void EraseHoverFrame(forms::MDIForm1& f, int16_t i, float x2, float y2) {
  if (!f.bild3.Exists(i)) return;
  platform::PictureBox& b = f.bild3[i];
  b.Line(5, 5, x2, y2, f.Frame1.BackColor(), platform::LineBox::Box);
}

// Resets button i to its plain look (back colour of the frame, icon painted again when asked).
void ResetButton(forms::MDIForm1& f, int16_t i, bool icon) {
  if (!f.bild3.Exists(i)) return;
  f.bild3[i].SetBackColor(f.Frame1.BackColor());
  if (icon) DrawToolbarIcon(i);
  EraseHoverFrame(f, i, 345, 360);
}

// "Grundriss Menü", "Profil Menü" or "Wand Menü" for the view shown.
std::string MenuCaption() {
  if (InWallElementView()) return UiText[177];
  return CurrentOverlay == 2 ? UiText[175] : UiText[176];
}

// The tool menus are set back before a tool of the tool bar starts.
void ResetToolMenus(int16_t index) {
  forms::Form1* panel = Form1.IfLoaded();
  forms::frmMenü* menu = frmMenü.IfLoaded();
  if (InRoofProfileView()) {
    if (panel && panel->Bild8.Visible()) {
      if (CurrentOverlay == 2) {
        if (index >= 4 && index <= 12) {
          schnitt1(-1);
          ProfileTool = 0;
          ToolMenuPaintState = 200;
          panel->Bild8.SetVisible(false);
          if (menu) menu->xtools(1);
        }
      } else if ((index >= 4 && index <= 11) || index == 2) {
        ToolMenuPaintState = 200;
        ProfileTool = 0;
        if (menu) menu->xtools(1);
      } else if (index == 3) {
        if (menu) menu->SetCaption(MenuCaption());
        ToolMenuPaintState = 200;
        panel->Bild8.SetVisible(false);
        if (menu) menu->xtools(3);
      }
    } else if (index >= 2 && index <= 11) {
      if (menu && menu->Caption() == UiText[2260]) menu->SetCaption(MenuCaption());
      ProfileTool = 0;
      if (menu) menu->xtools(1);
    }
  } else if (InWallElementView()) {
    if ((index >= 4 && index <= 11) || index == 2) {
      ToolMenuPaintState = 200;
      WallToolState = 0;
      DrawWallMenu(1);
    }
  } else if (CurrentOverlay == 2 && index >= 2 && index <= 11) {
    ToolMenuPaintState = 200;
    RoofPlanTool = 0;
    DrawFloorPlanMenu(1);
  }
  WithdrawMenuToolTip();
}

void Leave() { ReturnToFloorPlan(1); }

void StartLine(int32_t step, int32_t tool, int32_t event) {
  WindowMode = 2;
  ToolStep = step;
  CurrentTool = tool;
  RecordHandOver("HandleLineTool", 2, event);
  HandleLineTool(event, 0, 0, 0, 0, PickPriority, event == 2 ? 1 : 0);
}

// The explanation why the angle is locked, by the running tool.
void AngleLockedMessage() {
  if (WindowMode == 4) {
    platform::MsgBox(UiText[250], platform::MbOk | platform::MbWarning, UiText[3049]);
  } else if (ToolStep == 3) {
    platform::MsgBox(UiText[251], platform::MbOk | platform::MbWarning, UiText[3050]);
  } else if (ToolStep == 4) {
    if (CurrentTool == 117) RecordHandOver("BeamUnderInput", WindowMode, 302);
    else platform::MsgBox(UiText[251], platform::MbOk | platform::MbWarning, UiText[149]);
  } else if (ToolStep == 2) {
    platform::MsgBox(UiText[251], platform::MbOk | platform::MbWarning, UiText[146]);
  }
}

// Button 1: back from a zoom window to the whole view (or the widened print frame).
void WholeView() {
  HelpContext = 98;
  if (ZoomWindowActive != 1) return;
  if (ClickMode == 1 || ClickMode == 2) {
    ClickMode = 2;
    const double r = SettingsMatrix(10, 2) > 0
                         ? (PrintScaleDivisor / 1000.0) / (PrintScaleDivisor / static_cast<double>(LegendScale))
                         : 56.7 / (56700.0 / DrawingScale);
    Redraw(static_cast<float>(PrintFrameLeft - 5 * r), static_cast<float>(PrintFrameTop - 5 * r),
           static_cast<float>(PrintFrameRight + 5 * r), static_cast<float>(PrintFrameBottom + 5 * r), CurrentOverlay);
  } else if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    const size_t o = static_cast<size_t>(CurrentOverlay);
    Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], CurrentOverlay);
  }
  if (forms::glZeichnung* g = GlDrawingWindow(); g && g->Visible()) g->SetFocus();
  ZoomWindowActive = 0;
}

// Button 16: back to the floor plan from another view.
void BackToFloorPlan() {
  const int32_t mode = FloorPlanReturnMode();
  if (mode < 0) return;
  ShowFloorPlan(mode);
  RecordHandOver("frmFolie.labelklick", WindowMode, 20);
}

// Button 23: the first remote-support program found in the user data folder.
void StartRemoteSupport() {
  for (const char* name : {"AnyDesk.exe", "pcvisit 15.0.exe", "teamviewerqs_de.exe"}) {
    const std::string path = platform::JoinPath(DataFolder, name);
    if (!platform::FileExists(path)) continue;
    const int pid = platform::StartProgram(platform::HostPath(path), {});
    if (pid > 0) ShelledProcessId = pid;
    return;
  }
}

void SetDrawingTitle(const std::string& title) {
  if (forms::bildname* info = bildname.IfLoaded()) info->txtBildname.SetText(title);
}

// The 3D views share their start: the plan mode, the flags, the caption and button 16.
void EnterThreeDView(int32_t workViewMode) {
  PlanMode = 4;
  ModelViewScope = 0;
  ComponentFlagA = ComponentFlagB = 0;
  if (forms::Form1* panel = Form1.IfLoaded()) panel->SetCaption(UiText[2845]);
  forms::MDIForm1& f = MDIForm1.Get();
  WorkViewMode = workViewMode;
  OpCode = 3;
  BuildUpLayerOps();
  if (f.bild3.Exists(16)) {
    platform::PictureBox& b = f.bild3[16];
    b.SetVisible(true);
    DrawToolbarButtonUp(16);
    b.SetCurrentX(290);
    b.SetCurrentY(70);
    b.Print(UiText[198], false);
  }
}

// The middle height of the floor plan's shown members, for the 3D view's target.
float MemberHeightMiddle() {
  const auto& t = ElementTable;
  double lo = StoreyHeights[1] - 1, hi = StoreyHeights[static_cast<size_t>(std::clamp(StoreyCount, 1, 9))] + 5;
  bool any = false;
  double mn = 0, mx = 0;
  int32_t r = OverlayTable.MemberChainHead[2];
  for (int32_t steps = 0; r > 0 && steps < t.Capacity && t.IsRef(static_cast<int64_t>(r) + 1); ++steps) {
    const size_t i = static_cast<size_t>(r);
    const int32_t k = t.Kind[i];
    const bool kindOk = k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70 || k == 120 ||
                        k == 150 || k == 151 || k == 170 || k == 171;
    if (kindOk && t.State[i] > 0 && t.Kind[i + 1] == -1) {
      for (double z : {static_cast<double>(t.Z1[i]), static_cast<double>(t.Z2[i])}) {
        mn = any ? std::min(mn, z) : z;
        mx = any ? std::max(mx, z) : z;
        any = true;
      }
    }
    if (r == OverlayTable.MemberChainTail[2]) break;
    r = t.Link[i];
  }
  if (any) lo = std::min(lo, mn), hi = std::max(hi, mx);
  return static_cast<float>((lo + hi) / 2);
}

// Button 24: the simple 3D view of the roof structure.
void SimpleThreeDView() {
  ActiveInputIndex = 0;
  WindowMode = 0;
  ResetCommand();
  const size_t plan = 2;
  const float cx = (OverlayTable.ViewX1[plan] + OverlayTable.ViewX2[plan]) / 2;
  const float cy = (OverlayTable.ViewY1[plan] + OverlayTable.ViewY2[plan]) / 2;
  if (View3DX == 0 && View3DY == 0 && View3DZ == 0) {
    View3DX = cx - 10;
    View3DY = cy + 5;
    View3DZ = 2.5f;
  }
  EnterThreeDView(1);
  if (forms::frmMenü* menu = frmMenü.IfLoaded()) menu->Hide();
  if (forms::Form1* panel = Form1.IfLoaded()) {
    panel->Bild5.SetVisible(true);
    panel->Bezeichnung25.SetWidth(2000);
    panel->Bezeichnung25.SetCaption(UiText[2846]);
  }
  ShowHint("", UiText[3305], "", 0);
  ModelViewTargetX = cx;
  ModelViewTargetY = cy;
  ModelViewTargetZ = MemberHeightMiddle();
  View3DZ = ModelViewTargetZ;
  const auto& t = ElementTable;
  const int32_t first = RecordList.Count >= 1 && RecordList.C.size() > 1 ? RecordList.C[1] : 0;
  if (InsertMode == 12 && first > 3 && t.IsRef(static_cast<int64_t>(first) + 1) && t.Kind[static_cast<size_t>(first) + 1] == -1 &&
      t.State[static_cast<size_t>(first)] >= -2) {
    ModelViewSavedEyeX = View3DX, ModelViewSavedEyeY = View3DY, ModelViewSavedEyeZ = View3DZ;
    MemberFrameArgs fr;
    fr.Row = first;
    GetMemberFrame(fr);
    ModelViewTargetX = (fr.A0X + fr.C1X) / 2;
    ModelViewTargetY = (fr.A0Y + fr.C1Y) / 2;
    ModelViewTargetZ = (fr.A0Z + CutPoint.Y2) / 2;
    const double d = 0.5 + 0.8 * t.Z1[static_cast<size_t>(first) - 3];
    const double a =
        PointDistance(fr.A0X, fr.A0Y, fr.A1X, fr.A1Y) < 0.0001 ? 0 : SegmentAngle(fr.A0X, fr.A0Y, fr.A1X, fr.A1Y);
    View3DX = static_cast<float>(ModelViewTargetX - 0.1 * d * CosDeg(a) + 0.98 * d * SinDeg(a));
    View3DY = static_cast<float>(ModelViewTargetY + 0.1 * d * SinDeg(a) + 0.98 * d * CosDeg(a));
    View3DZ = static_cast<float>(ModelViewTargetZ + 5 * d / 20);
    ModelViewSingleRecord = first;
  } else {
    ModelViewSingleRecord = 0;
  }
  SetDrawingTitle(UiText[2848]);
  MenuWindowRequests.push_back("frmSimple");
  MenuWindowRequests.push_back("Form10");
}

// Button 25: the 3D work view of the modelling component.
void WorkThreeDView() {
  CurrentOverlay = 2;
  ActiveInputIndex = 0;
  WindowMode = 0;
  ResetCommand();
  EnterThreeDView(2);
  SetDrawingTitle(UiText[2848]);
  MenuWindowRequests.push_back("frmOpenGl");
}

// Button 27: the processing editor.
void ProcessingEditor() {
  ResetCommand();
  WindowMode = 21;
  RecordList.Count = 0;
  OpCode = 16;
  BuildUpLayerOps();
  WorkLong8 = 0;
  RecordText.clear();
  ColourValue = 0;
  CtrlKeyDown = 0;
  WorkFlag1 = -1;
  MenuWindowRequests.push_back("frmMaschinenBearbeitungen");
}

}  // namespace toolbar_commands

using namespace toolbar_commands;

namespace forms {

void MDIForm1::ShowToolButtonSunken(int16_t index) {
  DrawToolbarButtonPressed(index);
  DrawToolbarIcon(index);
  if (index > 1) ActiveToolButton = index;
  if (bild3.Exists(index)) bild3[index].SetForeColor(platform::QBColor(0));
}

void MDIForm1::bild3_MouseDown(int16_t index, int16_t, int16_t, float x, float) {
  if (index == 1) {
    if (ZoomWindowActive == 1) ShowToolButtonSunken(1);
    return;
  }
  if (index != 14) return;
  const int32_t storey = StoreyAtStripX(x);
  if (ExtraStoreyMark == -1 && storey > 0) {
    ExtraStoreyMark = static_cast<int16_t>(storey);
    eg_klick(1);
    return;
  }
  if (storey != CurrentStorey) {
    MenuWindowRequests.push_back("Unload frmDecke");
    CurrentStorey = storey;
  }
}

void MDIForm1::bild3_MouseMove(int16_t index, int16_t, int16_t, float, float) {
  if (index >= 13 && index <= 16) return;
  if (index == ActiveToolButton || (ActiveToolButton >= 13 && ActiveToolButton <= 16)) return;
  if (ElementTable.Count < 4 && (index == 2 || index == 3 || (index >= 6 && index <= 10))) return;
  for (int16_t i = 0; i <= 12; ++i)
    if (i != ActiveToolButton) ResetButton(*this, i, true);
  for (int16_t i = 17; i <= 22; ++i) ResetButton(*this, i, false);
  for (int16_t i = 23; i <= 28; ++i)
    if (i != ActiveToolButton) ResetButton(*this, i, false);
  DrawToolbarButtonUp(index);
  if (ActiveToolButton < 13 || (ActiveToolButton >= 26 && ActiveToolButton <= 28)) DrawToolbarIcon(index);
}

void MDIForm1::bild3_Click(int16_t index) {
  switch (index) {
    case 17: mnuNeu_Click(); return;
    case 18:
      OpFlag1 = 0;
      dat_öff("", 0);
      return;
    case 19:
      if (ElementTable.Count > 3) {
        OpFlag1 = 0;
        SaveProject();
      }
      return;
    case 20:
      if (mnuDrucken.OnClick) mnuDrucken.OnClick();
      else MenuWindowRequests.push_back("mnuDrucken");
      return;
    case 21: mnuZurück_Click(); return;
    case 22: mnuVor_Click(); return;
    case 23: StartRemoteSupport(); return;
    case 24: SimpleThreeDView(); return;
    case 25: WorkThreeDView(); return;
    case 26:
      if (mnuElement.OnClick) mnuElement.OnClick();
      break;
    case 27: ProcessingEditor(); break;
    case 28:
      if (mnuLinienzug.OnClick) mnuLinienzug.OnClick();
      break;
    default: break;
  }
  // The common part of the tool buttons.
  if (ElementTable.Count < 4 && (index == 2 || index == 3 || (index >= 7 && index <= 10))) return;
  for (int16_t i = 0; i <= 28; ++i)
    if (IsToolButton(i) && i != ActiveToolButton) EraseHoverFrame(*this, i, 330, 345);
  if (index >= 13 && index <= 15) {
    eg_klick(1);
    return;
  }
  if (index == 16) {
    BackToFloorPlan();
    return;
  }
  ResetToolMenus(index);
  switch (index) {
    case 12:
      HelpContext = 96;
      vovida::OpenCalculator();
      break;
    case 0:
      if (AngleLocked == 1) {
        AngleLockedMessage();
        return;
      }
      PickPointPurpose = 1;
      HelpContext = 97;
      OpenAngleDialog();
      break;
    case 1: WholeView(); break;
    case 2:
      if (muText.OnClick) muText.OnClick();
      break;
    case 9:
      Leave();
      CurrentTool = ToolStep = 0;
      HelpContext = 106;
      WindowMode = 3;
      RecordHandOver("lösch", 3, 1, 0, PickPriority);
      break;
    case 4:
      Leave();
      StartLine(0, 0, 2);
      HelpContext = 101;
      break;
    case 5:
      Leave();
      if (ChainTail() > 0) PressToolbarButton(5);
      StartLine(1, 0, 2);
      HelpContext = 102;
      break;
    case 3:
      if (!(vovida::frmMenü.IfLoaded() && vovida::frmMenü.IfLoaded()->Caption() != UiText[2260] && CurrentOverlay > 2 &&
            ToolMenuPaintState == 205 && WallFlag == 1))
        WallFlag = 0;
      Leave();
      WindowMode = 4;
      RecordHandOver("amess", 4, 1, 0, PickPriority);
      HelpContext = 100;
      break;
    case 6:
      Leave();
      StartLine(2, 51, 0);
      RecordHandOver("DimensionInputOps", WindowMode, 1);
      HelpContext = 108;
      break;
    case 7:
      Leave();
      if (ChainTail() > 0) PressToolbarButton(7);
      CurrentTool = ToolStep = 0;
      RecordHandOver("apara", WindowMode, 1, 0, PickPriority);
      break;
    case 11:
      Leave();
      if (ChainTail() > 0) PressToolbarButton(11);
      StartLine(2, 0, 0);
      HelpContext = 103;
      break;
    case 8: {
      TrimModeFlag = 0;
      const bool wasEditing = WindowMode == 2 && ToolStep == 3 && CurrentTool == 0;
      if (CurrentOverlay == 2 && WorkViewMode == 2) {
        WorkViewMode = 0;
        Leave();
        WorkViewMode = 2;
        ColourValue = 0;
        HelpContext = 11;
        StartLine(3, 0, 0);
        RecordHandOver("SetWorkViewPickMode", 21, 11);
        WindowMode = 2;
      } else {
        const int32_t kept = WorkViewMode;
        Leave();
        WorkViewMode = kept;
        ColourValue = 0;
        HelpContext = 11;
        StartLine(3, 0, 0);
      }
      if (!wasEditing)
        if (forms::Form1* panel = vovida::Form1.IfLoaded()) panel->chkFortmass.SetValue(0);
      break;
    }
    case 10:
      HelpContext = 107;
      Leave();
      RecordHandOver("FaceOps", WindowMode, 1);
      FaceOps(1);
      break;
    default: break;
  }
  if (((index > 1 && ChainTail() > 0) || index == 4 || index == 5) && (index < 14 || (index >= 26 && index <= 28)))
    PressToolbarButton(index);
}

void MDIForm1::WireToolbarCommands() {
  for (int16_t i = 0; i <= 28; ++i) {
    if (!bild3.Exists(i)) continue;
    platform::PictureBox& b = bild3[i];
    b.OnClick = [this, i] { bild3_Click(i); };
    b.OnMouseDown = [this, i](int16_t button, int16_t shift, float x, float y) { bild3_MouseDown(i, button, shift, x, y); };
    b.OnMouseMove = [this, i](int16_t button, int16_t shift, float x, float y) { bild3_MouseMove(i, button, shift, x, y); };
  }
}

}  // namespace forms
}  // namespace vovida
