#include "editing/line_tool.h"

namespace vovida {

void HandleLineTool(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick, int32_t setUp) {
  LineToolEvents.push_back(event);
  if (event == 1 || setUp == 1) {
    LineInputMode = 2;
    LineToolInputState = 1;
  }
}

void ResetLineToolState() {
  LineInputMode = 0;
  LineToolInputState = 0;
  LineToolEvents.clear();
}

}  // namespace vovida
