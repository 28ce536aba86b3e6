// The faces of the members around one member (BuildMemberFaces mode 13): every member of the floor
// plan whose axis passes near the given member's axis within their section diagonals, its faces
// clipped by the caller's cut planes into the face collection and projected. Leaves the given
// member's frame in MemberFrame. With MembersAroundReach set the candidates come from the member
// index (only members whose bodies can meet the given one's).
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_block.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid_faces.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "state/picture_registers.h"

namespace vovida {

namespace member_faces_near_detail {

struct Axis {
  Vector3 s, d, e;
  double g = 0;  // section diagonal
};

// The axis of member h; false when it is unusable.
bool AxisOf(int32_t h, Axis& a) {
  const auto& t = ElementTable;
  const double w = t.Z1[h - 2], ht = t.Z2[h - 2];
  a.g = std::sqrt(w * w + ht * ht);
  if (t.Kind[h - 6] == MemberAxisKind) {
    a.s = {t.X1[h - 6], t.Y1[h - 6], t.Z1[h - 6]};
    const Vector3 v{t.X2[h - 6], t.Y2[h - 6], t.Z2[h - 6]};
    if (Length(v) < 0.001) return false;
    a.d = Unit(v);
  } else {
    const Vector3 p1{t.X1[h], t.Y1[h], t.Z1[h]}, p2{t.X2[h], t.Y2[h], t.Z2[h]};
    a.s = t.Param[h] != 0 ? p2 : p1;
    const Vector3 e = t.Param[h] != 0 ? p1 : p2;
    if (Length(e - a.s) < 0.001) return false;
    a.d = Unit(e - a.s);
    a.s = a.s + (t.Param[h - 4] / 10000.0) * a.d;
  }
  a.e = a.s + static_cast<double>(t.Z1[h - 3]) * a.d;
  return true;
}

void SetFrame(const Vector3& w, const Vector3& v, const Vector3& u) {
  MemberFrame.WX = static_cast<float>(w.x), MemberFrame.WY = static_cast<float>(w.y), MemberFrame.WZ = static_cast<float>(w.z);
  MemberFrame.VX = static_cast<float>(v.x), MemberFrame.VY = static_cast<float>(v.y), MemberFrame.VZ = static_cast<float>(v.z);
  MemberFrame.UX = static_cast<float>(u.x), MemberFrame.UY = static_cast<float>(u.y), MemberFrame.UZ = static_cast<float>(u.z);
}

bool Candidate(int32_t kind, bool restricted) {
  static constexpr int32_t kinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 170, 171};
  if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds)) return false;
  if (!restricted) return true;
  if (InsertMode == 12 && kind == 120) return false;
  if (InsertMode == 7) return kind == 20 || kind == 30 || kind == 50 || kind == 60 || kind == 70 || kind == 120 || kind == 150;
  return true;
}

}  // namespace member_faces_near_detail

void BuildFacesAroundMember(int32_t h) {
  using namespace member_faces_near_detail;
  auto& t = ElementTable;
  if (h < 10 || !IsMemberHead(h) || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
  Axis given;
  if (!AxisOf(h, given)) return;
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  const Vector3 o{f.A0X, f.A0Y, f.A0Z};
  if (t.Kind[h - 6] != MemberAxisKind) {
    const Vector3 w = Unit(Vector3{f.A1X, f.A1Y, f.A1Z} - o);
    Vector3 v{}, u{};
    const double slope = t.Z2[h - 3];
    if (std::fabs(slope) > 0.001) {
      const double a = t.Z2[h - 4];
      PlaneNormal(w, Vector3{-CosDeg(a), SinDeg(a), -TanDeg(slope)}, Vector3{}, u);
      PlaneNormal(w, Vector3{}, u, v);
    } else {
      PlaneNormal(o, o + w, o - Vector3{0, 0, 10}, v);
      PlaneNormal(w, v, Vector3{}, u);
    }
    SetFrame(w, v, u);
  }
  if (std::hypot(MemberFrame.WX, MemberFrame.WY) < 0.0001) {
    Vector3 w{f.C0X - o.x, f.C0Y - o.y, 0};
    w = Unit(w);
    Vector3 v{}, u{};
    PlaneNormal(o, o + w, o - Vector3{0, 0, 10}, v);
    PlaneNormal(w, v, Vector3{}, u);
    SetFrame(w, v, u);
  }
  // The candidates near the given member.
  int32_t count = 0;
  const double length = Dot(given.e - given.s, given.d);
  auto near = [&](int32_t c) {
    if (c <= 7 || c == h || !IsLiveState(t.State[c]) || !IsMemberHead(c) || !Candidate(t.Kind[c], true)) return true;
    Axis ca;
    if (!AxisOf(c, ca)) return true;
    const double margin = given.g + ca.g;
    Vector3 n{};
    const int flag = PlaneNormal(given.d, Vector3{}, ca.d, n);
    double t1 = 0, t2 = 0, lower = 0, upper = 0;
    if (flag == 1 || flag == 2) {
      Vector3 p{}, np{};
      const int onLine = PlaneNormal(given.s, given.s + given.d, ca.s, p);
      bool near = onLine == 1 || onLine == 2;
      if (!near) {
        PlaneNormal(p, Vector3{}, given.d, np);
        near = std::fabs(Dot(np, given.s - ca.s)) < margin;
      }
      if (!near) return true;
      t1 = Dot(given.d, ca.s - given.s);
      t2 = Dot(given.d, ca.e - given.s);
      lower = -margin;
      upper = length + margin;
    } else {
      if (!(std::fabs(Dot(n, given.s - ca.s)) < margin)) return true;
      Vector3 m{};
      PlaneNormal(n, Vector3{}, ca.d, m);
      const double ms = Dot(m, ca.s - given.s), me = Dot(m, ca.s - given.e);
      if ((ms < -margin && me < -margin) || (ms > margin && me > margin)) return true;
      Vector3 m2{};
      PlaneNormal(n, Vector3{}, given.d, m2);
      t1 = Dot(m2, given.s - ca.s);
      t2 = Dot(m2, given.s - ca.e);
      lower = -margin;
      upper = margin;
    }
    if ((t1 < lower && t2 < lower) || (t1 > upper && t2 > upper)) return true;
    if (count + 1 < static_cast<int32_t>(t.Mark3.size())) t.Mark3[++count] = c;
    return true;
  };
  if (MembersAroundReach >= 0 && t.IsRow(static_cast<int64_t>(h) + 2)) {
    // A member's body lies within the box of its two top edges widened by its section diagonal.
    const double reach = given.g + MembersAroundReach + 0.01;
    const double x0 = std::min({t.X1[h], t.X2[h], t.X1[h + 2], t.X2[h + 2]}) - reach;
    const double x1 = std::max({t.X1[h], t.X2[h], t.X1[h + 2], t.X2[h + 2]}) + reach;
    const double y0 = std::min({t.Y1[h], t.Y2[h], t.Y1[h + 2], t.Y2[h + 2]}) - reach;
    const double y1 = std::max({t.Y1[h], t.Y2[h], t.Y1[h + 2], t.Y2[h + 2]}) + reach;
    std::vector<int32_t> heads;
    MembersNear(x0, y0, x1, y1, heads);
    // The index answers by cells: each answer's top edges are tested here.
    for (int32_t c : heads) {
      if (!t.IsRow(static_cast<int64_t>(c) + 2)) continue;
      const double cx0 = std::min({t.X1[c], t.X2[c], t.X1[c + 2], t.X2[c + 2]});
      const double cx1 = std::max({t.X1[c], t.X2[c], t.X1[c + 2], t.X2[c + 2]});
      const double cy0 = std::min({t.Y1[c], t.Y2[c], t.Y1[c + 2], t.Y2[c + 2]});
      const double cy1 = std::max({t.Y1[c], t.Y2[c], t.Y1[c + 2], t.Y2[c + 2]});
      if (cx0 <= x1 && cx1 >= x0 && cy0 <= y1 && cy1 >= y0) near(c);
    }
  } else {
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], near);
  }
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t c = t.Mark3[i];
    if (!Candidate(t.Kind[c], false)) continue;
    if (SettingsMatrix(11, 30) > 0 && InsertMode == 12) {
      OpCode = 110;
      OpArg1 = static_cast<float>(c);
      up::ProcessingOutlineOps();
      if (OpArg5 == 1) {
        OpCode = 1;
        OpArg1 = static_cast<float>(c);
        BuildMemberFacesFromSolid();
        continue;
      }
    }
    if (HasStoredFaces(c)) {
      AddMemberStoredFaces(c, true, true);
    } else {
      AddMemberBoxFaces(c, true);
    }
  }
  if (FaceCollectionCount > 2) ProjectFaceCollection(true);
}

}  // namespace vovida
