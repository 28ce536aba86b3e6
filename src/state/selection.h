// The rows the user has marked, the rows hidden for the moment by a shortcut key, and the offset
// of the last pick or move.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/zero_memory.h"

namespace vovida {

// The marked records, entries 1 to RecordList.Count: C the marked row, A and B the first and last
// row of its block. The columns start with 20,000 entries and grow by 2,000 when fewer than 10 are
// free.
struct RecordListColumns {
  platform::ZeroColumn<std::int32_t> A, B, C;
  std::int32_t Count = 0;
};
inline RecordListColumns RecordList;

// Reserves the next entry of RecordList (growing the columns first when needed) and raises
// RecordList.Count; the new entry is RecordList.Count.
void NextRecordListSlot();

// Rows hidden by a shortcut key (their state set to 0), entries 1 to HiddenRecordCount; at most
// 4,998 are kept.
inline std::vector<std::int32_t> HiddenRecordList;
inline std::int32_t HiddenRecordCount = 0;

// The offset of the last pick or move (set together with the snap point).
inline float PickDX = 0, PickDY = 0;

void ResetSelectionState();

}  // namespace vovida
