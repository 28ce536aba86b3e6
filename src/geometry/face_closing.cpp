#include "geometry/face_closing.h"

#include <algorithm>
#include <cmath>

#include "geometry/kernel_registers.h"
#include "geometry/plane_primitives.h"
#include "geometry/vector3.h"
#include "geometry/face_list.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"

namespace vovida {

namespace face_closing_detail {

using P3 = Vector3;

P3 Row(int32_t r) { return {FaceList.X[r], FaceList.Y[r], FaceList.Z[r]}; }
bool Live(int32_t r) { return FaceList.Code[r] >= -2; }
bool Near(const P3& a, const P3& b) {
  return std::fabs(a.x - b.x) < FaceClosingTolerance && std::fabs(a.y - b.y) < FaceClosingTolerance &&
         std::fabs(a.z - b.z) < FaceClosingTolerance;
}
// Distance of P from the line through L along the unit direction d; t is (L - P) . d.
double LineDistance(const P3& l, const P3& d, const P3& p, double& t) {
  t = Dot(l - p, d);
  const P3 foot{l.x - t * d.x, l.y - t * d.y, l.z - t * d.z};
  const P3 r = p - foot;
  return std::sqrt(Dot(r, r));
}

// Rewrites rows v + 1 to the count with the live rows only; the count becomes the last row kept.
void Compact(int32_t v) {
  int32_t out = v;
  for (int32_t r = v + 1; r <= FaceList.Count; ++r) {
    if (!Live(r)) continue;
    ++out;
    FaceList.X[out] = FaceList.X[r];
    FaceList.Y[out] = FaceList.Y[r];
    FaceList.Z[out] = FaceList.Z[r];
    FaceList.Code[out] = FaceList.Code[r];
  }
  FaceList.Count = static_cast<int16_t>(out);
}

void WriteExtentRecord(int64_t e, const float ext[6]) {
  if (e < 0 || e > PointBufferLast()) return;
  PointBuffer.X[e] = ext[0];
  PointBuffer.Y[e] = ext[1];
  PointBuffer.Code[e] = ext[2];
  PointBuffer.Attr1[e] = ext[3];
  PointBuffer.Attr3[e] = ext[4];
  PointBuffer.Attr4[e] = ext[5];
}

// Unit axis of a plane computation through the origin; zero when the computation fails.
P3 PlaneAxis(const P3& p1, const P3& p3) {
  P3 n{};
  PlaneFromPoints(p1.x, p1.y, p1.z, 0.0, 0.0, 0.0, p3.x, p3.y, p3.z, n.x, n.y, n.z, MemberCutState);
  return n;
}

// In-plane axes (a, b) of a face with normal n, a x b along n; zero for a zero normal.
void InPlaneAxes(const P3& n, P3& a, P3& b) {
  const bool tilted = std::fabs(n.x) > 0.001 || std::fabs(n.y) > 0.001;
  const P3 k = PlaneAxis(tilted ? P3{0, 0, -1} : P3{0, 1, 0}, n);
  a = PlaneAxis(k, n);
  b = PlaneAxis(a, n);
}

// Closes the contour that starts at row v of the face whose first vertex row is face (v = face for
// the outer contour). The vertex-count code goes to row face and counts every row of the face.
bool CloseContour(int32_t face, int32_t v, int32_t extentRow, bool& closed) {
  closed = false;
  if (face < 2 || v < face || v > FaceList.Count || FaceList.Count > FaceListLast) return false;
  const double g = FaceClosingTolerance;
  const P3 n = Row(face - 1);
  P3 f = Row(v);

  // Repeats of the first point at the end of the face.
  bool deleted = false;
  for (int32_t r = FaceList.Count; r >= v + 1; --r) {
    if (!Near(Row(r), f)) break;
    FaceList.Code[r] = FaceRowCode::Deleted;
    deleted = true;
  }
  // Points that repeat the point kept before them.
  P3 kept = f;
  for (int32_t r = v + 1; r <= FaceList.Count; ++r) {
    if (!Live(r)) continue;
    if (Near(Row(r), kept)) {
      FaceList.Code[r] = FaceRowCode::Deleted;
      deleted = true;
    } else {
      kept = Row(r);
    }
  }
  if (deleted) Compact(v);
  if (v > FaceList.Count - 2) return true;

  // Points at the closing corner that lie on the line of the first edge.
  deleted = false;
  const P3 d0 = Unit(Row(v + 1) - f);
  for (int32_t r = FaceList.Count; r >= v + 2; --r) {
    const P3 p = Row(r);
    double t = 0;
    if (LineDistance(f, d0, p, t) >= g) break;
    FaceList.Code[r] = FaceRowCode::Deleted;
    deleted = true;
    if (t > 0) {
      FaceList.X[v] = FaceList.X[r];
      FaceList.Y[v] = FaceList.Y[r];
      FaceList.Z[v] = FaceList.Z[r];
      f = p;
    }
  }
  // Points inside a straight run of the outline.
  // The current line runs from L along d; its end E is the last point taken onto it.
  P3 l = f, d = d0, e = Row(v + 1);
  int32_t eRow = v + 1;
  for (int32_t p = v + 2; p <= FaceList.Count; ++p) {
    if (!Live(p)) continue;
    const P3 q = Row(p);
    double t = 0;
    if (LineDistance(l, d, q, t) < g) {
      FaceList.Code[eRow] = FaceRowCode::Deleted;
      deleted = true;
    } else {
      if (p > FaceList.Count - 2) break;
      l = e;
      d = Unit(q - l);
    }
    e = q;
    eRow = p;
  }
  if (deleted) Compact(v);
  if (v > FaceList.Count - 2) return true;

  closed = true;
  FaceList.Code[face] = face - FaceList.Count - 1;

  // In-plane axes (a, b) with a x b along the normal.
  P3 a, b;
  InPlaneAxes(n, a, b);

  const P3 o{OpPoint7X, OpPoint7Y, OpPoint7Z};
  const P3 ax[3] = {{OpPoint8X, OpPoint8Y, OpPoint8Z}, {OpPoint9X, OpPoint9Y, OpPoint9Z},
                    {OpPoint10X, OpPoint10Y, OpPoint10Z}};
  float ext[6] = {0, 0, 0, 0, 0, 0};
  double area = 0;
  P3 prev = Row(FaceList.Count);
  double pp = Dot(prev, a), qp = Dot(prev, b);
  for (int32_t r = v; r <= FaceList.Count; ++r) {
    const P3 p = Row(r);
    const double pa = Dot(p, a), qb = Dot(p, b);
    area += (qp - qb) * (pa + pp) / 2;
    pp = pa;
    qp = qb;
    for (int i = 0; i < 3; ++i) {
      const float s = static_cast<float>(Dot(p - o, ax[i]));
      if (r == v || s < ext[2 * i]) ext[2 * i] = s;
      if (r == v || s > ext[2 * i + 1]) ext[2 * i + 1] = s;
    }
  }
  const int64_t cursor = static_cast<int64_t>(PointCursor4) + 1;
  if (cursor <= PointBufferLast()) {
    WriteExtentRecord(cursor, ext);
    PointCursor4 = static_cast<int32_t>(cursor);
  }
  if (extentRow >= 0) WriteExtentRecord(static_cast<int64_t>(extentRow) + 1, ext);

  if (area < 0) {
    const int32_t last = FaceList.Count;
    for (int32_t i = 0; i < (last - v + 1) / 2; ++i) {
      std::swap(FaceList.X[v + i], FaceList.X[last - i]);
      std::swap(FaceList.Y[v + i], FaceList.Y[last - i]);
      std::swap(FaceList.Z[v + i], FaceList.Z[last - i]);
    }
  }
  return true;
}

}  // namespace face_closing_detail

bool CloseLastFace(int32_t v, int32_t extentRow, bool& closed) {
  return face_closing_detail::CloseContour(v, v, extentRow, closed);
}

bool CloseInnerContour(int32_t v, int32_t s, bool& closed) {
  closed = false;
  if (s <= v) return false;
  return face_closing_detail::CloseContour(v, s, -1, closed);
}

void FacePlaneAxes(double nx, double ny, double nz, double& ax, double& ay, double& az, double& bx, double& by,
                   double& bz) {
  face_closing_detail::P3 a, b;
  face_closing_detail::InPlaneAxes({nx, ny, nz}, a, b);
  ax = a.x, ay = a.y, az = a.z;
  bx = b.x, by = b.y, bz = b.z;
}

}  // namespace vovida
