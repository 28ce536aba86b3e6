// The new project command and the emptying of the model before an import: the model back to the
// three base rows of an empty project, the view state and windows as at start-up.
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/undo_push.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "editing/line_tool.h"
#include "machines/polyline_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/file_lock.h"
#include "shell/build_up_layer_ops.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/master_data_ops.h"
#include "shell/menu_window.h"
#include "shell/name_list_ops.h"
#include "shell/project_commands.h"
#include "shell/storey_strip.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/roof_tool_presets.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/wall_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {
namespace project_new_detail {

void ClearToolFlags() {
  for (int t = 1; t <= 25; ++t)
    for (int slot = 1; slot <= 4; ++slot) ToolFlagsA(slot, t) = ToolFlagsB(slot, t) = ToolFlagsC(slot, t) = 0;
  for (int t = 1; t <= 8; ++t)
    for (int slot = 1; slot <= 4; ++slot)
      WallToolPickChoice(slot, t) = WallToolPickX(slot, t) = WallToolPickY(slot, t) = 0;
}

void ClearOverlays() {
  auto& o = OverlayTable;
  for (int k = 1; k <= OverlayTableColumns::Size; ++k) {
    o.ViewX1[k] = o.ViewY1[k] = o.ViewX2[k] = o.ViewY2[k] = 0;
    o.MemberChainTail[k] = o.MemberChainHead[k] = o.MemberChainAnchor[k] = 0;
    o.LineChainFirst[k] = o.LineChainLast[k] = o.LineChainAnchor[k] = 0;
  }
}

void UnloadFurtherDrawingWindows() {
  for (int32_t slot = 5; slot >= 2; --slot) {
    if (forms::Zeichnung1* w = DrawingWindows[slot].IfLoaded()) w->Unload();
    WindowOpen[slot] = 0;
  }
}

// The three base rows of an empty model: the reference point and two member-chain rows of kind 1.
void AppendBaseRows() {
  auto& t = ElementTable;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 4, ElementKind::ReferencePoint, 1);
  t.Code[t.Count] = 3;
  WindowMode = 5;
  for (int i = 0; i < 2; ++i) {
    EditStepOps(0, 0, 0.0001, 0, 0, 1, 0, 1);
    t.Kind[t.Count] = 1;
    t.State[t.Count] = 1;
    t.Code[t.Count] = 3;
  }
  WindowMode = 0;
  CurrentTool = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  UndoExchangeCounters.fill(0);
  CurrentHeightCode = CurrentOverlay;
}

void ScreenReferenceToWindowCentre() {
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  ScreenRefX = static_cast<float>(VbRound(w->Width() / 2.0));
  ScreenRefY = static_cast<float>(VbRound((w->Height() - ToolbarHeight) / 2.0));
}

void ShowMenuWindowAtStart() {
  forms::frmMenü& menu = frmMenü.Get();
  menu.Move(0, 0, menu.Width(), menu.Height());
  menu.Show();
}

void StartOuterWallTool() {
  WindowMode = 2;
  CurrentTool = 12;
  HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1);
  DrawFloorPlanMenu(1);
}

}  // namespace project_new_detail

void NewProjectCommand() {
  using namespace project_new_detail;
  auto& t = ElementTable;
  // 1, 2. End the running command; the save question.
  ReturnToFloorPlan(0);
  if (!AskSaveBeforeReplace()) return;
  // 3. No file held, no path: the next save asks for a name.
  platform::ReleaseHeldFile(ProjectFileHandle);
  ProjectPath.clear();
  MainWindowCaption = " " + ProgramTitle + " ";
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (main) main->SetCaption(MainWindowCaption);
  // 4 on: a failing step is skipped.
  auto step = [](auto&& fn) {
    try {
      fn();
    } catch (...) {
    }
  };
  // 5, 6. The user texts in the chosen language.
  step([] {
    const float language = SettingsMatrix(10, 3);
    const bool foreign = language >= 1 && language <= 10;
    OpCode = 1;
    UiTextOps();
    OpCode = 4;
    UiTextLanguageOps();
    if (!foreign) return;
    if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
    ReloadInterfaceTexts(true);
    // The texts into the windows gave the recent-file entries their design captions back.
    ShowRecentFileMenu();
  });
  step([] {
    if (SettingsMatrix(6, 26) != 2) return;
    const std::pair<int, const char*> names[] = {{992, "Stellbrett"}, {993, "Blendbrett"}, {994, "Füllholz"},
                                                 {995, "Fuss Schw."}, {996, "DAB"},        {997, "Ringb."},
                                                 {998, "Eckpf."},     {999, "Zwisch.pf."}, {1000, "Varnonen"}};
    for (const auto& [n, text] : names) UiText[n] = text;
    const std::pair<int, int> copies[] = {{998, 1730}, {998, 2474}, {999, 1729}, {999, 2475}, {1000, 1728},
                                          {1000, 805}, {992, 803},  {993, 2472}, {994, 2467}, {995, 2466},
                                          {996, 804},  {997, 2473}};
    for (const auto& [from, to] : copies) UiText[to] = UiText[from];
  });
  // 7, 8. The drawing windows; the empty count.
  WorkLong20 = 0;
  ToolMenuPaintState = 200;
  step([] { UnloadFurtherDrawingWindows(); });
  RoofLayerVisible.fill(0);
  t.Count = 0;
  SavedCount = 2;
  step([] { ClearActiveWindow(); });
  // 9 to 11.
  ClearToolFlags();
  for (int v = 1; v <= 7; ++v) ViewTable[v].InUse = 0;
  step([] { DrawingWindowCommandOps(12); });
  WindowMode = 2;
  HeaderSpare = 0;
  CurrentDrawingLayer = 0;
  if (main) {
    main->Combo1.Clear();
    main->Combo1.SetVisible(false);
    main->mnuDxfAktuell.SetVisible(false);
  }
  if (forms::Zeichnung1* w = ActiveDrawingWindow())
    for (int16_t i : {10, 11, 12})
      if (w->cmdM.Exists(i)) w->cmdM[i].SetVisible(true);
  ClearOverlays();
  if (main && main->bild3.Exists(16)) main->bild3[16].SetVisible(false);
  for (int32_t i : {13, 14, 15}) step([i] { DrawToolbarButtonUp(i); });
  // 12, 13.
  OpCode = 5;
  MasterDataOps();
  step([] {
    OpCode = 4;
    BoardObjectOps();
    OpCode = 2;
    UndoHistoryOps();
  });
  ShowHint("", "", "", 0);
  step([] { DrawStoreyButtons(0); });
  step([] {
    frmMenü->Show();
    if (forms::Form1* panel = Form1.IfLoaded()) panel->Bild5.SetVisible(false);
  });
  // 14, 15.
  WindowEventsSuspended = 1000;
  ViewDistance = 1000;
  if (SettingsMatrix(6, 26) != 2) WallRailsInTimberList = 0;
  step([] { LoadSettings(); });
  if (main) {
    for (int16_t i : {13, 15})
      if (main->bild3.Exists(i)) main->bild3[i].SetVisible(false);
    if (main->bild3.Exists(14)) main->bild3[14].SetWidth(1500);
  }
  ResetCommand();
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  ShowHint("", "", "", 0);
  step([] {
    DrawToolbarButtonDown(15);
    DrawToolbarButtonUp(14);
    ShowFloorPlan(0);
    PressToolbarButton(4);
    DrawStoreyButtons(CurrentStorey);
  });
  // 16. The tool panel at its place.
  step([] {
    forms::Form1& panel = Form1.Get();
    panel.Move(0, 3765, 3800, panel.Bild5.Top() + panel.Bild5.Height() + 300);
    ToolPanelLeft = 0;
    ToolPanelTop = 3765;
    if (ToolPanelPlaced == 0) {
      panel.Show();
      ToolPanelPlaced = 1;
    }
  });
  // 17, 18.
  step([] { LayoutDrawingWindow(); });
  ActiveWindowIndex = 1;
  PlanMode = 1;
  OpCode = 3;
  BuildUpLayerOps();
  SectionDirZ = -1;
  step([] { DrawingWindow(1).Show(); });
  if (GlDrawingWindowOn == 1) UseGlDrawing = 1;
  SavedViewScale = 0;
  DrawnCount = 0;
  TextScale = 0;
  ScreenReferenceToWindowCentre();
  ToolPanelState = 0;
  // 19. The base rows.
  AppendBaseRows();
  // 20.
  step([main] {
    forms::bildname& info = bildname.Get();
    const float h = main ? main->Height() : 0;
    info.Move(0, h - 2400, info.Width(), info.Height());
    info.Show();
  });
  AutoBackupLastCount = t.Count;
  step([] { ShowMenuWindowAtStart(); });
  // 21, 22. The outer-wall line tool.
  step([] { StartOuterWallTool(); });
  WindowEventsSuspended = 0;
  ShowHint("", UiText[3523], "", 0);
  OpCode = 3;
  NameListOps();
  MarkModelSaved();
  SavedCount = 2;
}

void EmptyModelForImport(bool dxf) {
  using namespace project_new_detail;
  auto& t = ElementTable;
  if (!AskSaveBeforeReplace()) return;
  platform::ReleaseHeldFile(ProjectFileHandle);
  MainWindowCaption = " " + ProgramTitle + " ";
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (main) main->SetCaption(MainWindowCaption);
  WorkLong20 = 0;
  ToolMenuPaintState = 200;
  UnloadFurtherDrawingWindows();
  LayoutDrawingWindow();
  ActiveWindowIndex = 1;
  DrawingWindow(1).Show();
  PlanMode = 1;
  SectionOriginX = SectionOriginY = SectionOriginZ = SectionDirX = SectionDirY = 0;
  SectionDirZ = -1;
  t.Count = 0;
  SavedCount = 2;
  ClearActiveWindow();
  ToolAngle = 0;
  ViewScale = 0;
  ViewOriginX = ViewOriginY = 0;
  CurrentOverlay = 2;
  FitZoom = 200010;
  ClearToolFlags();
  if (main) main->mnuDxfAktuell.SetVisible(false);
  ClearOverlays();
  if (main && main->bild3.Exists(16)) main->bild3[16].SetVisible(false);
  ShowHint("", "", "", 0);
  DrawStoreyButtons(0);
  frmMenü->Show();
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Bild5.SetVisible(false);
  RoofLayerEditMode = 0;
  CurrentRoofLayerRow = 0;
  RoofLayerVisible.fill(0);
  VisibleStoreys.fill(0);
  if (SettingsMatrix(6, 26) != 2) WallRailsInTimberList = 0;
  OpCode = 5;
  MasterDataOps();
  WindowMode = 0;
  OpCode = 4;
  BoardObjectOps();
  OpCode = 2;
  UndoHistoryOps();
  LoadSettings();
  SavedViewScale = 0;
  ViewEdgeX = ViewEdgeX2 = ViewEdgeY = ViewEdgeY2 = 0;
  if (main) {
    for (int16_t i : {13, 15})
      if (main->bild3.Exists(i)) main->bild3[i].SetVisible(false);
    if (main->bild3.Exists(14)) main->bild3[14].SetWidth(1500);
  }
  ResetCommand();
  ActiveToolButton = -1;
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  ShowHint("", "", "", 0);
  DrawToolbarButtonDown(15);
  DrawToolbarButtonUp(14);
  if (dxf) ShowFloorPlan(0);
  PressToolbarButton(4);
  DrawStoreyButtons(CurrentStorey);
  LayoutDrawingWindow();
  SavedViewScale = 0;
  ScreenReferenceToWindowCentre();
  ToolPanelState = 0;
  AppendBaseRows();
  if (dxf) ShowMenuWindowAtStart();
  MarkModelSaved();
  SavedCount = 2;
}

}  // namespace vovida
