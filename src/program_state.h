#pragma once

namespace vovida {
// Every area's globals back to their start values; every test fixture calls it first.
void ResetProgramState();
// Fills the seams through which the lower layers call up (model/upcalls.h, geometry/upcalls.h,
// drawing/upcalls.h); ResetProgramState runs it first.
void InstallUpcalls();
}  // namespace vovida
