// The rafter trimmer around a chimney built in the floor plan from the chimney trimmer drawn in a
// roof profile: trimmers between the neighbouring rafters, side pieces, the rafters through the
// opening shortened or split, the opening's outline in the roof face. Not built yet: every call
// is recorded with the registers it starts from.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// WorkLong1 the profile mark, WorkLong4 the chimney, WorkLong2 / WorkLong5 / WorkLong7 the profile
// records of the trimmers, CurrentOwnerRecord the profile's roof line. a to d are handed on to the
// joints of the trimmers.
void RafterTrimmerInPlan(float& a, float& b, float& c, float& d);

struct RafterTrimmerInPlanCall {
  int32_t Mark = 0, Chimney = 0, Upper = 0, Lower = 0, UpperRecord = 0, RoofLine = 0;
};
inline std::vector<RafterTrimmerInPlanCall> RafterTrimmerInPlanCalls;

inline void ResetRafterTrimmerInPlanState() { RafterTrimmerInPlanCalls.clear(); }

}  // namespace vovida
