#include "roof/profile_support/profile_tool_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "geometry/line_geometry.h"
#include "geometry/member_block.h"
#include "geometry/member_end_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/member_processings.h"
#include "geometry/processing_records.h"
#include "geometry/quad_rows.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/upcalls.h"
#include "roof/profile_marks.h"
#include "roof/profile_support/profile_notch_marks.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/roof_opening_update.h"
#include "roof/upcalls.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/redraw_state.h"
#include "state/roof_plan_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_tool_edit {

struct Pt {
  double x, y;
};

// The section line of the mark: plan point (X1, -Y1) and direction A.
struct Section {
  double x0, y0, s, c;
  double Offset(double px, double py) const { return (px - x0) * c + (y0 - py) * s; }
  double Along(double px, double py) const { return (x0 - px) * s + (y0 - py) * c; }
  Pt Plan(double h, double t) const { return {x0 - t * s + h * c, y0 - h * s - t * c}; }
};

Section SectionOf(int32_t r) {
  const auto& t = ElementTable;
  return {t.X1[r], -t.Y1[r], SinDeg(t.Angle[r]), CosDeg(t.Angle[r])};
}

// The profile's mark: the row two before the oldest member row of the current overlay.
int32_t MarkRow() {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return 0;
  const int32_t m = OverlayTable.MemberChainTail[CurrentOverlay] - 2;
  return ElementTable.IsRef(m) && ElementTable.Kind[m] == 231 ? m : 0;
}

// The old outline from its first row F: start and end of F, the marked face E0-E1, and the largest
// across and along extents.
struct OldOutline {
  Pt p0, p1, e0, e1;
  bool marked = false;
  double width = 0, height = 0;
};

void RowPoints(int32_t r, Pt& a, Pt& b) {
  const auto& t = ElementTable;
  a = {t.X1[r], t.Y1[r]}, b = {t.X2[r], t.Y2[r]};
  if (t.Z1[r] != 0) std::swap(a, b);
}

OldOutline ReadOld(int32_t F, int first) {
  const auto& t = ElementTable;
  OldOutline o;
  RowPoints(F, o.p0, o.p1);
  const double a = SegmentAngle(o.p0.x, o.p0.y, o.p1.x, o.p1.y);
  double minAlong = 0, maxAlong = 0, minAcross = 0, maxAcross = 0;
  for (int32_t r = F + 1; r <= F + 10 && t.IsRef(r) && t.Param[r] == t.Param[F]; ++r) {
    Pt s, e;
    RowPoints(r, s, e);
    const double dx = s.x - o.p0.x, dy = s.y - o.p0.y;
    const double along = dx * CosDeg(a) - dy * SinDeg(a), across = dx * SinDeg(a) + dy * CosDeg(a);
    minAlong = std::min(minAlong, along), maxAlong = std::max(maxAlong, along);
    minAcross = std::min(minAcross, across), maxAcross = std::max(maxAcross, across);
    if (r >= F + first - 1 && t.Z2[r] == 1 && !o.marked) o.marked = true, o.e0 = s, o.e1 = e;
  }
  o.width = maxAcross;
  o.height = maxAlong;
  return o;
}

// The new cross-section: corners C1..C4 (profile x, height), thickness and base length.
struct Section4 {
  std::array<Pt, 4> c;
  double thickness = 0, base = 0;
};

Section4 ReadNew(int32_t b, bool exchange) {
  ElementBaseLines l;
  Section4 s;
  base_lines_detail::ReadElementBaseLines(b, l);
  s.c = {Pt{l.Ax, -l.Ay}, Pt{l.Bx, -l.By}, Pt{l.Cx, -l.Cy}, Pt{l.Dx, -l.Dy}};
  if (exchange) std::swap(s.c[0], s.c[3]), std::swap(s.c[1], s.c[2]);
  s.thickness = l.Thickness;
  s.base = PointDistance(l.Ax, l.Ay, l.Bx, l.By);
  return s;
}

void DeleteCounterpart(int32_t r) {
  auto& list = RecordList;
  if (list.A.size() < 2 || list.B.size() < 2 || list.C.size() < 2) {
    const std::size_t n = std::max<std::size_t>(2, list.A.size());
    list.A.resize(n), list.B.resize(n), list.C.resize(n);
  }
  const int32_t keepCount = list.Count, a = list.A[1], b = list.B[1], c = list.C[1];
  list.C[1] = r, list.A[1] = r - 4, list.B[1] = r + 7, list.Count = 1;
  up::DeleteMarkedElements();
  list.Count = keepCount, list.A[1] = a, list.B[1] = b, list.C[1] = c;
}

// Plan counterparts of the edited member: member heads of the kind in the floor plan's chain.
template <class Fn>
void WalkCounterparts(int32_t kind, bool ownerTest, int32_t owner, Fn&& fn) {
  const auto& t = ElementTable;
  int32_t r = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
    const int32_t next = r == tail ? 0 : t.Link[r];
    if (t.Kind[r] == kind && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && t.State[r] >= -2 &&
        (!ownerTest || t.Owner[r] == owner))
      fn(r);
    if (next == 0) break;
    r = next;
  }
}

void Change(int32_t r, CreateMemberArgs& a) {
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  ProfileEditAxisFlag = 1;
  ChangeMember(r, a);
  ProfileEditAxisFlag = 0;
  OpCode = 8;
  OpArg1 = static_cast<float>(r);
  ProcessingRecordOps();
  CurrentOverlay = keep;
}

// A counterpart defined by its axis row: it must run across the section with the old outline on
// its edge k1-k2 (the start moved down by the height, and the start); it takes the new section
// between its old axis positions, or is deleted when the new section has no thickness or length.
template <class Off>
void AxisCounterpart(int32_t b, int32_t r, int32_t R, const OldOutline& o, Off off, const ProfileElementSection& n,
                     bool openingRows, double openingFace, int32_t openingSide) {
  const auto& t = ElementTable;
  const Section sec = SectionOf(R);
  MemberFrameArgs f;
  f.Row = r;
  GetMemberFrame(f);
  const MemberFrameRegisters& w = MemberFrame;
  if (std::fabs(f.Width - o.width) >= 0.001 || std::fabs(w.WZ) >= 0.0001 ||
      std::fabs(w.WX * sec.c - w.WY * sec.s) >= 0.0001 || std::fabs(w.WX * sec.s + w.WY * sec.c - 1) >= 0.0001)
    return;
  // The edge k1-k2 in the profile: offset across, height negated into y.
  const double th = f.Height;
  const Pt k2{sec.Offset(f.A0X, f.A0Y), -static_cast<double>(f.A0Z)};
  const Pt k1{sec.Offset(f.A0X - th * w.UX, f.A0Y - th * w.UY), -(f.A0Z - th * w.UZ)};
  const double b1 = SegmentAngle(k1.x, k1.y, k2.x, k2.y);
  auto along = [&](Pt p) { return (off(p.x) - k1.x) * CosDeg(b1) - (p.y - k1.y) * SinDeg(b1); };
  auto across = [&](Pt p) { return (off(p.x) - k1.x) * SinDeg(b1) + (p.y - k1.y) * CosDeg(b1); };
  for (const Pt& p : {o.p0, o.p1, o.e1, o.e0})
    if (std::fabs(across(p)) >= 0.001) return;
  if (!(along(o.p0) > -0.001 && along(o.p1) < th + 0.001 && along(o.e1) < th + 0.001 && along(o.e0) > -0.001)) return;
  if (n.Thickness < 0.001 || n.Base < 0.001) {
    DeleteCounterpart(r);
    WorkLong19 = WorkLong21 = 0;
    if (openingRows) FollowDeletedOpening(b, r, openingFace, openingSide);
    return;
  }
  const float px = f.A0X, py = f.A0Y, qx = f.A1X, qy = f.A1Y;
  const double ts = sec.Along(f.A0X, f.A0Y), te = sec.Along(f.A1X, f.A1Y);
  const int32_t keep = CurrentOverlay;
  ChangeAcrossSectionMember(r, R, f, n, ts, te);
  CurrentOverlay = 2;
  if (t.Param[b] == 130) FollowChangedOpening(b, r);
  OpCode = 8;
  OpArg1 = static_cast<float>(r);
  ProcessingRecordOps();
  if (t.Kind[r] == 10 && RedrawSuppressed == 0 && std::fabs(t.Angle[r - 6]) > 0.001f) {
    OpCode = 10;
    OpArg1 = static_cast<float>(R);
    OpArg2 = 1;
    OpPoint1X = px, OpPoint1Y = py, OpPoint2X = qx, OpPoint2Y = qy;
    RoofProfileUpdateOps();
  }
  CurrentOverlay = keep;
  WorkLong19 = WorkLong21 = 0;
}

// Mode 3 for a purlin, sill or trimmer: the copies across the section take the new faces. An
// opening given by rows of kind 131 or 121 has no section: its copies (the trimmer rafters of the
// plan) are deleted and the roof opening follows the opening's face.
void AcrossSection(int32_t b, int32_t F) {
  const auto& t = ElementTable;
  const int32_t P = t.Param[b];
  const bool openingRows = t.Kind[b] == 131 || t.Kind[b] == 121;
  if (!openingRows && P != 20 && P != 30 && P != 50 && P != 130) {
    ProfileToolEditRequests.push_back({3, b, F, P});
    return;
  }
  const int32_t matchKind = openingRows || P == 130 ? 10 : P;
  if (!t.IsRef(F)) return;
  const int32_t M = MarkRow();
  const int32_t R = CurrentRefRecord;
  if (M == 0 || !t.IsRef(R + 3)) return;
  OldOutline o = ReadOld(F, 2);
  if (!o.marked && !openingRows) return;
  if (!o.marked) o.e0 = o.p0, o.e1 = o.p1;
  const bool mirrored = t.X1[R + 2] != t.X1[R + 3];
  const double base = mirrored ? t.X2[R + 3] : t.X1[R + 3];
  if (mirrored) std::swap(o.p0, o.e0), std::swap(o.p1, o.e1);
  auto off = [&](double x) { return mirrored ? base - x : x - base; };
  const double band = std::max(o.width, o.height) + 0.0001;
  const double h0 = off(o.p0.x), h1 = off(o.p1.x), he0 = off(o.e0.x);
  ProfileElementSection n;
  double openingFace = 0;
  int32_t openingSide = 0;
  if (openingRows) OpeningFace(b, R, openingFace, openingSide);
  else ReadProfileElementSection(b, R, n);
  const Section sec = SectionOf(R);
  WalkCounterparts(matchKind, true, R, [&](int32_t r) {
    if (std::fabs((t.X1[r] - t.X2[r]) * sec.c - (t.Y1[r] - t.Y2[r]) * sec.s) >= 0.001) return;
    if (std::fabs(t.Z1[r] - t.Z2[r]) >= 0.001) return;
    const double h = sec.Offset(t.X1[r], t.Y1[r]);
    if (!(h > h1 - band && h < h1 + band)) return;
    if (t.IsRef(r - 6) && t.Kind[r - 6] == 271) {
      AxisCounterpart(b, r, R, o, off, n, openingRows, openingFace, openingSide);
      return;
    }
    if (!t.IsRef(r - 3) || std::fabs(t.Z2[r - 3]) >= 0.001) return;
    MemberFrameArgs f;
    f.Row = r;
    GetMemberFrame(f);
    if (std::fabs(f.Width - o.width) >= 0.001 || std::fabs(f.Height - o.height) >= 0.001 ||
        std::fabs(f.A0Z + o.p1.y) >= 0.001)
      return;
    const double f1 = sec.Offset(f.A0X, f.A0Y), f2 = sec.Offset(f.B0X, f.B0Y);
    const bool faces = (std::fabs(h0 - f1) < 0.001 && std::fabs(he0 - f2) < 0.001) ||
                       (std::fabs(h0 - f2) < 0.001 && std::fabs(he0 - f1) < 0.001);
    if (!faces) return;
    if (n.Thickness < 0.001 || n.Base < 0.001) {
      DeleteCounterpart(r);
      WorkLong19 = WorkLong21 = 0;
      return;
    }
    const double ts = sec.Along(f.A0X, f.A0Y), te = sec.Along(f.A1X, f.A1Y);
    std::array<Pt, 4> p = {sec.Plan(n.L[0], ts), sec.Plan(n.L[0], te), sec.Plan(n.L[3], te), sec.Plan(n.L[3], ts)};
    // Each new long edge meets the member's existing end lines: its end cuts stay.
    const double dir = SegmentAngle(p[0].x, p[0].y, p[1].x, p[1].y);
    const double startLine = SegmentAngle(f.A0X, f.A0Y, f.B0X, f.B0Y);
    const double endLine = SegmentAngle(f.A1X, f.A1Y, f.B1X, f.B1Y);
    auto meet = [&](Pt q, double lx, double ly, double la) {
      int parallel = 0;
      double y = q.y, x = q.x;
      IntersectLinesByAngle(q.x, q.y, dir, lx, ly, la, parallel, y, x);
      return Pt{x, y};
    };
    p[0] = meet(p[0], f.A0X, f.A0Y, startLine);
    p[3] = meet(p[3], f.A0X, f.A0Y, startLine);
    p[1] = meet(p[1], f.A1X, f.A1Y, endLine);
    p[2] = meet(p[2], f.A1X, f.A1Y, endLine);
    const double top = n.Height[1];
    CreateMemberArgs a;
    a.X1 = static_cast<float>(p[0].x), a.Y1 = static_cast<float>(p[0].y), a.Z1 = static_cast<float>(top);
    a.X2 = static_cast<float>(p[1].x), a.Y2 = static_cast<float>(p[1].y), a.Z2 = static_cast<float>(top);
    a.Category = f.Category;
    a.CodeValue = f.Colour;
    a.Width = static_cast<float>(n.Thickness);
    a.Height = static_cast<float>(n.Base);
    a.RefRow = f.EdgeLink;
    a.X3 = static_cast<float>(p[2].x), a.Y3 = static_cast<float>(p[2].y);
    a.X4 = static_cast<float>(p[3].x), a.Y4 = static_cast<float>(p[3].y);
    a.X5 = static_cast<float>(p[0].x), a.Y5 = static_cast<float>(p[0].y);
    a.X6 = static_cast<float>(p[1].x), a.Y6 = static_cast<float>(p[1].y);
    a.X7 = static_cast<float>(p[2].x), a.Y7 = static_cast<float>(p[2].y);
    a.X8 = static_cast<float>(p[3].x), a.Y8 = static_cast<float>(p[3].y);
    WorkLong19 = WorkLong21 = 0;
    Change(r, a);
    WorkLong19 = WorkLong21 = 0;
  });
}

// Mode 6 for a tie or beam: the copies in the section plane take the new height and section; their
// ends stay where they are.
void InSectionPlane(int32_t b, int32_t F, int32_t kind) {
  const auto& t = ElementTable;
  if (!t.IsRef(F) || t.Param[b] != kind) return;
  const int32_t M = MarkRow();
  if (M == 0) return;
  Pt p0, p1;
  RowPoints(F, p0, p1);
  const double a = SegmentAngle(p0.x, p0.y, p1.x, p1.y);
  if (!(std::fabs(a) < 0.001 || std::fabs(a - 180) < 0.001 || std::fabs(a + 180) < 0.001)) return;
  OldOutline o = ReadOld(F, 3);
  if (!o.marked) return;
  const double oldHeight = std::fabs(o.e0.y - p0.y);
  const Section4 n = ReadNew(b, false);
  const Section sec = SectionOf(M);
  WalkCounterparts(kind, false, 0, [&](int32_t r) {
    if (std::fabs((t.X1[r] - t.X2[r]) * sec.s + (t.Y1[r] - t.Y2[r]) * sec.c) >= 0.001) return;
    if (std::fabs(t.Z1[r] - t.Z2[r]) >= 0.001 || std::fabs(t.Z1[r] + p0.y) >= 0.001) return;
    if (!t.IsRef(b - 3) || std::fabs(t.Z2[b - 3]) >= 0.001) return;
    MemberFrameArgs f;
    f.Row = r;
    if (t.IsRef(r - 6) && t.Kind[r - 6] == 271) f.Status = EndFaceMode;
    GetMemberFrame(f);
    WorkLong19 = WorkLong21 = 0;
    if (std::fabs(f.Height - oldHeight) >= 0.001) return;
    const bool dir0 = (f.A0X - f.A1X) * -sec.c + (f.A0Y - f.A1Y) * sec.s > 0;
    const double ta = dir0 ? sec.Along(f.A0X, f.A0Y) : sec.Along(f.B0X, f.B0Y);
    const double tb = dir0 ? sec.Along(f.B0X, f.B0Y) : sec.Along(f.A0X, f.A0Y);
    // The profile's x values are offsets from the mark's point as they stand.
    const double L1 = n.c[0].x, L2 = n.c[1].x, L3 = n.c[2].x, L4 = n.c[3].x;
    std::array<Pt, 4> bottom = {sec.Plan(L1, ta), sec.Plan(L2, ta), sec.Plan(L2, tb), sec.Plan(L1, tb)};
    std::array<Pt, 4> top = {sec.Plan(L4, ta), sec.Plan(L3, ta), sec.Plan(L3, tb), sec.Plan(L4, tb)};
    if (!dir0) {
      bottom = {bottom[2], bottom[3], bottom[0], bottom[1]};
      top = {top[2], top[3], top[0], top[1]};
    }
    const double h1 = n.c[0].y;
    CutPoint.Y1 = CutPoint.X1 = static_cast<float>(h1);
    CutPoint.Z1 = CutPoint.X2 = CutPoint.Y2 = CutPoint.Z2 = static_cast<float>(h1 - n.thickness);
    CreateMemberArgs c;
    c.X1 = static_cast<float>(bottom[0].x), c.Y1 = static_cast<float>(bottom[0].y), c.Z1 = static_cast<float>(h1);
    c.X2 = static_cast<float>(bottom[1].x), c.Y2 = static_cast<float>(bottom[1].y), c.Z2 = static_cast<float>(h1);
    c.Category = f.Category;
    c.CodeValue = f.Colour;
    c.Width = f.Width;
    c.Height = static_cast<float>(n.thickness);
    c.RefRow = f.EdgeLink;
    c.X3 = static_cast<float>(bottom[2].x), c.Y3 = static_cast<float>(bottom[2].y);
    c.X4 = static_cast<float>(bottom[3].x), c.Y4 = static_cast<float>(bottom[3].y);
    c.X5 = static_cast<float>(top[0].x), c.Y5 = static_cast<float>(top[0].y);
    c.X6 = static_cast<float>(top[1].x), c.Y6 = static_cast<float>(top[1].y);
    c.X7 = static_cast<float>(top[2].x), c.Y7 = static_cast<float>(top[2].y);
    c.X8 = static_cast<float>(top[3].x), c.Y8 = static_cast<float>(top[3].y);
    Change(r, c);
    WorkLong19 = WorkLong21 = 0;
  });
}

// ---- modes 1 and 2: a profile member moved or deleted by the plan commands ----

// The purlin, sill or beam b of the profile was moved by `shift` along the profile's x and by
// `lift` in height (mode 1), or deleted (mode 2): its copies in the floor plan, found on the face
// lines its old cross-section gives on the wall line under the mark, move the same way or go.
// Called before the profile rows themselves change, so b still holds the old cross-section.
void MovedOrDeleted(int32_t b, double shift, double lift, int32_t mode) {
  const auto& t = ElementTable;
  const int32_t P = t.Param[b];
  if (P != 20 && P != 30 && P != 50 && P != 270 && P != 271) return;
  const int32_t M = MarkRow();
  const int32_t R = CurrentRefRecord;
  if (M == 0 || !t.IsRef(R + 3) || !t.IsRef(b - 3) || !t.IsRef(int64_t{b} + 3)) return;
  const double A = t.Angle[M];
  const double N = shift * CosDeg(A), O = -shift * SinDeg(A);
  ElementBaseLines l;
  if (!base_lines_detail::ReadElementBaseLines(b, l)) return;
  const Pt c1{l.Ax, l.Ay}, c2{l.Bx, l.By}, c3{l.Cx, l.Cy}, c4{l.Dx, l.Dy};
  const double Wd = PointDistance(c2.x, c2.y, c3.x, c3.y), Ht = PointDistance(c1.x, c1.y, c2.x, c2.y);
  const bool mirrored = t.X1[R + 2] != t.X1[R + 3];
  const double base = mirrored ? t.X2[R + 3] : t.X1[R + 3];
  ProfileBaseX = static_cast<float>(base);
  const double La = mirrored ? base - c3.x : c2.x - base, Lb = mirrored ? base - c2.x : c3.x - base;
  const double Lc = mirrored ? base - c4.x : c1.x - base;
  const double H1 = mirrored ? c2.y : c3.y, H2 = mirrored ? c3.y : c2.y;
  // The wall line under the mark and the face lines of the old cross-section along it.
  const int32_t Gw = VbRoundInt32(t.Z2[R]);
  if (!t.IsRef(Gw)) return;
  const double gx = t.X1[Gw], gy = t.Y1[Gw], aw = t.Angle[Gw];
  const Section sec = SectionOf(R);
  const Pt Pa{gx + Lb * sec.c, gy - Lb * sec.s}, Pb{gx + La * sec.c, gy - La * sec.s}, Pc{gx + Lc * sec.c, gy - Lc * sec.s};
  auto distance = [&](Pt q, double x, double y) { return (q.y - y) * CosDeg(-aw) - (q.x - x) * SinDeg(-aw); };
  auto on = [&](Pt q, int32_t row) { return std::fabs(distance(q, t.X1[row], t.Y1[row])) < 0.001; };
  const int32_t kind = P == 270 || P == 271 ? 70 : P;
  const bool plainRows = std::fabs(t.Z2[b - 3]) < 0.001;
  WalkCounterparts(kind, true, R, [&](int32_t r) {
    if (!t.IsRef(int64_t{r} + 6) || std::fabs(t.Angle[r] - aw) >= 0.001) return;
    if (!((on(Pa, r) && on(Pb, r + 2)) || (on(Pa, r + 2) && on(Pb, r)))) return;
    if (plainRows) {
      MemberFrameArgs f;
      f.Row = r;
      GetMemberFrame(f);
      if (std::fabs(f.Width - Wd) >= 0.001 || std::fabs(f.Height - Ht) >= 0.001 || std::fabs(f.A0Z + H1) >= 0.001) return;
      if (mode == 2) {
        DeleteCounterpart(r);
      } else {
        CreateMemberArgs a = MemberArgsFromFrame(f);
        const auto n = static_cast<float>(N), o = static_cast<float>(O), z = static_cast<float>(lift);
        for (float* x : {&a.X1, &a.X2, &a.X3, &a.X4, &a.X5, &a.X6, &a.X7, &a.X8}) *x += n;
        for (float* y : {&a.Y1, &a.Y2, &a.Y3, &a.Y4, &a.Y5, &a.Y6, &a.Y7, &a.Y8}) *y += o;
        a.Z1 += z, a.Z2 += z;
        // The ridge lines of two-plane end cuts, which the change rewrites from the registers the
        // reading left, move with the member as well.
        if (WorkLong19 == 1) {
          SegA.X += n, SegA.Y += o, SegA.Z += z;
          SegB.X += n, SegB.Y += o, SegB.Z += z;
        }
        if (WorkLong21 == 1) {
          SegProjA.X += n, SegProjA.Y += o, SegProjB.X += n, SegProjB.Y += o;
          SegDepth += z, SegDepth2 += z;
        }
        ProfileEditAxisFlag = 1;
        ChangeMember(r, a);
        ProfileEditAxisFlag = 0;
      }
    } else {
      MemberEndArgs e;
      e.Row = r;
      ReadMemberAxisEnds(e);
      if (std::fabs(e.Width - Wd) >= 0.001 || std::fabs(e.Height - Ht) >= 0.001) return;
      if (std::fabs(std::max(t.Z1[r], t.Z1[r + 2]) - std::max(-H1, -H2)) >= 0.001) return;
      if (!on(Pc, r + 4) && !on(Pc, r + 6)) return;
      if (mode == 2) {
        DeleteCounterpart(r);
      } else {
        const auto n = static_cast<float>(N), o = static_cast<float>(O), z = static_cast<float>(lift);
        e.B0X += n, e.B0Y += o, e.B0Z += z;
        e.B1X += n, e.B1Y += o, e.B1Z += z;
        MemberEndGeometry(e);
      }
    }
    WorkLong19 = WorkLong21 = 0;
  });
}

// ---- mode 5: a profile mark moved with its outer wall line ----

// The rows of a member group of the mark in its profile (u to w around head b); false when the
// group is none of the known ones.
bool GroupRange(int32_t b, int32_t& u, int32_t& w) {
  const auto& t = ElementTable;
  if (!t.IsRef(b - 6) || !t.IsRef(int64_t{b} + 24)) return false;
  if (t.Kind[b] == 131) {
    if (t.Kind[b - 2] == 226 && (t.Kind[b - 1] == 251 || t.Kind[b - 1] == 250)) return u = b - 4, w = b + 6, true;
    return false;
  }
  if (t.Kind[b] != 145 || t.Kind[b + 1] != 146 || t.Kind[b + 2] != 147 || t.Kind[b + 3] != 148) return false;
  switch (t.Param[b]) {
    case 0:
      if (t.Param[b + 1] != 140) return false;
      if (t.Owner[b + 1] == b - 2 && ((t.Kind[b - 2] == 222 && t.Kind[b - 1] == 224) ||
                                      (t.Kind[b - 2] == 223 && t.Kind[b - 1] == 225)))
        return u = b - 3, w = b, true;
      return u = w = b, true;
    case 130:
      if (t.Param[b + 1] == 110 && t.Z2[b] == 0) return u = b - 2, w = b + 24, true;
      if (t.Param[b + 1] == 130) return u = b - 4, w = b + 6, true;
      return false;
    case 14: return u = b - 5, w = b + 5, true;
    case 12: return u = b - 6, w = b + 5, true;
    case 30: return u = b - 5, w = b + 7, true;
    case 20: case 50: return u = b - 5, w = b, true;
    default: return false;
  }
}

// One row of the profile shifted by v along x (drawing rows by their kind, elements whole).
void ShiftRow(int32_t n, double v) {
  auto& t = ElementTable;
  const int32_t k = t.Kind[n];
  const float fv = static_cast<float>(v);
  // Kind 200 (the blank drawing rows of a block) moves like the other drawing rows, as the shift of
  // the whole drawing chain moved it.
  if (k >= 200) {
    if (k == 256 || k == 272 || k == 260) return;
    UndoSaveRecord(n);
    if (k == 201) t.Z2[n] += fv, t.X2[n] += fv, t.X1[n] += fv;
    else if (k == 226) t.X1[n] += fv, t.X2[n] += fv;
    else t.X1[n] += fv;
  } else if (k == 145) {
    ElementBaseLines l;
    if (!base_lines_detail::ReadElementBaseLines(n, l)) return;
    for (int start : {3, 13})
      for (int i = start; i < start + 8 && SegmentList.X1[static_cast<std::size_t>(i)] > SegmentListEnd; ++i)
        SegmentList.X1[static_cast<std::size_t>(i)] += fv;
    OrientPointsToSegment(n, l.Ax + v, l.Ay, l.Bx + v, l.By, l.Cx + v, l.Cy, l.Dx + v, l.Dy, 145, l.Code);
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
  } else if (k >= 1 && k != 146 && k != 147 && k != 148) {
    UndoSaveRecord(n);
    t.X1[n] += fv, t.X2[n] += fv;
  }
}

template <class Fn>
void WalkLines(int32_t overlay, Fn fn) {
  const auto& t = ElementTable;
  int32_t n = OverlayTable.LineChainLast[static_cast<std::size_t>(overlay)];
  const int32_t first = OverlayTable.LineChainFirst[static_cast<std::size_t>(overlay)];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n); ++steps) {
    const int32_t next = t.Link[n];
    if (!fn(n)) return;
    if (n == first) return;
    n = next;
  }
}

template <class Fn>
void WalkMembersOf(int32_t overlay, Fn fn) {
  const auto& t = ElementTable;
  int32_t n = OverlayTable.MemberChainHead[static_cast<std::size_t>(overlay)];
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<std::size_t>(overlay)];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n); ++steps) {
    const int32_t next = t.Link[n];
    if (!fn(n)) return;
    if (n == tail || next == n) return;
    n = next;
  }
}

// Shifts a profile shared by several marks inside its section; false when the call ends here.
bool ShiftSharedProfile(int32_t M, int32_t U, double v) {
  auto& t = ElementTable;
  if (M > 0 && U > 0) UndoSaveRecord(int64_t{t.Capacity} + U);
  if (OverlayTable.MemberChainTail[static_cast<std::size_t>(U)] - 2 == M) {
    if (OverlayTable.LineChainLast[static_cast<std::size_t>(U)] == 0) return false;
    WalkLines(U, [&](int32_t n) {
      const int32_t k = t.Kind[n];
      if (k == 256 || k == 272) return true;
      UndoSaveRecord(n);
      if (k == 201) t.Z2[n] -= static_cast<float>(v), t.X2[n] -= static_cast<float>(v), t.X1[n] -= static_cast<float>(v);
      else if (k == 226) t.X1[n] -= static_cast<float>(v), t.X2[n] -= static_cast<float>(v);
      else t.X1[n] -= static_cast<float>(v);
      return true;
    });
    if (OverlayTable.MemberChainHead[static_cast<std::size_t>(U)] == 0) return false;
    WalkMembersOf(U, [&](int32_t n) {
      UndoSaveRecord(n);
      t.X1[n] -= static_cast<float>(v), t.X2[n] -= static_cast<float>(v);
      return true;
    });
  } else if (t.IsRef(M + 3) && std::fabs(t.X1[M + 2] - t.X1[M + 3]) > 0.01f) {
    v = -v;
  }
  // The mark's base block and its own groups follow by +v.
  WalkMembersOf(U, [&](int32_t b) {
    int32_t u = 0, w = -1;
    bool last = false;
    if (b < M + 54) {
      u = M + 2, w = M + 54, last = true;
    } else if (IsLiveState(t.State[b]) && t.Owner[b] == M && !GroupRange(b, u, w)) {
      return true;
    } else if (!(IsLiveState(t.State[b]) && t.Owner[b] == M)) {
      return true;
    }
    for (int32_t n = u; n <= w; ++n)
      if (t.IsRef(n)) ShiftRow(n, v);
    return !last;
  });
  // The profile's view rectangle from its shown member rows; the notch marks of its purlins.
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = U;
  float x1 = std::min(t.X1[M + 2], t.X2[M + 2]), x2 = std::max(t.X1[M + 2], t.X2[M + 2]);
  float y1 = std::min(t.Y1[M + 2], t.Y2[M + 2]), y2 = std::max(t.Y1[M + 2], t.Y2[M + 2]);
  std::vector<int32_t> supports;
  WalkMembersOf(U, [&](int32_t n) {
    if (t.State[n] > 0 && t.Kind[n] < 200) {
      if (t.Kind[n] == 116) {
        x1 = std::min(x1, t.X1[n]), x2 = std::max(x2, t.X1[n]), y1 = std::min(y1, t.Y1[n]), y2 = std::max(y2, t.Y1[n]);
      } else {
        x1 = std::min(x1, t.X1[n]), x2 = std::max(x2, t.X2[n]);
        y1 = std::min({y1, t.Y1[n], t.Y2[n]}), y2 = std::max({y2, t.Y1[n], t.Y2[n]});
      }
    }
    if (t.Kind[n] == 145 && (t.Param[n] == 20 || t.Param[n] == 30 || t.Param[n] == 50)) supports.push_back(n);
    return true;
  });
  for (int32_t h : supports) {
    for (int op : {1, 2}) {
      OpCode = static_cast<float>(op);
      OpArg1 = static_cast<float>(h);
      ProfileEditRefreshOps();
    }
  }
  (void)keep;
  const auto u = static_cast<std::size_t>(U);
  OverlayTable.ViewX1[u] = x1, OverlayTable.ViewX2[u] = x2, OverlayTable.ViewY1[u] = y1, OverlayTable.ViewY2[u] = y2;
  CurrentOverlay = 2;
  return true;
}

// The members, roof-face lines and polylines of mark M in the floor plan moved by (dx, dy).
void MoveOwnedPlanRows(int32_t M, float dx, float dy) {
  auto& t = ElementTable;
  WorkLong15 = 3745;
  std::vector<int32_t> members, polylines;
  WalkMembersOf(2, [&](int32_t n) {
    if (t.Owner[n] != M) return true;
    const int32_t k = t.Kind[n];
    if ((k == 10 || k == 20 || k == 30 || k == 50) && t.IsRef(int64_t{n} + 1) && t.Kind[n + 1] == -1) {
      members.push_back(n);
    } else if (k >= 5 && k <= 8 && IsLiveState(t.State[n])) {
      UndoSaveRecord(n);
      t.X1[n] += dx, t.X2[n] += dx, t.Y1[n] -= dy, t.Y2[n] -= dy;
    } else if (k == 279 && t.IsRef(n - 3) && t.IsRef(int64_t{n} + 1) && t.Kind[n + 1] == -1 && t.Param[n - 1] == 300) {
      polylines.push_back(n);
    }
    return true;
  });
  for (int32_t h : members) {
    int32_t first = h - 4, last = h + 7;
    up::MovePurlinOrOpening(dx, dy, h, first, last, 0);
  }
  for (int32_t r : polylines) {
    if (t.Kind[r - 3] == 259 && t.Kind[r - 2] == 260) {
      UndoSaveRecord(r - 3);
      t.X1[r - 3] += dx, t.Y1[r - 3] += dy;
    }
    int32_t L = r + 1;
    for (int guard = 0; guard < 1500 && t.IsRef(L) && t.Kind[L] == r - L; ++guard) {
      UndoSaveRecord(L);
      t.X1[L] += dx, t.Y1[L] -= dy;
      L = t.Owner[L];
    }
    L = t.Param[r];
    for (int guard = 0; guard < 1500 && t.IsRef(L) && t.Kind[L] == 117 && t.Owner[L] == r; ++guard) {
      UndoSaveRecord(L);
      t.X1[L] += dx, t.X2[L] += dx, t.Y1[L] -= dy, t.Y2[L] -= dy;
      L = t.Param[L];
    }
  }
}

void MoveWithWallLine(int32_t& head, float dx, float dy) {
  auto& t = ElementTable;
  const int32_t W = WorkLong11;
  head = W;
  if (!t.IsRef(W) || t.Kind[W] != 2) return;
  const int32_t owner = t.Owner[W];
  int32_t M = 0;
  if (OverlayTable.LineChainLast[1] == 0) return;
  WalkLines(1, [&](int32_t n) {
    if (n == owner && t.Kind[n] == 231 && IsLiveState(t.State[n])) {
      M = n;
      return false;
    }
    return true;
  });
  if (M == 0 || VbRoundInt32(t.Z2[M]) != W) return;
  const double A = t.Angle[M];
  const double v = dx * CosDeg(A) + dy * SinDeg(A);
  if (std::fabs(v) < 0.0001) return;
  const int32_t U = VbRoundInt32(t.Z1[M]);
  bool shared = false;
  WalkLines(1, [&](int32_t n) {
    if (n != M && t.Kind[n] == 231 && IsLiveState(t.State[n]) && VbRoundInt32(t.Z1[n]) == U) {
      shared = true;
      return false;
    }
    return true;
  });
  if (shared && OverlayTableColumns::IsOverlay(U) && !ShiftSharedProfile(M, U, v)) return;
  UndoSaveRecord(M);
  t.X1[M] += dx;
  t.Y1[M] += dy;
  MoveOwnedPlanRows(M, dx, dy);
  WorkLong15 = 3745;
  t.UpperZoneEnd = 0;
  t.UpperZoneEnd2 = 0;
  DrawnCount = 0;
  if (CurrentOverlay == 2) {
    TextScale = 0;
    if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) UpdateProfileMarks(1, 0, 0);
    OpCode = 2;
    OpArg2 = 0;
    RefreshMemberProcessings();
    OpCode = 5;
    up::DrawPolylines();
    OpCode = 12;
    CurrentElementOps();
  }
}

}  // namespace profile_tool_edit

int32_t FindOldOutlineRow(int32_t head) {
  const auto& t = ElementTable;
  if (t.UpperZoneEnd <= 0 || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return 0;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  int32_t n = t.UpperZoneEnd;
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n) && t.IsRef(n - 1); ++steps) {
    if (t.Owner[n] == CurrentRefRecord && t.SubCode[n] == 13 && t.Ref[n] == 21 && t.Param[n] == head &&
        (t.State[n - 1] == StateDeleted || t.Param[n - 1] != head))
      return n;
    if (n == tail) break;
    n = t.Link[n];
  }
  return 0;
}

void ApplyProfileToolEdit(int32_t head, float second, float third, int32_t mode) {
  using namespace profile_tool_edit;
  const int32_t F = VbRoundInt32(OpCode);
  if (mode == 3 || mode == 6) {
    if (PlanMode != 10 || !ElementTable.IsRef(head) || MarkRow() == 0) return;
    const auto& t = ElementTable;
    if (mode == 3 && t.IsRef(F) && (t.Z2[F] == 4711 || t.Z2[F] == 4712) && (t.Kind[head] == 131 || t.Kind[head] == 121 || t.Kind[head] == 145)) {
      FollowMarkedOpeningMember(head, F);
      return;
    }
    if (mode == 3) AcrossSection(head, F);
    else InSectionPlane(head, F, VbRoundInt32(OpArg1));
    return;
  }
  if (mode == 5) {
    int32_t line = head;
    MoveWithWallLine(line, second, third);
    return;
  }
  if (mode == 1 || mode == 2) {
    if (PlanMode != 10 || !ElementTable.IsRef(head) || MarkRow() == 0) return;
    MovedOrDeleted(head, second, third, mode);
  }
}

}  // namespace vovida
