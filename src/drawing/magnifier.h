// The magnifier: a detail of the current overlay's member rows around a point, drawn at a fixed
// magnification into the tool panel's picture, with a red circle on the point itself.
#pragma once
#include <cstdint>

namespace vovida {

// (x, y): the point in view coordinates; scale: twips of the picture per model unit (6000).
void DrawMagnifier(float x, float y, float scale);

// Row r cut to the box xlo..xhi, ylo..yhi of view coordinates, its first point taken as the left
// end: false when it lies outside (touching an x edge counts as outside). A level row
// (|angle| 0.0001 or less) is limited in y without its tangent.
bool ClipRowToBox(int32_t r, double xlo, double xhi, double ylo, double yhi, double& xs, double& ys, double& xe,
                  double& ye);

}  // namespace vovida
