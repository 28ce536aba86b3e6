// The roof-face operations of curved roofs: one parameterless procedure, RoofFaceOps, chosen by
// OpCode with its arguments and results in the registers (OpArg1.., the point registers,
// PointBuffer). This file holds the records the operations share — the curved rafter's outline
// ring, the roof-face lines of a profile mark and the flat facets over a face — and the operation
// table.
//
// Outline ring of a curved rafter (member chain of the profile's overlay), head row h:
//   h - 2  kind 272, shape row: State -3, Owner the profile mark, Param the rafter shape;
//   h - 1  kind 272, depth row: State -3, Param the member head, Angle the rafter depth, Z1/Z2 the
//          cross-slope offset and angle;
//   h      kind 115, the first edge of the top line; h + 1 .. edges with Kind = h - row. Every edge:
//          Param the next edge row (0 on the last), Owner the reversal flag (1: the walk starts at
//          X2/Y2), SubCode the edge code (3 top and bottom line, 4 cut, 7 eaves-side cut).
// A member m is a curved rafter when row m + 1 has Param 4114 and Z1 of row m + 2 holds its ring
// head h > m.
// Facet (floor plan's member chain): row f - 1 kind 272, Param 731, State -3, Owner the mark; rows
// f .. f + 3 kind 6 (SubCode 6, Ref 21), Owner the mark, row f + i from corner i + 1 to i + 2.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

inline constexpr int32_t CurvedRafterMarker = 4114;
inline constexpr int32_t OutlineRingHeadKind = 115;
inline constexpr int32_t OutlineRowKind = 272;
inline constexpr int32_t FacetHeaderParam = 731;
// A ring has at most 999 edges.
inline constexpr int32_t OutlineRingMaxSteps = 998;

// True when member m is a curved rafter (marker and ring head both present); ring receives h.
bool IsCurvedRafter(int32_t m, int32_t* ring = nullptr);

// One edge of a ring in walking order.
struct RingEdge {
  int32_t row = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // walking start and end
  int32_t code = 0;
};
// The edges of the ring with head h in walking order (from the head along Param), stopping at the
// last edge, after 998 steps beyond the head, or at the first row that does not belong to the ring
// (row + Kind is not h). A row that is no ring head gives no edges.
std::vector<RingEdge> ReadOutlineRing(int32_t h);

// By OpCode (register convention).
//   16: OpArg1 a cut row, OpArg2 the height, OpArg3 the width of a member: when PointBuffer holds a
//       face polygon of two points or more (1..Count, member-local in Code, Attr1, Attr2) and the
//       cut is live and no second plane of a pair, the line where the cut's plane crosses the
//       polygon, when longer than 0.0001, is appended to the cut-segment list (member_parts.h) while
//       CutSegmentEnd is below its last entry; the polygon stays as it was.
//   17: OpArg1 a cut row: that cut's segments copied to PointBuffer 1001 onward and chained end to
//       end (ends equal within 0.0001) into the polygon PointBuffer 1..Count (X, Y, Z and Code,
//       Attr1, Attr2).
//   5, 6, 7 read the top line of the curved rafter CurrentOwnerRecord: the ring named by Z1 of its
//       row + 2, from the head up to the first edge of another code, walked in increasing plan x;
//       its first and last edges reach on without end. Each sets OpArg1 0 when answered, 1 when
//       there is no such line (or, for 5 and 6, the moved line never meets the asked level).
//    5: OpArg1 an offset square to the line into the rafter, OpArg2 a stored y (minus a height):
//       OpArg3 the plan x where the moved line reaches that y (the crossing nearest the low end).
//    6: OpArg1 an offset as in 5, OpArg2 a plan x: OpArg3 the stored y of the moved line there.
//    7: (OpArg1, OpArg2) a point: the foot on the nearest edge in OpArg2, OpArg3; the lengths along
//       the line from its first point to the foot and from the foot to its end in OpArg4, OpArg5
//       (negative before the line); the distance in OpArg6; the edge's direction in the plane of x
//       and height, in degrees, plus 90 in OpArg7.
// Every call of a known operation other than 16 and 17 is recorded in RoofFaceOpRequests. The
// other operations come with the curved-roof tools; until then each answers "none" where the operation has such an answer (OpArg1 = 1 for 8, 9, 19, 20, 22; OpArg1 = 0 for 21;
// OpArg2 = 0 for 15, 18, 23). Operations that read a ring leave OpCode at 4, 1 and 2 at 9. A code
// outside the table returns at once and changes nothing.
void RoofFaceOps();
inline std::vector<int32_t> RoofFaceOpRequests;

void ResetRoofFaceOpsState();

}  // namespace vovida
