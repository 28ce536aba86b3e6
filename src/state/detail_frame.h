// Detail frames and the fonts of printed plan texts.
#pragma once
#include <cstdint>

namespace vovida {

// A font made for the printer's device context: the height in device units (negative: the
// character height, as the printed texts pass it) and the escapement in tenths of a degree.
struct PrinterFont {
  int32_t Height = 0;
  int32_t Escapement = 0;
  bool Made = false;
};

// Operation 113: makes the font of a printed text for the angle (degrees) and the size ratio:
// height 11823 / (PrintScaleDivisor * ratio) as a whole number, escapement 10 * angle. An angle
// outside -90.001 .. 90.001, or a height that is no finite whole number (no print scale set),
// makes no font and leaves the argument as it was. Other operations do nothing.
void PlaceDetailFrame(double angle, double ratio, PrinterFont& font, int op);

}  // namespace vovida
