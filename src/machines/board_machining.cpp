#include "machines/board_machining.h"

#include <cstdio>
#include <string>

#include "base/param_block.h"
#include "state/line_input_state.h"

namespace vovida {

void BoardProcessingOps() {
  if (OpCode != 18) return;
  char text[160];
  std::snprintf(text, sizeof text, "BoardProcessingOps 18 (%g,%g)-(%g,%g)-(%g,%g)-(%g,%g)",
                static_cast<double>(OpPoint1X), static_cast<double>(OpPoint1Y), static_cast<double>(OpPoint2X),
                static_cast<double>(OpPoint2Y), static_cast<double>(OpPoint3X), static_cast<double>(OpPoint3Y),
                static_cast<double>(OpPoint4X), static_cast<double>(OpPoint4Y));
  BoardMachiningRequests.push_back(text);
}

void BoardMachiningSetZeichen() { BoardMachiningRequests.push_back("SetZeichen " + std::to_string(FreeClickState)); }

}  // namespace vovida
