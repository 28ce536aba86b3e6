// The click handlers of the roof-plan page's option labels, its width caption and two of its buttons:
// one group of choices whose meaning depends on the tool (profile marks, roof layout, tie side).
#pragma once

namespace vovida {

// Option label n (1 to 7: lblGrmenü1 ... lblGrMenü7) clicked.
void RoofPlanOptionClick(int n);
// Bezeichnung27 clicked: the width of the tool typed (tie, canopy, board).
void RoofPlanWidthClick();
// Befehl44 clicked: the 3D roof-tile view, or the next tie of the profile.
void RoofPlanBefehl44Click();
// cmdDoppelSparren clicked: the double-rafter roof dialog.
void RoofPlanDoubleRafterClick();

// The double-rafter roof dialog frmDoppeldach is not built in this program yet: its opening and
// closing are counted here.
inline int DoubleRafterDialogOpened = 0, DoubleRafterDialogClosed = 0;

}  // namespace vovida
