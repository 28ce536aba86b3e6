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
  platform::ResetZeroColumn(RecordList.A, 20000);
  platform::ResetZeroColumn(RecordList.B, 20000);
  platform::ResetZeroColumn(RecordList.C, 20000);
  RecordList.Count = 0;
  HiddenRecordList.assign(5001, 0);
  HiddenRecordCount = 0;
  PickDX = PickDY = 0;
}

}  // namespace vovida
