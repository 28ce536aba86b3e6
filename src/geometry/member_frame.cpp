#include "geometry/member_frame.h"

#include <cmath>

#include "geometry/member_block.h"
#include "geometry/member_parts.h"
#include "geometry/vector3.h"
#include "geometry/base_lines.h"
#include "model/element_table.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "base/trig.h"
#include "state/work_registers.h"

namespace vovida {

int32_t NoMemberMarker() { return ElementTable.Capacity - 10; }

namespace member_frame_detail {

struct Corners {
  Vector3 a0, a1, b0, b1, c0, c1, d0, d1;
};

Vector3 Stored1(int32_t r) {
  const auto& t = ElementTable;
  return {t.X1[r], t.Y1[r], t.Z1[r]};
}
Vector3 Stored2(int32_t r) {
  const auto& t = ElementTable;
  return {t.X2[r], t.Y2[r], t.Z2[r]};
}

bool Coincide(const Vector3& p, const Vector3& q) {
  return std::fabs(p.x - q.x) <= 0.001 && std::fabs(p.y - q.y) <= 0.001 && std::fabs(p.z - q.z) <= 0.001;
}

void WriteCorners(MemberFrameArgs& a, const Corners& c) {
  auto f = [](double v) { return static_cast<float>(v); };
  a.A0X = f(c.a0.x), a.A0Y = f(c.a0.y), a.A0Z = f(c.a0.z);
  a.A1X = f(c.a1.x), a.A1Y = f(c.a1.y), a.A1Z = f(c.a1.z);
  a.B1X = f(c.b1.x), a.B1Y = f(c.b1.y), CutPoint.X1 = f(c.b1.z);
  a.B0X = f(c.b0.x), a.B0Y = f(c.b0.y), CutPoint.Y1 = f(c.b0.z);
  a.C0X = f(c.c0.x), a.C0Y = f(c.c0.y), CutPoint.Z1 = f(c.c0.z);
  a.C1X = f(c.c1.x), a.C1Y = f(c.c1.y), CutPoint.X2 = f(c.c1.z);
  a.D1X = f(c.d1.x), a.D1Y = f(c.d1.y), CutPoint.Y2 = f(c.d1.z);
  a.D0X = f(c.d0.x), a.D0Y = f(c.d0.y), CutPoint.Z2 = f(c.d0.z);
}

void WriteFrame(const Vector3& w, const Vector3& v, const Vector3& u) {
  auto f = [](double x) { return static_cast<float>(x); };
  MemberFrame.WX = f(w.x), MemberFrame.WY = f(w.y), MemberFrame.WZ = f(w.z);
  MemberFrame.VX = f(v.x), MemberFrame.VY = f(v.y), MemberFrame.VZ = f(v.z);
  MemberFrame.UX = f(u.x), MemberFrame.UY = f(u.y), MemberFrame.UZ = f(u.z);
}

// One cut plane of the end-face mode: its positions along the axis on the four long edges.
struct EndPlane {
  double a, b, c, d;
  int32_t subCode;
};

bool Equal(double x, double y) { return std::fabs(x - y) < 0.001; }

// True when one plane lies beyond the other by more than 0.002 on both top edges and before it by
// more than 0.002 on both bottom edges.
bool Cross(const EndPlane& p, const EndPlane& q) {
  const double da = p.a - q.a, db = p.b - q.b, dc = p.c - q.c, dd = p.d - q.d;
  return (da > 0.002 && db > 0.002 && dc < -0.002 && dd < -0.002) ||
         (da < -0.002 && db < -0.002 && dc > 0.002 && dd > 0.002);
}

// Scratch list of one end in the PointBuffer: positions on A in X, on B in Y, on C in Code, on D in
// Attr3, the section offsets in Z, Attr1, Attr2, Attr4, Attr5.
inline constexpr int32_t EndListZone = 13001, StartListZone = 14001, ListLimit = 1000;

void StorePlane(int32_t entry, const EndPlane& p, double width, double height) {
  auto& b = PointBuffer;
  b.X[entry] = static_cast<float>(p.a);
  b.Y[entry] = static_cast<float>(p.b);
  b.Code[entry] = static_cast<float>(p.c);
  b.Attr3[entry] = static_cast<float>(p.d);
  b.Z[entry] = static_cast<float>(-width);
  b.Attr1[entry] = 0;
  b.Attr2[entry] = static_cast<float>(-height);
  b.Attr4[entry] = static_cast<float>(-width);
  b.Attr5[entry] = static_cast<float>(-height);
  EdgeList.State[entry] = 1;
  EdgeList.Flags[entry] = p.subCode;
}

EndPlane LoadPlane(int32_t entry) {
  const auto& b = PointBuffer;
  return {b.X[entry], b.Y[entry], b.Code[entry], b.Attr3[entry], EdgeList.Flags[entry]};
}

// The ridge point where the top plane's line through (topX0, 0) and (topXh, h) meets the bottom
// plane's line through (botXh, h) and (botX0, 0), in a side face of the member (x along the axis,
// y the depth below the top).
bool RidgePoint(double topX0, double topXh, double botXh, double botX0, double h, double& x, double& y) {
  const double a1 = SegmentAngle(topX0, 0.0, topXh, h);
  const double a2 = SegmentAngle(botXh, h, botX0, 0.0);
  int parallel = 0;
  IntersectLinesByAngle(topX0, 0.0, a1, botXh, h, a2, parallel, y, x);
  return parallel == 0;
}

// Chooses the governing planes of one end and replaces its corners. atEnd: the end list (smallest
// positions cut most); otherwise the start list (largest positions).
void ApplyEnd(int32_t first, int32_t count, bool atEnd, const Vector3& origin, const Vector3& w,
              const Vector3& v, const Vector3& u, double width, double height, Corners& c) {
  if (count == 0) return;
  EndPlane ext = LoadPlane(first);
  for (int32_t i = 1; i < count; ++i) {
    const EndPlane p = LoadPlane(first + i);
    auto pick = [&](double& e, double x) { e = atEnd ? (x < e ? x : e) : (x > e ? x : e); };
    pick(ext.a, p.a);
    pick(ext.b, p.b);
    pick(ext.c, p.c);
    pick(ext.d, p.d);
  }
  auto allExtreme = [&](const EndPlane& p) {
    return Equal(p.a, ext.a) && Equal(p.b, ext.b) && Equal(p.c, ext.c) && Equal(p.d, ext.d);
  };
  auto someExtreme = [&](const EndPlane& p) {
    return Equal(p.a, ext.a) || Equal(p.b, ext.b) || Equal(p.c, ext.c) || Equal(p.d, ext.d);
  };

  const EndPlane* single = nullptr;
  EndPlane top{}, bottom{}, one{};
  bool pair = false;
  // 1. A plane that is the extreme on all four edges governs alone (the last such).
  for (int32_t i = 0; i < count; ++i) {
    const EndPlane p = LoadPlane(first + i);
    if (allExtreme(p)) {
      one = p;
      single = &one;
    }
  }
  // Nearer the member's middle: smaller positions at the end, larger at the start.
  auto nearerMiddle = [&](const EndPlane& p, const EndPlane& q) { return atEnd ? p.a < q.a : p.a > q.a; };
  bool skipTo4 = false;
  if (single == nullptr) {
    // 2. The first two planes of a two-plane cut, when they cross.
    int32_t found = 0;
    EndPlane p2[2];
    for (int32_t i = 0; i < count && found < 2; ++i) {
      const EndPlane p = LoadPlane(first + i);
      if (p.subCode == 26 || p.subCode == 27) p2[found++] = p;
    }
    if (found == 2) {
      if (Cross(p2[0], p2[1])) {
        pair = true;
        const bool firstNearer = nearerMiddle(p2[0], p2[1]);
        top = firstNearer ? p2[1] : p2[0];  // the plane farther from the middle
        bottom = firstNearer ? p2[0] : p2[1];
      } else {
        skipTo4 = true;
      }
    }
  }
  if (single == nullptr && !pair && !skipTo4) {
    // 3. The first two single planes that are extreme on at least one edge.
    int32_t found = 0;
    EndPlane p2[2];
    for (int32_t i = 0; i < count && found < 2; ++i) {
      const EndPlane p = LoadPlane(first + i);
      if (p.subCode == 25 && someExtreme(p)) p2[found++] = p;
    }
    if (found == 2 && Cross(p2[0], p2[1])) {
      pair = true;
      const bool firstNearer = nearerMiddle(p2[0], p2[1]);
      top = firstNearer ? p2[0] : p2[1];  // the plane nearer the middle
      bottom = firstNearer ? p2[1] : p2[0];
    } else if (found == 1) {
      one = p2[0];
      single = &one;
    }
  }
  if (single == nullptr && !pair) {
    // 4. The first single plane that is extreme on at least one edge.
    for (int32_t i = 0; i < count; ++i) {
      const EndPlane p = LoadPlane(first + i);
      if (p.subCode == 25 && someExtreme(p)) {
        one = p;
        single = &one;
        break;
      }
    }
  }
  if (single == nullptr && !pair) return;

  const EndPlane& pa = pair ? top : *single;
  const EndPlane& pc = pair ? bottom : *single;
  const Vector3 ca = origin + pa.a * w;
  const Vector3 cb = origin + pa.b * w - width * v;
  const Vector3 cc = origin + pc.c * w - height * u;
  const Vector3 cd = origin + pc.d * w - width * v - height * u;
  if (atEnd) {
    c.a1 = ca, c.b1 = cb, c.c1 = cc, c.d1 = cd;
  } else {
    c.a0 = ca, c.b0 = cb, c.c0 = cc, c.d0 = cd;
  }
  if (!pair) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  RidgePoint(top.a, top.c, bottom.c, bottom.a, height, x1, y1);
  RidgePoint(top.b, top.d, bottom.d, bottom.b, height, x2, y2);
  const Vector3 r1 = origin + x1 * w - y1 * u;
  const Vector3 r2 = origin + x2 * w - width * v - y2 * u;
  if (atEnd) {
    SegProjA = {static_cast<float>(r1.x), static_cast<float>(r1.y)};
    SegDepth = static_cast<float>(r1.z);
    SegProjB = {static_cast<float>(r2.x), static_cast<float>(r2.y)};
    SegDepth2 = static_cast<float>(r2.z);
    WorkLong21 = 1;
  } else {
    SegA = {static_cast<float>(r1.x), static_cast<float>(r1.y), static_cast<float>(r1.z)};
    SegB = {static_cast<float>(r2.x), static_cast<float>(r2.y), static_cast<float>(r2.z)};
    WorkLong19 = 1;
  }
}

// End-face mode: the end faces of a member with an axis row from its cut sub-rows.
void ApplyEndFaces(int32_t n, const Vector3& origin, const Vector3& w, const Vector3& v, const Vector3& u,
                   double width, double height, Corners& c) {
  const auto& t = ElementTable;
  WorkLong19 = 0;
  WorkLong21 = 0;
  int32_t tail = 0;
  CollectMemberParts(n, 10, 0, tail);
  int32_t ends = 0, starts = 0;
  for (int32_t i = 1; i <= PartListCount; ++i) {
    const int32_t r = t.Mark[i];
    if (!t.IsRef(r)) continue;
    if (t.SubCode[r] < 25 || std::fabs(t.X2[r]) <= 0.001 || !IsLiveState(t.State[r])) continue;
    EndPlane p;
    p.a = t.X1[r];
    p.c = p.a + height * TanDeg(90.0 - t.Y2[r]);
    const double across = width * TanDeg(90.0 - t.X2[r]);
    p.d = p.c + across;
    p.b = p.a + across;
    p.subCode = t.SubCode[r];
    if (t.X2[r] > 0) {
      if (ends < ListLimit) StorePlane(EndListZone + ends++, p, width, height);
    } else if (starts < ListLimit) {
      StorePlane(StartListZone + starts++, p, width, height);
    }
  }
  ApplyEnd(EndListZone, ends, true, origin, w, v, u, width, height, c);
  ApplyEnd(StartListZone, starts, false, origin, w, v, u, width, height, c);
}

// Copies the outline sub-row chain that starts at row `start` into SegmentList entries first..last.
// fill: visit every entry (marking the rest -1000); otherwise stop after the chain's end.
void CopyChain(int32_t n, int32_t start, int32_t first, int32_t last, bool withParam, bool fill) {
  const auto& t = ElementTable;
  auto& s = SegmentList;
  int32_t r = start;
  for (int32_t e = first; e <= last; ++e) {
    s.X1[e] = SegmentListEnd;
    if (r > 0 && BelongsToMember(r, n)) {
      if (t.Owner[r] != 0) {
        s.X1[e] = t.X2[r], s.Y1[e] = t.Y2[r], s.X2[e] = t.X1[r], s.Y2[e] = t.Y1[r];
      } else {
        s.X1[e] = t.X1[r], s.Y1[e] = t.Y1[r], s.X2[e] = t.X2[r], s.Y2[e] = t.Y2[r];
      }
      s.Kind[e] = t.SubCode[r];
      if (withParam) s.Param[e] = static_cast<float>(t.Param[r]);
      r = t.Owner[r];
    } else {
      r = 0;
      if (!fill) return;
    }
  }
}

}  // namespace member_frame_detail

void GetMemberFrame(MemberFrameArgs& a) {
  using namespace member_frame_detail;
  const auto& t = ElementTable;
  const int32_t n = a.Row;
  if (!IsMemberHead(n) || n < 6 || !t.IsRow(static_cast<int64_t>(n) + 7)) {
    a.Status = NoMemberMarker();
    return;
  }
  const int32_t section = MemberSectionRow(n);
  const double width = t.Z1[section], height = t.Z2[section];
  a.Width = t.Z1[section];
  a.Height = t.Z2[section];

  Corners c;
  Vector3 w, v, u;
  if (t.Kind[n - 6] == MemberRowKind::Axis) {
    const int32_t ax = n - 6;
    c.a0 = Stored1(ax);
    const Vector3 d = Stored2(ax);
    const double len = Length(d);
    if (len < 0.001) {
      a.Status = NoMemberMarker();
      return;
    }
    w = (1.0 / len) * d;
    const double roll = t.Angle[ax];
    if (std::fabs(w.x) < 0.0001 && std::fabs(w.y) < 0.0001) {
      u = {-SinDeg(roll), -CosDeg(roll), 0};
      v = {-CosDeg(roll), SinDeg(roll), 0};
    } else {
      v = Unit(Cross({0, 0, 1}, w));
      u = Unit(Cross(w, v));
      if (std::fabs(roll) > 0.001) {
        v = CosDeg(roll) * v - SinDeg(roll) * u;
        u = Unit(Cross(w, v));
      }
    }
    c.a1 = c.a0 + len * w;
    c.b0 = c.a0 - width * v;
    c.b1 = c.a1 - width * v;
    c.c0 = c.a0 - height * u;
    c.c1 = c.a1 - height * u;
    c.d1 = c.b1 - height * u;
    c.d0 = c.b0 - height * u;
    if (a.Status == EndFaceMode) ApplyEndFaces(n, c.a0, w, v, u, width, height, c);
    WriteCorners(a, c);
  } else {
    auto edge = [&](int32_t r, bool firstIsStart, Vector3& start, Vector3& end) {
      start = firstIsStart ? Stored1(r) : Stored2(r);
      end = firstIsStart ? Stored2(r) : Stored1(r);
    };
    edge(n, t.Param[n] == 0, c.a0, c.a1);
    edge(n + 2, t.Param[n + 2] == 1, c.b0, c.b1);
    edge(n + 4, t.Param[n + 4] == 0, c.c0, c.c1);
    edge(n + 6, t.Param[n + 6] == 1, c.d0, c.d1);
    WriteCorners(a, c);
    Vector3 sa, sb;
    edge(n + 7, t.Param[n + 7] == 1, sa, sb);
    SegA = {static_cast<float>(sa.x), static_cast<float>(sa.y), static_cast<float>(sa.z)};
    SegB = {static_cast<float>(sb.x), static_cast<float>(sb.y), static_cast<float>(sb.z)};
    WorkLong19 = (Coincide(sa, c.d0) || Coincide(sb, c.d0)) ? 0 : 1;
    Vector3 pa, pb;
    edge(n + 5, t.Param[n + 5] == 1, pa, pb);
    SegProjA = {static_cast<float>(pa.x), static_cast<float>(pa.y)};
    SegDepth = static_cast<float>(pa.z);
    SegProjB = {static_cast<float>(pb.x), static_cast<float>(pb.y)};
    SegDepth2 = static_cast<float>(pb.z);
    WorkLong21 = (Coincide(pa, c.c1) || Coincide(pb, c.c1)) ? 0 : 1;

    const Vector3 d = c.a1 - c.a0;
    const double len = Length(d);
    if (len < 0.00001) {
      a.Status = NoMemberMarker();
      return;
    }
    w = (1.0 / len) * d;
    if (PointDistance(c.a0.x, c.a0.y, c.a1.x, c.a1.y) > 0.0002) {
      if (std::fabs(t.Z2[n - 3]) > 0.001) {
        const double t1 = t.Z2[n - 4], t2 = t.Z2[n - 3];
        const Vector3 tilt{-CosDeg(t1), SinDeg(t1), -TanDeg(t2)};
        u = Unit(Cross(w, tilt));
        if (u.z < 0) u = -u;
        v = Unit(Cross(u, w));
      } else {
        v = Unit(Cross({0, 0, 1}, w));
        u = Unit(Cross(w, v));
      }
    } else {
      const double dx = c.c0.x - c.a0.x, dy = c.c0.y - c.a0.y;
      const double l = std::sqrt(dx * dx + dy * dy);
      if (l > 0.001) {
        u = {-dx / l, -dy / l, 0};
        v = {u.y, -u.x, 0};
      } else {
        u = v = Vector3{};
      }
    }
  }
  WriteFrame(w, v, u);
  MemberFrame.OriginX = a.A0X;
  MemberFrame.OriginY = a.A0Y;
  MemberFrame.OriginZ = a.A0Z;
  a.Category = t.Kind[n];
  a.Colour = t.SubCode[n];
  a.EdgeLink = t.Owner[n + 1];
  a.Layer = MemberCodeLayer(t.Code[n]);
  a.Storey = MemberCodeStorey(t.Code[n]);

  CopyChain(n, t.Owner[n + 3], 3, 10, false, true);
  CopyChain(n, t.Owner[n + 4], 13, 22, false, true);
  CopyChain(n, t.Owner[n + 5], 23, 132, true, false);
}

void ResetMemberGeometryState() {
  MemberFrame = {};
  CutPoint = {};
  SegA = {};
  SegB = {};
  SegProjA = {};
  SegProjB = {};
  SegDepth = 0;
  SegDepth2 = 0;
  ResetMemberPartsState();
}

}  // namespace vovida
