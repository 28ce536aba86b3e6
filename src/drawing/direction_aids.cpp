#include "drawing/direction_aids.h"

namespace vovida {

// The aids themselves come with the redraw's markers; until then nothing is drawn.
void DrawDirectionMarker(int32_t code, float value) {
  (void)code;
  (void)value;
}

}  // namespace vovida
