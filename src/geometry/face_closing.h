// Closing a face of the face list: the operations 4 and 44 of BuildMemberSolid.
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

}  // namespace vovida
