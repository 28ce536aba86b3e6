// The plane cut of a member end (TrimLinesToPlane operation 1): one end of a timber member trimmed
// or extended to the plane of the three pick slots, optionally moved by the trim distance; and
// operation 7, the member's three label rows put back to its centre after its geometry changed.
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/annotation_follow.h"
#include "geometry/change_member.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/member_trim.h"
#include "geometry/member_trim_parts.h"
#include "geometry/plane_cut.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_services.h"
#include "geometry/vector3.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace plane_cut {

Vector3 Slot(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }

void SetSlot(int32_t i, const Vector3& p) {
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
}

bool HasFreeAxis(int32_t h) { return h > 6 && ElementTable.Kind[h - 6] == 271; }


}  // namespace plane_cut

int32_t& PlanePickCursor() { return PointCursor1; }

void CutMemberEndAtPlane() {
  using namespace plane_cut;
  auto& t = ElementTable;
  if (RecordList.Count < 1 || RecordList.C.size() < 2) return;
  int32_t h = RecordList.C[1];
  EditRangeLast = h;
  const bool startEnd = WorkLong7 == 1;
  if (PointBufferLast() < 40023) return;
  if (h > 6 && (TrimOptionChosen[2] == 1 || TrimOptionChosen[3] == 1) && !HasFreeAxis(h)) {
    // " 2. Richtung ": the member is rebuilt in space first and keeps its processings.
    CreateMemberArgs rebuild;
    rebuild.Result = Create3DMode;
    ChangeMember(h, rebuild);
    if (rebuild.Result > 0 && rebuild.Result < t.Capacity - 10) h = rebuild.Result;
    KeepProcessingsFlag = 1;
  }
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) {
    KeepProcessingsFlag = 0;
    OpCode = 0;
    return;
  }
  const Vector3 W{MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  // The edges from the start end to the end end: the axis edge, the edge across the width, and the
  // two edges across the height.
  const Vector3 e1a{f.A0X, f.A0Y, f.A0Z}, e1b{f.A1X, f.A1Y, f.A1Z};
  const Vector3 e2a{f.B0X, f.B0Y, CutPoint.Y1}, e2b{f.B1X, f.B1Y, CutPoint.X1};
  const Vector3 e3a{f.C0X, f.C0Y, CutPoint.Z1}, e3b{f.C1X, f.C1Y, CutPoint.X2};
  const Vector3 e4a{f.D0X, f.D0Y, CutPoint.Z2}, e4b{f.D1X, f.D1Y, CutPoint.Y2};
  if (std::fabs(ColourValue) > 0.001f) {
    Vector3 n{};
    PlaneNormal(Slot(40001), Slot(40002), Slot(40003), n);
    for (int i = 0; i < 3; ++i) {
      SetSlot(40011 + i, Slot(40001 + i) + static_cast<double>(ColourValue) * n);
      SetSlot(40021 + i, Slot(40001 + i) - static_cast<double>(ColourValue) * n);
    }
    Vector3 A = e1a, B = e1a;
    LinePlanePoint(Slot(40011), Slot(40012), Slot(40013), e1a, e1b, A);
    LinePlanePoint(Slot(40021), Slot(40022), Slot(40023), e1a, e1b, B);
    const double a = Dot(A - e1a, W), b = Dot(B - e1a, W);
    const bool firstOuter = startEnd ? a < b : a > b;
    const bool takeFirst = firstOuter ? ColourValue > 0 : ColourValue <= 0;
    const int32_t from = takeFirst ? 40011 : 40021;
    for (int i = 0; i < 3; ++i) SetSlot(40001 + i, Slot(from + i));
  }
  const Vector3 s1 = Slot(40001), s2 = Slot(40002), s3 = Slot(40003);
  Vector3 p1 = startEnd ? e1a : e1b, p2 = startEnd ? e2a : e2b, p3 = startEnd ? e3a : e3b, p4 = startEnd ? e4a : e4b;
  const Vector3 old1 = p1, old2 = p2, old3 = p3, old4 = p4;
  LinePlanePoint(s1, s2, s3, e1a, e1b, p1);
  LinePlanePoint(s1, s2, s3, e2a, e2b, p2);
  LinePlanePoint(s1, s2, s3, e3a, e3b, p3);
  LinePlanePoint(s1, s2, s3, e4a, e4b, p4);
  TrimmedEndFlag = startEnd ? 0 : 1;
  if (startEnd) WorkLong19 = 0;
  else WorkLong21 = 0;
  if (h < 6) {
    KeepProcessingsFlag = 0;
    OpCode = 0;
    return;
  }
  if (HasFreeAxis(h)) {
    OpCode = 1;
    OpPoint1X = static_cast<float>(p1.x), OpPoint1Y = static_cast<float>(p1.y), OpPoint1Z = static_cast<float>(p1.z);
    OpPoint2X = static_cast<float>(p2.x), OpPoint2Y = static_cast<float>(p2.y), OpPoint2Z = static_cast<float>(p2.z);
    OpPoint3X = static_cast<float>(p3.x), OpPoint3Y = static_cast<float>(p3.y), OpPoint3Z = static_cast<float>(p3.z);
    float ax = 0, ay = 0, bx = 0, by = 0, selector = static_cast<float>(WorkLong7);
    int32_t status = startEnd ? 0 : 1, aux = 0, row = h, mode = 13;
    TrimRoofFace(ax, ay, bx, by, status, aux, row, selector, mode);
    OpCode = 7;
    OpArg1 = static_cast<float>(h);
    TrimLinesToPlane();
  } else {
    CreateMemberArgs m = MemberArgsFromFrame(f);
    auto xy = [](const Vector3& p, float& x, float& y) {
      x = static_cast<float>(p.x);
      y = static_cast<float>(p.y);
    };
    if (startEnd) {
      CutPoint.Y1 = static_cast<float>(p2.z), CutPoint.Z1 = static_cast<float>(p3.z),
      CutPoint.Z2 = static_cast<float>(p4.z);
      xy(p1, m.X1, m.Y1);
      m.Z1 = static_cast<float>(p1.z);
      xy(p2, m.X4, m.Y4);
      xy(p3, m.X5, m.Y5);
      xy(p4, m.X8, m.Y8);
    } else {
      CutPoint.X1 = static_cast<float>(p2.z), CutPoint.X2 = static_cast<float>(p3.z),
      CutPoint.Y2 = static_cast<float>(p4.z);
      xy(p1, m.X2, m.Y2);
      m.Z2 = static_cast<float>(p1.z);
      xy(p2, m.X3, m.Y3);
      xy(p3, m.X6, m.Y6);
      xy(p4, m.X7, m.Y7);
    }
    ChangeMember(h, m);
  }
  // The processings that no longer lie on the member, then the drawing rows at the old corners.
  float ax = static_cast<float>(old1.x), ay = static_cast<float>(old1.y), bx = static_cast<float>(p1.x),
        by = static_cast<float>(p1.y), value = static_cast<float>(WorkLong7);
  int32_t status = 0, aux = 0, row = h, cleanUp = 7;
  TrimMembersToTarget(ax, ay, bx, by, status, aux, row, value, cleanUp);
  EditRangeFirst = t.Capacity - 1;
  MoveCornerRecords(old1.x, old1.y, p1.x, p1.y);
  MoveCornerRecords(old2.x, old2.y, p2.x, p2.y);
  MoveCornerRecords(old3.x, old3.y, p1.x, p1.y);
  MoveCornerRecords(old4.x, old4.y, p2.x, p2.y);
  KeepProcessingsFlag = 0;
  WorkLong19 = WorkLong21 = 0;
  OpCode = 0;
}

void CentreMemberLabels() {
  auto& t = ElementTable;
  const int32_t h = static_cast<int32_t>(std::lround(OpArg1));
  if (h < 5 || !t.IsRef(h)) return;
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return;
  const double cx = ((f.A0X + f.A1X) / 2 + (f.B0X + f.B1X) / 2) / 2;
  const double cy = ((f.A0Y + f.A1Y) / 2 + (f.B0Y + f.B1Y) / 2) / 2;
  double qx = cx, qy = cy;
  if (t.Z1[h - 3] > 1.8f) {
    qx = ((f.A0X + 0.1 * (f.A1X - f.A0X)) + (f.B0X + 0.1 * (f.B1X - f.B0X))) / 2;
    qy = ((f.A0Y + 0.1 * (f.A1Y - f.A0Y)) + (f.B0Y + 0.1 * (f.B1Y - f.B0Y))) / 2;
  }
  double a = SegmentAngle(f.A0X, f.A0Y, f.A1X, f.A1Y);
  if (a > 90) a -= 180;
  else if (a < -89.999) a += 180;
  const float sub = static_cast<float>(t.SubCode[h]);
  auto label = [&](int32_t r, float z2, double x, double y, float kind) {
    const int32_t state = t.State[r];
    MemberCreatedFlag = 1;
    float angle = static_cast<float>(a), style = sub;
    ChangeRecord(r, t.Z1[r], z2, static_cast<float>(x), static_cast<float>(-y), t.X2[r], t.Y2[r], angle, style, kind, 1);
    t.State[r] = state;
  };
  label(h - 4, 0, qx, qy, 255);
  label(h - 3, 0, cx, cy, 248);
  label(h - 2, t.Z2[h - 2], cx, cy, 247);
}

}  // namespace vovida
