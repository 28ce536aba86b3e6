#include "model/current_element.h"

#include "model/element_table.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

namespace current_element {

// Operation 4.
void ReadMemberName(int64_t h) {
  const auto& t = ElementTable;
  MemberNameText.clear();
  if (h <= 8 || !t.IsRef(h + 1) || t.Kind[static_cast<size_t>(h - 8)] != 282 || t.Kind[static_cast<size_t>(h + 1)] != -1)
    return;
  const int32_t r = t.SubCode[static_cast<size_t>(h - 8)];
  if (r < 5 || !t.IsRef(r)) return;
  const size_t i = static_cast<size_t>(r);
  if ((t.Kind[i] == 252 && IsLiveState(t.State[i])) || t.Y1[i] == 47115) MemberNameText = DecodeTextRecord(r);
}

// Operation 16.
void MemberDesignation(int64_t h) {
  const auto& t = ElementTable;
  ReadMemberName(h);
  if (!MemberNameText.empty()) OpText = MemberNameText;
  if (!t.IsRef(h) || !t.IsRef(h + 2)) return;
  const int32_t w = t.Owner[static_cast<size_t>(h + 2)];
  if (!t.IsRef(w) || !t.IsRef(static_cast<int64_t>(w) + 1) || t.Owner[static_cast<size_t>(w) + 1] != h) return;
  const int32_t o = t.Owner[static_cast<size_t>(h)];
  if (o > 2 && t.IsRef(static_cast<int64_t>(o) + 1) && t.Kind[static_cast<size_t>(o)] == 283 &&
      t.Kind[static_cast<size_t>(o) + 1] == 232)
    OpText += UiText[t.Angle[static_cast<size_t>(o) + 1] == 1 ? 4885 : 4886];
  else
    OpText += UiText[4884];
}

}  // namespace current_element

namespace element_view {

int32_t Head(int32_t overlay) {
  if (!OverlayTableColumns::IsOverlay(overlay)) return 0;
  const int32_t h = OverlayTable.MemberChainTail[overlay];
  return ElementTable.IsRef(h) ? h : 0;
}

int32_t Row(int32_t overlay, int32_t offset) {
  const int32_t h = Head(overlay);
  return h > 0 && ElementTable.IsRef(static_cast<int64_t>(h) + offset) ? h + offset : 0;
}

}  // namespace element_view

void CurrentElementOps() {
  const int32_t code = VbRoundInt32(VbFix(OpCode));
  if (code == 4) return current_element::ReadMemberName(VbRoundInt32(OpArg1));
  if (code == 16) return current_element::MemberDesignation(VbRoundInt32(OpArg1));
  if (code == 36) {
    OpCode = 13;
    up::MasterDataOps();
    return;
  }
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
