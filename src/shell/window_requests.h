// What the drawing windows ask of the tool panel, the menu window, the main window and the small
// dialogs while they handle an event (filled into the drawing seams at start-up).
#pragma once
#include <cstdint>

namespace vovida {

// The tool panel's box "frei(f)" was ticked: untick it (and its twin) and take a free point.
bool TakeFreePointBox();
void CloseAngleDialog();
// A zero-point pick: the measuring tools place the zero point at the picked point.
void PlaceZeroPoint(float x, float y);
// The measuring panel's items: " Bemassen" chosen (cyan), or item n chosen.
bool DimensioningChosen();
bool MeasureMenuItemChosen(int32_t item);
bool ProfilePanelShown();
void RepaintProfileMenu(int32_t mode);
bool WallCutoutActive();
// The double-click on a row: the element mode starts on it.
void DoubleClickElement(int32_t row, int32_t head, int32_t priority, float px, float py);
void ShowLibraryWindow();

}  // namespace vovida
