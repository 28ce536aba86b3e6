// State of the main window's project commands that the model code updates: the program title and
// the main window's caption, and the recent-file list "Datoffen.txt" in the user data folder
// (line 1 "0", lines 2 to 5 the four most recent project files, lines 6 to 8 the firm texts,
// line 9 the default project folder).
#pragma once
#include "state/main_window_state.h"
#include <array>
#include <string>

namespace vovida {


// The four recent project files as the File menu shows them, most recent first ("" = none).
inline std::array<std::string, 4> RecentFiles;
// Lines 6 to 9 of "Datoffen.txt".
inline std::string FirmName, UserFirmTown, FirmText2, DefaultProjectFolder;

// MDIForm1.Datei_namen: puts the path at the head of the recent-file list unless it is there
// already. A list file that is missing, unreadable or cannot be written is replaced by the
// single line "1" and the menu entries stay as they were.
void Datei_namen(const std::string& path);

void ResetProjectCommandsState();

}  // namespace vovida
