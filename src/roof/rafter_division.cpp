#include "roof/rafter_division.h"

#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/roof_plan_state.h"

namespace vovida {

void DivideRafters(int32_t mode, int32_t face, int32_t /*edge*/) {
  const auto& t = ElementTable;
  if (mode == 14) {
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (h <= 7 || !t.IsRow(static_cast<int64_t>(h) + 1) || t.Kind[h + 1] != -1) return true;
      if (t.Kind[h] < 150 || t.Kind[h] > 153 || t.State[h] < -2) return true;
      if ((t.Owner[h - 6] == face || t.Param[h - 6] == face) &&
          FoundRecordCount + 1 < static_cast<int32_t>(FoundRecords.size()))
        FoundRecords[++FoundRecordCount] = h;
      return true;
    });
  } else if (mode == 13) {
    RafterDivisionRequests.push_back(FoundRecordCount);
  }
}

void ResetRafterDivisionState() { RafterDivisionRequests.clear(); }

}  // namespace vovida
