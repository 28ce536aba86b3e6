// The user data folder: where the program keeps its per-user files (window position, recent
// files, language files, backups, the symbol library index and, unless another master-data
// folder is named, the master data). When the program runs from an installed, protected place
// it is the folder "Korvane" in the per-user data folder, created and filled with the default
// data files on the first start; otherwise the program folder itself. Also the file "Dat4.txt"
// with the main window's left position and the three user name lists of the master-data folder.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/master_data.h"

namespace vovida {

// The program folder: the folder of the running program, without a trailing separator. The
// start-up sets it from the executable's location.
inline std::string ProgramFolder;
// Where the default data files that the first start copies lie: the program folder of an
// installation that ships them beside the program, else the data folder of the program's share
// folder or of its source tree (FindDefaultDataFolder).
inline std::string DefaultDataFolder;

// The folder of the recent-file list "Datoffen.txt" and "Datoffen3.txt", and the folder the
// project commands work in; both are DataFolder after the main window's load.
inline std::string SettingsFolder;  // WorkFolder: state/master_data.h

// The cutting-class names as they stood after the last reading of "Schnitkl.txt" (index 0 to 15
// for cutting classes 1 to 16).
inline std::array<std::string, 16> CuttingClassMasterNames;

// Set once the user was told that the per-user folder cannot be set up (the decision runs twice
// at start).
inline bool UserDataFolderFailureReported = false;

// The UiText entries of the cutting classes 1 to 16, in the order of the lines of "Schnitkl.txt".
inline constexpr std::array<int, 16> CuttingClassTextEntries = {1732, 1731, 989, 990, 991, 992, 993, 994,
                                                                995,  996,  997, 1730, 1729, 1728, 3640, 1705};

// The lines of a text file (UTF-8, else Windows-1252) without their line ends, at most `most` of
// them; nothing when the file is missing or cannot be read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path,
                                                          std::size_t most = static_cast<std::size_t>(-1));

// The folder that holds the program's default data files: the first of the program folder, its
// "../share/vovida" folder and the data folder of the source tree the program was built from that
// holds the German texts "texts_de.txt"; the program folder when none does.
std::string FindDefaultDataFolder();

// Decides DataFolder (the program folder, or the per-user folder set up by SetUpUserDataFolder)
// and returns in OpArg1 the main window's left position stored in "Dat4.txt" (0 when none). When
// the per-user folder cannot be set up, the program folder serves for reading only (it becomes
// platform::WriteProtectedFolder) and the user is told once.
void InitUserDataFolder();
// The decision alone, as the main window's load repeats it.
void DecideDataFolder();
// Creates and fills the per-user folder: DataFolder is that folder, OpText its parent. Files and
// folders are copied from DefaultDataFolder only when missing; nothing is overwritten. True when
// the folder is usable: "Stamm.lib" lies in it, or "Datoffen3.txt" names another master-data
// folder that holds one.
bool SetUpUserDataFolder();

// True when the folder exists (the program lists path + "\*.*", which always holds ".").
bool FolderHasEntries(std::string_view path);
// True when OpText and OpText2 are not empty and OpText begins with OpText2 exactly.
bool IsPathUnderFolder();

// A window's left position (twips) as the start-up takes it from "Dat4.txt": kept while a good part
// of the window's width lies on some screen, else moved onto the nearest screen (a position of a
// screen no longer there, or of a damaged file).
float LeftOnAScreen(float left, float width);

// Writes OpArg1 as the main window's left position into "Dat4.txt" of DataFolder; failures are
// ignored.
void WriteWindowPosition();

// The three user name lists of MasterDataFolder into UiText: "Schnitkl.txt" (cutting classes,
// then CuttingClassMasterNames), "PaketNamen.txt" (packages 5221 to 5236) and "DachFlaeche.txt"
// (verge lines 4921 to 4925). An empty or missing line keeps its entry; errors are ignored.
void ReadUserNameLists();

void ResetUserDataFolderState();

}  // namespace vovida
