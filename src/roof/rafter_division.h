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

// Requests of mode 13 (each the number of fields recorded at that time).
inline std::vector<int32_t> RafterDivisionRequests;

// Operations by mode (x, y, third, fourth by reference):
//   20  the rafter's extent at the plan point (x, y); (x, y) become the foot on the mark's wall line.
//       MachValueB = B and RoofValueB = E (the lower ends of the first and second edge), RoofValueC =
//       C and RoofValueD = D (the upper ends), as distances along the rafter from the foot;
//       RoofValueE, RoofValueF the heights of the lower and upper end; MachValueA the section depth.
//       MachValueB = -10000 when the rafter's centre line misses the face.
//   21  one rafter created at the point (x, y); third = the number of filled eaves slots.
//   14  the hip, valley and gable members of the floor plan that belong to the mark x, into
//       FoundRecords (recorded for a re-division); 13 the re-division of the recorded fields (kept as
//       a request: the refit comes with the rafter tool).
//   72  the division of the face across the ridge previewed on this face; 77 taken over from it;
//       71 taken over from the face of mark x (roof/rafter_takeover.h).
// The interactive tool's operations (1, 2, 4, 7, 10, 11, 19, 301) are not built yet.
void DivideRafters(float& x, float& y, float& third, float& fourth, int32_t mode);

// Fills MemberList, the eaves and ridge slots and the face polygon (RoofFaceValues, FaceCount) of
// the face of mark p.
void CollectFaceNeighbours(int32_t p);

void ResetRafterDivisionState();

}  // namespace vovida
