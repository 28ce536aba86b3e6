#include "machines/birdsmouth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/cut_planes.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_processings.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "machines/birdsmouth_geometry.h"
#include "machines/face_outlines_component.h"
#include "machines/linked_processings.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "state/interaction_registers.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {

namespace birdsmouth_detail {

constexpr int32_t ClipPlaneStart = 19950;

MemberAxes ReadAxes(int32_t h) {
  MemberFrameArgs a;
  a.Row = h;
  GetMemberFrame(a);
  MemberAxes r;
  r.S = {a.A0X, a.A0Y, a.A0Z};
  r.E = {a.A1X, a.A1Y, a.A1Z};
  r.f = a.Width;
  r.g = a.Height;
  const auto& m = MemberFrame;
  r.U = {m.UX, m.UY, m.UZ};
  r.V = {m.VX, m.VY, m.VZ};
  r.W = {m.WX, m.WY, m.WZ};
  r.Kind = ElementTable.Kind[h];
  r.Row = h;
  return r;
}

void PutPlane(int32_t& cursor, const Vector3& p, const Vector3& n) {
  auto& b = PointBuffer;
  b.X[cursor] = static_cast<float>(p.x), b.Y[cursor] = static_cast<float>(p.y), b.Z[cursor] = static_cast<float>(p.z);
  b.Code[cursor] = static_cast<float>(n.x), b.Attr1[cursor] = static_cast<float>(n.y),
  b.Attr2[cursor] = static_cast<float>(n.z);
  ++cursor;
}

bool IsHead(int32_t k) { return PointBuffer.Attr5[k] != 0; }
int32_t Marker(int32_t k) { return VbRoundInt32(PointBuffer.Attr5[k]); }

// The probe plane of the face that starts at entry e: three of its points at least 0.002 apart and
// not on one line, and the plane's normal. False when the face has no such points.
bool ProbePlane(int32_t e, int32_t last, Vector3 p[3], Vector3& q) {
  p[0] = ContactPoint(e);
  const int32_t limit = std::min(e + 100, last);
  int32_t j2 = 0;
  for (int32_t j = e + 1; j <= limit && !IsHead(j); ++j) {
    if (Length(ContactPoint(j) - p[0]) > 0.002) {
      j2 = j;
      break;
    }
  }
  if (j2 == 0) return false;
  p[1] = ContactPoint(j2);
  for (int32_t j = j2 + 1; j <= limit && !IsHead(j); ++j) {
    const Vector3 x = ContactPoint(j);
    Vector3 n{};
    if (PlaneNormal(p[0], p[1], x, n) == 0 && Length(x - p[1]) > 0.002) {
      p[2] = x;
      // The probe plane stays in the scratch entries for the crossing converter's 3D method.
      for (int32_t i = 0; i < 3; ++i) {
        PointBuffer.X[ClipPlaneStart + i] = static_cast<float>(p[i].x);
        PointBuffer.Y[ClipPlaneStart + i] = static_cast<float>(p[i].y);
        PointBuffer.Z[ClipPlaneStart + i] = static_cast<float>(p[i].z);
      }
      WorkPointCursor = ClipPlaneStart + 2;
      return PlaneNormal(p[1], p[2], p[0], q) == 0;
    }
  }
  return false;
}

// True when the probe plane cuts member m's axis at an angle, or runs along the axis strictly inside
// the section (parallel to the side faces).
bool InnerPlane(int32_t m, double f, const Vector3 p[3]) {
  cut_planes_detail::CutValues v;
  int flag = 0;
  int32_t tail = 0;
  cut_planes_detail::MemberSubRowOps(m, p[0], p[1], p[2], Vector3{}, v, flag, 0, tail);
  MemberCutState = flag;
  if (std::fabs(v.v4) > 0.0001 || std::fabs(v.v5) > 0.0001) return true;
  return std::fabs(std::fabs(v.v3) - 1) < 1e-9 && v.v2 > 0.0001 && v.v2 < f - 0.0001;
}

// The last entry of contact member n's run from entry e, and the number of its faces.
int32_t RunEnd(int32_t e, int32_t count, int32_t n, int32_t& faces) {
  faces = 0;
  int32_t last = e;
  for (int32_t j = e; j <= count; ++j) {
    const int32_t k = Marker(j);
    if (k != 0 && k != n) break;
    if (k == n) ++faces;
    last = j;
  }
  return last;
}

bool Horizontal(const Vector3& v) { return std::fabs(v.z) < 0.001; }

// Surface contact: the contact lies on a face of the member or is a square cut.
void SurfaceContact(const MemberAxes& m, const MemberAxes& c, int32_t part) {
  if (ParallelEither(c.W, m.V) || ParallelEither(c.W, m.U)) {
    if (Horizontal(c.V) && Horizontal(m.V)) {
      ConvertLinkedProcessings(m.Row, c.Row, part, 0);
    } else {
      OpCode = 1, OpArg1 = static_cast<float>(m.Row), OpArg2 = static_cast<float>(c.Row);
      RefreshMemberProcessings();
      OpArg4 = 0;
      ConvertLinkedProcessings(m.Row, c.Row, part, 1);
    }
  } else if (ParallelEither(m.W, c.V)) {
    if (Horizontal(m.V) && Horizontal(c.V)) {
      ConvertLinkedProcessings(m.Row, c.Row, part, 0);
    } else {
      OpCode = 1, OpArg1 = static_cast<float>(m.Row), OpArg2 = static_cast<float>(c.Row);
      RefreshMemberProcessings();
      if (OpArg4 == 0 || m.Kind == 20 || m.Kind == 30 || m.Kind == 50) ConvertLinkedProcessings(m.Row, c.Row, part, 1);
    }
  }
}

void StorePlacement(PartPlacement& r, const MemberAxes& a) {
  const float p[3] = {static_cast<float>(a.S.x), static_cast<float>(a.S.y), static_cast<float>(a.S.z)};
  const float w[3] = {static_cast<float>(a.W.x), static_cast<float>(a.W.y), static_cast<float>(a.W.z)};
  const float v[3] = {static_cast<float>(-a.V.x), static_cast<float>(-a.V.y), static_cast<float>(-a.V.z)};
  const float u[3] = {static_cast<float>(a.U.x), static_cast<float>(a.U.y), static_cast<float>(a.U.z)};
  SetPartPlacement(r, p, w, v, u);
}

// Inner contact: the contact member cuts into the member's body (entries first to last).
void InnerContact(BirdsmouthCall& call, const MemberAxes& m, const MemberAxes& c, int32_t part, int32_t first,
                  int32_t last) {
  OpCode = 1, OpArg1 = static_cast<float>(m.Row), OpArg2 = static_cast<float>(c.Row);
  RefreshMemberProcessings();
  const bool joint = OpArg4 == 1;
  if (joint || ParallelEither(c.W, m.V)) {
    if (Horizontal(m.V) && Horizontal(c.V)) {
      if (std::fabs(Dot(m.W, c.W)) < 0.001) ConvertLinkedProcessings(m.Row, c.Row, part, 0);
    } else if (!joint) {
      ConvertLinkedProcessings(m.Row, c.Row, part, 1);
    }
    return;
  }
  const int32_t type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  if (type == 7 || type == 8) {
    OpCode = 1;
    OpArg1 = static_cast<float>(m.f), OpArg2 = static_cast<float>(m.g);
    OpArg3 = static_cast<float>(c.f), OpArg4 = static_cast<float>(c.g);
    OpArg5 = static_cast<float>(first), OpArg6 = static_cast<float>(last);
    OpArg7 = static_cast<float>(part), OpArg8 = -1;
    StorePlacement(PartPlacementRecord[0], m);
    StorePlacement(PartPlacementRecord[1], c);
    ConvertFaceOutlinesByComponent();
    if (OpArg1 == 1) return;
  }
  if (std::fabs(Dot(m.W, c.W)) > 0.2 && std::fabs(Dot(m.W, c.V)) < 0.0001 && std::fabs(Dot(c.W, m.V)) < 0.0001 &&
      !((m.Kind == 170 || m.Kind == 171) && (c.Kind == 170 || c.Kind == 171)))
    return;
  ComputeBirdsmouth(call, m, c, part, first, last);
}

// True when some other member's plan box meets member m's plan outline widened by reach.
bool AnyMemberNear(int32_t m, double reach) {
  const auto& t = ElementTable;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (int32_t r = m; r <= m + 6; r += 2) {
    x0 = std::min({x0, static_cast<double>(t.X1[r]), static_cast<double>(t.X2[r])});
    x1 = std::max({x1, static_cast<double>(t.X1[r]), static_cast<double>(t.X2[r])});
    y0 = std::min({y0, static_cast<double>(t.Y1[r]), static_cast<double>(t.Y2[r])});
    y1 = std::max({y1, static_cast<double>(t.Y1[r]), static_cast<double>(t.Y2[r])});
  }
  x0 -= reach, y0 -= reach, x1 += reach, y1 += reach;
  std::vector<int32_t> heads;
  MembersNear(x0, y0, x1, y1, heads);
  // The index answers by cells; each answer's two top edges are tested here.
  return std::any_of(heads.begin(), heads.end(), [&](int32_t h) {
    if (h == m || !t.IsRow(static_cast<int64_t>(h) + 2)) return false;
    const double hx0 = std::min({t.X1[h], t.X2[h], t.X1[h + 2], t.X2[h + 2]});
    const double hx1 = std::max({t.X1[h], t.X2[h], t.X1[h + 2], t.X2[h + 2]});
    const double hy0 = std::min({t.Y1[h], t.Y2[h], t.Y1[h + 2], t.Y2[h + 2]});
    const double hy1 = std::max({t.Y1[h], t.Y2[h], t.Y1[h + 2], t.Y2[h + 2]});
    return hx0 <= x1 && hx1 >= x0 && hy0 <= y1 && hy1 >= y0;
  });
}

}  // namespace birdsmouth_detail

double MemberSectionReach() {
  const auto& t = ElementTable;
  double reach = 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
    if (h > 2 && t.IsRow(static_cast<int64_t>(h) + 1) && t.Kind[h + 1] == -1)
      reach = std::max(reach, std::hypot(static_cast<double>(t.Z1[h - 2]), static_cast<double>(t.Z2[h - 2])));
    return true;
  });
  return reach;
}

void ResetBirdsmouthState() { BirdsmouthReach = -1; }

void ConvertBirdsmouths() {
  using namespace birdsmouth_detail;
  const int32_t m = VbRoundInt32(OpCode);
  const int32_t part = VbRoundInt32(OpArg9);
  const int32_t only = VbRoundInt32(OpArg1);
  auto& t = ElementTable;
  if (m < 1 || !t.IsRow(static_cast<int64_t>(m) + 7)) return;
  // Its body lies within its plan outline; another member's body lies within the box of its two top
  // edges widened by its section diagonal, which the reach bounds.
  if (BirdsmouthReach >= 0 && !AnyMemberNear(m, BirdsmouthReach + 0.01)) return;
  const MemberAxes self = ReadAxes(m);
  int32_t tail = 0;
  CollectMemberParts(m, 10, 0, tail);
  // The clip planes: the four long faces, then the two ends.
  int32_t cursor = ClipPlaneStart;
  CutPlaneFirst = ClipPlaneStart;
  PutPlane(cursor, self.S, self.V);
  PutPlane(cursor, self.S - self.f * self.V, -self.V);
  PutPlane(cursor, self.S, self.U);
  PutPlane(cursor, self.S - self.g * self.U, -self.U);
  if (m < 7) return;
  if (t.IsRef(m - 6) && t.Kind[m - 6] == 271) {
    PutPlane(cursor, self.S, -self.W);
    PutPlane(cursor, self.E, self.W);
  } else {
    const double s = t.IsRef(m - 4) ? -t.Param[m - 4] / 10000.0 : 0.0;
    const double length = t.IsRef(m - 3) ? t.Z1[m - 3] : 0.0;
    PutPlane(cursor, self.S - s * self.W, -self.W);
    PutPlane(cursor, self.S + (length - s) * self.W, self.W);
  }
  const int32_t lastPlane = cursor - 1;
  if (RecordList.C.size() < 2) RecordList.C.resize(2);
  InsertMode = 12;
  RecordList.C[1] = m;
  BuildMemberFaces(m, 9);
  CutPlaneFirst = ClipPlaneStart;
  CutPlaneLast = lastPlane;
  FaceCollectionCount = 1;
  BuildMemberFaces(m, 13);
  InsertMode = 0;
  RecordList.C[1] = 0;
  const int32_t count = FaceCollectionCount - 1;
  if (FaceCollectionCount < 3) return;
  BirdsmouthCall call;
  int32_t e = 1;
  while (e <= count) {
    const int32_t n = Marker(e);
    if (n == 0 || (only > 0 && n != only) || n == m) {
      ++e;
      continue;
    }
    Vector3 p[3];
    Vector3 q{};
    if (!ProbePlane(e, count, p, q)) {
      ++e;
      continue;
    }
    if ((ParallelEither(q, self.U) || ParallelEither(q, self.V)) && InnerPlane(m, self.f, p)) {
      ++e;
      continue;
    }
    OpArg1 = static_cast<float>(m), OpArg2 = static_cast<float>(n);
    if (HasJointPairWithMember()) {
      ++e;
      continue;
    }
    bool inner = InnerPlane(m, self.f, p);
    int32_t faces = 0;
    const int32_t last = RunEnd(e, count, n, faces);
    if (!inner && faces > 2) {
      int32_t second = 0;
      for (int32_t j = e + 1, seen = 1; j <= last; ++j) {
        if (Marker(j) == n && ++seen == 2) {
          second = j;
          break;
        }
      }
      if (second > 0 && ProbePlane(second, count, p, q)) inner = InnerPlane(m, self.f, p);
    }
    const MemberAxes other = ReadAxes(n);
    if (inner) InnerContact(call, self, other, part, e, last);
    else SurfaceContact(self, other, part);
    e = last + 1;
  }
}

}  // namespace vovida
