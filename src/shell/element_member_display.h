// The member display of the element views (wall view PlanMode 20, ceiling and roof views 40 and
// 50): the box rows of a member, its box drawn in the section frame, and the generated display
// rows of the current element (crossed member sections, member profiles, boxes, boards) in the
// upper zone. NameListOps operations 13 to 16 and 116.
#pragma once

namespace vovida {

// Operation 13: OpArg2 = the box depth. Above 0.0003 appends the four hidden box rows (kind 274,
// then three of kind 272, state -3) and returns the first in OpArg1; else OpArg1 = 0.
void ReserveMemberBoxRows();
// Operation 14: OpArg1 = member head g, OpArg2 = orientation code, OpArg3 = first box row, OpArg4 =
// depth, OpArg5 = profile value: written into the member's parameter row g - 8 (kind 282) when
// the depth is above 0.0003.
void StoreMemberBoxParams();
// Operation 15: OpArg1 = member head: the twelve edges of its box (style 203, kind 140) projected
// into the element view's section frame.
void DrawMemberBox();
// Operations 16 and 116: OpArg1 = level a, OpArg2 = level b: the member display rows of the
// current overlay; 116 leaves the boards of the element out.
void RegenerateElementMemberDisplay(bool withBoards);

}  // namespace vovida
