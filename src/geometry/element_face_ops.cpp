#include "geometry/element_face_ops.h"

#include "base/param_block.h"
#include "geometry/element_surfaces.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "state/element_polygon.h"

namespace vovida {
namespace element_face_ops {

constexpr int kMaxVertexRows = 1500;

void LoadFace() {
  auto& t = ElementTable;
  auto& p = ElementPolygon;
  const int64_t f64 = static_cast<int64_t>(OpArg1);
  if (f64 < 3 || f64 > t.Count || t.Kind[f64] != 279 || t.Kind[f64 - 1] != 272) {
    OpCode = 1;
    return;
  }
  const auto f = static_cast<int32_t>(f64);
  OpCode = 0;
  OpPoint1X = t.X1[f], OpPoint1Y = t.Y1[f], OpPoint1Z = t.Z1[f];
  OpPoint2X = t.X2[f], OpPoint2Y = t.Y2[f], OpPoint2Z = t.Z2[f];
  OpPoint3X = t.X1[f - 2], OpPoint3Y = t.Y1[f - 2], OpPoint3Z = t.Z1[f - 2];
  const bool plane = OpArg7 == 1;
  const Vector3 o{OpPoint3X, OpPoint3Y, OpPoint3Z}, a{OpPoint4X, OpPoint4Y, OpPoint4Z}, b{OpPoint5X, OpPoint5Y, OpPoint5Z};
  Vector3 n{};
  if (plane) {
    plane_primitives_detail::Vec3 v{0, 0, 0};
    plane_primitives_detail::PlaneFromPoints({a.x, a.y, a.z}, {0, 0, 0}, {b.x, b.y, b.z}, v);
    n = {v.x, v.y, v.z};
  }
  auto frame = [&](const Vector3& w) {
    return plane ? Vector3{Dot(n, w - o), -Dot(b, w - o), Dot(a, w - o)} : w;
  };

  ElementPolygonCount = 0;
  ElementPolygonFlag = 0;
  bool open = false;
  for (int32_t r = f + 1, k = 0; IsFaceVertexRow(r, f) && k < kMaxVertexRows; r = t.Owner[r], ++k) {
    const int i = ++ElementPolygonCount;
    p.Ensure(static_cast<size_t>(2 * i + 6));
    const auto s = static_cast<size_t>(i);
    const Vector3 v = frame({t.X1[r], t.Y1[r], t.Z1[r]});
    p.X[s] = static_cast<float>(v.x), p.Y[s] = static_cast<float>(v.y), p.Z[s] = static_cast<float>(v.z);
    UnpackValuePair(t.X2[r], p.Value4[s], p.Value5[s]);
    UnpackValuePair(t.Y2[r], p.Value6[s], p.Value7[s]);
    UnpackValuePair(t.Z2[r], p.Value8[s], p.Value9[s]);
    UnpackValuePair(t.Angle[r], p.Value10[s], p.Value11[s]);
    p.Value13[s] = static_cast<float>(t.SubCode[r]) / 10000;
    p.Flag[s] = t.Ref[r] == 1 || t.Ref[r] == 11 ? 1 : 0;
    open = true;
    if (t.Ref[r] > 9) {
      p.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = i;
      open = false;
    }
  }
  if (open) p.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = ElementPolygonCount;

  OpArg2 = static_cast<float>(t.SubCode[f]);
  OpArg3 = t.Angle[f];
  OpArg5 = static_cast<float>(t.Param[f - 1]);
  OpArg1 = static_cast<float>(t.Ref[f - 1]);
  const int32_t outline = t.Param[f];
  if (t.IsRef(outline) && outline <= t.Count)
    OpArg8 = static_cast<float>(t.SubCode[outline] + (t.Ref[outline] == 21 ? 200 : 0));

  if (OpArg1 == 0 && ElementPolygonCount >= 1) {
    const int32_t v = f + 1;
    const float w = t.Y2[v], h = t.Z2[v];
    OpArg10 = w, OpArg11 = h;
    const float x1 = p.X[1], y1 = p.Y[1], z1 = p.Z[1];
    p.Ensure(12);
    const float xs[4] = {x1, x1 + w, x1 + w, x1}, ys[4] = {y1, y1, y1 - h, y1 - h};
    for (size_t i = 1; i <= 4; ++i) {
      p.X[i] = xs[i - 1], p.Y[i] = ys[i - 1], p.Z[i] = z1;
      if (i > 1) p.Flag[i] = p.Flag[1];
    }
    ElementPolygonCount = 4;
    ElementPolygonFlag = 1;
    p.Flag2[1] = 4;
  }
}

}  // namespace element_face_ops

void ElementFaceOps() {
  if (OpCode == 1) element_face_ops::LoadFace();
}

}  // namespace vovida
