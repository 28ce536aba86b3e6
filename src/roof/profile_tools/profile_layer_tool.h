// The layer stack tool of the roof profile (profile tool 25): the covering and lining layers of the
// active rafter (battens, counter battens, counter rafters, over-rafter insulation, membranes,
// boarding, insulation, vapour barrier, panels, sheet metal) as outlines in the profile. The stack
// has 14 rows around the rafter (CurrentProfileLayer: 4 to 8 above it, 9 in its depth, 10 to 14
// below it); the kind of a layer is the text of the panel's kind combo, its options the panel's
// check boxes. A layer keeps its inputs in a four-row parameter set (the third row's Ref holds the
// layer code 100 x row + kind code), two hidden rows, and three outlines: the main part (Z1 7145),
// the batten (7146) and the eaves part (7147), unused ones as hidden placeholders.
#pragma once
#include <cstdint>

namespace vovida {

// The tool procedure of the profile tool protocol. Callers restarting the tool set SelectedIndex -1.
void EditRoofProfileLayers(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// Prepares the rebuild of the layer whose main outline starts at `head`: the layer's row and kind
// from its parameter set (CurrentProfileLayer, the kind combo). False when the row is no layer.
bool PrepareProfileLayerRebuild(int32_t head);

// The UI text of kind code `kind` in layer row `row` (upper rows 0 to 11, lower rows 20 to 29);
// 0 when the row holds no such kind.
int32_t ProfileLayerKindText(int32_t row, int32_t kind);

// Fills the kind combo with the kinds of the current layer row (CurrentProfileLayer) and shows
// "Art auswählen".
void FillProfileLayerKinds();

// The kind code of the active layer (upper rows the list index, lower rows the list index + 20;
// -1 none chosen) and the layer code 100 x row + kind code.
inline int32_t ProfileLayerKind = -1;
inline int32_t ProfileLayerCode = 0;

// The head row of the main outline the last build wrote.
inline int32_t ProfileLayerMainRow = 0;

inline void ResetProfileLayerToolState() {
  ProfileLayerKind = -1;
  ProfileLayerCode = 0;
  ProfileLayerMainRow = 0;
}

}  // namespace vovida
