// The text fields and legend placeholders of the print layout as the plan tools reach them.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Register procedure: OpCode 1 places a text field between OpPoint1 and OpPoint2 (text preview
// and position for the text dialog); OpCode 5 fills the placeholder texts of a legend (OpArg1
// stays 0: nothing replaced). Until the text fields are built, each call's OpCode is kept.
void LegendTextOps();
inline std::vector<int32_t> LegendTextRequests;
inline void ResetLegendTextState() { LegendTextRequests.clear(); }

}  // namespace vovida
