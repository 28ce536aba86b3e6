#include "roof/roof_face_ops.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include "base/param_block.h"
#include "geometry/face_cut.h"
#include "geometry/member_block.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/element_table.h"

namespace vovida {
namespace roof_face_ops {

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

bool Known(int32_t op) {
  return (op >= 1 && op <= 13) || (op >= 15 && op <= 23) || op == 26;
}
// Operations that read a ring inside.
bool ReadsRing(int32_t op) {
  return (op >= 4 && op <= 9) || op == 12 || op == 15 || op == 18 || op == 19 || op == 20 || op == 22 ||
         op == 23 || op == 26;
}

Vector3 Start(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }
Vector3 End(int32_t i) { return {PointBuffer.Code[i], PointBuffer.Attr1[i], PointBuffer.Attr2[i]}; }
bool Same(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) <= 0.0001 && std::fabs(a.y - b.y) <= 0.0001 && std::fabs(a.z - b.z) <= 0.0001;
}

// Operation 16: the line where cut row r crosses the face polygon in PointBuffer 1..Count
// (member-local points in Code, Attr1, Attr2) appended to the cut-segment list.
void AppendCutSegment(int32_t r, double height, double width) {
  const auto& t = ElementTable;
  auto& b = PointBuffer;
  const int32_t n = b.Count;
  if (n < 2 || !t.IsRef(r) || r > t.Count || t.SubCode[r] == MemberSubRowCode::TwoPlaneCutB ||
      !IsLiveState(t.State[r]))
    return;
  LocalCutPlane pl;
  if (!CutRowPlane(r, width, height, 10, pl)) return;
  const Vector3 normal = Cross(pl.p2 - pl.p1, pl.p3 - pl.p1);
  if (Length(normal) < 1e-12) return;
  const Vector3 nn = Unit(normal);
  auto side = [&](const Vector3& p) { return Dot(nn, p - pl.p1); };
  std::vector<Vector3> hits;
  auto add = [&](const Vector3& p) {
    for (const Vector3& q : hits)
      if (Same(p, q)) return;
    hits.push_back(p);
  };
  for (int32_t i = 1; i <= n; ++i) {
    const Vector3 p = End(i), q = End(i == n ? 1 : i + 1);
    const double sp = side(p), sq = side(q);
    if (std::fabs(sp) <= 1e-9) add(p);
    if ((sp < -1e-9 && sq > 1e-9) || (sp > 1e-9 && sq < -1e-9)) add(p + (sp / (sp - sq)) * (q - p));
  }
  if (hits.size() < 2) return;
  // The chord: the two crossing points farthest apart.
  Vector3 a = hits[0], c = hits[1];
  double best = -1;
  for (size_t i = 0; i < hits.size(); ++i)
    for (size_t j = i + 1; j < hits.size(); ++j)
      if (const double d = Length(hits[i] - hits[j]); d > best) best = d, a = hits[i], c = hits[j];
  if (best <= 0.0001 || CutSegmentEnd > CutSegmentListLast - 1) return;
  const int32_t e = ++CutSegmentEnd;
  b.X[e] = static_cast<float>(a.x), b.Y[e] = static_cast<float>(a.y), b.Z[e] = static_cast<float>(a.z);
  b.Code[e] = static_cast<float>(c.x), b.Attr1[e] = static_cast<float>(c.y), b.Attr2[e] = static_cast<float>(c.z);
  EdgeList.Flags[e] = r;
}

// Operation 17: the segments of cut row r chained end to end into the polygon PointBuffer 1..Count
// (points in X, Y, Z and in Code, Attr1, Attr2).
void ChainCutSegments(int32_t r) {
  auto& b = PointBuffer;
  std::vector<std::pair<Vector3, Vector3>> segs;
  for (int32_t e = CutSegmentListBase + 1; e <= CutSegmentEnd; ++e) {
    if (EdgeList.Flags[e] != r) continue;
    const int32_t copy = 1000 + static_cast<int32_t>(segs.size()) + 1;
    b.X[copy] = b.X[e], b.Y[copy] = b.Y[e], b.Z[copy] = b.Z[e];
    b.Code[copy] = b.Code[e], b.Attr1[copy] = b.Attr1[e], b.Attr2[copy] = b.Attr2[e];
    segs.emplace_back(Start(e), End(e));
  }
  std::vector<Vector3> poly;
  std::vector<bool> used(segs.size(), false);
  if (!segs.empty()) {
    poly = {segs[0].first, segs[0].second};
    used[0] = true;
    for (bool grown = true; grown;) {
      grown = false;
      for (size_t i = 0; i < segs.size(); ++i) {
        if (used[i]) continue;
        const Vector3& last = poly.back();
        if (Same(segs[i].first, last)) poly.push_back(segs[i].second);
        else if (Same(segs[i].second, last)) poly.push_back(segs[i].first);
        else continue;
        used[i] = grown = true;
      }
    }
    if (poly.size() > 2 && Same(poly.front(), poly.back())) poly.pop_back();
  }
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(poly.size()), 999);
  for (int32_t i = 1; i <= n; ++i) {
    const Vector3& p = poly[static_cast<size_t>(i - 1)];
    b.X[i] = b.Code[i] = static_cast<float>(p.x);
    b.Y[i] = b.Attr1[i] = static_cast<float>(p.y);
    b.Z[i] = b.Attr2[i] = static_cast<float>(p.z);
  }
  b.Count = n;
}

}  // namespace roof_face_ops

bool IsCurvedRafter(int32_t m, int32_t* ring) {
  const auto& t = ElementTable;
  if (m < 1 || !t.IsRef(m + 2)) return false;
  if (t.Param[m + 1] != CurvedRafterMarker) return false;
  const float z = t.Z1[m + 2];
  if (!std::isfinite(z)) return false;
  const int32_t h = roof_face_ops::RowOf(z);
  if (h <= m || !t.IsRef(h)) return false;
  if (ring) *ring = h;
  return true;
}

std::vector<RingEdge> ReadOutlineRing(int32_t h) {
  const auto& t = ElementTable;
  std::vector<RingEdge> out;
  if (h < 1 || !t.IsRef(h) || t.Kind[h] != OutlineRingHeadKind) return out;
  int32_t row = h;
  for (int32_t step = 0; step <= OutlineRingMaxSteps; ++step) {
    if (row != h && (!t.IsRef(row) || row + t.Kind[row] != h)) break;
    RingEdge e;
    e.row = row;
    const bool reversed = t.Owner[row] != 0;
    e.x1 = reversed ? t.X2[row] : t.X1[row], e.y1 = reversed ? t.Y2[row] : t.Y1[row];
    e.x2 = reversed ? t.X1[row] : t.X2[row], e.y2 = reversed ? t.Y1[row] : t.Y2[row];
    e.code = t.SubCode[row];
    out.push_back(e);
    const int32_t next = t.Param[row];
    if (next <= 0 || next == row) break;
    row = next;
  }
  return out;
}

void RoofFaceOps() {
  using namespace roof_face_ops;
  const int32_t op = RowOf(OpCode);
  if (!Known(op)) return;
  if (op == 16) {
    AppendCutSegment(RowOf(OpArg1), OpArg2, OpArg3);
    return;
  }
  if (op == 17) {
    ChainCutSegments(RowOf(OpArg1));
    return;
  }
  RoofFaceOpRequests.push_back(op);
  if ((op >= 5 && op <= 9) || op == 19 || op == 20 || op == 22) OpArg1 = 1;
  else if (op == 21) OpArg1 = 0;
  else if (op == 15 || op == 18 || op == 23) OpArg2 = 0;
  if (ReadsRing(op)) OpCode = 4;
  else if (op == 1 || op == 2) OpCode = 9;
}

void ResetRoofFaceOpsState() { RoofFaceOpRequests.clear(); }

}  // namespace vovida
