// Making a definition dialog's layer grid the active build-up of its family, and switching a
// family's build-up off.
#pragma once
#include "state/build_up_state.h"

namespace vovida {
namespace platform {
class Grid;
}

// Writes layers 1 to 11 of the layer grid into the family's active set: the name (column 1), the
// style code from the colour table, the thickness (column 2; 0 for a layer without a colour slot),
// fields 6 to 26 from columns 3 to 23 (an empty cell of columns 3 to 11 is -1000, of 12 to 23 0),
// then the activity flag 1. Numbers are read with a decimal comma or point and leading blanks, as
// their leading numeric part.
void ApplyLayerGrid(const platform::Grid& layerGrid, const platform::Grid& colourTable, BuildUpFamily f);

// The family's activity flag 0 and its thickness slots zeroed (walls all eleven, ceilings and roofs
// 0 to 9, so the core slot 10 keeps its value); names and matrix stay.
void SwitchOffBuildUp(BuildUpFamily f);

// The number a layer-grid cell holds, as the build-up reads it.
float LayerGridNumber(const platform::Grid& layerGrid, int32_t col, int32_t row);

}  // namespace vovida
