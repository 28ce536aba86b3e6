// Processings of timber members as blocks of element-table rows: a processing row of kind 275 on
// top of hidden rows (axis, sizes, contours; kind 272, state -3) and, when asked, two parameter
// rows (kind 252). The processing rows of a member are chained from the Owner of its row m + 6
// through their Ref back to the member. ProcessingRecordOps creates, draws, moves and deletes
// blocks and rebuilds the members they belong to.
#pragma once
#include <cstdint>

namespace vovida {

// Rows of a processing block relative to its processing row d.
namespace ProcessingRow {
inline constexpr int32_t Axis = -1;      // second axis, offset, code (Param) and row count (Owner)
inline constexpr int32_t Size = -2;      // sizes, far-face shift, partner links
inline constexpr int32_t Contour1 = -3;  // contour points 1 to 4, contour count (Param)
inline constexpr int32_t Contour2 = -4;  // points 5 to 8
inline constexpr int32_t Contour3 = -5;  // points 9 to 12
}  // namespace ProcessingRow

// Param of the end-shift row below a block that shortened its member.
inline constexpr int32_t EndShiftMarker = 14711;
// Owner of the size row of a part of a steel connector group.
inline constexpr int32_t SteelGroupMarker = -100;

// Appends processing row p to member m's chain (deleted rows trailing the last live one are cut
// out), sets p's Ref to m and its Code from m's Code; every changed row is saved for undo. A live
// member is registered with the modelling component when the settings ask for it.
void LinkProcessingToMember(int32_t m, int32_t p);

// The partner of processing row d (the other block of a pair: dovetail and housing, tenon and
// mortise, the counterparts of scarf joints, laps and notches), or 0. shift: the length L of the
// shifted-origin test of codes 6 to 11 (0 for the same-origin test).
int32_t ProcessingPartner(int32_t d, double shift);

// OpCode 1: append a processing block from the registers (OpArg1 code, OpArg2 row count 2 to 6,
//   OpArg3 contour count, OpArg4, OpArg5, OpArg6, OpArg10, OpArg11 the member, OpArg19, OpPoint1 to
//   OpPoint6, OpOutline1 to OpOutline12, OpWithParameterRecord); the new processing row is
//   ElementTable.Count; it is not linked.
// OpCode 2, 3: draw the processing the registers describe (2) or the stored processing OpArg1 (3)
//   as polylines over the current view (processing_drawing.cpp); OpArg9 the segment style.
// OpCode 4: delete processing OpArg1 and its partner, rebuilding their members (the processing's
//   own member only when OpArg2 is 0); OpArg2 comes back as the end (0 start, 1 other) of a block
//   that had shortened its member.
// OpCode 5: rebuild the member of processing OpArg1.
// OpCode 6: move processing OpArg1 and its partner by (OpArg9, OpArg10, OpArg11).
// OpCode 7: fit the changed end of member OpArg1 (OpArg2 0 its start, any other value its other end)
//   in the element view (PlanMode 20): see FitMemberEndInElementView; MemberFrame holds the member's
//   frame on entry.
// OpCode 8: delete every processing of member OpArg1.
// OpCode 13: mark every processing row of member OpArg1 deleted (no rebuild, no partner).
// Other codes do nothing.
void ProcessingRecordOps();

// The member's own outline row in the element view (the row named by Owner of row m + 2, whose next
// row names m back) rewritten so that its changed end shows where member m now ends: the two section
// corners of that end that the view sees (the edge along V, or along U when U faces the view less),
// projected into the view of the wall (or of the current section) take the place of the outline's
// corners at the end the member's projected axis gives. Outside the element view nothing changes.
void FitMemberEndInElementView(int32_t m, bool startEnd);

// Contour point i (1 to 12) of processing block d as its contour rows d - 3 to d - 5 store them: four
// value pairs per row (X1 Y1, Z1 X2, Y2 Z2, Angle and Owner / 10000).
void ProcessingContourPoint(int32_t d, int32_t i, double& u, double& v);
// Contour points 1 to 8 of block d (1 to 12 when points > 8) into PointBuffer entries 3001 onward
// (X and Y).
void LoadProcessingContour(int32_t d, int32_t points);

// The body polylines of operations 2 and 3 (processing_drawing.cpp).
void DrawProcessingBody(bool stored);

}  // namespace vovida
