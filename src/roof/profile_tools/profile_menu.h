// The roof-profile menu: every event of the profile work (drawing-window clicks, the panel's entry
// box, buttons and labels, the mode menu, undo) reaches the active profile tool through atools1
// (declared in roof/roof_tools.h with the other roof tool entries); xtoolnr0 resets the profile
// panel for the tool. Tools without a procedure yet receive nothing.
#pragma once
#include <cstdint>

namespace vovida {

// The tool procedure of a profile tool state, or null when that tool is not built.
using ProfileToolProc = void (*)(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
ProfileToolProc ProfileToolProcedure(int32_t tool);

struct ProfilePanelControls;
// Hides the entry line of the profile page: the entry box Text1(1), the default beside it, the
// prompt toolb2 and the "Enter" button beftool(0).
void HideProfileEntryLine(const ProfilePanelControls& panel);

}  // namespace vovida
