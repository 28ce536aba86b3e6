#include "machines/machine_transfer_state.h"

namespace vovida {

void ResetMachineTransferState() {
  MachinePartStart = 0;
  platform::ResetZeroColumn(EqualMemberRows, EqualMemberRowsSize);
  MachineFileNumber = 0;
  MachineFilePath.clear();
  MachineFileName.clear();
  MachineTypeCaption.clear();
  MachineJobText.clear();
  SketchReturnOverlay = 0;
}

}  // namespace vovida
