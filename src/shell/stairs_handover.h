// "Treppe in Trevanto": the part of the floor plan visible in the active drawing window handed to
// the staircase program as the library file "Zbiblio2.lib" in its folder (SettingStrings 1), and the
// program started on it with the switch "-a".
#pragma once
#include <cstdint>

namespace vovida {

// The most rows handed over.
inline constexpr int32_t StairsHandOverRows = 19990;

void HandOverToStairsProgram();

}  // namespace vovida
