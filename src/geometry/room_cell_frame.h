// Room-cell frame members: a room cell is a prefabricated steel room module, a ceiling frame and a
// floor frame of profiled steel members around a plan outline, with posts, rails, lintels and sills
// in its walls. RoomCellFrameOps turns the outline and the walls that the area input holds in the
// shared buffers into ordinary members of the element table (kind 70 beams, kind 60 posts).
//
// Shared buffers, for the duration of one room-cell input:
//  - the outline: OutlineBuffer.X/Y entries 1 to N (N = PointBuffer.Count, entry N = entry 1);
//  - the wall list: PointBuffer entries 7001 to OpArg9, one wall each: start X, Y; end Code, Attr1;
//    Z the number its openings carry; Attr2 its thickness; Attr3 and Attr4 written here (Attr4 = 1:
//    the wall lies along an outline edge);
//  - the outline-edge list: PointBuffer entries 30001 to OpArg10 (start X, Y; end Code, Attr1).
#pragma once
#include <array>

namespace vovida {

// The room-cell settings of the room-cell dialog, entries 0 to 28 (lengths in metres):
// 0/1 ceiling edge members height/width, 2/3 ceiling infill height/width, 4 height of the ceiling
// axis, 5 spacing of the ceiling infill, 6/23 wall infill posts and inner-wall rails, 7/21 corner
// posts along/across the wall, 8/19 posts beside openings along/across, 9/22 lintels height/width,
// 10/20 sills height/width, 11 spacing of the wall infill posts, 12/13 floor edge members,
// 14/15 floor infill members, 16 height of the floor axis, 17 spacing of the floor infill,
// 24/25/26 clearances of an opening's bottom, sides and top, 27 = 1 without inner walls,
// 28 = 1 the outline runs on the outer edge of the walls.
inline std::array<float, 29> RoomCellParams{};

// First entries of the wall list, of the opening records and of the outline-edge list.
inline constexpr int RoomCellWallListStart = 7001;
inline constexpr int RoomCellOpeningRecordStart = 8001;
inline constexpr int RoomCellEdgeListStart = 30001;

// By OpCode:
//  1  one beam along P2-P3 (OpPoint2, OpPoint3), its plan ends mitred to the segments P1-P2 and
//     P3-P4; base height OpPoint1Z, height OpArg1, width OpArg2, owner OpArg3, OpArg4 handed to
//     member creation;
//  2  infill beams across the outline at the spacing OpArg6 and the angle of HatchSettings 4,
//     each made by operation 3 (RoofWidth, FaceCount, RoofValueE and RoofValueF are set);
//  3  one beam along OpPoint1-OpPoint2;
//  4  fits the outline to the walls that lie along its edges;
//  5  the members of the walls: rails of inner walls, corner posts, posts beside openings, lintels
//     and sills, infill posts; OpCode is 0 afterwards;
//  6  one post at OpPoint1 (OpArg1 along the wall, OpArg2 across, OpArg8 the wall's angle, from
//     height OpArg6 to OpArg7) with the four plan rows of its symbol;
//  8  moves the ends of the walls onto the lines of the walls and outline edges they meet.
// Only the operation named by OpCode on entry runs; other codes do nothing.
void RoomCellFrameOps();
// The same procedure under its other name.
inline void ComputeHatchAreaGeometry() { RoomCellFrameOps(); }

inline void ResetRoomCellFrameState() { RoomCellParams = {}; }

}  // namespace vovida
