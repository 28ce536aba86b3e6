#include "machines/polyline_editor.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/machine_job.h"
#include "state/machine_transfer_options.h"

namespace vovida {

void BoardObjectOps() {
  if (OpCode == 1) PolylineEditorRequests.push_back("BoardObjectOps 1");
}

void DrawPolylines() {
  if (OpCode == 5) PolylineEditorRequests.push_back("DrawPolylines 5");
}

void QueryBoardNumber() {
  const int32_t row = VbRoundInt32(OpArg1), number = VbRoundInt32(OpArg2);
  const int16_t mode = MachineTransferOptions[12] == 6 ? 2 : MachineTransferOptions[12] == 5 ? 1 : 0;
  if (NumberBoardWithComponent(mode, row, number + 1)) OpArg2 = static_cast<float>(number + 1);
}

void ResetPolylineEditorState() {
  PolylineBuffer.X.clear();
  PolylineBuffer.Y.clear();
  PolylineBufferLength = 0;
  PolylineEditorRequests.clear();
}

}  // namespace vovida
