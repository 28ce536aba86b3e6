// What the drawing windows ask of the commands above them: the running command's handling of a
// mouse or key event. Filled at start-up like model/upcalls.h.
#pragma once
#include <cstdint>

namespace vovida::up {

// editing/line_tool.h: event 1 press, 2 move, 3 release, 11 key.
inline void (*HandleLineTool)(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick,
                              int32_t setUp) = [](int32_t, float, float, int32_t, int32_t, int32_t, int32_t) {};

}  // namespace vovida::up
