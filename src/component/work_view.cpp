#include "component/work_view.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

// The work view's pick comes with the 3D work window; until then the value is not taken.
void PickInWorkView() {}

void WorkViewStateOps() { WorkViewStateRequests.push_back({VbRoundInt32(OpCode), OpArg2, OpArg3}); }

void ResetWorkViewState() { WorkViewStateRequests.clear(); }

}  // namespace vovida
