// Folders and master-data state that the main window decides at start-up. The master-data
// operations are shell/master_data_ops.h.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// The user data folder, without a trailing separator.
inline std::string DataFolder;
// The folder the project commands and the list window work in (DataFolder after the main
// window's load); the list window writes its grid files here.
inline std::string WorkFolder;
// The user's firm, its town and the editor's name (lines 6 to 8 of "Datoffen.txt"), printed in
// list headers.
inline std::string FirmName, UserFirmTown, FirmText2;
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


void ResetMasterDataState();

}  // namespace vovida
