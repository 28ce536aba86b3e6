#include "machines/writers/btl_planks.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void WriteBtlHeaderAndLists() {
  if (VbRoundInt32(OpCode) == 6) OpArg2 = 0;
}

}  // namespace vovida
