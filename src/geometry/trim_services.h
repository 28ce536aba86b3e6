// The trim procedures that the member trim hands work to: the roof-face trim (roof lines and
// members with a free 3D axis) and the trim along a polyline or a member's profile, which are built
// elsewhere later and until then record the request in PendingTrimRequests (member_trim.h) and
// change nothing; and the plane trim of lines and ends (plane_trim.cpp), of which operations 14 and
// 15 are built.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Nine arguments like TrimMembersToTarget, the last one its mode. Until it is built each call is
// kept in TrimRoofFaceCalls with its arguments (and as "TrimRoofFace <mode>" in PendingTrimRequests).
struct TrimRoofFaceCall {
  float PointAX = 0, PointAY = 0, PointBX = 0, PointBY = 0;
  int32_t StatusFlag = 0, AuxRecord = 0, MemberRow = 0;
  float AuxValue = 0;
  int32_t Mode = 0;
  bool operator==(const TrimRoofFaceCall&) const = default;
};
inline std::vector<TrimRoofFaceCall> TrimRoofFaceCalls;
void TrimRoofFace(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                  int32_t& auxRecord, int32_t& memberRow, float& auxValue, int32_t& mode);
// Operation in OpCode (1 the end cut at the picked plane, 3 and 4 the lines after a start or far
// end moved, 7 a free-axis member after its end moved; 14 the new end points squared to the short
// or long corner: OpPoint1 S, OpPoint2 E, OpPoint3 N and OpPoint4 N' (corrected), OpArg1/OpArg2 the
// pick's distances from S and E; 15 the long edges through OpArg1/2 (towards OpArg3/4) and
// OpArg7/8 meeting the target WorkLong5 moved by ColourValue: OpArg1 0 found / 1 not, OpArg2/3 and
// OpArg4/5 the two points).
void TrimLinesToPlane();

// The calls of the profile's eaves trim (kind 1: dx, dy) and ridge trim (kind 2: x, y) that
// TrimLinesToPlane operations 3 and 4 made, for the member row.
struct ProfileTrimCall {
  int32_t Kind = 0;
  float A = 0, B = 0;
  int32_t Row = 0;
};
inline std::vector<ProfileTrimCall> ProfileTrimCalls;
// Operation in OpCode (17 along the drawn polyline, 18 to a member's profile).
void TrimAlongPolyline();

}  // namespace vovida
