// The clean-up of one machine part after its converters ran: equal seat depths aligned, duplicate
// rows dropped, deleted rows removed, rows sorted along the part, the rows released for writing,
// the position number written into the member, and the part folded into an equal earlier part of
// its package.
#pragma once
#include <cstdint>

namespace vovida {

struct PartCleanUpArgs {
  int32_t Member = 0;      // the member's head row
  int32_t Number = 0;      // the part's position number
  int32_t Head = 0;        // the part's head row in the machine processing list
  bool NewNumber = false;  // the number was raised above the kept ones
  int32_t Type = 0;        // the machine type
  bool Folded = false;     // out: the part equalled an earlier one and was dropped
};

// equalCount: the entries of EqualMemberRows in use; a folded member is listed while there is room.
void CleanUpMachinePart(PartCleanUpArgs& a, int32_t& equalCount);

// The first earlier part of the package (head row below h) equal to the part with head row h, or 0.
// It looks only at the earlier parts of nearly the same length and row count (an index kept by the
// clean-up), and returns the same part as a walk over every earlier part would.
int32_t FindEqualEarlierPart(int32_t h);
// The same search as a walk over every earlier part, for comparison.
int32_t FindEqualEarlierPartByWalk(int32_t h);
// Adds the part with head row h to the index of the package's parts; ClearEqualPartIndex empties it
// (each package starts with an empty list).
void IndexMachinePart(int32_t h);
void ClearEqualPartIndex();

// True when the parts with head rows k and h of the list are equal (same rows, positions within
// 0.0001, other values within 0.0004, same faces).
bool MachinePartsEqual(int32_t k, int32_t h);

}  // namespace vovida
