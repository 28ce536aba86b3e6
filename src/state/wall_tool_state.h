// State of the wall tools that other tools read.
#pragma once
#include <cstdint>

namespace vovida {

// The remembered member kind of the wall view's member tool (10 to 19: 10 "Riegel", 11 "Balken",
// 12 "Unterzug", 13 "Säule", 14 "Strebe", 15 "Platte", 17 "Flächenplatte", 19 "Stahlteil"); it
// is also the column of MemberProfileTable that holds that member's section.
inline int32_t MemberViewSide = 0;

inline void ResetWallToolState() { MemberViewSide = 0; }

}  // namespace vovida
