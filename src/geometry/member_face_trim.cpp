// The member cut at a plane in space: a face of the picked target element (its top, its bottom, its
// near or far side), a level or square plane through the target line, or a horizontal plane at a
// typed height (mode 11 of the member trim).
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/change_member.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/member_trim.h"
#include "geometry/member_trim_parts.h"
#include "geometry/trim_services.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "geometry/annotation_follow.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace member_face_trim {

// The eight corners of a member box as the frame reader gives them.
struct Box {
  Vector3 a0, a1, b0, b1, c0, c1, d0, d1;
  MemberFrameArgs f;
};

bool ReadBox(int32_t row, Box& b) {
  b.f.Row = row;
  GetMemberFrame(b.f);
  if (b.f.Status == NoMemberMarker()) return false;
  const MemberFrameArgs& f = b.f;
  b.a0 = {f.A0X, f.A0Y, f.A0Z}, b.a1 = {f.A1X, f.A1Y, f.A1Z};
  b.b1 = {f.B1X, f.B1Y, CutPoint.X1}, b.b0 = {f.B0X, f.B0Y, CutPoint.Y1};
  b.c0 = {f.C0X, f.C0Y, CutPoint.Z1}, b.c1 = {f.C1X, f.C1Y, CutPoint.X2};
  b.d1 = {f.D1X, f.D1Y, CutPoint.Y2}, b.d0 = {f.D0X, f.D0Y, CutPoint.Z2};
  return true;
}

struct Plane {
  Vector3 p, n;  // a point and the unit normal
};

bool PlaneOf(const Vector3& p1, const Vector3& p2, const Vector3& p3, Plane& out) {
  const Vector3 n = Cross(p2 - p1, p3 - p1);
  if (Length(n) < 1e-9) return false;
  out = {p1, Unit(n)};
  return true;
}

// The point where the line p -> q meets the plane; false when the line runs along it.
bool Meet(const Plane& pl, const Vector3& p, const Vector3& q, Vector3& out) {
  const Vector3 d = q - p;
  const double den = Dot(pl.n, d);
  if (std::fabs(den) < 1e-9) return false;
  out = p + (Dot(pl.n, pl.p - p) / den) * d;
  return true;
}

// The plan point where the line through (px, py) at angle a meets the line through (qx, qy) at b.
bool Cross2(double px, double py, double a, double qx, double qy, double b, double& x, double& y) {
  int32_t parallel = 0;
  IntersectLinesByAngle(px, py, a, qx, qy, b, parallel, y, x);
  return parallel == 0;
}

void Cut(int32_t& memberRow, int32_t& trimMode) {
  auto& t = ElementTable;
  const std::string& text = TrimTargetText;
  int32_t row = memberRow;
  Box target;
  const bool faceOption = text == UiText[2872] || text == UiText[2932] || text == UiText[2933] || text == UiText[2934];
  if (faceOption && !ReadBox(WorkLong18, target)) return;
  if ((TrimOptionChosen[2] == 1 || TrimOptionChosen[3] == 1) && t.Kind[row - 6] != 271) {
    MemberFrameArgs pre;
    pre.Row = row;
    GetMemberFrame(pre);
    CreateMemberArgs rebuild;
    rebuild.Result = Create3DMode;
    ChangeMember(row, rebuild);
    if (rebuild.Result > 0 && rebuild.Result < t.Capacity - 10) row = memberRow = rebuild.Result;
    KeepProcessingsFlag = 1;
  }
  Box m;
  if (!ReadBox(row, m)) return;
  const Vector3 S = m.a0, E = m.a1;
  // The end: against the snap point, the head row's points taken in the axis order.
  double hx1 = t.X1[row], hy1 = t.Y1[row], hx2 = t.X2[row], hy2 = t.Y2[row];
  if (t.Param[row] != 0) std::swap(hx1, hx2), std::swap(hy1, hy2);
  const bool startEnd = PointDistance(SnapX, SnapY, hx1, hy1) < PointDistance(SnapX, SnapY, hx2, hy2);
  const double a = SegmentAngle(S.x, S.y, E.x, E.y);
  const double c = CosDeg(-a), s = SinDeg(-a);
  const double length = (E.x - S.x) * c + (E.y - S.y) * s;
  const Vector3 remaining = startEnd ? E : S;

  Plane plane;
  bool havePlane = false;
  if (text == UiText[2872]) {
    havePlane = PlaneOf(target.a0, target.a1, target.b1, plane);
  } else if (text == UiText[2932]) {
    havePlane = PlaneOf(target.c0, target.c1, target.d1, plane);
  } else if (text == UiText[2933] || text == UiText[2934]) {
    const double ta = t.Angle[WorkLong18];
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (Cross2(S.x, S.y, a, target.a0.x, target.a0.y, ta, ax, ay) &&
        Cross2(S.x, S.y, a, target.b1.x, target.b1.y, ta, bx, by)) {
      const bool aNear = PointDistance(ax, ay, remaining.x, remaining.y) < PointDistance(bx, by, remaining.x, remaining.y);
      const bool firstFace = (text == UiText[2933]) == aNear;
      havePlane = firstFace ? PlaneOf(target.a0, target.a1, target.c0, plane)
                            : PlaneOf(target.b1, target.b0, target.d1, plane);
    }
  } else if (text == UiText[2322]) {
    const double h = ScaledInput;
    havePlane = PlaneOf({0, 0, h}, {10, 0, h}, {0, 10, h}, plane);
  } else if (text == UiText[2931] || text == UiText[2391]) {
    const int32_t line = WorkLong5;
    double q1x = 0, q1y = 0, q2x = 0, q2y = 0;
    if (t.IsRef(line) && length > 0.002 && Cross2(S.x, S.y, a, t.X1[line], t.Y1[line], t.Angle[line], q1x, q1y) &&
        Cross2(m.b0.x, m.b0.y, a, t.X1[line], t.Y1[line], t.Angle[line], q2x, q2y)) {
      auto height = [&](double x, double y) { return S.z - (S.z - E.z) / length * ((x - S.x) * c + (y - S.y) * s); };
      const Vector3 p1{q1x, q1y, height(q1x, q1y)}, p2{q2x, q2y, height(q2x, q2y)};
      const double alpha = SegmentAngle(0.0, 0.0, length, S.z - E.z);
      const double h = m.f.Height;
      const Vector3 along{c, s, 0};
      if (text == UiText[2931]) {
        // A level plane needs a slope: on a level member it has no third point.
        if (std::fabs(SinDeg(alpha)) > 1e-9) havePlane = PlaneOf(p1, p2, p1 + (h / SinDeg(alpha)) * along, plane);
      } else {
        havePlane = PlaneOf(p1, p2, p1 + (h * SinDeg(alpha)) * along - Vector3{0, 0, h * CosDeg(alpha)}, plane);
      }
    }
  }
  if (!havePlane) return;
  if (faceOption && std::fabs(ColourValue) > 0.001f) {
    // Moved away from the remaining end for a positive distance (the member gets longer).
    const double side = Dot(plane.n, remaining - plane.p) > 0 ? -1.0 : 1.0;
    const double d = ColourValue > 0 ? std::fabs(ColourValue) : -std::fabs(ColourValue);
    plane.p = plane.p + (side * d) * plane.n;
  }
  trimMode = 0;
  Vector3 n, n2, nh, n2h;
  if (!Meet(plane, m.a0, m.a1, n) || !Meet(plane, m.b0, m.b1, n2) || !Meet(plane, m.c0, m.c1, nh) ||
      !Meet(plane, m.d0, m.d1, n2h)) {
    trimMode = 1;
    return;
  }
  if (length <= 0.002) return;
  const double e = (n.x - S.x) * c + (n.y - S.y) * s;
  const double dz = (E.z - S.z) / length * e;
  CreateMemberArgs args;
  const MemberFrameArgs& f = m.f;
  args.X1 = f.A0X, args.Y1 = f.A0Y, args.Z1 = f.A0Z, args.X2 = f.A1X, args.Y2 = f.A1Y, args.Z2 = f.A1Z;
  args.Category = f.Category, args.CodeValue = f.Colour, args.Width = f.Width, args.Height = f.Height;
  args.Layer = f.Layer, args.Storey = f.Storey, args.RefRow = f.EdgeLink;
  args.X3 = f.B1X, args.Y3 = f.B1Y, args.X4 = f.B0X, args.Y4 = f.B0Y, args.X5 = f.C0X, args.Y5 = f.C0Y;
  args.X6 = f.C1X, args.Y6 = f.C1Y, args.X7 = f.D1X, args.Y7 = f.D1Y, args.X8 = f.D0X, args.Y8 = f.D0Y;
  args.Result = 0;
  auto fl = [](double v) { return static_cast<float>(v); };
  const Vector3 oldA = startEnd ? m.a0 : m.a1, oldB = startEnd ? m.b0 : m.b1;
  const Vector3 oldC = startEnd ? m.c0 : m.c1, oldD = startEnd ? m.d0 : m.d1;
  TrimmedEndFlag = startEnd ? 0 : 1;
  if (t.Kind[row - 6] == 271) {
    PendingTrimRequests.push_back("TrimRoofFace 13");
  } else {
    if (startEnd) {
      WorkLong19 = 0;
      args.X1 = fl(n.x), args.Y1 = fl(n.y), args.Z1 = fl(S.z + dz);
      args.X4 = fl(n2.x), args.Y4 = fl(n2.y), args.X5 = fl(nh.x), args.Y5 = fl(nh.y), args.X8 = fl(n2h.x), args.Y8 = fl(n2h.y);
    } else {
      WorkLong21 = 0;
      args.X2 = fl(n.x), args.Y2 = fl(n.y), args.Z2 = fl(S.z + dz);
      args.X3 = fl(n2.x), args.Y3 = fl(n2.y), args.X6 = fl(nh.x), args.Y6 = fl(nh.y), args.X7 = fl(n2h.x), args.Y7 = fl(n2h.y);
    }
    ChangeMember(row, args);
  }
  float ax = fl(oldA.x), ay = fl(oldA.y), bx = fl(n.x), by = fl(n.y), aux = 0;
  int32_t status = 0, auxRow = 0, cleanUp = 7;
  TrimMembersToTarget(ax, ay, bx, by, status, auxRow, row, aux, cleanUp);
  MoveCornerRecords(oldA.x, oldA.y, n.x, n.y);
  MoveCornerRecords(oldB.x, oldB.y, n2.x, n2.y);
  MoveCornerRecords(oldC.x, oldC.y, nh.x, nh.y);
  MoveCornerRecords(oldD.x, oldD.y, n2h.x, n2h.y);
}

}  // namespace member_face_trim

void TrimToElementFace(int32_t memberRow, int32_t& trimMode) {
  auto& t = ElementTable;
  if (!t.IsRef(memberRow)) return;
  if (RecordList.Count < 1) NextRecordListSlot();
  RecordList.C[1] = memberRow;
  EditRangeLast = memberRow;
  const std::string& text = TrimTargetText;
  if (text == "An Element" || text == "An Element Kamm") {
    OpCode = 1;
    OpArg1 = static_cast<float>(memberRow);
    OpArg2 = text == "An Element Kamm" ? 1.0f : 0.0f;
    PendingTrimRequests.push_back("TrimMemberWithProcessings 1");
    return;
  }
  if (text == "An Profil") {
    OpCode = 18;
    OpArg1 = static_cast<float>(memberRow);
    TrimAlongPolyline();
    return;
  }
  if (std::fabs(t.X1[memberRow] - t.X2[memberRow]) <= 0.001f && std::fabs(t.Y1[memberRow] - t.Y2[memberRow]) <= 0.001f) {
    platform::MsgBox(UiText[2144], platform::MbWarning, UiText[3391]);
  } else if (std::fabs(t.Z2[memberRow - 3]) < 0.001f) {
    member_face_trim::Cut(memberRow, trimMode);
  } else {
    PendingTrimRequests.push_back("TrimMembersToTarget 11 end cuts");
  }
  WorkLong19 = WorkLong21 = 0;
  OpCode = 2;
  TrimLinesToPlane();
}

}  // namespace vovida
