// The parts of the member trim that its dispatcher calls (member_trim.cpp): the clean-up after an
// end moved and the cut at a face of a picked element or at a level, square or height plane.
#pragma once
#include <cstdint>

namespace vovida {

// Modes 7 (start end) and 8 (far end): the old end (ax, ay) moved to (bx, by).
void CleanUpAfterEndMove(float ax, float ay, float bx, float by, int32_t memberRow, int32_t& trimMode);
// Mode 11: the member cut at the picked element WorkLong18 by the panel's trim target.
void TrimToElementFace(int32_t memberRow, int32_t& trimMode);

// Mode 1 for a drawing line or a line group (kinds 140, 142): the end nearer the pick cut or
// extended to the target WorkLong5, or moved.
void TrimLineOrGroup(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                     int32_t& auxRecord, int32_t& memberRow, float& auxValue);

// Where the line through (px, py) at angle a meets the target row moved by the trim distance
// ColourValue, on the side the distance asks for (beyond the target along the drawing direction
// for a positive value); false when it misses or runs parallel.
bool TrimTargetPoint(int32_t target, double px, double py, double a, double& x, double& y);

// Moves the drawing records that hang at the old plan point (x, y) to (nx, ny).
void MoveCornerRecords(double x, double y, double nx, double ny);

}  // namespace vovida
