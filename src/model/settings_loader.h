// The master settings loader: the text settings of "Stamm.ini" into SettingStrings, then the
// numeric settings of "Stamm.lib" into SettingsMatrix, and the values derived from both.
#pragma once
#include <array>
#include <string>

namespace vovida {

// The text settings, entries 1 to 199 (entry 0 is not used). Each entry holds the raw text of one
// key of "Stamm.ini"; a key whose name ends in "(ja:1)" or "(Yes:1)" is on exactly when its text
// is "1". Entry 166 is never set by the loader; entry 179 is always "1".
inline std::array<std::string, 200> SettingStrings;

// Reads every key of MasterDataFolder + "\Stamm.ini" and every record of "Stamm.lib"
// (StammLibPath). A missing file, section or key gives the empty text.
void LoadSettings();

void ResetSettingStrings();

}  // namespace vovida
