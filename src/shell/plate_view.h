// The plate view of the wall or ceiling element shown in the drawing window ("Ansicht" →
// "Plattenansicht"): every board or batten layer of the element drawn on its own in the work
// overlay 170, outer layers mirrored to the right, inner layers below one another, the middle layer
// above, each board and batten outlined and labelled once, each layer captioned.
#pragma once

namespace vovida {

// The menu command (also run by "Pakete" while an element view is open). Warns and ends in the
// floor plan or the work overlay, for an overlay that is no wall or ceiling element, and for an
// element without boards; otherwise leaves InsertMode 22 and the view drawn in overlay 170.
void ShowPlateView();

}  // namespace vovida
