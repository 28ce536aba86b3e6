#include "walls/build_up_dialog.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/param_block.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/work_registers.h"
#include "walls/build_up_apply.h"
#include "walls/build_up_catalogue.h"
#include "walls/build_up_preview.h"

namespace vovida {
namespace build_up_dialog {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

constexpr platform::Color kSelected = platform::Rgb(0, 0, 100);
constexpr platform::Color kCore = platform::Rgb(255, 230, 255);
constexpr platform::Color kCoreThickness = platform::Rgb(255, 225, 255);
constexpr platform::Color kError = platform::Rgb(255, 160, 160);

// Layer kinds carry "_Ext" or "_Int" when a material database is set up or the walls' setting asks.
bool InternalExternalNames() { return !SettingStrings[122].empty() || SettingStrings[198] == "1"; }

}  // namespace build_up_dialog

using namespace build_up_dialog;

namespace forms {

BuildUpDialog::BuildUpDialog(std::string name, platform::CommandButton& clearLayer, platform::CommandButton& clearSlot,
                             platform::Label& hint)
    : Form(std::move(name)), clearLayer_(clearLayer), clearSlot_(clearSlot), hint_(hint), walls_(Name() == "Form15") {
  SetBorderStyle(3);
  Move(0, 0, 12000, 7800);
  fpSpread2.Move(120, 1200, 8000, 3400);
  fpSpread1.Move(120, 5000, 8000, 1900);
  fpSpread3.Move(120, 4650, 8000, 330);
  Picture3.Move(8300, 4650, 1500, 200);
  Label1.Move(120, 4700, 3000, 255);
  Label3.Move(120, 900, 3000, 255);
  Label4.Move(120, 120, 1500, 255);
  Label5.Move(1700, 120, 4000, 255);
  chkExtern.Move(8300, 5000, 1500, 255);
  Command6.Move(10300, 6600, 1500, 400);
  Command11.Move(10300, 6100, 1500, 400);
  Command4.Move(8300, 6600, 1500, 400);
  Command5.Move(8300, 1200, 1500, 400);
  Command6.SetCaption("Ok");
  fpSpread1.OnCellClick = [this](int32_t c, int32_t r) { ColourTable_Click(c, r); };
  fpSpread1.OnCellChange = [](int32_t, int32_t) { WorkLong12 = 1; };
  fpSpread2.OnCellClick = [this](int32_t c, int32_t r) { LayerGrid_Click(c, r); };
  fpSpread2.OnCellChange = [this](int32_t c, int32_t r) { LayerGrid_Change(c, r); };
  fpSpread3.OnCellChange = [this](int32_t, int32_t) { SlotEditor_Change(); };
  Command6.OnClick = [this] { Command6_Click(); };
  Command11.OnClick = [this] { Command11_Click(); };
  Command4.OnClick = [this] { Command4_Click(); };
  Command5.OnClick = [this] { cmdSp_Click(); };
  fpSpread4.Move(10000, 1950, 1900, 3750);
  cmdSp.Move(10000, 120, 900, 330);
  cmdNeu.Move(10950, 120, 900, 330);
  cmdSp_un.Move(10000, 480, 900, 330);
  cmdUm.Move(10950, 480, 900, 330);
  cmdlösch.Move(10000, 840, 900, 330);
  Command7.Move(8300, 2200, 1500, 400);
  cmdSp.OnClick = [this] { cmdSp_Click(); };
  cmdNeu.OnClick = [this] { cmdNeu_Click(); };
  cmdSp_un.OnClick = [this] { cmdSp_un_Click(); };
  Command7.OnClick = [this] { cmdSp_un_Click(); };
  cmdUm.OnClick = [this] { cmdUm_Click(); };
  cmdlösch.OnClick = [this] { cmdlösch_Click(); };
  cmbDir.SetStyle(2);
  cmbDir2.SetStyle(2);
  cmbDir.Move(10000, 1200, 1500, 315);
  cmbDir2.Move(10000, 1560, 1500, 315);
  cmdOrdner.Move(11550, 1200, 350, 315);
  cmdOrdner2.Move(11550, 1560, 350, 315);
  cmdOrdner.SetCaption("...");
  cmdOrdner2.SetCaption("...");
  cmbDir.OnClick = [this] { cmbDir_Click(); };
  cmbDir2.OnClick = [this] { cmbDir2_Click(); };
  cmdOrdner.OnClick = [this] { cmdOrdner_Click(); };
  cmdOrdner2.OnClick = [this] { cmdOrdner2_Click(); };
  fpSpread4.OnCellClick = [this](int32_t c, int32_t r) { CatalogueGrid_Click(c, r); };
  fpSpread4.OnLeaveCell = [this](int32_t c, int32_t r, int32_t nc, int32_t nr, bool&) { CatalogueGrid_LeaveCell(c, r, nc, nr); };
}

BuildUpFamily BuildUpDialog::Family() const {
  return walls_ ? BuildUpFamily::Wall : RoofPlanTool == 26 ? BuildUpFamily::Ceiling : BuildUpFamily::Roof;
}

int BuildUpDialog::TitleText() const {
  const BuildUpFamily f = Family();
  return f == BuildUpFamily::Wall ? 3460 : f == BuildUpFamily::Ceiling ? 4402 : 4405;
}

std::string BuildUpDialog::EntryPath() const { return platform::JoinPath(EntryFolder, CurrentName + ".ss"); }

void BuildUpDialog::Form_Load() {
  if (DialogOpenFlag != 0) return;
  const BuildUpFamily f = Family();
  const bool ceiling = f == BuildUpFamily::Ceiling;
  SetCaption(T(walls_ ? 913 : ceiling ? 4402 : 4405));
  Command11.SetCaption(T(walls_ ? 914 : ceiling ? 4403 : 4406));
  Label1.SetCaption(T(walls_ ? 934 : ceiling ? 4404 : 4407));
  Label3.SetCaption(T(walls_ ? 2512 : 4408));
  Label4.SetCaption(T(2511));
  cmdSp.SetCaption(T(923).empty() ? "Speichern" : T(923));
  cmdNeu.SetCaption("Neu");
  cmdSp_un.SetCaption("Speichern unter");
  Command7.SetCaption("Speichern unter");
  cmdUm.SetCaption(T(926));
  cmdlösch.SetCaption("Löschen");
  Command4.SetCaption(T(924).empty() ? "Speichern" : T(924));
  Command5.SetCaption(T(923).empty() ? "Speichern" : T(923));
  clearLayer_.SetCaption(T(4338));
  clearSlot_.SetCaption(T(54));
  hint_.SetCaption(T(933));
  chkExtern.SetCaption("Extern");
  chkExtern.SetVisible(InternalExternalNames());
  clearSlot_.SetVisible(false);
  clearLayer_.SetVisible(false);
  fpSpread3.SetVisible(false);
  Picture3.SetVisible(false);
  WorkLong12 = WorkLong13 = 0;
  WorkLong10 = 2;

  SetUpColourTable(fpSpread1);
  fpSpread3.SetMaxRows(1);
  fpSpread3.SetMaxCols(5);
  const int heads[5] = {939, 953, 954, 955, 956};
  for (int32_t c = 1; c <= 5; ++c) fpSpread3.SetText(c, 0, T(heads[c - 1]));
  for (int32_t c = 2; c <= 5; ++c) fpSpread3.SetCellType(c, 1, platform::CellType::Number, 3);
  LoadColourTable(fpSpread1, f);
  for (int32_t c : {1, 6, 11, 16})
    fpSpread1.Format(c, 1, c, 7, [](platform::CellStyle& s) { s.type = platform::CellType::StaticText; });
  SetUpLayerGrid(fpSpread2, f);

  // The catalogue root with its first entry when it is missing; the folder lists and the catalogue
  // list stand on the folders and the entry of the last opening (ceilings and roofs share them).
  if (!walls_) CeilingRoofCatalogueSlot = 0;
  CatalogueRoot = FirstLevelFolder = EntryFolder = BuildUpCatalogueRoot(f);
  if (!platform::FolderExists(CatalogueRoot)) {
    platform::CreateFolders(CatalogueRoot);
    const std::string first(BuildUpFirstEntryName(f));
    CurrentName = first.substr(0, first.size() - 3);
    if (platform::FolderExists(CatalogueRoot)) SaveBuildUpEntry(fpSpread2, fpSpread1, EntryPath());
    FolderIndex(1) = FolderIndex(2) = EntryIndex() = 0;
  }
  OpText.clear();
  OpCode = 1;
  OpFlag1 = 0;
  Dir1_Refresh();
  FirstLevelFolder = FolderIndex(1) == 0 ? CatalogueRoot : platform::JoinPath(CatalogueRoot, cmbDir.Text());
  OpText.clear();
  OpCode = 1;
  Dir2_Refresh();
  EntryFolder = FolderIndex(2) == 0 ? FirstLevelFolder : platform::JoinPath(FirstLevelFolder, cmbDir2.Text());
  OpText.clear();
  OpCode = 1;
  OpFlag1 = 0;
  File1_Refresh();
  if (!CurrentName.empty()) LoadBuildUpEntry(fpSpread2, EntryPath(), f);
  Check_Staerke();
}

void BuildUpDialog::Form_Unload(int16_t& Cancel) {
  if (WorkLong13 > 0 &&
      platform::MsgBox(T(957), platform::MbOkCancel | platform::MbQuestion, T(3460)) == platform::MbResultCancel) {
    Cancel = 1;
  }
}

void BuildUpDialog::RestoreNameColours() {
  for (int32_t r = 1; r <= BuildUpLayerCount; ++r) {
    fpSpread2.SetBackColor(1, r, r == BuildUpCoreLayer ? kCore : platform::QBColor(15));
    fpSpread2.SetForeColor(1, r, platform::QBColor(0));
  }
}

void BuildUpDialog::SetHint(bool layerSelected) {
  hint_.SetForeColor(platform::QBColor(layerSelected ? 12 : 0));
  clearLayer_.SetVisible(layerSelected);
}

void BuildUpDialog::ColourTable_Click(int32_t c, int32_t r) {
  if (c < 1 || r < 1) return;
  WorkLong15 = 4711;
  WorkLong8 = c, WorkLong9 = r;
  fpSpread3.SetVisible(true);
  clearSlot_.SetVisible(true);
  Picture3.SetVisible(true);
  const int colour = c == 1 || c == 11 ? r - 1 : r + 7;
  Picture3.Cls();
  Picture3.Line(80, 100, 1400, 100, platform::QBColor(colour));
  const std::string slot = fpSpread1.Text(c, r);
  std::string name = slot;
  if (InternalExternalNames()) name += chkExtern.Value() == 1 ? "_Ext" : "_Int";
  fpSpread3.SetText(1, 1, slot);
  for (int32_t k = 1; k <= 4; ++k) fpSpread3.SetText(k + 1, 1, fpSpread1.Text(c + k, r));
  WorkLong15 = 0;
  fpSpread3.SetActiveCell(1, 1);
  if (WorkLong10 == 1) {
    fpSpread2.SetText(1, WorkLong11, name);
    Check_Staerke();
    RestoreNameColours();
    WorkLong13 = 1;
    fpSpread2.SetActiveCell(2, WorkLong11);
    WorkLong10 = 2;
    SetHint(false);
  }
}

void BuildUpDialog::LayerGrid_Click(int32_t c, int32_t r) {
  WorkLong10 = c, WorkLong11 = r;
  RestoreNameColours();
  if (c == 1 && r >= 1 && r <= BuildUpLayerCount) {
    fpSpread2.SetBackColor(1, r, kSelected);
    fpSpread2.SetForeColor(1, r, platform::QBColor(15));
    SetHint(true);
  } else {
    SetHint(false);
  }
}

void BuildUpDialog::LayerGrid_Change(int32_t c, int32_t) {
  WorkLong13 = 1;
  if (c == 2) Check_Staerke();
}

void BuildUpDialog::SlotEditor_Change() {
  if (WorkLong15 == 4711 || WorkLong8 < 1 || WorkLong9 < 1) return;
  fpSpread1.SetCellType(WorkLong8, WorkLong9, platform::CellType::Edit);
  for (int32_t k = 0; k <= 4; ++k) fpSpread1.SetText(WorkLong8 + k, WorkLong9, fpSpread3.Text(1 + k, 1));
  WorkLong12 = 1;
}

void BuildUpDialog::ClearSlot_Click() {
  if (WorkLong15 == 4711) return;
  fpSpread3.SetText(1, 1, WorkLong8 > 6 ? "- - - - -" : "--------");
  SlotEditor_Change();
}

void BuildUpDialog::ClearLayer_Click() {
  if (WorkLong10 != 1) return;
  fpSpread2.SetText(1, WorkLong11, "");
  RestoreNameColours();
  Check_Staerke();
  WorkLong10 = 2;
  SetHint(false);
  WorkLong13 = 1;
}

void BuildUpDialog::Check_Staerke() {
  for (int32_t r = 1; r <= BuildUpLayerCount; ++r) {
    const platform::Color plain = r == BuildUpCoreLayer ? kCoreThickness : platform::QBColor(15);
    platform::Color c = plain;
    if (!fpSpread2.IsEmpty(1, r)) {
      if (fpSpread2.IsEmpty(2, r)) c = kError;
      else if (LayerGridNumber(fpSpread2, 2, r) < 0.01f) c = kError;
    }
    fpSpread2.SetBackColor(2, r, c);
  }
}

void BuildUpDialog::Command6_Click() {
  const int text = WorkLong12 == 1 ? 936 : WorkLong13 == 1 ? 937 : 0;
  if (text != 0 &&
      platform::MsgBox(T(text), platform::MbOkCancel | platform::MbQuestion, T(TitleText())) == platform::MbResultCancel)
    return;
  ApplyLayerGrid(fpSpread2, fpSpread1, Family());
  WorkLong13 = 0;  // asked above; closing does not ask again
  Unload();
}

void BuildUpDialog::Command11_Click() {
  const int text = WorkLong12 == 1 ? 936 : WorkLong13 == 1 ? 937 : 0;
  if (text != 0 &&
      platform::MsgBox(T(text), platform::MbOkCancel | platform::MbQuestion, T(TitleText())) == platform::MbResultCancel)
    return;
  SwitchOffBuildUp(Family());
  WorkLong13 = 0;
  Unload();
}

void BuildUpDialog::Command4_Click() {
  const std::string path = BuildUpColourFile(Family());
  if (!fpSpread1.SaveToFile(path)) {
    platform::MsgBox("Die Datei konnte nicht gespeichert werden:\n" + path, platform::MbOk | platform::MbWarning);
    return;
  }
  WorkLong12 = 0;
}

void BuildUpDialog::cmdSp_Click() {
  if (CurrentName.empty()) return;
  if (SaveBuildUpEntry(fpSpread2, fpSpread1, EntryPath())) WorkLong13 = 0;
}

Form15::Form15() : BuildUpDialog("Form15", Command12, Command13, Label2) {
  Command12.Move(8300, 1700, 1500, 400);
  Command13.Move(8300, 5400, 1500, 400);
  Label2.Move(3300, 900, 3000, 255);
  Command12.OnClick = [this] { ClearLayer_Click(); };
  Command13.OnClick = [this] { ClearSlot_Click(); };
}

frmDeckdef::frmDeckdef() : BuildUpDialog("frmDeckdef", Command8, Command9, Label5) {
  Command8.Move(8300, 1700, 1500, 400);
  Command9.Move(8300, 5400, 1500, 400);
  Command8.OnClick = [this] { ClearLayer_Click(); };
  Command9.OnClick = [this] { ClearSlot_Click(); };
}

}  // namespace forms
}  // namespace vovida
