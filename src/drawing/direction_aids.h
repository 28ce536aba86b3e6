// The direction and angle aids drawn over the plan by code (the direction marker of the current
// reference, the angle marks of the line and measuring tools).
#pragma once
#include <cstdint>

namespace vovida {

// Draws the direction and angle aid of the code; 14 with an angle in degrees draws the direction
// marker of the current reference at that angle.
void DrawDirectionMarker(int32_t code, float value);

}  // namespace vovida
