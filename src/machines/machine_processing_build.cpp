#include "machines/machine_processing_build.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void BuildMachineProcessingList() {
  switch (VbRoundInt32(OpArg9)) {
    case 9:
      if (VbRoundInt32(OpArg3) == 1 && VbRoundInt32(OpArg4) == 1) {
        const int32_t start = VbRoundInt32(OpArg1) == 1 ? 1 : 0;
        const int32_t end = VbRoundInt32(OpArg2) == 1 ? 1 : 0;
        OpArg1 = static_cast<float>(12 + start + 2 * end);
      }
      break;
    case 7:
      OpArg2 = OpArg3 = OpArg4 = 0;
      break;
    default:
      break;
  }
}

}  // namespace vovida
