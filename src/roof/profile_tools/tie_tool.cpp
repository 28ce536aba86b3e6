#include "roof/profile_tools/tie_tool.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/member_lookup.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_face_ops.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace tie_tool {

constexpr int32_t Tool = 4;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
bool Quiet() { return WorkLong17 == 4712 || ToolBatchRun == 1; }
double PlanX(double xi) { return ProfileBaseX + ProfileSide * xi; }
int32_t Pair(int32_t first, int32_t second) { return ProfileSide == 1 ? first : second; }
bool HoleSwitch() { return ToolFlag(ToolFlagsA, 4, Tool) == 1; }

// The rafter's top line: S its upper end, R its lower end, P the pitch (side frame).
void TakeRafter() {
  const auto& t = ElementTable;
  const int32_t h = CurrentOwnerRecord;
  if (!t.IsRef(h)) return;
  if (ProfileSide == 1) {
    RafterStartX = t.X2[h] - ProfileBaseX, RafterStartY = t.Y2[h];
    RafterRefX = t.X1[h] - ProfileBaseX, RafterRefY = t.Y1[h];
    ProfilePitch = t.Angle[h];
  } else {
    RafterStartX = ProfileBaseX - t.X1[h], RafterStartY = t.Y1[h];
    RafterRefX = ProfileBaseX - t.X2[h], RafterRefY = t.Y2[h];
    ProfilePitch = -t.Angle[h];
  }
}

// Half the rafter's depth, square to it (the default distance of the hole from its top face); a
// curved rafter keeps its depth on the row before its outline ring.
double HalfRafterDepth() {
  const auto& t = ElementTable;
  const int32_t h = CurrentOwnerRecord;
  if (!t.IsRef(h + 2)) return 0;
  if (int32_t ring = 0; IsCurvedRafter(h, &ring)) return t.IsRef(ring - 1) ? t.Angle[ring - 1] / 2.0 : 0;
  const double xi2 = ProfileSide == 1 ? t.X1[h + 2] - ProfileBaseX : ProfileBaseX - t.X2[h + 2];
  const double y2 = ProfileSide == 1 ? t.Y1[h + 2] : t.Y2[h + 2];
  const double p = ProfilePitch;
  return CosDeg(p) * (y2 - RafterRefY + TanDeg(p) * (xi2 - RafterRefX)) / 2;
}

double Xi(double planX) { return ProfileSide == 1 ? planX - ProfileBaseX : ProfileBaseX - planX; }

// The geometry of one end of the tie (side frame). On a curved rafter whose outline answered every
// query, Pt, Pb and Ph are the local pitches at the top end, the bottom end and the hole's foot, and
// the lengths along the rafter to S and to R come from the outline.
struct End {
  double top, bottom, v, t, u, holeH, o, w, yw, P;
  double Pt, Pb, Ph;
  bool hole;
  bool curved;
  double footToS, footToR, bottomToS, bottomToR;
};

// The outline of the curved rafter: the plan x where it reaches `height`, moved `offset` into it.
bool CurvedAt(double offset, double height, double& xi, double& planX) {
  OpCode = 5;
  OpArg1 = static_cast<float>(offset);
  OpArg2 = static_cast<float>(-height);
  RoofFaceOps();
  if (OpArg1 != 0) return false;
  planX = OpArg3;
  xi = Xi(planX);
  return true;
}

// The foot of a point on the curved rafter's outline: its local pitch and the lengths along the
// rafter to S and R (side frame); false when the outline has no segment there.
struct Foot {
  double planX, height, pitch, toS, toR;
};
bool CurvedFoot(double planX, double height, Foot& f) {
  OpCode = 7;
  OpArg1 = static_cast<float>(planX);
  OpArg2 = static_cast<float>(-height);
  RoofFaceOps();
  if (OpArg1 != 0) return false;
  f.planX = OpArg2;
  f.height = -OpArg3;
  f.pitch = ProfileSide == 1 ? OpArg7 - 90.0 : 90.0 - OpArg7;
  f.toS = ProfileSide == 1 ? OpArg5 : OpArg4;
  f.toR = ProfileSide == 1 ? OpArg4 : OpArg5;
  return true;
}

End Compute() {
  End e{};
  e.top = ProfileValueB;
  e.bottom = e.top - P(0);
  e.P = e.Pt = e.Pb = e.Ph = ProfilePitch;
  const double xs = RafterStartX, ys = RafterStartY, tp = TanDeg(e.P), sp = SinDeg(e.P), cp = CosDeg(e.P);
  e.v = xs + (ys + e.top) / tp + P(1) / sp;
  e.t = xs + (ys + e.bottom) / tp + P(1) / sp;
  e.u = xs + (ys + e.bottom) / tp;
  e.hole = HoleSwitch();
  e.holeH = e.bottom + P(4);
  e.o = e.u + P(3) / sp + P(4) / tp;
  e.w = e.o - P(3) * sp;
  e.yw = e.holeH + P(3) * cp;
  if (!IsCurvedRafter(CurrentOwnerRecord)) return e;
  // Curved: the ends where the outline (moved by the shortening) reaches the edge heights; a
  // height the outline never reaches keeps the straight value.
  const float keepOp = OpCode;
  double topX = PlanX(e.v), bottomX = PlanX(e.u), shortenedX = 0;
  CurvedAt(P(1), e.top, e.v, topX);
  CurvedAt(P(1), e.bottom, e.t, shortenedX);
  CurvedAt(0, e.bottom, e.u, bottomX);
  bool answered = true;
  Foot hole{}, top{}, bottom{};
  if (e.hole) {
    double holeX = PlanX(e.o);
    CurvedAt(P(3), e.holeH, e.o, holeX);
    if (CurvedFoot(holeX, e.holeH, hole)) {
      e.Ph = hole.pitch;
      e.w = Xi(hole.planX);
      e.yw = hole.height;
      e.footToS = hole.toS, e.footToR = hole.toR;
    } else {
      answered = false;
    }
  }
  if (CurvedFoot(topX, e.top, top)) e.Pt = top.pitch;
  else answered = false;
  if (CurvedFoot(bottomX, e.bottom, bottom)) {
    e.Pb = bottom.pitch;
    ProfilePitch = static_cast<float>(bottom.pitch);
    e.bottomToS = bottom.toS, e.bottomToR = bottom.toR;
  } else {
    answered = false;
  }
  OpCode = keepOp;
  e.curved = answered;
  if (!answered) {
    // The straight record forms at the positions found.
    e.Pt = e.Pb = e.Ph = e.P;
    if (e.hole) e.w = e.o - P(3) * sp, e.yw = e.holeH + P(3) * cp;
  }
  return e;
}

int32_t Sub(bool dimension) { return dimension ? 8 : 0; }

struct DrawRow {
  int32_t kind;
  double z1, z2, x1, y1, x2, y2, angle;
  int32_t sub, owner;
  bool foot;       // x2 is a plan x already
  bool dimension;  // the label is placed by automatic dimensioning once the row is written
};

// The five rows of the hole group and the three of the end group of this run's end.
void EndRows(const End& e, std::array<DrawRow, 5>& hole, std::array<DrawRow, 3>& end) {
  const double xs = RafterStartX, xr = RafterRefX, cp = CosDeg(e.P);
  const auto along = [](double pitch) { return ProfileSide == 1 ? pitch : -pitch; };
  const auto square = [](double pitch) { return ProfileSide == 1 ? pitch - 90 : 90 - pitch; };
  const double footToS = e.curved ? e.footToS : (xs - e.w) / cp, footToR = e.curved ? e.footToR : (e.w - xr) / cp;
  const double uToS = e.curved ? e.bottomToS : (xs - e.u) / cp, uToR = e.curved ? e.bottomToR : (e.u - xr) / cp;
  hole[0] = {261, 0, 0, PlanX(e.o), e.holeH, 0, -100, along(e.Ph), Sub(false), -1, true, false};
  hole[1] = {Pair(250, 251), footToS, footToR, PlanX(e.w), e.yw, 0, 0, along(e.Ph), Sub(true), 1100, true, true};
  hole[2] = {226, P(4), 0, PlanX(e.o), e.bottom, PlanX(e.o), e.holeH, 90, Sub(true), -1, true, false};
  hole[3] = {226, P(3), 0, PlanX(e.w), e.yw, PlanX(e.o), e.holeH, square(e.Ph), Sub(true), -1, true, false};
  hole[4] = {Pair(228, 227), std::fabs(e.o - xs), 0, PlanX(e.o), e.holeH, ProfileBaseX,
             ProfileSide == 1 ? -100.0 : 100.0, 0, Sub(false), ProfileSide == 1 ? -1 : 100, true, false};
  // The shortening dimension: 0.15 along the rafter from the top end, square to the rafter.
  const double x1 = e.v + 0.15 * CosDeg(e.Pt), h1 = e.top + 0.15 * SinDeg(e.Pt);
  const double x2 = x1 - P(1) * SinDeg(e.Pt), h2 = h1 + P(1) * CosDeg(e.Pt);
  end[0] = {226, P(1), 0.15, PlanX(x1), h1, PlanX(x2), h2, square(e.Pt), Sub(true), -1, true, false};
  end[1] = {Pair(234, 235), uToS, uToR, PlanX(e.u), e.bottom, 200, 1, along(e.Pb), Sub(false), 700, true, true};
  end[2] = {Pair(228, 227), std::fabs(e.t - xs), 0, PlanX(e.t), e.bottom, ProfileBaseX, -200, 0, Sub(false), -1, true,
            false};
}

void Label(int32_t r, const DrawRow& d) {
  if (d.dimension) DimensionOps(ElementTable.Angle[r], r, 80);
}

void Append(const DrawRow& d) {
  AppendRecord(static_cast<float>(d.z1), static_cast<float>(d.z2), static_cast<float>(d.x1), static_cast<float>(d.y1),
               static_cast<float>(d.x2), static_cast<float>(d.y2), static_cast<float>(d.angle),
               static_cast<float>(d.sub), static_cast<float>(d.kind), 1);
  auto& t = ElementTable;
  t.Z2[t.Count] = static_cast<float>(d.z2);
  if (d.owner >= 0) t.Owner[t.Count] = d.owner;
  Label(t.Count, d);
}

void Rewrite(int32_t r, const DrawRow& d) {
  if (!ElementTable.IsRef(r)) return;
  float angle = static_cast<float>(d.angle), style = static_cast<float>(d.sub);
  ChangeRecord(r, static_cast<float>(d.z1), static_cast<float>(d.z2), static_cast<float>(d.x1),
               static_cast<float>(d.y1), static_cast<float>(d.x2), static_cast<float>(d.y2), angle, style,
               static_cast<float>(d.kind), 1);
  auto& t = ElementTable;
  t.Kind[r] = d.kind;
  t.State[r] = StateShown;
  t.Z2[r] = static_cast<float>(d.z2);
  if (d.owner >= 0) t.Owner[r] = d.owner;
  Label(r, d);
}

void Placeholder() { AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 0); }

void Hide(int32_t r) {
  if (!ElementTable.IsRef(r)) return;
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
}

// The length dimension along the bottom edge from t to the inner end (or the far end).
DrawRow LengthRow(const End& e, double farPlanX) {
  const double tx = PlanX(e.t);
  return {226, std::fabs(farPlanX - tx), -0.2, tx, e.bottom - 0.2, farPlanX, e.bottom - 0.2, 0, Sub(true), -1, true, false};
}

// The outline through the four corners; on side -1 the pairs are swapped so that the head row is
// the top edge on both sides.
void Outline(int32_t head, double xv, double top, double xIn, double xOutBottom, double bottom, double xInBottom) {
  const double yTop = 0.0 - top, yBottom = 0.0 - bottom;
  auto corners = [&](auto&& write) {
    if (ProfileSide == 1) write(xv, yTop, xIn, yTop, xInBottom, yBottom, xOutBottom, yBottom);
    else write(xIn, yTop, xv, yTop, xOutBottom, yBottom, xInBottom, yBottom);
  };
  if (head == 0) {
    corners([](double a, double b, double c, double d, double e, double f, double g, double h) {
      PointInSegmentAxes(a, b, c, d, e, f, g, h, 145, 2003, 0);
    });
  } else {
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    corners([head](double a, double b, double c, double d, double e, double f, double g, double h) {
      OrientPointsToSegment(head, a, b, c, d, e, f, g, h, 145, 2003);
    });
  }
}

bool Near(float a, double b) { return std::fabs(a - b) < 0.002; }

// The end point of row r that is not at plan x xs (the far end), or the first one.
void FarPoint(int32_t r, double xs, double& x, double& y) {
  const auto& t = ElementTable;
  if (Near(t.X1[r], xs)) x = t.X2[r], y = t.Y2[r];
  else x = t.X1[r], y = t.Y1[r];
}

// A half tie of another mark ending at this tie's inner end at the same heights.
int32_t FindHalfTie(const End& e) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return 0;
  const double xs = PlanX(RafterStartX);
  auto endsAt = [&](int32_t r, double h) {
    return (Near(t.X1[r], xs) && Near(-t.Y1[r], h)) || (Near(t.X2[r], xs) && Near(-t.Y2[r], h));
  };
  int32_t n = OverlayTable.MemberChainHead[CurrentOverlay];
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n); ++steps) {
    if (t.Owner[n] != CurrentRefRecord && t.Kind[n] == 145 && t.Param[n] == 40 && IsLiveState(t.State[n]) &&
        t.IsRef(n + 2) && endsAt(n, e.top) && endsAt(n + 2, e.bottom))
      return n;
    if (n == tail) break;
    n = t.Link[n];
  }
  return 0;
}

// Writes this run's hole and end groups into the slots of the block with head K.
void FillOwnSlots(int32_t K, const End& e, bool hideOther) {
  std::array<DrawRow, 5> hole;
  std::array<DrawRow, 3> end;
  EndRows(e, hole, end);
  const int32_t holeFirst = ProfileSide == 1 ? K - 18 : K - 13, endFirst = ProfileSide == 1 ? K - 8 : K - 5;
  for (int i = 0; i < 5; ++i) {
    if (e.hole) Rewrite(holeFirst + i, hole[static_cast<std::size_t>(i)]);
    else if (hideOther) Hide(holeFirst + i);
  }
  for (int i = 0; i < 3; ++i) Rewrite(endFirst + i, end[static_cast<std::size_t>(i)]);
  if (hideOther) {
    const int32_t otherHole = ProfileSide == 1 ? K - 13 : K - 18, otherEnd = ProfileSide == 1 ? K - 5 : K - 8;
    for (int i = 0; i < 5; ++i) Hide(otherHole + i);
    for (int i = 0; i < 3; ++i) Hide(otherEnd + i);
  }
}

// A new tie: the whole block appended.
int32_t AppendTie(const End& e) {
  auto& t = ElementTable;
  for (int set = 0; set < 2; ++set) {
    int32_t row = 0, mode = 3;
    ToolParamRecordStoreOps(row, mode);
  }
  Append(LengthRow(e, PlanX(RafterStartX)));
  std::array<DrawRow, 5> hole;
  std::array<DrawRow, 3> end;
  EndRows(e, hole, end);
  auto ownHole = [&] {
    for (const DrawRow& d : hole) {
      if (e.hole) Append(d);
      else Placeholder();
    }
  };
  auto placeholders = [](int n) {
    for (int i = 0; i < n; ++i) Placeholder();
  };
  if (ProfileSide == 1) ownHole(), placeholders(5);
  else placeholders(5), ownHole();
  if (ProfileSide == 1) {
    for (const DrawRow& d : end) Append(d);
    placeholders(3);
  } else {
    placeholders(3);
    for (const DrawRow& d : end) Append(d);
  }
  const double xs = PlanX(RafterStartX);
  Append({236, P(0), 0, xs, e.bottom, 100, e.top, 90, Sub(false), -1, true, false});
  Append({206, e.bottom, 0, xs, e.bottom, ProfileSide == 1 ? -200.0 : 200.0, 0, 0, Sub(false), -1, true, false});
  Outline(0, PlanX(e.v), e.top, xs, PlanX(e.t), e.bottom, xs);
  const int32_t K = t.Count - 3;
  t.Param[K] = 40;
  for (int i = 0; i < 4; ++i) t.Owner[K + i] = CurrentRefRecord;
  return K;
}

// Completing a half tie found at K from this run's side.
void CompleteTie(int32_t K, const End& e) {
  auto& t = ElementTable;
  int32_t row = K - 21, mode = 4;
  ToolParamRecordStoreOps(row, mode);
  FillOwnSlots(K, e, false);
  const double xs = PlanX(RafterStartX);
  double farTopX = 0, farTopY = 0, farBottomX = 0, farBottomY = 0;
  FarPoint(K, xs, farTopX, farTopY);
  FarPoint(K + 2, xs, farBottomX, farBottomY);
  Outline(K, PlanX(e.v), e.top, farTopX, PlanX(e.t), e.bottom, farBottomX);
  t.Param[K] = 40;
  t.Param[K + 1] = CurrentRefRecord;
  Rewrite(K - 19, LengthRow(e, farBottomX));
}

// A stored tie re-run: one-sided ties are rewritten whole; a tie joined to a second mark keeps the
// other end as it stands and takes this run's end.
void RerunTie(int32_t B, const End& e) {
  auto& t = ElementTable;
  if (!t.IsRef(B - 23) || !t.IsRef(B + 3)) return;
  const int32_t joined = t.Param[B + 1];
  const bool isJoined = joined > 0 && t.IsRef(joined) && t.Kind[joined] == 231 && IsLiveState(t.State[joined]);
  const double xs = PlanX(RafterStartX);
  if (!isJoined) {
    if (ProfileSide == 1) {
      int32_t row = B - 23, mode = 4;
      ToolParamRecordStoreOps(row, mode);
    }
    FillOwnSlots(B, e, true);
    Rewrite(B - 2, {236, P(0), 0, xs, e.bottom, 100, e.top, 90, Sub(false), -1, true, false});
    Rewrite(B - 1, {206, e.bottom, 0, xs, e.bottom, ProfileSide == 1 ? -200.0 : 200.0, 0, 0, Sub(false), -1, true, false});
    Outline(B, PlanX(e.v), e.top, xs, PlanX(e.t), e.bottom, xs);
    t.Param[B] = 40;
    Rewrite(B - 19, LengthRow(e, xs));
    return;
  }
  int32_t row = joined == CurrentRefRecord ? B - 21 : B - 23, mode = 4;
  ToolParamRecordStoreOps(row, mode);
  FillOwnSlots(B, e, false);
  double farTopX = 0, farTopY = 0, farBottomX = 0, farBottomY = 0;
  FarPoint(B, xs, farTopX, farTopY);
  FarPoint(B + 2, xs, farBottomX, farBottomY);
  Outline(B, PlanX(e.v), e.top, farTopX, PlanX(e.t), e.bottom, farBottomX);
  t.Param[B] = 40;
  Rewrite(B - 19, LengthRow(e, farBottomX));
}

void CarryToPlan() {
  if (WallFlag != 1 || SkipProfileUpdateFlag != 0) return;
  if (const int32_t F = FindOldOutlineRow(WallLoopIndex)) {
    OpCode = static_cast<float>(F);
    OpArg1 = 40;
    ApplyProfileToolEdit(WallLoopIndex, 0, 0, 6);
  }
}

// The mirror button after a build: offered when the opposite rafter has no tie at this top height
// yet, for a new tie or a changed one that is not joined to the other side.
void OfferMirror(bool joined) {
  const auto& t = ElementTable;
  FindOppositeMemberAtHeight(40, ProfileValueB, true);
  const bool fresh = t.Count < PurlinBlockRecord + 1 && WorkLong3 == 0 && DormerMode == 0;
  OfferProfileMirror(WorkLong1 > 0 && !joined && SelectedIndex == 14 && (fresh || WallFlag == 1), 360, 330);
}

void Build(float& a) {
  a = 145;
  P(13) = HoleSwitch() ? 1.0f : 0.0f;
  const End e = Compute();
  bool joined = false;
  if (WallFlag == 0) {
    const int32_t found = FindHalfTie(e);
    if (found > 0) CompleteTie(found, e);
    joined = found > 0;
    TieHeadRecord = found > 0 ? found : AppendTie(e);
  } else {
    RerunTie(WallLoopIndex, e);
    TieHeadRecord = WallLoopIndex;
  }
  CarryToPlan();
  SkipProfileUpdateFlag = 0;
  if (WallFlag != 0) {
    PurlinBlockRecord = WallLoopIndex + 3;
  } else {
    if (!Quiet()) UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
    PurlinBlockRecord = ElementTable.Count;
  }
  if (ToolBatchRun == 1) return;
  // The automatic dimension chains of the profile follow the new tie.
  float y1 = 0, y2 = 0;
  OpCode = 1;
  up::RegenerateElementDimensions(y1, y2);
  SelectedIndex = 14;
  if (Quiet()) return;
  if (WallFlag != 0 && ElementTable.IsRef(int64_t{WallLoopIndex} + 1)) {
    const int32_t other = ElementTable.Param[WallLoopIndex + 1];
    joined = other > 0 && ElementTable.IsRef(other) && ElementTable.Kind[other] == 231 && IsLiveState(ElementTable.State[other]);
  }
  OfferMirror(joined);
  RedrawProfileInPlace();
  FocusDrawingWindow(1);
}

void Run(int32_t& inp, float& a) {
  int32_t& s = SelectedIndex;
  if (s == -1) {
    TakeRafter();
    WorkLong1 = OppositeRafterMark(CurrentOwnerRecord);
    SetProfileDefault(1, Tool, 0.01f);
    s = 0;
    ProfileToolOptions[0] = 2;
    if (WallFlag != 0 || ProfileReplayFlag == 1 || ToolFlag(ToolFlagsB, 0, Tool) != 0 ||
        ToolFlag(ToolFlagsC, 0, Tool) != 0) {
      ProfileToolOptions[0] = ToolFlag(ToolFlagsA, 0, Tool);
      ToolOptionLabelX[0] = ToolFlag(ToolFlagsB, 0, Tool);
      ToolOptionLabelY[0] = ToolFlag(ToolFlagsC, 0, Tool);
      ToolOptionCaption1[0] = ProfileOptionCaption1ByTool(0, Tool);
      ToolOptionCaption2[0] = ProfileOptionCaption2ByTool(0, Tool);
      if (WallFlag == 1) SetToolFlag(ToolFlagsA, 4, Tool, P(13) == 1 ? 1 : 0);
      if (ProfileToolOptions[0] != 1) ProfileToolOptions[0] = 2;
    } else {
      ToolOptionLabelX[0] = 300;
      ToolOptionLabelY[0] = 1400;
      ToolOptionCaption1[0] = UiText[151];
    }
    if (CurrentOwnerRecord == 0) return;
    OpenToolOptionSlots();
  }
  if (CurrentOwnerRecord == 0) return;
  if (s == 0) {
    xtoolin(0, 0, 900, UiText[566], 0, s, inp, 500, 1400, 500, 1200, 870, 1220, 0.3f, 1, 0, 0);
    if (s == 1 && P(4) == 1000 && P(0) < 1) {
      P(4) = P(0) / 2;
      P(3) = static_cast<float>(HalfRafterDepth());
    }
  }
  if (s == 1) xtoolin(0, 0, 900, UiText[567], 1, s, inp, -800, 1300, -830, 1230, -1150, 1050, 0.3f, 1, -0.3f, -0.6f);
  if (s == 2) {
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    xtoolin1(ToolOptionLabelX[0], ToolOptionLabelY[0], 2, s, inp, 0);
    if (s == 2) ProfileParamPrompt = UiText[ProfileToolOptions[0] == 1 ? 270 : 3141];
    if (s == 3) ProfileValueB = ProfileToolOptions[0] == 1 ? P(2) : P(2) + P(0);
  }
  if (s == 3) {
    if (HoleSwitch()) xtoolin(0, 0, 900, UiText[568], 3, s, inp, -600, 1280, -670, 1150, -600, 870, 0.3f, 1, -0.3f, -0.6f);
    else s = 13;
  }
  if (s == 4) {
    xtoolin(0, 0, 900, UiText[569], 4, s, inp, -600, 1280, -600, 1400, -500, 1530, 0.3f, 1, -0.3f, -0.6f);
    if (s == 5) s = 13;
  }
  if (s == 13) Build(a);
}

}  // namespace tie_tool

void xtoolnr4(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)ev_nr, (void)b;
  tie_tool::Run(inp_nr, a);
}

}  // namespace vovida
