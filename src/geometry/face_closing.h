// Closing a face of the face list: the operations 4, 44 and 6 of BuildMemberSolid.
#pragma once
#include <cstdint>

namespace vovida {

// Tolerance on each coordinate and distance while a face is closed.
inline constexpr double FaceClosingTolerance = 0.0001;

// Closes the face whose first vertex row is v and that runs to FaceList.Count (see
// BuildMemberSolid, operation 4). With extentRow >= 0 the extent record is also written at
// PointBuffer entry extentRow + 1. Returns false, changing nothing, when v is no vertex row of the
// list; true otherwise, and `closed` tells whether the face had three vertices left.
bool CloseLastFace(int32_t v, int32_t extentRow, bool& closed);

// Closes the inner contour that starts at row s (a row of code 50) of the last face, whose first
// vertex row is v (BuildMemberSolid, operation 6): the same steps on the rows s to FaceList.Count,
// the contour's own first point and first edge taking the place of the face's; the first vertex
// row's code then counts every row of the face. False, changing nothing, when s is no row after v.
bool CloseInnerContour(int32_t v, int32_t s, bool& closed);

// The in-plane axes (a, b) of a face plane with normal n, a x b along n, as the closing takes them
// (zero axes for a zero normal).
void FacePlaneAxes(double nx, double ny, double nz, double& ax, double& ay, double& az, double& bx, double& by,
                   double& bz);

}  // namespace vovida
