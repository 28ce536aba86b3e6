#include "drawing/processing_outline_ops.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/kernel_registers.h"
#include "model/element_table.h"

namespace vovida {

namespace processing_outline_ops_detail {

// Calls fn(row) for each processing row of member h along its chain (at most 150 rows).
template <class Fn>
void ForEachProcessing(int32_t h, Fn&& fn) {
  const auto& t = ElementTable;
  if (h < 1 || !t.IsRow(static_cast<int64_t>(h) + 6)) return;
  int32_t r = t.Owner[h + 6];
  for (int32_t i = 0; i < 150 && r > 2 && t.IsRow(r) && r != h; ++i) {
    if (t.Kind[r] < 258) return;
    fn(r);
    r = t.Ref[r];
  }
}

void Shifts(int32_t h) {
  const auto& t = ElementTable;
  double start = 0, end = 0;
  ForEachProcessing(h, [&](int32_t r) {
    if (t.Kind[r] != 275 || t.Param[r - 1] != 12 || !(t.Angle[r - 2] > 0.0001)) return;
    const int32_t tens = (VbRoundInt32(t.Angle[r - 1]) / 10) % 10;
    (tens == 0 ? start : end) = t.Angle[r - 2];
  });
  OpArg1 = static_cast<float>(start);
  OpArg2 = static_cast<float>(end);
}

void ChangesBody(int32_t h) {
  const auto& t = ElementTable;
  bool changes = false;
  ForEachProcessing(h, [&](int32_t r) {
    if (t.Kind[r] != 275 || !IsLiveState(t.State[r]) || t.Owner[r] != h) return;
    const int32_t type = t.Param[r - 1];
    if (type == 15) changes = true;
    if (type == 14 && t.Param[r - 2] <= 0 && t.Owner[r - 2] <= 0) changes = true;
    if (type == 19 && std::fabs(t.Angle[r]) > 0.029) changes = true;
    if (type == 30 && t.Z1[r - 2] > 0.029) changes = true;
  });
  OpArg5 = changes ? 1.0f : 0.0f;
}

}  // namespace processing_outline_ops_detail

void ProcessingOutlineOps() {
  using namespace processing_outline_ops_detail;
  const int code = static_cast<int>(std::lround(OpCode));
  const int32_t h = VbRoundInt32(OpArg1);
  switch (code) {
    case 2:
      Shifts(h);
      break;
    case 5:
      PointCursor3 = 3000;
      break;
    case 110:
      ChangesBody(h);
      break;
    default:
      break;
  }
}

}  // namespace vovida
