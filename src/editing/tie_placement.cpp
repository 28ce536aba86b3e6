#include "editing/tie_placement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace tie_placement {

struct Pt {
  double x = 0, y = 0;
};

// The frame of the roof face: across values (along the mark's wall line) and along values (up the
// slope, from the mark's line).
struct Frame {
  double f = 0, g = 1, h = 1, l = 0, D = 0;
  double Across(int32_t p) const { return g * ElementTable.Y1[p] - f * ElementTable.X1[p]; }
  Pt Plan(double c, double s) const { return {l * c + h * s, h * c - l * s}; }
};

// The eight corners of one tie (P1 to P2 its axis, P3/P4 across the width, P5 to P8 below).
struct Corners {
  Pt p[9];
};

// One entry of the segment list with every column.
struct SegmentEntry {
  float x1, y1, x2, y2, param;
  int32_t kind, code;
};
SegmentEntry Take(int i) {
  const auto& s = SegmentList;
  return {s.X1[i], s.Y1[i], s.X2[i], s.Y2[i], s.Param[i], s.Kind[i], s.Code[i]};
}
void Put(int i, const SegmentEntry& e) {
  auto& s = SegmentList;
  s.X1[i] = e.x1, s.Y1[i] = e.y1, s.X2[i] = e.x2, s.Y2[i] = e.y2, s.Param[i] = e.param;
  s.Kind[i] = e.kind, s.Code[i] = e.code;
}

bool Meets(float x, float y, const Pt& p) { return std::fabs(x - p.x) < 0.002 && std::fabs(y - p.y) < 0.002; }

constexpr float Keep = 1000.0f;

// Moves the first (or second) point of row n to p.
void MoveEnd(int32_t n, bool first, const Pt& p) {
  float kind = Keep;
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  if (first) ChangeRecordLine(n, x, y, Keep, Keep, 3, kind, 0);
  else ChangeRecordLine(n, Keep, Keep, x, y, 3, kind, 0);
}
void SetLine(int32_t n, const Pt& a, const Pt& b) {
  float kind = Keep;
  ChangeRecordLine(n, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                   static_cast<float>(b.y), 3, kind, 0);
}

// Lengthens the tie t when one of its ends lies where the new tie starts (P1 and P4); true when a
// case applied.
bool Lengthen(int32_t t, const Corners& c) {
  const auto& e = ElementTable;
  if (!e.IsRef(t) || !e.IsRef(t + 7)) return false;
  const Pt* P = c.p;
  bool done = false;
  // Cases 1 and 2: the rows t and t + 2 end at P1 and P4 with their first (second) points.
  for (bool first : {true, false}) {
    const bool match = first ? Meets(e.X1[t], e.Y1[t], P[1]) && Meets(e.X1[t + 2], e.Y1[t + 2], P[4])
                             : Meets(e.X2[t], e.Y2[t], P[1]) && Meets(e.X2[t + 2], e.Y2[t + 2], P[4]);
    if (!match) continue;
    MoveEnd(t, first, P[2]);
    MoveEnd(t + 2, first, P[3]);
    SetLine(t + 3, P[3], P[2]);
    MoveEnd(t + 4, first, P[6]);
    MoveEnd(t + 6, first, P[7]);
    SetLine(t + 7, P[7], P[6]);
    done = true;
  }
  // Cases 3 and 4: the member runs the other way, t + 2 at P1 and t at P4.
  for (bool first : {true, false}) {
    const bool match = first ? Meets(e.X1[t + 2], e.Y1[t + 2], P[1]) && Meets(e.X1[t], e.Y1[t], P[4])
                             : Meets(e.X2[t + 2], e.Y2[t + 2], P[1]) && Meets(e.X2[t], e.Y2[t], P[4]);
    if (!match) continue;
    MoveEnd(t + 2, first, P[2]);
    MoveEnd(t, first, P[3]);
    SetLine(t + 3, P[3], P[2]);
    MoveEnd(t + 6, first, P[6]);
    MoveEnd(t + 4, first, P[7]);
    SetLine(t + 7, P[7], P[6]);
    done = true;
  }
  return done;
}

struct Run {
  Frame fr;
  int32_t R = 0, T = 0;
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0, za = 0, zb = 0, m = 0;
  int op = 1;
  bool failed = false;  // a row outside the table ends the run
};

// Where the end cut of a profile end point (segment list entry i) lies along the slope.
double CutAlong(const Run& run, int i) {
  const auto& t = ElementTable;
  const int32_t R = run.R;
  return t.X1[R + 2] < t.X2[R + 3] - 0.01 ? t.X2[R + 3] - SegmentList.X1[i] : SegmentList.X1[i] - t.X1[R + 3];
}

// One side of one rafter: the tie between the across values c1 and c2.
void PlaceSide(Run& run, double c1, double c2) {
  auto& t = ElementTable;
  const Frame& fr = run.fr;
  const double D = fr.D;
  Corners c;
  c.p[1] = fr.Plan(c1, D + run.e3), c.p[2] = fr.Plan(c1, D + run.e4);
  c.p[3] = fr.Plan(c2, D + run.e4), c.p[4] = fr.Plan(c2, D + run.e3);
  c.p[5] = fr.Plan(c1, D + run.e1), c.p[6] = fr.Plan(c1, D + run.e2);
  c.p[7] = fr.Plan(c2, D + run.e2), c.p[8] = fr.Plan(c2, D + run.e1);
  if (run.op == 2) {
    const int32_t ref = CurrentRefRecord;
    if (!t.IsRef(ref)) {
      run.failed = true;
      return;
    }
    const double B = t.Angle[ref];
    const double mx = (c.p[1].x + c.p[3].x) / 2, my = (c.p[1].y + c.p[3].y) / 2;
    const double U = -SinDeg(B) * (t.X1[ref] - mx) - CosDeg(B) * (-t.Y1[ref] - my);
    if (U < OpArg2 || U > OpArg3) return;
  }
  if (t.Param[run.T] == 0) {
    for (int32_t j = 1; j <= WorkLong10 && j < PointBufferLast(); ++j) {
      const int32_t tie = EdgeList.Flags[j];
      if (!t.IsRef(tie) || !t.IsRef(tie - 2)) continue;
      if (std::fabs(t.Z1[tie] - run.za) >= 0.002 || std::fabs(t.Z2[tie - 2] - std::fabs(run.za - run.zb)) >= 0.002)
        continue;
      if (Lengthen(tie, c)) return;
    }
  }
  // The end cuts of the profile member: entry 13 (a second point in 14 replaces it) and entry 3.
  auto& s = SegmentList;
  if (s.X1[13] > SegmentListEnd) {
    if (s.X1[14] > SegmentListEnd) {
      Put(13, Take(14));
      s.X1[14] = SegmentListEnd;
    }
    WorkLong19 = 1;
    const double a = CutAlong(run, 13);
    const Pt A = fr.Plan(c1, D + a), B = fr.Plan(c2, D + a);
    SegA = {static_cast<float>(A.x), static_cast<float>(A.y), -s.Y1[13]};
    SegB = {static_cast<float>(B.x), static_cast<float>(B.y), -s.Y1[13]};
  } else {
    WorkLong19 = 0;
  }
  if (s.X1[3] > SegmentListEnd) {
    if (s.X1[4] > SegmentListEnd) {
      Put(3, Take(4));
      s.X1[4] = SegmentListEnd;
    }
    WorkLong21 = 1;
    const double a = CutAlong(run, 3);
    const Pt A = fr.Plan(c1, D + a), B = fr.Plan(c2, D + a);
    SegProjA = {static_cast<float>(A.x), static_cast<float>(A.y)};
    SegProjB = {static_cast<float>(B.x), static_cast<float>(B.y)};
    SegDepth = SegDepth2 = -s.Y1[3];
  } else {
    WorkLong21 = 0;
  }
  if (!(t.X1[run.R + 2] < t.X2[run.R + 3] - 0.01)) {
    std::swap(WorkLong19, WorkLong21);
    const PointRegister3 a = SegA, b = SegB;
    SegA = {SegProjA.X, SegProjA.Y, SegDepth};
    SegB = {SegProjB.X, SegProjB.Y, SegDepth2};
    SegProjA = {a.X, a.Y}, SegDepth = a.Z;
    SegProjB = {b.X, b.Y}, SegDepth2 = b.Z;
  }
  // Member creation must not read the profile's end points as the new member's own outline.
  const SegmentEntry kept3 = Take(3), kept13 = Take(13);
  s.X1[3] = s.X1[13] = SegmentListEnd;
  const int32_t cut19 = WorkLong19, cut21 = WorkLong21;
  CreateMemberArgs a;
  const Pt* P = c.p;
  auto F = [](double v) { return static_cast<float>(v); };
  a.X1 = F(P[1].x), a.Y1 = F(P[1].y), a.Z1 = F(run.za);
  a.X2 = F(P[2].x), a.Y2 = F(P[2].y), a.Z2 = F(run.za);
  a.Category = 40;
  a.CodeValue = 3;
  a.Width = F(run.m);
  a.Height = F(std::fabs(run.za - run.zb));
  a.X3 = F(P[3].x), a.Y3 = F(P[3].y), a.X4 = F(P[4].x), a.Y4 = F(P[4].y);
  a.X5 = F(P[5].x), a.Y5 = F(P[5].y), a.X6 = F(P[6].x), a.Y6 = F(P[6].y);
  a.X7 = F(P[7].x), a.Y7 = F(P[7].y), a.X8 = F(P[8].x), a.Y8 = F(P[8].y);
  CreateMember(a);
  const int32_t n = a.Result;
  // Only a member that was built has its distance label hidden: a refused creation hands back a
  // marker, not a row of the tie.
  const bool built = t.IsRef(n - 1) && t.IsRef(n + 1) && t.Kind[n + 1] == -1 && t.Kind[n] == 40;
  if (built) t.State[n - 1] = StateDeleted;
  WorkLong19 = cut19, WorkLong21 = cut21;
  if (built && (cut19 == 1 || cut21 == 1)) {
    ChangeMember(n, a);
    t.State[n - 1] = StateDeleted;
  }
  Put(3, kept3);
  Put(13, kept13);
}

}  // namespace tie_placement

void TiePlacementOps() {
  using namespace tie_placement;
  if (OpCode != 1 && OpCode != 2) return;
  auto& t = ElementTable;
  TiePlacementRequests.push_back({static_cast<int32_t>(OpCode), static_cast<int32_t>(std::lround(OpArg1)), WorkLong1,
                                  WorkLong3, WorkLong4, WorkLong6, TieWidth});
  Run run;
  run.op = static_cast<int>(OpCode);
  const int variant = static_cast<int>(std::lround(OpArg1));
  const int32_t R = WorkLong1, T = WorkLong3, P = WorkLong4;
  if (!t.IsRef(R) || !t.IsRef(R + 3) || !t.IsRef(T) || !t.IsRef(T + 3) || !t.IsRef(P) || !t.IsRef(P + 2)) return;
  if (!t.IsRow(t.Owner[R])) return;
  run.R = R, run.T = T;
  // 1. The face's frame, the tie's extents along the slope, its heights and width.
  const double A = t.Angle[R];
  double a = -A;
  if (a < -179.999) a += 360;
  Frame& fr = run.fr;
  fr.f = SinDeg(a), fr.g = CosDeg(a), fr.h = CosDeg(A), fr.l = SinDeg(A);
  fr.D = fr.f * -static_cast<double>(t.Y1[R]) + fr.g * t.X1[R];
  const int32_t B = R + 3;
  if (t.Angle[t.Owner[R]] > 0) {
    run.e1 = t.X2[T + 2] - t.X1[B], run.e2 = t.X1[T + 2] - t.X1[B];
    run.e3 = t.X2[T] - t.X1[B], run.e4 = t.X1[T] - t.X1[B];
  } else {
    run.e1 = t.X2[B] - t.X1[T + 2], run.e2 = t.X2[B] - t.X2[T + 2];
    run.e3 = t.X2[B] - t.X1[T], run.e4 = t.X2[B] - t.X2[T];
  }
  run.za = -t.Y1[T], run.zb = -t.Y1[T + 2];
  run.m = TieWidth;
  HighlightCount = 0;
  // 2. The second rafter picked on one of its other rows is taken back to its head.
  if (!t.IsRef(WorkLong6)) return;
  switch (t.Kind[WorkLong6]) {
    case 11: WorkLong6 -= 2; break;
    case 12: WorkLong6 -= 1; break;
    case 13: WorkLong6 -= 3; break;
    default: break;
  }
  const int32_t Q = WorkLong6;
  if (!t.IsRef(Q) || !t.IsRef(Q + 2)) return;
  // 3. The span between the two rafters.
  const double pa = fr.Across(P), pb = fr.Across(P + 2), qa = fr.Across(Q), qb = fr.Across(Q + 2);
  const double lo = std::min({pa, pb, qa, qb}), hi = std::max({pa, pb, qa, qb});
  // 4. The side offset, from the first rafter.
  const double m = run.m;
  const double F = variant == 3 ? pb - pa - m : variant == 4 ? (pb - pa) / 2 - m / 2 : 0;
  // 5. The rafters of the face between them that reach the tie's height.
  const double tieLow = std::min(run.za, run.zb), tieHigh = std::max(run.za, run.zb);
  int32_t found = 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (r <= 3 || !t.IsRef(r + 1) || !IsLiveState(t.State[r]) || t.Kind[r] != 10 || t.Kind[r + 1] != -1) return true;
    if (std::fabs(t.Z2[r - 3]) >= 0.001 || t.Owner[r] != R) return true;
    const double q = fr.Across(r);
    if (!(q > lo - 0.25 && q < hi + 0.25)) return true;
    const double low = std::min(t.Z1[r], t.Z2[r]), high = std::max(t.Z1[r], t.Z2[r]);
    if (!(tieLow < high && tieHigh > low)) return true;
    ++found;
    if (found <= TieRafterListSize) EdgeList.Index[found] = r;
    return true;
  });
  const int32_t stored = std::min(found, TieRafterListSize);
  EdgeList.Index[stored + 1] = 0;
  // 6. The profile member's end points into the segment list.
  ElementBaseLines lines;
  base_lines_detail::ReadElementBaseLines(T, lines);
  // 7. The ties, rafter by rafter.
  for (int32_t i = 1; i <= stored && !run.failed; ++i) {
    const int32_t r = EdgeList.Index[i];
    if (!t.IsRef(r + 2)) break;
    const double u = fr.Across(r), v = fr.Across(r + 2);
    const int32_t keptStorey = CurrentStorey;
    CurrentStorey = UpperStoreyCount;
    PlaceSide(run, u + F, u + F + m);
    if (variant == 1 && !run.failed) PlaceSide(run, v, v - m);
    CurrentStorey = keptStorey;
  }
}

}  // namespace vovida
