// Members in space: the update of a member with an axis row from its corners (its axis row, end
// faces and body recomputed), and the rebuild of any member as a member in space whose end cuts
// become end faces, with its links, processings and outline rows moved to the new block.
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/annotation_follow.h"
#include "geometry/change_member.h"
#include "geometry/cut_planes.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_change_parts.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_space_detail {

Vector3 V(const MemberCorner& c) { return {c.x, c.y, c.z}; }

// One plane face (MemberSubRowOps) through three points with a point outside.
void PlaneFace(int32_t n, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& out, int32_t mode,
               int32_t& tail) {
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int16_t flag = 0;
  MemberSubRowOps(n, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, out.x, out.y, out.z, v1, v2, v3, v4, v5, flag,
                  mode, tail);
  MemberCutState = flag;
}

// The two planes of a cut end; plane B alone follows when only plane A was written.
void CutFaces(int32_t n, const Vector3 (&a)[3], const Vector3& outA, const Vector3 (&b)[3], const Vector3& outB,
              int32_t selector, int32_t faceMode, int32_t& tail) {
  int16_t flag = 0;
  IntersectPlanesChecked(n, a[0].x, a[0].y, a[0].z, a[1].x, a[1].y, a[1].z, a[2].x, a[2].y, a[2].z, outA.x, outA.y,
                         outA.z, b[0].x, b[0].y, b[0].z, b[1].x, b[1].y, b[1].z, b[2].x, b[2].y, b[2].z, outB.x,
                         outB.y, outB.z, flag, selector, tail);
  MemberCutState = flag;
  if (flag == 1) PlaneFace(n, b[0], b[1], b[2], outB, faceMode, tail);
}

// The end faces of member n (start, then far end). p: P1 to P8 with their heights; u the unit
// axis. update: the rewrite of the 3D update (spare rows first), else appended.
void EndFaces(int32_t n, const MemberCorner (&p)[9], const Vector3& u, bool update, bool pairOtherWay,
              int32_t& tail) {
  const int32_t faceMode = update ? 4 : 1;
  const int32_t selector = update ? 4 : 0;
  const Vector3 p1 = V(p[1]), p2 = V(p[2]), p3 = V(p[3]), p4 = V(p[4]);
  const Vector3 p5 = V(p[5]), p6 = V(p[6]), p7 = V(p[7]), p8 = V(p[8]);
  if (WorkLong19 == 1) {
    const Vector3 c{SegA.X, SegA.Y, SegA.Z};
    OpArg15 = static_cast<float>(p1.x), OpArg16 = static_cast<float>(p1.y), OpArg17 = static_cast<float>(p1.z + 1);
    if (pairOtherWay) {
      CutFaces(n, {p1, p5, c}, p5 - u, {p4, p8, c}, p5 - u, selector, faceMode, tail);
    } else {
      CutFaces(n, {p1, p4, c}, p1 - u, {p5, p8, c}, p5 - u, selector, faceMode, tail);
    }
  } else {
    PlaneFace(n, p1, p4, p5, p1 - u, faceMode, tail);
  }
  if (WorkLong21 == 1) {
    const Vector3 c{SegProjA.X, SegProjA.Y, SegDepth};
    OpArg15 = static_cast<float>(p2.x), OpArg16 = static_cast<float>(p2.y), OpArg17 = static_cast<float>(p2.z + 1);
    if (pairOtherWay) {
      CutFaces(n, {p2, p6, c}, p2 + u, {p3, p7, c}, p3 + u, selector, faceMode, tail);
    } else {
      CutFaces(n, {p2, p3, c}, p2 + u, {p6, p7, c}, p2 + u, selector, faceMode, tail);
    }
  } else {
    PlaneFace(n, p2, p3, p6, p2 + u, faceMode, tail);
  }
}

void RebuildBody(int32_t n) {
  int32_t tail = n + 7;
  CollectMemberParts(n, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(n, 0, 0, tail);
}

// The corners of a frame read: P1, P2 and the six others with their CutPoint heights.
void CornersOf(const MemberFrameArgs& f, MemberCorner (&p)[9]) {
  p[1] = {f.A0X, f.A0Y, f.A0Z};
  p[2] = {f.A1X, f.A1Y, f.A1Z};
  p[3] = {f.B1X, f.B1Y, CutPoint.X1};
  p[4] = {f.B0X, f.B0Y, CutPoint.Y1};
  p[5] = {f.C0X, f.C0Y, CutPoint.Z1};
  p[6] = {f.C1X, f.C1Y, CutPoint.X2};
  p[7] = {f.D1X, f.D1Y, CutPoint.Y2};
  p[8] = {f.D0X, f.D0Y, CutPoint.Z2};
}

// Deletes the chain of outline sub-rows hanging from the anchor row, with its annotations.
void DropOutlineChain(int32_t n, int32_t anchor, int32_t limit) {
  auto& t = ElementTable;
  int32_t r = t.Owner[anchor];
  for (int32_t i = 0; i < limit && r > 0 && t.IsRow(r) && r + t.Kind[r] == n; ++i) {
    const int32_t next = t.Owner[r];
    EditRangeFirst = r;
    EditRangeLast = n;
    int32_t row = r;
    UpdateAttachedAnnotations(row, 0, 0, 0);
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
    t.Owner[r] = 0;
    r = next;
  }
}

}  // namespace member_space_detail

void UpdateMemberInSpace(int32_t n, CreateMemberArgs& a, const MemberCorner (&given)[9]) {
  using namespace member_space_detail;
  auto& t = ElementTable;
  Member3DUpdateFlag = 0;
  MemberCorner p[9];
  for (int k = 1; k <= 8; ++k) p[k] = given[k];
  const float cz[6] = {CutPoint.X1, CutPoint.Y1, CutPoint.Z1, CutPoint.X2, CutPoint.Y2, CutPoint.Z2};
  for (int k = 3; k <= 8; ++k) p[k].z = cz[k - 3];
  OpPoint1X = static_cast<float>(p[1].x), OpPoint1Y = static_cast<float>(p[1].y), OpPoint1Z = static_cast<float>(p[1].z);
  OpPoint2X = static_cast<float>(p[2].x), OpPoint2Y = static_cast<float>(p[2].y), OpPoint2Z = static_cast<float>(p[2].z);
  if (std::fabs(p[1].x - p[2].x) < 0.0001 && std::fabs(p[1].y - p[2].y) < 0.0001) {
    OpPoint3X = static_cast<float>(p[4].x), OpPoint3Y = static_cast<float>(p[4].y), OpPoint3Z = CutPoint.Y1;
  } else {
    OpPoint3X = static_cast<float>(p[5].x), OpPoint3Y = static_cast<float>(p[5].y), OpPoint3Z = CutPoint.Z1;
  }
  OpArg2 = cz[0], OpArg3 = cz[1], OpArg4 = cz[2], OpArg5 = cz[3], OpArg6 = cz[4], OpArg7 = cz[5];
  OpArg8 = static_cast<float>(n);
  const Vector3 s{OpPoint1X, OpPoint1Y, OpPoint1Z}, e{OpPoint2X, OpPoint2Y, OpPoint2Z};
  const Vector3 o{OpPoint3X, OpPoint3Y, OpPoint3Z};
  if (Length(e - s) < 0.001) return;
  const Vector3 u = Unit(e - s);
  const int32_t ax = n - 6;
  UndoSaveRecord(ax);
  t.X1[ax] = OpPoint1X, t.Y1[ax] = OpPoint1Y, t.Z1[ax] = OpPoint1Z;
  t.X2[ax] = static_cast<float>(u.x), t.Y2[ax] = static_cast<float>(u.y), t.Z2[ax] = static_cast<float>(u.z);
  double roll = 0;
  if (!(std::fabs(o.x) < 0.0001 && std::fabs(o.y) < 0.0001 && std::fabs(o.z) < 0.0001)) {
    if (std::fabs(t.X2[ax]) < 0.0001 && std::fabs(t.Y2[ax]) < 0.0001) {
      roll = SegmentAngle(s.x, s.y, o.x, o.y);
    } else {
      Vector3 nrm{};
      MemberCutState = 0;
      MemberCutState = static_cast<int16_t>(PlaneNormal(s, e, o, nrm));
      if (MemberCutState < 1) {
        const Vector3 h1 = Unit(Cross(u, nrm));
        Vector3 s0{};
        PlaneNormal(s, e, s - Vector3{0, 0, 10}, s0);
        const Vector3 h0 = Unit(Cross(u, s0));
        roll = SegmentAngle(0.0, 0.0, Dot(h1, h0), -Dot(h1, s0));
      }
    }
  }
  t.Angle[ax] = static_cast<float>(roll);
  int32_t tail = n + 7;
  CollectMemberParts(n, 11, 0, tail);
  for (int32_t i = 1; i <= PartListCount; ++i) t.State[t.Mark[i]] = StateDeleted;
  const bool sloped = PointDistance(p[1].x, p[1].y, p[2].x, p[2].y) > 0.001;
  EndFaces(n, p, u, true, sloped && (PlanMode == 40 || PlanMode == 50), tail);
  RebuildBody(n);
  (void)a;
}

void RebuildMemberInSpace(int32_t n, CreateMemberArgs& a) {
  using namespace member_space_detail;
  auto& t = ElementTable;
  // A member that already has its axis row is in space: nothing to rebuild.
  if (n < 10 || !IsMemberHead(n) || !t.IsRow(static_cast<int64_t>(n) + 7) || t.Kind[n - 6] == MemberAxisKind) {
    a.Result = NoMemberMarker();
    WorkLong19 = 0;
    WorkLong21 = 0;
    return;
  }
  MemberFrameArgs f;
  f.Row = n;
  f.Status = EndFaceMode;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) {
    a.Result = f.Status;
    WorkLong19 = 0;
    WorkLong21 = 0;
    return;
  }
  a.X1 = f.A0X, a.Y1 = f.A0Y, a.Z1 = f.A0Z, a.X2 = f.A1X, a.Y2 = f.A1Y, a.Z2 = f.A1Z;
  a.Category = f.Category, a.CodeValue = f.Colour, a.Width = f.Width, a.Height = f.Height;
  a.Layer = f.Layer, a.Storey = f.Storey, a.RefRow = f.EdgeLink;
  a.X3 = f.B1X, a.Y3 = f.B1Y, a.X4 = f.B0X, a.Y4 = f.B0Y, a.X5 = f.C0X, a.Y5 = f.C0Y;
  a.X6 = f.C1X, a.Y6 = f.C1Y, a.X7 = f.D1X, a.Y7 = f.D1Y, a.X8 = f.D0X, a.Y8 = f.D0Y;
  MemberCorner p[9];
  CornersOf(f, p);
  // The pending cuts read from the stored rows, kept for the end faces.
  const int32_t wl19 = WorkLong19, wl21 = WorkLong21;
  const auto segA = SegA, segB = SegB;
  const auto projA = SegProjA, projB = SegProjB;
  const float depth = SegDepth, depth2 = SegDepth2;

  if (a.Category == 10) CopyRafterDimensionRows(n);
  a.Result = Create3DMode;
  OpPoint1X = a.X1, OpPoint1Y = a.Y1, OpPoint1Z = a.Z1;
  OpPoint2X = a.X2, OpPoint2Y = a.Y2, OpPoint2Z = a.Z2;
  if (std::fabs(a.X1 - a.X2) < 0.0001 && std::fabs(a.Y1 - a.Y2) < 0.0001) {
    OpPoint3X = a.X5, OpPoint3Y = a.Y5, OpPoint3Z = CutPoint.Z1;
  } else {
    OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  }
  OpArg2 = CutPoint.X1, OpArg3 = CutPoint.Y1, OpArg4 = CutPoint.Z1;
  OpArg5 = CutPoint.X2, OpArg6 = CutPoint.Y2, OpArg7 = CutPoint.Z2;
  OpArg8 = static_cast<float>(n);
  CreateMember(a);
  const int32_t m = a.Result;
  if (m == Create3DMode || m < 11 || !IsMemberHead(m)) {
    // Nothing was created: the member stays as it was.
    if (m == Create3DMode) a.Result = NoMemberMarker();
    WorkLong19 = 0;
    WorkLong21 = 0;
    return;
  }
  WorkLong19 = wl19, WorkLong21 = wl21;
  SegA = segA, SegB = segB, SegProjA = projA, SegProjB = projB, SegDepth = depth, SegDepth2 = depth2;

  // The frame of the new member from its corners.
  Vector3 h{}, s{}, u{};
  PlaneNormal(V(p[1]), Vector3{p[4].x, p[4].y, CutPoint.Y1}, V(p[2]), h);
  PlaneNormal(V(p[1]), V(p[2]), Vector3{p[6].x, p[6].y, CutPoint.X2}, s);
  PlaneNormal(h, Vector3{}, s, u);
  int32_t tail = m + 7;
  EndFaces(m, p, u, false, false, tail);
  RebuildBody(m);

  // Links of the old block move to the new one.
  t.Owner[m] = t.Owner[n];
  t.Owner[m + 6] = t.Owner[n + 6];
  t.Z1[m - 4] = t.Z1[n - 4];
  t.SubCode[m - 5] = t.SubCode[n - 5];
  t.Owner[m + 2] = t.Owner[n + 2];
  const int32_t k = t.Owner[n + 2];
  if (k > 0 && t.IsRow(static_cast<int64_t>(k) + 1) && t.Owner[k + 1] == n) {
    UndoSaveRecord(k + 1);
    t.Owner[k + 1] = m;
  }
  // The processings belong to the new member.
  int32_t r = t.Owner[n + 6];
  for (int32_t i = 0; i < 50 && r > 0 && t.IsRow(r) && t.Kind[r] >= ProcessingRowKindFirst; ++i) {
    UndoSaveRecord(r);
    t.Owner[r] = m;
    if (t.Ref[r] == n) {
      t.Ref[r] = m;
      break;
    }
    r = t.Ref[r];
  }
  DropOutlineChain(n, n + 3, 8);
  DropOutlineChain(n, n + 4, 8);
  DropOutlineChain(n, n + 5, 50);
  for (int32_t row = a.Category == 10 ? n - 6 : n - 4; row <= n + 7; ++row) {
    UndoSaveRecord(row);
    t.State[row] = StateDeleted;
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
  a.Result = m;
  if (t.Param[n - 8] == 120) {
    // The plate row follows the new member (the old block is gone).
    OpArg1 = static_cast<float>(m);
    OpArg3 = 1;
    up::WallPlateHelper274();
  }
}

}  // namespace vovida
