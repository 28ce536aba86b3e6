#include "geometry/face_list.h"

namespace vovida {

void ResetFaceList() {
  const std::size_t rows = static_cast<std::size_t>(FaceListLast) + 1;
  platform::ResetZeroColumn(FaceList.X, rows - 1);
  platform::ResetZeroColumn(FaceList.Y, rows - 1);
  platform::ResetZeroColumn(FaceList.Z, rows - 1);
  platform::ResetZeroColumn(FaceList.Code, rows - 1);
  FaceList.Count = 0;
  platform::ResetZeroColumn(FaceGroupA, rows - 1);
  platform::ResetZeroColumn(FaceGroupB, rows - 1);
  FaceGroupACount = 0;
  FaceGroupBCount = 0;
}

}  // namespace vovida
