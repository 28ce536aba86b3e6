#include "geometry/prism_faces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/kernel_registers.h"
#include "geometry/member_solid.h"
#include "geometry/plane_primitives.h"
#include "geometry/face_list.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"
#include "base/trig.h"

namespace vovida {

namespace prism_faces_detail {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 Add(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Sub(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Scale(const V3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }

V3 PointEntry(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }
void SetPointEntry(int32_t i, const V3& p) {
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
}
V3 FaceRow(int32_t r) { return {FaceList.X[r], FaceList.Y[r], FaceList.Z[r]}; }
void SetFaceRow(int32_t r, const V3& p) {
  FaceList.X[r] = static_cast<float>(p.x);
  FaceList.Y[r] = static_cast<float>(p.y);
  FaceList.Z[r] = static_cast<float>(p.z);
}

// The plane computation with its status in MemberCutState; `n` keeps its value when the points
// coincide. Returns the status.
int Plane(const V3& p1, const V3& p2, const V3& p3, V3& n) {
  PlaneFromPoints(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, n.x, n.y, n.z, MemberCutState);
  return MemberCutState;
}

// ---- Writing faces ------------------------------------------------------------------------------

// Appends a face start row with the given normal to the chosen group and returns its row.
int32_t BeginFace(bool groupA, const V3& normal) {
  const int32_t row = FaceList.Count + 1;
  int32_t code = FaceRowCode::Later;
  if (groupA) {
    if (FaceGroupACount == 0) code = FaceRowCode::FirstOfGroupA;
    ++FaceGroupACount;
    FaceGroupA[FaceGroupACount] = static_cast<int16_t>(row);
  } else {
    if (FaceGroupBCount == 0) code = FaceRowCode::FirstOfGroupB;
    ++FaceGroupBCount;
    FaceGroupB[FaceGroupBCount] = static_cast<int16_t>(row);
  }
  SetFaceRow(row, normal);
  FaceList.Code[row] = code;
  FaceList.Count = static_cast<int16_t>(row);
  return row;
}

void AddVertex(const V3& p) {
  const int32_t row = FaceList.Count + 1;
  SetFaceRow(row, p);
  FaceList.Code[row] = FaceRowCode::Vertex;
  FaceList.Count = static_cast<int16_t>(row);
}

// Closes the face whose first vertex row is `first` through the kernel: code 4, or code 44 with
// the running index, which comes back advanced.
void FinishFace(int32_t first, bool withIndex, float& runningIndex) {
  OpArg1 = static_cast<float>(first);
  OpCode = withIndex ? 44.0f : 4.0f;
  if (withIndex) OpArg2 = runningIndex;
  BuildMemberSolid();
  if (withIndex) runningIndex = OpArg2;
}

// ---- Prism (operations 1 and 2) -------------------------------------------------------------------

void BuildPrism(int op) {
  const int64_t count = PointBuffer.Count;
  const int64_t lastEntry = op == 2 ? 2 * count + 2 : count + 1;
  if (count < 1 || lastEntry > PointBufferLast()) {
    OpCode = SolidFaceOpsFailed;
    return;
  }
  const int32_t n0 = static_cast<int32_t>(count);
  const double t = OpArg1;
  const double s = t < 0 ? -1.0 : 1.0;
  const V3 n{OpPoint1X, OpPoint1Y, OpPoint1Z};
  const V3 a{OpPoint2X, OpPoint2Y, OpPoint2Z};
  const V3 b{OpPoint3X, OpPoint3Y, OpPoint3Z};
  const bool groupA = OpArg3 == 1;
  const bool useFlags = OpArg4 == 1;

  // Repeated points, in the plane coordinates of the working axes s*a, s*b.
  std::vector<double> pu(n0 + 1), pv(n0 + 1);
  for (int32_t i = 1; i <= n0; ++i) {
    const V3 p = PointEntry(i);
    pu[i] = s * Dot(p, a);
    pv[i] = s * Dot(p, b);
  }
  std::vector<int32_t> kept{1};
  for (int32_t i = 2; i <= n0; ++i)
    if (std::fabs(pu[i] - pu[i - 1]) > PrismPointTolerance || std::fabs(pv[i] - pv[i - 1]) > PrismPointTolerance)
      kept.push_back(i);
  // The input point that follows the last kept point: an edge takes the flag of the last input
  // edge of its run, the one that ends at the next kept point.
  int32_t after = n0 + 1;
  if (kept.size() > 2 && std::fabs(pu[n0] - pu[1]) <= PrismPointTolerance &&
      std::fabs(pv[n0] - pv[1]) <= PrismPointTolerance) {
    after = kept.back();
    kept.pop_back();
  }
  const int32_t c = static_cast<int32_t>(kept.size());

  // Room for bottom and top (a start row and c vertices each) and c sides of five rows.
  const int64_t rows = 7 * static_cast<int64_t>(c) + 2;
  const int64_t groupCount = groupA ? FaceGroupACount : FaceGroupBCount;
  if (FaceList.Count < 0 || FaceList.Count + rows > FaceListLast || groupCount < 0 ||
      groupCount + c + 2 > FaceListLast) {
    OpCode = SolidFaceOpsFailed;
    return;
  }

  std::vector<V3> bottom(c + 1), top(c + 1);
  std::vector<double> ku(c + 1), kv(c + 1);
  std::vector<int32_t> flags(c + 1, 1);
  for (int32_t j = 1; j <= c; ++j) {
    const int32_t i = kept[j - 1];
    bottom[j] = PointEntry(i);
    if (op == 2) top[j] = PointEntry(n0 + 1 + i);
    ku[j] = pu[i];
    kv[j] = pv[i];
    const int32_t next = j < c ? kept[j] : after;
    flags[j] = EdgeList.Flags[next - 1];
  }

  // Orientation: counter-clockwise in (a, b) for t >= 0, clockwise for t < 0.
  double area = 0;  // minus the usual signed area in the working coordinates
  for (int32_t j = 1; j <= c; ++j) {
    const int32_t p = j == 1 ? c : j - 1;
    area += (kv[p] - kv[j]) * (ku[p] + ku[j]) / 2;
  }
  if ((s > 0 && area > 0) || (s < 0 && area < 0)) {
    std::reverse(bottom.begin() + 1, bottom.end());
    std::reverse(top.begin() + 1, top.end());
    // Edge k now runs over the old edge c - k backwards; the closing edge stays the closing edge.
    std::vector<int32_t> old = flags;
    for (int32_t k = 1; k < c; ++k) flags[k] = old[c - k];
  }

  for (int32_t j = 1; j <= c; ++j) SetPointEntry(j, bottom[j]);
  if (op == 2)
    for (int32_t j = 1; j <= c; ++j) SetPointEntry(c + 1 + j, top[j]);
  if (useFlags)
    for (int32_t j = 1; j <= c; ++j) EdgeList.Flags[j] = flags[j];
  PointBuffer.Count = c;

  // Full offset of the top from the bottom.
  V3 shear{OpPoint4X, OpPoint4Y, OpPoint4Z};
  shear = Add(shear, Scale(n, t));
  OpPoint4X = static_cast<float>(shear.x);
  OpPoint4Y = static_cast<float>(shear.y);
  OpPoint4Z = static_cast<float>(shear.z);
  for (int32_t j = 1; j <= c; ++j) top[j] = Add(op == 2 ? top[j] : bottom[j], shear);

  float runningIndex = OpArg5;
  int32_t first = 0;
  const V3 up = Scale(n, s);

  BeginFace(groupA, Scale(up, -1));
  first = FaceList.Count + 1;
  for (int32_t j = 1; j <= c; ++j) AddVertex(bottom[j]);
  FinishFace(first, false, runningIndex);

  BeginFace(groupA, up);
  first = FaceList.Count + 1;
  for (int32_t j = 1; j <= c; ++j) AddVertex(top[j]);
  FinishFace(first, false, runningIndex);

  // Closing copies.
  SetPointEntry(c + 1, bottom[1]);
  if (op == 2) SetPointEntry(2 * c + 2, PointEntry(c + 2));

  // The side normal (P - T) x (T - T') points out of the prism when the bottom runs clockwise
  // about the offset of the top; with the other sense it is turned round.
  V3 turn{};
  for (int32_t j = 1; j <= c; ++j) turn = Add(turn, Cross(bottom[j], bottom[j == c ? 1 : j + 1]));
  const bool flipSides = Dot(shear, turn) > 0;

  int code = 4;
  for (int32_t i = 1; i <= c; ++i) {
    const int32_t k = i == c ? 1 : i + 1;
    const int32_t start = BeginFace(groupA, up);
    first = start + 1;
    AddVertex(bottom[i]);
    AddVertex(top[i]);
    AddVertex(top[k]);
    V3 normal = up;
    if (Plane(bottom[i], top[i], top[k], normal) == 0 && flipSides) normal = Scale(normal, -1);
    SetFaceRow(start, normal);
    AddVertex(bottom[k]);
    const bool withIndex = useFlags && flags[i] == 0;
    code = withIndex ? 44 : 4;
    FinishFace(first, withIndex, runningIndex);
  }
  OpArg5 = runningIndex;
  OpCode = static_cast<float>(code);
  OpArg1 = static_cast<float>(first);
}

// ---- Overlap test (operation 3) ---------------------------------------------------------------------

constexpr double Tol = SolidOverlapTolerance;
constexpr int32_t MeetingPointSlots = 100;      // OutlineBuffer slots 1 to 100
constexpr int32_t IntervalSlotFirst = 101;      // boundary intervals from slot 101
constexpr int32_t ChainLastEntry = 18999;       // the chain's zone, 18000 to 18999
constexpr int32_t SegmentLastEntry = 19999;     // cut segments, 19001 to 19999
constexpr int32_t FacePolygonLastEntry = 23999; // the examined face's polygon, 21000 to 23999

// A closed face of the list: start row, vertex rows, normal, first vertex and plane frame.
struct Face {
  int32_t start = 0, first = 0, last = 0;
  V3 n, p0, u, v;
};

// Two unit axes of the face's plane, u = n x h and v = n x u.
void FaceFrame(Face& f) {
  const bool tilted = std::fabs(f.n.x) > 0.001 || std::fabs(f.n.y) > 0.001;
  const V3 h = tilted ? V3{0, 0, -1} : V3{0, 1, 0};
  f.u = {};
  f.v = {};
  Plane(h, {}, f.n, f.u);
  Plane(f.u, {}, f.n, f.v);
}

// Reads the face that starts at row `start`; false for a start row outside the list or a face
// whose vertex count is not stored or runs past the list.
bool ReadFace(int64_t start, Face& f) {
  if (start < 1 || start >= FaceList.Count) return false;
  const int64_t m = -static_cast<int64_t>(FaceList.Code[start + 1]);
  if (m < 1 || start + m > FaceList.Count) return false;
  f.start = static_cast<int32_t>(start);
  f.first = f.start + 1;
  f.last = static_cast<int32_t>(start + m);
  f.n = FaceRow(f.start);
  f.p0 = FaceRow(f.first);
  FaceFrame(f);
  return true;
}

enum class Outcome { None, Overlap, Failed };

struct Examination {
  const Face* f = nullptr;
  bool inGroupA = true;
  bool keepPositive = false;  // keep rule for edges of the partner on the meeting line
};

bool KeepEdge(const Examination& ex, double c) { return ex.keepPositive ? c > 0 : c <= 0; }

// Stores one cut segment; false when the segment zone is full.
bool StoreSegment(const V3& p, const V3& q, int32_t flag) {
  const int64_t i = static_cast<int64_t>(PointBuffer.Count) + 1;
  if (i > SegmentLastEntry) return false;
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
  PointBuffer.Code[i] = static_cast<float>(q.x);
  PointBuffer.Attr1[i] = static_cast<float>(q.y);
  PointBuffer.Attr2[i] = static_cast<float>(q.z);
  EdgeList.Flags[i] = flag;
  PointBuffer.Count = static_cast<int32_t>(i);
  return true;
}

// The ray test of a piece's midpoint against one edge of the partner in line coordinates.
bool RayCrosses(double s1, double t1, double s2, double t2, double sm, double tm) {
  if (!(std::fabs(t2 - t1) > Tol)) return false;
  const double lo = std::min(t1, t2), hi = std::max(t1, t2);
  if (!(lo - Tol < tm && tm < hi + Tol)) return false;
  bool counts;
  if (std::fabs(tm - t1) <= Tol)
    counts = t2 > tm + Tol;
  else if (std::fabs(tm - t2) <= Tol)
    counts = t1 > tm + Tol;
  else
    counts = lo < tm - Tol && hi > tm + Tol;
  if (!counts) return false;
  return s1 + (tm - t1) * (s2 - s1) / (t2 - t1) > sm + Tol;
}

// The cut segments of the examined face's plane with the partner face g whose plane crosses it.
// False when a zone overflows.
bool CutWithPartner(const Examination& ex, const Face& g) {
  const Face& f = *ex.f;
  V3 d{}, e{};
  if (Plane(f.n, {}, g.n, d) != 0) return true;
  if (Plane(d, {}, g.n, e) != 0) return true;
  const V3 q1 = g.p0, q2 = Add(g.p0, e);
  const double c1 = Dot(f.n, Sub(f.p0, q1)), c2 = Dot(f.n, Sub(f.p0, q2));
  if (std::fabs(c1 - c2) <= 0.00001) return true;
  const V3 x = Add(q1, Scale(Sub(q2, q1), c1 / (c1 - c2)));

  // The partner in line coordinates (sigma along the meeting line, tau across it) in the rows
  // above the list; each contour closed by a row of code -3 that repeats its first point.
  int32_t w = FaceList.Count;
  auto emit = [&w](double sg, double tu, int32_t code) {
    if (w + 1 > FaceListLast) return false;
    ++w;
    FaceList.X[w] = static_cast<float>(sg);
    FaceList.Y[w] = static_cast<float>(tu);
    FaceList.Z[w] = 0;
    FaceList.Code[w] = code;
    return true;
  };
  double firstS = 0, firstT = 0;
  bool open = false;
  for (int32_t r = g.first; r <= g.last; ++r) {
    const V3 q = Sub(x, FaceRow(r));
    const double sg = Dot(d, q), tu = Dot(e, q);
    if (r > g.first && FaceList.Code[r] == FaceRowCode::ContourStart) {
      if (!emit(firstS, firstT, -3)) return false;
      open = false;
    }
    if (!open) {
      firstS = sg;
      firstT = tu;
      open = true;
    }
    if (!emit(sg, tu, 1)) return false;
  }
  if (!emit(firstS, firstT, -3)) return false;
  const int32_t base = FaceList.Count + 1;

  // Meeting points with the line and the partner's edges lying on it.
  int32_t points = 0, intervals = 0;
  auto addPoint = [&points](double sg, double tu) {
    for (int32_t k = 1; k <= points; ++k)
      if (std::fabs(OutlineBuffer.Z[k] - sg) < Tol) return true;
    if (points == MeetingPointSlots) return false;
    ++points;
    OutlineBuffer.X[points] = static_cast<float>(sg);
    OutlineBuffer.Y[points] = static_cast<float>(tu);
    OutlineBuffer.Z[points] = static_cast<float>(sg);
    return true;
  };
  for (int32_t i = base; i < w; ++i) {
    if (FaceList.Code[i] != 1) continue;
    const double s1 = FaceList.X[i], t1 = FaceList.Y[i], s2 = FaceList.X[i + 1], t2 = FaceList.Y[i + 1];
    if (std::fabs(t2 - t1) < Tol) {
      if (std::fabs(t1) < Tol) {
        const int32_t slot = IntervalSlotFirst + intervals;
        if (slot > OutlineBufferLast) return false;
        OutlineBuffer.X[slot] = static_cast<float>(std::min(s1, s2));
        OutlineBuffer.Y[slot] = static_cast<float>(std::max(s1, s2));
        ++intervals;
        if (!addPoint(s1, t1) || !addPoint(s2, t2)) return false;
        FaceList.Z[i] = 1;
      }
    } else if (std::min(t1, t2) < Tol && std::max(t1, t2) > -Tol) {
      if (!addPoint(s1 + t1 / (t1 - t2) * (s2 - s1), 0)) return false;
    }
  }

  // Sorted meeting points; piece k runs from point k to point k + 1.
  for (int32_t i = 1; i < points; ++i)
    for (int32_t j = i + 1; j <= points; ++j)
      if (OutlineBuffer.Z[j] < OutlineBuffer.Z[i]) {
        std::swap(OutlineBuffer.X[i], OutlineBuffer.X[j]);
        std::swap(OutlineBuffer.Y[i], OutlineBuffer.Y[j]);
        std::swap(OutlineBuffer.Z[i], OutlineBuffer.Z[j]);
      }
  for (int32_t k = 1; k <= points; ++k) {
    PolygonWork.BX[k] = OutlineBuffer.X[k];
    PolygonWork.BY[k] = OutlineBuffer.Y[k];
    PolygonWork.BZ[k] = OutlineBuffer.Z[k];
    PolygonWork.BMark[k] = 1;
  }
  for (int32_t k = 1; k < points; ++k) {
    const double sm = (static_cast<double>(PolygonWork.BZ[k]) + PolygonWork.BZ[k + 1]) / 2;
    for (int32_t j = 0; j < intervals; ++j) {
      const double from = OutlineBuffer.X[IntervalSlotFirst + j], to = OutlineBuffer.Y[IntervalSlotFirst + j];
      if (from + Tol < sm && sm < to - Tol) {
        PolygonWork.BMark[k] = -3;
        break;
      }
    }
    if (PolygonWork.BMark[k] != 1) continue;
    const double tm = (static_cast<double>(PolygonWork.BY[k]) + PolygonWork.BY[k + 1]) / 2;
    int32_t crossings = 0;
    for (int32_t i = base; i < w; ++i)
      if (FaceList.Code[i] == 1 &&
          RayCrosses(FaceList.X[i], FaceList.Y[i], FaceList.X[i + 1], FaceList.Y[i + 1], sm, tm))
        ++crossings;
    if (crossings % 2 == 0) PolygonWork.BMark[k] = -3;
  }

  // Edges of the partner on the meeting line, kept by the examined face's rule.
  if (intervals > 0) {
    for (int32_t i = base; i < w; ++i) {
      if (FaceList.Code[i] != 1 || FaceList.Z[i] != 1) continue;
      const V3 e1 = Sub(x, Add(Scale(d, FaceList.X[i]), Scale(e, FaceList.Y[i])));
      const V3 e2 = Sub(x, Add(Scale(d, FaceList.X[i + 1]), Scale(e, FaceList.Y[i + 1])));
      const V3 span = Sub(e2, e1);
      const double len = Length(span);
      if (!(len > Tol)) continue;
      const V3 dir = Scale(span, 1 / len);
      V3 across{};
      Plane(g.n, {}, dir, across);
      if (KeepEdge(ex, Dot(f.n, across)) && !StoreSegment(e1, e2, 1)) return false;
    }
  }
  // Pieces of the line inside the partner.
  for (int32_t k = 1; k < points; ++k) {
    if (PolygonWork.BMark[k] != 1) continue;
    if (!StoreSegment(Sub(x, Scale(d, PolygonWork.BZ[k])), Sub(x, Scale(d, PolygonWork.BZ[k + 1])), 0))
      return false;
  }
  return true;
}

// Plane coordinates of a point in the examined face's frame.
void PlaneCoordinates(const Face& f, const V3& q, double& px, double& py) {
  const V3 r = Sub(f.p0, q);
  px = Dot(f.u, r);
  py = Dot(f.v, r);
}

// Chains the stored segments into a polygon at 18001 in F's plane coordinates, clockwise and
// framed by separators at 18000 and behind its last point. Returns its entry count from 18001 to
// the closing separator, or -1 when the chain zone overflows; `onEdges` tells whether every
// segment taken lies on an edge of the other solid.
int32_t ChainSegments(const Face& f, int32_t segments, bool& onEdges) {
  const int32_t first = SolidOperandBZone;  // 18001
  for (int32_t j = CutSegmentZone; j < CutSegmentZone + segments; ++j) {
    double sx, sy, ex, ey;
    PlaneCoordinates(f, {PointBuffer.X[j], PointBuffer.Y[j], PointBuffer.Z[j]}, sx, sy);
    PlaneCoordinates(f, {PointBuffer.Code[j], PointBuffer.Attr1[j], PointBuffer.Attr2[j]}, ex, ey);
    const int32_t k = j + 1000;
    PointBuffer.X[k] = static_cast<float>(sx);
    PointBuffer.Y[k] = static_cast<float>(sy);
    PointBuffer.Code[k] = static_cast<float>(ex);
    PointBuffer.Attr1[k] = static_cast<float>(ey);
    EdgeList.State[k] = 1;
    EdgeList.Flags[k] = EdgeList.Flags[j];
  }
  const int32_t s0 = FaceCollectionZone;  // 20001
  auto put = [](int32_t i, double px, double py) {
    PointBuffer.X[i] = static_cast<float>(px);
    PointBuffer.Y[i] = static_cast<float>(py);
    EdgeList.State[i] = 1;
    EdgeList.Flags[i] = 0;
  };
  put(first, PointBuffer.X[s0], PointBuffer.Y[s0]);
  put(first + 1, PointBuffer.Code[s0], PointBuffer.Attr1[s0]);
  EdgeList.State[s0] = 0;
  onEdges = EdgeList.Flags[s0] != 0;
  int32_t last = first + 1;
  for (int32_t step = 0; step < segments - 2; ++step) {
    const double lx = PointBuffer.X[last], ly = PointBuffer.Y[last];
    for (int32_t k = s0 + 1; k < s0 + segments; ++k) {
      if (EdgeList.State[k] != 1) continue;
      double ox, oy;
      if (std::fabs(PointBuffer.X[k] - lx) < Tol && std::fabs(PointBuffer.Y[k] - ly) < Tol) {
        ox = PointBuffer.Code[k];
        oy = PointBuffer.Attr1[k];
      } else if (std::fabs(PointBuffer.Code[k] - lx) < Tol && std::fabs(PointBuffer.Attr1[k] - ly) < Tol) {
        ox = PointBuffer.X[k];
        oy = PointBuffer.Y[k];
      } else {
        continue;
      }
      if (last + 2 > ChainLastEntry) return -1;
      put(++last, ox, oy);
      EdgeList.State[k] = 0;
      if (EdgeList.Flags[k] == 0) onEdges = false;
      break;
    }
  }
  // Counter-clockwise chains are turned round.
  double area = 0;
  for (int32_t i = first; i <= last; ++i) {
    const int32_t p = i == first ? last : i - 1;
    area += (static_cast<double>(PointBuffer.X[p]) * PointBuffer.Y[i] -
             static_cast<double>(PointBuffer.X[i]) * PointBuffer.Y[p]) / 2;
  }
  if (area > 0)
    for (int32_t i = first, j = last; i < j; ++i, --j) {
      std::swap(PointBuffer.X[i], PointBuffer.X[j]);
      std::swap(PointBuffer.Y[i], PointBuffer.Y[j]);
    }
  auto separator = [](int32_t i, int32_t from) {
    PointBuffer.X[i] = PointBuffer.X[from];
    PointBuffer.Y[i] = PointBuffer.Y[from];
    EdgeList.State[i] = -3;
    EdgeList.Flags[i] = 0;
  };
  separator(first - 1, last);
  separator(last + 1, first);
  return last + 1 - first + 1;
}

// The examined face as a contour set at 21000 in its own plane coordinates. Returns its entry
// count from 21001 to its last closing separator, or -1 when it does not fit its zone.
int32_t WriteFacePolygon(const Face& f) {
  int32_t e = SolidOperandAZone - 1;  // 21000
  int32_t flag = 0;
  int32_t r = f.first;
  while (r <= f.last) {
    int32_t end = r;
    while (end + 1 <= f.last && FaceList.Code[end + 1] != FaceRowCode::ContourStart) ++end;
    const int32_t points = end - r + 1;
    if (e + points + 1 > FacePolygonLastEntry) return -1;
    double px, py;
    PlaneCoordinates(f, FaceRow(end), px, py);
    PointBuffer.X[e] = static_cast<float>(px);
    PointBuffer.Y[e] = static_cast<float>(py);
    EdgeList.State[e] = -3;
    EdgeList.Flags[e] = flag;
    for (int32_t i = r; i <= end; ++i) {
      ++e;
      PlaneCoordinates(f, FaceRow(i), px, py);
      PointBuffer.X[e] = static_cast<float>(px);
      PointBuffer.Y[e] = static_cast<float>(py);
      EdgeList.State[e] = 1;
      EdgeList.Flags[e] = flag;
    }
    ++e;
    PointBuffer.X[e] = PointBuffer.X[e - points];
    PointBuffer.Y[e] = PointBuffer.Y[e - points];
    EdgeList.State[e] = -3;
    EdgeList.Flags[e] = flag;
    ++e;  // the next contour's opening separator
    flag = 1;
    r = end + 1;
  }
  return e - 1 - SolidOperandAZone + 1;
}

// True when some point entry of first..last starts an edge longer than the tolerance.
bool HasRealEdge(int64_t first, int64_t last) {
  if (first < 1 || last > PointBufferLast()) return false;
  for (int64_t r = first; r < last; ++r)
    if (EdgeList.State[r] > 0 &&
        PointDistance(PointBuffer.X[r], PointBuffer.Y[r], PointBuffer.X[r + 1], PointBuffer.Y[r + 1]) > Tol)
      return true;
  return false;
}

Outcome ExamineFace(const Face& f, bool inGroupA, float mode) {
  Examination ex;
  ex.f = &f;
  ex.inGroupA = inGroupA;
  ex.keepPositive = !inGroupA && (mode == 1 || mode == 2);
  PointBuffer.Count = CutSegmentZone - 1;
  OpCode = 1;
  bool marker = false;

  const auto& partners = inGroupA ? FaceGroupB : FaceGroupA;
  const int32_t partnerCount = std::min<int32_t>(inGroupA ? FaceGroupBCount : FaceGroupACount, FaceListLast);
  for (int32_t k = 1; k <= partnerCount; ++k) {
    Face g;
    if (!ReadFace(partners[k], g)) continue;
    double c = Dot(f.n, g.u);
    if (std::fabs(c) < Tol) c = Dot(f.n, g.v);
    if (std::fabs(c) < Tol) {
      // Parallel planes, or one plane.
      c = Dot(f.n, Sub(f.p0, g.p0));
      if (std::fabs(c) < Tol && Dot(f.n, g.n) > 0 && mode == 1 && !inGroupA) {
        PointBuffer.Count = CutSegmentZone - 1;
        OpCode = 4;
        marker = true;
        break;
      }
      continue;
    }
    if (!CutWithPartner(ex, g)) return Outcome::Failed;
  }

  const int32_t segments = PointBuffer.Count - (CutSegmentZone - 1);
  bool onEdges = false;
  int32_t chainCount = 0;
  if (segments >= 3) {
    chainCount = ChainSegments(f, segments, onEdges);
    if (chainCount < 0) return Outcome::Failed;
  }
  int code;
  if (inGroupA)
    code = mode == 1 ? 1 : 2;
  else
    code = mode == 1 ? (marker && segments < 3 ? 2 : 3) : 2;
  OpCode = static_cast<float>(code);
  if (onEdges) return Outcome::None;

  const int32_t faceCount = WriteFacePolygon(f);
  if (faceCount < 0) return Outcome::Failed;
  const int32_t resultFirst = SolidResultZone;  // 24001
  if (segments >= 3) {
    OpArg1 = static_cast<float>(SolidOperandAZone);
    OpArg2 = static_cast<float>(faceCount);
    OpArg3 = static_cast<float>(SolidOperandBZone);
    OpArg4 = static_cast<float>(chainCount);
    OpArg7 = static_cast<float>(resultFirst);
    OpArg8 = static_cast<float>(Tol);
    ComputePolygonBoolean();
    if (OpArg6 == PolygonOperationFailed) return Outcome::Failed;
    // An intersection that is the chain itself leaves the chain where it stands.
    if (code == 2 && OpArg6 == 3)
      return HasRealEdge(SolidOperandBZone, SolidOperandBZone + chainCount - 1) ? Outcome::Overlap : Outcome::None;
  } else if (code == 3) {
    for (int32_t i = 0; i <= faceCount; ++i) {
      const int32_t from = SolidOperandAZone - 1 + i, to = resultFirst - 1 + i;
      PointBuffer.X[to] = PointBuffer.X[from];
      PointBuffer.Y[to] = PointBuffer.Y[from];
      EdgeList.Flags[to] = EdgeList.Flags[from];
      EdgeList.State[to] = EdgeList.State[from];
    }
    OpArg9 = static_cast<float>(resultFirst - 1 + faceCount);
  } else {
    OpArg9 = 0;
  }
  if (OpArg9 > resultFirst + 1 && HasRealEdge(resultFirst, static_cast<int64_t>(OpArg9)))
    return Outcome::Overlap;
  return Outcome::None;
}

void TestOverlap() {
  const float mode = OpArg1;
  float answer = 0;
  for (int group = 0; group < 2 && answer == 0; ++group) {
    const bool inGroupA = group == 0;
    const auto& faces = inGroupA ? FaceGroupA : FaceGroupB;
    const int32_t count = std::min<int32_t>(inGroupA ? FaceGroupACount : FaceGroupBCount, FaceListLast);
    for (int32_t k = 1; k <= count; ++k) {
      Face f;
      if (!ReadFace(faces[k], f)) continue;
      const Outcome o = ExamineFace(f, inGroupA, mode);
      if (o == Outcome::Failed) {
        answer = SolidFaceOpsFailed;
        break;
      }
      if (o == Outcome::Overlap) {
        answer = 1;
        break;
      }
    }
  }
  OpArg4 = answer;
}

}  // namespace prism_faces_detail

void SolidFaceOps() {
  using namespace prism_faces_detail;
  if (OpCode == 1 || OpCode == 2)
    BuildPrism(OpCode == 1 ? 1 : 2);
  else if (OpCode == 3)
    TestOverlap();
}

}  // namespace vovida
