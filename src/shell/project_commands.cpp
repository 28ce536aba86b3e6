#include "shell/project_commands.h"

#include <vector>

#include "base/text.h"
#include "base/param_block.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "shell/main_window.h"
#include "model/library_record.h"
#include "state/project_state.h"
#include "platform/files.h"
#include "state/master_data.h"

namespace vovida {
namespace project_commands_detail {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  text += "\r\n";
  return platform::WriteFileReplacing(path, EncodeCodePage(text, CodePage::Windows1252));
}

}  // namespace project_commands_detail

void Datei_namen(const std::string& path) {
  using namespace project_commands_detail;
  const std::string listPath = platform::JoinPath(DataFolder, "Datoffen.txt");
  const auto bytes = platform::ReadFileBytes(listPath);
  if (!bytes) {
    WriteLines(listPath, {"1"});
    return;
  }
  const std::vector<std::string> lines = SplitLines(DecodeTextFile(*bytes));
  std::array<std::string, 4> old;
  for (std::size_t i = 0; i < 4; ++i)
    if (i + 1 < lines.size()) old[i] = lines[i + 1];
  if (old[0] == path) return;
  if (WriteLines(listPath, {"0", path, old[0], old[1], old[2], FirmName, UserFirmTown, FirmText2,
                            DefaultProjectFolder}) != platform::FileOk) {
    WriteLines(listPath, {"1"});
    return;
  }
  // The menu entries: the path, then the old entries up to the first empty one.
  RecentFiles = {path, "", "", ""};
  if (path.empty()) {
    RecentFiles[0].clear();
  } else {
    for (std::size_t i = 1; i < 4 && !old[i - 1].empty(); ++i) RecentFiles[i] = old[i - 1];
  }
  ShowRecentFileMenu();
}

void ResetProjectCommandsState() {
  ProgramTitle = "Korvane";
  MainWindowCaption.clear();
  RecentFiles = {};
  DefaultProjectFolder.clear();
}

}  // namespace vovida

// ---- the File menu's project commands ----------------------------------------------------------


namespace vovida {

int32_t ProjectCompareCount() {
  const int32_t count = ElementTable.Count;
  if (CurrentOverlay == 170 && WorkOverlayStart > 0 && WorkOverlayStart < count) return WorkOverlayStart;
  return count;
}

bool AskSaveBeforeReplace() {
  if (!ModelChangedSinceSave()) return true;
  const int answer = platform::MsgBox(UiText[1350], platform::MbYesNoCancel | platform::MbQuestion, ProgramTitle);
  if (answer == platform::MbResultCancel) return false;
  if (answer == platform::MbResultYes) {
    OpFlag1 = 0;
    SaveProject();
    // A save that did not happen (a broken record chain refuses the plain save; a cancelled file
    // dialog; a file error) ends the command: the user asked to keep the work.
    return !ModelChangedSinceSave();
  }
  SavedCount = ProjectCompareCount();
  SavedChangeCount = ModelChangeCount;
  return true;
}

void SaveCommand() {
  if (ElementTable.Count <= 3) return;
  OpFlag1 = 0;
  SaveProject();
}

void SaveAsCommand() {
  auto& t = ElementTable;
  if (t.Count < 30 &&
      platform::MsgBox(UiText[1905], platform::MbOkCancel | platform::MbQuestion, UiText[3319]) ==
          platform::MbResultCancel)
    return;
  platform::FileDialogRequest request;
  request.Save = true;
  request.DefaultExt = "zim";
  request.Flags = platform::FdOverwritePrompt;
  request.Filter = UiText[1906];
  request.FilterIndex = 2;
  if (!DefaultProjectFolder.empty()) request.InitDir = DefaultProjectFolder;
  if (!platform::ShowFileDialog(request)) return;
  const std::string& name = request.FileName;
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".zim") != 0) {
    platform::MsgBox(UiText[1907], platform::MbWarning, UiText[922]);
    return;
  }
  RecordLength = 60;
  ProjectPath = name;
  if (SettingStrings[167].empty()) PdfOutputFolder.clear();
  SaveAsInProgress = true;
  OpFlag1 = -1;
  SaveProject();
  SaveAsInProgress = false;
}

void ShowRecentFileMenu() {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  if (!main) return;
  platform::Menu* items[] = {&main->mnuAkt_dat, &main->mnuAkt_dat1, &main->mnuAkt_dat2, &main->mnuAkt_dat3};
  if (RecentFiles[0].empty()) {
    main->mnu2.SetVisible(false);
    for (platform::Menu* m : items) m->SetVisible(false);
    return;
  }
  main->mnu2.SetVisible(true);
  bool hiding = false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (RecentFiles[i].empty()) hiding = true;
    items[i]->SetVisible(!hiding);
    if (!hiding) items[i]->SetCaption(RecentFiles[i]);
  }
}

}  // namespace vovida
