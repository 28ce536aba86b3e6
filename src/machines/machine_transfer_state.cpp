#include "machines/machine_transfer_state.h"

namespace vovida {

void ResetMachineTransferState() {
  MachinePartStart = 0;
  EqualMemberRows.assign(EqualMemberRowsSize + 1, 0);
  MachineFileNumber = 0;
  MachineFilePath.clear();
  MachineFileName.clear();
  MachineTypeCaption.clear();
  MachineJobText.clear();
}

}  // namespace vovida
