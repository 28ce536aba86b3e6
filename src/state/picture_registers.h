// Registers of the drawing window's pictures that other subsystems read.
#pragma once
#include <cstdint>

namespace vovida {

// The kind of picture being built: 10 section view, 11 single-member view, 12 single-member
// projection view (machining), 14 3D view, 21 the dimensioning view; 0 none.
inline int32_t InsertMode = 0;
// The turn of the single-member view's viewing direction about the vertical, degrees.
inline int16_t SingleMemberViewAngle = 0;
// The turn (0, 90, 180, 270 degrees) and the side (1 or -1) from which the single-member
// projection view is seen.
inline int16_t ProjectionAngle = 0;
inline int16_t ProjectionSide = 1;

inline void ResetPictureRegisters() {
  InsertMode = 0;
  SingleMemberViewAngle = 0;
  ProjectionAngle = 0;
  ProjectionSide = 1;
}

}  // namespace vovida
