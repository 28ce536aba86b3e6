#pragma once

namespace vovida {
// Every area's globals back to their start values; every test fixture calls it first.
void ResetProgramState();
}  // namespace vovida
