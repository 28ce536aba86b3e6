// The layouts of the menu window that its set-up (frmMenü.menü_bild) chooses besides the drawn
// menus: the dormer input, the member view's one-button modes, the roof-layer list of the floor
// plan, the painted ">>" button and the machine button of the element views, and the lists of
// the print layout.
#pragma once

namespace vovida {
namespace forms {
class frmMenü;
}

void MenuDormerLayout(forms::frmMenü& m);
void MenuMemberViewLayout(forms::frmMenü& m);
void MenuLayerList(forms::frmMenü& m);
void MenuPaintTurbo(forms::frmMenü& m);
void MenuMachineButton(forms::frmMenü& m);
void MenuPrintLayoutLists(forms::frmMenü& m);

}  // namespace vovida
