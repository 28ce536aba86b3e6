// Member change: ChangeMember writes a timber member anew from the same 26 values that member
// creation takes (create_member.h). A value of exactly 1000 keeps what the member holds; the rows
// of its block are rewritten in place (labels, head and edge rows, pending end cuts, outline
// sub-rows), a member with an axis row can be updated in space, and any member can be replaced
// by a member in space whose end cuts become end faces (Result -1111 on entry).
#pragma once
#include <cstdint>

#include "geometry/create_member.h"
#include "geometry/member_frame.h"

namespace vovida {

// 1: the caller has set the corner heights in CutPoint and asks for the update of a member with
// an axis row (its axis row, end faces and body are recomputed). Cleared when the update starts.
inline int32_t Member3DUpdateFlag = 0;
// The member length before the last rewrite of the length label.
inline float WorkRecordValue = 0;

// headRow: the member's head row n. a: the 26 values in the order of CreateMember (each 1000
// replaced by the stored value and handed back; in a rebuild all of them are read from the
// member) and in a.Result -1111 for a rebuild, any other value for a change. Out: a.Result = n
// after an in-place change that rewrote the head row, the new head row after a rebuild,
// ElementTable.Capacity - 10 when n is no member head, ElementTable.Capacity - 3 when a vertical
// member has no height; otherwise as passed. OpPoint1 to OpPoint3 and OpArg2 to OpArg8 are kept.
// Every changed row is saved for undo first; the edit step is left to the caller.
void ChangeMember(int32_t headRow, CreateMemberArgs& a);

// The 26 values of a member as GetMemberFrame read them, for a change that keeps the member as it
// is (Result 0).
CreateMemberArgs MemberArgsFromFrame(const MemberFrameArgs& f);

void ResetChangeMemberState();

}  // namespace vovida
