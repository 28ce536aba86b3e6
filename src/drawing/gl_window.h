// The OpenGL drawing window `glZeichnung` as the redraw reaches it: compiling its display lists,
// rendering them, and stopping its key panning. Defined with the window (drawing/gl_drawing_window).
#pragma once
#include <cstdint>

namespace vovida {

// glZeichnung.DrawWorld: 1 the element-geometry list, 2 the drawing-record list (DrawPlan with
// PrintMode 10 set by the caller).
void GlZeichnungDrawWorld(int32_t list);
// glZeichnung.display: renders the lists, then the running tool's transient graphics.
void GlZeichnungDisplay();
// Clears the six held-key flags of the window's arrow and page keys.
void GlClearHeldKeys();

inline int32_t GlDrawWorldCalls = 0, GlDisplayCalls = 0;
inline void ResetGlWindowState() { GlDrawWorldCalls = GlDisplayCalls = 0; }

}  // namespace vovida
