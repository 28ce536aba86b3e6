// The plan extents of the members of an overlay, kept as its remembered view rectangle so that a
// later display of the whole overlay fits the model.
#pragma once

namespace vovida {

// Measures the members of CurrentOverlay and stores their extents in the overlay's ViewX1/ViewY1/
// ViewX2/ViewY2; a value is replaced only when it moves by more than 1 m. In the floor plan a
// replaced value also clears TextScale (the next redraw lays out its texts again).
void ComputeModelExtents();

}  // namespace vovida
