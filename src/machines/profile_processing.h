// The member edit window's processing taken from the roof profile, for the tools that place it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// Requests made of the profile processing while it is not built, in order, one text per request
// (e.g. "ApplyProfileProcessing 4 (1,2,3,4)").
inline std::vector<std::string> ProfileProcessingRequests;

// With two result cells, the line tool's four values and the event: event 4 applies the
// processing taken from the roof profile ("Stellnut" and the others) to the marked member. Noted
// until the profile processing is built; the result cells keep their values.
void ApplyProfileProcessing(float& result1, float& result2, float& a1, float& a2, float& a3, float& a4,
                            int32_t event);

inline void ResetProfileProcessingState() { ProfileProcessingRequests.clear(); }

}  // namespace vovida
