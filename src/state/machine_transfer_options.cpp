#include "state/machine_transfer_options.h"

namespace vovida {

void ResetMachineTransferOptions() {
  MachineTransferOptions.fill(0);
  MachineTransferOptions[5] = 1;
  MachineTransferOptions[12] = 3;
  MachineTransferOptions[23] = 2;
  RidgeCutBackValue = 0;
  ShownPositionNumber = 0;
  ConverterLengthThreshold = 0.031;
}

}  // namespace vovida
