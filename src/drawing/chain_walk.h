// The member-chain walk of the redraw's passes: from the overlay's newest member row along Link to
// its oldest, then, when asked, once more from the upper zone's newest row (an element under
// construction) and, in the floor plan, from the scratch zone's (an imported drawing). A chain ends
// at the overlay's oldest row, at a row that links to itself or at a link outside the table; the
// whole walk visits at most ElementTable.Capacity rows, so a broken chain cannot hang it.
#pragma once
#include <cstdint>

#include "model/element_table.h"

namespace vovida {

enum WalkZones : int { WalkChainOnly = 0, WalkUpperZone = 1, WalkScratchZone = 2 };

// fn(row) returns false to end the whole walk.
template <class Fn>
void WalkMemberRows(int32_t overlay, int zones, Fn&& fn) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.MemberChainHead.size() <= static_cast<size_t>(overlay))
    return;
  const int32_t tail = OverlayTable.MemberChainTail[overlay];
  int64_t budget = t.Capacity;
  auto chain = [&](int32_t row) {
    while (budget > 0 && t.IsRef(row)) {
      --budget;
      if (!fn(row)) return false;
      const int32_t next = t.Link[row];
      if (row == tail || next == row) return true;
      row = next;
    }
    return budget > 0;
  };
  if (!chain(OverlayTable.MemberChainHead[overlay])) return;
  if ((zones & WalkUpperZone) && t.UpperZoneEnd != 0 && !chain(t.UpperZoneEnd)) return;
  if ((zones & WalkScratchZone) && t.ScratchEnd != 0) chain(t.ScratchEnd);
}

// True when row n and the rows up to n + extra are rows of the table.
inline bool RowsExist(int64_t n, int64_t extra = 0) {
  return n >= 1 && n + extra <= ElementTable.Capacity;
}

}  // namespace vovida
