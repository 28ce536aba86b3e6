#include "roof/profile_support/mark_face_polygon.h"

#include "base/trig.h"
#include "drawing/chain_walk.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

int32_t FindMarkFaceRow(int32_t m) {
  const auto& t = ElementTable;
  int32_t face = 0;
  WalkMemberRows(2, WalkChainOnly, [&](int32_t r) {
    if (t.State[r] >= -2 && t.Owner[r] == m && t.Ref[r] != 31 && t.Kind[r] >= 5 && t.Kind[r] <= 8) {
      face = r;
      return false;
    }
    return true;
  });
  return face;
}

MarkFacePolygon CollectMarkFacePolygon(int32_t face, int32_t m) {
  const auto& t = ElementTable;
  MarkFacePolygon p;
  if (!t.IsRef(face) || !t.IsRef(m)) return p;
  p.K = SinDeg(t.Angle[m]);
  p.L = CosDeg(t.Angle[m]);
  CollectPolygonFromRows(face, 5, 6, 7, 8, m, 6, 2);
  const int32_t count = FaceCount;
  if (count < 1) return p;
  p.Count = count;
  p.Rows.assign(static_cast<std::size_t>(count) + 2, 0);
  for (int32_t k = 0; k <= count + 1 && k < static_cast<int32_t>(SurfaceIndex.size()); ++k)
    p.Rows[static_cast<std::size_t>(k)] = SurfaceIndex[static_cast<std::size_t>(k)];
  if (count < static_cast<int32_t>(SurfaceIndex.size())) p.Rows[0] = SurfaceIndex[static_cast<std::size_t>(count)];
  for (int32_t k = 0; k <= count + 1; ++k) {
    const auto i = static_cast<std::size_t>(k);
    p.X.push_back(i < RoofFaceValues.A.size() ? RoofFaceValues.A[i] : 0);
    p.Y.push_back(i < RoofFaceValues.B.size() ? RoofFaceValues.B[i] : 0);
  }
  return p;
}

MarkFacePolygon::Edge MarkFacePolygon::EdgeAt(int32_t c) const {
  const auto a = static_cast<std::size_t>(c - 1), b = static_cast<std::size_t>(c);
  Edge e{X[a], Y[a], X[b], Y[b], 0, 0};
  const double dx = e.N - e.U, dy = e.O - e.V;
  e.Along = L * dx - K * dy;
  e.Across = K * dx + L * dy;
  return e;
}

double MarkFacePolygon::Distance(int32_t m, int32_t c) const {
  const auto& t = ElementTable;
  const Edge e = EdgeAt(c);
  return L * (e.N - t.X1[m]) - K * (t.Y1[m] + e.O);
}

}  // namespace vovida
