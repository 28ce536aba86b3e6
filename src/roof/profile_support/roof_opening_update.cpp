#include "roof/profile_support/roof_opening_update.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/element_surfaces.h"
#include "geometry/member_frame.h"
#include "geometry/plane_primitives.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/profile_update.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace roof_opening_update {

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
bool Live(int32_t n) { return IsRow(n) && ElementTable.State[n] >= -2; }

// The profile's section line through reference row R (a drawing row: its y enters negated).
struct Section {
  double x0 = 0, y0 = 0, s = 0, c = 1;
  double Offset(double px, double py) const { return (px - x0) * c + (y0 - py) * s; }
  double Along(double px, double py) const { return (x0 - px) * s + (y0 - py) * c; }
  void Plan(double h, double t, double& px, double& py) const { px = x0 - t * s + h * c, py = y0 - h * s - t * c; }
  bool Across(int32_t r) const {
    const auto& t = ElementTable;
    return std::fabs((t.X1[r] - t.X2[r]) * c - (t.Y1[r] - t.Y2[r]) * s) < 0.001;
  }
};
Section SectionOf(int32_t R) {
  const auto& t = ElementTable;
  return {t.X1[R], -t.Y1[R], SinDeg(t.Angle[R]), CosDeg(t.Angle[R])};
}

// Profile x to offset from the base of reference row R (mirrored profiles count back from it).
struct ProfileBase {
  bool mirrored = false;
  double base = 0;
  double Offset(double x) const { return mirrored ? base - x : x - base; }
};
ProfileBase BaseOf(int32_t R) {
  const auto& t = ElementTable;
  ProfileBase b;
  if (!IsRow(int64_t{R} + 3)) return b;
  b.mirrored = t.X1[R + 2] != t.X1[R + 3];
  b.base = b.mirrored ? t.X2[R + 3] : t.X1[R + 3];
  return b;
}

bool IsMemberHead(int32_t n) { return IsRow(int64_t{n} + 1) && ElementTable.Kind[n + 1] == -1 && ElementTable.Kind[n] > 0; }

// A sub-row head: a row of kind -7 or above followed by a sub-row (kind below -7, SubCode 25 to 27).
bool IsSubRowHead(int32_t n) {
  const auto& t = ElementTable;
  if (!IsRow(int64_t{n} + 1) || t.Kind[n] < -7 || t.Kind[n + 1] >= -7) return false;
  const int32_t sc = t.SubCode[n + 1];
  return sc >= 25 && sc <= 27;
}

bool HoleLines(int32_t H) {
  const auto& t = ElementTable;
  if (!IsRow(int64_t{H} + 5)) return false;
  return t.Kind[H + 1] == 5 && t.Kind[H + 2] == 6 && t.Kind[H + 3] == 5 && t.Kind[H + 4] == 6;
}

// Moves the hole line L (with neighbours before and after) parallel onto the face at offset F.
void MoveLine(int32_t before, int32_t L, int32_t after, double F, const Section& sec) {
  const auto& t = ElementTable;
  if (!Live(L) || !sec.Across(L)) return;
  const double h = sec.Offset(t.X1[L], t.Y1[L]);
  WorkLong10 = before, WorkLong11 = L, WorkLong12 = after;
  OpCode = 13;
  OpArg1 = static_cast<float>((h - F) * -sec.c);
  OpArg2 = static_cast<float>((h - F) * sec.s);
  OpArg3 = 1;
  RoofProfileUpdateOps();
}

}  // namespace roof_opening_update

int32_t OpeningHoleBlockAfter(int32_t r) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  if (!IsRow(r)) return 0;
  int32_t drawEnd = r - 1, memberEnd = r, subHead = 0;
  const int32_t newest = OverlayTable.MemberChainHead[2];
  for (int32_t n = r + 1; n <= newest && IsRow(n); ++n) {
    bool chained = false;
    if (t.Kind[n] >= 200) {
      if (t.Link[n] == drawEnd) drawEnd = n, chained = true;
    } else if (t.Link[n] == memberEnd || (subHead != 0 && t.Link[n] == subHead)) {
      memberEnd = n, chained = true;
    }
    if (IsSubRowHead(n)) subHead = n;
    if (!chained || t.Code[n] % 10 == 3) return n;
  }
  return 0;
}

OpeningScan ScanBackForOpening(int32_t q, int32_t headParam) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  OpeningScan s;
  const int32_t tail = OverlayTable.MemberChainTail[2];
  int32_t memberEnd = q, drawEnd = 0;
  for (int32_t n = q; n >= 1 && n >= tail && IsRow(n); --n) {
    if (t.SubCode[n] >= 20 && t.SubCode[n] <= 29 && t.Kind[n] < -7) continue;
    if (t.Kind[n] == 272 && t.Param[n] == headParam) {
      s.Head = n;
      break;
    }
    if (IsMemberHead(n)) {
      if (t.Kind[n] != 10 || n < 10) break;
      const int32_t p = t.Param[n - 9];
      if (p < 1 || p > 4) break;
      if (p == 3 || p == 4) s.Trimmer = n, s.SideFlag = p == 3 ? 1 : 0;
      if (drawEnd == 0) drawEnd = n - 1;
    }
    if (t.Kind[n] >= 200) {
      if (n != drawEnd) break;
      drawEnd = t.Link[n];
    } else {
      if (n != memberEnd) break;
      memberEnd = t.Link[n];
    }
    if (n == tail) break;
  }
  return s;
}

void RelinkOpeningRafters(int32_t head, int32_t sideFlag, int32_t rowA, int32_t rowB, int32_t R, float x1, float y1,
                          float x2, float y2) {
  using namespace roof_opening_update;
  auto& t = ElementTable;
  const int32_t k1 = sideFlag == 1 ? 8 : 7, k2 = sideFlag == 1 ? 7 : 8;
  int32_t g = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(g); ++steps) {
    const int32_t next = g == tail ? 0 : t.Link[g];
    if (g > 9 && t.Kind[g] == 10 && IsMemberHead(g) && t.Owner[g] == R && Live(g)) {
      const bool second = t.Param[g - 9] == 2;
      if (std::lround(t.X1[g - k2]) == head || (t.Param[g - k1] == 1 && second)) {
        const int32_t row = second ? g - k1 : g - k2;
        UndoSaveRecord(row);
        t.Owner[row] = second ? rowB : rowA;
        OpPoint1X = x1, OpPoint1Y = y1, OpPoint2X = x2, OpPoint2Y = y2;
        OpCode = 10;
        OpArg1 = static_cast<float>(R);
        OpArg2 = 2;
        OpArg3 = static_cast<float>(g);
              RoofProfileUpdateOps();
      }
    }
    if (next == 0 || next == g) break;
    g = next;
  }
}

bool OpeningFaceRow(int32_t f, int32_t R, double& face, int32_t& sideFlag) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  if (!IsRow(f) || !IsRow(int64_t{f} + 1)) return false;
  const ProfileBase pb = BaseOf(R);
  const float y = pb.mirrored ? t.Y1[f + 1] : t.Y2[f + 1];
  const bool second = std::fabs(t.Y2[f] - y) < 0.001f;
  face = pb.Offset(second ? t.X2[f] : t.X1[f]);
  sideFlag = second != pb.mirrored ? 1 : 0;
  return true;
}

bool OpeningFace(int32_t b, int32_t R, double& face, int32_t& sideFlag) {
  const auto& t = ElementTable;
  if (!t.IsRef(int64_t{b} + 5) || (t.Kind[b] != 131 && t.Kind[b] != 121)) return false;
  return OpeningFaceRow(t.Kind[b] == 131 ? b + 1 : b + 4, R, face, sideFlag);
}

bool ReadProfileElementSection(int32_t b, int32_t R, ProfileElementSection& s) {
  using namespace roof_opening_update;
  ElementBaseLines l;
  if (!base_lines_detail::ReadElementBaseLines(b, l)) return false;
  const ProfileBase pb = BaseOf(R);
  double x[4] = {l.Ax, l.Bx, l.Cx, l.Dx}, h[4] = {-l.Ay, -l.By, -l.Cy, -l.Dy};
  if (pb.mirrored) std::swap(x[0], x[3]), std::swap(h[0], h[3]), std::swap(x[1], x[2]), std::swap(h[1], h[2]);
  for (int i = 0; i < 4; ++i) s.L[i] = pb.Offset(x[i]), s.Height[i] = h[i];
  s.Thickness = l.Thickness;
  s.Base = PointDistance(l.Ax, l.Ay, l.Bx, l.By);
  return true;
}

void ChangeAcrossSectionMember(int32_t r, int32_t R, const MemberFrameArgs& f, const ProfileElementSection& n,
                               double ts, double te) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  if (!IsRow(r) || !IsRow(R) || r < 7) return;
  const Section sec = SectionOf(R);
  const bool level = std::fabs(t.Angle[r - 6]) < 0.001f;
  const double bottomA = level ? n.L[0] : n.L[1], bottomB = level ? n.L[3] : n.L[2];
  double bx[4], by[4], tx[4], ty[4];
  auto rect = [&](double La, double Lb, double (&x)[4], double (&y)[4]) {
    sec.Plan(La, ts, x[0], y[0]);
    sec.Plan(La, te, x[1], y[1]);
    sec.Plan(Lb, te, x[2], y[2]);
    sec.Plan(Lb, ts, x[3], y[3]);
  };
  rect(bottomA, bottomB, bx, by);
  rect(n.L[0], n.L[3], tx, ty);
  CutPoint.Z1 = static_cast<float>(n.Height[0]);
  CutPoint.Y2 = static_cast<float>(level ? n.Height[0] : n.Height[3]);
  const float z = static_cast<float>(n.Height[1]);
  CreateMemberArgs a;
  a.X1 = static_cast<float>(bx[0]), a.Y1 = static_cast<float>(by[0]), a.Z1 = z;
  a.X2 = static_cast<float>(bx[1]), a.Y2 = static_cast<float>(by[1]), a.Z2 = z;
  a.Category = f.Category;
  a.CodeValue = f.Colour;
  a.Width = static_cast<float>(n.Thickness);
  a.Height = static_cast<float>(n.Base);
  a.RefRow = f.EdgeLink;
  a.X3 = static_cast<float>(bx[2]), a.Y3 = static_cast<float>(by[2]);
  a.X4 = static_cast<float>(bx[3]), a.Y4 = static_cast<float>(by[3]);
  a.X5 = static_cast<float>(tx[0]), a.Y5 = static_cast<float>(ty[0]);
  a.X6 = static_cast<float>(tx[1]), a.Y6 = static_cast<float>(ty[1]);
  a.X7 = static_cast<float>(tx[2]), a.Y7 = static_cast<float>(ty[2]);
  a.X8 = static_cast<float>(tx[3]), a.Y8 = static_cast<float>(ty[3]);
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  // The member keeps its axis row: the change recomputes it from the new ends and corner heights.
  ProfileEditAxisFlag = 1;
  Member3DUpdateFlag = 1;
  ChangeMember(r, a);
  ProfileEditAxisFlag = 0;
  Member3DUpdateFlag = 0;
  WorkLong19 = WorkLong21 = 0;
  CurrentOverlay = keep;
}

void FollowDeletedOpening(int32_t b, int32_t r, double face, int32_t sideFlag) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  const int32_t R = CurrentRefRecord;
  if (!IsRow(b) || !IsRow(r) || !IsRow(R)) return;
  const float x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
  const int32_t H = OpeningHoleBlockAfter(r);
  if (H == 0) return;
  const Section sec = SectionOf(R);
  int32_t from = H;
  if (HoleLines(H) && (t.Kind[H + 5] == 259 || t.Param[b + 1] == 130 || t.Param[b + 1] == 120)) {
    if (sideFlag == 0) MoveLine(H + 1, H + 2, H + 3, face, sec);
    else MoveLine(H + 3, H + 4, H + 1, face, sec);
    // The walk starts below the first neighbour of the moved line (the face edge move reuses the
    // work registers).
    from = (sideFlag == 0 ? H + 1 : H + 3) - 1;
  }
  const OpeningScan s = ScanBackForOpening(from, t.Kind[b] == 131 ? 298 : 297);
  if (s.Head == 0) return;
  RelinkOpeningRafters(s.Head, sideFlag, b, b, R, x1, y1, x2, y2);
}

namespace roof_opening_update {

// The first polyline head (kind 279) at H + 6 .. H + 9; 0 when none.
int32_t RoofWindowHead(int32_t H) {
  const auto& t = ElementTable;
  for (int32_t g = H + 6; g <= H + 9; ++g)
    if (IsRow(g) && t.Kind[g] == 279) return g;
  return 0;
}

// The roof window G of the hole rebuilt from the profile trimmer b: its surface of an outer and an
// inner rectangle in the window's plane, and its label.
void RebuildRoofWindow(int32_t b, int32_t G, int32_t R, const Section& sec) {
  auto& t = ElementTable;
  if (!IsRow(int64_t{b} + 19) || !IsRow(int64_t{G} + 1) || G < 3) return;
  const ProfileBase pb = BaseOf(R);
  // The window's edge in the section and a third point of the trimmer, as (offset, height).
  const int32_t e = b + 19, q = b + 17;
  const double ex1 = pb.mirrored ? t.X2[e] : t.X1[e], ey1 = pb.mirrored ? t.Y2[e] : t.Y1[e];
  const double ex2 = pb.mirrored ? t.X1[e] : t.X2[e], ey2 = pb.mirrored ? t.Y1[e] : t.Y2[e];
  const double qx = pb.mirrored ? t.X2[q] : t.X1[q], qy = pb.mirrored ? t.Y2[q] : t.Y1[q];
  const double o1 = pb.Offset(ex1), o2 = pb.Offset(ex2), h1 = -ey1, h2 = -ey2;
  const double D1 = PointDistance(o1, ey1, pb.Offset(qx), qy);
  // Along the wall: from the window's first point over its width.
  const double Wi = t.X2[G - 1];
  const double gx = t.X1[G + 1], gy = t.Y1[G + 1];
  const double ta = sec.Along(gx, gy), tb = sec.Along(gx + Wi * sec.s, gy + Wi * sec.c);
  auto& P = ElementPolygon;
  P.Ensure(8);
  auto vertex = [&](int i, double off, double along, double h, int flag) {
    double x = 0, y = 0;
    sec.Plan(off, along, x, y);
    P.X[static_cast<std::size_t>(i)] = static_cast<float>(x);
    P.Y[static_cast<std::size_t>(i)] = static_cast<float>(y);
    P.Z[static_cast<std::size_t>(i)] = static_cast<float>(h);
    P.Flag[static_cast<std::size_t>(i)] = static_cast<int16_t>(flag);
  };
  vertex(1, o1, ta, h1, 0);
  vertex(2, o1, tb, h1, 0);
  vertex(3, o2, tb, h2, 0);
  vertex(4, o2, ta, h2, 0);
  if (G >= 3 && t.Kind[G - 2] == 259 && t.Kind[G - 1] == 261) {
    // The label keeps its place and takes the window's designation.
    TextOption = 0;
    TextLines.resize(std::max<std::size_t>(TextLines.size(), 8));
    TextLines[0] = GridText;
    for (std::size_t i = 1; i < 8; ++i) TextLines[i].clear();
    OpArg1 = static_cast<float>(G - 2);
    float a1 = t.X1[G - 2], a2 = -t.Y1[G - 2], a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0, a8 = 9;
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3089);
  }
  const int32_t rafter = t.Owner[R];
  const double p = IsRow(rafter) ? std::fabs(t.Angle[rafter]) : 0;
  const double dc = 0.06 * CosDeg(p), ds = 0.06 * SinDeg(p);
  vertex(5, o1 + dc, ta - 0.06, h1 + ds, 1);
  vertex(6, o1 + dc, tb + 0.06, h1 + ds, 1);
  vertex(7, o2 - dc, tb + 0.06, h2 - ds, 1);
  vertex(8, o2 - dc, ta - 0.06, h2 - ds, 1);
  ElementPolygonFlag = 2;
  ElementPolygonCount = 8;
  P.Flag2[1] = 4;
  P.Flag2[2] = 8;
  // The window's plane: its normal pointing down, its horizontal direction and its slope direction.
  double nx = 0, ny = 0, nz = 0, mx = 0, my = 0, mz = 0, kx = 0, ky = 0, kz = 0;
  int flag = 0;
  PlaneFromPoints(P.X[1], P.Y[1], P.Z[1], P.X[2], P.Y[2], P.Z[2], P.X[3], P.Y[3], P.Z[3], nx, ny, nz, flag);
  if (nz > 0) nx = -nx, ny = -ny, nz = -nz;
  PlaneFromPoints(nx, ny, nz, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, mx, my, mz, flag);
  PlaneFromPoints(nx, ny, nz, 0.0, 0.0, 0.0, mx, my, mz, kx, ky, kz, flag);
  OpCode = 1;
  OpArg1 = 1;
  OpArg2 = 127;
  OpArg3 = OpArg4 = static_cast<float>(D1);
  OpArg5 = 300;
  OpArg6 = 4;
  OpArg7 = 0;
  OpArg8 = 9;
  OpArg9 = static_cast<float>(G);
  // The width row keeps the window's width.
  OpArg10 = static_cast<float>(Wi);
  OpArg11 = static_cast<float>(Wi);
  OpPoint1X = static_cast<float>(nx), OpPoint1Y = static_cast<float>(ny), OpPoint1Z = static_cast<float>(nz);
  OpPoint2X = static_cast<float>(kx), OpPoint2Y = static_cast<float>(ky), OpPoint2Z = static_cast<float>(kz);
  UpdateElementSurfaces2();
  const int32_t head = VbRoundInt32(OpArg1);
  if (IsRow(head) && head > 1) {
    UndoSaveRecord(head - 1);
    t.X2[head - 1] = OpArg10;
    t.Y2[head - 1] = OpArg11;
    t.Z2[head - 1] = 0;
  }
}

}  // namespace roof_opening_update

void FollowChangedOpening(int32_t b, int32_t r) {
  using namespace roof_opening_update;
  const auto& t = ElementTable;
  const int32_t R = CurrentRefRecord;
  if (!IsRow(int64_t{b} + 5) || !IsRow(r) || !IsRow(R) || t.Param[b] != 130) return;
  const int32_t type = t.Param[b + 1];
  if (!((type == 110 && t.Z2[b] == 0) || type == 130 || type == 120)) return;
  const int32_t H = OpeningHoleBlockAfter(r);
  if (H == 0 || !IsRow(int64_t{H} + 5)) return;
  const bool lines = HoleLines(H);
  const bool window = IsRow(int64_t{H} + 7) && t.Kind[H + 5] == 272 && t.Kind[H + 7] == 279 && t.Param[H + 6] == 300;
  if (!((lines && (t.Kind[H + 5] == 259 || window)) || type == 130 || type == 120)) return;
  double faceA = 0, faceB = 0;
  int32_t side = 0;
  if (type == 110) {
    if (!IsRow(int64_t{b} + 14)) return;
    const ProfileBase pb = BaseOf(R);
    faceB = pb.Offset(pb.mirrored ? t.X1[b + 5] : t.X2[b + 5]);
    faceA = pb.Offset(pb.mirrored ? t.X1[b + 14] : t.X2[b + 14]);
  } else {
    double face = 0;
    if (!OpeningFaceRow(b + 4, R, face, side)) return;
    faceA = faceB = face;
  }
  const Section sec = SectionOf(R);
  if (lines) {
    if (side == 0 || type == 110) MoveLine(H + 1, H + 2, H + 3, faceA, sec);
    if (side == 1 || type == 110) MoveLine(H + 3, H + 4, H + 1, faceB, sec);
  }
  if (const int32_t G = RoofWindowHead(H)) RebuildRoofWindow(b, G, R, sec);
}

void FollowMarkedOpeningMember(int32_t b, int32_t F) {
  using namespace roof_opening_update;
  auto& t = ElementTable;
  const int32_t R = CurrentRefRecord;
  if (!IsRow(b) || !IsRow(int64_t{F} + 2) || !IsRow(R)) return;
  const int32_t marker = std::lround(t.Z2[F]);
  if (marker != 4711 && marker != 4712) return;
  double face = 0;
  int32_t sideFlag = 0, rowA = b, rowB = b;
  const ProfileBase pb = BaseOf(R);
  ProfileElementSection n;
  const bool element = t.Kind[b] == 145;
  if (element) {
    if (!IsRow(int64_t{b} + 5) || !ReadProfileElementSection(b, R, n) || !OpeningFaceRow(b + 4, R, face, sideFlag))
      return;
    const bool z2 = t.Z2[b] != 0;
    if (z2 != pb.mirrored) rowA = b + 2;
    else rowB = b + 2;
    if (marker == 4712) std::swap(rowA, rowB);
  } else if (!OpeningFace(b, R, face, sideFlag)) {
    return;
  }
  const float y = pb.mirrored ? t.Y1[F + 2] : t.Y2[F + 2];
  const double fo = pb.Offset(std::fabs(t.Y2[F + 1] - y) < 0.001f ? t.X2[F + 1] : t.X1[F + 1]);
  const Section sec = SectionOf(R);
  const int32_t headParam = marker == 4711 ? 298 : 297;
  int32_t L = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(L); ++steps) {
    const int32_t next = L == tail ? 0 : t.Link[L];
    if (t.Kind[L] == 6 && t.Owner[L] == R && Live(L) && t.SubCode[L] == 6 && t.Ref[L] == 31 && sec.Across(L) &&
        std::fabs(sec.Offset(t.X1[L], t.Y1[L]) - fo) < 0.001) {
      const OpeningScan s = ScanBackForOpening(L - 1, headParam);
      if (s.Head != 0) {
        auto meets = [&](int32_t o) {
          if (!IsRow(o)) return false;
          auto same = [](float ax, float ay, float bx, float by) {
            return std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f;
          };
          return same(t.X1[L], t.Y1[L], t.X1[o], t.Y1[o]) || same(t.X1[L], t.Y1[L], t.X2[o], t.Y2[o]) ||
                 same(t.X2[L], t.Y2[L], t.X1[o], t.Y1[o]) || same(t.X2[L], t.Y2[L], t.X2[o], t.Y2[o]);
        };
        MoveLine(L - 1, L, meets(L + 1) ? L + 1 : L - 3, face, sec);
        // The rafters are divided between the ends of the member read last: the trimmer rafter for
        // a trimmer element, else the moved hole line.
        float x1 = t.X1[L], y1 = t.Y1[L], x2 = t.X2[L], y2 = t.Y2[L];
        if (element && s.Trimmer != 0) {
          MemberFrameArgs f;
          f.Row = s.Trimmer;
          GetMemberFrame(f);
          double ts = sec.Along(f.A0X, f.A0Y), te = sec.Along(f.A1X, f.A1Y);
          if (te > ts) std::swap(ts, te);
          x1 = f.A0X, y1 = f.A0Y, x2 = f.A1X, y2 = f.A1Y;
          if (f.Status != t.Capacity - 10 && n.Thickness >= 0.001 && n.Base >= 0.001) {
            ChangeAcrossSectionMember(s.Trimmer, R, f, n, ts, te);
            for (int32_t k = s.Trimmer - 9; k <= s.Trimmer + 7; ++k) {
              if (!IsRow(k) || t.Kind[k] == 272 || t.Kind[k] == 280) continue;
              UndoSaveRecord(k);
              t.State[k] = 1;
            }
          }
        }
        RelinkOpeningRafters(s.Head, sideFlag, rowA, rowB, R, x1, y1, x2, y2);
      }
    }
    if (next == 0 || next == L) break;
    L = next;
  }
}

}  // namespace vovida
