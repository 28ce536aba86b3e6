#include "state/wall_tool_presets.h"

namespace vovida {

void ResetWallToolPresets() {
  WallDefaults = WallDefaultTable{};
  WallToolPickChoice = WallToolPickTable{};
  WallToolPickX = WallToolPickTable{};
  WallToolPickY = WallToolPickTable{};
}

}  // namespace vovida
