#include "geometry/member_outlines.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_block.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_outlines_detail {

constexpr float Continue = -1000.0f;

void Entry(const Vector3& p, float code, const Vector3* normal) {
  auto& b = PointBuffer;
  if (b.Count + 1 >= 19998) return;
  const int32_t i = ++b.Count;
  b.X[i] = static_cast<float>(p.x), b.Y[i] = static_cast<float>(p.y), b.Z[i] = static_cast<float>(p.z);
  if (normal != nullptr) {
    b.Code[i] = static_cast<float>(normal->x);
    b.Attr2[i] = static_cast<float>(normal->y);
    b.Attr1[i] = static_cast<float>(normal->z);
  } else {
    b.Code[i] = code;
  }
}

void Face(std::initializer_list<const Vector3*> pts, const Vector3& normal) {
  bool first = true;
  for (const Vector3* p : pts) {
    if (p == nullptr) continue;
    Entry(*p, Continue, first ? &normal : nullptr);
    first = false;
  }
  Entry(**pts.begin(), Continue, nullptr);
}

void StoredFaces(int32_t h) {
  const auto& t = ElementTable;
  int32_t r = t.Owner[h + 7];
  Vector3 first{};
  for (int32_t i = 0; i < 2000 && r >= 4 && t.IsRow(r) && BelongsToMember(r, h); ++i) {
    if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
    const Vector3 p1{t.X1[r], t.Y1[r], t.Z1[r]}, p2{t.X2[r], t.Y2[r], t.Z2[r]};
    switch (t.SubCode[r]) {
      case 20: {
        first = p1;
        const Vector3 n{t.Angle[r], t.Param[r] / 10000.0, t.Ref[r] / 10000.0};
        Entry(p1, 0, &n);
        Entry(p2, Continue, nullptr);
        break;
      }
      case 0:
        Entry(p1, Continue, nullptr), Entry(p2, Continue, nullptr);
        break;
      case 21:
        Entry(p1, Continue, nullptr), Entry(first, Continue, nullptr);
        break;
      case 22:
        Entry(p1, Continue, nullptr), Entry(p2, Continue, nullptr), Entry(first, Continue, nullptr);
        break;
      default:
        break;
    }
    r = t.Owner[r];
  }
}

void BoxFaces(int32_t h) {
  const auto& t = ElementTable;
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  const Vector3 a0{f.A0X, f.A0Y, f.A0Z}, a1{f.A1X, f.A1Y, f.A1Z};
  const Vector3 b0{f.B0X, f.B0Y, CutPoint.Y1}, b1{f.B1X, f.B1Y, CutPoint.X1};
  Vector3 c0{f.C0X, f.C0Y, CutPoint.Z1};
  const Vector3 c1{f.C1X, f.C1Y, CutPoint.X2}, d1{f.D1X, f.D1Y, CutPoint.Y2}, d0{f.D0X, f.D0Y, CutPoint.Z2};
  // A member with an axis row but no stored faces carries no fold data: its ends count as unfolded.
  const bool axisRow = t.Kind[h - 6] == MemberAxisKind;
  const bool startFolded = !axisRow && WorkLong19 == 1, endFolded = !axisRow && WorkLong21 == 1;
  const Vector3 f0a{SegA.X, SegA.Y, SegA.Z}, f0b{SegB.X, SegB.Y, SegB.Z};
  const Vector3 f1a{SegProjA.X, SegProjA.Y, SegDepth}, f1b{SegProjB.X, SegProjB.Y, SegDepth2};
  const Vector3 a = Unit(a1 - a0);
  Vector3 up{}, side{};
  if (std::fabs(a.x) < 0.0001 && std::fabs(a.y) < 0.0001) {
    const double qx = t.X1[h + 4], qy = t.Y1[h + 4];
    c0.x = qx, c0.y = qy;
    const double s = std::hypot(a0.x - qx, a0.y - qy);
    if (s > 0.001) {
      up = {(a0.x - qx) / s, (a0.y - qy) / s, 0};
      side = {up.y, -up.x, 0};
    }
  } else {
    PlaneNormal(a0, a0 + a, a0 - Vector3{0, 0, 10}, side);
    PlaneNormal(a, side, Vector3{}, up);
  }
  Vector3 n{};
  auto normal = [&](const Vector3& p, const Vector3& q, const Vector3& r) {
    PlaneNormal(p, q, r, n);
    return n;
  };
  if (startFolded) {
    Face({&a0, &b0, &f0b, &f0a}, normal(a0, b0, f0b));
    Face({&f0b, &f0a, &c0, &d0}, normal(f0b, f0a, c0));
  } else {
    Face({&a0, &b0, &d0, &c0}, normal(a0, b0, d0));
  }
  if (endFolded) {
    Face({&a1, &b1, &f1b, &f1a}, normal(a1, b1, f1b));
    Face({&f1b, &f1a, &c1, &d1}, normal(f1a, c1, d1));
  } else {
    Face({&a1, &b1, &d1, &c1}, normal(a1, b1, d1));
  }
  Face({&a0, &a1, &b1, &b0}, up);
  Face({&c0, &c1, &d1, &d0}, -up);
  Face({&a0, &a1, endFolded ? &f1a : nullptr, &c1, &c0, startFolded ? &f0a : nullptr}, side);
  Face({&b1, &b0, startFolded ? &f0b : nullptr, &d0, &d1, endFolded ? &f1b : nullptr}, -side);
}

// The view frame of the registers; a view straight up or down takes its side from -y.
void ViewFrame(Vector3& e, Vector3& d, Vector3& r, Vector3& tt) {
  e = {OpPoint1X, OpPoint1Y, OpPoint1Z};
  d = {OpPoint2X, OpPoint2Y, OpPoint2Z};
  r = {OpPoint3X, OpPoint3Y, OpPoint3Z};
  if (std::fabs(r.x) < 0.001 && std::fabs(r.y) < 0.001 && std::fabs(r.z) < 0.001) {
    const Vector3 q = (std::fabs(d.x) < 0.001 && std::fabs(d.y) < 0.001) ? Vector3{0, -10, 0} : Vector3{0, 0, 10};
    PlaneNormal(d, Vector3{}, q, r);
  }
  tt = {};
  PlaneNormal(d, r, Vector3{}, tt);
}

void Project() {
  auto& b = PointBuffer;
  if (b.Count <= 2) return;
  Vector3 e, d, r, tt;
  ViewFrame(e, d, r, tt);
  for (int32_t i = 1; i <= b.Count; ++i) {
    const Vector3 p{b.X[i], b.Y[i], b.Z[i]};
    b.Attr3[i] = static_cast<float>(Dot(p - e, r));
    b.Attr4[i] = static_cast<float>(Dot(e - p, tt));
    b.Z[i] = static_cast<float>(Dot(e - p, d));
    b.Attr5[i] = b.Code[i] != Continue ? 1.0f : 0.0f;
  }
}

void ProjectTwo() {
  auto& b = PointBuffer;
  Vector3 e, d, r, tt;
  ViewFrame(e, d, r, tt);
  for (int32_t i = 1; i <= 2; ++i) {
    const int32_t k = 19998 + i;
    const Vector3 p{b.X[k], b.Y[k], b.Z[k]};
    b.Attr3[i] = static_cast<float>(Dot(p - e, r));
    b.Attr4[i] = static_cast<float>(Dot(e - p, tt));
    b.Z[i] = static_cast<float>(Dot(e - p, d));
  }
}

void HiddenLineModel(int32_t mode) {
  OpCode = 1;
  if (mode == 121) {
    OpFlag1 = VbFalse;
  } else {
    double v = ViewOptionA[9];
    if (v > 31) v -= 32;
    OpFlag1 = v > 15 ? VbTrue : VbFalse;
  }
  OpFlag2 = OpFlag3 = OpFlag4 = OpFlag5 = VbTrue;
  up::BuildHiddenLineFaces();
}

void SetFrame(const Vector3& w, const Vector3& u, const Vector3& v) {
  MemberFrame.WX = static_cast<float>(w.x), MemberFrame.WY = static_cast<float>(w.y), MemberFrame.WZ = static_cast<float>(w.z);
  MemberFrame.UX = static_cast<float>(u.x), MemberFrame.UY = static_cast<float>(u.y), MemberFrame.UZ = static_cast<float>(u.z);
  MemberFrame.VX = static_cast<float>(v.x), MemberFrame.VY = static_cast<float>(v.y), MemberFrame.VZ = static_cast<float>(v.z);
}

void HorizontalFrame(const Vector3& o, const Vector3& a) {
  Vector3 side{}, up{};
  PlaneNormal(o, o + a, o - Vector3{0, 0, 10}, side);
  PlaneNormal(a, side, Vector3{}, up);
  SetFrame(a, up, side);
}

void MembersInBand(int32_t h, int32_t mode) {
  const auto& t = ElementTable;
  if (h < 10 || !IsMemberHead(h) || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  Vector3 a0{f.A0X, f.A0Y, f.A0Z}, a1{f.A1X, f.A1Y, f.A1Z};
  double top = 0, bottom = 0;
  Vector3 dir{};
  if (t.Kind[h] == 145) {
    // The key seen from its other long face: A and B exchange their plan positions.
    a0.x = f.B0X, a0.y = f.B0Y, a1.x = f.B1X, a1.y = f.B1Y;
    HorizontalFrame(a0, Unit(a1 - a0));
    double zmax = std::max({CutPoint.Z1, CutPoint.X2, CutPoint.Y2, CutPoint.Z2});
    if (WorkLong21 == 1) zmax = std::max({zmax, static_cast<double>(SegDepth), static_cast<double>(SegDepth2)});
    if (WorkLong19 == 1) zmax = std::max({zmax, static_cast<double>(SegA.Z), static_cast<double>(SegB.Z)});
    top = zmax + 1.65;
    bottom = a0.z - 1.65;
  } else {
    if (t.Kind[h - 6] != MemberAxisKind) {
      const Vector3 a = Unit(a1 - a0);
      const double al = t.Z2[h - 4], be = t.Z2[h - 3];
      if (std::fabs(be) > 0.001) {
        Vector3 up{}, side{};
        PlaneNormal(a, Vector3{-CosDeg(al), SinDeg(al), -TanDeg(be)}, Vector3{}, up);
        PlaneNormal(a, Vector3{}, up, side);
        SetFrame(a, up, side);
      } else {
        HorizontalFrame(a0, a);
      }
    }
    if (std::hypot(MemberFrame.WX, MemberFrame.WY) < 0.0001) HorizontalFrame(a0, Unit(Vector3{f.C0X - a0.x, f.C0Y - a0.y, 0}));
    bottom = a0.z - t.Z2[h - 2] - 0.001;
    top = a1.z + 0.001;
  }
  dir = Unit(Vector3{MemberFrame.WX, MemberFrame.WY, 0});
  OpCode = 2;
  OpArg2 = static_cast<float>(mode);
  OpArg3 = static_cast<float>(top);
  OpArg4 = static_cast<float>(bottom);
  OpArg5 = f.Width;
  OpArg6 = static_cast<float>(dir.x);
  OpArg7 = static_cast<float>(dir.y);
  OpPoint6X = static_cast<float>(a0.x), OpPoint6Y = static_cast<float>(a0.y);
  OpPoint7X = f.C1X, OpPoint7Y = f.C1Y;
  OpArg1 = 0;
  up::NameListOps();
  const int32_t n = std::isfinite(OpArg1) && OpArg1 > 0 && OpArg1 < 1e7f ? static_cast<int32_t>(OpArg1) : 0;
  static constexpr int32_t kinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 170, 171};
  for (int32_t i = 1; i <= n && i < static_cast<int32_t>(t.Mark.size()); ++i) {
    const int32_t m = t.Mark[i];
    if (!IsMemberHead(m) || std::find(std::begin(kinds), std::end(kinds), t.Kind[m]) == std::end(kinds)) continue;
    if (HasStoredFaces(m)) {
      if (!(InsertMode == 12 && m == h)) AddMemberStoredFaces(m, true, false);
    } else {
      AddMemberBoxFaces(m, false);
    }
  }
  if (PlanMode == 20) {
    const float keep[9] = {OpPoint1X, OpPoint1Y, OpPoint1Z, OpPoint2X, OpPoint2Y, OpPoint2Z, OpPoint3X, OpPoint3Y, OpPoint3Z};
    OpCode = 2;
    OpFlag1 = mode == 13 ? VbTrue : VbFalse;
    up::Draw3DShapeOps();
    OpPoint1X = keep[0], OpPoint1Y = keep[1], OpPoint1Z = keep[2];
    OpPoint2X = keep[3], OpPoint2Y = keep[4], OpPoint2Z = keep[5];
    OpPoint3X = keep[6], OpPoint3Y = keep[7], OpPoint3Z = keep[8];
  }
  if (FaceCollectionCount > 2) ProjectFaceCollection(false);
}

}  // namespace member_outlines_detail

void BuildMemberFacesAfterCuts(int32_t member, int32_t mode) {
  using namespace member_outlines_detail;
  const auto& t = ElementTable;
  switch (mode) {
    case 0:
      PointBuffer.Count = 0;
      if (member < 10 || !IsMemberHead(member) || !t.IsRow(static_cast<int64_t>(member) + 7)) return;
      if (HasStoredFaces(member)) {
        StoredFaces(member);
      } else {
        BoxFaces(member);
      }
      Project();
      break;
    case 1:
      ProjectTwo();
      break;
    case 13:
    case 14:
      MembersInBand(member, mode);
      break;
    case 21:
    case 121:
      HiddenLineModel(mode);
      break;
    case 23:
      BuildProcessingBodies();
      break;
    default:
      break;
  }
}

}  // namespace vovida
