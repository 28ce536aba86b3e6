#include "roof/chimney/chimney_build.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "drawing/window_slots.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/upcalls.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "roof/chimney/chimney_input.h"
#include "roof/profile_tools/chimney_trimmer_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/member_cut_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace chimney_build {

float Field(int i) { return PostChimneyFieldValues[static_cast<std::size_t>(i)]; }
bool Given(int i) { return Field(i) < FieldNotGiven; }
bool Ticked(platform::CheckBox* box) { return box && box->Value() == 1; }

// The newest row ends an edit step (units digit 3 of its code).
void EndEditStepAtNewest() {
  const int32_t n = ElementTable.Count;
  if (ElementTable.IsRef(n)) ElementTable.Code[n] = ElementTable.Code[n] / 10 * 10 + 3;
}

// The current view drawn again with its scale and centre.
void RedrawCurrentView() {
  const float w = static_cast<float>(ActiveWindowWidth - 800) / 2 / ViewScale;
  const float h = static_cast<float>(ActiveWindowHeight - ToolbarHeight - 800) / 2 / ViewScale;
  Redraw(ViewOriginX - w, ViewOriginY - h, ViewOriginX + w, ViewOriginY + h, CurrentOverlay);
}

// ---- the chimney ----

// Appends one outline or flue row of the chimney with head `head`, chained to the row before it.
void AppendChimneyRow(int32_t head, int32_t previous, double x1, double y1, double x2, double y2, int32_t subCode) {
  auto& t = ElementTable;
  RowPointsSwapped = 0;
  EditStepOps(x1, y1, x2, y2, subCode, 1, 0, 0);
  const int32_t n = t.Count;
  t.Kind[n] = head - n;
  t.Param[n] = RowPointsSwapped;
  if (t.IsRef(previous)) t.Owner[previous] = n;
}

void BuildChimney() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const double theta = DimensionValues[static_cast<std::size_t>(std::clamp(FreeClickOn, 0, 20))];
  const double c = CosDeg(theta), s = SinDeg(theta), side = ToolSide;
  struct P {
    double x, y;
  };
  auto at = [&](double u, double v) { return P{SnapX + u * c + side * v * s, SnapY - u * s + side * v * c}; };
  const float W = Field(0), T = Field(1);
  const P A = at(0, 0), B = at(0, -T), C = at(W, -T), D = at(W, 0);
  double z1 = ProjectBaseHeight, z2 = StoreyHeights[static_cast<std::size_t>(std::clamp(UpperStoreyCount, 0, 9))] + 3;
  if (ProjectBaseHeight == 1000) z1 = 0, z2 = 3;

  const int32_t savedStorey = CurrentStorey;
  CurrentStorey = 0;
  CreateMemberArgs a;
  a.X1 = a.X2 = static_cast<float>(A.x);
  a.Y1 = a.Y2 = static_cast<float>(A.y);
  a.Z1 = static_cast<float>(z1), a.Z2 = static_cast<float>(z2);
  a.Category = 120;
  a.Width = static_cast<float>(W), a.Height = static_cast<float>(T);
  const std::array<P, 6> corners{D, D, B, B, C, C};
  float* xy[6][2] = {{&a.X3, &a.Y3}, {&a.X4, &a.Y4}, {&a.X5, &a.Y5}, {&a.X6, &a.Y6}, {&a.X7, &a.Y7}, {&a.X8, &a.Y8}};
  for (std::size_t i = 0; i < 6; ++i) *xy[i][0] = static_cast<float>(corners[i].x), *xy[i][1] = static_cast<float>(corners[i].y);
  CreateMember(a);
  const int32_t head = a.Result;
  if (!ElementTable.IsRef(head) || ElementTable.Kind[head] != 120) {
    CurrentStorey = savedStorey;
    return;
  }
  LastChimneyHead = head;
  EndEditStepAtNewest();
  AppendChimneyRow(head, head + 5, A.x, A.y, B.x, B.y, 0);
  AppendChimneyRow(head, ElementTable.Count, C.x, C.y, D.x, D.y, 0);
  if (W > 0.2f && T > 0.2f) {
    auto flue = [&](double u0, double u1) {
      const std::array<P, 4> q{at(u0, -0.07), at(u0, 0.07 - T), at(u1, 0.07 - T), at(u1, -0.07)};
      for (std::size_t i = 0; i < 4; ++i) {
        const P& p1 = q[i];
        const P& p2 = q[(i + 1) % 4];
        AppendChimneyRow(head, ElementTable.Count, p1.x, p1.y, p2.x, p2.y, 8);
      }
    };
    if (W > 1.5f * T) {
      flue(0.07, W / 2 - 0.035);
      flue(W / 2 + 0.035, W - 0.07);
    } else {
      flue(0.07, W - 0.07);
    }
  }
  EndEditStepAtNewest();
  CurrentStorey = savedStorey;

  // The combo offers the trimmers now that a chimney exists.
  const ChimneyPanelControls panel = up::ChimneyPanel();
  if (platform::ComboBox* combo = panel.cmbPic2) {
    const std::string text = combo->Text();
    combo->Clear();
    float s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    int32_t five = 5;
    ChimneyInput(s1, s2, s3, s4, five);
    for (int item = 1; item <= 4; ++item) combo->AddItem(UiText[static_cast<std::size_t>(ChimneyItemText(item))]);
    combo->SetText(text);
    if (combo->Text().empty()) {
      combo->SetText(UiText[26]);
      ChimneyPanelItem = 1;
    }
  }
  if (panel.Picture2) panel.Picture2->SetHeight(800);
  RedrawCurrentView();
  HighlightCount = 0;
}

// ---- the rafter trimmer: the values handed to the profile's chimney trimmer tool ----

void HandToProfile(int32_t event) {
  auto& t = ElementTable;
  const int32_t M = WorkLong1;
  if (M < 1 || !t.IsRef(M)) return;
  HighlightCount = 0;
  SavedViewScale = 0;
  t.UpperZoneEnd = 0;
  t.UpperZoneEnd2 = 0;
  const int32_t profile = VbRoundInt32(t.Z1[M]);
  // From the enlarged work window: the tool starts only when the window already shows this
  // profile with the rafter tool and no cut pending; otherwise the window shows the profile.
  if (ActiveWindowIndex == 6) {
    const int32_t shown = DrawingWindowSlots[6].WindowViewRef;
    if (ProfileTool != 1 || !t.IsRef(shown) || t.Z1[shown] != t.Z1[M] || MemberCutState != -1) {
      OpArg2 = 0;
      DrawingWindowCommandOps(7);
      CurrentOverlay = profile;
      if (OverlayTableColumns::IsOverlay(profile)) {
        const auto o = static_cast<std::size_t>(profile);
        up::Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o],
                   profile);
      }
      return;
    }
    OpArg2 = 0;
    DrawingWindowCommandOps(4);
  }
  CurrentRefRecord = M;
  CurrentHeightCode = profile;
  CurrentOwnerRecord = t.Owner[M];
  CurrentParam = t.Param[M];
  ToolPanelState = 0;
  // The window switch clears the work registers: the chimney and the mark are kept aside.
  const int32_t chimney = WorkLong4, mark = WorkLong1;
  up::ResetCommand();
  up::Form7Hide();
  WorkLong24 = M;
  PlanMode = 10;
  schnitt1(1);
  up::ShowHint("", "", "", event);
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  up::SetDrawingTitle(UiText[197] + (t.IsRef(tail - 2) ? std::to_string(t.Param[tail - 2]) : std::string("0")));
  up::HideToolPanel();
  WindowMode = 5;
  ProfileTool = 12;
  int32_t priority = 0;
  atools1(15, 0, priority, 0, 0, 1);
  WorkLong4 = chimney;
  WorkLong1 = mark;
  ProfileToolParams[0] = Field(2);
  ProfileToolParams[1] = Field(3);
  ProfileToolParams[3] = Field(5);
  const AxisFrame f(t.Angle[M]);
  const ChimneyExtent e = ChimneyExtentIn(WorkLong4, f);
  ProfileToolParams[4] = static_cast<float>(e.v - e.w);
  ProfileToolParams[5] = static_cast<float>(e.w - (t.X1[M] * f.c + t.Y1[M] * f.s));
  int32_t none = 0, input = 0;
  float a = 0, b = 0;
  EditRoofProfileChimneyTrimmer(none, input, a, b);
  up::SetUpModeMenu();
}

// ---- tie and beam trimmers ----

struct Span {
  double a0, a1, q0, q1;  // along and across ranges of a member
};

Span SpanOf(int32_t c, const AxisFrame& f) {
  const auto& t = ElementTable;
  const double p1 = f.Along(t.X1[c], t.Y1[c]), p2 = f.Along(t.X2[c], t.Y2[c]);
  const double q1 = f.Across(t.X1[c], t.Y1[c]), q2 = f.Across(t.X1[c + 2], t.Y1[c + 2]);
  return {std::min(p1, p2), std::max(p1, p2), std::min(q1, q2), std::max(q1, q2)};
}

template <class Fn>
void WalkKind(int32_t kind, Fn fn) {
  WalkMemberRows(2, WalkChainOnly, [&](int32_t c) {
    const auto& t = ElementTable;
    if (RowsExist(c, 3) && t.State[c] > 0 && t.Kind[c] == kind && t.Kind[c + 1] == -1) fn(c);
    return true;
  });
}

// Moves the corners of one end of a member to the cut at distance `cut` along its axis direction.
void MoveEnd(CreateMemberArgs& a, bool start, double ox, double oy, double b, double cut) {
  const double dx = CosDeg(b), dy = -SinDeg(b);
  auto move = [&](float& x, float& y) {
    const double s = (x - ox) * dx + (y - oy) * dy;
    x = static_cast<float>(x + (cut - s) * dx);
    y = static_cast<float>(y + (cut - s) * dy);
  };
  if (start) {
    move(a.X1, a.Y1), move(a.X4, a.Y4), move(a.X5, a.Y5), move(a.X8, a.Y8);
  } else {
    move(a.X2, a.Y2), move(a.X3, a.Y3), move(a.X6, a.Y6), move(a.X7, a.Y7);
  }
}

void CutThroughOpening(int32_t c, const AxisFrame& f, double cf, double cb) {
  MemberFrameArgs fr;
  fr.Row = c;
  GetMemberFrame(fr);
  if (fr.Status == ElementTable.Capacity - 10) return;
  if (std::fabs(f.Across(fr.A0X, fr.A0Y) - f.Across(fr.A1X, fr.A1Y)) >= 0.0001) return;
  const double ox = fr.A0X, oy = fr.A0Y;
  const double b = SegmentAngle(fr.A0X, fr.A0Y, fr.A1X, fr.A1Y);
  auto dist = [&](double px, double py) { return (px - ox) * CosDeg(b) - (py - oy) * SinDeg(b); };
  const auto& t = ElementTable;
  const double ref = f.Across(t.X1[c], t.Y1[c]);
  const double sf = dist(f.X(cf, ref), f.Y(cf, ref)), sb = dist(f.X(cb, ref), f.Y(cb, ref));
  const double nearCut = std::min(sf, sb), farCut = std::max(sf, sb), length = dist(fr.A1X, fr.A1Y);
  const CreateMemberArgs original = MemberArgsFromFrame(fr);
  CreateMemberArgs a = original;
  if (nearCut < 0.005) {
    MoveEnd(a, true, ox, oy, b, farCut);
    ChangeMember(c, a);
  } else if (farCut > length) {
    MoveEnd(a, false, ox, oy, b, nearCut);
    ChangeMember(c, a);
  } else {
    MoveEnd(a, false, ox, oy, b, nearCut);
    ChangeMember(c, a);
    CreateMemberArgs n = original;
    MoveEnd(n, true, ox, oy, b, farCut);
    n.Result = 0;
    CreateMember(n);
    if (RowsExist(n.Result, 3)) ElementTable.Owner[n.Result + 3] = 101;
  }
}

// A trimmer or side piece: axis from (along s0, across q0) to (s1, q1) in the frame, laid `width`
// toward the given side of the axis (dAlong, dAcross a unit step in the frame).
void CreatePiece(const MemberFrameArgs& ref, const AxisFrame& f, double s0, double q0, double s1, double q1,
                 double dAlong, double dAcross, double width, double height) {
  CreateMemberArgs a;
  a.X1 = static_cast<float>(f.X(s0, q0)), a.Y1 = static_cast<float>(f.Y(s0, q0)), a.Z1 = ref.A0Z;
  a.X2 = static_cast<float>(f.X(s1, q1)), a.Y2 = static_cast<float>(f.Y(s1, q1)), a.Z2 = ref.A1Z;
  a.Category = ref.Category;
  a.CodeValue = ref.Colour;
  a.Width = static_cast<float>(width), a.Height = static_cast<float>(height);
  a.Layer = ref.Layer, a.Storey = ref.Storey, a.RefRow = ref.EdgeLink;
  const double os = s0 + dAlong * width, oq = q0 + dAcross * width, es = s1 + dAlong * width, eq = q1 + dAcross * width;
  // End offset, start offset, start, end, end offset, start offset.
  const double pts[6][2] = {{es, eq}, {os, oq}, {s0, q0}, {s1, q1}, {es, eq}, {os, oq}};
  float* xy[6][2] = {{&a.X3, &a.Y3}, {&a.X4, &a.Y4}, {&a.X5, &a.Y5}, {&a.X6, &a.Y6}, {&a.X7, &a.Y7}, {&a.X8, &a.Y8}};
  for (int i = 0; i < 6; ++i) {
    *xy[i][0] = static_cast<float>(f.X(pts[i][0], pts[i][1]));
    *xy[i][1] = static_cast<float>(f.Y(pts[i][0], pts[i][1]));
  }
  CreateMember(a);
}

void BuildMemberTrimmers(int32_t kind) {
  HighlightCount = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t H = WorkLong4, R = WorkLong7;
  if (H < 1 || R < 1 || !RowsExist(R, 3) || !RowsExist(H, 6)) {
    RedrawCurrentView();
    return;
  }
  const bool beam = kind == 70;
  const double L = Field(beam ? 12 : 8), Rd = Field(beam ? 13 : 9), F = Field(beam ? 14 : 10), B = Field(beam ? 15 : 11);
  const double Wt = Field(7);
  const auto& t = ElementTable;
  const float a = t.Angle[R], level = t.Z1[R];
  const AxisFrame f(a);
  const ChimneyExtent e = ChimneyExtentIn(H, f);
  const double A0 = e.w, A1 = e.v, Q0 = e.h, Q1 = e.o;

  double dR = 100, dL = -100;
  WalkKind(kind, [&](int32_t c) {
    if (std::fabs(t.Angle[c] - a) >= 0.0001f || std::fabs(t.Z1[c] - level) >= 0.01f) return;
    const Span s = SpanOf(c, f);
    if (!(s.a1 > A0 && s.a0 < A1)) return;
    const double g = s.q0 - (Q1 + Rd);
    if (g > -0.001 && g < dR) dR = g;
    const double h = s.q1 - (Q0 - L);
    if (h > dL && h < 0.001) dL = h;
  });
  if (dR > 1.5) dR = Field(2);
  if (dL < -1.5) dL = -Field(4);
  const double eLeft = Q0 - L + dL, eRight = Q1 + Rd + dR;

  const ChimneyPanelControls p = up::ChimneyPanel();
  const bool front = Ticked(p.chkS), back = Ticked(p.chkSt), left = Ticked(p.chkLb), right = Ticked(p.chkRb);
  const double cf = A0 - F - (front ? Wt : 0), cb = A1 + B + (back ? Wt : 0);

  std::vector<int32_t> crossing;
  WalkKind(kind, [&](int32_t c) {
    if (std::fabs(t.Z1[c] - level) >= 0.0001f || std::fabs(t.Angle[c] - a) >= 0.0001f) return;
    const Span s = SpanOf(c, f);
    if (!(s.a1 > A0 && s.a0 < A1)) return;
    if (s.q1 > Q0 - L + 0.001 && s.q0 < Q1 + Rd - 0.001) crossing.push_back(c);
  });
  for (int32_t c : crossing) CutThroughOpening(c, f, cf, cb);
  EndEditStepAtNewest();

  MemberFrameArgs ref;
  ref.Row = R;
  GetMemberFrame(ref);
  const double h = ref.Height;
  if (front) CreatePiece(ref, f, A0 - F, eRight, A0 - F, eLeft, -1, 0, Wt, h);
  if (back) CreatePiece(ref, f, A1 + B, eLeft, A1 + B, eRight, 1, 0, Wt, h);
  if (left) CreatePiece(ref, f, A0 - F, Q0 - L, A1 + B, Q0 - L, 0, -1, Field(4), Field(3));
  if (right) CreatePiece(ref, f, A1 + B, Q1 + Rd, A0 - F, Q1 + Rd, 0, 1, Field(2), Field(3));
  HighlightCount = 0;
  RedrawCurrentView();
}

}  // namespace chimney_build

void TrimmerByProfile(float& a, float& b, float& c, float& d, int32_t& event) {
  using namespace chimney_build;
  (void)a, (void)b, (void)c, (void)d;
  switch (ChimneyPanelItem) {
    case 2: HandToProfile(event); break;
    case 3: BuildMemberTrimmers(40); break;
    case 4: BuildMemberTrimmers(70); break;
    default: BuildChimney(); break;
  }
}

}  // namespace vovida
