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
inline constexpr int32_t TenonRowKind = ProcessingRowKindFirst;  // an older tenon row with three plan points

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

// ---- The member block as member creation writes it --------------------------------------------
//
// Row n is the head of a member exactly when row n + 1 has kind -1. Around it lie nine label and
// spare rows (ten for categories 150 to 152 created in 3D mode) and, after it, the seven edge rows.
// The eight member rows hold the twelve edges of the member's box as point pairs: corners A0, A1
// (the reference edge, top left seen from A0 towards A1), B1, B0 (the second top edge, the width
// across), C0, C1 (below A, the height down) and D1, D0 (below B); 0 at the start of the axis, 1 at
// its end. Each member row stores its points ordered (smaller x first, for x within 0.0001 the
// larger y first) and keeps in Param whether the order was swapped.
namespace MemberBlockRow {
inline constexpr int32_t ExtraText = -10;      // 252: only categories 150 to 152 in 3D mode
inline constexpr int32_t SpareText = Polyline; // 252: Ref = head of the section-profile block
inline constexpr int32_t Spare1 = -8;          // 282
inline constexpr int32_t Spare2 = -7;          // 282
inline constexpr int32_t LabelAnchor = -5;     // 272: section centre; Owner = n
inline constexpr int32_t LabelPosition = -4;   // 255: label position; Param = 10000 x start offset;
                                               // Z1 position number; Z2 first tilt value
inline constexpr int32_t LengthLabel = Length; // 248: Z1 length; Z2 second tilt value
inline constexpr int32_t SectionLabel = -2;    // 247: Z1 width, Z2 height
inline constexpr int32_t DistanceLabel = -1;   // 244 or 245
inline constexpr int32_t EndTop = 1;           // -1: A1 to B1; Owner = the creator's reference row
inline constexpr int32_t EdgeB = 2;            // -2: B1 to B0 (written end to start)
inline constexpr int32_t StartTop = 3;         // -3: B0 to A0; Owner = first outline sub-row
inline constexpr int32_t EdgeC = 4;            // -4: C0 to C1; Owner = first outline sub-row
inline constexpr int32_t EndBottom = 5;        // -5: C1 to D1, or the end ridge line; Owner = sub-rows
inline constexpr int32_t EdgeD = 6;            // -6: D1 to D0 (written end to start)
inline constexpr int32_t StartBottom = 7;      // -7: D0 to C0, or the start ridge line
}  // namespace MemberBlockRow

// Kinds of the rows of a member block that are not member rows.
namespace MemberRowKind {
inline constexpr int32_t SpareText = 252, Spare = 282, Axis = MemberAxisKind, LabelAnchor = 272, LabelPosition = 255,
                         LengthLabel = 248, SectionLabel = 247, DistancePositive = 244, DistanceOther = 245,
                         OutlineSubRow = 149, WallPart = 145, ProfileHead = 284, ProfilePoints = 285;
}  // namespace MemberRowKind

// SubCode of the sub-rows chained from row n + 7 of a member with an axis row (the codes of
// MemberSubCode above, named for the face writer and the cuts).
namespace MemberSubRowCode {
inline constexpr int32_t FaceFirstRow = MemberSubCode::FaceLine;    // first row of a body face
inline constexpr int32_t FaceNextRow = MemberSubCode::OutlineLine;  // middle row of a body face
inline constexpr int32_t FaceLastPoint = MemberSubCode::FacePoint;  // last row of a face, one point
inline constexpr int32_t FaceLastPair = MemberSubCode::FaceLine2;   // last row of a face, two points
inline constexpr int32_t MemberCut = MemberSubCode::FirstCut;       // a single cut plane
inline constexpr int32_t TwoPlaneCutA = 26;   // first plane of a two-plane cut
inline constexpr int32_t TwoPlaneCutB = 27;   // second plane, acting with the 26 before it
inline constexpr int32_t PathPoint = MemberSubCode::PathPoint;      // a point of the path of a bent member
inline constexpr int32_t PathHint = 30;       // a one-shot orientation hint for the next rebuild
}  // namespace MemberSubRowCode

// True when row n is a member head: n + 1 lies in the table and has kind -1.
bool IsMemberHead(int64_t n);
// True when row r belongs to member n as a sub-row or edge row: r lies in the table and
// r + Kind(r) = n.
bool BelongsToMember(int64_t r, int32_t n);
// Kind of row r, 0 for a row number outside the table.
int32_t RowKindAt(int64_t r);

// The drawing layer and the storey of a member row's Code: the integer part of Code / 1000, and
// the hundreds digit with 1 and 2 exchanged.
int32_t MemberCodeLayer(int32_t code);
int32_t MemberCodeStorey(int32_t code);
// The row that holds the section (Z1 width, Z2 height): n - 2, or n - 4 for a wall-element part.
int32_t MemberSectionRow(int32_t n);

// The argument layout of the end-geometry rebuild, read back from a stored member by
// ReadMemberAxisEnds. Positions 2 to 5 and 27 are not touched by the reader.
struct MemberEndArgs {
  int32_t Row = 0;                             // 1: the head row (read)
  float Unused2 = 0, Unused3 = 0, Unused4 = 0, Unused5 = 0;  // 2-5
  float Width = 0, Height = 0;                 // 6, 7
  float Tilt1 = 0, Tilt2 = 0;                  // 8, 9
  float B0X = 0, B0Y = 0, B0Z = 0;             // 10-12
  float B1X = 0, B1Y = 0, B1Z = 0;             // 13-15
  int32_t Category = 0, Colour = 0, Layer = 0, Storey = 0, EdgeLink = 0;  // 16-20
  // 21-26: plan positions along edge B from B0 towards B1 of A1, A0, D0, D1, C1 and C0.
  float PosA1 = 0, PosA0 = 0, PosD0 = 0, PosD1 = 0, PosC1 = 0, PosC0 = 0;
  int32_t Mode = 0;                            // 27
};

// Reads member a.Row into the end-geometry layout and sets SegA and SegB from row n + 7 (the first
// stored point in SegA when its Param is 1, else swapped). A row that is no member head leaves
// everything unchanged.
void ReadMemberAxisEnds(MemberEndArgs& a);

}  // namespace vovida
