// The trim procedures that the member trim hands work to and that are built elsewhere later: the
// roof-face trim (roof lines and members with a free 3D axis), the plane trim of lines and ends,
// and the trim along a polyline or a member's profile. Until each is built it records the request
// in PendingTrimRequests (member_trim.h) and changes nothing.
#pragma once
#include <cstdint>

namespace vovida {

// Nine arguments like TrimMembersToTarget, the last one its mode.
void TrimRoofFace(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                  int32_t& auxRecord, int32_t& memberRow, float& auxValue, int32_t& mode);
// Operation in OpCode (1 the end cut at the picked plane, 3 and 4 the lines after a start or far
// end moved, 7 a free-axis member after its end moved, 14 square corners).
void TrimLinesToPlane();
// Operation in OpCode (17 along the drawn polyline, 18 to a member's profile).
void TrimAlongPolyline();

}  // namespace vovida
