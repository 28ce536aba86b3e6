#include "geometry/face_list.h"

namespace vovida {

void ResetFaceList() {
  const std::size_t rows = static_cast<std::size_t>(FaceListLast) + 1;
  FaceList.X.assign(rows, 0.0f);
  FaceList.Y.assign(rows, 0.0f);
  FaceList.Z.assign(rows, 0.0f);
  FaceList.Code.assign(rows, 0);
  FaceList.Count = 0;
  FaceGroupA.assign(rows, 0);
  FaceGroupB.assign(rows, 0);
  FaceGroupACount = 0;
  FaceGroupBCount = 0;
}

}  // namespace vovida
