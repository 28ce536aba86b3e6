// The catalogue list of the build-up definition dialogs and its entry commands.
#include <algorithm>
#include <string>

#include "base/param_block.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/files.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/project_state.h"
#include "state/work_registers.h"
#include "walls/build_up_catalogue.h"
#include "walls/build_up_dialog.h"
#include "walls/build_up_preview.h"
#include "walls/upcalls.h"

namespace vovida {
namespace build_up_catalogue_list {

const std::string& Ui(int n) { return UiText[static_cast<size_t>(n)]; }

constexpr platform::Color kCurrent = platform::Rgb(200, 240, 255);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

void RemoveIfThere(const std::string& path) {
  if (platform::FileExists(path)) platform::RemoveFile(path);
}

const char* const kNameExists = "Der Name existiert bereits.";

// Whether a folder holds a catalogue entry file.
bool HoldsEntries(const std::string& folder) {
  for (const std::string& file : platform::ListFolder(folder))
    if (IsBuildUpEntryFile(file)) return true;
  return false;
}

// The folder chosen in a folder list: the one above for "- - -" or no choice.
std::string ChosenFolder(const std::string& above, const platform::ComboBox& list) {
  return list.ListIndex() <= 0 ? above : platform::JoinPath(above, list.List(list.ListIndex()));
}

}  // namespace build_up_catalogue_list

using namespace build_up_catalogue_list;

namespace forms {

int32_t& BuildUpDialog::EntryIndex() const {
  if (walls_) return WallCatalogueFileIndex;
  return CeilingRoofCatalogueFileIndex[static_cast<size_t>(CeilingRoofCatalogueSlot & 1)];
}

int32_t& BuildUpDialog::FolderIndex(int list) const {
  const size_t slot = static_cast<size_t>(CeilingRoofCatalogueSlot & 1);
  if (list == 1) return walls_ ? WallCatalogueFolderIndex : CeilingRoofCatalogueFolderIndex[slot];
  return walls_ ? WallCatalogueSubfolderIndex : CeilingRoofCatalogueSubfolderIndex[slot];
}

bool BuildUpDialog::Listed(const std::string& name) const {
  return std::find(ItemNameList.begin(), ItemNameList.end(), name) != ItemNameList.end();
}

void BuildUpDialog::PlainRow(int32_t row) {
  if (row < 1 || row > fpSpread4.MaxRows()) return;
  fpSpread4.SetBackColor(1, row, kWhite);
  fpSpread4.SetForeColor(1, row, kBlack);
  const std::string base = platform::JoinPath(EntryFolder, fpSpread4.Text(1, row));
  fpSpread4.SetPicture(2, row, platform::FileExists(base + ".bmp") ? base + ".bmp" : std::string());
}

void BuildUpDialog::MarkRow(int32_t row) {
  fpSpread4.SetBackColor(1, row, kCurrent);
  const std::string base = platform::JoinPath(EntryFolder, fpSpread4.Text(1, row));
  if (platform::FileExists(base + "_.bmp")) fpSpread4.SetPicture(2, row, base + "_.bmp");
  fpSpread4.SetActiveCell(2, row);
}

void BuildUpDialog::File1_Refresh() {
  const BuildUpFamily f = Family();
  ItemNameList.clear();
  for (const std::string& file : platform::ListFolder(EntryFolder))
    if (IsBuildUpEntryFile(file)) ItemNameList.push_back(file.substr(0, file.size() - 3));
  // Entries without their previews get them now (the layer grid then holds the last of them).
  for (const std::string& name : ItemNameList) {
    const std::string path = platform::JoinPath(EntryFolder, name + ".ss");
    if (platform::FileExists(platform::JoinPath(EntryFolder, name + "_.bmp"))) continue;
    CurrentName = name;
    if (LoadBuildUpEntry(fpSpread2, path, f)) WriteBuildUpPreviews(fpSpread2, fpSpread1, path);
  }
  const int32_t count = static_cast<int32_t>(ItemNameList.size());
  fpSpread4.SetMaxCols(2);
  fpSpread4.SetMaxRows(count);
  fpSpread4.SetColWidth(0, 0);
  fpSpread4.SetColWidth(1, 10.5);
  for (int32_t r = 1; r <= count; ++r) {
    fpSpread4.SetRowHeight(r, 33.2);
    fpSpread4.SetText(1, r, ItemNameList[static_cast<size_t>(r - 1)]);
    fpSpread4.SetAlign(1, r, platform::CellAlign::Centre);
    PlainRow(r);
  }
  int32_t& index = EntryIndex();
  const int code = static_cast<int>(OpCode);
  if (code == 1 || code == 4) {
    OpText.clear();
    if (index >= count) index = -1;
  }
  CurrentName.clear();
  int32_t current = 0;
  if (index == -1 && count > 0) {
    current = 1;
  } else if (!OpText.empty()) {
    for (int32_t r = 1; r <= count && current == 0; ++r)
      if (ItemNameList[static_cast<size_t>(r - 1)] == OpText) current = r;
  } else if (index >= 0 && index < count) {
    current = index + 1;
  }
  if (current > 0) {
    index = current - 1;
    CurrentName = ItemNameList[static_cast<size_t>(current - 1)];
    MarkRow(current);
    for (platform::CommandButton* b : {&cmdSp, &cmdUm, &cmdlösch}) b->SetVisible(true);
  } else {
    fpSpread4.SetActiveCell(2, 0);
  }
  Label5.SetCaption(CurrentName);
  Label4.SetCaption(CurrentName);
}

void BuildUpDialog::Enter_Row() {
  const int32_t r = static_cast<int32_t>(OpCode);
  int32_t& index = EntryIndex();
  if (r < 1 || r > fpSpread4.MaxRows() || fpSpread4.Text(1, r).empty()) {
    fpSpread4.SetActiveCell(2, index + 1);
    return;
  }
  const std::string chosen = fpSpread4.Text(1, r);
  if (WorkLong13 == 1 && chosen != CurrentName && !CurrentName.empty() &&
      platform::MsgBox(Ui(952) + CurrentName + Ui(3462), platform::MbOkCancel | platform::MbQuestion, Ui(3460)) ==
          platform::MbResultOk)
    SaveBuildUpEntry(fpSpread2, fpSpread1, platform::JoinPath(EntryFolder, CurrentName + ".ss"));
  MarkRow(r);
  WorkLong13 = 0;
  index = r - 1;
  CurrentName = chosen;
  Label5.SetCaption(chosen);
  Label4.SetCaption(chosen);
  const std::string path = platform::JoinPath(EntryFolder, chosen + ".ss");
  LoadBuildUpEntry(fpSpread2, path, Family());
  Check_Staerke();
  if (!platform::FileExists(platform::JoinPath(EntryFolder, chosen + "_.bmp"))) {
    WriteBuildUpPreviews(fpSpread2, fpSpread1, path);
    MarkRow(r);
  }
  for (platform::CommandButton* b : {&cmdSp, &cmdSp_un, &cmdUm, &cmdlösch}) b->SetVisible(true);
}

void BuildUpDialog::CatalogueGrid_LeaveCell(int32_t, int32_t row, int32_t, int32_t newRow) {
  if (newRow < 1 || newRow == row || fpSpread4.ActiveRow() != row) return;
  PlainRow(row);
  OpCode = static_cast<float>(newRow);
  Enter_Row();
}

void BuildUpDialog::CatalogueGrid_Click(int32_t, int32_t row) {
  if (row < 1) return;
  fpSpread4.SetBackColor(1, row, kWhite);
  fpSpread4.SetForeColor(1, row, kBlack);
  OpCode = static_cast<float>(row);
  Enter_Row();
}

// A typed entry or folder name names one item of the folder it goes into: a name that would reach
// another folder (separators, "." or "..") or that no file name can hold is refused.
bool BuildUpDialog::UsableName(const std::string& name) const {
  bool usable = name != "." && name != "..";
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) usable = false;
  if (!usable)
    platform::MsgBox("Dieser Name kann nicht als Datei- oder Ordnername verwendet werden:\n" + name,
                     platform::MbOk | platform::MbWarning, Ui(926));
  return usable;
}

std::string BuildUpDialog::AskName(const std::string& defaultText) const {
  InputBoxOptions options;
  options.CaptionCancel = Ui(911);
  return InputBoxEx("\r\r\r" + Ui(907), Ui(926), defaultText, options);
}

void BuildUpDialog::cmdNeu_Click() {
  const std::string stem(BuildUpNewEntryStem(Family()));
  std::string name;
  for (int n = 1; n <= 101 && name.empty(); ++n)
    if (!Listed(stem + std::to_string(n))) name = stem + std::to_string(n);
  if (name.empty()) return;
  SaveBuildUpEntry(fpSpread2, fpSpread1, platform::JoinPath(EntryFolder, name + ".ss"));
  OpText = name;
  OpCode = 2;
  OpFlag1 = 0;
  File1_Refresh();
  WorkLong13 = 0;
}

void BuildUpDialog::cmdSp_un_Click() {
  const std::string name = AskName(CurrentName);
  if (name.empty() || !UsableName(name)) return;
  if (Listed(name)) {
    platform::MsgBox(kNameExists, platform::MbOk | platform::MbWarning, Ui(922));
    return;
  }
  if (!SaveBuildUpEntry(fpSpread2, fpSpread1, platform::JoinPath(EntryFolder, name + ".ss"))) return;
  OpText = name;
  OpCode = 2;
  File1_Refresh();
  WorkLong13 = 0;
}

void BuildUpDialog::cmdUm_Click() {
  const std::string name = AskName(CurrentName);
  if (name.empty() || CurrentName.empty()) return;
  if (Listed(name)) {
    if (name != CurrentName) platform::MsgBox(kNameExists, platform::MbOk | platform::MbWarning, Ui(926));
    return;
  }
  if (!UsableName(name)) return;
  const std::string from = platform::JoinPath(EntryFolder, CurrentName), to = platform::JoinPath(EntryFolder, name);
  if (platform::RenameFile(from + ".ss", to + ".ss") != 0) {
    platform::MsgBox("Die Datei konnte nicht umbenannt werden:\n" + from + ".ss", platform::MbOk | platform::MbWarning, Ui(926));
    return;
  }
  for (const char* ending : {".bmp", "_.bmp"})
    if (platform::FileExists(from + ending)) platform::RenameFile(from + ending, to + ending);
  OpText = name;
  OpCode = 2;
  File1_Refresh();
}

void BuildUpDialog::cmdlösch_Click() {
  if (CurrentName.empty()) return;
  if (platform::MsgBox("Wollen Sie die Datei( " + CurrentName + " " + Ui(3187), platform::MbOkCancel | platform::MbWarning,
                       "Datei löschen") != platform::MbResultOk)
    return;
  const std::string base = platform::JoinPath(EntryFolder, CurrentName);
  for (const char* ending : {".ss", ".bmp", "_.bmp"}) RemoveIfThere(base + ending);
  OpText.clear();
  OpCode = 4;
  OpFlag1 = 0;
  File1_Refresh();
  if (!CurrentName.empty()) {
    LoadBuildUpEntry(fpSpread2, platform::JoinPath(EntryFolder, CurrentName + ".ss"), Family());
    for (platform::CommandButton* b : {&cmdSp, &cmdUm, &cmdlösch, &cmdSp_un}) b->SetVisible(true);
  }
}


void BuildUpDialog::FillFolderList(platform::ComboBox& list, const std::string& folder, int32_t& index) {
  list.Clear();
  list.AddItem("- - -");
  for (const std::string& name : platform::ListFolder(folder, true))
    if (platform::FolderExists(platform::JoinPath(folder, name))) list.AddItem(name);
  list.SetVisible(list.ListCount() > 1);
  const int code = static_cast<int>(OpCode);
  if (code == 1 || code == 4) {
    OpText.clear();
    if (index >= list.ListCount()) index = -1;
  }
  FillingLists = true;
  if (index < 0) {
    index = 0;
    list.SetListIndex(0);
  } else if (!OpText.empty()) {
    int32_t found = -1;
    for (int32_t i = 0; i < list.ListCount() && found < 0; ++i)
      if (list.List(i) == OpText) found = i;
    if (found >= 0) index = found;
    list.SetListIndex(found);
  } else {
    list.SetListIndex(index < list.ListCount() ? index : -1);
  }
  // A root that holds no entries of its own opens on its first folder.
  if (code == 1 && index == 0 && list.ListCount() > 1 && !HoldsEntries(folder)) {
    index = 1;
    list.SetListIndex(1);
  }
  FillingLists = false;
}

void BuildUpDialog::Dir1_Refresh() { FillFolderList(cmbDir, CatalogueRoot, FolderIndex(1)); }

void BuildUpDialog::Dir2_Refresh() {
  int32_t& index = FolderIndex(2);
  if (FolderIndex(1) == 0) {
    FillingLists = true;
    cmbDir2.Clear();
    cmbDir2.AddItem("- - -");
    index = 0;
    cmbDir2.SetListIndex(0);
    cmbDir2.SetVisible(false);
    FillingLists = false;
  } else {
    FillFolderList(cmbDir2, FirstLevelFolder, index);
  }
  cmdOrdner2.SetVisible(cmbDir2.Visible());
}

// The folder of list 1 or 2 was chosen (by the user or a folder command): the folders below it
// follow, the catalogue list is refilled and its current entry loaded.
void BuildUpDialog::FolderChosen(int list) {
  if (list == 1) {
    FirstLevelFolder = ChosenFolder(CatalogueRoot, cmbDir);
    OpText.clear();
    OpCode = 1;
    Dir2_Refresh();
  }
  EntryFolder = ChosenFolder(FirstLevelFolder, cmbDir2);
  OpText.clear();
  OpCode = 1;
  OpFlag1 = 0;
  File1_Refresh();
  const int32_t row = EntryIndex() + 1;
  if (row >= 1 && row <= fpSpread4.MaxRows() && !fpSpread4.Text(1, row).empty()) {
    LoadBuildUpEntry(fpSpread2, EntryPath(), Family());
    Check_Staerke();
  }
}

void BuildUpDialog::cmbDir_Click() {
  if (FillingLists) return;
  if (cmbDir.ListIndex() != FolderIndex(1)) {
    FolderIndex(1) = cmbDir.ListIndex();
    FolderChosen(1);
  }
}

void BuildUpDialog::cmbDir2_Click() {
  if (FillingLists) return;
  if (cmbDir2.ListIndex() != FolderIndex(2)) {
    FolderIndex(2) = cmbDir2.ListIndex();
    FolderChosen(2);
  }
}

void BuildUpDialog::cmdOrdner_Click() {
  CatalogMenuContext = walls_ ? 400 : 600;
  up::ShowCatalogueFolderMenu();
}

void BuildUpDialog::cmdOrdner2_Click() {
  CatalogMenuContext = walls_ ? 401 : 601;
  up::ShowCatalogueFolderMenu();
}

int BuildUpDialog::MenuList() const { return CatalogMenuContext % 100 == 1 ? 2 : 1; }

void BuildUpDialog::mnuNew_Click() {
  const int list = MenuList();
  const std::string name = AskName("");
  if (name.empty() || !UsableName(name)) return;
  const std::string path = platform::JoinPath(list == 1 ? CatalogueRoot : FirstLevelFolder, name);
  if (platform::FolderExists(path) || platform::FileExists(path)) {
    platform::MsgBox(kNameExists, platform::MbOk | platform::MbWarning, Ui(922));
    return;
  }
  platform::CreateFolders(path);
  OpText = name;
  OpCode = 2;
  list == 1 ? Dir1_Refresh() : Dir2_Refresh();
  FolderChosen(list);
}

void BuildUpDialog::munUmbennen_Click() {
  const int list = MenuList();
  platform::ComboBox& box = list == 1 ? cmbDir : cmbDir2;
  if (box.ListIndex() <= 0) return;
  const std::string old = box.List(box.ListIndex());
  const std::string name = AskName(old);
  if (name.empty() || !UsableName(name)) return;
  const std::string above = list == 1 ? CatalogueRoot : FirstLevelFolder;
  const std::string path = platform::JoinPath(above, name);
  if (platform::FolderExists(path) || platform::FileExists(path)) {
    platform::MsgBox(kNameExists, platform::MbOk | platform::MbWarning, Ui(922));
    return;
  }
  if (platform::RenameFile(platform::JoinPath(above, old), path) != 0) {
    platform::MsgBox("Der Ordner konnte nicht umbenannt werden:\n" + platform::JoinPath(above, old),
                     platform::MbOk | platform::MbWarning, Ui(926));
    return;
  }
  OpText = name;
  OpCode = 3;
  list == 1 ? Dir1_Refresh() : Dir2_Refresh();
  FolderChosen(list);
}

void BuildUpDialog::munLoeschen_Click() {
  const int list = MenuList();
  platform::ComboBox& box = list == 1 ? cmbDir : cmbDir2;
  if (box.ListIndex() <= 0) return;
  const std::string name = box.List(box.ListIndex());
  if (platform::MsgBox(Ui(906) + " " + name + " " + Ui(3187), platform::MbOkCancel | platform::MbWarning, Ui(3188)) !=
      platform::MbResultOk)
    return;
  // Only an empty folder goes: its entries and pictures must be deleted first.
  if (platform::RemoveFile(platform::JoinPath(list == 1 ? CatalogueRoot : FirstLevelFolder, name)) != 0) {
    platform::MsgBox("Der Ordner kann erst gelöscht werden, wenn alle enthaltenen Datei gelöscht sind.",
                     platform::MbOk | platform::MbWarning, Ui(3188));
    return;
  }
  OpText.clear();
  OpCode = 4;
  list == 1 ? Dir1_Refresh() : Dir2_Refresh();
  FolderChosen(list);
}

}  // namespace forms
}  // namespace vovida
