// Registers of the element input panel and the mode menu panel that the member tools read: the
// member kind chosen on the element input panel and the rafter width of a hand-drawn rafter.
#pragma once
#include <cstdint>

namespace vovida {

// The member kind chosen on the element input panel (its column of MemberProfileTable); 0 = none.
inline int32_t MemberProfileTool = 0;
// The rafter value looked up for a hand-drawn rafter (the rafter width in the rafter tools).
inline float PickedHeight = 0;

inline void ResetElementInputRegisters() {
  MemberProfileTool = 0;
  PickedHeight = 0;
}

}  // namespace vovida
