// The single dimensioning of a timber-frame element in its wall view (the menu window's button
// "Einzelvermaßung"): along every horizontal member of the element a dimension of its whole length
// and a chain of position dimensions to the studs, openings and other parts that meet it, staggered
// on up to three levels, and the vertical dimensions of the openings. The dimension rows made
// before for the element are deleted first and their rows reused.
#pragma once
#include <cstdint>

namespace vovida {

// Runs the command in the wall element view (PlanMode 20) of the current overlay; elsewhere it does
// nothing. Elements of type 2 are handed to the element file writer instead.
void DimensionElementSingly();

// The element row of the current overlay (its oldest member row) and the element type (X2 of the
// row ten after it); 0 when the overlay has no element.
int32_t CurrentElementRow();

}  // namespace vovida
