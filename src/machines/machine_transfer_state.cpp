#include "machines/machine_transfer_state.h"

namespace vovida {

void ResetMachineTransferState() {
  MachinePartStart = 0;
  EqualMemberRows.assign(EqualMemberRowsSize + 1, 0);
  MachinePartHeader = MachinePartHeaderColumns{};
  MachinePartHeader.Name.assign(1001, std::string());
  MachinePartHeader.Text2.assign(1001, std::string());
  MachinePartHeader.Text3.assign(1001, std::string());
  MachinePartHeader.Text4.assign(1001, std::string());
  MachineFileNumber = 0;
  MachineFilePath.clear();
  MachineFileName.clear();
  MachineTypeCaption.clear();
  MachineJobText.clear();
}

}  // namespace vovida
