// Dormer input state that other subsystems read.
#pragma once
#include <cstdint>

namespace vovida {

// The dormer type being built (1 shed, 2 gable, 3 hipped, 4 triangle, 5 trapezoid, 6 rounded,
// 7 barrel, 8 shed with bat-wing sides, 9 bat-wing dormer); 0 outside dormer input.
inline std::int16_t DormerMode = 0;
// The hidden head row of the selected dormer definition, whose Z1 holds the overlay of the
// dormer's members; -4711 stands for the current overlay.
inline std::int32_t SelectedDormerRecord = 0;
// The head row of the dormer's profile while a dormer is being built or placed; the dormer's
// members (kind 100) on a profile rafter are matched by it. 0 outside dormer input.
inline std::int32_t DormerProfileRecord = 0;

void ResetDormerState();

}  // namespace vovida
