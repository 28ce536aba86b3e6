// Folders and master-data state that the main window decides at start-up, and the master-data
// operations.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// The user data folder, without a trailing separator.
inline std::string DataFolder;
// The folder of "Stamm.ini", "Stamm.lib" and the library tree "bib99", without a trailing separator.
inline std::string MasterDataFolder;
// The full path of "Stamm.lib"; set only by master-data operation 1.
inline std::string StammLibPath;
// The clipboard symbol file, DataFolder + "\Zbiblio.lib".
inline std::string ClipboardSymbolPath;
// Length of one display unit in metres: 0.001 for millimetres, 0.01 for centimetres, else 1.
inline double UnitFactor = 1.0;

// Allowance of the timber list and the step its lengths are rounded up to, in metres.
inline float TimberListAllowance = 0.05f;
inline float TimberListRoundUp = 0.1f;

// Minutes between automatic saves (0: none); the main window's 60-second timer Timer2 runs while
// it is above 0.
inline std::int32_t AutoSaveMinutes = 0;

// The window colour scheme 0 to 10 (0: the system colours) and its colour, which every window
// applies to itself and its plain controls when it loads.
inline std::uint8_t ColourScheme = 0;
inline std::uint8_t SchemeRed = 0, SchemeGreen = 0, SchemeBlue = 0;

// The two upper-zone marks (ElementTable.UpperZoneEnd and UpperZoneEnd2) that the project save
// remembers around its board update; -1 means none, as between saves.
inline std::int32_t SavedUpperZoneEnd = -1, SavedUpperZoneEnd2 = -1;

// The master-data operations, by operation code in OpCode:
//   1  load the master settings and apply them: StammLibPath, LoadSettings, the menu switches of
//      the main window, the colour scheme of the main windows, the interface language, the sign
//      switch (7,1), the board colours, UnitFactor, the print sheet options, the colour table, the
//      drawing windows' back colour, the user name lists, the recent-file texts and menu, the
//      library selections and the first hint; leaves OpCode 3.
//   5  reset the model and view registers to an empty project (the rows stay).
//  12  put back the upper-zone marks remembered in SavedUpperZoneEnd and SavedUpperZoneEnd2
//      (each only when it is 0 or above) and set both to -1.
//  31  set the undo snapshot capacity to OpArg1 (rounded), keeping the entries that fit.
//  32  grow the undo snapshot by 2,000 entries when fewer than 20 are free.
// Any other code does nothing.
void MasterDataOps();

// Rebuilds the interface texts for the language in SettingsMatrix(10, 3): the German texts, the
// language file over them when `languageFile` is set, the language's own entries, and the texts
// into the open windows. Leaves OpCode 3.
void ReloadInterfaceTexts(bool languageFile);

void ResetMasterDataState();

}  // namespace vovida
