#include "shell/master_data.h"

#include <cmath>

#include "machines/pba_settings.h"
#include "model/element_table.h"
#include "model/param_block.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/vb_math.h"
#include "platform/files.h"

namespace vovida {
namespace master_data_detail {

struct SchemeColour {
  std::uint8_t red, green, blue;
};
// Colours of the schemes 2 to 10.
constexpr SchemeColour SchemeColours[] = {{255, 255, 255}, {217, 232, 242}, {215, 235, 255},
                                          {200, 235, 245}, {200, 255, 240}, {255, 220, 240},
                                          {255, 255, 200}, {200, 200, 200}, {170, 170, 170}};

void ApplyColourScheme() {
  const float cell = SettingsMatrix(6, 9);
  double scheme = VbRound(cell);
  if (!(scheme >= 0)) scheme = 0;  // below 0, or not a number
  if (scheme > 10) scheme = 10;
  if (scheme == 1) scheme = 0;
  ColourScheme = static_cast<std::uint8_t>(scheme);
  if (ColourScheme != 0) {
    const SchemeColour& c = SchemeColours[ColourScheme - 2];
    SchemeRed = c.red;
    SchemeGreen = c.green;
    SchemeBlue = c.blue;
  }
}

void RebuildLanguage() {
  const float language = SettingsMatrix(10, 3);
  if (!(language >= 1 && language <= 10)) return;
  OpCode = 1;
  UiTextOps();
  OpCode = 2;
  UiTextOps();
  OpCode = 4;
  UiTextLanguageOps();
  OpCode = 3;
  UiTextOps();
}

// The sign setting (7,1) keeps only the values 0.5, 1, 2, 3 and their negatives.
void NormaliseSignSetting() {
  float& v = SettingsMatrix(7, 1);
  for (float allowed : {0.5f, 1.0f, 2.0f, 3.0f})
    if (v == allowed || v == -allowed) return;
  v = v > 0 ? 1.0f : -1.0f;
}

void ApplyUnitFactor() {
  UnitFactor = 1.0;
  const float code = SettingsMatrix(9, 1);
  if (code > 0) UnitFactor = code == 3 ? 0.001 : code == 2 ? 0.01 : 1.0;
}

void LoadMasterData() {
  StammLibPath = platform::JoinPath(MasterDataFolder, "Stamm.lib");
  LoadSettings();
  StairsMenuVisible = !SettingStrings[1].empty();
  ArconMenuEnabled = SettingStrings[41] == "1";
  if (SettingStrings[117] == "1") PbaOptions[24] = 1;
  ApplyColourScheme();
  RebuildLanguage();
  NormaliseSignSetting();
  ApplyUnitFactor();
}

}  // namespace master_data_detail

void MasterDataOps() {
  if (OpCode == 1) {
    master_data_detail::LoadMasterData();
  } else if (OpCode == 12) {
    if (SavedUpperZoneEnd >= 0) ElementTable.UpperZoneEnd = SavedUpperZoneEnd;
    if (SavedUpperZoneEnd2 >= 0) ElementTable.UpperZoneEnd2 = SavedUpperZoneEnd2;
    SavedUpperZoneEnd = SavedUpperZoneEnd2 = -1;
  }
}

void ResetMasterDataState() {
  DataFolder.clear();
  MasterDataFolder.clear();
  StammLibPath.clear();
  ClipboardSymbolPath.clear();
  UnitFactor = 1.0;
  TimberListAllowance = 0.05f;
  TimberListRoundUp = 0.1f;
  AutoSaveMinutes = 0;
  AutoSaveTimerEnabled = false;
  LoadPlanMenuVisible = true;
  StairsMenuVisible = true;
  ArconMenuEnabled = true;
  ColourScheme = 0;
  SchemeRed = SchemeGreen = SchemeBlue = 0;
  SavedUpperZoneEnd = SavedUpperZoneEnd2 = -1;
}

}  // namespace vovida
