// The sub-row chain of a 3D member (a member with an axis row, member_block.h): the cuts that shape
// its ends and faces, the points of its path when it is bent, and the faces of its computed body.
// CollectMemberParts walks the chain into the part lists and writes a body face as sub-rows.
#pragma once
#include <cstdint>

namespace vovida {

// The part lists, rebuilt by each collection. The cut list is ElementTable.Mark entries 1 to
// PartListCount; the spare list (every other collected sub-row) entries 2001 to 2000 +
// SpareRowCount, of which the face writer and the cut-row rewrite have handed out SpareRowsUsed;
// the path list EdgeList.Flags entries 100001 to PathRowListEnd (100000: none).
inline int32_t PartListCount = 0;
inline int32_t SpareRowCount = 0;
inline int32_t SpareRowsUsed = 0;
inline int32_t PathRowListEnd = 100000;

inline constexpr int32_t SpareListBase = 2000;
inline constexpr int32_t PathListBase = 100000;

// The orientation hint of a bent member (a live sub-row of code 30) that the last collection in
// mode 10 met: its direction (X1, Y1, Z1), its mode (X2 to the nearest whole number) and its value
// (Y2). The row itself goes to the spare list and is freed by the rebuild.
struct PathHintValues {
  bool Found = false;
  double X = 0, Y = 0, Z = 0;
  int32_t Mode = 0;
  double Value = 0;
};
inline PathHintValues PathHintRead;

// The cut-segment list of a bent member's rebuild: PointBuffer entries CutSegmentListBase + 1 to
// CutSegmentEnd (at most 110000), each the line where a cut crosses a side face, start in X, Y, Z
// and end in Code, Attr1, Attr2 (member-local), the cut row in EdgeList.Flags.
inline constexpr int32_t CutSegmentListBase = 105001;
inline constexpr int32_t CutSegmentListLast = 110000;
inline int32_t CutSegmentEnd = CutSegmentListBase;

// head: the member's head row h; x: handed on to nested calls only; tail: the chain tail (in/out).
// mode 11: every cut sub-row, live or deleted, into the cut list; every other sub-row into the
//          spare list; tail := the last row of the chain.
// mode 10: the live cuts into the cut list, the live path points into the path list, every other
//          sub-row (deleted cuts and path points excepted) into the spare list; SpareRowsUsed := 0;
//          tail := the last row of the chain.
//          Both collecting modes only walk when row h - 6 is an axis row and the chain is not empty
//          (and in mode 10 h is 7 or more); otherwise the lists come back empty and tail unchanged.
// mode 1:  writes the polygon in OutlineBuffer entries 1 to PointBuffer.Count, with its unit normal
//          in OutlineBuffer entry 1000, as face sub-rows of the member, reusing the rows of the spare
//          list before appending; tail is the current chain tail and receives the new one.
// mode 0:  the body rebuild of a 3D member from its cuts (member_body.h): the collection of mode 10
//          on the same member and tail runs first; the block then follows the new body.
void CollectMemberParts(int32_t head, int32_t mode, int32_t x, int32_t& tail);

// Grows the element table (EnsureAppendRoom) when fewer than 100,200 rows lie free below the
// scratch zone, before a member sub-row is appended; OpCode is then left at 30, the code of the
// growing operation.
void EnsureSubRowRoom();

void ResetMemberPartsState();

}  // namespace vovida
