// The birdsmouth converter of the member transfer: every place where another member of the floor
// plan cuts into the member being converted (a rafter resting on a purlin, a purlin carrying a
// rafter, a beam on a post) becomes machining rows of its part. The contacts come from the 3D
// bodies of the two members; an explicit joint goes to the crossing converter, machine types 7 and
// 8 first ask the modelling component, and otherwise the program computes the notch (seat, heel and
// side cuts) itself.
#pragma once
#include <cstdint>

namespace vovida {

// OpCode: the member's head row; OpArg9: the part number (Kind of every row written); OpArg1: 0 for
// every contact member, or the head row of the one contact member to convert. WorkLong25: the
// part's head row in the machine processing list. Appends rows; the registers and scratch entries
// of the face builder are left changed.
void ConvertBirdsmouths();

// The largest section diagonal of the floor plan's members, set by the transfer for its run (-1:
// unknown). While known, a member whose plan outline, widened by it, meets no other member's is
// passed over at once: no other body can reach into it.
inline double BirdsmouthReach = -1;
// The value for the members of the floor plan as they stand now.
double MemberSectionReach();

void ResetBirdsmouthState();

}  // namespace vovida
