// The arc and circle primitive: a circle or circular arc, outlined, filled or both, to the output
// that PrintMode selects (drawing window, printer, OpenGL window; nothing to DXF). Mode 31 turns
// the arc into straight line rows of the model instead, whatever PrintMode is.
#pragma once
#include <cstdint>

namespace vovida {

// (x, y) the centre in plot coordinates (device units for modes 4 to 6), radius in model units
// (device units for 4 to 6); start and end in radians for modes 1 to 6, degrees for mode 31;
// start 0 with end within 0.1 of 6.28 is a full circle. Modes: 1 outline, 2 filled, 3 filled with
// outline, 4 to 6 the printer-device forms of 1 to 3, 31 arc into line rows (first point back in
// OpArg9, OpArg10, last in OpArg11, OpArg12). The device and OpenGL paths leave start and end in
// degrees in the caller's variables (end + 360 where it was below start).
void PlotArc(float x, float y, float radius, int32_t outline, int32_t fill, float& start, float& end,
             int32_t mode);
// The same with the angles by value.
inline void PlotArcValues(float x, float y, float radius, int32_t outline, int32_t fill, float start,
                          float end, int32_t mode) {
  PlotArc(x, y, radius, outline, fill, start, end, mode);
}

}  // namespace vovida
