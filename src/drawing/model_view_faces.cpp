#include "drawing/model_view_faces.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void MemberBoxOps() {
  MemberBoxRequests.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1), VbRoundInt32(OpArg2), VbRoundInt32(OpArg3)});
}

void Draw3DShapeOps() { ShapeFaceRequests.push_back({VbRoundInt32(OpCode), 0, 0, 0}); }

void BuildHiddenLineFaces() {
  const int32_t flags = (OpFlag1 != 0 ? 1 : 0) + (OpFlag2 != 0 ? 2 : 0) + (OpFlag3 != 0 ? 4 : 0) +
                        (OpFlag4 != 0 ? 8 : 0) + (OpFlag5 != 0 ? 16 : 0);
  HiddenLineModelRequests.push_back({VbRoundInt32(OpCode), flags, 0, 0});
}

void ResetModelViewFacesState() {
  MemberBoxRequests.clear();
  ShapeFaceRequests.clear();
  HiddenLineModelRequests.clear();
}

}  // namespace vovida
