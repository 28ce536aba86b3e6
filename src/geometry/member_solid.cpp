#include "geometry/member_solid.h"

#include <cmath>

#include "geometry/face_closing.h"
#include "base/param_block.h"

namespace vovida {

void BuildMemberSolid() {
  const float op = OpCode;
  if (op != 4 && op != 44) return;
  const float first = OpArg1;
  if (!std::isfinite(first) || std::fabs(first) > 1.0e6f) return;
  const int32_t v = static_cast<int32_t>(std::lround(first));
  if (op == 4) {
    bool closed = false;
    CloseLastFace(v, -1, closed);
    return;
  }
  const float row = OpArg2;
  if (!std::isfinite(row) || std::fabs(row) > 2.0e9f) return;
  const int32_t r = static_cast<int32_t>(std::lround(row));
  bool closed = false;
  CloseLastFace(v, r, closed);
  if (closed) OpArg2 = static_cast<float>(r + 1);
}

}  // namespace vovida
