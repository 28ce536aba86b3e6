// The machine transfer's service operations on the register block: the rows a part still lacks
// (square end cuts, compound end cuts of profiled members), and the geometric services of the joint
// tools, the single-member dimensioning and the machine file writers.
#pragma once

namespace vovida {

// By OpArg9 (any other value returns at once):
//   1  the partner search of the joint tools (partner_search.h): one partner member per call in
//      OpArg12, 1 for a processing without partner, 0 when the search is over.
//   2, 3  a marking record on member OpArg1 (OpArg2 its offset, OpArg3 its length L, OpPoint9 a
//      direction; MemberFrame of the member): processing code 15 (sub-kind 105 / 106) in the plane
//      of the axis and OpPoint9, outline L by the member's height, linked to the member; OpArg9 ends
//      at 13.
//   4  OpFlag1 = 0 when member OpArg1 carries a processing (codes 2, 4, 12) whose partner row
//      (codes 3, 5, 13, at the same first point) belongs to member OpArg2, else -1.
//   7  the reference point of overlay OpArg1 into OpArg2 to OpArg4 (0, 0, 0 when it has none).
//   8, 18  the tenon outline at OpPoint1 of member OpArg1 across OpPoint3 (JointFace, OpArg16,
//      OpOutline1Y to OpOutline3Y, ProcessingParams (3, 8) and (4, 8)): OpArg1 0 done, 1 too short;
//      no result when OpPoint3 runs along the member or JointFace is 1 or 2. Mode 8 also writes
//      OpOutline1 to OpOutline8 and moves OpPoint1 onto the member's face.
//   9  OpArg1 = 1, 2, 4, 8 summed for each of OpArg1 to OpArg4 that is 1.
//  10  the compound end cuts of a profiled member: OpArg1 the number n of cut sub-rows listed in
//      ElementTable.Mark 1..n, OpArg2 the part's height g, OpArg3 its width; for each end with
//      exactly two turned single faces whose traces cross on the section's edges, one row (P1 1,
//      P2 12 far end / 13 start, Kind 0) and the two list entries set to 0. On machine type 1 two
//      faces within 70 degrees of upright end the operation.
//  11  the square end cuts the part still lacks: OpArg1 its position number, OpArg2 its start,
//      OpArg3 its end, OpArg4 its head row (into WorkLong25); rows appended for the start and end.
void BuildMachineProcessingList();

}  // namespace vovida
