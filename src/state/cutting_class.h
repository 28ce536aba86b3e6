// The cutting class (or package) being listed or transferred, shared by the timber list and the
// machine transfer.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Cutting class chosen in the dialog or the list window: 1 to 15, 0 the rest class, -1 all
// (16 stands for the rest class for a moment, in the list window's tab strip). In the dialog's
// package mode, the package chosen there. The timber list's state resets it.
inline int32_t CurrentCuttingClass = 0;

// 1 where at least one member carries that number (classes in the list window and the dialog's
// class mode, packages in its package mode and in the machine transfer's all-packages run);
// entry 16 mirrors the rest class. The timber list's state resets it.
inline std::array<int16_t, 17> PackageInUse{};

}  // namespace vovida
