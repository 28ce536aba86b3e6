// The quick builder of the menu window (the small button `cmdTurbo`): while a wall, ceiling or roof
// element is open in its element view, each press runs the next construction step the element
// still lacks (outline, door, window, recess, boards, sockets, rails) by starting the matching wall
// tool with start values taken from the model; when nothing is left the button switches to its
// next-element state and the following press opens the next element.
#pragma once
#include <string>

namespace vovida {
namespace forms {
class frmMenü;
}

// The button's width: 600 twips is the next-element state, anything else the step state.
inline constexpr float QuickBuilderNextWidth = 600, QuickBuilderStepWidth = 585;

// One press of the button (also any key while it has the focus).
void QuickBuilderPress(forms::frmMenü& menu);

// Repaints the button raised with `caption`, then gives it `width`.
void PaintQuickBuilderButton(forms::frmMenü& menu, const std::string& caption, float width);

}  // namespace vovida
