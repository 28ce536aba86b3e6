// The automatic dimension chains of an element view, regenerated after a change. Not built yet:
// each call records its operation (OpCode 0 the wall element view, 1 the section view) and its two
// reference heights, so that the callers' hand-over can be seen.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ElementDimensionRequest {
  int32_t Operation;
  float Y1, Y2;
};
inline std::vector<ElementDimensionRequest> ElementDimensionRequests;

// Redraws the element's boards and regenerates the automatic dimension chains and marker rows of
// the current overlay, placed by the two heights (the element view passes ElementTable.Y1 of two
// of its rows).
void RegenerateElementDimensions(float& y1, float& y2);

void ResetElementDimensionsState();

}  // namespace vovida
