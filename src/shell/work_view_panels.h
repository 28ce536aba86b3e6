// The panels around the 3D work view when a drawing window opens it (the drawing seam
// up::WorkViewPanels).
#pragma once
#include <cstdint>

namespace vovida {

// 1: the tool panel's caption " 3d Dachstuhl" and the tool bar's floor-plan button; 2: the drawing
// information's title "3d Ansicht", and the main window's size in twips into width and height (0
// without the window); 3: the mode menu panel shown.
void WorkViewPanels(int32_t step, float& width, float& height);

}  // namespace vovida
