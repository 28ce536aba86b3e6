// The members in the band of a key member (NameListOps code 2), for the member views of the
// geometry: the floor plan's member heads that lie in or reach into a band in plan and a height
// range.
#pragma once

namespace vovida {

// The floor plan's members that may reach into the region around a cutting member: OpArg2 the
// mode (13, 14, other), OpArg3/OpArg4 the height band, OpArg5 the extra width of the side band along
// MemberFrame's second axis V, OpArg6/OpArg7 the plan normal N of the end planes through
// OpPoint6X/Y (start) and OpPoint7X/Y (end). Every test is a bound on two axis points, so the list
// may hold members that do not touch, never leaves one out that does; members with processing rows
// that were cut already are listed at once. Out: OpArg1 = n, ElementTable.Mark 1..n the heads in
// the order of the floor plan's chain.
void FindMembersInBand();

}  // namespace vovida
