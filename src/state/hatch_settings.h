// The hatch parameters of the hatch dialog, kept for the whole run: 1 the pattern, 2 the colour
// (a palette colour number), 3 the scale in percent, 4 the angle in hundredths of a degree, 5 the
// entry mode, 6 nonzero when the outline is not drawn. The room-cell infill beams are laid at the
// angle of entry 4.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

inline std::array<int16_t, 7> HatchSettings{};  // entries 1 to 6

inline void ResetHatchSettings() { HatchSettings = {}; }

}  // namespace vovida
