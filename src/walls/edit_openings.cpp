#include "walls/edit_openings.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void EditOpenings() { EditOpeningsRequests.push_back(VbRoundInt32(OpCode)); }

void ResetEditOpeningsState() { EditOpeningsRequests.clear(); }

}  // namespace vovida
