#include "state/master_data.h"

namespace vovida {

void ResetMasterDataState() {
  DataFolder.clear();
  WorkFolder.clear();
  FirmName.clear();
  UserFirmTown.clear();
  FirmText2.clear();
  MasterDataFolder.clear();
  StammLibPath.clear();
  ClipboardSymbolPath.clear();
  UnitFactor = 1.0;
  TimberListAllowance = 0.05f;
  TimberListRoundUp = 0.1f;
  AutoSaveMinutes = 0;
  ColourScheme = 0;
  SchemeRed = SchemeGreen = SchemeBlue = 0;
  SavedUpperZoneEnd = SavedUpperZoneEnd2 = -1;
}

}  // namespace vovida
