#include "model/current_element.h"

#include "model/element_table.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void CurrentElementOps() {
  const int32_t code = VbRoundInt32(VbFix(OpCode));
  if ((code != 34 && code != 35) || CurrentOverlay != 170) return;
  auto& t = ElementTable;
  const bool inRange = WorkOverlayStart > 0 && WorkOverlayStart < t.Count;
  if (code == 35) {
    if (!inRange) return;
    t.Count = WorkOverlayStart;
    WorkOverlayStart = 0;
    return;
  }
  if (inRange) t.Count = WorkOverlayStart;
  WorkOverlayStart = 0;
  auto& o = OverlayTable;
  o.MemberChainTail[170] = o.MemberChainHead[170] = o.MemberChainAnchor[170] = 0;
  o.LineChainFirst[170] = o.LineChainLast[170] = o.LineChainAnchor[170] = 0;
}

}  // namespace vovida
