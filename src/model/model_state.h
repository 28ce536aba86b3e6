#pragma once

namespace vovida {
// Every global of subsystems 1 to 3 back to its start value.
void ResetModelState();
}  // namespace vovida
