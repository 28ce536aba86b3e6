#include "machines/writers/element_btl_file.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void WriteElementBtlFile() { ElementBtlFileRequests.push_back(VbRoundInt32(OpCode)); }

void ResetElementBtlFileState() { ElementBtlFileRequests.clear(); }

}  // namespace vovida
