#include "roof/profile_mark_tool.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/profile_marks.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/change_member.h"
#include "geometry/line_geometry.h"
#include "geometry/member_processings.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_marks.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/roof_plan_dispatch.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_tools.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_mark_tool {

constexpr int32_t MarkKind = 231, WallLineKind = 2, TieRowKind = 280, ParamRowKind = 256;
constexpr int32_t Option_New = 1, Option_Copy = 2, Option_Further = 3, Option_Delete = 4, Option_Skew = 5,
                  Option_SameEaves = 6, Option_EavesStep = 7;

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

bool IsLiveMark(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.Kind[r] == MarkKind && t.State[r] > 0;
}

template <class Fn>
void WalkMarks(Fn&& fn) {
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], std::forward<Fn>(fn));
}

// The live profile marks of overlay 1.
int32_t CountLiveMarks() {
  int32_t n = 0;
  WalkMarks([&](int32_t r) {
    n += IsLiveMark(r);
    return true;
  });
  return n;
}

bool MarkInChain(int32_t m) {
  bool found = false;
  WalkMarks([&](int32_t r) {
    found = r == m;
    return !found;
  });
  return found;
}

void Warn(int32_t text, int32_t title) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[title]); }

// The profile P's first member row (its oldest), 0 for a free number.
int32_t FirstMember(int32_t p) { return OverlayTableColumns::IsOverlay(p) ? OverlayTable.MemberChainTail[p] : 0; }

// The normal direction of line a within its closed chain of the floor plan.
float LineNormal(int32_t a) {
  float angle = ElementTable.Angle[a];
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  WalkConnectedLines(a, angle);
  CurrentOverlay = keep;
  return angle;
}

bool SameAngle(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < 0) d += 360;
  return d < 0.001 || d > 360 - 0.001;
}

// The offset of line a's first point from the line R, positive on the side the angle points to.
double Offset(int32_t a, int32_t R, double angle) {
  const auto& t = ElementTable;
  double fx = t.X1[a], fy = t.Y1[a];
  ProjectPointOntoRecordLine(R, t.X1[a], t.Y1[a], fx, fy);
  const double dx = t.X1[a] - fx, dy = t.Y1[a] - fy, d = std::hypot(dx, dy);
  if (d < 1e-9) return 0;
  return SameAngle(std::atan2(dy, dx) * 180 / M_PI, angle) ? d : -d;
}

// The lowest free profile number (3 to 500 without 168 to 170), made the current overlay with its
// chains cleared; 0 when every number is taken.
int32_t ReserveProfileNumber() {
  for (int32_t o = 3; o <= OverlayTableColumns::Size; ++o) {
    if (o >= 168 && o <= 170) continue;
    if (OverlayTable.MemberChainTail[o] != 0) continue;
    OverlayTable.MemberChainHead[o] = OverlayTable.MemberChainTail[o] = OverlayTable.MemberChainAnchor[o] = 0;
    OverlayTable.LineChainFirst[o] = OverlayTable.LineChainLast[o] = OverlayTable.LineChainAnchor[o] = 0;
    CurrentOverlay = o;
    return o;
  }
  return 0;
}

double BaseLevel() { return std::fabs(ViewDistance) <= 100 ? ViewDistance : 0; }

void SetViewRectangle(int32_t p) {
  const double L = BaseLevel();
  OverlayTable.ViewX1[p] = -0.3f, OverlayTable.ViewX2[p] = 0.3f;
  OverlayTable.ViewY1[p] = static_cast<float>(-L - 0.3), OverlayTable.ViewY2[p] = static_cast<float>(-L + 0.3);
}

// Appends a tie row in the floor plan for line a tied to mark M (rewritten in place when one exists).
void TieLine(int32_t a, int32_t M) {
  auto& t = ElementTable;
  int32_t tie = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (t.Kind[r] == TieRowKind && t.State[r] > 0 && RowOf(t.Param[r]) == a) tie = r;
    return tie == 0;
  });
  const float mx = (t.X1[a] + t.X2[a]) / 2, my = (t.Y1[a] + t.Y2[a]) / 2;
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  if (tie != 0) {
    UndoSaveRecord(tie);
  } else {
    AppendRecord(0, 0, mx, -my, 0, 0, t.Angle[M], 0, TieRowKind, 1);
    tie = t.Count;
  }
  CurrentOverlay = keep;
  t.Kind[tie] = TieRowKind;
  t.Z1[tie] = t.Param[M];
  t.X1[tie] = mx, t.Y1[tie] = -my;
  t.Angle[tie] = t.Angle[M];
  t.State[tie] = 1;
  t.Param[tie] = a;
  t.Owner[tie] = M;
  UndoSaveRecord(a);
  t.Owner[a] = M;
  t.Z2[a] = static_cast<float>(M + ProfileEavesOffset);
}

// After a change: the upper zone emptied, the layout renewed on the roof storey, the member
// processings rebuilt, the view redrawn.
void Refresh(bool afterDelete) {
  auto& t = ElementTable;
  t.UpperZoneEnd = 0;
  if (afterDelete) t.UpperZoneEnd2 = 0;
  if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) UpdateProfileMarks(1, 0, 0);
  OpCode = 2, OpArg2 = 0;
  RefreshMemberProcessings();
  if (afterDelete) {
    OpCode = 5;
    up::DrawPolylines();
  }
  RedrawCurrentView();
}

void ResetPanel(bool deletedMark) {
  const bool active = IsLiveMark(CurrentRefRecord);
  if (!active) {
    ShowRoofPlanOption(Option_Copy, false);
    if (platform::Control* b = RoofPanel<platform::Control>("Befehl25")) b->SetVisible(false);
    SelectRoofPlanOption(Option_New);
    if (deletedMark && CountLiveMarks() == 0) ShowRoofPlanOption(Option_Further, false);
  } else {
    DrawProfileMarks();
    ToolPanelState = 0;
    SelectRoofPlanOption(Option_New);
  }
}

void Start() {
  ProfileMarkToolStarted = 1;
  ToolPanelState = 0;
  for (const char* n : {"Bezeichnung27", "Picture1"})
    if (platform::Control* c = RoofPanel<platform::Control>(n)) c->SetVisible(false);
  WindowMode = 10;
  const bool active = IsLiveMark(CurrentRefRecord);
  const int32_t marks = active ? 1 : CountLiveMarks();
  for (int i = 1; i <= 7; ++i) {
    const bool needsActive = i == Option_Copy || i == Option_Skew;
    const bool needsMark = i == Option_Further || i == Option_SameEaves || i == Option_EavesStep;
    ShowRoofPlanOption(i, active || (!needsActive && (!needsMark || marks > 0)));
  }
  SelectRoofPlanOption(Option_New);
  if (platform::Control* b = RoofPanel<platform::Control>("Befehl25")) b->SetVisible(false);
  ActiveInputIndex = 3;
  ClickLock = 1;
  up::ShowHint(UiText[3124], "", "", 0);
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(UiText[2339]);
}

// The row block behind a new mark M of profile P: with the line, angle and number on the profile's
// first member row when the mark starts the profile.
void AppendBlock(int32_t M, int32_t P, double b, bool first) {
  auto& t = ElementTable;
  AppendProfileRowBlock(M, BaseLevel(), b);
  if (first && t.IsRef(M + 2)) {
    t.Z1[M + 2] = static_cast<float>(WorkLong23);
    t.Z2[M + 2] = ProfileLineAngle;
    t.Param[M + 2] = P;
  }
}

void NewProfile(int32_t a, int32_t P, bool skew) {
  auto& t = ElementTable;
  const int32_t previous = CurrentRefRecord;
  CurrentOwnerRecord = 0;
  int32_t partner = 0;
  if (skew && t.IsRef(previous)) {
    const int32_t keep = CurrentOverlay;
    CurrentOverlay = 1;
    AppendRecord(0, 0, t.X1[previous], t.Y1[previous], 0, 0, 0, 0, MarkKind, 1);
    partner = t.Count;
    t.Z1[partner] = static_cast<float>(previous);
    t.State[partner] = StateDeleted;
    CurrentOverlay = keep;
  }
  CurrentOverlay = P;
  ProfileBaseX = 0;
  WorkRecordValue = static_cast<float>(previous);
  const int32_t before = t.Count;
  int16_t op = 2;
  schnittmarke(op);
  if (t.Count == before) {
    CurrentOverlay = 2;
    return;
  }
  const int32_t M = t.Count;
  if (partner != 0)
    t.Angle[partner] = static_cast<float>(std::atan2(-t.Y1[previous] + t.Y1[M], t.X1[previous] - t.X1[M]) * 180 / M_PI);
  CurrentRefRecord = M;
  SetViewRectangle(P);
  ProfileSide = 1;
  AppendBlock(M, P, 0, true);
  op = 5;
  schnittmarke(op);
  int32_t ev = 11, in = 0, aa = 0, bb = 0;
  xtoolgrnr7(ev, in, aa, bb);
  CurrentRefRecord = previous;
  CurrentOverlay = 2;
  RedrawCurrentView();
  if (t.IsRef(previous)) PickedX = t.X1[previous], PickedY = -t.Y1[previous];
  if (RoofPlanOptionChosen() == Option_New) Start();
  ShowRoofPlanOption(Option_Further, true);
  (void)a;
}

// The tile division of the copied profile from its loaded parameters: the tile tool run twice, the
// second time for its division (selection 15). The tile tool is not in this program yet: the request
// is kept for its owner.
void ReplayTileDivision(int32_t M) {
  const auto& t = ElementTable;
  const ProfileToolProc tile = ProfileToolProcedure(14);
  if (!tile) {
    RoofPlanHandOvers.push_back({"xtoolnr14", 0, 14});
    return;
  }
  CurrentRefRecord = M;
  CurrentOwnerRecord = t.Owner[M];
  ProfileTool = 14;
  ProfileSide = 1;
  ProfileBaseX = 0;
  const int32_t keep = WorkLong17, keepReplay = ProfileReplayFlag;
  WorkLong17 = 4712;
  ProfileReplayFlag = 1;
  for (int32_t pass = 0; pass < 2; ++pass) {
    SelectedIndex = pass == 0 ? -1 : 15;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    tile(ev, inp, a, b);
  }
  WorkLong17 = keep;
  ProfileReplayFlag = keepReplay;
}

void FurtherMark(int32_t a) {
  auto& t = ElementTable;
  const int32_t active = CurrentRefRecord;
  if (!IsLiveMark(active)) {
    Warn(478, 1618);
    return;
  }
  const int32_t P = RowOf(t.Z1[active]), F = FirstMember(P);
  const int32_t R = t.IsRef(F) ? RowOf(t.Z1[F]) : 0;
  if (!t.IsRef(R) || std::fabs(t.Angle[a] - t.Angle[R]) >= 0.001f) {
    Warn(479, 3126);
    return;
  }
  const double firstAngle = t.IsRef(F - 2) ? t.Angle[F - 2] : t.Angle[active];
  const double d = Offset(a, R, firstAngle);
  WorkLong23 = a;
  ProfileLineAngle = LineNormal(a);
  const int32_t keptOwner = CurrentOwnerRecord;
  CurrentOverlay = P;
  CurrentOwnerRecord = 0;
  const int32_t before = t.Count;
  int16_t op = 2;
  schnittmarke(op);
  if (t.Count == before) {
    CurrentOverlay = 2;
    CurrentOwnerRecord = keptOwner;
    return;
  }
  const int32_t M = t.Count;
  ProfileSide = std::fabs(t.Angle[M] - firstAngle) > 0.001 ? -1 : 1;
  WorkRecordValue = static_cast<float>(active);
  CurrentRefRecord = M;
  RoofChangedFlag = 1;
  AppendBlock(M, P, d, false);
  RoofChangedFlag = 0;
  int32_t ev = 11, in = 0, aa = 0, bb = 0;
  xtoolgrnr7(ev, in, aa, bb);
  op = 5;
  schnittmarke(op);
  CurrentRefRecord = active;
  CurrentOwnerRecord = keptOwner;
  ToolPanelState = -1;
  CurrentOverlay = 2;
  up::ShowHint(UiText[3125], "", "", 0);
  if (platform::Control* b = RoofPanel<platform::Control>("Befehl25")) b->SetVisible(true);
  DrawProfileMarks();
}

void Copy(int32_t P) {
  auto& t = ElementTable;
  const int32_t S = CurrentRefRecord;
  if (!IsLiveMark(S) || !t.IsRef(S + 5) || t.Kind[S + 5] != ParamRowKind) {
    Warn(481, 3127);
    CurrentOverlay = 2;
    up::ReturnToFloorPlan(0);
    return;
  }
  const int32_t sProfile = RowOf(t.Z1[S]), sRafter = t.Owner[S];
  ProfileBaseX = 0;
  ProfileSide = 1;
  CurrentOverlay = P;
  CurrentOwnerRecord = sRafter;
  const int32_t before = t.Count;
  int16_t op = 2;
  schnittmarke(op);
  if (t.Count == before) {
    CurrentOverlay = 2;
    return;
  }
  const int32_t M = t.Count;
  CurrentRefRecord = M;
  SetViewRectangle(P);
  AppendBlock(M, P, 0, true);
  op = 5;
  schnittmarke(op);
  int32_t ev = 11, in = 0, aa = 0, bb = 0;
  xtoolgrnr7(ev, in, aa, bb);
  // The rafter again from the inputs it was built from, then the other members of S, last first.
  const int32_t keptTool = ProfileTool;
  CurrentOverlay = sProfile;
  CurrentRefRecord = S;
  ProfileTool = 1;
  int32_t arg = S + 4, mode = 2;
  OpCode = 0;
  ToolParamRecordLoadOps(arg, mode);
  CurrentOverlay = P;
  CurrentRefRecord = M;
  if (mode == 0) {
    ProfileMemberInput in1;
    in1.Tool = 1, in1.Mark = M, in1.Params = ProfileToolParams, in1.Side = 1;
    BuildProfileMember(in1);
    if (t.IsRef(M + ProfileRafterOffset)) t.Owner[M] = M + ProfileRafterOffset;
  }
  std::vector<int32_t> members;
  WalkChain(OverlayTable.MemberChainHead[sProfile], OverlayTable.MemberChainTail[sProfile], [&](int32_t i) {
    if (i <= S + 55 || t.Kind[i] != 145 || t.State[i] <= 0) return true;
    if (!t.IsRef(i + 1) || t.Kind[i + 1] != 146 || !t.IsRef(i - 1) || t.Kind[i - 1] < 200) return true;
    const bool tie = RowOf(t.Param[i]) == 40 && RowOf(t.Param[i + 1]) == S;
    if (t.Owner[i] == S || tie) members.push_back(i);
    return true;
  });
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const int32_t i = *it, category = RowOf(t.Param[i]);
    int32_t row = 0, tool = 0;
    switch (category) {
      case 20: row = i - 7, tool = 2; break;
      case 30: row = i - 7, tool = 3; break;
      case 50: row = i - 7, tool = 5; break;
      case 40: row = RowOf(t.Param[i + 1]) == S ? i - 21 : i - 23, tool = 4; break;
      case 0:
        // A tile division (its next row carries 140), unless it was made by the eaves tools.
        if (RowOf(t.Param[i + 1]) == 140 && t.Kind[i - 1] != 222 && t.Kind[i - 1] != 223) row = i - 5, tool = 14;
        break;
      default: break;
    }
    if (tool == 0 || !t.IsRef(row)) continue;
    CurrentOverlay = sProfile;
    CurrentRefRecord = S;
    ProfileTool = tool;
    OpCode = 0;
    arg = row, mode = 3;
    ToolParamRecordLoadOps(arg, mode);
    CurrentOverlay = P;
    CurrentRefRecord = M;
    if (OpCode != 0 || mode != 0) continue;
    if (tool == 14) {
      ReplayTileDivision(M);
      continue;
    }
    ProfileMemberInput in2;
    in2.Tool = tool, in2.Mark = M, in2.Params = ProfileToolParams, in2.Side = 1;
    BuildProfileMember(in2);
  }
  ProfileTool = keptTool;
  CurrentRefRecord = S;
  up::DrawFloorPlanMenu(1);
  WindowMode = 10;
  DrawProfileMarks();
  CurrentOverlay = 2;
  PickedX = t.X1[S], PickedY = -t.Y1[S];
  CurrentOwnerRecord = t.Owner[S];
  CurrentParam = t.Param[S];
  Refresh(false);
}

// Enters the profile P for an eaves step of the active mark at offset d.
void EavesStep(int32_t M, int32_t P, double d) {
  CurrentHeightCode = P;
  schnitt1(1);
  PlanMode = 10;
  WindowMode = 5;
  up::ShowHint(UiText[3027], "", "", 0);
  ProfileTool = 16;
  CurrentOwnerRecord = ElementTable.Owner[M];
  int32_t priority = 0;
  atools1(15, 0, priority, static_cast<float>(d), 0);
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(UiText[214]);
}

// "Gleiche Traufe" (sameEaves) and "Traufsprung".
void Eaves(int32_t a, bool sameEaves) {
  auto& t = ElementTable;
  const int32_t M = CurrentRefRecord;
  if (!IsLiveMark(M)) {
    Warn(478, 1618);
    return;
  }
  const int32_t P = RowOf(t.Z1[M]), F = FirstMember(P);
  const int32_t first = t.IsRef(F - 2) ? F - 2 : M;
  const int32_t R = RowOf(t.Z2[first]);
  if (!t.IsRef(R) || std::fabs(t.Angle[a] - t.Angle[R]) >= 0.001f) {
    Warn(222, 214);
    return;
  }
  if (!SameAngle(LineNormal(a), t.Angle[M])) {
    Warn(3444, 214);
    return;
  }
  const double d = Offset(a, R, t.Angle[first]);
  if (sameEaves && std::fabs(d) <= 0.0005) {
    TieLine(a, M);
    Refresh(false);
    return;
  }
  EavesStep(M, P, d);
  if (!sameEaves) return;
  const int32_t own = RowOf(t.Z2[M]);
  const double dm = t.IsRef(own) ? Offset(a, own, t.Angle[M]) : d;
  const int32_t r = t.Owner[M];
  double p = 0;
  if (t.IsRef(r) && t.IsRef(r - 5) && t.IsRef(M + 3))
    p = t.Angle[r] > 0 ? t.X1[M + 2] - t.X1[r - 5] : t.X2[r - 5] - t.X2[M + 3];
  ProfileToolParams[4] = static_cast<float>(dm + p);
  SameEavesStepRequests.push_back(static_cast<float>(dm + p));
}

void Untie(int32_t a) {
  auto& t = ElementTable;
  if (t.Owner[a] <= 0) return;
  int32_t tie = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (t.Kind[r] != TieRowKind || t.State[r] <= 0 || RowOf(t.Param[r]) != a) return true;
    const double sx = ScreenRefX - (ViewOriginX - t.X1[r]) * ViewScale;
    const double sy = ScreenRefY - (ViewOriginY + t.Y1[r]) * ViewScale;
    if (std::hypot(sx - Mouse3DX, sy - Mouse3DY) < 100) tie = r;
    return tie == 0;
  });
  if (tie == 0) return;
  UndoSaveRecord(a);
  UndoSaveRecord(tie);
  t.Owner[a] = 0;
  t.State[tie] = StateDeleted;
  ResetPanel(false);
  Refresh(true);
}

void DeleteMark(int32_t a) {
  auto& t = ElementTable;
  if (!IsLiveMark(a)) return;
  const int32_t P = RowOf(t.Z1[a]);
  if (!OverlayTableColumns::IsOverlay(P)) return;
  auto& o = OverlayTable;
  // A profile that holds nothing but its two stubs (the rows reserved behind them are hidden) goes
  // without a question.
  int32_t liveRows = 0;
  WalkChain(o.MemberChainHead[P], o.MemberChainTail[P], [&](int32_t r) {
    liveRows += t.State[r] > StateDeleted;
    return true;
  });
  const bool stubsOnly = liveRows <= 2;
  if (!stubsOnly &&
      platform::MsgBox(UiText[482], platform::MbWarning | platform::MbOkCancel, UiText[3113]) == platform::MbResultCancel)
    return;
  bool shared = false;
  WalkMarks([&](int32_t r) {
    shared = r != a && IsLiveMark(r) && RowOf(t.Z1[r]) == P;
    return !shared;
  });
  const int32_t F = o.MemberChainTail[P];
  const bool firstMark = F == a + 2 || (t.IsRef(F - 2) && t.State[F - 2] <= 0);
  if (stubsOnly || (firstMark && !shared)) {
    o.MemberChainHead[P] = o.MemberChainTail[P] = 0;
    o.LineChainFirst[P] = o.LineChainLast[P] = 0;
  } else {
    // Only a's parts leave the shared profile; its ties go to the other mark.
    float x1 = 100, x2 = -100, y1 = 100, y2 = -100;
    WalkChain(o.MemberChainHead[P], o.MemberChainTail[P], [&](int32_t i) {
      const int32_t k = t.Kind[i];
      if (k == 145 && RowOf(t.Param[i]) == 40 && t.IsRef(i + 3)) {
        const bool owned = t.Owner[i] == a, named = RowOf(t.Param[i + 1]) == a;
        if (owned || named) {
          const int32_t other = owned ? RowOf(t.Param[i + 1]) : t.Owner[i];
          for (int32_t r = i; r <= i + 3; ++r) {
            UndoSaveRecord(r);
            t.Owner[r] = other;
          }
        }
        return true;
      }
      const bool rafter = k == 10 || (k == 145 && RowOf(t.Param[i]) == 10);
      const bool owned = (rafter && t.IsRef(i - 1) && t.Owner[i - 1] == a) ||
                         (k < 0 && t.IsRef(i + k) && t.Owner[i + k] == a) || (k >= 0 && !rafter && t.Owner[i] == a);
      if (owned) {
        UndoSaveRecord(i);
        t.Kind[i] = 0;
        t.State[i] = StateDeleted;
      } else if (k < 0 || (k > 0 && !rafter)) {
        x1 = std::min(x1, t.X1[i]), x2 = std::max(x2, t.X1[i]);
        y1 = std::min(y1, t.Y1[i]), y2 = std::max(y2, t.Y1[i]);
        if (k != 116) {
          x2 = std::max(x2, t.X2[i]), x1 = std::min(x1, t.X2[i]);
          y1 = std::min(y1, t.Y2[i]), y2 = std::max(y2, t.Y2[i]);
        }
      }
      return true;
    });
    o.ViewX1[P] = x1, o.ViewX2[P] = x2, o.ViewY1[P] = y1, o.ViewY2[P] = y2;
    WalkChain(o.LineChainLast[P], o.LineChainFirst[P], [&](int32_t i) {
      if (t.Ref[i] == a) {
        UndoSaveRecord(i);
        t.Kind[i] = 0;
        t.State[i] = StateDeleted;
      }
      return true;
    });
  }
  CurrentOverlay = 2;
  CurrentRefRecord = a;
  int16_t op = 3;
  schnittmarke(op);
  ResetPanel(true);
  Refresh(true);
}

// Event 11: the free outer-wall lines collinear with the active mark's line tied to it.
void TieCollinear(int32_t& a) {
  auto& t = ElementTable;
  const int32_t M = CurrentRefRecord;
  if (!t.IsRef(M) || t.Kind[M] != MarkKind || t.State[M] != 1) return;
  const int32_t line = RowOf(t.Z2[M]);
  if (!t.IsRef(line)) return;
  const double A = t.Angle[line], x0 = t.X1[line], y0 = t.Y1[line];
  const int32_t keep = CurrentOverlay;
  std::vector<int32_t> lines;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t i) {
    if (t.Kind[i] != WallLineKind || t.State[i] < -2 || t.Owner[i] != 0) return true;
    if (std::fabs(t.Angle[i] - A) >= 0.001) return true;
    const double dist = CosDeg(-A) * (y0 - t.Y1[i]) - SinDeg(-A) * (x0 - t.X1[i]);
    if (std::fabs(dist) < 0.002) lines.push_back(i);
    return true;
  });
  for (int32_t i : lines) {
    if (!SameAngle(LineNormal(i), t.Angle[M])) continue;
    a = 1;
    TieLine(i, M);
  }
  CurrentOverlay = keep;
}

// Event 12: the newest live mark turned by 180 degrees while it has no rafter (or while copying).
void Turn() {
  auto& t = ElementTable;
  int32_t m = 0;
  WalkMarks([&](int32_t r) {
    if (IsLiveMark(r)) m = r;
    return m == 0;
  });
  if (m == 0) return;
  if (t.Owner[m] != 0 && RoofPlanOptionChosen() != Option_Copy) {
    Warn(483, 1189);
    return;
  }
  UndoSaveRecord(m);
  float angle = t.Angle[m] + 180;
  if (angle > 180) angle -= 360;
  else if (angle < -179.999f) angle += 360;
  t.Angle[m] = angle;
  const int32_t P = RowOf(t.Z1[m]);
  if (t.IsRef(m + 3) && FirstMember(P) != m + 2) {
    const float shift = std::fabs(t.X1[m + 3] - t.X1[m + 2]) < 0.001f ? -0.2f : 0.2f;
    UndoSaveRecord(m + 2);
    t.X1[m + 2] += shift, t.X2[m + 2] += shift;
  }
  RedrawCurrentView();
}

void Pick(int32_t a, int32_t b) {
  auto& t = ElementTable;
  const int option = RoofPlanOptionChosen();
  if (b == 1) {
    Warn(119, 1725);
    return;
  }
  if (b == 3) {
    if (option == Option_Delete) DeleteMark(a);
    return;
  }
  if (b != 2 || !t.IsRef(a)) return;
  if (option == Option_Delete) {
    Untie(a);
    return;
  }
  if (t.Kind[a] != WallLineKind) {
    Warn(2340, 3116);
    return;
  }
  const int32_t own = t.Owner[a];
  if (IsLiveMark(own) && RowOf(t.Z2[own]) == a) {
    if (MarkInChain(own)) {
      Warn(431, 3116);
      return;
    }
    UndoSaveRecord(own);
    t.State[own] = StateDeleted;
    UndoSaveRecord(a);
    t.Owner[a] = 0;
  }
  if (option == Option_SameEaves) return Eaves(a, true);
  if (option == Option_EavesStep) return Eaves(a, false);
  if (option == Option_Further) return FurtherMark(a);
  const int32_t P = ReserveProfileNumber();
  if (P == 0) {
    platform::MsgBox("Kein freies Profil mehr (3 bis 500)", platform::MbWarning, UiText[3116]);
    CurrentOverlay = 2;
    return;
  }
  HighlightCount = 0;
  WorkLong23 = a;
  ProfileLineAngle = LineNormal(a);
  if (option == Option_Copy) return Copy(P);
  NewProfile(a, P, option == Option_Skew);
}

}  // namespace profile_mark_tool

void xtoolgrnr7(int32_t& event, int32_t& input, int32_t& a, int32_t& b) {
  using namespace profile_mark_tool;
  (void)input;
  switch (event) {
    case 1: Start(); break;
    case 10:
      if (ProfileMarkToolStarted) Pick(a, b);
      break;
    case 11: TieCollinear(a); break;
    case 12:
      if (ProfileMarkToolStarted) Turn();
      break;
    case 21:
      if (!ProfileMarkToolStarted) break;
      ToolPanelState = 1;
      ChimneyType = 0;
      RedrawView(1);
      up::ShowHint(UiText[3128], "", "", 0);
      break;
    default: break;
  }
}

}  // namespace vovida
