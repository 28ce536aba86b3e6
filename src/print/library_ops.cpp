#include "print/library_ops.h"

#include "drawing/drawing_window.h"
#include "print/library_dialog.h"
#include "state/line_input_state.h"

namespace vovida {

void LibraryOps(int32_t op, int32_t row, int32_t& priority, float x, float y) { LibraryOpsRequests.push_back(op); }

void StoreWorkWindowAsVarioSymbol() {
  LibraryOps(107, 0, PickPriority, 0, 0);
  if (forms::Form14* f = Form14.IfLoaded()) f->cmdZeichnen.SetVisible(false);
}

void LibraryDialogSetZeichen() { LibraryDialogSetZeichenStates.push_back(FreeClickState); }

void ResetLibraryOpsState() {
  LibraryOpsRequests.clear();
  LibraryDialogSetZeichenStates.clear();
}

}  // namespace vovida
