#include "machines/element_transfer.h"

#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/machine_transfer_options.h"

namespace vovida {

void TransferElementsToMachine() {
  ElementTransferRequest r;
  r.Context = HelpContext;
  r.Selection = MachineTransferOptions[12];
  r.Overlay = CurrentOverlay;
  if (HelpContext == 117 && r.Selection >= 3 && r.Selection <= 6)
    for (int32_t i = 1; i <= PointBuffer.Count; ++i) r.ElementRows.push_back(static_cast<int32_t>(PointBuffer.X[static_cast<size_t>(18000 + i)]));
  ElementTransferRequests.push_back(std::move(r));
}

void ResetElementTransferState() { ElementTransferRequests.clear(); }

}  // namespace vovida
