// Member creation: the single way timber members come into existence. CreateMember turns eight
// corner points, a section, a category and a code value into a member block (member_block.h): the
// hidden spare and label rows, the head row and the seven edge rows, and where needed outline
// sub-rows, cut sub-rows and a section-profile block. It refuses duplicates, chooses the colour and
// the visibility of the plan labels from the settings, places the labels and marks overlaps with
// other members in the plan.
//
// Three ways of placing a member:
//  - 3D mode, for categories 150 to 153 and whenever Result is -1111 on entry: the axis from
//    OpPoint1 to OpPoint2 with the orientation point OpPoint3, the heights of P3 to P8 in OpArg2
//    to OpArg7; the member gets an axis row (kind 271 in row n - 6);
//  - plan mode, when P1 and P2 lie more than 0.001 apart in the plan: heights of the other corners
//    follow from the slope of P1 to P2;
//  - vertical mode otherwise (posts, window and door members).
//
// Member creation appends rows but does not close the edit step: the caller closes it (EditStepOps
// code 1000) when the member and its companions are complete.
#pragma once
#include <cstdint>

namespace vovida {

// The 26 values of CreateMember in their order.
struct CreateMemberArgs {
  float X1 = 0, Y1 = 0, Z1 = 0;  // 1-3: P1 = A0
  float X2 = 0, Y2 = 0, Z2 = 0;  // 4-6: P2 = A1
  int32_t Category = 0;          // 7: the head's Kind
  int32_t CodeValue = 0;         // 8: colour code below 100 plus group digits; replaced by the
                                 //    colour setting of the category and then written back
  float Width = 0, Height = 0;   // 9, 10: at least 0.001 (3D mode) or 0.0001
  int32_t Layer = 0;             // 11: above 0 replaces CurrentDrawingLayer during the creation
  int32_t Storey = 0;            // 12: above 0 replaces CurrentStorey during the creation
  int32_t RefRow = 0;            // 13: written into the Owner of row n + 1
  float X3 = 0, Y3 = 0;          // 14, 15: P3 = B1
  float X4 = 0, Y4 = 0;          // 16, 17: P4 = B0
  float X5 = 0, Y5 = 0;          // 18, 19: P5 = C0
  float X6 = 0, Y6 = 0;          // 20, 21: P6 = C1
  float X7 = 0, Y7 = 0;          // 22, 23: P7 = D1
  float X8 = 0, Y8 = 0;          // 24, 25: P8 = D0
  // 26: in, -1111 selects 3D mode; out, the head row n on success, ElementTable.Capacity - 10 when
  // refused (also when CurrentOverlay is no overlay), ElementTable.Capacity - 3 when a vertical
  // member has no height. A 3D axis shorter than 0.001 leaves it unchanged and appends nothing.
  int32_t Result = 0;
};

inline constexpr int32_t Create3DMode = -1111;
// OpArg9 of a beam that is a girder ("Unterzug"): selects the girder label settings.
inline constexpr float GirderMarker = 1117.0f;

// The marker of a member that is not built (a vertical member without height).
int32_t NotBuiltMarker();

// Also reads CurrentRefRecord, CurrentDrawingLayer, CurrentStorey, PlanMode, the profile outline
// (profile_outline.h) with the library entry, and from a preceding GetMemberFrame WorkLong19 with
// SegA and SegB and WorkLong21 with SegProjA, SegDepth, SegProjB and SegDepth2 (the ridge lines of
// two-plane start and end faces). Sets WorkLong19 and WorkLong21 to 0 at the end of every mode.
void CreateMember(CreateMemberArgs& a);

}  // namespace vovida
