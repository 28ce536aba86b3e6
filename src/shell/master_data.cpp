#include "shell/master_data.h"

namespace vovida {

void ResetMasterDataState() {
  DataFolder.clear();
  MasterDataFolder.clear();
  StammLibPath.clear();
  ClipboardSymbolPath.clear();
  UnitFactor = 1.0;
}

}  // namespace vovida
