// The state machines of the roof tools that the drawing windows, the menu window and the tool panel
// start and feed: the roof-profile tools (atools1) and the roof-plan tools (agrtools1), with the
// set-up of their tool-panel pages. They take each call and do nothing more yet; their tools come
// with the roof profile and roof plan work.
#pragma once
#include <cstdint>

namespace vovida {

// The roof-profile tools: event 0 takes over the drawing windows, 1 a menu click, 7 a click in the
// drawing, 15 a profile mark chosen, 24 a double-click, 25 a click in the layer stack; input 1 the
// first tool of the profile.
void atools1(int32_t event, int32_t record, int32_t& priority, float x, float y, int32_t input = 0);
// Resets the profile tool page of the tool panel (1).
void xtoolnr0(int32_t mode);
// The roof-plan tools: event 1 starts the tool of RoofPlanTool, 10 a click, 15 a profile mark.
void agrtools1(int32_t event, int32_t record, int32_t& priority, float x, float y);
// Resets the roof-plan page of the tool panel; starts the hip and valley rafter tool.
void xtoolgrnr0(int32_t mode);
void xtoolgrnr5();
// Makes the profile's overlay current and sets the profile menu up (1), or ends the profile tool (-1).
void schnitt1(int32_t mode);

}  // namespace vovida
