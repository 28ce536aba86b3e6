#pragma once

namespace vovida {
// Every global of the machine transfer and the board processing line back to its start value.
void ResetMachinesState();
}  // namespace vovida
