// Wall element recompute: one wall element brought back in line after its outline, storey, base or
// top height, roof face or build-up changed — its element view's drawing, its corner tops and ridge
// from the roof profile, every plan row rewritten in place, and its text fields.
#pragma once
#include <cstdint>

#include "geometry/wall_element_record.h"

namespace vovida {

// Set above -1 by the properties dialog when a storey was chosen there: the wall then takes that
// storey's height as its base.
inline int32_t PropertyStoreyChoice = -1;

// Recomputes the wall element of rec.Row from the record (as ReadWallElementRecord gives it, with
// what the caller changed). BaseHeight comes back as 0.3 - the base height (0.3 for a glulam
// element), TopHeight as the height value handed to the row rewrite. Reads OpCode, OpArg1 to OpArg3 (thicknesses of layers 3
// to 0, handed on), OpArg4 (2: the active build-up is drawn into the element's overlay),
// PropertyStoreyChoice, and the layer styles and end offsets of the row rewrite. A reference side
// shorter than 0.002 m changes nothing. CurrentOverlay is 2 afterwards, OpArg17 the link row.
void RecomputeWallElement(WallElementRecord& rec);

inline void ResetWallRecomputeState() { PropertyStoreyChoice = -1; }

}  // namespace vovida
