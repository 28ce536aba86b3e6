// Calls of the roof-plan tools up into the shell's tool panel, as function pointers with empty
// defaults; InstallUpcalls() in program_state.cpp points them at the real functions.
#pragma once

namespace vovida::up {

// The purlin tool's page of the tool panel: the labels and buttons it does not use hidden, the
// caption " Alle Pfetten einlesen" on the read-in-all button and the two buttons placed, the tool's
// sketch drawn and the panel's caption set.
inline void (*DrawPurlinPanel)() = [] {};
// The roof-plan tool ended from its set-up: the floor-plan tool menu drawn again, the tool panel
// unloaded.
inline void (*LeaveRoofPlanTool)() = [] {};

}  // namespace vovida::up
