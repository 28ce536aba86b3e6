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

// True when the parts with head rows k and h of the list are equal (same rows, positions within
// 0.0001, other values within 0.0004, same faces).
bool MachinePartsEqual(int32_t k, int32_t h);

}  // namespace vovida
