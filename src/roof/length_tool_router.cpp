#include "roof/length_tool_router.h"

#include "model/element_table.h"
#include "roof/joint_input.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/selection.h"

namespace vovida {

void LengthToolStepRouter(float& x, float& y, float& x3, float& y3, int32_t event) {
  LengthToolRouterCalls.push_back({CurrentTool, event, x, y, x3, y3});
  if (CurrentTool != 118) return;
  switch (event) {
    case 1:
    case 4:
    case 7:
    case 11: {
      int32_t e = event;
      JointInput(x, y, x3, y3, e);
      break;
    }
    case 10: {
      int32_t e = 10;
      JointInput(x, y, x3, y3, e);
      x = x3, y = y3;
      break;
    }
    case 9: {
      const auto& t = ElementTable;
      const int32_t first = RecordList.Count > 0 ? RecordList.C[1] : 0;
      if (t.IsRef(first)) {
        ToolAngle = t.Angle[first] + 90;
        DimensionValues[1] = ToolAngle;
      }
      break;
    }
    default: break;
  }
}

}  // namespace vovida
