// Carrying an edit of a profile member over to its copies in the floor plan: members that run
// across the section (purlins, sills) take the new cross-section while their length and end cuts
// stay; members lying in the section plane (ties, beams) take the new height and section while
// their ends stay. Every changed row is saved for undo; the caller closes the edit step.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// mode 3: the member with head row `head` (Param 20, 30, 50 or 130, or an opening given by rows of
// kind 131 or 121) was rebuilt in the profile; OpCode is its first old-outline row (Ref 21, SubCode
// 13, Owner the mark, Param the head). mode 6: the same for a tie or beam, OpArg1 its category (40,
// 70). Both act only in the roof-profile plan mode (PlanMode 10) and only when the row two before
// the current overlay's oldest member row is the profile's mark. Copies across the section (purlins
// and sills of their kind, trimmer rafters of kind 10 for trimmers and openings) take the new
// section; those defined by an axis row keep their axis positions, the others their end cuts. A
// copy whose new section has no thickness or no length is deleted; after a deleted opening copy or
// a changed trimmer copy the roof opening behind it follows (roof_opening_update.h). An opening
// (head of kind 131, 121 or 145) whose first old-outline row carries 4711 or 4712 in Z2 moves its
// roof openings' hole lines in the plan. The other member types of mode 3 are recorded in
// ProfileToolEditRequests and change nothing yet.
// mode 1: the profile purlin, sill or beam `head` (Param 20, 30, 50, 270, 271) is about to be moved
// by `second` along the profile's x and `third` in height; mode 2: it is about to be deleted. Its
// copies in the floor plan that lie on the faces of its (still unchanged) cross-section along the
// wall line under the mark move with it, or are deleted. Same plan-mode and mark conditions.
void ApplyProfileToolEdit(int32_t head, float second, float third, int32_t mode);

// The first old-outline row of the profile member with head row `head` (Owner CurrentRefRecord,
// SubCode 13, Ref 21, Param head, the row before it deleted or of another member), walking the
// upper zone from its newest row down to the current overlay's member chain; 0 when there is none.
int32_t FindOldOutlineRow(int32_t head);

struct ProfileToolEditRequest {
  int32_t Mode, Head, PlanRow, Category;
};
inline std::vector<ProfileToolEditRequest> ProfileToolEditRequests;

// 1 just before each member change of ApplyProfileToolEdit (the change rewrites an axis row from
// the new ends).
inline int32_t ProfileEditAxisFlag = 0;

}  // namespace vovida
