#include "geometry/member_solid.h"

#include <cmath>

#include "base/param_block.h"
#include "geometry/face_closing.h"
#include "geometry/face_exchange.h"
#include "geometry/upcalls.h"
#include "model/settings_matrix.h"

namespace vovida {

namespace member_solid_detail {

// A register as a row number; false for a value that is no finite number in the row range.
bool RowArg(float value, int32_t& row) {
  if (!std::isfinite(value) || std::fabs(value) > 2.0e9f) return false;
  row = static_cast<int32_t>(std::lround(value));
  return true;
}

}  // namespace member_solid_detail

void BuildMemberSolid() {
  using namespace member_solid_detail;
  const float op = OpCode;
  int32_t v = 0;
  if (op == 1 || op == 2 || op == 45) {
    if (RowArg(OpArg1, v)) LoadMemberSolid(v, static_cast<int>(op));
  } else if (op == 3 || op == 33) {
    if (SettingsMatrix(11, 30) > 0) {
      up::RegisterElementsWithComponent();
      return;
    }
    SolidBoolean(op == 3);
  } else if (op == 4) {
    bool closed = false;
    if (RowArg(OpArg1, v)) CloseLastFace(v, -1, closed);
  } else if (op == 44) {
    int32_t r = 0;
    if (!RowArg(OpArg1, v) || !RowArg(OpArg2, r)) return;
    bool closed = false;
    CloseLastFace(v, r, closed);
    if (closed) OpArg2 = static_cast<float>(r + 1);
  } else if (op == 6) {
    int32_t s = 0;
    bool closed = false;
    if (RowArg(OpArg1, v) && RowArg(OpArg2, s)) CloseInnerContour(v, s, closed);
  } else if (op == 46 || op == 47) {
    if (RowArg(OpArg1, v)) HandFaceToExchange(v, op == 46 ? 10 : 310);
  }
}

}  // namespace vovida
