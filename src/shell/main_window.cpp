#include "shell/main_window.h"
#include "shell/command_ui.h"
#include "shell/toolbar_icons.h"
#include "shell/master_data_ops.h"

#include <exception>
#include <functional>
#include <vector>

#include "component/korvovida_bridge.h"
#include "component/undo_push.h"
#include "drawing/drawing_window.h"
#include "state/drawing_window_state.h"
#include "drawing/redraw.h"
#include "state/view_definitions.h"
#include "editing/command_utility.h"
#include "editing/line_tool.h"
#include "state/machine_transfer_options.h"
#include "machines/polyline_editor.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "base/number_text.h"
#include "base/param_block.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/system_helpers.h"
#include "base/text.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/backend.h"
#include "platform/color.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "state/roof_tool_presets.h"
#include "state/command_state.h"
#include "shell/drawing_info.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "shell/menu_window.h"
#include "shell/project_commands.h"
#include "state/selection.h"
#include "shell/storey_strip.h"
#include "shell/tool_panel.h"
#include "shell/user_data_folder.h"
#include "state/wall_tool_presets.h"

namespace vovida {
namespace main_window_detail {

// Runs one step of the load or the first activation; a failing step is skipped.
void StartStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}


// Design captions and shortcuts of the menu items: the German texts of the windows' design.
struct MenuDesign {
  platform::Menu forms::MDIForm1::*item;
  const char* caption;
  const char* shortcut;
};

using MainFormClass = forms::MDIForm1;
const MenuDesign kMenus[] = {
    {&MainFormClass::mnuDatei, "&Datei", ""},
    {&MainFormClass::mnuNeu, "&Neu", "Ctrl+N"},
    {&MainFormClass::mnuÖffnen, "Ö&ffnen", "Ctrl+O"},
    {&MainFormClass::mnuSpeichern, "&Speichern", "Ctrl+S"},
    {&MainFormClass::mnuSpeichernunter, "Speichern &unter", ""},
    {&MainFormClass::mnuSicherung, "Sicherung öffnen", ""},
    {&MainFormClass::mnuRep, "Datei reparieren", ""},
    {&MainFormClass::mnuDxfAktuell, ".dxf aktuallisieren", ""},
    {&MainFormClass::mnuSep1, "-", ""},
    {&MainFormClass::mnuDXFladen, ".dxf Datei öffnen", ""},
    {&MainFormClass::mnuDxfspeichern, ".dxf Datei speichern", ""},
    {&MainFormClass::mnuCdl_öff, ".cdl Datei öffnen", ""},
    {&MainFormClass::mnuCdl_sp, ".ifc (BIM) Datei speichern", ""},
    {&MainFormClass::mnuIfcOeffnen, ".ifc(BIM) Datei öffnen", ""},
    {&MainFormClass::mnuIfc, "Voruruvere Datei öffnen", ""},
    {&MainFormClass::mnuHli, ".hli Datei öffnen", ""},
    {&MainFormClass::mnuLeica, "Leica Datei öffnen", ""},
    {&MainFormClass::mnuLog, ".log Datei holen", ""},
    {&MainFormClass::mnuSymKon, ".dxf Symbole konvertieren", ""},
    {&MainFormClass::mnuSep2, "-", ""},
    {&MainFormClass::munMasch, "Maschinenübergabe", ""},
    {&MainFormClass::mnuStatik, "PBA Zeichnung öffen", ""},
    {&MainFormClass::mnuLadePlan, "LadePlan öffnen", ""},
    {&MainFormClass::mnuArcon, "In Arcon öffnen", ""},
    {&MainFormClass::mnuTreppe, "Treppe in Trevanto", ""},
    {&MainFormClass::mnuDrucken, "Drucken", "Ctrl+D"},
    {&MainFormClass::mnuSep3, "-", ""},
    {&MainFormClass::mnuStammdatenAuslagern, "Stammdaten auslagern", ""},
    {&MainFormClass::mnuStammFolder, "Stammsatzordner öffnen", ""},
    {&MainFormClass::mnuLokal, "Lokalen Ordner öffnen", ""},
    {&MainFormClass::mnuTeamViewer, "Team Viewer", ""},
    {&MainFormClass::mnu2, "-", ""},
    {&MainFormClass::mnuAkt_dat, "Aktueller Dateinamen", ""},
    {&MainFormClass::mnuAkt_dat1, "", ""},
    {&MainFormClass::mnuAkt_dat2, "", ""},
    {&MainFormClass::mnuAkt_dat3, "", ""},
    {&MainFormClass::mnuSep4, "-", ""},
    {&MainFormClass::mnuBeenden, "&Beenden", ""},
    {&MainFormClass::munBearbeiten, "Be&arbeiten", ""},
    {&MainFormClass::mnuZurück, "Zurück", "Ctrl+Z"},
    {&MainFormClass::mnuVor, "Vor", "Ctrl+Y"},
    {&MainFormClass::mnuSep5, "-", ""},
    {&MainFormClass::mnuElement, "Element", "Ctrl+E"},
    {&MainFormClass::mnuBiliotek, "Bibliotek", "F12"},
    {&MainFormClass::mnuFolie, "Folie", "Ctrl+F"},
    {&MainFormClass::muText, "Text", "Ctrl+T"},
    {&MainFormClass::mnuListe, "Liste", ""},
    {&MainFormClass::mnuSchraffur, "Schraffur", "F9"},
    {&MainFormClass::mnuEinteilung, "Feldeinteilung", "F11"},
    {&MainFormClass::mnuFlaeche, "Fläche", "Ctrl+A"},
    {&MainFormClass::mnuWinkel, "Winkel", "Ctrl+W"},
    {&MainFormClass::mnuHilfslinie, "Hilfslinie", "Ctrl+F5"},
    {&MainFormClass::mnuFarbe, "Farbe", "Ctrl+C"},
    {&MainFormClass::mnuDetail, "Detailrahmen", ""},
    {&MainFormClass::mnuKreis, "Dreiecksfunktionen", ""},
    {&MainFormClass::mnuBezier, "Bezier", ""},
    {&MainFormClass::mnuLinienzug, "Linienzug", "Ctrl+L"},
    {&MainFormClass::mnuPLattenBearb, "PLattenbearbeitung", "Ctrl+B"},
    {&MainFormClass::mnuNullpunkt, "Nullpunkt verschieben", ""},
    {&MainFormClass::mnuBem_verz, "Bemassung verziehen", ""},
    {&MainFormClass::mnuRaumfl, "Raumfläche", ""},
    {&MainFormClass::mnuGrWände, "Maßketten Grundriß", ""},
    {&MainFormClass::mnuFensterPl, "Fensterplaner", ""},
    {&MainFormClass::mnuAussen, "Außerhalb löschen", ""},
    {&MainFormClass::mnu3DFenster, "Altes 3D Fenster", ""},
    {&MainFormClass::mnuAnsicht, "Ansicht", ""},
    {&MainFormClass::mnuSchnitt, "Senkrechter Schnitt", "Ctrl+X"},
    {&MainFormClass::mnuWaage, "Waagerechter Schnitt", ""},
    {&MainFormClass::mnuUmklappung, "Umklappung", ""},
    {&MainFormClass::mnuMauerer, "Mauererhöhen", ""},
    {&MainFormClass::mnuPLatte, "Plattenansicht", ""},
    {&MainFormClass::mnuGrundriss, "Grundriss vermassen", ""},
    {&MainFormClass::mnuFensteraufmass, "Fensteraufmass", ""},
    {&MainFormClass::mnuDachfläche, "Dachfläche", ""},
    {&MainFormClass::mnuDachziegel, "Dachziegel", ""},
    {&MainFormClass::mnuGrundrissPlatte, "Grundriss Plattenansicht", ""},
    {&MainFormClass::mnuBauvorhaben, "Bauvorhaben", ""},
    {&MainFormClass::mnuAufmasse, "Aufmasse", ""},
    {&MainFormClass::mnuHolzliste, "Holzliste", "Ctrl+H"},
    {&MainFormClass::mnuWandliste, "Wandliste", ""},
    {&MainFormClass::mnuGleicheRiegel, "Wandriegel", ""},
    {&MainFormClass::mnuPlattenauf, "Plattenaufmass", ""},
    {&MainFormClass::munFensterliste, "Fensterliste", ""},
    {&MainFormClass::mnuSchnitklasse, "Schnittklasse", "Ctrl+K"},
    {&MainFormClass::mnuPaket, "Pakete", "Ctrl+P"},
    {&MainFormClass::mnuVordachschalung, "Vordachschalung", ""},
    {&MainFormClass::mnuDachschichten, "Dachschichten", ""},
    {&MainFormClass::mnuDff, "Dachflächenfenster", ""},
    {&MainFormClass::mnuVarnos, "Varnonenliste", ""},
    {&MainFormClass::mnuMattext, "Materialtexte Aktuell", "Ctrl+M"},
    {&MainFormClass::mnuMatTexteAlle, "Materialtexte Alle", ""},
    {&MainFormClass::mnuMatdef, "Materialdefinition", ""},
    {&MainFormClass::mnuMaterial, "Materialliste", ""},
    {&MainFormClass::mnuRaumfläche, "Raumflächenliste", ""},
    {&MainFormClass::mnuAngebot, "Kalkulation", ""},
    {&MainFormClass::mnuStammsätze, "Stammsätze", ""},
    {&MainFormClass::mnuFenster, "Fenster", ""},
    {&MainFormClass::mnuBildname, "Zeichnungs_info", ""},
    {&MainFormClass::mnuMenü, "Menü_fenster", ""},
    {&MainFormClass::mnuNeuesFenster, "Neues Fenster", ""},
    {&MainFormClass::mnuSprache, "Sprache", ""},
    {&MainFormClass::mnuDeutsch, "Deutsch", ""},
    {&MainFormClass::mnuEnglisch, "Englisch", ""},
    {&MainFormClass::mnuPol, "Polnisch", ""},
    {&MainFormClass::mnuFranz, "Französisch", ""},
    {&MainFormClass::mnuFlämisch, "Flämisch", ""},
    {&MainFormClass::mnuHilfe, "Hilfe", ""},
    {&MainFormClass::mnuNeues, "Neuigkeiten", ""},
    {&MainFormClass::mnuKontext, "Kontexthilfe", "F1"},
    {&MainFormClass::mnuinhalt, "Inhalt", ""},
    {&MainFormClass::mnuInfo, "Info", ""},
    {&MainFormClass::mnuPopup, "Popup", ""},
    {&MainFormClass::mnuPop_Neu, "Neu", ""},
    {&MainFormClass::mnuPop_Umbenennen, "Umbenennen", ""},
    {&MainFormClass::mnuPop_Delete, "Löschen", ""},
};

// Tool bar buttons: 0 to 12 the plan tools, 13 to 15 the storey strip (14 shown, 1,500 wide),
// 16 the "Grundriss" button, 17 to 28 the further commands, 23 the help button at the right.
constexpr float kButtonWidth = 350, kButtonHeight = 375, kButtonTop = 30, kButtonStep = 360;

float ButtonLeft(int16_t i) {
  if (i <= 12) return 60 + i * kButtonStep;
  if (i <= 16) return 60 + 13 * kButtonStep + 60;  // the storey strip and the "Grundriss" button
  return 60 + 13 * kButtonStep + 1620 + (i - 17) * kButtonStep;
}

// True when the path ends in ".zim" or ".ZIM".
bool EndsWithZim(const std::string& s) {
  return s.size() >= 4 && (s.compare(s.size() - 4, 4, ".zim") == 0 || s.compare(s.size() - 4, 4, ".ZIM") == 0);
}

// The file name after the last separator.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Switch of "Stamm.ini": on when its text is exactly "1".
bool SwitchOn(int entry) { return SettingStrings[entry] == "1"; }

void SetStartValues() {
  ToolbarHeight = 800;
  HelpContext = 101;
  WindowMode = 0;
  ActiveWindowIndex = 1;
  WindowEventsSuspended = 1000;
  StoreyCount = 1;
  ToolMenuPaintState = 200;
  NextRoomModuleNumber = 1;
  PolylineOpeningWidth = 0.5f;
  WallListDeductionLimit = 2.5f;
  RafterWidthText = "0.00";
  AlwaysOnOption = -1;
  Shadow3D = 3;
  for (int i = 0; i <= 14; ++i) MaterialListSwitches[i] = (i == 11 || i == 12) ? 0 : -1;
  MachineTransferOptions[5] = 1;
  MachineTransferOptions[12] = 3;
  MachineTransferOptions[23] = 2;
  MemberProfileTable(3, 18) = -1000;
  MemberProfileTable(2, 43) = 0;
  MemberProfileTable(3, 43) = 0.071f;
  MemberProfileTable(4, 43) = 1;
  MemberProfileTable(5, 43) = 4;
  for (int r = 3; r <= 6; ++r) ProcessingParams(r, 27) = 1;
  ProcessingParams(6, 2) = 1;
  ProcessingParams(4, 19) = 0.02f;
  ProfileToolDefaults(11, 16) = 1;
  ProfileToolDefaults(11, 20) = 1;
  WallDefaults(2, 13) = 0.071f;
  WallDefaults(14, 3) = 0.02f;
  WallDefaults(14, 4) = 0.02f;
  WallDefaults(23, 1) = 1;
  WallDefaults(5, 13) = 1;
  HliImportOptions.fill(1);
}

void ComputeDerivedColours() {
  static constexpr int kBase[16][3] = {{0, 0, 0},       {0, 150, 200},   {0, 160, 0},     {0, 160, 160},
                                       {160, 0, 0},     {160, 0, 160},   {220, 235, 0},   {255, 170, 170},
                                       {128, 128, 128}, {0, 180, 255},   {0, 255, 0},     {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {180, 180, 255}};
  const int r = ColourTable.Red[11], g = ColourTable.Green[11], b = ColourTable.Blue[11];
  for (int n = 1; n <= 15; ++n) {
    auto half = [](int a, int c) { return static_cast<int>(VbRound((a + c) / 2.0)); };
    DerivedColours[n] = platform::Rgb(half(kBase[n][0], r), half(kBase[n][1], g), half(kBase[n][2], b));
  }
}

void SwitchMenusByFeatures(forms::MDIForm1& f) {
  if (ProgramTitle == "Ormelin") f.mnuTeamViewer.SetVisible(false);
  f.mnuIfc.SetVisible(SwitchOn(101));
  f.mnuPLattenBearb.SetVisible(SwitchOn(117));
  f.bild3[28].SetVisible(SwitchOn(2));
  f.mnuMatdef.SetVisible(!SettingStrings[122].empty());
  f.mnuLeica.SetVisible(SwitchOn(104));
  if (SwitchOn(104)) {
    const double factor = ReadLeadingNumber(NormalizeNumberText(SettingStrings[105]));
    LeicaReadFactor = factor < 0.1 ? 1.0f : static_cast<float>(factor);
  }
  f.mnuIfcOeffnen.SetVisible(SwitchOn(170));
  f.mnuCdl_sp.SetVisible(SwitchOn(164));
}

void LoadLogos(forms::MDIForm1& f) {
  const std::pair<const char*, platform::PictureBox*> logos[] = {{"Logo1.bmp", &f.Picture2},
                                                                 {"Logo2.bmp", &f.Picture3},
                                                                 {"Logo3.bmp", &f.Picture4},
                                                                 {"Logo5.bmp", &f.Picture7},
                                                                 {"Logo6.bmp", &f.Picture8}};
  for (const auto& [name, box] : logos) {
    const std::string path = platform::JoinPath(MasterDataFolder, name);
    if (!platform::FileExists(path)) continue;
    if (std::optional<platform::Image> img = platform::LoadPicture(path)) {
      box->SetPicture(std::move(img));
      box->SetVisible(true);
    }
  }
}

// The count the end-of-program question compares: in the member view its work rows do not count.
int32_t ComparisonCount() {
  const int32_t count = ElementTable.Count;
  if (CurrentOverlay == 170 && WorkOverlayStart > 0 && WorkOverlayStart < count) return WorkOverlayStart;
  return count;
}

// Opens a folder in the desktop's folder window.
void OpenFolderWindow(const std::string& folder) {
  if (!FolderHasEntries(folder)) return;
  // The desktop's own folder window, started by path with the folder as its one argument.
  const std::string opener = platform::FindProgram("xdg-open");
  if (opener.empty() || platform::StartProgram(opener, {platform::HostPath(folder)}) == 0)
    platform::MsgBox("Kein Programm zum Anzeigen von Ordnern gefunden (xdg-open): " + folder,
                     platform::MbOk | platform::MbWarning, ProgramTitle);
}


}  // namespace main_window_detail

using namespace main_window_detail;

bool ModelChangedSinceSave() {
  const int32_t count = ComparisonCount();
  if (count <= 3) return false;
  return count != SavedCount || ModelChangeCount != SavedChangeCount;
}

bool AskSaveBeforeEnd() {
  if (!ModelChangedSinceSave()) return true;
  const int answer = platform::MsgBox(UiText[1350], platform::MbYesNoCancel | platform::MbQuestion, ProgramTitle);
  if (answer == platform::MbResultCancel) return false;
  if (answer == platform::MbResultYes) {
    if (ModelFaulty) {
      // A plain save refuses a faulty model without a word; the user must hear why the program
      // stays open ("Speichern unter" still saves it).
      platform::MsgBox("Die Datei ist fehlerhaft und wurde nicht gespeichert. Bitte Datensicherung öffnen "
                       "oder das Projekt mit \"Speichern unter\" unter einem neuen Namen speichern.",
                       platform::MbOk | platform::MbWarning, ProgramTitle);
      return false;
    }
    OpFlag1 = 0;
    SaveProject();
    // A save that did not happen (its file dialog cancelled, a file error) keeps the program open:
    // ending now would lose the work the user asked to keep.
    if (ModelChangedSinceSave()) return false;
  }
  return true;
}

platform::PictureBox* ToolbarButton(int32_t n) {
  forms::MDIForm1* f = MDIForm1.IfLoaded();
  // Checked before the narrowing, so that n = 65536 cannot name button 0.
  if (!f || n < 0 || n > 32767 || !f->bild3.Exists(static_cast<int16_t>(n))) return nullptr;
  return &f->bild3[static_cast<int16_t>(n)];
}

void DrawToolbarButtonPressed(int32_t n) {
  platform::PictureBox* button = ToolbarButton(n);
  if (!button) return;
  platform::PictureBox& b = *button;
  b.Cls();
  b.SetBackColor(platform::Rgb(192, 192, 192));
  b.SetDrawWidth(6);
  const platform::Color dark = platform::QBColor(8);
  b.Line(10, 10, 400, 10, dark);
  b.Line(10, 10, 10, 400, dark);
  b.Line(5, 5, 400, 5, dark);
  b.Line(5, 5, 5, 400, dark);
  b.SetDrawWidth(1);
}

void LayoutDrawingWindow() {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (!main) return;
  forms::Zeichnung1& w = DrawingWindow(1);
  const float height = main->Height() - 600 - 15.0f * MinWindowHeight - 15.0f * MenuBarHeight;
  const float width = main->Width() - 3800 - 30.0f * FrameBorderWidth - 50;
  w.Move(3800, 0, width, height);
  w.picHilfe.Move(w.picHilfe.Left(), height - w.picHilfe.Height() - 15.0f * MinWindowHeight,
                  width - 30.0f * FrameBorderWidth + 50, w.picHilfe.Height());
}

namespace forms {

MDIForm1::MDIForm1() : Form("MDIForm1", platform::FormKind::Mdi) {
  SetCaption(" Korvane ");
  Move(0, 0, 15 * 1280, 15 * 900);
  for (const MenuDesign& d : kMenus) {
    platform::Menu& m = this->*d.item;
    m.SetCaption(d.caption);
    if (d.shortcut[0] != 0) m.SetShortcut(d.shortcut);
  }
  mnuPopup.SetVisible(false);
  // Items the master data or the feature switches show.
  for (platform::Menu* m : {&mnuLog, &mnuVarnos, &mnuStatik, &mnuDxfAktuell})
    m->SetVisible(false);

  picToolbar.SetAlign(1);
  picToolbar.SetBorderStyle(0);
  picToolbar.Move(0, 0, Width(), 480);
  Frame1.SetBorderStyle(0);
  Frame1.Move(0, 0, Width() - 300, 450);
  for (int16_t i = 0; i <= 28; ++i) {
    platform::PictureBox& b = bild3.Add(i);
    b.SetBorderStyle(0);
    b.SetAutoRedraw(true);
    b.Move(ButtonLeft(i), kButtonTop, i == 14 ? 1500 : kButtonWidth, kButtonHeight);
  }
  const char* const tips[] = {" Winkel F2 ",  " Gesamtbild ", " Fläche F3 ",  " Messen F4 ",       " Linie F5 ",
                              " Stab F6 ",    " Dreieck ",    " Parallele ",  " Trimmem F8 ",      " Löschen L ",
                              "Fläche schneiden", " Rechteck F7 ", " Rechner R "};
  for (int16_t i = 0; i <= 12; ++i) bild3[i].SetToolTipText(tips[i]);
  const float after = ButtonLeft(28) + kButtonStep + 120;
  Label1.SetCaption("Folie:");
  Label1.Move(after, 90, 500, 255);
  lblfolie.SetCaption("Folie 1");
  lblfolie.Move(after + 520, 60, 900, 300);
  lblfolie.SetBorderStyle(1);
  lblfolie.SetAlignment(2);
  Combo1.SetText("Pläne");
  Combo1.Move(after + 1500, 45, 1800, 315);
  Combo1.SetVisible(false);
  cmbBelag.Move(after + 1500, 45, 1800, 315);
  cmbBelag.SetVisible(false);
  Command1.SetCaption("Klick");
  Command1.Move(after + 3400, 45, 700, 330);
  Label2.SetCaption("?");
  Label2.SetAlignment(2);
  Label2.Move(after + 4150, 60, 250, 300);
  bezeichnung17.SetCaption("Hilfe");
  bezeichnung17.Move(after + 4450, 90, 600, 255);
  bezeichnung17.SetVisible(false);
  for (platform::PictureBox* p : {&Picture2, &Picture3, &Picture4, &Picture5, &Picture7, &Picture8}) {
    p->SetBorderStyle(0);
    p->SetVisible(false);
  }
  Timer1.SetInterval(10);
  Timer1.SetEnabled(false);
  Timer2.SetInterval(60000);
  Timer2.SetEnabled(false);

  mnuBeenden.OnClick = [this] { mnuBeenden_Click(); };
  mnuDeutsch.OnClick = [this] { mnuDeutsch_Click(); };
  mnuEnglisch.OnClick = [this] { mnuEnglisch_Click(); };
  mnuPol.OnClick = [this] { mnuPol_Click(); };
  mnuFranz.OnClick = [this] { mnuFranz_Click(); };
  mnuFlämisch.OnClick = [this] { mnuFlämisch_Click(); };
  mnuTeamViewer.OnClick = [this] { mnuTeamViewer_Click(); };
  mnuStammFolder.OnClick = [this] { mnuStammFolder_Click(); };
  mnuLokal.OnClick = [this] { mnuLokal_Click(); };
  mnuBildname.OnClick = [this] { mnuBildname_Click(); };
  mnuMenü.OnClick = [this] { mnuMenü_Click(); };
  WireProjectCommands();
  WireToolbarCommands();
}

void MDIForm1::Form_Load() {
  if (ProgramTitle == "Ormelin") mnuTeamViewer.SetVisible(false);
  SetCaption(" " + ProgramTitle + " ");
  // A second load of the main window: the first one still runs unseen.
  if (ElementTable.Count > 3) {
    platform::MsgBox(UiText[1867], platform::MbOk | platform::MbWarning, ProgramTitle);
    platform::EndProgram(0);
    return;
  }
  StartStep([] {
    OpCode = 1;
    UiTextOps();
    OpCode = 4;
    UiTextLanguageOps();
  });
  StartStep([] {
    const platform::ScreenMetrics m = platform::Screen();
    FrameBorderWidth = static_cast<int16_t>(m.FrameBorderWidth);
    FrameBorderHeight = static_cast<int16_t>(m.FrameBorderHeight);
    CaptionHeight = static_cast<int16_t>(m.CaptionHeight);
    MenuBarHeight = static_cast<int16_t>(m.MenuBarHeight);
    MinWindowHeight = static_cast<int16_t>(m.MinWindowHeight);
  });
  StartStep([this] {
    SetStartValues();
    SavedCount = 2;
    HighlightBackColor = platform::Rgb(170, 220, 255);
    lblfolie.SetBackColor(HighlightBackColor);
    HelpFilePath = "\\Korvane.chm";
  });
  StartStep([this] {
    if (HasMouseWheel()) InitMouseWheel(this, -1);
  });
  StartStep([] {
    OpCode = 5;
    MasterDataOps();
    HelpContext = 101;
    WindowMode = 0;
    ActiveWindowIndex = 1;
  });
  StartStep([] {
    // The text lines grow as their users need them (each makes room for the lines it uses), so the
    // start does not build thirty thousand empty lines.
    TextLines.assign(8, std::string());
    RecordList.A.resize(20000 + 1);
    RecordList.B.resize(20000 + 1);
    RecordList.C.resize(20000 + 1);
    OpCode = 31;
    OpArg1 = static_cast<float>(ElementTable.ScratchSize + StartCapacity);
    CommandUtilityOps();
    OpArg1 = 20000;
    OpCode = 31;
    MasterDataOps();
    OpArg1 = 100;
    OpCode = 31;
    MasterDataOps();
  });
  StartStep([] {
    WriteProjectStartRows();
    WindowMode = 5;
    vovida::Form1->SetWidth(3800);
  });
  StartStep([] {
    DecideDataFolder();
    WorkFolder = MasterDataFolder = SettingsFolder = DataFolder;
    ClipboardSymbolPath = platform::JoinPath(DataFolder, "Zbiblio.lib");
  });
  StartStep([] {
    auto bytes = platform::ReadFileBytes(platform::JoinPath(SettingsFolder, "Datoffen3.txt"));
    if (!bytes) return;
    std::string text = DecodeTextFile(*bytes);
    const std::size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    if (!text.empty() && platform::FileExists(platform::JoinPath(text, "Stamm.lib"))) MasterDataFolder = text;
  });
  StartStep([] {
    OpCode = 1;
    MasterDataOps();
  });
  StartStep([] { ComputeDerivedColours(); });
  StartStep([this] { SwitchMenusByFeatures(*this); });
  StartStep([this] { LoadLogos(*this); });
  // The start rows count as the saved state of the empty model.
  SavedChangeCount = ModelChangeCount;
  // Start values of the tool panel, the menu window and the tool bar.
  StartStep([this] {
    vovida::Form1->SetWidth(3800);
    vovida::Form1->Bild5.SetVisible(false);
    vovida::frmMenü->picTooltip.SetBackColor(platform::Rgb(250, 250, 220));
    for (int16_t i : {13, 15, 16}) bild3[i].SetVisible(false);
    bild3[14].SetWidth(1500);
  });
}

void MDIForm1::Form_Activate() {
  if (WindowEventsSuspended != 1000 || FirstActivationRunning) return;
  FirstActivationRunning = true;
  StartStep([] {
    if (!EnsureKorVovida()) return;
    OpCode = 4;
    BoardObjectOps();
    OpCode = 2;
    UndoHistoryOps();
  });
  StartStep([this] {
    Frame1.SetWidth(Width() - 300);
    ProfileSide = 1;
  });
  StartStep([this] {
    const platform::Color frame = Frame1.BackColor();
    for (int16_t i = 0; i <= 13; ++i) bild3[i].SetBackColor(frame);
    for (int16_t i : {0, 1, 4, 5, 6, 11, 12, 13}) DrawToolbarIcon(i);
    for (int16_t i : {2, 3, 7, 8, 9, 10}) {
      bild3[i].SetForeColor(platform::QBColor(15));
      DrawToolbarIcon(i);
      bild3[i].SetForeColor(platform::QBColor(8));
      DrawToolbarIcon(i);
      bild3[i].SetForeColor(platform::QBColor(0));
    }
    for (int16_t i = 17; i <= 28; ++i) bild3[i].SetBackColor(frame);
    LoadToolbarPictures(*this);
    Label1.SetBackColor(frame);
    picToolbar.SetBackColor(frame);
    lblfolie.SetBackColor(HighlightBackColor);
  });
  StartStep([] {
    PlanMode = 1;
    SectionOriginX = SectionOriginY = SectionOriginZ = 0;
    SectionDirX = SectionDirY = 0;
    SectionDirZ = -1;
  });
  StartStep([] {
    PressToolbarButton(4);
    DrawStoreyButtons(2);
  });
  StartStep([] {
    forms::Form1& panel = vovida::Form1.Get();
    panel.Move(0, 3765, 3800, panel.Bild5.Top() + panel.Bild5.Height() + 400);
    ToolPanelLeft = static_cast<int32_t>(panel.Left());
    ToolPanelTop = static_cast<int32_t>(panel.Top());
    TeilungHomeLeft = panel.Left();
    TeilungHomeTop = panel.Top();
    panel.Show();
    ToolPanelPlaced = 1;
  });
  StartStep([] {
    LayoutDrawingWindow();
    forms::Zeichnung1& w = DrawingWindow(1);
    w.picFüll.SetLeft(w.Width() - 110);
    DrawingWindows[6].Apply([](forms::Zeichnung1& w) { w.picFac.SetVisible(false); });
  });
  StartStep([] { DrawingWindowCommandOps(11); });
  StartStep([] {
    ActiveWindowIndex = 1;
    ProfileToolDefaults(13, 14) = 1;
    forms::Zeichnung1& w = DrawingWindow(1);
    ScreenRefX = static_cast<float>(VbRound(w.Width() / 2.0));
    ScreenRefY = static_cast<float>(VbRound(w.Height() / 2.0));
    w.SetCaption(UiText[1864] + "1");
  });
  StartStep([this] {
    forms::bildname& info = vovida::bildname.Get();
    info.Move(0, Height() - info.Height() - 600 - 15.0f * MinWindowHeight - 15.0f * MenuBarHeight, info.Width(), info.Height());
    vovida::frmMenü->Move(0, 0, vovida::frmMenü->Width(), vovida::frmMenü->Height());
  });
  StartStep([] {
    if (ProcessingParams(1, 9) == 0) ProcessingParams(1, 9) = SettingsMatrix(1, 30) > 0 ? SettingsMatrix(1, 30) : 0.03f;
    if (ProcessingParams(2, 9) == 0) ProcessingParams(2, 9) = SettingsMatrix(2, 30) > 0 ? SettingsMatrix(2, 30) : 0.04f;
  });
  StartStep([this] {
    CurrentOverlay = 2;
    BildnameHomeLeft = vovida::bildname->Left();
    BildnameHomeTop = vovida::bildname->Top();
    forms::frmMenü& menu = vovida::frmMenü.Get();
    menu.Show();
    const float menuBottom = menu.Top() + menu.Height();
    FolieHomeTop = Form7HomeTop = Form14HomeTop = SortierHomeTop = menuBottom;
    if (EditorWindowTop == 0) {
      const float h = Height() - 600 - 15.0f * MinWindowHeight - 15.0f * MenuBarHeight;
      EditorWindowTop = menuBottom + 9105 > h ? h - 9105 : menuBottom;
    }
  });
  StartStep([] {
    forms::Zeichnung1& w = DrawingWindow(1);
    w.Show();
    WindowOpen[1] = 1;
    vovida::frmMenü->Show();
  });
  StartStep([] {
    CurrentTool = 12;
    vovida::Form1->Bezeichnung29.SetCaption(UiText[2235]);
    WindowMode = 2;
    ToolStep = 0;
    HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1);
    DrawFloorPlanMenu(1);
    WindowEventsSuspended = 0;
    RedrawView(1);
  });
  StartStep([] {
    ShowHint("", SettingsMatrix(10, 3) <= 0 ? UiText[3523] : std::string(), "", 0);
    ShowHint("", CommandLineText, "", 0);
  });
  StartStep([this] {
    // The project to open is the first argument; the command line is never cut apart by hand.
    if (CommandLineArguments.empty()) return;
    const std::string& path = CommandLineArguments.front();
    if (TextLen(path) <= 4 || !EndsWithZim(path)) return;
    ShowHint("", path, "", 0);
    HiddenRecordCount = 0;
    OpFlag1 = 0;
    dat_öff(path, 1);
  });
  WindowEventsSuspended = 0;
  FirstActivationRunning = false;
  if (!EnsureKorVovida())
    platform::MsgBox(UiText[4983], platform::MbOk | platform::MbWarning, ProgramTitle);
}

void MDIForm1::Form_Resize() {
  Frame1.SetWidth(Width() - 30.0f * FrameBorderWidth + 50);
  picToolbar.SetWidth(Width());
  if (bild3.Exists(23)) bild3[23].SetLeft(Width() - 30.0f * FrameBorderWidth - 500);
}

void MDIForm1::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  if (forms::frmMenü* menu = vovida::frmMenü.IfLoaded()) menu->picTooltip.SetVisible(false);
  if (forms::Form1* panel = vovida::Form1.IfLoaded()) panel->ToolTimer.SetEnabled(false);
  TooltipItem = -1;
}

void MDIForm1::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  // Asked before any window closes, so that Cancel leaves every window as it was.
  if (!AskSaveBeforeEnd()) Cancel = 1;
}

void MDIForm1::Form_Unload(int16_t& Cancel) {
  OpArg1 = Left();
  WriteWindowPosition();
  platform::EndProgram(0);
}

void MDIForm1::mnuBeenden_Click() {
  if (!AskSaveBeforeEnd()) return;
  platform::EndProgram(0);
}

void MDIForm1::SwitchLanguage(float code) {
  HelpContext = 119;
  SettingsMatrix(10, 3) = code;
  WriteSettingsMatrix(3);
  ReloadInterfaceTexts(code != 0);
  ResetCommand();
  if (forms::Form1* panel = vovida::Form1.IfLoaded()) panel->Unload();
  vovida::Form1->Hide();
}

void MDIForm1::mnuDeutsch_Click() { SwitchLanguage(LanguageGerman); }
void MDIForm1::mnuEnglisch_Click() { SwitchLanguage(LanguageEnglish); }
void MDIForm1::mnuPol_Click() { SwitchLanguage(LanguagePolish); }
void MDIForm1::mnuFranz_Click() { SwitchLanguage(LanguageFrench); }
void MDIForm1::mnuFlämisch_Click() { SwitchLanguage(LanguageFlemish); }

void MDIForm1::mnuTeamViewer_Click() {
  const std::string name = "teamviewerqs_de.exe";
  const std::string path = platform::JoinPath(DataFolder, name);
  if (platform::FileExists(path)) {
    const int pid = platform::StartProgram(platform::HostPath(path), {});
    if (pid > 0) {
      ShelledProcessId = pid;
      return;
    }
    platform::MsgBox("Die Datei \"" + name + "\" in \"" + DataFolder + "\" kann auf diesem System nicht gestartet werden",
                     platform::MbOk | platform::MbWarning, "TeamViewer");
    return;
  }
  platform::MsgBox("Im Unterverzeichnis \"" + DataFolder + "\" wurde die Datei \"" + name + "\" nicht gefunden",
                   platform::MbOk | platform::MbWarning, "TeamViewer");
}

void MDIForm1::mnuStammFolder_Click() { OpenFolderWindow(MasterDataFolder); }
void MDIForm1::mnuLokal_Click() { OpenFolderWindow(DataFolder); }

void MDIForm1::mnuBildname_Click() {
  forms::bildname& info = vovida::bildname.Get();
  if (BildnameHomeTop >= 0 && !info.Visible()) info.Move(BildnameHomeLeft, BildnameHomeTop, info.Width(), info.Height());
  info.Show();
  info.SetFocus();
  BildnameShownFromMenu = true;
}

void MDIForm1::mnuMenü_Click() {
  forms::frmMenü& menu = vovida::frmMenü.Get();
  menu.Show();
  menu.SetFocus();
}

void MDIForm1::dat_öff(const std::string& path, int32_t mode) { OpenProjectCommand(mode, path); }

}  // namespace forms

bool RunProgramStart(int argc, const char* const* argv) {
  // The texts of the question before the main window builds the table.
  if (UiText[4870].empty()) {
    OpCode = 1;
    UiTextOps();
  }
  OpCode = 0;
  IsProcessRunning(ProgramExecutableName);
  if (OpCode > 1) {
    const int answer = platform::MsgBox(UiText[4870], platform::MbOkCancel | platform::MbQuestion, UiText[4871]);
    if (answer == platform::MbResultCancel) return false;
  }
  if (ProgramFolder.empty()) ProgramFolder = platform::ExecutableFolder();
  if (DefaultDataFolder.empty()) DefaultDataFolder = FindDefaultDataFolder();
  ProgramTitle = platform::FileExists(platform::JoinPath(ProgramFolder, "ormelin.bmp")) ? "Ormelin" : "Korvane";
  CommandLineArguments.clear();
  CommandLineText.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i] ? argv[i] : "";
    CommandLineArguments.push_back(a);
    if (!CommandLineText.empty()) CommandLineText += ' ';
    CommandLineText += a.find(' ') != std::string::npos ? "\"" + a + "\"" : a;
  }
  InitUserDataFolder();
  const float left = OpArg1;
  MDIForm1->SetLeft(LeftOnAScreen(left, MDIForm1->Width()));
  MDIForm1->Show();
  return true;
}

void ShowLoadPlanMenu(bool visible) {
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) main->mnuLadePlan.SetVisible(visible);
}

void EnableAutoSaveTimer(bool enabled) {
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) main->Timer2.SetEnabled(enabled);
}

}  // namespace vovida
