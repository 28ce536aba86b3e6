// The rows of a timber member block and of its processing rows in the element table, as the
// readers of member geometry address them. A member is known by its row n; the rows around it
// hold its axis, its length, the links to its body sub-rows and to its processing chain.
#pragma once
#include <cstdint>

namespace vovida {

// Rows of the block relative to the member row n.
namespace MemberBlockRow {
inline constexpr int32_t Polyline = -9;        // Angle and Param mark a polyline axis; Z2 its developed length
inline constexpr int32_t Axis = -6;            // kind 271: origin in X1, Y1, Z1, axis vector in X2, Y2, Z2
inline constexpr int32_t Length = -3;          // Z1: the member's stored length
inline constexpr int32_t ProcessingLink = 6;   // Owner: the first processing row
inline constexpr int32_t BodyLink = 7;         // Owner: the first body sub-row
}  // namespace MemberBlockRow

inline constexpr int32_t MemberAxisKind = 271;
// Param of the polyline row of a member whose axis runs along a polyline: 100 to 103.
inline constexpr int32_t PolylineMemberParamFirst = 100, PolylineMemberParamLast = 103;

// Body sub-rows are chained through Owner and satisfy Kind + row = n; their SubCode says what they
// carry.
namespace MemberSubCode {
inline constexpr int32_t OutlineLine = 0;   // a line of the body outline (two points)
inline constexpr int32_t FaceLine = 20;     // likewise
inline constexpr int32_t FacePoint = 21;    // a single outline point
inline constexpr int32_t FaceLine2 = 22;    // a line of the body outline
inline constexpr int32_t FirstCut = 25;     // cut rows: 25 to 27
inline constexpr int32_t PathPoint = 29;    // a vertex of the polyline axis (its first point)
}  // namespace MemberSubCode

// Processing rows: chained through Ref from the Owner of row n + 6 back to n, each owned by n.
inline constexpr int32_t ProcessingRowKindFirst = 258;  // rows of a kind below 258 end a chain
inline constexpr int32_t ProcessingBlockKind = 275;     // the last of five rows r - 4 .. r
inline constexpr int32_t TenonRowKind = 258;            // an older tenon row with three plan points

// A processing of kind 275 read from its five rows r - 4 .. r.
struct ProcessingBlock {
  double origin[3];   // (X1, -Y1, Z1) of row r
  double axisU[3];    // (X2, Y2, Z2) of row r
  double axisW[3];    // (X1, Y1, Z1) of row r - 1
  double axisT[3];    // w x u
  double offset[3];   // placement offset along u, w, t: (X2, Y2, Z2) of row r - 1
  double length, width, depth;  // X1, Y1, Z1 of row r - 2
  double lower[3];    // offset of the lower face along u, w, t: (X2, Y2, Z2) of row r - 2
  int32_t outlineCode;  // Param of row r - 3: 0 box, 1..8 points, 100 + 2k two outlines of k points
  int32_t type;         // Param of row r - 1
  // The up to eight packed outline points q1..q8 (index 1 to 8): (X1, Y1), (Z1, X2), (Y2, Z2),
  // (Angle, Owner / 10000) of row r - 3, then the same of row r - 4.
  double qx[9], qy[9];
};

// Reads the processing block that ends at row r; false when r - 4 .. r are not all table rows.
bool ReadProcessingBlock(int32_t r, ProcessingBlock& block);

}  // namespace vovida
