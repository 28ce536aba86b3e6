#include "roof/profile_tools/member_lookup.h"

#include <algorithm>

#include "model/element_table.h"
#include "state/roof_plan_state.h"

namespace vovida {

void Bauteil_such(int32_t kennza, int32_t& isuch, int32_t& bauteilnr, int32_t& anzahl) {
  int32_t count = 0;
  anzahl = 0;
  if (CurrentOverlay <= 1 || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  int32_t n = OverlayTable.MemberChainHead[o];
  if (n == 0) return;
  const int32_t tail = OverlayTable.MemberChainTail[o];
  for (int64_t steps = 0; steps < ElementTable.Capacity && ElementTable.IsRef(n); ++steps) {
    const bool match = ElementTable.Kind[n] == kennza ||
                       (ElementTable.Kind[n] == ElementKind::MemberHead && ElementTable.Param[n] == kennza &&
                        IsLiveState(ElementTable.State[n]));
    if (match) {
      isuch = n;
      bauteilnr = ElementTable.Param[n];
      ++count;
      if (count < 50) FoundRecords[static_cast<std::size_t>(count)] = n;
    }
    if (n == tail) break;
    n = ElementTable.Link[n];
  }
  anzahl = count;
}

void Bauteil_bem_such(int32_t sch, int32_t kennza, int32_t& isuch, int32_t& anzahl) {
  (void)sch;
  anzahl = 0;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  int32_t n = OverlayTable.LineChainLast[o];
  if (n == 0) return;
  const int32_t first = OverlayTable.LineChainFirst[o];
  for (int64_t steps = 0; steps < ElementTable.Capacity && ElementTable.IsRef(n); ++steps) {
    if (ElementTable.State[n] > 0 && ElementTable.Kind[n] > 200 && ElementTable.Kind[n] == kennza) {
      isuch = n;
      ++anzahl;
      if (anzahl < 170) FoundRecords[static_cast<std::size_t>(anzahl)] = n;
    }
    if (n == first) break;
    n = ElementTable.Link[n];
  }
}

void FindRecordOfKindBackwards(int32_t start, int32_t kind, int32_t& result) {
  if (CurrentOverlay < 2 || !OverlayTableColumns::IsOverlay(CurrentOverlay) || !ElementTable.IsRef(start)) return;
  const int32_t k = ElementTable.Kind[start];
  const int32_t last = std::max(OverlayTable.MemberChainTail[static_cast<std::size_t>(CurrentOverlay)], start - 10);
  result = 0;
  for (int32_t n = start; n >= last && ElementTable.IsRef(n); --n) {
    const int32_t kn = ElementTable.Kind[n];
    if (kn == kind) {
      result = n;
      return;
    }
    if (kn < k - 10 || kn > k + 10) return;
  }
}

}  // namespace vovida
