#include "machines/machines_state.h"

#include "state/machine_transfer_options.h"
#include "machines/pba_settings.h"

namespace vovida {

void ResetMachinesState() {
  ResetMachineTransferOptions();
  ResetPbaSettings();
}

}  // namespace vovida
