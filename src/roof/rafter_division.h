// The rafters of a roof face of the floor plan, laid on the face of the current profile mark
// (CurrentRefRecord): the rafter's extent at a point (its two ends on each edge, clipped by the
// face outline, the walls and the hip and valley members of the face and the purlins of the
// profile) and the creation of one rafter there, with its dimension and length labels.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Working lists of the face's neighbours: MemberList (entries from 1, ended by 0) the walls and hip
// and valley members of the face; EdgeList.Flags slots 1 to 99 the profile's members at the eaves
// (CollectedCountA of them), 101 to 169 those at the ridge (CollectedCountB counts from 100).
inline std::vector<int32_t> MemberList;
inline int32_t CollectedCountA = 0, CollectedCountB = 100;

// Calls of mode 13 (each the number of rafters listed at that time).
inline std::vector<int32_t> RafterDivisionRequests;

// Operations by mode (x, y, third, fourth by reference):
//   20  the rafter's extent at the plan point (x, y); (x, y) become the foot on the mark's wall line.
//       MachValueB = B and RoofValueB = E (the lower ends of the first and second edge), RoofValueC =
//       C and RoofValueD = D (the upper ends), as distances along the rafter from the foot;
//       RoofValueE, RoofValueF the heights of the lower and upper end; MachValueA the section depth.
//       MachValueB = -10000 when the rafter's centre line misses the face.
//   21  one rafter created at the point (x, y); third = the number of filled eaves slots.
//   22  rafter `third` (its head row) refitted to its face in place, its foot shifted by (x, y) in the
//       sign of the drawing rows; a rafter that no longer has the corners the division would give it
//       is left alone: fourth = 4711 (and third = the row). BuildStartRecord2 -1112: the caller
//       prepared the working lists (OpArg1 the filled eaves slots, OpArg2 CollectedCountB); -1111:
//       no fitted test.
//   14  the fitted rafters of mark x within 0.5 of the line of row y appended to FoundRecords;
//   13  every rafter in FoundRecords refitted (RafterDivisionRequests records each call).
//   72  the division of the face across the ridge previewed on this face; 77 taken over from it;
//       71 taken over from the face of mark x (roof/rafter_takeover.h).
// The rafter tool on one face, driven by the line tool (roof/rafter_face_tool.cpp): 1 start on mark
// CurrentRefRecord (panel, width, face lists), 2 a click on the face (SnapX, SnapY), 4 a rafter at
// the current point, 7 row x picked (third, fourth the mouse in screen units), 10 the point (x, y)
// clicked, 11 back to click mode, 19 arrow key x, 301 the preview of the rafter at the current point.
void DivideRafters(float& x, float& y, float& third, float& fourth, int32_t mode);

// Fills MemberList, the eaves and ridge slots and the face polygon (RoofFaceValues, FaceCount) of
// the face of mark p.
void CollectFaceNeighbours(int32_t p);
// The face's boundary row: the last live roof-face row (kinds 5 to 8) of mark p in the floor plan or
// the upper zone; 0 when the face has none.
int32_t FaceBoundaryRow(int32_t p);

void ResetRafterDivisionState();

}  // namespace vovida
