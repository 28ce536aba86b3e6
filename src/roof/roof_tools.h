// The state machines of the roof tools that the drawing windows, the menu window and the tool panel
// start and feed: the roof-profile tools (atools1, roof/profile_tools/) and the roof-plan tools
// (agrtools1, roof/roof_plan_dispatch.cpp), with the set-up of their tool-panel pages.
#pragma once
#include <cstdint>

namespace vovida {

// The roof-profile tools: event 0 takes over the drawing windows, 1 a menu click, 7 a click in the
// drawing, 15 a profile mark chosen, 24 a double-click, 25 a click in the layer stack; input 1 the
// first tool of the profile.
void atools1(int32_t event, int32_t record, int32_t& priority, float x, float y, int32_t input = 0);
// Resets the profile tool page of the tool panel (1).
void xtoolnr0(int32_t mode);
// The roof-plan tools (roof/roof_plan_dispatch.cpp): events 1 and 15 a tool chosen (x, y the click on
// the menu window), 2 Enter, 3 a click on value label `record`, 4 a key (`record` the key code), 8
// "Löschen", 10 a drawing-window click (record the picked row, priority the pick kind: 1 a point, 2 a
// line, 3 a profile mark), 12, 18, 21 and 121 the panel's buttons and labels.
void agrtools1(int32_t event, int32_t record, int32_t& priority, float x, float y);
// Resets the roof-plan pages of the tool panel (roof/roof_plan_panel.cpp): mode 0 closes the open
// edit step, -1001 leaves it open.
void xtoolgrnr0(int32_t mode);
// The hip and valley rafter tool (not built yet).
void xtoolgrnr5();
// The roof profile of the active profile mark (CurrentHeightCode) made current and the mode menu named
// after the current overlay (roof/section_entry.cpp): -1 enter and draw without the menu reset, 0 enter
// and reset the menu, 1 enter, reset and draw, 3 reset the menu for the current overlay, 301 only make
// the profile current and regenerate the element dimensions.
void schnitt1(int32_t mode);

}  // namespace vovida
