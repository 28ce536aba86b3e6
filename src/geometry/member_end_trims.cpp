#include "geometry/member_end_trims.h"
#include "geometry/trim_upcalls.h"

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/change_member.h"
#include "geometry/cut_planes.h"
#include "geometry/line_geometry.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_trim.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace member_end_trims {

// The X offset of an angled part from depth y0 to depth y1 that meets the horizontal at the
// interior angle a (degrees); 90 gives a plumb part.
double AngledOffset(double y0, double y1, double a) { return -(y1 - y0) * CosDeg(a) / SinDeg(a); }

Vector3 FrameW() { return {MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ}; }
Vector3 FrameU() { return {MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ}; }

struct CutSides {
  std::vector<Vector3> a, b;
};

// Stores the plane through A(k), A(k + 1), B(k + 1) (1-based) as a cut row of member n.
void StorePlane(int32_t n, const CutSides& s, int k, const Vector3& waste, int32_t& tail) {
  const Vector3 &p1 = s.a[k - 1], &p2 = s.a[k], &p3 = s.b[k];
  float v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int flag = 0;
  MemberSubRowOps(n, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, waste.x, waste.y, waste.z, v1, v2, v3,
                  v4, v5, flag, 1, tail);
}

// Records the corner of planes i and j with the reference point ref; MemberCutState = 1 when plane
// j must still be stored.
void StoreCorner(int32_t n, const CutSides& s, int i, int j, const Vector3& ref, const Vector3& waste,
                 int32_t& tail) {
  OpArg15 = static_cast<float>(ref.x), OpArg16 = static_cast<float>(ref.y), OpArg17 = static_cast<float>(ref.z);
  const Vector3 &a1 = s.a[i - 1], &a2 = s.a[i], &a3 = s.b[i];
  const Vector3 &b1 = s.a[j - 1], &b2 = s.a[j], &b3 = s.b[j];
  int flag = 0;
  IntersectPlanesChecked(n, a1.x, a1.y, a1.z, a2.x, a2.y, a2.z, a3.x, a3.y, a3.z, waste.x, waste.y, waste.z, b1.x,
                         b1.y, b1.z, b2.x, b2.y, b2.z, b3.x, b3.y, b3.z, waste.x, waste.y, waste.z, flag, 1, tail);
  MemberCutState = flag == 1 ? 1 : 0;
}

// Operation 4: the end of member OpArg1 cut with the shape EndCutKind.
void CutMemberEnd() {
  auto& t = ElementTable;
  int32_t n = static_cast<int32_t>(OpArg1);
  if (!IsMemberHead(n) || n < 7) return;
  const int32_t marked = RecordList.Count >= 1 && RecordList.C.size() > 1 ? RecordList.C[1] : 0;
  if (!t.IsRef(marked) || std::fabs(t.Angle[n] - t.Angle[marked]) > 0.001f || t.Kind[n] == 115) return;
  const int32_t kind = EndCutKind;
  const double h = t.Z2[n - 2];
  const bool endCutState = std::fabs(t.Z2[n - 3]) > 0.001f;
  bool planes = !(kind == 1 || kind == 2 || kind == 5) || ((kind == 2 || kind == 5) && endCutState);
  const float dx = OpArg2, dy = OpArg3;
  if (planes && t.Kind[n - 6] != MemberAxisKind) {
    MemberFrameArgs pre;
    pre.Row = n;
    GetMemberFrame(pre);
    CreateMemberArgs rebuild;
    rebuild.Result = Create3DMode;
    ChangeMember(n, rebuild);
    if (!IsMemberHead(rebuild.Result)) return;
    n = rebuild.Result;
  }
  std::vector<EndCutPoint> profile;
  if (kind == 18 || kind == 19) {
    const int count = kind == 18 ? 3 : 4;
    for (int k = 1; k <= count; ++k) {
      PointBuffer.X[k] = PointBuffer.X[k + 20], PointBuffer.Y[k] = PointBuffer.Y[k + 20];
      PointBuffer.Code[k] = PointBuffer.Code[k + 20], PointBuffer.Attr1[k] = PointBuffer.Attr1[k + 20];
      PointBuffer.Attr2[k] = PointBuffer.Attr2[k + 20], PointBuffer.Attr3[k] = PointBuffer.Attr3[k + 20];
      PointBuffer.Attr4[k] = PointBuffer.Attr4[k + 20], PointBuffer.Attr5[k] = PointBuffer.Attr5[k + 20];
      profile.push_back({PointBuffer.X[k], PointBuffer.Y[k]});
    }
  } else {
    profile = EndCutProfile(kind, EndCutSettings, h);
  }
  const int count = static_cast<int>(profile.size());
  if (count < 2) return;
  PointBuffer.Count = count;
  for (int k = 1; k <= count; ++k) {
    PointBuffer.X[k] = static_cast<float>(profile[k - 1].X);
    PointBuffer.Y[k] = static_cast<float>(profile[k - 1].Y);
  }

  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  const bool axisRow = t.Kind[n - 6] == MemberAxisKind;
  if (axisRow) planes = true;
  const Vector3 p1{f.A0X, f.A0Y, f.A0Z}, p2{f.A1X, f.A1Y, f.A1Z};
  const Vector3 e1{f.B0X, f.B0Y, CutPoint.Y1}, e2{f.B1X, f.B1Y, CutPoint.X1};

  // The end.
  bool startEnd;
  if ((Roof3DViewMode == 1 || Roof3DViewMode == 2) && (kind == 18 || kind == 19)) {
    if (Roof3DViewMode == 2) {
      const Vector3 d{TrimPickDirectionX, -TrimPickDirectionY, TrimPickDirectionZ};
      startEnd = Dot(d, FrameW()) > 0;
    } else {
      startEnd = PickedMemberEnd == 1;
    }
  } else {
    startEnd = PointDistance(PickDX, PickDY, p1.x, p1.y) < PointDistance(PickDX, PickDY, p2.x, p2.y);
  }
  TrimmedEndFlag = startEnd ? 0 : 1;

  const double a = SegmentAngle(p1.x, p1.y, p2.x, p2.y);
  const double c = CosDeg(-a), s = SinDeg(-a);
  const double length = (p2.x - p1.x) * c + (p2.y - p1.y) * s;
  const double slope = length > 0.002 ? (p2.z - p1.z) / length : 0;
  auto along = [&](const Vector3& from, double x, double y) { return (x - from.x) * c + (y - from.y) * s; };

  Vector3 sideA, sideB;
  if (WorkLong5 != 0 && t.IsRef(WorkLong5)) {
    const int32_t target = WorkLong5;
    const double b = t.Angle[target];
    auto cross = [&](double dist, const Vector3& through, double& x, double& y) {
      const double tx = t.X1[target] - dist * SinDeg(b), ty = t.Y1[target] - dist * CosDeg(b);
      int32_t parallel = 0;
      IntersectLinesByAngle(through.x, through.y, a, tx, ty, b, parallel, y, x);
      return parallel == 0;
    };
    double nx = 0, ny = 0, mx = 0, my = 0;
    if (!cross(ColourValue, p1, nx, ny) || !cross(ColourValue, e1, mx, my)) return;
    if (std::fabs(ColourValue) > 0.001f) {
      double n2x = 0, n2y = 0, m2x = 0, m2y = 0;
      if (cross(-ColourValue, p1, n2x, n2y) && cross(-ColourValue, e1, m2x, m2y)) {
        const double d = DimensionValues[1];
        const double ux = CosDeg(-d), uy = SinDeg(-d);
        const double s1 = (nx - PickDX) * ux + (ny - PickDY) * uy;
        const double s2 = (n2x - PickDX) * ux + (n2y - PickDY) * uy;
        const bool second = ColourValue > 0 ? s2 >= s1 : s2 < s1;
        if (second) nx = n2x, ny = n2y, mx = m2x, my = m2y;
      }
    }
    if (startEnd) {
      sideA = {nx, ny, p1.z + slope * along(p1, nx, ny)};
      sideB = {mx, my, e1.z + slope * along(e1, mx, my)};
    } else {
      sideA = {mx, my, e2.z + slope * along(e2, mx, my)};
      sideB = {nx, ny, p2.z + slope * along(p2, nx, ny)};
    }
  } else {
    const Vector3 move{dx, -dy, slope * (dx * c - dy * s)};
    sideA = (startEnd ? p1 : e2) + move;
    sideB = (startEnd ? e1 : p2) + move;
  }
  if (startEnd) {
    MemberFrame.WX = -MemberFrame.WX, MemberFrame.WY = -MemberFrame.WY, MemberFrame.WZ = -MemberFrame.WZ;
    MemberFrame.VX = -MemberFrame.VX, MemberFrame.VY = -MemberFrame.VY, MemberFrame.VZ = -MemberFrame.VZ;
  }
  const Vector3 w = FrameW(), u = FrameU();
  CutSides sides;
  for (int k = 1; k <= count; ++k) {
    const EndCutPoint& q = profile[k - 1];
    Vector3 pa = sideA + q.X * w - q.Y * u, pb = sideB + q.X * w - q.Y * u;
    if (kind == 18 || kind == 19) {
      pa = {PointBuffer.Code[k], PointBuffer.Attr1[k], PointBuffer.Attr2[k]};
      pb = {PointBuffer.Attr3[k], PointBuffer.Attr4[k], PointBuffer.Attr5[k]};
    }
    sides.a.push_back(pa);
    sides.b.push_back(pb);
    PointBuffer.Code[k] = static_cast<float>(pa.x), PointBuffer.Attr1[k] = static_cast<float>(pa.y);
    PointBuffer.Attr2[k] = static_cast<float>(pa.z), PointBuffer.Attr3[k] = static_cast<float>(pb.x);
    PointBuffer.Attr4[k] = static_cast<float>(pb.y), PointBuffer.Attr5[k] = static_cast<float>(pb.z);
  }

  if (!planes) {
    if (endCutState) {
      PendingTrimRequests.push_back("TrimMemberEnds 4 end geometry");
      return;
    }
    CreateMemberArgs m = MemberArgsFromFrame(f);
    const Vector3 &a1 = sides.a[0], &b1 = sides.b[0], &aLast = sides.a.back(), &bLast = sides.b.back();
    auto fl = [](double v) { return static_cast<float>(v); };
    if (startEnd) {
      m.X1 = fl(a1.x), m.Y1 = fl(a1.y), m.Z1 = fl(a1.z);
      m.X4 = fl(b1.x), m.Y4 = fl(b1.y);
      m.X5 = fl(aLast.x), m.Y5 = fl(aLast.y), m.X8 = fl(bLast.x), m.Y8 = fl(bLast.y);
      WorkLong19 = count == 3 ? 1 : 0;
      if (count == 3) {
        SegA = {fl(sides.a[1].x), fl(sides.a[1].y), fl(sides.a[1].z)};
        SegB = {fl(sides.b[1].x), fl(sides.b[1].y), fl(sides.b[1].z)};
      }
    } else {
      m.X3 = fl(a1.x), m.Y3 = fl(a1.y);
      m.X2 = fl(b1.x), m.Y2 = fl(b1.y), m.Z2 = fl(b1.z);
      m.X7 = fl(aLast.x), m.Y7 = fl(aLast.y), m.X6 = fl(bLast.x), m.Y6 = fl(bLast.y);
      WorkLong21 = count == 3 ? 1 : 0;
      if (count == 3) {
        SegProjA = {fl(sides.a[1].x), fl(sides.a[1].y)}, SegDepth = fl(sides.a[1].z);
        SegProjB = {fl(sides.b[1].x), fl(sides.b[1].y)}, SegDepth2 = fl(sides.b[1].z);
      }
    }
    ChangeMember(n, m);
    return;
  }

  // The cut as cut planes: first the cut rows of this end go.
  int32_t tail = n + 7;
  CollectMemberParts(n, 10, 0, tail);
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    if (!t.IsRef(r) || t.SubCode[r] <= 24 || t.State[r] < -2 || std::fabs(t.X2[r]) <= 0.001f) continue;
    const bool farCut = t.X2[r] > 0;
    if (farCut == startEnd) continue;
    UndoSaveRecord(r);
    t.State[r] = -3;
  }
  const Vector3 waste = sides.a[0] + 100.0 * w;
  const Vector3 lowered{waste.x, waste.y, waste.z + (kind == 4 ? 1.0 : -1.0)};
  MemberCutState = 0;
  int second = 0;
  if (count == 2) {
    StorePlane(n, sides, 1, waste, tail);
  } else if (count == 3) {
    StoreCorner(n, sides, 1, 2, sides.a[0] + u, lowered, tail);
    second = 2;
  } else if (count == 4 && kind == 19) {
    StorePlane(n, sides, 3, waste, tail);
    const int e = count + 21;
    StoreCorner(n, sides, 1, 2, {PointBuffer.Code[e], PointBuffer.Attr1[e], PointBuffer.Attr2[e]}, lowered, tail);
    second = 2;
  } else if (count == 4 && kind == 4) {
    StoreCorner(n, sides, 1, 2, sides.a[0] + u, lowered, tail);
    const int32_t pending = MemberCutState;
    StorePlane(n, sides, 3, waste, tail);
    MemberCutState = pending;
    second = 2;
  } else if (count == 4 && profile[1].X > profile[2].X) {
    StorePlane(n, sides, 1, waste, tail);
    if (kind == 3) {
      StoreCorner(n, sides, 3, 2, sides.a[2] - u, lowered, tail);
    } else {
      StoreCorner(n, sides, 2, 3, sides.a[1] + u + w, lowered, tail);
      second = 3;
    }
    if (kind == 3) second = 2;
  } else if (count == 4) {
    StorePlane(n, sides, 3, waste, tail);
    StoreCorner(n, sides, 1, 2, sides.a[0] + u, lowered, tail);
    second = 2;
  } else if (count == 6) {
    StorePlane(n, sides, 1, waste, tail);
    // The chamfer at the notch's upper corner gets its own plane, so that the stored cut matches
    // the drawn profile.
    StorePlane(n, sides, 2, waste, tail);
    StoreCorner(n, sides, 4, 3, sides.a[3] - u, lowered, tail);
    if (MemberCutState == 1) StorePlane(n, sides, 3, waste, tail);
    StorePlane(n, sides, 5, waste, tail);
  }
  if (second != 0 && MemberCutState == 1) StorePlane(n, sides, second, waste, tail);
  CollectMemberParts(n, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(n, 0, 0, tail);
}

// Operation 19: the direction out of the member or wall element at the end nearer the pick point.
void OutwardDirection() {
  auto& t = ElementTable;
  OpArg1 = 1;
  const int32_t row = RecordList.Count >= 1 && RecordList.C.size() > 1 ? RecordList.C[1] : 0;
  double d1 = 0, d2 = 0;
  Vector3 d;
  if (row > 0 && t.IsRef(row + 1) && t.Kind[row + 1] == -1) {
    MemberFrameArgs f;
    f.Row = row;
    GetMemberFrame(f);
    d1 = PointDistance(PickDX, PickDY, f.A0X, f.A0Y);
    d2 = PointDistance(PickDX, PickDY, f.A1X, f.A1Y);
    d = FrameW();
    if (PlanMode == 1 && PointDistance(f.A0X, f.A0Y, f.A1X, f.A1Y) < 0.0001) {
      d1 = d.z;
      d2 = 0;
    }
  } else if (row > 0 && t.IsRef(row) && t.Kind[row] == 145 && t.Param[row] > 2 && t.IsRef(t.Param[row])) {
    const int32_t b = t.Param[row];
    d1 = PointDistance(PickDX, PickDY, t.X1[b], t.Y1[b]);
    d2 = PointDistance(PickDX, PickDY, t.X2[b], t.Y2[b]);
    const double a = SegmentAngle(t.X1[b], t.Y1[b], t.X2[b], t.Y2[b]);
    d = {CosDeg(a), -SinDeg(a), 0};
  } else {
    OpPoint1X = OpPoint1Y = OpPoint1Z = 0;
    return;
  }
  if (d1 < d2) d = -d;
  OpPoint1X = static_cast<float>(d.x), OpPoint1Y = static_cast<float>(d.y), OpPoint1Z = static_cast<float>(d.z);
  OpArg1 = 0;
}

}  // namespace member_end_trims

std::vector<EndCutPoint> EndCutProfile(int32_t kind, const std::array<float, 21>& c, double h) {
  using member_end_trims::AngledOffset;
  switch (kind) {
    case 1: return {{0, 0}, {AngledOffset(0, h, c[1]), h}};
    case 2: return {{0, 0}, {0, h - c[2]}, {-c[2], h}};
    case 3: return {{0, 0}, {0, h - c[3]}, {-c[4], h - c[3]}, {-c[4], h}};
    case 4: return {{-c[6], 0}, {-c[6], c[5]}, {0, c[5]}, {0, h}};
    case 5: {
      const double x1 = AngledOffset(0, c[9], c[7]);
      return {{0, 0}, {x1, c[9]}, {x1 + AngledOffset(c[9], h, 180 - c[8]), h}};
    }
    case 6:
      return {{0, 0},          {0, h - c[10] - c[11]},  {-c[11], h - c[10]},
              {-c[10], h - c[10]}, {-c[10], h - c[11]}, {-c[10] - c[11], h}};
    case 7: {
      const double x1 = AngledOffset(0, c[15], c[12]);
      const double x2 = x1 + AngledOffset(c[15], h - c[16], c[13]);
      return {{0, 0}, {x1, c[15]}, {x2, h - c[16]}, {x2 + AngledOffset(h - c[16], h, 180 - c[14]), h}};
    }
    default: return {};
  }
}

void TrimMemberEnds() {
  const int code = static_cast<int>(OpCode);
  switch (code) {
    case 4: member_end_trims::CutMemberEnd(); break;
    case 19: member_end_trims::OutwardDirection(); break;
    case 1: case 2: case 3: case 11: up::EndCutDialog(code); break;
    case 5: case 6: case 7: case 8: case 10: case 12: case 13: case 14: case 15:
    case 16:
      PendingTrimRequests.push_back("TrimMemberEnds " + std::to_string(code));
      break;
    default: break;
  }
}

}  // namespace vovida
