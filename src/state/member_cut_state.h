// The cut status register shared by the 3D kernel and the profile tools. The kernel's plane
// computations leave their status here (0 found, 1 coinciding points, 2 collinear points); the
// profile tools keep the step of their cut in it between events. One register, one declaration:
// the kernel and the tools read and write the same four bytes.
#pragma once
#include <cstdint>

namespace vovida {

inline int32_t MemberCutState = 0;

}  // namespace vovida
