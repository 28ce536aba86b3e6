// The plane cut of a member end and the re-centring of a member's labels (TrimLinesToPlane
// operations 1 and 7).
#pragma once
#include <cstdint>

namespace vovida {

// The last filled plane pick slot (PointCursor1 of the kernel registers): 40000 none, 40001 to 40003.
// For the areas whose headers clash with the kernel registers.
int32_t& PlanePickCursor();

// Operation 1: the end of member RecordList.C(1) chosen by WorkLong7 (1 the start end, any other
// value the end end) trimmed or extended to the plane of PointBuffer entries 40001 to 40003, moved
// by ColourValue square to it (beyond the plane for a positive value) when that exceeds 0.001; the
// slots then hold the plane used. Sets TrimmedEndFlag, EditRangeFirst/Last; OpCode becomes 0.
void CutMemberEndAtPlane();

// Operation 7: the three label rows of member OpArg1 (kinds 255, 248, 247 in rows H - 4 to H - 2)
// put back to the member's centre, the first one a tenth along a member longer than 1.8; their
// states are kept.
void CentreMemberLabels();

}  // namespace vovida
