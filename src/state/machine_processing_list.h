// The machine processing list: the in-memory form of a machine transfer, one head row per machine
// part followed by one row per machining operation. The same storage is the record buffer of the
// symbol and element library (LibraryBuffer): loading or capturing a library entry replaces the
// processing list and a machine transfer replaces a loaded library entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zero_memory.h"

namespace vovida {

// Eighteen parallel columns with the indexes 0 to MachineProcessingRows, allocated once and never
// resized; rows are numbered from 1, index 0 is never used. The columns are zeroed memory that is
// not touched before a row is written, so an unused list costs nothing at the start.
struct MachineProcessingColumns {
  platform::ZeroColumn<float> P1, P2, P3, P4, P5, P6;
  platform::ZeroColumn<std::int16_t> P7;
  platform::ZeroColumn<float> P8, P9, P10, P11;
  platform::ZeroColumn<std::int32_t> Group, Kind, Side, State, Library, EndMark, Member, Flag;
};

inline constexpr std::int32_t MachineProcessingRows = 20000;
inline MachineProcessingColumns MachineProcessingList;
// The last row in use; 0 means empty.
inline std::int32_t MachineProcessingCount = 0;

// Raises MachineProcessingCount by 1 for the caller to fill that row. A full list (its fixed
// number of rows) is not passed: the count stays and false comes back.
inline bool NextMachineListRow() {
  if (MachineProcessingCount >= MachineProcessingRows) return false;
  ++MachineProcessingCount;
  return true;
}

// The projected segments of the machine conversion: slot 1 holds the reference point of the part
// being converted (X1, Y1, Y2 as the end-entry edits read it); slots 0 to 100.
struct ProjectedSegmentColumns {
  std::vector<float> X1, Y1, X2, Y2;
};
inline ProjectedSegmentColumns ProjectedSegments;

// The texts of each machine part (k from 1): its name and three further text columns, also the
// columns of the list block that a table cell in a drawing shows.
struct MachinePartHeaderColumns {
  std::vector<std::string> Name, Text2, Text3, Text4;
};
inline MachinePartHeaderColumns MachinePartHeader;

// Every column back to 0..MachineProcessingRows of zeros, the count 0; the projected segments to zeros and the part headers empty.
void ResetMachineProcessingList();

}  // namespace vovida
