// Members whose section is turned about their axis are written from their edge B: the section, the
// two tilt values and the plan positions along edge B at which edges A, C and D begin and end
// (the layout of ReadMemberAxisEnds, member_block.h). MemberEndGeometry rewrites a member's rows
// from these values or replaces it by a member in space with cut ends; CreateMemberFromEndGeometry
// creates a new member from them with square end cuts.
#pragma once
#include <cstdint>

#include "geometry/member_block.h"

namespace vovida {

// a.Row: the member's head. Change mode (a.Mode other than -1111): each of the values 6 to 26 that
// is exactly 1000 takes the stored value; the rows are rewritten (labels, head and edge rows; row
// n + 7 the ridge of a pending two-plane start cut, WorkLong19). Edge B of 0.002 or less in plan
// writes nothing. Replacing mode (a.Mode -1111): the member is created again in space from its
// stored corners, its end cuts (WorkLong19 / WorkLong21 with SegA / SegProjA and SegDepth) become
// end faces, its processings and outline rows are deleted and its old block freed. Out: a.Mode =
// the member's head row (the new one after a replacement). A row that is no member head does
// nothing.
void MemberEndGeometry(MemberEndArgs& a);

// The same values without the head row (a.Row is not read); out: a.Mode = the new head row, or
// ElementTable.Capacity - 3 when edge B is 0.002 or shorter in plan; left as it was when edge A
// would have no length. The layer and storey in force before the call are in force after it.
void CreateMemberFromEndGeometry(MemberEndArgs& a);

}  // namespace vovida
