// The numeric entry of lengths in the tool panel's input boxes: every typed character passes
// HandleLengthEntryKey, which filters it, limits the text to 8 characters (11 in feet and inches)
// and on Enter turns the text into a length in metres in the display unit, checks it against the
// tool's soft and hard limits and reports the outcome.
#pragma once
#include <cstdint>

namespace vovida {

// The typed character (by reference: 0 swallows it, 46 for a decimal separator), the value (metres)
// and the result (0 nothing taken, 1 Enter on an empty entry, 2 a value taken); the soft limit asks,
// the hard limit refuses. The first argument is not used.
void HandleLengthEntryKey(int32_t unused, int16_t& key, float& value, int32_t& result, float softLimit, float hardLimit);

}  // namespace vovida
