// The faces of a member's solid handed to the face collection (the lookup of an element reference,
// operation 1): the member is loaded as solid A with its frame kept, and every face of the solid is
// clipped by the current cut planes into the face collection.
#include "geometry/member_solid_faces.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/face_list.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid.h"
#include "geometry/point_buffer.h"

namespace vovida {

void BuildMemberFacesFromSolid() {
  if (std::lround(OpCode) != 1) return;
  const int32_t m = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  const MemberFrameRegisters frame = MemberFrame;
  OpCode = 1;
  OpArg1 = static_cast<float>(m);
  BuildMemberSolid();
  MemberFrame = frame;
  const int16_t flag = OpFlag1;
  for (int32_t k = 1; k <= FaceGroupACount; ++k) {
    const int32_t head = FaceGroupA[k];
    const int32_t first = head + 1;
    const int32_t code = FaceList.Code[first];
    const int32_t last = code < 0 ? first - code - 1 : first;
    int32_t n = 0;
    for (int32_t r = first; r <= last && r <= FaceList.Count && n < 999; ++r) {
      if (r > first && FaceList.Code[r] == FaceRowCode::ContourStart) break;  // the outer contour only
      ++n;
      PointBuffer.X[n] = FaceList.X[r], PointBuffer.Y[n] = FaceList.Y[r], PointBuffer.Z[n] = FaceList.Z[r];
    }
    PointBuffer.Count = n;
    OpFlag1 = -1;
    BuildMemberFaces(m, 3);
  }
  OpFlag1 = flag;
}

}  // namespace vovida
