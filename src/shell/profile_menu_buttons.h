// The six buttons of the menu window beside the drawn roof-profile menu: "Neuer Sparren", "Ziegel",
// "Traufsprung" (in the floor plan "Neues Haus", which opens the new-house wizard), "Pultsprung",
// "Aendern" and "Ausführen".
#pragma once

namespace vovida {
namespace forms {
class frmMenü;
}

void WireProfileMenuButtons(forms::frmMenü& menu);

}  // namespace vovida
