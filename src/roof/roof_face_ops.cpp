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
#include "state/main_window_state.h"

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

// The top line of the curved rafter CurrentOwnerRecord (its row + 2 names the ring head in Z1): the
// run of edges from the head with the head's edge code, up to the first cut, as a polyline in
// stored coordinates (x, y = -height) walked in increasing plan x.
struct LinePoint {
  double x, y;
};
std::vector<LinePoint> RafterTopLine() {
  const auto& t = ElementTable;
  const int32_t m = CurrentOwnerRecord;
  std::vector<LinePoint> pts;
  if (m < 1 || !t.IsRef(int64_t{m} + 2) || !std::isfinite(t.Z1[m + 2])) return pts;
  const int32_t h = RowOf(t.Z1[m + 2]);
  if (h <= m) return pts;
  const std::vector<RingEdge> ring = ReadOutlineRing(h);
  if (ring.empty()) return pts;
  const int32_t code = ring.front().code;
  for (const RingEdge& e : ring) {
    if (e.code != code) break;
    if (pts.empty()) pts.push_back({e.x1, e.y1});
    pts.push_back({e.x2, e.y2});
  }
  if (pts.front().x > pts.back().x) std::reverse(pts.begin(), pts.end());
  return pts;
}

// The line moved by `offset` square to it into the rafter (towards larger y, lower heights); inner
// corners meet where the moved neighbouring edges cross.
std::vector<LinePoint> OffsetLine(const std::vector<LinePoint>& line, double offset) {
  const size_t n = line.size();
  std::vector<LinePoint> normals;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double dx = line[i + 1].x - line[i].x, dy = line[i + 1].y - line[i].y, len = std::hypot(dx, dy);
    LinePoint m = len > 1e-12 ? LinePoint{-dy / len, dx / len} : LinePoint{0, 1};
    if (m.y < 0) m = {-m.x, -m.y};
    normals.push_back(m);
  }
  std::vector<LinePoint> out;
  for (size_t i = 0; i < n; ++i) {
    const LinePoint a = normals[i == 0 ? 0 : i - 1], b = normals[i + 1 < n ? i : n - 2];
    // The corner point: along the mean normal, lengthened so that both edges keep their distance.
    LinePoint m{a.x + b.x, a.y + b.y};
    const double len = std::hypot(m.x, m.y);
    m = len > 1e-9 ? LinePoint{m.x / len, m.y / len} : a;
    const double c = m.x * a.x + m.y * a.y;
    const double scale = c > 0.05 ? offset / c : offset;
    out.push_back({line[i].x + scale * m.x, line[i].y + scale * m.y});
  }
  return out;
}

// Where the polyline meets the line x = value (vertical) or y = value (horizontal), its first and
// last edges reaching on without end. Horizontal: walked from the lower end (larger y). False
// when the polyline does not meet it.
bool PolylineAt(const std::vector<LinePoint>& line, bool vertical, double value, double& x, double& y) {
  const size_t n = line.size();
  if (n < 2) return false;
  std::vector<size_t> order(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) order[i] = i;
  if (!vertical && line.back().y > line.front().y) std::reverse(order.begin(), order.end());
  for (const size_t i : order) {
    const LinePoint p = line[i], q = line[i + 1];
    const double a = vertical ? p.x : p.y, b = vertical ? q.x : q.y;
    if (std::fabs(b - a) < 1e-12) continue;
    const double s = (value - a) / (b - a);
    const bool open0 = i == 0, open1 = i + 2 == n;
    if ((s < -1e-9 && !open0) || (s > 1 + 1e-9 && !open1)) continue;
    x = p.x + s * (q.x - p.x);
    y = p.y + s * (q.y - p.y);
    return true;
  }
  return false;
}

// OpCode 5 and 6: the point of the moved top line at a height (5) or at a plan x (6).
void OffsetLinePoint(int32_t op) {
  const std::vector<LinePoint> line = RafterTopLine();
  double x = 0, y = 0;
  const bool vertical = op == 6;
  if (line.size() < 2 || !PolylineAt(OffsetLine(line, OpArg1), vertical, OpArg2, x, y)) {
    OpArg1 = 1;
    return;
  }
  OpArg1 = 0;
  OpArg3 = static_cast<float>(vertical ? y : x);
}

// Operation 7: the foot of the point (OpArg1, OpArg2) on the nearest edge of the top line.
void FootOnTopLine() {
  const std::vector<LinePoint> line = RafterTopLine();
  const size_t n = line.size();
  if (n < 2) {
    OpArg1 = 1;
    return;
  }
  const double px = OpArg1, py = OpArg2;
  double best = -1, fx = 0, fy = 0, along = 0, angle = 0, run = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const LinePoint p = line[i], q = line[i + 1];
    const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
    if (len2 < 1e-18) continue;
    double s = ((px - p.x) * dx + (py - p.y) * dy) / len2;
    if (i > 0) s = std::max(s, 0.0);
    if (i + 2 < n) s = std::min(s, 1.0);
    const double x = p.x + s * dx, y = p.y + s * dy, d = std::hypot(px - x, py - y);
    if (best < 0 || d < best - 1e-12) {
      best = d, fx = x, fy = y, along = run + s * len;
      angle = std::atan2(-dy, dx) * 180.0 / 3.14159265358979323846;
    }
    run += len;
  }
  if (best < 0) {
    OpArg1 = 1;
    return;
  }
  OpArg1 = 0;
  OpArg2 = static_cast<float>(fx);
  OpArg3 = static_cast<float>(fy);
  OpArg4 = static_cast<float>(along);
  OpArg5 = static_cast<float>(run - along);
  OpArg6 = static_cast<float>(best);
  OpArg7 = static_cast<float>(angle + 90);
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
  if (op == 5 || op == 6) {
    OffsetLinePoint(op);
    OpCode = 4;
    return;
  }
  if (op == 7) {
    FootOnTopLine();
    OpCode = 4;
    return;
  }
  if ((op >= 5 && op <= 9) || op == 19 || op == 20 || op == 22) OpArg1 = 1;
  else if (op == 21) OpArg1 = 0;
  else if (op == 15 || op == 18 || op == 23) OpArg2 = 0;
  if (ReadsRing(op)) OpCode = 4;
  else if (op == 1 || op == 2) OpCode = 9;
}

void ResetRoofFaceOpsState() { RoofFaceOpRequests.clear(); }

}  // namespace vovida
