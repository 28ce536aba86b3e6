// Print options that the master settings set and the printing reads.
#pragma once
#include <cstdint>

namespace vovida {

// Line width of printed plans: 1 normal; 2 and 3 thicken lines and stroke text by one pixel.
inline std::int16_t PrintLineWidthMode = 1;

}  // namespace vovida
