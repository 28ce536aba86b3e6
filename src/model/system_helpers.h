// The program's thin wrappers around the system: ini keys, special folders, the platform answer,
// folder copies, the running-instance count and the mouse wheel. Each calls the platform layer
// (src/platform/).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vovida {

namespace platform {
class Form;
struct ProcessInfo;
}  // namespace platform

// Folder numbers the program asks SpecialFolderPath for (the system's CSIDL numbers).
inline constexpr int CsidlLocalAppData = 0x1C;    // CSIDL_LOCAL_APPDATA: the per-user data folder
inline constexpr int CsidlWindows = 0x24;         // CSIDL_WINDOWS: the system's own program tree
inline constexpr int CsidlProgramFiles = 0x26;    // CSIDL_PROGRAM_FILES: where the program is installed

// The longest value IniRead returns, in characters.
inline constexpr std::size_t IniValueMaxChars = 199;

// The value of a key of an ini file, at most 199 characters, surrounding blanks and one pair of
// enclosing quotes removed. A key present with an empty value gives the empty text; a missing
// file, section or key gives the default (without its trailing blanks, also at most 199
// characters). Section and key names compare without regard to case.
std::string IniRead(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view defaultValue);
// What IniRead makes of a value read (nothing when missing) and its default.
std::string IniValueOrDefault(const std::optional<std::string>& value, std::string_view defaultValue);
// Writes a key: replaces an existing key's value in place, appends a missing key at the end of
// its section and a missing section at the end of the file, creates a missing file (not a
// missing folder) and keeps every other line. True when the key was written.
bool IniWrite(std::string_view file, std::string_view section, std::string_view key,
              std::string_view value);

// The path of a special folder without a trailing separator; empty for an unknown folder number.
std::string SpecialFolderPath(int csidl);
std::string SpecialFolderPathFromIdList(int csidl);

// The program always takes the branch of the current system: platform 2, "Vista or later".
int32_t GetPlatformId();
bool IsVistaOrLater();

// Copies a file, or a folder with everything in it, to the target path. Existing files in the
// target are kept unless overwrite is set. Returns 0 or the first file error number.
int ShellCopyFiles(std::string_view source, std::string_view target, bool overwrite = false);

// Adds 1 to OpCode for every running process of the named executable (compared without regard
// to case and without a ".exe" ending) whose working set exceeds 770 KB.
void IsProcessRunning(std::string_view executableName);
// The counting rule of IsProcessRunning over a given process list.
int CountRunningInstances(const std::vector<platform::ProcessInfo>& processes,
                          std::string_view executableName);

// The platform layer delivers wheel events to the drawing windows itself: there is always a
// wheel, and hooking the main window for its messages needs nothing.
bool HasMouseWheel();
void InitMouseWheel(platform::Form* form, int16_t hookSwitch);

// The program's text-entry box InputBoxEx is declared with its form frmInput2 in
// platform/input_box.h.

// Gives back its argument (the file dialog keeps its hook address with it).
int32_t ReadLongAt(int32_t value);
// Does nothing.
void EmptyProcedure();

}  // namespace vovida
