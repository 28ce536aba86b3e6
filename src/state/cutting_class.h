// The cutting class (or package) being listed or transferred, shared by the timber list and the
// machine transfer.
#pragma once
#include <cstdint>

namespace vovida {

// Cutting class chosen in the dialog or the list window: 1 to 15, 0 the rest class, -1 all
// (16 stands for the rest class for a moment, in the list window's tab strip). In the dialog's
// package mode, the package chosen there. The timber list's state resets it.
inline int32_t CurrentCuttingClass = 0;

}  // namespace vovida
