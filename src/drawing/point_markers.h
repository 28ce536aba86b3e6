// Point markers over the plan: the snap point in the marker style of the click step (circle,
// crosshair with the rows lying on it, plus/minus marks of the profile base, and the hand-overs to
// the snap symbol and the cursor symbols of the running tool), or every point of the clicked path.
#pragma once
#include <cstdint>

namespace vovida {

// style 1 to 9 or 301; value: the QB colour (1, 301), the crosshair angle (2, a copy is used) or
// the drawing direction handed on by reference to the cursor symbols (3, 4, 7, 8, 9).
void DrawPointMarker(int16_t style, float& value);

// Perspective image on the screen (twips) of a point at height z seen from the 3D eye position
// towards the centre of the floor plan's remembered view; writes ViewDirectionAngle.
void PerspectiveScreenPoint(double x, double y, double z, double& sx, double& sy);

// The snap point on the screen as the markers place it: in plan, or in perspective while the point
// was picked in a 3D view (WorkLong20 1 or more) and the click step is not 3.
void MarkerScreenPoint(double& sx, double& sy);

}  // namespace vovida
