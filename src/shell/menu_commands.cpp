// The main menu's items that start a command or open a window: each ends the running command, sets
// the help context, sets the window mode and tool registers where the command is interactive, and
// opens the window or calls the procedure that does the work. Windows that later areas build are
// asked for by name in MenuWindowRequests until they exist.
#include <string>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/line_tool.h"
#include "lists/class_dialog.h"
#include "lists/list_window.h"
#include "machines/transfer_window.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "shell/build_up_layer_ops.h"
#include "shell/command_ui.h"
#include "shell/info_dialogs.h"
#include "shell/stairs_handover.h"
#include "shell/main_window.h"
#include "shell/name_list_ops.h"
#include "shell/plate_view.h"
#include "shell/tool_panel.h"
#include "shell/user_data_folder.h"
#include "state/plot_context.h"
#include "shell/window_switch.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/work_registers.h"
#include "state/picture_registers.h"
#include "walls/build_up_dialog.h"
#include "drawing/drawing_window.h"

namespace vovida {
namespace menu_commands_detail {

void Open(const std::string& window) { MenuWindowRequests.push_back(window); }
void End() { ResetCommand(); }
void Plan(int32_t mode) { ReturnToFloorPlan(mode); }
void Raise() {
  if (ActiveToolButton < 0) return;
  DrawToolbarButtonUp(ActiveToolButton);
  DrawToolbarIcon(ActiveToolButton);
}
void Warn(int text, int title) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[title]); }
void HidePanel() {
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Hide();
}
void UnloadToolPanel() {
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
}
void HidePanelPicture() {
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Bild5.SetVisible(false);
}
// Opens the list window on the title in PathBuffer, 2000 twips right of the main window.
void OpenListWindow() {
  const forms::MDIForm1* main = MDIForm1.IfLoaded();
  ShowListWindow(PathBuffer, main ? main->Left() : 0.0f);
}
void List(const std::string& name, int32_t a = -1, int32_t b = -1) {
  HidePanel();
  PathBuffer = name;
  if (a >= 0) WorkLong1 = a;
  if (b >= 0) WorkLong2 = b;
  OpenListWindow();
}
bool ModelHasRows() { return ElementTable.Count > 0; }
int32_t MemberChainTail() { return OverlayTable.MemberChainTail[CurrentOverlay]; }
bool ProfileOverlay() {
  const int32_t tail = MemberChainTail();
  return tail > 2 && ElementTable.Kind[tail - 2] == ElementKind::ProfileMark;
}

// ---- Datei ----
void munMasch_Click() {
  HelpContext = 117;
  WindowMode = 0;
  End();
  UnloadToolPanel();
  const float kind = SettingsMatrix(5, 26);
  const bool known = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 7 ||
                     kind == 8 || kind == 10;
  if (!known) return Warn(802, 3167);
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
}

void NewPlanSheet(bool loadingPlan) {
  Raise();
  SectionMode = ClickMode = 0;
  ShowHint("", "", "", 0);
  ToolMenuPaintState = 200;
  WindowMode = 0;
  End();
  Plan(1);
  PlanMode = loadingPlan ? 102 : 101;
  Open(loadingPlan ? "frmLadePlan" : "frmPBA");
}

// ---- Bearbeiten ----
void mnuElement_Click() {
  HelpContext = 135;
  if (!ModelHasRows()) return;
  Plan(0);
  PressToolbarButton(26);
  ElementPickKind = 0;
  WindowMode = 21;
  ClickLock = ToolStep = CurrentTool = 0;
  End();
  WindowMode = 21;
  RecordList.Count = 0;
  OpCode = 16;
  BuildUpLayerOps();
  WorkLong8 = 0;
  Open("Form7");
}

void mnuBiliotek_Click() {
  HelpContext = 122;
  if (OverlayTable.MemberChainHead[CurrentOverlay] <= 2) return Warn(969, 1750);
  Plan(0);
  End();
  WindowMode = 34;
  Open("frmBiblio");
}

void mnuFolie_Click() {
  HelpContext = 126;
  if (!ModelHasRows()) return;
  Plan(0);
  WindowMode = ClickLock = 0;
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  End();
  HidePanelPicture();
  WorkLong14 = 0;
  Open("frmFolie");
}

void muText_Click() {
  HelpContext = 130;
  if (ElementTable.Count <= 3) return Warn(1910, 1747);
  Plan(0);
  PressToolbarButton(2);
  End();
  Raise();
  HidePanelPicture();
  WorkLong7 = 0;
  MeasureMode = 0;
  SnapX = -10001;
  HidePanel();
  Open("frmText");
  ShowHint("", UiText[3320], "", 0);
  WindowMode = 26;
  SnapY = 0;
}

void mnuListe_Click() {
  HelpContext = 131;
  Plan(0);
  if (ElementTable.Count <= 3) return Warn(1910, 3524);
  End();
  Raise();
  HidePanelPicture();
  HidePanel();
  WorkLong7 = 0;
  MeasureMode = 0;
  SnapX = -10001;
  Open("frmListe");
  ShowHint("", UiText[3320], "", 0);
  SnapY = 0;
  WindowMode = 49;
}

void SimpleTool(int32_t help, int32_t mode, const char* window) {
  HelpContext = help;
  End();
  Plan(0);
  WindowMode = mode;
  HidePanel();
  Open(window);
}

void mnuWinkel_Click() {
  HelpContext = 128;
  if (AngleLocked == 0) {
    PickPointPurpose = 1;
    Open("Form3");
    return;
  }
  if (WindowMode == 4) return Warn(250, 3049);
  if (ToolStep == 3) return Warn(251, 3050);
  if (ToolStep == 4) {
    if (CurrentTool == 117) return Open("BeamUnderInput 302");
    return Warn(251, 149);
  }
  if (ToolStep == 2) return Warn(251, 146);
}

void LineTool(int32_t help, int32_t tool, int32_t step) {
  HelpContext = help;
  Plan(1);
  WindowMode = 2;
  ToolStep = step;
  CurrentTool = tool;
  HandleLineTool(1, 0, 0, 0, 0, PickPriority);
}

void mnuNullpunkt_Click() {
  HelpContext = 124;
  if (CurrentOverlay != 2) return Warn(1896, 1819);
  auto& t = ElementTable;
  if (t.Count >= 1 && t.Kind[1] != ElementKind::ReferencePoint) {
    t.Kind[1] = ElementKind::ReferencePoint;
    t.State[1] = 1;
    t.SubCode[1] = 4;
  }
  Plan(0);
  Raise();
  WindowMode = 0;
  End();
  PickPointPurpose = 2;
  ClickLock = 1;
  ShowHint("", UiText[3317], "", 0);
}

// ---- Ansicht ----
void mnuSchnitt_Click() {
  HelpContext = 137;
  const bool allowed = (PlanMode == 1 && CurrentOverlay == 2) || PlanMode == 10 || PlanMode == 20 ||
                       (CurrentOverlay == 170 && InsertMode == 10);
  if (!allowed) return Warn(1903, 1832);
  Plan(0);
  End();
  WindowMode = 2;
  CurrentTool = 114;
  ToolStep = 2;
  HandleLineTool(1, 0, 0, 0, 0, PickPriority);
}

void mnuUmklappung_Click() {
  HelpContext = 139;
  if (CurrentRefRecord == 0) return Warn(1908, 1834);
  Plan(0);
  WindowMode = 27;
  ClickLock = ToolStep = CurrentTool = 0;
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  End();
  WindowMode = 27;
  Open("Form17");
}

void mnuMauerer_Click() {
  HelpContext = 140;
  if (!ProfileOverlay() || CurrentOverlay == 170) return Warn(1893, 3314);
  Plan(0);
  if (CurrentOverlay > 2 && MemberChainTail() < OverlayTable.MemberChainHead[CurrentOverlay]) return Open("maurer");
  Warn(1894, 3315);
}

// ---- Aufmasse ----
void mnuHolzliste_Click() {
  HelpContext = 144;
  Plan(0);
  WindowMode = 0;
  End();
  HidePanel();
  OpCode = -1;
  if (CurrentOverlay == 2) return List(UiText[795], 1, 1);
  const int32_t tail = MemberChainTail();
  if (tail >= 1 && tail <= ElementTable.Count && ElementTable.Z2[tail] == 3) List(UiText[794]);
}

void SimpleList(int32_t help, const std::string& name, int32_t a = -1, int32_t b = -1) {
  HelpContext = help;
  Plan(0);
  End();
  WindowMode = 0;
  List(name, a, b);
}

void SortWindow(int32_t help, int text) {
  HelpContext = help;
  Plan(0);
  End();
  HidePanel();
  Raise();
  HidePanelPicture();
  WorkLong15 = 0;
  PathBuffer = UiText[text];
  WindowMode = 29;
  WorkLong5 = 0;
  ShowClassDialog(text == 1740);
}

void mnuSchnitklasse_Click() {
  if (CurrentOverlay >= 3) {
    HelpContext = 149;
    return Warn(1902, 3318);
  }
  SortWindow(149, 1697);
  // The next backup and the next automatic save are due at the next tick with changes.
  AutoBackupLastCount = AutoBackupSeenCount = ElementTable.Count - 1;
}

void mnuPaket_Click() {
  HelpContext = 150;
  if (PlanMode == 20 || PlanMode == 40 || (PlanMode == 50 && SettingsMatrix(6, 26) == 1)) return ShowPlateView();
  if (CurrentOverlay < 3) return SortWindow(150, 1740);
  Warn(1898, 1740);
}

// ---- Hilfe ----
void Help(bool contents) {
  const std::string file = ProgramFolder + HelpFilePath;
  platform::ShowHelp(file, contents ? 0 : HelpContext);
}

}  // namespace menu_commands_detail

namespace forms {

void MDIForm1::WireMenuCommands() {
  using namespace menu_commands_detail;
  munMasch.OnClick = [] { munMasch_Click(); };
  mnuStatik.OnClick = [] { NewPlanSheet(false); };
  mnuLadePlan.OnClick = [] { NewPlanSheet(true); };
  mnuStammdatenAuslagern.OnClick = [] { Open("frmStammDataExport"); };
  mnuElement.OnClick = [] { mnuElement_Click(); };
  mnuNeuesFenster.OnClick = [] { OpenNewDrawingWindow(); };
  mnuBiliotek.OnClick = [] { mnuBiliotek_Click(); };
  mnuFolie.OnClick = [] { mnuFolie_Click(); };
  lblfolie.OnClick = [] { mnuFolie_Click(); };
  muText.OnClick = [] { muText_Click(); };
  mnuListe.OnClick = [] { mnuListe_Click(); };
  mnuSchraffur.OnClick = [] { SimpleTool(120, 43, "Form5"); };
  mnuEinteilung.OnClick = [] { SimpleTool(121, 40, "frmTeilung"); };
  mnuFlaeche.OnClick = [] {
    HelpContext = 99;
    Plan(1);
    CurrentTool = ToolStep = 0;
    Open("afläche 1");
  };
  mnuWinkel.OnClick = [] { mnuWinkel_Click(); };
  mnuHilfslinie.OnClick = [] { LineTool(133, 15, 0); };
  mnuFarbe.OnClick = [] {
    HelpContext = 127;
    Open("Form4");
  };
  mnuDetail.OnClick = [] {
    HelpContext = 123;
    Plan(0);
    End();
    ShowHint("", UiText[3312], "", 0);
    WindowMode = 42;
    WorkLong5 = 0;
    Open("PlaceDetailFrame 5");
  };
  mnuKreis.OnClick = [] {
    HelpContext = 134;
    Plan(1);
    Open("adrei 11");
  };
  mnuBezier.OnClick = [] {
    LineTool(108, 52, 2);
    WindowMode = 50;
  };
  mnuLinienzug.OnClick = [] {
    WindowMode = 0;
    End();
    Plan(1);
    PressToolbarButton(28);
    PickFilter[1] = 5;
    PickFilter[2] = 118;
    Open("frmLinienzug");
  };
  mnuPLattenBearb.OnClick = [] {
    WindowMode = 0;
    End();
    Plan(1);
    Open("frmPlattenBearbeitung");
  };
  mnuNullpunkt.OnClick = [] { mnuNullpunkt_Click(); };
  mnuBem_verz.OnClick = [] {
    HelpContext = 125;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VisibleModelArea(x1, y1, x2, y2);
    Redraw(x1, y1, x2, y2, CurrentOverlay);
  };
  mnuRaumfl.OnClick = [] {
    HelpContext = 132;
    Plan(1);
    End();
    CurrentTool = ToolStep = 0;
    if (SettingsMatrix(6, 26) == 1) {
      WindowMode = 43;
      HidePanel();
      Open("Form5");
    } else {
      Open("afläche 21");
    }
  };
  mnuGrWände.OnClick = [] {
    End();
    UnloadToolPanel();
    Open("frmGrWandVermass");
  };
  mnuFensterPl.OnClick = [] {
    HelpContext = 132;
    Plan(1);
    End();
    CurrentTool = ToolStep = 0;
    WindowMode = 58;
    Open("frmFenster");
  };
  mnu3DFenster.OnClick = [] {
    PlanMode = 2;
    Open("ShowPlan3DView 1");
  };
  mnuSchnitt.OnClick = [] { mnuSchnitt_Click(); };
  mnuWaage.OnClick = [] {
    HelpContext = 138;
    Open("SectionViewOps 30");
  };
  mnuUmklappung.OnClick = [] { mnuUmklappung_Click(); };
  mnuMauerer.OnClick = [] { mnuMauerer_Click(); };
  mnuGrundrissPlatte.OnClick = [] { Open("frmPlattenAnsicht"); };
  mnuBauvorhaben.OnClick = [] {
    HelpContext = 143;
    WorkLong9 = StoreyCount;
    Open("frmBaust");
  };
  mnuStammsätze.OnClick = [] {
    HelpContext = 155;
    Plan(0);
    WindowMode = 0;
    End();
    UnloadToolPanel();
    Open("frmOptionen2");
  };
  mnuHolzliste.OnClick = [] { mnuHolzliste_Click(); };
  mnuWandliste.OnClick = [] { SimpleList(145, UiText[796]); };
  mnuGleicheRiegel.OnClick = [] { SimpleList(148, UiText[735]); };
  mnuPlattenauf.OnClick = [] {
    WorkLong9 = 0;
    SimpleList(146, UiText[762]);
  };
  munFensterliste.OnClick = [] {
    Plan(0);
    End();
    WindowMode = 0;
    PathBuffer = UiText[680];
    OpenListWindow();
  };
  mnuSchnitklasse.OnClick = [] { mnuSchnitklasse_Click(); };
  mnuPaket.OnClick = [] { mnuPaket_Click(); };
  mnuPLatte.OnClick = [] { ShowPlateView(); };
  mnuVordachschalung.OnClick = [] {
    HelpContext = 152;
    Plan(0);
    WindowMode = 10;
    ToolStep = CurrentTool = 0;
    End();
    WindowMode = 10;
    WorkLong20 = 0;
    PlanToolState = 19;
    Open("agrtools1 1");
  };
  mnuDachschichten.OnClick = [] { SimpleList(148, UiText[3647]); };
  mnuDff.OnClick = [] { SimpleList(154, UiText[3456], 1, 1); };
  mnuVarnos.OnClick = [] { SimpleList(148, "Varnonenliste"); };
  mnuMattext.OnClick = [] {
    End();
    UnloadToolPanel();
    WindowMode = 65;
    Open("frmMatCounter");
    ShowHint("Symboltext eingeben", "", "", 0);
  };
  mnuMatTexteAlle.OnClick = [] { SimpleList(154, "Materialtexte Alle", 0, 1); };
  mnuMatdef.OnClick = [] {
    End();
    UnloadToolPanel();
    Open("frmMatDef");
  };
  mnuMaterial.OnClick = [] { SimpleList(154, UiText[3646], 0, 1); };
  mnuRaumfläche.OnClick = [] { SimpleList(154, "Raumfläche", 1, 1); };
  mnuAngebot.OnClick = [] {
    HelpContext = 0;
    Plan(0);
    WindowMode = 0;
    End();
    HidePanel();
    Open("frmAngebot");
  };
  mnuFenster.OnClick = [] { HelpContext = 157; };
  mnuNeues.OnClick = [] { vovida::frmNeues.Get().Show(); };
  mnuTreppe.OnClick = [] { HandOverToStairsProgram(); };
  mnuKontext.OnClick = [] { Help(false); };
  mnuinhalt.OnClick = [] { Help(true); };
  mnuInfo.OnClick = [] { vovida::info2.Get().Show(); };
  auto popup = [](const char* action) {
    const int32_t list = CatalogMenuContext / 100;
    // The build-up definition dialogs run their folder commands themselves.
    forms::BuildUpDialog* dialog = list == 4   ? static_cast<forms::BuildUpDialog*>(vovida::Form15.IfLoaded())
                                   : list == 6 ? static_cast<forms::BuildUpDialog*>(vovida::frmDeckdef.IfLoaded())
                                               : nullptr;
    if (dialog) {
      const std::string a(action);
      a == "Neu" ? dialog->mnuNew_Click() : a == "Umbenennen" ? dialog->munUmbennen_Click() : dialog->munLoeschen_Click();
      return;
    }
    static const char* const windows[] = {"", "frmFensterdef", "frmFensterForm", "frmTuerForm", "Form15",
                                          "frmEck", "frmDeckdef", "frmBiblio"};
    if (list >= 1 && list <= 7) Open(std::string(windows[list]) + " " + action);
  };
  mnuPop_Neu.OnClick = [popup] { popup("Neu"); };
  mnuPop_Umbenennen.OnClick = [popup] { popup("Umbenennen"); };
  mnuPop_Delete.OnClick = [popup] { popup("Löschen"); };
  Command1.OnClick = [] {
    HelpContext = 111;
    Open("frmAnklick");
  };
}

}  // namespace forms
}  // namespace vovida
