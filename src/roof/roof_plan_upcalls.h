// Calls of the roof-plan tools up into the shell's tool panel, as function pointers with empty
// defaults; InstallUpcalls() in program_state.cpp points them at the real functions.
#pragma once
#include <string>

namespace vovida {
namespace platform {
class Form;
}

namespace up {

// The purlin tool's page of the tool panel: the labels and buttons it does not use hidden, the
// caption " Alle Pfetten einlesen" on the read-in-all button and the two buttons placed, the tool's
// sketch drawn and the panel's caption set.
inline void (*DrawPurlinPanel)() = [] {};
// The roof-plan tool ended from its set-up: the floor-plan tool menu drawn again, the tool panel
// unloaded.
inline void (*LeaveRoofPlanTool)() = [] {};
// The tool panel Form1 (loaded on the first call); its roof-plan pages Bild5, Bild6 and Bild10 are
// reached by their controls' names. Null without a panel.
inline platform::Form* (*RoofPlanPanelForm)() = []() -> platform::Form* { return nullptr; };

}  // namespace up
}  // namespace vovida

namespace vovida::up {
// The plan editing's tie placement along the rafters of a roof face (OpCode 1 the tie tool, OpArg1 the
// side: 1 both, 2 left, 3 right, 4 centred; WorkLong1 the mark, WorkLong3 the profile's tie, WorkLong4
// and WorkLong6 the first and second rafter, TieWidth).
inline void (*TiePlacementOps)() = [] {};
}  // namespace vovida::up

namespace vovida::up {
// The mode menu window frmMenü: its caption (an empty text keeps it), its height in twips (0 keeps it),
// and with paint 1 the tool menu painted (frmMenü.xtools(3)).
inline void (*ModeMenuOps)(const std::string& caption, float height, int paint) =
    [](const std::string&, float, int) {};
// Tool bar button 16 shown and drawn raised with the text "Grundriss" (the way back to the floor plan).
inline void (*ShowFloorPlanButton)() = [] {};
}  // namespace vovida::up

namespace vovida::up {
// The element dimensions regenerated (OpCode 1 and two values; the plan editing's dimensions).
inline void (*RoofElementDimensions)(float& y1, float& y2) = [](float&, float&) {};
}  // namespace vovida::up
