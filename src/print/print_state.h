#pragma once

namespace vovida {
// Every global of plan printing back to its start value.
void ResetPrintState();
}  // namespace vovida
