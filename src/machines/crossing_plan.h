// The plan method of the crossing converter: both members reduced to their four long edges, their
// plan outlines intersected, and the heights of the edges at the four crossing corners deciding
// what the crossing gives member a's part: a birdsmouth notch row for a rafter, a beam or a hip,
// marker rows (housing or contact) for any other member.
#pragma once
#include <cstdint>

namespace vovida {

// Appends the rows of member b crossing member a (Kind = part).
void ConvertCrossingInPlan(int32_t a, int32_t b, int32_t part);

}  // namespace vovida
