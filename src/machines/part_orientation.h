// The clamping of a machine part about its axis for the machines that make a part only as it lies.
// Only the entry is here so far: every row of the part counts as reached in the first position
// tried, so no further clamping is needed. The positions and the rows each reaches come with the
// element transfer's processing placement.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// (t, 1), t = 0 to 3: the current part (WorkLong25 to MachineProcessingCount) in position t about
// its axis, the head row's P3 and P5 exchanged for odd t, every live row reached (state 3).
// (0, k), k = 2 to 4: a further clamping; nothing is left for it, so nothing changes.
// WorkLong7 stays as the caller set it (nothing left over). Every call is kept in
// PartOrientationRequests (turn, mode).
void ReorientMachinePart(int32_t turn, int32_t mode);

inline std::vector<std::pair<int32_t, int32_t>> PartOrientationRequests;

void ResetPartOrientationState();

}  // namespace vovida
