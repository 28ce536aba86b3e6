// Eaves members for the edges of a roof face. A face of the floor plan can have several edges
// across the profile direction at different distances from the profile mark: a stepped eaves, or
// an eaves step at the upper end of a mono-pitch face. Each such edge needs a member in the
// profile: an eaves detail (the eaves tool) for an edge on the eaves side, an eaves step (the
// eaves-step tool) for an edge on the ridge side. These operations of the profile update list the
// profile's members by their distance and drive the two tools, without asking, for every edge
// that has none; the face's rafters are refitted afterwards.
#pragma once
#include <cstdint>
#include <vector>

#include "roof/profile_support/eaves_members.h"

namespace vovida {

// Profile update op 7, OpArg1 = the profile mark m. Walks the profile's member chain and lists
// the rows owned by m: list A (EdgeList.Flags 1..CollectedCountA, at most 99): member heads of
// code 11 or 12 (eaves pieces) and rows of kind 17 or 19; list B (EdgeList.Flags 101..
// CollectedCountB, 100 when empty, at most 496): member heads of code 15 (eaves steps) or 11.
// Their distances from the profile's base x go to ProfileEavesMembers. OpArg9 = CollectedCountA,
// OpArg10 = CollectedCountB.
void ListProfileEavesMembers();

// Profile update op 8, OpArg1 = m (OpArg9/OpArg10 from op 7): every face edge of m that runs
// across the profile (|along| < 0.0001, |across| > 0.01) and has no member within 0.001 of its
// distance gets one: an eaves step for across > 0, an eaves detail otherwise. Only in the floor
// plan (CurrentOverlay 2) and for a valid mark. Ends with the rafter refit of the face.
void BuildFaceEdgeEavesMembers();

// Profile update op 9: op 8 for the single face edge WorkLong11 (a row of m's face).
void BuildEdgeEavesMember();

// The distances of op 7's lists (entry k of list A is A[k - 1], entry 100 + k of list B is
// B[k - 1]); kept apart from the batten slots below.
struct ProfileEavesMemberLists {
  std::vector<float> A, B;
};
inline ProfileEavesMemberLists ProfileEavesMembers;

// The batten-division lines of a profile (drawing rows of kinds 222 to 225 of the profile's
// overlay): two slots at the eaves (lines 222/223) and two at the ridge (224/225). X is the line's
// distance from the base x, Y and Z its batten values, Spacing the batten spacing.
struct BattenSlot {
  bool Filled = false;
  double X = 0, Y = 0, Z = 0, Spacing = 0;
};
struct ProfileBattenSlots {
  BattenSlot Eaves1, Eaves2, Ridge1, Ridge2;
};
ProfileBattenSlots ReadProfileBattenSlots(int32_t m);

// The end cut of a rafter outline at its eaves, in the coding of the rafter end-cut dialog: the
// cut from the top corner to the lower corner (through the extra cut corner when the outline has
// one), x measured outwards on the rafter's side. False when the outline cannot be read.
bool ClassifyRafterEavesCut(int32_t rafter, int32_t side, RafterEavesCut& cut);

inline void ResetEavesEdgeMembersState() { ProfileEavesMembers = {}; }

}  // namespace vovida
