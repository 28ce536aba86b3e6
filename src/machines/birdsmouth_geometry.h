// The computed birdsmouth of one contact: from the faces of the contact member clipped into the
// member being converted, the face of the member where the notch opens, its deepest point (the
// root), the edges that meet there and the rows of the seat, heel and side cuts.
#pragma once
#include <cstdint>

#include "geometry/vector3.h"

namespace vovida {

// A member's frame as the birdsmouth converter reads it: S the axis reference corner, E the far
// corner, W along the member, V across (the width f runs along -V), U up (the height g runs along -U).
struct MemberAxes {
  Vector3 S, E, U, V, W;
  double f = 0, g = 0;
  int32_t Kind = 0, Row = 0;
};

// What one run of the converter keeps from contact to contact.
struct BirdsmouthCall {
  double PurlinWidth = 0;
};

// Point k of the contact-face list (PointBuffer X, Y, Attr2).
Vector3 ContactPoint(int32_t k);
// a and b parallel within 0.001 per component, in the same sense or in either sense.
bool Parallel(const Vector3& a, const Vector3& b);
bool ParallelEither(const Vector3& a, const Vector3& b);

// Appends the rows of the birdsmouth that contact member c cuts into member m (contact-face
// entries first to last), each with Kind = part.
void ComputeBirdsmouth(BirdsmouthCall& call, const MemberAxes& m, const MemberAxes& c, int32_t part, int32_t first,
                       int32_t last);

}  // namespace vovida
