#include "drawing/model_view_faces.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void MemberBoxOps() {
  MemberBoxRequests.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1), VbRoundInt32(OpArg2), VbRoundInt32(OpArg3)});
}

void Draw3DShapeOps() { ShapeFaceRequests.push_back({VbRoundInt32(OpCode), 0, 0, 0}); }

void ResetModelViewFacesState() {
  MemberBoxRequests.clear();
  ShapeFaceRequests.clear();
}

}  // namespace vovida
