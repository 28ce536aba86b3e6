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

// Minutes between automatic saves (0: none), and whether the main window's 60-second auto-save
// and backup timer runs.
inline std::int32_t AutoSaveMinutes = 0;
inline bool AutoSaveTimerEnabled = false;

// States of main-window menu items that the master data switch: "LadePlan öffnen" visible,
// the stairs hand-over visible, the ArCon hand-over enabled.
inline bool LoadPlanMenuVisible = true;
inline bool StairsMenuVisible = true;
inline bool ArconMenuEnabled = true;

// The window colour scheme 0 to 10 (0: the system colours) and its colour, which every window
// applies to itself and its plain controls when it loads.
inline std::uint8_t ColourScheme = 0;
inline std::uint8_t SchemeRed = 0, SchemeGreen = 0, SchemeBlue = 0;

// The two upper-zone marks (ElementTable.UpperZoneEnd and UpperZoneEnd2) that the project save
// remembers around its board update; -1 means none, as between saves.
inline std::int32_t SavedUpperZoneEnd = -1, SavedUpperZoneEnd2 = -1;

// The master-data operations, by operation code in OpCode:
//   1  load the master settings and apply them: StammLibPath, LoadSettings, the menu switches,
//      the colour scheme, the interface language, the sign switch (7,1) and UnitFactor.
//  12  put back the upper-zone marks remembered in SavedUpperZoneEnd and SavedUpperZoneEnd2
//      (each only when it is 0 or above) and set both to -1.
// Any other code does nothing.
void MasterDataOps();

void ResetMasterDataState();

}  // namespace vovida
