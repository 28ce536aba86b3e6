// The state machine of the wall tools of the element views (arwtools1) and its tool-panel page,
// started and fed by the menu window and the drawing windows. They take each call and do nothing
// more yet; the wall tools come with the wall element work.
#pragma once
#include <cstdint>

namespace vovida {

// The wall tools: event 1 starts the tool of WallToolState (a menu click), 7 a click in the drawing,
// 11 a click before the cut-out step, 12 a move, 24 a double-click.
void arwtools1(int32_t event, int32_t record, int32_t& priority, float x, float y, int32_t input = 0);
// The wall page of the tool panel (1 set up, 2 reset) and the release of the cut-out step (62).
void xtoolrwnr0(int32_t mode);
void xtoolrwnr4(int32_t event, float x, float y);

}  // namespace vovida
