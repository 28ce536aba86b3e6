#include "machines/polyline_editor.h"

#include "base/param_block.h"

namespace vovida {

void BoardObjectOps() {
  if (OpCode == 1) PolylineEditorRequests.push_back("BoardObjectOps 1");
}

void DrawPolylines() {
  if (OpCode == 5) PolylineEditorRequests.push_back("DrawPolylines 5");
}

void ResetPolylineEditorState() {
  PolylineBuffer.X.clear();
  PolylineBuffer.Y.clear();
  PolylineBufferLength = 0;
  PolylineEditorRequests.clear();
}

}  // namespace vovida
