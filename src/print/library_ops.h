// The operations of the symbol and element library as the drawing windows and panels reach them:
// (event or operation, row, PickPriority, point). Not built yet: each call records its operation,
// so that the callers' hand-over can be seen.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

inline std::vector<int32_t> LibraryOpsRequests;

// Operation 107 stores the records drawn in the work window as the vario symbol ("Symbol OK").
void LibraryOps(int32_t op, int32_t row, int32_t& priority, float x, float y);

// "Symbol Ok" of the work window: the vario symbol stored (operation 107) and the library window's
// "Zeichnen" button hidden.
void StoreWorkWindowAsVarioSymbol();

// The library dialog frmBiblio switches between drawing ("Zeichnen") and moving ("Verschieben ( v )"
// with its "Länge" box) after FreeClickState. Not built yet: each call keeps the state it was asked
// to show.
void LibraryDialogSetZeichen();
inline std::vector<int32_t> LibraryDialogSetZeichenStates;

void ResetLibraryOpsState();

}  // namespace vovida
