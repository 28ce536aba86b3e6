// The chimney trimmer tool of the roof profile (ProfileTool 12): the upper and lower trimmers
// around a chimney's cross-section. Not built yet: every call is recorded with the values it
// would start from.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The profile-tool entry; only inp_nr (a pending typed value or Enter) is used, the chimney and
// the trimmer values come from ProfileToolParams, CurrentRefRecord, WorkLong1 and WorkLong4.
void EditRoofProfileChimneyTrimmer(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

struct ChimneyTrimmerToolCall {
  int32_t Event = 0, Input = 0, Mark = 0, Chimney = 0;
  float SidePieceWidth = 0, SidePieceThickness = 0, LeftDistance = 0, Length = 0, Offset = 0;
};
inline std::vector<ChimneyTrimmerToolCall> ChimneyTrimmerToolCalls;

inline void ResetChimneyTrimmerToolState() { ChimneyTrimmerToolCalls.clear(); }

}  // namespace vovida
