#include "drawing/gl_window.h"

#include "drawing/upcalls.h"

namespace vovida {

void GlZeichnungDrawWorld(int32_t list) { ++GlDrawWorldCalls; }
void GlZeichnungDisplay() {
  ++GlDisplayCalls;
  up::DisplayGlDrawing();
}
void GlClearHeldKeys() {}

}  // namespace vovida
