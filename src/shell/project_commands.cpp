#include "shell/project_commands.h"

#include <vector>

#include "base/text.h"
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
    return;
  }
  for (std::size_t i = 1; i < 4 && !old[i - 1].empty(); ++i) RecentFiles[i] = old[i - 1];
}

void ResetProjectCommandsState() {
  ProgramTitle = "Korvane";
  MainWindowCaption.clear();
  RecentFiles = {};
  FirmName.clear();
  UserFirmTown.clear();
  FirmText2.clear();
  DefaultProjectFolder.clear();
}

}  // namespace vovida
