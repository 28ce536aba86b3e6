// Clicks on the check boxes of the profile page while a profile tool runs: the first box
// (Form1.chkBlatt: the tie's bolt hole, the eaves tool's half lap, a layer kind's box) and the two
// change boxes (Form1.chkWechsel_l, chkWechsel_r). A disabled box does nothing.
#pragma once

namespace vovida {

// Tie (tool 4): the box is kept as the tie's option; as "Bohrung" it takes the tie back to its
// hole step and runs it again. Eaves (16): the half lap switched, the last build taken back and the
// tool run again from its marker step. Layer stack (25): the kind's boxes kept as its flags and the
// tool started again.
void ProfileHalfLapBoxClick();

// Layer stack: as the first box. Eaves, tile division, eaves step and the ridge tools (11, 14, 16,
// 20, 21): the box kept as the tool's default and event 13 sent to the profile menu. Any other
// tool: its last build taken back and the tool set to its first step.
void ProfileChangeBoxClick(bool left);

}  // namespace vovida
