// The members in the band of a key member (NameListOps code 2), for the member views of the
// geometry: the floor plan's member heads that lie in or reach into a band in plan and a height
// range.
#pragma once

namespace vovida {

// OpArg2 = 13 or 14 (the caller's mode: 13 takes members of State above -3, 14 above 0), OpArg3 =
// top and OpArg4 = bottom of the height range, OpArg5 = the band's width, OpArg6, OpArg7 = its
// horizontal unit direction, OpPoint6X/Y = its start and OpPoint7X/Y = its end point in plan. A
// member (kinds 10 to 172) counts when its axis comes within the band's width of the line from
// start to end, between the two ends, and its heights meet the range. Out: OpArg1 = the number of
// members, their head rows in ElementTable.Mark 1 onward in the order of the floor plan's chain.
void FindMembersInBand();

}  // namespace vovida
