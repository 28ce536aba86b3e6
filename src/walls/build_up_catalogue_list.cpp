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
#include "state/work_registers.h"
#include "walls/build_up_catalogue.h"
#include "walls/build_up_dialog.h"
#include "walls/build_up_preview.h"

namespace vovida {
namespace build_up_catalogue_list {

const std::string& Ui(int n) { return UiText[static_cast<size_t>(n)]; }

constexpr platform::Color kCurrent = platform::Rgb(200, 240, 255);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

void RemoveIfThere(const std::string& path) {
  if (platform::FileExists(path)) platform::RemoveFile(path);
}

}  // namespace build_up_catalogue_list

using namespace build_up_catalogue_list;

namespace forms {

int32_t& BuildUpDialog::EntryIndex() const {
  const BuildUpFamily f = Family();
  if (f == BuildUpFamily::Wall) return WallCatalogueFileIndex;
  return CeilingRoofCatalogueFileIndex[f == BuildUpFamily::Ceiling ? 0 : 1];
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
  if (name.empty()) return;
  if (Listed(name)) {
    platform::MsgBox("Der Name existiert bereits.", platform::MbOk | platform::MbWarning, Ui(922));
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
    if (name != CurrentName)
      platform::MsgBox("Der Name existiert bereits.", platform::MbOk | platform::MbWarning, Ui(926));
    return;
  }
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

}  // namespace forms
}  // namespace vovida
