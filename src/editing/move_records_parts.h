// The head families of MovePurlinOrOpening (editing/move_heads.cpp).
#pragma once
#include <cstdint>

namespace vovida {

// A free-form head h (kind 115 after a kind-272 row) with its outline chain, and the framing
// around the face when the head belongs to a profile member group.
void MoveFreeFormHead(int32_t h, float dx, float dy);
// A wall element h (kind 145): rebuilt at its new place, its distance label (moved straight across),
// its framing, its windows, doors and profile groups in the floor plan and its faces follow.
void MoveWallElement(int32_t h, float dx, float dy);
// A timber member, window or door head h; false when the move was refused (a window or door moved
// out of its wall's direction), after the message.
bool MoveMemberHead(int32_t h, float dx, float dy);
// Shifts the outline point windows of the segment list (entries 13 to 20 and 3 to 10, and 23 to
// 132 withAxisWindow) up to their end markers, each entry's old start point handed to the
// annotations that follow it.
void MoveSegmentWindows(float dx, float dy, bool withAxisWindow);
// The processing chain of profile member group g (from Owner (g + 2), at most 50 rows): each row
// and its 258/262 partner moved, and deleted when its direction is not parallel to the move.
void MoveGroupProcessings(int32_t g, float dx, float dy);
// Rewrites row `label` as a distance label: the normal of axisAngle through the nearer of the two
// points (plan coordinates, y up) measured from the zero point (row 1 of kind 253) or the origin.
void WriteDistanceLabel(int32_t label, double axisAngle, double ax, double ay, double bx, double by);

}  // namespace vovida
