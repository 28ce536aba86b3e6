#include "state/roof_tool_presets.h"

namespace vovida {

void ResetRoofToolPresets() {
  RoofLayerParams = RoofLayerParamTable{};
  ProfileToolDefaults = ProfileToolDefaultTable{};
  ToolFlagsA = ToolFlagTable{};
  ToolFlagsB = ToolFlagTable{};
  ToolFlagsC = ToolFlagTable{};
}

}  // namespace vovida
