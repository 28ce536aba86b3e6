// Checks of a solid held as face group A of the face list: every face planar and closed, oriented
// (clockwise seen from the side its normal points to), the surface closed (the face areas weighted
// by their normals sum to zero) and its volume by the divergence theorem.
#pragma once
#include <cstdint>
#include <string>

namespace vovida::test {

struct SolidReport {
  int32_t faces = 0;
  double volume = 0;        // sum of (n . p0) * area / 3
  double closure = 0;       // length of the sum of n * area
  double area = 0;          // total surface area
  bool planar = true;       // every vertex within 0.0002 of its face's plane
  bool oriented = true;     // every outer contour runs clockwise seen from its normal's side
  bool unitNormals = true;  // every header normal of unit length
  std::string problem;      // the first problem found
};

SolidReport CheckSolidA();

// The frame of the extent records (OpPoint7 to OpPoint10) set to member's own corner A0 and axes,
// and PointCursor4 to 40000, as a caller of the solid operations does before loading a member.
void SetSolidFrameOf(int32_t member);

// The area of face k of group A (outer contour less its holes) and its unit normal.
double FaceAreaA(int32_t k, double n[3]);

}  // namespace vovida::test
