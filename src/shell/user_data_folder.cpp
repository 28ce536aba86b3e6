#include "shell/user_data_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "model/system_helpers.h"
#include "base/text.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "state/main_window_state.h"
#include "state/master_data.h"

namespace vovida {
namespace user_data_folder_detail {

// Copied on every first start (group 1 files, group 2 folder).
constexpr const char* kAlwaysFiles[] = {"Datoffen.txt",     "Datoffen2.txt",    "Datoffen3.txt",
                                        "korva_english.txt", "korva_flaem.txt", "korva_french.txt",
                                        "korva_polish.txt",  "pba.ini",         "Zbiblio.lib"};
constexpr const char* kAlwaysFolders[] = {"Texture"};
// Copied only when no other master-data folder is named (group 3 folders, group 4 files).
constexpr const char* kMasterFolders[] = {"Bib99",       "eck_def",  "wand_def",        "decke_def",       "dach_def",
                                          "schicht_def", "bearb_def", "bearb_speichern", "mat_def"};
constexpr const char* kMasterFiles[] = {
    "Dachfarb.ss", "Deckefarb.ss", "Wandfarb.ss",   "STAMM.LIB",   "Stamm.ini",       "Textspei.ss", "Ziegel.ss",
    "Logo.bmp",    "Logo1.bmp",    "Logo2.bmp",     "Logo3.bmp",   "Schnitkl.txt",    "formate.ss",  "Material.txt",
    "profile.ss",  "dff_format.ss", "Elembez.ss",   "addresse.ss", "DachFlaeche.txt", "Material.ss"};

std::string FirstLineOfFile(const std::string& path) {
  const auto lines = ReadTextFileLines(path);
  return lines && !lines->empty() ? lines->front() : std::string();
}

// Creates a folder; when it does not exist afterwards, tries once more.
bool CreateFolderTwice(const std::string& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (platform::FolderExists(path)) return true;
    platform::CreateFolders(path);
  }
  return platform::FolderExists(path);
}

// Copies each name from the default data into DataFolder when it is there and missing here.
void CopyMissingFiles(const char* const* names, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::string from = platform::JoinPath(DefaultDataFolder, names[i]);
    const std::string to = platform::JoinPath(DataFolder, names[i]);
    if (!platform::FileExists(from) || platform::FileExists(to)) continue;
    platform::CopyFileTo(from, to, false);
  }
}

void CopyMissingFolders(const char* const* names, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::string from = platform::JoinPath(DefaultDataFolder, names[i]);
    const std::string to = platform::JoinPath(DataFolder, names[i]);
    if (!platform::FolderExists(from) || platform::FolderExists(to)) continue;
    ShellCopyFiles(from, to);
  }
}

// True when "Datoffen3.txt" of the folder names a folder that holds "Stamm.lib".
bool NamesOtherMasterFolder(const std::string& folder, std::string* named = nullptr) {
  const std::string line = FirstLineOfFile(platform::JoinPath(folder, "Datoffen3.txt"));
  if (line.empty() || !platform::FileExists(platform::JoinPath(line, "Stamm.lib"))) return false;
  if (named) *named = line;
  return true;
}

// Up to n lines of a name list into the given UiText entries; an empty or missing line keeps
// its entry.
template <std::size_t N>
void ReadNameList(const char* fileName, const std::array<int, N>& entries) {
  const std::string path = platform::JoinPath(MasterDataFolder, fileName);
  if (!platform::FileExists(path)) return;
  const auto lines = ReadTextFileLines(path);
  if (!lines) return;
  for (std::size_t k = 0; k < N && k < lines->size(); ++k)
    if (!(*lines)[k].empty()) UiText[entries[k]] = (*lines)[k];
}

template <int First, std::size_t N>
constexpr std::array<int, N> Consecutive() {
  std::array<int, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = First + static_cast<int>(i);
  return a;
}

// The folder of this source file's tree: the program finds its data files there when it runs
// from the build folder of a source tree. The path is absolute, or relative to the build folder
// in which the executable lies.
std::string SourceTreeDataFolder() {
  namespace fs = std::filesystem;
  fs::path source(__FILE__);
  if (source.is_relative()) source = fs::path(platform::ExecutableFolder()) / source;
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(source.parent_path() / ".." / ".." / "data", ec);
  return ec ? std::string() : data.string();
}

}  // namespace user_data_folder_detail

using namespace user_data_folder_detail;

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path, std::size_t most) {
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  const std::string text = DecodeTextFile(*bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() < most) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::string FindDefaultDataFolder() {
  const std::string candidates[] = {ProgramFolder, ProgramFolder + "/../share/vovida", SourceTreeDataFolder()};
  for (const std::string& c : candidates) {
    if (c.empty() || !platform::FileExists(platform::JoinPath(c, "texts_de.txt"))) continue;
    std::error_code ec;
    const std::string canonical = std::filesystem::weakly_canonical(c, ec).string();
    return ec ? c : canonical;
  }
  return ProgramFolder;
}

bool FolderHasEntries(std::string_view path) {
  std::string p(path);
  if (p.empty() || (p.back() != '\\' && p.back() != '/')) p += '\\';
  // Listing "*.*" of an existing folder always yields its own "." entry.
  return platform::FolderExists(p);
}

bool IsPathUnderFolder() {
  if (OpText.empty() || OpText2.empty()) return false;
  if (OpText.size() < OpText2.size()) return false;
  return OpText.compare(0, OpText2.size(), OpText2) == 0;
}

bool SetUpUserDataFolder() {
  if (!CreateFolderTwice(OpText)) return false;
  if (!CreateFolderTwice(DataFolder)) return false;
  CopyMissingFiles(kAlwaysFiles, std::size(kAlwaysFiles));
  CopyMissingFolders(kAlwaysFolders, std::size(kAlwaysFolders));
  if (NamesOtherMasterFolder(DataFolder)) return true;
  CopyMissingFolders(kMasterFolders, std::size(kMasterFolders));
  CopyMissingFiles(kMasterFiles, std::size(kMasterFiles));
  return platform::FileExists(platform::JoinPath(DataFolder, "Stamm.lib"));
}

void DecideDataFolder() {
  platform::WriteProtectedFolder.clear();
  if (!IsVistaOrLater()) {
    DataFolder = ProgramFolder;
    return;
  }
  // A failing test counts as protected.
  bool isProtected = true;
  const std::string programFiles = SpecialFolderPath(CsidlProgramFiles);
  const std::string windows = SpecialFolderPath(CsidlWindows);
  if (!programFiles.empty() && !windows.empty()) {
    OpText = ProgramFolder;
    OpText2 = programFiles;
    isProtected = IsPathUnderFolder();
    if (!isProtected) {
      OpText2 = windows;
      isProtected = IsPathUnderFolder();
    }
  }
  if (!isProtected) {
    DataFolder = ProgramFolder;
    return;
  }
  const std::string localAppData = SpecialFolderPath(CsidlLocalAppData);
  DataFolder = localAppData + "/Korvane";
  OpText = localAppData;
  if (localAppData.empty() || !SetUpUserDataFolder()) {
    // The program folder serves for reading; it is an installed folder and is never written
    // into, so settings, window position, recent files and backups are not kept this time. The
    // user hears of it once.
    const std::string userFolder = DataFolder;
    DataFolder = ProgramFolder;
    platform::WriteProtectedFolder = ProgramFolder;
    if (!UserDataFolderFailureReported) {
      UserDataFolderFailureReported = true;
      platform::MsgBox("Der Benutzerdatenordner \"" + userFolder +
                           "\" kann nicht eingerichtet werden. Das Programm liest seine Daten aus dem "
                           "Programmordner \"" + ProgramFolder +
                           "\" und schreibt dort nichts: Einstellungen, Fensterposition, zuletzt "
                           "geöffnete Dateien und Sicherungskopien werden nicht gespeichert.",
                       platform::MbOk | platform::MbWarning, ProgramTitle);
    }
  }
}

void InitUserDataFolder() {
  OpArg1 = 0;
  DecideDataFolder();
  const std::string dat4 = platform::JoinPath(DataFolder, "Dat4.txt");
  if (!platform::FileExists(dat4)) return;
  const std::string line = TextTrim(FirstLineOfFile(dat4));
  if (line.empty()) return;
  // A number beyond single precision (a damaged file) is no position.
  const double left = VbRound(ReadLeadingNumber(line));
  if (std::abs(left) <= std::numeric_limits<float>::max()) OpArg1 = static_cast<float>(left);
}

float LeftOnAScreen(float left, float width) {
  const float tw = platform::ScreenTwipsPerPixelX() > 0 ? platform::ScreenTwipsPerPixelX() : 15.0f;
  const double l = left / tw, w = std::max(width / tw, 1.0f);
  // On a screen: at least 100 pixels of the window (or all of a narrower one) lie on it.
  const double enough = std::min(w, 100.0);
  const std::vector<platform::ScreenArea> screens = platform::ScreenAreas();
  for (const platform::ScreenArea& s : screens)
    if (std::min(l + w, static_cast<double>(s.Left + s.Width)) - std::max(l, static_cast<double>(s.Left)) >= enough)
      return left;
  // Onto the screen whose horizontal span lies nearest, as far as it must move.
  const platform::ScreenArea* nearest = nullptr;
  double best = 0;
  for (const platform::ScreenArea& s : screens) {
    const double gap = std::max({static_cast<double>(s.Left) - (l + w), l - (s.Left + s.Width), 0.0});
    if (!nearest || gap < best) nearest = &s, best = gap;
  }
  if (!nearest) return left;
  const double moved = std::clamp(l, static_cast<double>(nearest->Left),
                                  std::max<double>(nearest->Left, nearest->Left + nearest->Width - w));
  return static_cast<float>(std::round(moved) * tw);
}

void WriteWindowPosition() {
  platform::WriteFileReplacing(platform::JoinPath(DataFolder, "Dat4.txt"), SingleText(OpArg1) + "\r\n");
}

void ReadUserNameLists() {
  ReadNameList("Schnitkl.txt", CuttingClassTextEntries);
  for (std::size_t k = 0; k < CuttingClassTextEntries.size(); ++k)
    CuttingClassMasterNames[k] = UiText[CuttingClassTextEntries[k]];
  ReadNameList("PaketNamen.txt", Consecutive<5221, 16>());
  ReadNameList("DachFlaeche.txt", Consecutive<4921, 5>());
}

void ResetUserDataFolderState() {
  ProgramFolder.clear();
  DefaultDataFolder.clear();
  SettingsFolder.clear();
  for (std::string& s : CuttingClassMasterNames) s.clear();
  UserDataFolderFailureReported = false;
}

}  // namespace vovida
