// What member geometry asks of the tool areas and the shell above it: the dimension tool's zero
// point, the command utilities and the work overlay. Filled at start-up like model/upcalls.h.
#pragma once
#include <cstdint>

namespace vovida::up {

// editing/dimension_tool.h
inline void (*DimensionZeroPoint)(int32_t element, bool ownFirst, double& x, double& y) =
    [](int32_t, bool, double&, double&) {};
// editing/command_utility.h
inline void (*CommandUtilityOps)() = [] {};
// shell/work_overlay.h
inline void (*EnterWorkOverlay)(int32_t mode) = [](int32_t) {};

}  // namespace vovida::up
