#include "machines/linked_processings.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_frame.h"
#include "machines/crossing_plan.h"
#include "model/element_table.h"
#include "state/interaction_registers.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"

namespace vovida {

namespace linked_processings_detail {

bool Live(int32_t r) { return ElementTable.IsRef(r) && ElementTable.State[r] >= -2; }
bool ParamIs(int32_t r, int32_t code) { return ElementTable.IsRef(r) && ElementTable.Param[r] == code; }

// Walks the processing chain of member m (from the Owner of row m + 6 along Ref, at most 150 rows,
// while the rows are processing rows) and asks test for each row.
template <class Test>
bool WalkProcessings(int32_t m, Test test) {
  const auto& t = ElementTable;
  if (!t.IsRef(m + 6)) return false;
  int32_t r = t.Owner[m + 6];
  for (int32_t step = 0; step < 150 && r > 0 && t.IsRef(r) && t.Kind[r] > 257; ++step) {
    if (test(r)) return true;
    r = t.Ref[r];
    if (r == m) break;
  }
  return false;
}

}  // namespace linked_processings_detail

void ConvertLinkedProcessings(int32_t a, int32_t b, int32_t part, int32_t method) {
  LinkedProcessingCalls.push_back({a, b, part, method});
  if (method == 0) ConvertCrossingInPlan(a, b, part);
  else if (method == 1) ConvertContactIn3D(a, b, part);
}

bool HasJointPairWithMember() {
  using namespace linked_processings_detail;
  const auto& t = ElementTable;
  const int32_t m = VbRoundInt32(OpArg1), n = VbRoundInt32(OpArg2);
  auto ownPair = [&](int32_t r) { return Live(r) && t.Owner[r] == m && t.Kind[r] == 275; };
  if (WalkProcessings(m, [&](int32_t r) {
        return ownPair(r) && ParamIs(r - 1, 38) && ParamIs(r - 7, 37) && Live(r - 6) && t.Owner[r - 6] == n;
      }))
    return true;
  return WalkProcessings(m, [&](int32_t r) {
    return ownPair(r) && ParamIs(r - 1, 37) && ParamIs(r + 5, 38) && Live(r + 6) && t.Owner[r + 6] == n;
  });
}

void ResetLinkedProcessingsState() {
  LinkedProcessingCalls.clear();
  WorkPointCursor = 0;
}

}  // namespace vovida
