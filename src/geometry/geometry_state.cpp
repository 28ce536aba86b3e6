#include "geometry/geometry_state.h"

#include "geometry/kernel_registers.h"

namespace vovida {

void ResetGeometryState() { ResetKernelRegisters(); }

}  // namespace vovida
