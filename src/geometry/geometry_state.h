// Start state of the 3D kernel's globals.
#pragma once

namespace vovida {

void ResetGeometryState();

}  // namespace vovida
