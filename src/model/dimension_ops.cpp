#include "model/dimension_ops.h"

#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/upcalls.h"
#include "state/work_registers.h"

namespace vovida {

namespace dimension_ops_detail {

bool KindTakesDimension(int32_t kind) {
  if (kind < 201) return false;
  if ((kind >= 229 && kind <= 233) || kind == 241 || kind == 246 || kind == 249) return false;
  if ((kind >= 252 && kind <= 254) || kind == 256 || kind == 258 || kind == 259) return false;
  if ((kind >= 261 && kind <= 271) || kind == 275 || kind == 281) return false;
  return true;
}

}  // namespace dimension_ops_detail

void DimensionOps(float angle, int32_t n, int32_t op) {
  if (op != 80) return;
  if (MemberCreatedFlag == 1) {
    MemberCreatedFlag = 0;
    return;
  }
  if (RoofChangedFlag == 1) return;
  if (!(SettingsMatrix(7, 31) > 0 || WorkLong15 == 474747)) return;
  if (!ElementTable.IsRef(n)) return;
  if (!dimension_ops_detail::KindTakesDimension(ElementTable.Kind[n])) return;
  DimensionRequests.push_back({angle, n});
  up::SpreadLabels(n);
}

int32_t AppendHiddenLabelRow(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                             int32_t kind) {
  auto& t = ElementTable;
  const int32_t before = t.Count;
  MemberCreatedFlag = 1;
  AppendRecord(z1, z2, x1, y1, x2, y2, angle, style, static_cast<float>(kind), 1);
  if (t.Count == before) return 0;
  const int32_t r = t.Count;
  t.State[r] = StateDeleted;
  return r;
}

void ResetDimensionOpsState() {
  DimensionRequests.clear();
  MemberCreatedFlag = 0;
  RoofChangedFlag = 0;
}

}  // namespace vovida
