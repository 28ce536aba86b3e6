// Folders and master-data state that the main window decides at start-up.
#pragma once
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

void ResetMasterDataState();

}  // namespace vovida
