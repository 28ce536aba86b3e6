#include "shell/master_data_ops.h"

#include <algorithm>

#include "editing/command_utility.h"
#include "geometry/member_processings.h"
#include "model/current_element.h"
#include "roof/profile_marks.h"
#include "shell/command_ui.h"
#include "walls/customer_settings_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "state/view_definitions.h"
#include "machines/pba_settings.h"
#include "machines/polyline_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "base/text.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "base/number_text.h"
#include "platform/color.h"
#include "platform/files.h"
#include "state/command_state.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "shell/menu_window.h"
#include "shell/merge_elements.h"
#include "shell/name_list_ops.h"
#include "shell/project_commands.h"
#include "state/selection.h"
#include "shell/tool_panel.h"
#include "shell/user_data_folder.h"

namespace vovida {
namespace master_data_detail {

// A setting rounded to a 16-bit whole number: NaN gives 0, values beyond the range stop at its ends
// (a damaged settings file must not overflow the conversion).
int16_t ClampedInt16(double v) { return static_cast<int16_t>(std::clamp(VbRoundInt32(v), -32768, 32767)); }

struct SchemeColour {
  std::uint8_t red, green, blue;
};
// Colours of the schemes 2 to 10.
constexpr SchemeColour SchemeColours[] = {{255, 255, 255}, {217, 232, 242}, {215, 235, 255},
                                          {200, 235, 245}, {200, 255, 240}, {255, 220, 240},
                                          {255, 255, 200}, {200, 200, 200}, {170, 170, 170}};

void DecideColourScheme() {
  const float cell = SettingsMatrix(6, 9);
  double scheme = VbRound(cell);
  if (!(scheme >= 0)) scheme = 0;  // below 0, or not a number
  if (scheme > 10) scheme = 10;
  if (scheme == 1) scheme = 0;
  ColourScheme = static_cast<std::uint8_t>(scheme);
  if (ColourScheme != 0) {
    const SchemeColour& c = SchemeColours[ColourScheme - 2];
    SchemeRed = c.red;
    SchemeGreen = c.green;
    SchemeBlue = c.blue;
  }
}

// The scheme colour on the menu window, the tool panel and the main window with their plain
// controls and named pictures.
void ColourTheWindows() {
  forms::frmMenü& menu = frmMenü.Get();
  ApplyColourScheme(menu);
  menu.gaubebild.SetBackColor(menu.BackColor());
  menu.Picture1.SetBackColor(menu.BackColor());
  forms::Form1& panel = Form1.Get();
  ApplyColourScheme(panel);
  for (platform::PictureBox* p : {&panel.Bild4, &panel.Bild5, &panel.Bild6, &panel.Bild8, &panel.Bild10,
                                  &panel.Bild12, &panel.Picture1, &panel.Picture2, &panel.Picture3, &panel.stab_bild})
    p->SetBackColor(panel.BackColor());
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) ApplyColourScheme(*main);
}

void RebuildLanguage() {
  const float language = SettingsMatrix(10, 3);
  if (!(language >= 1 && language <= 10)) return;
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
  ReloadInterfaceTexts(true);
}

// The sign setting (7,1) keeps only the values 0.5, 1, 2, 3 and their negatives.
void NormaliseSignSetting() {
  float& v = SettingsMatrix(7, 1);
  for (float allowed : {0.5f, 1.0f, 2.0f, 3.0f})
    if (v == allowed || v == -allowed) return;
  v = v > 0 ? 1.0f : -1.0f;
}

void SetBoardColours(int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2, int16_t b2, int16_t r3,
                     int16_t g3, int16_t b3) {
  BoardColourTriples = {0, r1, g1, b1, r2, g2, b2, r3, g3, b3};
}

void ApplyConstructionKind() {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  const float kind = SettingsMatrix(6, 26);
  if (kind == 1) {
    // The room-module customer profiles; the batten offset stays 0.
    LoadCustomerSettingsFile();
    SetBoardColours(255, 255, 255, 255, 255, 255, 255, 255, 255);
    if (main) main->mnuLog.SetVisible(true);
  } else if (kind == 2) {
    SetBoardColours(57, 164, 215, 255, 255, 255, 57, 164, 215);
    const char* const names[] = {"Stellbrett", "Blendbrett", "Füllholz", "Fuss Schw.", "DAB",
                                 "Ringb.",     "Eckpf.",     "Zwisch.pf.", "Varnonen"};
    for (int i = 0; i < 9; ++i) UiText[992 + i] = names[i];
    const std::pair<int, int> copies[] = {{998, 1730}, {999, 1729}, {1000, 1728}, {992, 803},  {993, 2472},
                                          {994, 2467}, {995, 2466}, {996, 804},   {997, 2473}, {998, 2474},
                                          {999, 2475}, {1000, 805}};
    for (const auto& [from, to] : copies) UiText[to] = UiText[from];
    if (main) main->mnuVarnos.SetVisible(true);
  } else {
    const int16_t g = kind == 4 ? 128 : 255;
    SetBoardColours(g, g, 255, g, g, 255, g, g, 255);
  }
}

void ApplyUnitFactor() {
  UnitFactor = 1.0;
  const float code = SettingsMatrix(9, 1);
  if (code > 0) UnitFactor = code == 3 ? 0.001 : code == 2 ? 0.01 : 1.0;
}

int16_t ScaledComponent(float v) { return ClampedInt16(v * 1000.0); }

void SetColourEntry(int entry, double r, double g, double b) {
  ColourTable.Red[entry] = ClampedInt16(r);
  ColourTable.Green[entry] = ClampedInt16(g);
  ColourTable.Blue[entry] = ClampedInt16(b);
}

void FillColourTable() {
  const auto& m = SettingsMatrix;
  if (m(8, 34) < 0 && m(8, 35) < 0 && m(8, 36) < 0) {
    SetColourEntry(1, m(13, 1) * 1000.0, m(14, 1) * 1000.0, m(15, 1) * 1000.0);
    SetColourEntry(2, m(10, 1) * 1000.0, m(11, 1) * 1000.0, m(12, 1) * 1000.0);
    SetColourEntry(3, 202.5, 112.5, 112.5);
    SetColourEntry(4, 157.5, 0, 0);
    SetColourEntry(5, 180, 180, 135);
    SetColourEntry(6, 112.5, 112.5, 67.5);
    SetColourEntry(7, 225, 225, 225);
    SetColourEntry(8, 135, 135, 135);
    SetColourEntry(9, 1, 1, 1);
  } else {
    // Stored: red, green and blue of entries 1 to 9 in the cells of columns 34 to 37.
    const int cells[10][3][2] = {{},
                                 {{8, 34}, {9, 34}, {10, 34}},
                                 {{11, 34}, {12, 34}, {13, 34}},
                                 {{14, 34}, {15, 34}, {8, 37}},
                                 {{8, 35}, {9, 35}, {10, 35}},
                                 {{11, 35}, {12, 35}, {13, 35}},
                                 {{14, 35}, {15, 35}, {9, 37}},
                                 {{8, 36}, {9, 36}, {10, 36}},
                                 {{11, 36}, {12, 36}, {13, 36}},
                                 {{14, 36}, {15, 36}, {10, 37}}};
    for (int e = 1; e <= 9; ++e)
      SetColourEntry(e, m(cells[e][0][0], cells[e][0][1]), m(cells[e][1][0], cells[e][1][1]),
                     m(cells[e][2][0], cells[e][2][1]));
    Shadow3D = ClampedInt16(m(11, 37));
  }
  ColourTable.Red[11] = ScaledComponent(m(10, 1));
  ColourTable.Green[11] = ScaledComponent(m(11, 1));
  ColourTable.Blue[11] = ScaledComponent(m(12, 1));
  ColourTable.Red[10] = ScaledComponent(m(13, 1));
  ColourTable.Green[10] = ScaledComponent(m(14, 1));
  ColourTable.Blue[10] = ScaledComponent(m(15, 1));
}

int Component(int16_t v) { return v > 255 ? 255 : v < 0 ? 0 : v; }

void ColourTheDrawingWindows() {
  const platform::Color back =
      platform::Rgb(Component(ColourTable.Red[10]), Component(ColourTable.Green[10]), Component(ColourTable.Blue[10]));
  // Windows that wait for their first use take the colour then.
  for (std::size_t slot = 1; slot <= 5; ++slot)
    DrawingWindows[slot].Apply([back](forms::Zeichnung1& w) { w.SetBackColor(back); });
}

// Lines 2 to 5 of "Datoffen.txt": the recent files; 6 to 9 the firm texts and the project folder.
std::vector<std::string> ReadRecentFileTexts() {
  const std::string path = platform::JoinPath(SettingsFolder, "Datoffen.txt");
  if (!platform::FileExists(path)) return {};
  auto lines = ReadTextFileLines(path, 101);
  if (!lines) return {};
  auto line = [&](std::size_t n) { return n <= lines->size() ? (*lines)[n - 1] : std::string(); };
  RecentFiles = {line(2), line(3), line(4), line(5)};
  FirmName = line(6);
  UserFirmTown = line(7);
  FirmText2 = line(8);
  DefaultProjectFolder = line(9);
  return *lines;
}

void ReadLibrarySelections() {
  auto lines = ReadTextFileLines(platform::JoinPath(MasterDataFolder, "Datoffen2.txt"), 3);
  if (!lines) return;
  // A number that does not fit the 16-bit selection leaves it as it is.
  // A line the file does not hold leaves its selection as it is.
  auto set = [&](std::size_t i, int16_t& target) {
    if (i >= lines->size()) return;
    const double v = VbRound(ReadLeadingNumber(TextTrim((*lines)[i])));
    if (v >= -32768.0 && v <= 32767.0) target = static_cast<int16_t>(v);
  };
  set(0, LibraryDir1Selection[0]);
  set(1, LibraryDir2Selection[0]);
  set(2, LibraryFileSelection[0]);
}

void ShowRecentFileMenu(const std::vector<std::string>& lines) {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (!main) return;
  auto line = [&](std::size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); };
  platform::Menu* items[] = {&main->mnuAkt_dat, &main->mnuAkt_dat1, &main->mnuAkt_dat2, &main->mnuAkt_dat3};
  if (line(2).empty()) {
    main->mnu2.SetVisible(false);
    for (platform::Menu* m : items) m->SetVisible(false);
    return;
  }
  main->mnu2.SetVisible(true);
  bool hiding = false;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string text = line(i + 2);
    if (text.empty()) hiding = true;
    if (hiding) {
      items[i]->SetVisible(false);
    } else {
      items[i]->SetCaption(text);
      items[i]->SetVisible(true);
    }
  }
}

void LoadMasterData() {
  // The master data are loaded at the start: the drawing windows besides the first are made when
  // first used, with what the start-up does to them.
  WaitForDrawingWindowsOfTheStart();
  StammLibPath = platform::JoinPath(MasterDataFolder, "Stamm.lib");
  LoadSettings();
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (main) {
    main->mnuTreppe.SetVisible(!SettingStrings[1].empty());
    main->mnuArcon.SetEnabled(SettingStrings[41] == "1");
  }
  if (SettingStrings[117] == "1") PbaOptions[24] = 1;
  DecideColourScheme();
  ColourTheWindows();
  RebuildLanguage();
  NormaliseSignSetting();
  CustomerBattenOffset = 0;
  CustomerDisplaySettings[1] = 1;
  ApplyConstructionKind();
  ApplyUnitFactor();
  if (main) main->mnuStatik.SetVisible(true);
  WorkFolder = DataFolder;
  PrintSheetOptions = 12;
  if (SettingsMatrix(2, 2) == 1) PrintSheetOptions += 2;
  if (SettingsMatrix(3, 2) == 1) PrintSheetOptions += 1;
  FillColourTable();
  ColourTheDrawingWindows();
  OpCode = 3;
  NameListOps();
  const std::vector<std::string> recent = ReadRecentFileTexts();
  // From here every failing step is skipped.
  try {
    ReadLibrarySelections();
  } catch (...) {
  }
  try {
    ShowHint("", UiText[3523], "", 0);
  } catch (...) {
  }
  try {
    ShowRecentFileMenu(recent);
  } catch (...) {
  }
}

void ResetToEmptyProject() {
  SectionOriginX = SectionOriginY = SectionOriginZ = SectionDirX = SectionDirY = 0;
  SectionDirZ = -1;
  ToolAngle = 0;
  ViewScale = 0;
  ViewOriginX = ViewOriginY = 0;
  CurrentOverlay = 2;
  OverlaySwitchMarker = 1;
  FitZoom = 200010;
  ComponentFlagA = ComponentFlagB = 0;
  for (int32_t slot = 2; slot <= 5; ++slot) WindowOpen[slot] = 0;
  UndoExchangeCounters.fill(0);
  ActiveWindowIndex = 1;
  PlanMode = 1;
  View3DDisplayFilter = 0;
  CurrentRoofLayerRow = 0;
  PrintDialogFolder.clear();
  ProjectPath.clear();
  ModelFaulty = false;
  WindowMode = 2;
  HeaderSpare = 0;
  CurrentDrawingLayer = 0;
  PickDX = PickDY = 0;
  SnapX = SnapY = 0;
  ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0;
  PolylineBufferLength = 0;
  ElementTable.ScratchEnd = ElementTable.ScratchEnd2 = 0;
  ViewDistance = 1000;
  StoreyCount = 1;
  StoreyHeights[1] = StoreyHeights[2] = 0;
  CurrentParam = 0;
  TextDialogSizeIndex = 1;
  TextDialogSize = 8.0f;
  HasBasement = 0;
  PointBufferImportEnd = 0;
  RoomModuleImport = 0;
  CurrentRefRecord = CurrentOwnerRecord = 0;
  PickedX = PickedY = 0;
  ToolSide = -1;
  DimensionValueSlot = 1;
  ProfileSide = 1;
  ProfileViewSwitches = {1, 1, 1};
  OverlayCount = 2;
  RafterEndCutKind = 0;
  CurrentStorey = 1;
  for (int slot = 1; slot <= 7; ++slot) ProjectPresets[slot] = 999;
  ProjectPresets[8] = 1000;
  WallRailsInTimberList = 1;
  NotchDepth = 1000;
  ProjectDataDialogState = 0;
  ProjectClient.clear();
  ProjectName.clear();
  ProjectTown.clear();
  ProjectStreet.clear();
  SavedViewScale = 0;
  ViewEdgeX = ViewEdgeY = ViewEdgeX2 = ViewEdgeY2 = 0;
  MeasureKindSelection = SavedMeasureKindSelection = 1008;
  MeasureMode = 8;
  SavedKindSelection = 1008;
  View3DX = View3DY = View3DZ = 0;
  ProfileDefaultDepth = 0.365f;
  ProjectDefaultHeight = 1;
}

// Codes 13 and 14: the floor plan's derived state after a change of what is visible, or (14) after
// an undo or redo step.
void RefreshFloorPlan(bool afterUndo) {
  if (CurrentOverlay != 2) return;
  ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0;
  if (CurrentStorey == StoreyCount || CurrentStorey == 0) UpdateProfileMarks(1, 0, 0);
  OpCode = 2;
  OpArg2 = 0;
  RefreshMemberProcessings();
  OpCode = afterUndo ? 15 : 1;
  BoardObjectOps();
  OpCode = 5;
  DrawPolylines();
  OpCode = 12;
  CurrentElementOps();
  OpCode = 11;
  CommandUtilityOps();
}

}  // namespace master_data_detail

void ReloadInterfaceTexts(bool languageFile) {
  OpCode = 1;
  UiTextOps();
  if (languageFile) {
    OpCode = 2;
    UiTextOps();
  }
  OpCode = 4;
  UiTextLanguageOps();
  OpCode = 3;
  UiTextOps();
}

void MasterDataOps() {
  using namespace master_data_detail;
  const float code = OpCode;
  if (code == 1) {
    LoadMasterData();
  } else if (code == 3) {
    // The overlap length of [OpPoint1X, OpPoint2X] and [OpPoint3X, OpPoint4X] (either order).
    const float upper = std::min(std::max(OpPoint1X, OpPoint2X), std::max(OpPoint3X, OpPoint4X));
    const float lower = std::max(std::min(OpPoint1X, OpPoint2X), std::min(OpPoint3X, OpPoint4X));
    OpArg1 = upper - lower > 0 ? upper - lower : 0.0f;
  } else if (code == 5) {
    ResetToEmptyProject();
  } else if (code == 4) {
    MergeMarkedElements();
  } else if (code == 6) {
    MarkedSetToSymbolLines();
  } else if (code == 12) {
    if (SavedUpperZoneEnd >= 0 || SavedUpperZoneEnd2 >= 0)
      ElementTable.UpperZoneNext = std::max(SavedUpperZoneEnd, SavedUpperZoneEnd2);
    if (SavedUpperZoneEnd >= 0) ElementTable.UpperZoneEnd = SavedUpperZoneEnd;
    if (SavedUpperZoneEnd2 >= 0) ElementTable.UpperZoneEnd2 = SavedUpperZoneEnd2;
    SavedUpperZoneEnd = SavedUpperZoneEnd2 = -1;
  } else if (code == 13 || code == 14) {
    RefreshFloorPlan(code == 14);
  } else if (code == 31) {
    SetUndoCapacity(VbRoundInt32(OpArg1));
  } else if (code == 32) {
    EnsureUndoCapacity();
  }
}

}  // namespace vovida
