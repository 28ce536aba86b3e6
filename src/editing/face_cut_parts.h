// The steps of the face operations shared by their files (editing/face_ops.cpp: the operation
// table, the point tests, the outline clean-up; face_cut.cpp: the face-cut tool).
#pragma once
#include <cstdint>

namespace vovida {

void StartFaceCut();     // operation 1
void PickFaceToCut();    // operation 2
void TakeCutSegment();   // operation 3
void ApplyFaceCut();     // operation 6
void CleanUpFaceOutline();  // operation 10
void CollectBoardEdges();   // operation 8
void IntersectEdgeLists();  // operation 9
void NextBoardJoint();        // operation 15
void AddFullHeightGaps();     // operation 16
void FreeLayoutStretches();   // operation 18
void LookUpSectionDesignation();  // operation 22
// The FaceOps codes of the two merging passes of cut plate pieces.
inline constexpr int32_t MergeNarrowStrips = 17, MergeSmallPieces = 23;
void CombinePlatePieces(int32_t op);  // MergeNarrowStrips or MergeSmallPieces

namespace face_ops {
bool PointOnEdge(double px, double py, double ax, double ay, double bx, double by);
// Moves the ends of row r (saved for undo first) keeping the given heights at the two ends.
// PointCursor1, the count of the cut polyline that other commands read.
void SetPolylineCursor(int32_t n);
int32_t PolylineCursor();
void SetRowEnds(int32_t r, double x1, double y1, double z1, double x2, double y2, double z2);
}  // namespace face_ops

}  // namespace vovida
