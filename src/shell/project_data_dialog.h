// The project data dialog "Bauvorhaben" (frmBaust), as far as the profile menu needs it: it is
// asked for by name, 2000 twips right of the main window, and its state tells what its closing
// sends back to the profile menu (2 a refresh, 3 the rafter tool started again). The dialog's
// fields come with the project data work; until then opening and closing are recorded.
#pragma once

namespace vovida {

// Opens the dialog: ProjectDataDialogState becomes 3 when it was 0, or when the profile menu's
// rafter tool is open before its cuts (MemberCutState below 6), else 2.
void ShowProjectDataDialog();

// The dialog closed: with its state 2 the profile menu gets event 0, with 3 event 15, both only
// while a roof profile is shown (WindowMode 5 on a profile overlay).
void ProjectDataDialogClosed();

}  // namespace vovida
