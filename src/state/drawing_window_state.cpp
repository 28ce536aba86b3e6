#include "state/drawing_window_state.h"

namespace vovida {

void ResetDrawingWindowState() {
  ScreenRefX = ScreenRefY = 0.0f;
  Mouse3DX = Mouse3DY = 0.0f;
}

}  // namespace vovida
