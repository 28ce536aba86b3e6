#include "geometry/member_faces.h"

#include <cmath>

#include "base/param_block.h"
#include "geometry/face_cut.h"
#include "geometry/face_list.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"

namespace vovida {

void BuildModelFaces(int32_t member, int32_t mode);
void BuildMemberCutOutlines(int32_t h, int32_t mode);
void BuildFacesAroundMember(int32_t h);

namespace member_faces_detail {

inline constexpr double Eps = 0.0001;
inline constexpr int32_t PlaneScratch = 1000;   // plane coordinates of the polygon, 1001 onward
inline constexpr int32_t ClippedScratch = 2000; // the clipped polygon, 2001 onward

Vector3 Point(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }
void SetPoint(int32_t i, const Vector3& p) {
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
}

// The normal of the face through its first points, skipping a repeated second or third point.
int FacePlane(int32_t count, Vector3& pa, Vector3& n) {
  pa = Point(1);
  const int32_t k = (Length(Point(2) - pa) < 0.001 && count > 3) ? 3 : 2;
  const int32_t third = (Length(Point(k + 1) - Point(k)) < 0.001 && k + 1 < count) ? k + 2 : k + 1;
  // A polygon without a third point has no plane.
  if (third > count) return 1;
  return PlaneNormal(pa, Point(k), Point(third), n);
}

// The point where the line A B meets the face plane through pa with normal n, as the line-plane
// primitive finds it on the face's own three points (whose normal n is); x is left as it is when
// the line runs along the plane.
void MeetFacePlane(const Vector3& pa, const Vector3& n, const Vector3& a, const Vector3& b, Vector3& x) {
  const double s1 = Dot(n, pa - a), s2 = Dot(n, pa - b);
  if (std::fabs(s1 - s2) < LinePlaneTolerance) return;
  const double q = s1 - s2;
  x = {a.x + s1 * (b.x - a.x) / q, a.y + s1 * (b.y - a.y) / q, a.z + s1 * (b.z - a.z) / q};
}

// Clips the polygon by one plane; returns false when the face is dropped (count 0 then).
// status receives the plane flag of the computation (2: parallel, decided whole).
bool ClipByPlane(int32_t p, int32_t member, int32_t mode, Vector3& n, int& status) {
  auto& b = PointBuffer;
  const int32_t count = b.Count;
  Vector3 pa;
  status = FacePlane(count, pa, n);
  if (status == 1) {
    b.Count = 0;
    return false;
  }
  const Vector3 l{b.X[p], b.Y[p], b.Z[p]};
  const Vector3 d{b.Code[p], b.Attr1[p], b.Attr2[p]};
  Vector3 e1;
  const int f = PlaneNormal(d, Vector3{}, n, e1);
  if (f == 1 || f == 2) {
    // The face is parallel to the plane: kept or removed whole.
    const double s = Dot(l - pa, d);
    double t = 0.00001;
    if (mode == 3 && member > 0 && ElementTable.IsRow(member) && ElementTable.Kind[member] == ElementKind::Rafter)
      t = 0.0002;
    if (s < -t) {
      b.Count = 0;
      return false;
    }
    status = 2;
    return true;
  }
  Vector3 u, e2;
  PlaneNormal(e1, Vector3{}, d, u);
  PlaneNormal(e1, Vector3{}, n, e2);
  Vector3 x1 = l, x2 = l - d;
  MeetFacePlane(pa, n, l, l + u, x1);
  MeetFacePlane(pa, n, l - d, l - d + u, x2);
  if (Dot(x1 - x2, e2) < 0) e2 = -e2;

  // Plane coordinates: c along the cut line, a across it (positive on the kept side).
  for (int32_t i = 1; i <= count + 1; ++i) {
    const Vector3 q = Point(i <= count ? i : 1);
    b.Code[PlaneScratch + i] = static_cast<float>(Dot(x1 - q, e1));
    b.Attr1[PlaneScratch + i] = static_cast<float>(Dot(x1 - q, e2));
  }
  auto c = [&](int32_t i) { return static_cast<double>(b.Code[PlaneScratch + i]); };
  auto a = [&](int32_t i) { return static_cast<double>(b.Attr1[PlaneScratch + i]); };
  int32_t m = 0;
  auto write = [&](double cc, double aa) {
    ++m;
    b.Code[ClippedScratch + m] = static_cast<float>(cc);
    b.Attr1[ClippedScratch + m] = static_cast<float>(aa);
  };
  bool open = false, firstWritten = false;
  if (a(1) > -Eps && !(a(1) < Eps && a(count) < Eps)) {
    write(c(1), a(1));
    open = firstWritten = true;
  }
  for (int32_t k2 = 2; k2 <= count + 1; ++k2) {
    const bool closing = k2 == count + 1;
    const double a0 = a(k2 - 1), a1 = a(k2);
    const bool mayWriteK = !closing || !firstWritten;
    if (a0 < Eps && a1 < Eps) {
      open = false;
    } else if (!(a0 > -Eps && a1 > -Eps)) {
      write(c(k2 - 1) - (c(k2 - 1) - c(k2)) * a0 / (a0 - a1), 0);
      if (!open) {
        open = true;
        if (mayWriteK) write(c(k2), a1);
      } else if (a1 > -Eps && mayWriteK) {
        write(c(k2), a1);
      }
    } else {
      if (!open) {
        write(c(k2 - 1), a0);
        open = true;
      }
      if (mayWriteK) write(c(k2), a1);
    }
  }
  for (int32_t i = 1; i <= m; ++i) {
    const double cc = b.Code[ClippedScratch + i], aa = b.Attr1[ClippedScratch + i];
    SetPoint(i, x1 - cc * e1 - aa * e2);
  }
  b.Count = m;
  return m > 0;
}

// Machining mode: the face cut by the parts of the machined member, in its own coordinates.
void ClipByParts() {
  auto& b = PointBuffer;
  const Vector3 o{MemberFrame.OriginX, MemberFrame.OriginY, MemberFrame.OriginZ};
  const Vector3 w{MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  const Vector3 v{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  const Vector3 u{MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  for (int32_t i = 1; i <= b.Count; ++i) {
    const Vector3 q = Point(i) - o;
    b.Code[i] = static_cast<float>(Dot(w, q));
    b.Attr1[i] = static_cast<float>(Dot(v, q));
    b.Attr2[i] = static_cast<float>(Dot(u, q));
  }
  double width = 0.1, height = 0.2;
  const int32_t machined = RecordList.C.size() > 1 ? RecordList.C[1] : 0;
  if (machined > 2 && ElementTable.IsRow(machined)) {
    width = ElementTable.Z1[machined - 2];
    height = ElementTable.Z2[machined - 2];
  }
  for (int32_t k = 1; k <= PartListCount; ++k) {
    if (b.Count < 2) {
      b.Count = 0;
      break;
    }
    OpArg3 = static_cast<float>(k);
    int32_t r = ElementTable.Mark[k];
    ComputeMemberBody3D(r, width, height, 0);
  }
  for (int32_t i = 1; i <= b.Count; ++i) {
    SetPoint(i, o + static_cast<double>(b.Code[i]) * w + static_cast<double>(b.Attr1[i]) * v +
                    static_cast<double>(b.Attr2[i]) * u);
  }
}

void PutCollected(int32_t e, const Vector3& p) {
  PointBuffer.Attr3[e] = static_cast<float>(p.x);
  PointBuffer.Attr4[e] = static_cast<float>(p.y);
  PointBuffer.Attr5[e] = static_cast<float>(p.z);
}

void AppendToCollection(int32_t member, int32_t mode, const Vector3& n) {
  auto& b = PointBuffer;
  // The face needs its head, its points and the closing entry.
  if (static_cast<int64_t>(FaceCollectionCount) + b.Count + 2 > PointBufferLast()) return;
  int32_t e = ++FaceCollectionCount;
  const Vector3 first = Point(1);
  PutCollected(e, first);
  EdgeList.Index[e] = member;
  EdgeList.Flags[e] = mode == 31 ? 1 : 0;
  if (e < FaceNormalLast) {
    const double s = OpFlag1 != 0 ? -1.0 : 1.0;
    FaceNormal.X[e] = static_cast<float>(s * n.x);
    FaceNormal.Y[e] = static_cast<float>(s * n.y);
    FaceNormal.Z[e] = static_cast<float>(s * n.z);
  }
  Vector3 last{};
  for (int32_t i = 1; i <= b.Count; ++i) {
    const Vector3 p = Point(i);
    if (i > 1 && Length(p - last) <= 0.0001) continue;
    e = ++FaceCollectionCount;
    PutCollected(e, p);
    EdgeList.Index[e] = 0;
    EdgeList.State[e] = 1;
    last = p;
  }
  e = ++FaceCollectionCount;
  PutCollected(e, first);
  EdgeList.Index[e] = 0;
}

void ClipAndCollect(int32_t member, int32_t mode) {
  auto& b = PointBuffer;
  Vector3 n{};
  int status = 0;
  const int64_t last = CutPlaneLast;
  for (int64_t p = CutPlaneFirst; p <= last; ++p) {
    if (b.Count <= 1) {
      b.Count = 0;
      break;
    }
    if (p < 0 || p > PointBufferLast()) break;
    if (!ClipByPlane(static_cast<int32_t>(p), member, mode, n, status)) break;
  }
  if (b.Count > 0 && InsertMode == 12) ClipByParts();
  if (b.Count > 0) AppendToCollection(member, mode, n);
}

// The box corners of member h, each row read by its own swap flag.
struct Box {
  Vector3 a0, a1, b0, b1, c0, c1, d0, d1;
  Vector3 f0a, f0b, f1a, f1b;
  bool startFolded = false, endFolded = false;
};

Vector3 First(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]}; }
Vector3 Second(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]}; }
bool SamePlan(const Vector3& p, const Vector3& q) {
  return std::fabs(p.x - q.x) <= 0.001 && std::fabs(p.y - q.y) <= 0.001;
}

Box ReadBox(int32_t h) {
  const auto& t = ElementTable;
  Box x;
  const bool lying = std::fabs(t.X1[h] - t.X2[h]) > 0.001 || std::fabs(t.Y1[h] - t.Y2[h]) > 0.001;
  if (lying) {
    // Head and C: Param nonzero means the second point is the start; B and D: Param nonzero
    // means the first point is the start.
    auto startEnd = [&](int32_t r, bool startIsSecond, Vector3& s, Vector3& e) {
      s = startIsSecond ? Second(r) : First(r);
      e = startIsSecond ? First(r) : Second(r);
    };
    startEnd(h, t.Param[h] != 0, x.a0, x.a1);
    startEnd(h + 2, t.Param[h + 2] == 0, x.b0, x.b1);
    startEnd(h + 4, t.Param[h + 4] != 0, x.c0, x.c1);
    startEnd(h + 6, t.Param[h + 6] == 0, x.d0, x.d1);
    auto fold = [&](int32_t r, Vector3& fa, Vector3& fb) {
      fa = t.Param[r] == 1 ? First(r) : Second(r);
      fb = t.Param[r] == 1 ? Second(r) : First(r);
    };
    fold(h + 7, x.f0a, x.f0b);
    fold(h + 5, x.f1a, x.f1b);
    x.startFolded = !(SamePlan(x.f0a, x.d0) || SamePlan(x.f0b, x.d0));
    x.endFolded = !(SamePlan(x.f1a, x.c1) || SamePlan(x.f1b, x.c1));
  } else {
    // A standing member, read crosswise.
    auto pick = [&](int32_t r, bool firstWhen, Vector3& p, Vector3& other) {
      p = firstWhen ? First(r) : Second(r);
      other = firstWhen ? Second(r) : First(r);
    };
    pick(h, t.Param[h] != 0, x.a0, x.c0);
    pick(h + 2, t.Param[h + 2] == 1, x.d0, x.b0);
    pick(h + 4, t.Param[h + 4] == 0, x.c1, x.a1);
    pick(h + 6, t.Param[h + 6] == 1, x.d1, x.b1);
  }
  return x;
}

void EmitFace(int32_t h, std::initializer_list<const Vector3*> pts) {
  int32_t i = 0;
  for (const Vector3* p : pts) SetPoint(++i, *p);
  PointBuffer.Count = i;
  BuildMemberFaces(h, 3);
}

}  // namespace member_faces_detail

void BuildMemberFaces(int32_t member, int32_t mode) {
  switch (mode) {
    case 3:
    case 31:
      member_faces_detail::ClipAndCollect(member, mode);
      break;
    case 1:
    case 11:
    case 51:
      BuildModelFaces(member, mode);
      break;
    case 13:
      BuildFacesAroundMember(member);
      break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 14:
      BuildMemberCutOutlines(member, mode);
      break;
    default:
      break;
  }
}

void AddMemberBoxFaces(int32_t h, bool withFlags) {
  using namespace member_faces_detail;
  if (h < 1 || !ElementTable.IsRow(static_cast<int64_t>(h) + 7)) return;
  const Box x = ReadBox(h);
  auto flag = [&](int16_t f) {
    if (withFlags) OpFlag1 = f;
  };
  if (x.startFolded) {
    flag(-1);
    EmitFace(h, {&x.a0, &x.b0, &x.f0b, &x.f0a});
    flag(0);
    EmitFace(h, {&x.f0b, &x.f0a, &x.c0, &x.d0});
  } else {
    flag(-1);
    EmitFace(h, {&x.a0, &x.b0, &x.d0, &x.c0});
  }
  if (x.endFolded) {
    flag(0);
    EmitFace(h, {&x.a1, &x.b1, &x.f1b, &x.f1a});
    flag(-1);
    EmitFace(h, {&x.f1b, &x.f1a, &x.c1, &x.d1});
  } else {
    flag(0);
    EmitFace(h, {&x.a1, &x.b1, &x.d1, &x.c1});
  }
  flag(-1);
  EmitFace(h, {&x.a0, &x.a1, &x.b1, &x.b0});
  flag(-1);
  EmitFace(h, {&x.d0, &x.d1, &x.c1, &x.c0});
  // Sides C-A and B-D with the fold points where the ends are folded.
  const Vector3* ca[6];
  int32_t n = 0;
  ca[n++] = &x.c0;
  ca[n++] = &x.c1;
  if (x.endFolded) ca[n++] = &x.f1a;
  ca[n++] = &x.a1;
  ca[n++] = &x.a0;
  if (x.startFolded) ca[n++] = &x.f0a;
  for (int32_t i = 0; i < n; ++i) SetPoint(i + 1, *ca[i]);
  PointBuffer.Count = n;
  flag(-1);
  BuildMemberFaces(h, 3);
  n = 0;
  ca[n++] = &x.b0;
  ca[n++] = &x.b1;
  if (x.endFolded) ca[n++] = &x.f1b;
  ca[n++] = &x.d1;
  ca[n++] = &x.d0;
  if (x.startFolded) ca[n++] = &x.f0b;
  for (int32_t i = 0; i < n; ++i) SetPoint(i + 1, *ca[i]);
  PointBuffer.Count = n;
  flag(-1);
  BuildMemberFaces(h, 3);
}

bool HasStoredFaces(int32_t h) {
  const auto& t = ElementTable;
  return h > 6 && t.IsRow(static_cast<int64_t>(h) + 7) && t.Kind[h - 6] == MemberAxisKind && t.Owner[h + 7] > h + 7;
}

void AddMemberStoredFaces(int32_t h, bool skipMarked, bool withAttributes) {
  using namespace member_faces_detail;
  const auto& t = ElementTable;
  int32_t r = t.Owner[h + 7];
  int32_t count = 0;
  bool skipping = false;
  int32_t firstRow = 0;
  auto finish = [&]() {
    if (skipping) return;
    PointBuffer.Count = count;
    const int32_t before = FaceCollectionCount;
    if (withAttributes) OpFlag1 = 0;
    BuildMemberFaces(h, 3);
    if (withAttributes && FaceCollectionCount > before && before < 19999 && firstRow > 0) {
      const int32_t head = before + 1;
      if (IsFaceListRow(head)) {
        FaceList.X[head] = t.Angle[firstRow];
        FaceList.Y[head] = static_cast<float>(t.Param[firstRow] / 10000.0);
        FaceList.Z[head] = static_cast<float>(t.Ref[firstRow] / 10000.0);
      }
    }
  };
  for (int32_t steps = 0; steps < 2000; ++steps) {
    if (r < 4 || !t.IsRow(r) || !BelongsToMember(r, h)) break;
    if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
    // The polygon may not outgrow the scratch zones of the clipping.
    switch (t.SubCode[r]) {
      case MemberSubRowCode::FaceFirstRow:
        count = 0;
        firstRow = r;
        skipping = skipMarked && t.Code[r] == 117;
        SetPoint(++count, First(r));
        SetPoint(++count, Second(r));
        break;
      case MemberSubRowCode::FaceNextRow:
        if (count + 2 < 999) {
          SetPoint(++count, First(r));
          SetPoint(++count, Second(r));
        }
        break;
      case MemberSubRowCode::FaceLastPoint:
        if (count + 1 < 999) SetPoint(++count, First(r));
        finish();
        break;
      case MemberSubRowCode::FaceLastPair:
        if (count + 2 < 999) {
          SetPoint(++count, First(r));
          SetPoint(++count, Second(r));
        }
        finish();
        break;
      default:
        break;
    }
    r = t.Owner[r];
  }
}

void ProjectFaceCollection(bool moveNormals) {
  auto& b = PointBuffer;
  const Vector3 e{OpPoint1X, OpPoint1Y, OpPoint1Z};
  const Vector3 d{OpPoint2X, OpPoint2Y, OpPoint2Z};
  Vector3 r{OpPoint3X, OpPoint3Y, OpPoint3Z};
  if (std::fabs(r.x) < 0.001 && std::fabs(r.y) < 0.001 && std::fabs(r.z) < 0.001) {
    const Vector3 q = (std::fabs(d.x) < 0.001 && std::fabs(d.y) < 0.001) ? Vector3{0, -10, 0} : Vector3{0, 0, 10};
    PlaneNormal(d, Vector3{}, q, r);
  }
  Vector3 tt{};
  PlaneNormal(d, r, Vector3{}, tt);
  for (int32_t i = 1; i < FaceCollectionCount && i < PointBufferLast(); ++i) {
    const Vector3 q{b.Attr3[i + 1], b.Attr4[i + 1], b.Attr5[i + 1]};
    b.X[i] = static_cast<float>(q.x);
    b.Y[i] = static_cast<float>(q.y);
    b.Attr2[i] = static_cast<float>(q.z);
    b.Attr3[i] = static_cast<float>(Dot(q - e, r));
    b.Attr4[i] = static_cast<float>(Dot(e - q, tt));
    b.Z[i] = static_cast<float>(Dot(e - q, d));
    b.Attr5[i] = static_cast<float>(EdgeList.Index[i + 1]);
    if (moveNormals && i < 19999 && EdgeList.Index[i + 1] != 0) {
      FaceNormal.X[i] = FaceNormal.X[i + 1];
      FaceNormal.Y[i] = FaceNormal.Y[i + 1];
      FaceNormal.Z[i] = FaceNormal.Z[i + 1];
    }
  }
}

void BuildModelFaces(int32_t member, int32_t mode) {
  using namespace member_faces_detail;
  const auto& t = ElementTable;
  const int32_t head = OverlayTable.MemberChainHead[2], tail = OverlayTable.MemberChainTail[2];
  if (mode == 11) {
    PointBuffer.Count = 0;
    const double z0 = std::fabs(ViewDistance) > 900 ? 0.0 : ViewDistance;
    int32_t e = 1;
    WalkChain(head, tail, [&](int32_t r) {
      if (r <= 3 || t.State[r] <= 0) return true;
      const int32_t k = t.Kind[r];
      if (k != 2 && (k < 5 || k > 8)) return true;
      if (e + 2 > PointBufferLast()) return false;
      PutCollected(++e, {t.X1[r], t.Y1[r], k == 2 ? z0 : t.Z1[r]});
      EdgeList.Index[e] = r;
      PutCollected(++e, {t.X2[r], t.Y2[r], k == 2 ? z0 : t.Z2[r]});
      EdgeList.Index[e] = 0;
      return true;
    });
    FaceCollectionCount = e;
  } else {
    static constexpr int32_t kinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 170, 171, 185, 187};
    WalkChain(head, tail, [&](int32_t h) {
      if (h <= 7 || !IsMemberHead(h)) return true;
      if (mode == 1 ? t.State[h] <= 0 : t.State[h] < -2) return true;
      bool taken = false;
      for (int32_t k : kinds) taken = taken || t.Kind[h] == k;
      if (!taken) return true;
      if (HasStoredFaces(h)) {
        if (!(InsertMode == 12 && h == member)) AddMemberStoredFaces(h, false, false);
      } else {
        AddMemberBoxFaces(h, false);
      }
      return true;
    });
    if (InsertMode == 19 && PlanMode == 1 && CurrentOverlay == 170) {
      OpCode = 1;
      up::Draw3DShapeOps();
    }
  }
  if (FaceCollectionCount > 2) ProjectFaceCollection(false);
}

void ResetMemberFacesState() {
  CutPlaneFirst = CutPlaneLast = 0;
  FaceCollectionCount = 0;
  // Fresh zero memory: the normals cost nothing until faces are collected.
  platform::ResetZeroColumn(FaceNormal.X, FaceNormalLast);
  platform::ResetZeroColumn(FaceNormal.Y, FaceNormalLast);
  platform::ResetZeroColumn(FaceNormal.Z, FaceNormalLast);
}

}  // namespace vovida
