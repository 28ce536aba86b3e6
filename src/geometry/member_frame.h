// The member frame and corner reader: the one reader through which the program looks at a timber
// member. It turns the rows of a member block (member_block.h) into the member's eight corners, its
// section and codes, and sets the shared registers of the member being worked on: its local frame,
// the heights of six corners, the ridge lines of two-plane end cuts and the windows of its outline
// sub-rows in the SegmentList.
#pragma once
#include <cstdint>

namespace vovida {

// The local frame of the member last read: W the axis (A0 towards A1), V across (the width runs
// along -V), U the height direction (the height runs along -U), and the origin at corner A0.
struct MemberFrameRegisters {
  float WX = 0, WY = 0, WZ = 0;
  float VX = 0, VY = 0, VZ = 0;
  float UX = 0, UY = 0, UZ = 0;
  float OriginX = 0, OriginY = 0, OriginZ = 0;
};
inline MemberFrameRegisters MemberFrame;

// The heights of corners B1, B0, C0, C1, D1 and D0 in this order (their x and y travel in the
// arguments of GetMemberFrame and ChangeMember).
struct CutPointRegisters {
  float X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
};
inline CutPointRegisters CutPoint;

// The ridge line of a two-plane start cut (SegA to SegB, rows n + 7) and of a two-plane end cut
// (SegProjA with height SegDepth to SegProjB with height SegDepth2, row n + 5). WorkLong19 and
// WorkLong21 (work_registers.h) tell whether the start or end is such a cut.
struct PointRegister3 {
  float X = 0, Y = 0, Z = 0;
};
struct PointRegister2 {
  float X = 0, Y = 0;
};
inline PointRegister3 SegA, SegB;
inline PointRegister2 SegProjA, SegProjB;
inline float SegDepth = 0, SegDepth2 = 0;

// The 27 values of GetMemberFrame in their order. Coordinates are model metres.
struct MemberFrameArgs {
  int32_t Row = 0;                           // 1: the head row n (read)
  float A0X = 0, A0Y = 0, A0Z = 0;           // 2-4
  float A1X = 0, A1Y = 0, A1Z = 0;           // 5-7
  int32_t Category = 0;                      // 8: Kind of row n
  int32_t Colour = 0;                        // 9: SubCode of row n
  float Width = 0, Height = 0;               // 10, 11
  int32_t Layer = 0, Storey = 0;             // 12, 13
  int32_t EdgeLink = 0;                      // 14: Owner of row n + 1
  float B1X = 0, B1Y = 0, B0X = 0, B0Y = 0;  // 15-18 (heights in CutPoint.X1, CutPoint.Y1)
  float C0X = 0, C0Y = 0, C1X = 0, C1Y = 0;  // 19-22 (CutPoint.Z1, CutPoint.X2)
  float D1X = 0, D1Y = 0, D0X = 0, D0Y = 0;  // 23-26 (CutPoint.Y2, CutPoint.Z2)
  // 27: in, -1111 asks for the end faces after the cuts of a member with an axis row; out,
  // ElementTable.Capacity - 10 when row n is no member head or its axis is degenerate, otherwise
  // left as passed.
  int32_t Status = 0;
};

inline constexpr int32_t EndFaceMode = -1111;
// The failure marker of the member readers and of member creation.
int32_t NoMemberMarker();

// Reads member a.Row (see MemberFrameArgs) and sets MemberFrame, CutPoint, SegA/SegB,
// SegProjA/SegProjB with SegDepth/SegDepth2, WorkLong19, WorkLong21 (for members without an axis
// row, or in the end-face mode) and the SegmentList entries 3 to 10, 13 to 22 and 23 to 132 from the
// outline sub-row chains of rows n + 3, n + 4 and n + 5. The end-face mode also collects the
// member's parts (member_parts.h) and uses PointBuffer entries 13001 and 14001 onwards as scratch;
// an end without a live end cut keeps the corners of the uncut box.
void GetMemberFrame(MemberFrameArgs& a);

// Start values of the member registers above and of the member part lists.
void ResetMemberGeometryState();

}  // namespace vovida
