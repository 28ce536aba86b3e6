// The machine transfer's state that its converters and the machine file writers share: the parts
// being written, the equal members folded into them, the open machine file and the part list that
// the transfer window shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zero_memory.h"

namespace vovida {

// The head row of the part being converted or written.
inline int32_t MachinePartStart = 0;
// Member head rows found equal to an earlier part of the package (at most 19,999, entries from 1).
inline constexpr int32_t EqualMemberRowsSize = 19999;
inline platform::ZeroColumn<int32_t> EqualMemberRows;

// The texts of each machine part are MachinePartHeader (state/machine_processing_list.h).

// The open machine file, its full path, the name handed to the modelling component (empty: none)
// and the caption of the machine and file that the transfer window shows.
inline int32_t MachineFileNumber = 0;
inline std::string MachineFilePath;
inline std::string MachineFileName;
inline std::string MachineTypeCaption;
// The job text of the machine transfer window (client and list or wall); the BTL writers take it
// as the list name.
inline std::string MachineJobText;
// The overlay that was current before a Start drew its sketch into the work overlay.
inline int32_t SketchReturnOverlay = 0;

// Entries 0 to the sizes above, empty texts and zeros.
void ResetMachineTransferState();

}  // namespace vovida
