// The element transfer: whole walls, ceilings and roof elements sent to the machine, each element
// in its own overlay. Only its entry is here so far: it keeps every request (the element rows of
// the main-menu list, or the element of the current overlay) for the transfer that takes them.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ElementTransferRequest {
  int32_t Context = 0;               // HelpContext at the call
  int32_t Selection = 0;             // MachineTransferOptions 12
  int32_t Overlay = 0;               // CurrentOverlay at the call
  std::vector<int32_t> ElementRows;  // PointBuffer.X 18001 onward (context 117 with selection 3 to 6)
};
inline std::vector<ElementTransferRequest> ElementTransferRequests;

// With HelpContext 117 and MachineTransferOptions 12 of 3 to 6: the elements listed in
// PointBuffer.X 18001 to 18000 + PointBuffer.Count; otherwise the element of CurrentOverlay.
// CancelFlag -145 when the file choice was cancelled. PointBuffer.Count is left unchanged.
void TransferElementsToMachine();

void ResetElementTransferState();

}  // namespace vovida
