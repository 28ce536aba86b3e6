#include "geometry/processing_parameter_logic.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_block.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_records.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

namespace processing_parameter_logic_detail {

void ArcOutline(int32_t b) {
  const auto& t = ElementTable;
  OpArg1 = 0;
  if (b < 4 || !t.IsRow(b)) return;
  const int32_t r = b - 3;
  const double outer = t.X1[r], inner = t.Y1[r], a1 = t.Z1[r], a2 = t.X2[r];
  const double span = a2 - a1;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / 20.0)));
  int32_t n = 0;
  auto put = [&](double radius, double angle) {
    if (n >= 300) return;
    ++n;
    PointBuffer.X[3000 + n] = static_cast<float>(radius * CosDeg(angle));
    PointBuffer.Y[3000 + n] = static_cast<float>(radius * SinDeg(angle));
  };
  for (int i = 0; i <= steps; ++i) put(outer, a1 + span * i / steps);
  for (int i = steps; i >= 0; --i) put(inner, a1 + span * i / steps);
  OpArg1 = static_cast<float>(n);
}

void DeleteGroup(int32_t d) {
  auto& t = ElementTable;
  if (d < 7 || !t.IsRow(d) || t.Kind[d] != ProcessingBlockKind) return;
  const int32_t size = d + ProcessingRow::Size;
  const int32_t group = t.Param[size] > 0 ? t.Param[size] : d;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (r > 6 && t.Kind[r] == ProcessingBlockKind && IsLiveState(t.State[r]) &&
        t.Owner[r + ProcessingRow::Size] == SteelGroupMarker &&
        (r == group || t.Param[r + ProcessingRow::Size] == group)) {
      UndoSaveRecord(r);
      t.State[r] = StateDeleted;
    }
    return true;
  });
}

}  // namespace processing_parameter_logic_detail

void ProcessingParameterLogic() {
  using namespace processing_parameter_logic_detail;
  const int op = static_cast<int>(std::lround(OpCode));
  const int32_t row = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  if (op == 12) ArcOutline(row);
  if (op == 10) DeleteGroup(row);
}

}  // namespace vovida
