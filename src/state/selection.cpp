#include "state/selection.h"

namespace vovida {

void NextRecordListSlot() {
  auto& r = RecordList;
  const auto free = static_cast<std::int64_t>(r.C.size()) - 1 - r.Count;
  if (free < 10) {
    const std::size_t n = r.C.size() + 2000;
    r.A.resize(n);
    r.B.resize(n);
    r.C.resize(n);
  }
  ++r.Count;
}

void ResetSelectionState() {
  RecordList.A.assign(20001, 0);
  RecordList.B.assign(20001, 0);
  RecordList.C.assign(20001, 0);
  RecordList.Count = 0;
  HiddenRecordList.assign(5001, 0);
  HiddenRecordCount = 0;
  PickDX = PickDY = 0;
}

}  // namespace vovida
