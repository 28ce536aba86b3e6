// The program's version, as files that name their writer show it.
#pragma once

namespace vovida {

inline constexpr int ProgramVersionMajor = 1;
inline constexpr int ProgramVersionMinor = 0;

}  // namespace vovida
