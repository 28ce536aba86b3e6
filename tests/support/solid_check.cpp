#include "support/solid_check.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"

namespace vovida::test {

namespace {

struct V {
  double x = 0, y = 0, z = 0;
};
V Sub(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Row(int32_t r) { return {FaceList.X[r], FaceList.Y[r], FaceList.Z[r]}; }

// Newell's vector of a loop (twice its area along its normal, by the right-hand rule).
V Newell(const std::vector<V>& loop) {
  V n{};
  for (size_t i = 0; i < loop.size(); ++i) {
    const V& a = loop[i];
    const V& b = loop[(i + 1) % loop.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

// The loops of the face whose header is row h: the outer contour first, then the holes.
std::vector<std::vector<V>> Loops(int32_t h) {
  std::vector<std::vector<V>> loops(1);
  const int32_t first = h + 1;
  const int32_t code = FaceList.Code[first];
  const int32_t last = code < 0 ? first - code - 1 : first;
  for (int32_t r = first; r <= last && r <= FaceList.Count; ++r) {
    if (r > first && FaceList.Code[r] == FaceRowCode::ContourStart) loops.emplace_back();
    loops.back().push_back(Row(r));
  }
  return loops;
}

}  // namespace

double FaceAreaA(int32_t k, double n[3]) {
  const int32_t h = FaceGroupA[k];
  const V normal = Row(h);
  n[0] = normal.x, n[1] = normal.y, n[2] = normal.z;
  double area = 0;
  const auto loops = Loops(h);
  for (size_t i = 0; i < loops.size(); ++i) {
    const double a = std::fabs(Dot(Newell(loops[i]), normal)) / 2;
    area += i == 0 ? a : -a;
  }
  return area;
}

SolidReport CheckSolidA() {
  SolidReport rep;
  rep.faces = FaceGroupACount;
  V closure{};
  for (int32_t k = 1; k <= FaceGroupACount; ++k) {
    const int32_t h = FaceGroupA[k];
    const V n = Row(h);
    if (std::fabs(Dot(n, n) - 1) > 1e-4) {
      rep.unitNormals = false;
      if (rep.problem.empty()) rep.problem = "face " + std::to_string(k) + " normal not of unit length";
    }
    const auto loops = Loops(h);
    if (loops[0].size() < 3) {
      rep.oriented = false;
      if (rep.problem.empty()) rep.problem = "face " + std::to_string(k) + " not closed";
      continue;
    }
    const V p0 = loops[0][0];
    for (const auto& loop : loops)
      for (const V& p : loop)
        if (std::fabs(Dot(Sub(p, p0), n)) > 0.0002) {
          rep.planar = false;
          if (rep.problem.empty()) rep.problem = "face " + std::to_string(k) + " not planar";
        }
    if (Dot(Newell(loops[0]), n) > 0) {
      rep.oriented = false;
      if (rep.problem.empty()) rep.problem = "face " + std::to_string(k) + " runs anticlockwise";
    }
    double nn[3];
    const double area = FaceAreaA(k, nn);
    rep.area += area;
    closure.x += n.x * area, closure.y += n.y * area, closure.z += n.z * area;
    rep.volume += Dot(n, p0) * area / 3;
  }
  rep.closure = std::sqrt(Dot(closure, closure));
  return rep;
}

void SetSolidFrameOf(int32_t member) {
  MemberFrameArgs f;
  f.Row = member;
  GetMemberFrame(f);
  OpPoint7X = f.A0X, OpPoint7Y = f.A0Y, OpPoint7Z = f.A0Z;
  OpPoint8X = MemberFrame.WX, OpPoint8Y = MemberFrame.WY, OpPoint8Z = MemberFrame.WZ;
  OpPoint9X = MemberFrame.UX, OpPoint9Y = MemberFrame.UY, OpPoint9Z = MemberFrame.UZ;
  OpPoint10X = MemberFrame.VX, OpPoint10Y = MemberFrame.VY, OpPoint10Z = MemberFrame.VZ;
  PointCursor4 = 40000;
}

}  // namespace vovida::test
