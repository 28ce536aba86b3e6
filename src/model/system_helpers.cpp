#include "model/system_helpers.h"

#include "base/param_block.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/process.h"

namespace vovida {
namespace system_helpers_detail {

// The working set above which a process counts as a running copy, in KB.
constexpr double kRunningInstanceMinKb = 770;

// Upper case, without surrounding blanks and without a ".EXE" ending.
std::string ProgramName(std::string_view name) {
  std::string n = TextUpper(TextTrim(name));
  if (n.size() > 4 && n.ends_with(".EXE")) n.resize(n.size() - 4);
  return n;
}

}  // namespace system_helpers_detail

using namespace system_helpers_detail;

std::string IniRead(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
  return IniValueOrDefault(platform::IniReadValue(file, section, key), defaultValue);
}

std::string IniValueOrDefault(const std::optional<std::string>& value, std::string_view defaultValue) {
  // The system's profile reader drops trailing blanks of the default.
  return TextLeft(value ? *value : TextRTrim(defaultValue), IniValueMaxChars);
}

bool IniWrite(std::string_view file, std::string_view section, std::string_view key,
              std::string_view value) {
  return platform::IniWriteValue(file, section, key, value) == platform::FileOk;
}

std::string SpecialFolderPath(int csidl) {
  // The program always runs on the modern branch, which asks through the item id list.
  return SpecialFolderPathFromIdList(csidl);
}

std::string SpecialFolderPathFromIdList(int csidl) {
  switch (csidl) {
    case CsidlLocalAppData: return platform::SpecialFolderHostPath(platform::SpecialFolder::UserData);
    case CsidlWindows: return platform::SpecialFolderHostPath(platform::SpecialFolder::System);
    case CsidlProgramFiles: return platform::SpecialFolderHostPath(platform::SpecialFolder::ProgramFiles);
    default: return {};
  }
}

int32_t GetPlatformId() { return 2; }

bool IsVistaOrLater() { return true; }

int ShellCopyFiles(std::string_view source, std::string_view target, bool overwrite) {
  return platform::CopyFilesOrFolder(source, target, overwrite);
}

int CountRunningInstances(const std::vector<platform::ProcessInfo>& processes,
                          std::string_view executableName) {
  const std::string wanted = ProgramName(executableName);
  int count = 0;
  for (const platform::ProcessInfo& p : processes) {
    if (ProgramName(p.executableName) != wanted) continue;
    if (static_cast<double>(p.workingSetBytes) / 1024.0 > kRunningInstanceMinKb) ++count;
  }
  return count;
}

void IsProcessRunning(std::string_view executableName) {
  if (GetPlatformId() != 2) return;
  // A process list that cannot be read counts nothing: the program then starts without asking.
  const std::string wanted = ProgramName(executableName);
  const auto processes =
      platform::ListProcesses([&wanted](std::string_view exe) { return ProgramName(exe) == wanted; });
  if (!processes) return;
  OpCode += static_cast<float>(CountRunningInstances(*processes, executableName));
}

bool HasMouseWheel() { return true; }

void InitMouseWheel(platform::Form* form, int16_t hookSwitch) {}

int32_t ReadLongAt(int32_t value) { return value; }

void EmptyProcedure() {}

}  // namespace vovida
