#include "geometry/member_extent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/member_block.h"
#include "model/element_table.h"
#include "geometry/point_buffer.h"
#include "base/trig.h"
#include "base/vb_math.h"

namespace vovida {

namespace member_extent_detail {

// Rows outside the table read as empty rows (all zero).
bool IsRow(int64_t r) { return ElementTable.IsRow(r); }
int32_t Kind(int64_t r) { return IsRow(r) ? ElementTable.Kind[r] : 0; }
int32_t Owner(int64_t r) { return IsRow(r) ? ElementTable.Owner[r] : 0; }
int32_t State(int64_t r) { return IsRow(r) ? ElementTable.State[r] : 0; }
int32_t SubCode(int64_t r) { return IsRow(r) ? ElementTable.SubCode[r] : 0; }
int32_t Param(int64_t r) { return IsRow(r) ? ElementTable.Param[r] : 0; }
int32_t Ref(int64_t r) { return IsRow(r) ? ElementTable.Ref[r] : 0; }

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 Add(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Sub(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Scale(const V3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Point1(int64_t r) {
  if (!IsRow(r)) return {};
  return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]};
}
V3 Point2(int64_t r) {
  if (!IsRow(r)) return {};
  return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]};
}
V3 Vec(const double* p) { return {p[0], p[1], p[2]}; }

constexpr int32_t ChainRowLimit = 2000;
constexpr int32_t BodyPointLimit = 1980;
constexpr int32_t ProcessingLimit = 150;
constexpr double AxisLengthMin = 0.0001;
constexpr double ProcessingAxisMin = 0.001;

// The outline being built in the OutlineBuffer, counted in PointBuffer.Count.
void StartOutline() { PointBuffer.Count = 0; }
void AddOutlinePoint(const V3& p) {
  const int32_t i = PointBuffer.Count + 1;
  if (i > OutlineBufferLast) return;
  OutlineBuffer.X[i] = static_cast<float>(p.x);
  OutlineBuffer.Y[i] = static_cast<float>(p.y);
  OutlineBuffer.Z[i] = static_cast<float>(p.z);
  PointBuffer.Count = i;
}
V3 OutlinePoint(int32_t i) { return {OutlineBuffer.X[i], OutlineBuffer.Y[i], OutlineBuffer.Z[i]}; }

// ---- Body mode ------------------------------------------------------------------------------------

void BodyExtent(int64_t n, MemberExtentValues& v) {
  v.h = 0;
  v.l = 0;
  StartOutline();
  int32_t r = Owner(n + MemberBlockRow::BodyLink);
  for (int32_t i = 0; i < ChainRowLimit && r >= 4 && IsRow(r); ++i) {
    if (static_cast<int64_t>(Kind(r)) + r != n) break;
    if ((State(r) == StateDeleted && SubCode(r) < MemberSubCode::FirstCut) || PointBuffer.Count > BodyPointLimit)
      break;
    const int32_t sc = SubCode(r);
    if (sc == MemberSubCode::OutlineLine || sc == MemberSubCode::FaceLine || sc == MemberSubCode::FaceLine2) {
      AddOutlinePoint(Point1(r));
      AddOutlinePoint(Point2(r));
    } else if (sc == MemberSubCode::FacePoint) {
      AddOutlinePoint(Point1(r));
    }
    r = Owner(r);
  }
  const int32_t points = PointBuffer.Count;
  if (points <= 2) return;

  const int64_t axisRow = n + MemberBlockRow::Axis;
  const V3 o = Point1(axisRow), axis = Point2(axisRow);
  v.ox = o.x;
  v.oy = o.y;
  v.oz = o.z;
  const double len = Length(axis);
  if (len > AxisLengthMin) {
    const V3 a = Scale(axis, 1 / len);
    for (int32_t i = 1; i <= points; ++i) {
      const double s = Dot(a, Sub(o, OutlinePoint(i)));
      if (i == 1 || s < v.h) v.h = s;
      if (i == 1 || s > v.l) v.l = s;
    }
  }

  // Developed length along a polyline axis.
  const int64_t polyRow = n + MemberBlockRow::Polyline;
  if (!IsRow(polyRow) || !(std::fabs(ElementTable.Angle[polyRow]) > 0.0001)) return;
  const int32_t param = Param(polyRow);
  if (param < PolylineMemberParamFirst || param > PolylineMemberParamLast) return;
  const int64_t lengthRow = n + MemberBlockRow::Length;
  ElementTable.Z2[polyRow] = IsRow(lengthRow) ? ElementTable.Z1[lengthRow] : 0.0f;

  // The axis vertices, their rows listed in EdgeList.Flags from EdgeFlagsRowListZone.
  int32_t k = 0;
  r = Owner(n + MemberBlockRow::BodyLink);
  for (int32_t i = 0; i < ChainRowLimit && r >= 4 && IsRow(r) && static_cast<int64_t>(Kind(r)) + r == n; ++i) {
    if (SubCode(r) == MemberSubCode::PathPoint && IsLiveState(State(r))) {
      if (EdgeFlagsRowListZone + k > PointBufferLast()) break;
      EdgeList.Flags[EdgeFlagsRowListZone + k] = r;
      ++k;
    }
    r = Owner(r);
  }
  if (k < 2) return;
  auto vertex = [](int32_t i) { return Point1(EdgeList.Flags[EdgeFlagsRowListZone + i - 1]); };
  const V3 end = Add(o, axis);
  int32_t startSeg = 0, endSeg = 0;
  std::vector<double> segLength(k, 0.0);
  std::vector<V3> segDir(k);
  for (int32_t i = 1; i <= k - 1; ++i) {
    const V3 vi = vertex(i), vn = vertex(i + 1);
    const double li = Length(Sub(vn, vi));
    segLength[i] = li;
    if (!(li > AxisLengthMin)) continue;
    const V3 ei = Scale(Sub(vn, vi), 1 / li);
    segDir[i] = ei;
    if (startSeg == 0) {
      const double so = Dot(ei, Sub(o, vn));
      if (so < 0 && (i == 1 || so > -li - 0.0001)) startSeg = i;
    }
    if (startSeg != 0) {
      const double se = Dot(ei, Sub(end, vi));
      if (se > 0 && (i == k - 1 || se < li + 0.0001)) {
        endSeg = i;
        break;
      }
    }
  }
  if (startSeg == 0 || endSeg == 0) return;
  const V3 sEnd = vertex(startSeg + 1), tStart = vertex(endSeg);
  double lo = 0, hi = 0;
  for (int32_t i = 1; i <= points; ++i) {
    const V3 q = OutlinePoint(i);
    const double a = Dot(segDir[startSeg], Sub(q, sEnd));
    const double b = Dot(segDir[endSeg], Sub(q, tStart));
    if (i == 1 || a < lo) lo = a;
    if (i == 1 || b > hi) hi = b;
  }
  double developed = hi - lo;
  if (endSeg == startSeg)
    developed -= segLength[startSeg];
  else
    for (int32_t i = startSeg + 1; i < endSeg; ++i) developed += segLength[i];
  ElementTable.Z2[polyRow] = static_cast<float>(developed);
}

// ---- Processing mode --------------------------------------------------------------------------------

struct ProcessingFrame {
  V3 from;   // positions are measured from here
  V3 axis;   // unit axis
  double a, b, cc, sc;
  double d, e, f, g;
  double planX, planY;  // the caller's Ox, Oy for tenon rows
};

// Projects the outline just built; a reach below h or beyond l moves it and sets m or o.
void TakeOutline(const ProcessingFrame& pf, MemberExtentValues& v) {
  if (PointBuffer.Count < 3) return;
  for (int32_t i = 1; i <= PointBuffer.Count; ++i) {
    const double p = Dot(pf.axis, Sub(OutlinePoint(i), pf.from));
    if (p < v.h) {
      v.h = p;
      v.m = 1;
    }
    if (p > v.l) {
      v.l = p;
      v.o = 1;
    }
  }
}

void ProcessingBlockOutline(int32_t r, const ProcessingFrame& pf, MemberExtentValues& v) {
  ProcessingBlock pb;
  if (!ReadProcessingBlock(r, pb)) return;
  if (pb.type != 2 && pb.type != 4 && pb.type != 12 && pb.type != 40) return;
  for (int j = 1; j <= 8; ++j) {
    const int32_t slot = ProcessingOutlineZone + j - 1;
    PointBuffer.X[slot] = static_cast<float>(pb.qx[j]);
    PointBuffer.Y[slot] = static_cast<float>(pb.qy[j]);
  }
  auto q = [](int j) {
    const int32_t slot = ProcessingOutlineZone + j - 1;
    return std::pair<double, double>(PointBuffer.X[slot], PointBuffer.Y[slot]);
  };
  const V3 u = Vec(pb.axisU), w = Vec(pb.axisW), t = Vec(pb.axisT);
  const V3 origin = Add(Vec(pb.origin),
                        Add(Scale(u, pb.offset[0]), Add(Scale(w, pb.offset[1]), Scale(t, pb.offset[2]))));
  auto at = [&](const V3& base, double x, double y) { return Add(base, Add(Scale(u, x), Scale(w, y))); };
  const int32_t code = pb.outlineCode;
  StartOutline();
  if (code == 0) {
    const V3 lowerBase = Add(origin, Scale(t, pb.depth));
    for (const V3& base : {origin, lowerBase}) {
      AddOutlinePoint(at(base, pb.length, 0));
      AddOutlinePoint(at(base, pb.length, pb.width));
      AddOutlinePoint(at(base, 0, pb.width));
      AddOutlinePoint(base);
    }
  } else if (code > 0 && code < 100) {
    // One outline; only eight points are packed in the rows.
    const int count = std::min(code, 8);
    const V3 lowerBase = Add(Add(origin, Scale(t, pb.depth)),
                             Add(Scale(u, pb.lower[0]), Add(Scale(w, pb.lower[1]), Scale(t, pb.lower[2]))));
    for (const V3& base : {origin, lowerBase}) {
      for (int j = 2; j <= count; ++j) AddOutlinePoint(at(base, q(j).first, q(j).second));
      AddOutlinePoint(at(base, q(1).first, q(1).second));
    }
  } else if (code >= 100 && code < 200) {
    // Two outlines of c2 points each, at most four each in the packed rows.
    const int c2 = std::min((code - 100) / 2, 4);
    if (c2 >= 1) {
      const V3 lowerBase = Add(origin, Scale(t, pb.depth));
      for (int j = 2; j <= c2; ++j) AddOutlinePoint(at(origin, q(j).first, q(j).second));
      AddOutlinePoint(at(origin, q(1).first, q(1).second));
      for (int j = 2 + c2; j <= 2 * c2; ++j) AddOutlinePoint(at(lowerBase, q(j).first, q(j).second));
      AddOutlinePoint(at(lowerBase, q(1 + c2).first, q(1 + c2).second));
    }
  }
  TakeOutline(pf, v);
}

// A tenon row: three plan points, taken at the height of the member start.
void TenonRow(int32_t r, const ProcessingFrame& pf, MemberExtentValues& v) {
  const double angle = ElementTable.Angle[r];
  const double cs = CosDeg(static_cast<float>(angle)), sn = SinDeg(static_cast<float>(angle));
  const double x1 = ElementTable.X1[r], y1 = -static_cast<double>(ElementTable.Y1[r]);
  const double z1 = ElementTable.Z1[r];
  const double across = z1 - VbRound(z1);
  const double x2 = ElementTable.X2[r], y2 = ElementTable.Y2[r];
  const double px[3] = {x1, x1 + y2 * cs - across * sn, x1 + x2 * cs - across * sn};
  const double py[3] = {y1, y1 - y2 * sn - across * cs, y1 - x2 * sn - across * cs};
  double pos[3];
  const double z = 0;  // the row holds no height of its points
  for (int i = 0; i < 3; ++i)
    pos[i] = pf.cc * (pf.a * (px[i] - pf.planX) + pf.b * (py[i] - pf.planY)) - pf.sc * z;
  if (std::fabs(pos[0] - pf.d) <= 0.001 || std::fabs(pos[0] - pf.e) <= 0.001) {
    v.o = 1;
    v.l = std::max(pos[1], pos[2]);
  }
  if (std::fabs(pos[0] - pf.f) <= 0.001 || std::fabs(pos[0] - pf.g) <= 0.001) {
    v.m = 1;
    v.h = std::min(pos[1], pos[2]);
  }
}

void ProcessingExtent(int64_t n, double a, double b, double c, double d, double e, double f, double g,
                      MemberExtentValues& v) {
  const double entryMode = v.m;
  v.m = 0;
  v.o = 0;
  v.l = d;
  v.h = f;
  ProcessingFrame pf;
  pf.a = a;
  pf.b = b;
  pf.cc = CosDeg(c);
  pf.sc = SinDeg(c);
  pf.d = d;
  pf.e = e;
  pf.f = f;
  pf.g = g;
  pf.planX = v.ox;
  pf.planY = v.oy;

  V3 origin, axis;
  const int64_t axisRow = n + MemberBlockRow::Axis;
  if (Kind(axisRow) == MemberAxisKind) {
    origin = Point1(axisRow);
    axis = Point2(axisRow);
  } else if (Param(n) != 0) {
    origin = Point2(n);
    axis = Sub(Point1(n), origin);
  } else {
    origin = Point1(n);
    axis = Sub(Point2(n), origin);
  }
  const double len = Length(axis);
  if (len < ProcessingAxisMin) return;  // no direction to measure along
  pf.axis = Scale(axis, 1 / len);
  pf.from = entryMode == 2 ? V3{v.ox, v.oy, v.oz} : origin;

  int32_t r = Owner(n + MemberBlockRow::ProcessingLink);
  for (int32_t i = 0; i < ProcessingLimit && r > 0 && IsRow(r); ++i) {
    const int32_t kind = Kind(r);
    if (kind < ProcessingRowKindFirst) break;
    if (Owner(r) == n && IsLiveState(State(r))) {
      if (kind == ProcessingBlockKind)
        ProcessingBlockOutline(r, pf, v);
      else if (kind == TenonRowKind)
        TenonRow(r, pf, v);
    }
    r = Ref(r);
    for (int32_t step = 0; step < ProcessingLimit && r > 0 && IsRow(r) && State(r) == StateDeleted; ++step)
      r = Ref(r);
    if (r == n) break;
  }
}

}  // namespace member_extent_detail

void ComputeMemberAxisExtent(int32_t n, double a, double b, double c, double d, double e, double f, double g,
                             MemberExtentValues& v) {
  using namespace member_extent_detail;
  const int64_t row = n;
  if (v.o == 1) {
    if (row < 7) return;
    const int64_t link = row + MemberBlockRow::BodyLink;
    if (Kind(row + MemberBlockRow::Axis) == MemberAxisKind && Owner(link) > link) {
      BodyExtent(row, v);
      return;
    }
  }
  if (v.m == 0 || v.m == 2) ProcessingExtent(row, a, b, c, d, e, f, g, v);
}

void RefreshMemberLength(int32_t h) {
  const auto& t = ElementTable;
  if (h < 7 || !t.IsRef(h) || t.Kind[static_cast<size_t>(h) - 6] != 271) return;
  // Members built from processings keep their stored length until the measuring lands.
}

}  // namespace vovida
