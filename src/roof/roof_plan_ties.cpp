#include "roof/roof_plan_ties.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/profile_marks.h"
#include "drawing/view_redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_plan_upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace roof_plan_ties {

constexpr int32_t TieCategory = 40;

bool IsRafter(int32_t r) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == 10; }

bool IsTie(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.Kind[r] == 145 && t.State[r] > 0 && VbRound(t.Param[r]) == TieCategory;
}

// The newest tie of profile p's member chain, 0 when it holds none.
int32_t NewestTie(int32_t p) {
  if (!OverlayTableColumns::IsOverlay(p)) return 0;
  int32_t found = 0;
  WalkChain(OverlayTable.MemberChainHead[p], OverlayTable.MemberChainTail[p], [&](int32_t r) {
    if (IsTie(r)) found = r;
    return found == 0;
  });
  return found;
}

void Warn(int32_t text) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[151]); }

void Hint(int32_t text) { up::ShowHint(UiText[text], "", "", 0); }

void SideHint(int32_t text) {
  if (RoofPlanOptionChosen() != 2) return;
  up::ShowHint(UiText[text], "", "", 0);
}

}  // namespace roof_plan_ties

void SetUpRoofPlanTies() {
  using namespace roof_plan_ties;
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(UiText[2253]);
  ActiveInputIndex = 2;
  HelpContext = 47;
  HighlightCount = 0;
  PickFilter[1] = 1, PickFilter[2] = 10;
  for (const char* n : {"Bild10", "Bild5"})
    if (platform::Control* c = RoofPanel<platform::Control>(n)) c->SetVisible(false);
  if (platform::Control* c = RoofPanel<platform::Control>("Bild6")) c->SetVisible(true);
  ShowRoofPlanOption(1, true, UiText[2254]);
  ShowRoofPlanOption(2, true, UiText[2255]);
  ShowRoofPlanOption(3, true, UiText[2256]);
  ShowRoofPlanOption(4, true, UiText[2201]);
  SelectRoofPlanOption(1);
  platform::Label* caption = RoofPanel<platform::Label>("Bezeichnung27");
  if (caption) caption->SetVisible(false);
  if (TieWidth == 0 && SettingsMatrix(4, 4) > 0) TieWidth = static_cast<float>(SettingsMatrix(4, 4));
  if (TieWidth == 0) {
    std::string answer = InputBoxEx("\n\n\n" + UiText[142], UiText[151], "", {});
    if (!answer.empty()) {
      TieWidth = FeetInchDisplay() ? static_cast<float>(ParseUserNumber(answer))
                                   : static_cast<float>(ReadLeadingNumber(NormalizeNumberText(answer)) * UnitFactor);
    }
  }
  if (caption) {
    caption->SetCaption(UiText[143] + RoofPlanWidthText(TieWidth));
    caption->SetVisible(true);
  }
  up::ClearActiveWindow();
  RoofPlanPickStage = 8;
  Hint(2991);
}

void RoofPlanTieStage(int32_t& event, int32_t b) {
  using namespace roof_plan_ties;
  if (event != 10 || (b != 1 && b != 2)) return;
  const auto& t = ElementTable;
  const int32_t r = WorkLong18;
  if (!IsRafter(r)) {
    Warn(168);
    return;
  }
  if (RoofPlanPickStage == 8) {
    Hint(119);
    int32_t a = r;
    WorkLong1 = t.Owner[r];
    CurrentRefRecord = WorkLong1;
    WorkLong2 = t.IsRef(WorkLong1) ? VbRound(t.Z1[WorkLong1]) : 0;
    WorkLong3 = NewestTie(WorkLong2);
    if (WorkLong3 == 0) {
      Warn(167);
      return;
    }
    WorkLong4 = a;
    ChimneyType = 1;
    RoofPlanTieOps(1, a);
    DrawProfileMarks();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    Hint(2997);
    SideHint(2257);
    RoofPlanPickStage = 9;
    event = 0;
    return;
  }
  if (RoofPlanPickStage != 9) return;
  int32_t a = r;
  Hint(119);
  if (t.Owner[a] != WorkLong1) {
    Warn(169);
    return;
  }
  WorkLong6 = a;
  ChimneyType = 0;
  RoofPlanTieOps(3, a);
  Hint(2991);
  SideHint(2258);
  RoofPlanPickStage = 8;
}

void RoofPlanTieOps(int32_t operation, int32_t& a) {
  using namespace roof_plan_ties;
  auto& t = ElementTable;
  if (operation == 1) {
    const int32_t mark = WorkLong1, T = WorkLong3;
    if (!t.IsRef(mark) || !t.IsRef(mark + 3) || !t.IsRef(T) || !t.IsRef(T + 2)) return;
    const int32_t p = t.Owner[mark], B = mark + 3;
    double e1, e2, e3, e4;
    if (t.IsRef(p) && t.Angle[p] > 0) {
      e1 = t.X2[T + 2] - t.X1[B], e2 = t.X1[T + 2] - t.X1[B], e3 = t.X2[T] - t.X1[B], e4 = t.X1[T] - t.X1[B];
    } else {
      e1 = t.X2[B] - t.X1[T + 2], e2 = t.X2[B] - t.X2[T + 2], e3 = t.X2[B] - t.X1[T], e4 = t.X2[B] - t.X2[T];
    }
    if (WorkLong18 == 0) return;
    WorkLong10 = WorkLong18;
    a = WorkLong18;
    const int32_t R = a;
    if (!t.IsRef(R) || !t.IsRef(R + 2)) return;
    double theta = -t.Angle[mark];
    if (theta < -179.999) theta += 360;
    const double s = SinDeg(theta), c = CosDeg(theta);
    const double q1 = c * t.Y1[R] - s * t.X1[R], q2 = c * t.Y1[R + 2] - s * t.X1[R + 2];
    const double m = s * -t.Y1[mark] + c * t.X1[mark];
    const double C = CosDeg(t.Angle[mark]), S = SinDeg(t.Angle[mark]);
    const double w = TieWidth;
    const int k = RoofPlanOptionChosen();
    const double o = k == 3 ? -q1 + q2 - w : k == 4 ? -(q1 - q2) / 2 - w / 2 : 0;
    int32_t slot = 0;
    const auto rect = [&](double ua, double ub, double va, double vb) {
      const double u[5] = {ua, ua, ub, ub, ua}, v[5] = {va, vb, vb, va, va};
      for (int i = 0; i < 4; ++i) {
        ++slot;
        AddHighlightSegment(slot, static_cast<float>(S * u[i] + C * v[i]), static_cast<float>(C * u[i] - S * v[i]),
                            static_cast<float>(S * u[i + 1] + C * v[i + 1]),
                            static_cast<float>(C * u[i + 1] - S * v[i + 1]), slot, 1);
      }
    };
    rect(q1 + o, q1 + o + w, m + e3, m + e4);
    rect(q1 + o, q1 + o + w, m + e1, m + e2);
    if (k == 1) {
      rect(q2, q2 - w, m + e3, m + e4);
      rect(q2, q2 - w, m + e1, m + e2);
    }
    HighlightCount = slot;
    RedrawView(1);
    if (platform::CommandButton* b = RoofPanel<platform::CommandButton>("Befehl44")) {
      b->SetCaption(UiText[2290]);
      b->SetVisible(true);
    }
    return;
  }
  if (operation == 2) {
    WorkLong5 = 0;
    const int32_t p = WorkLong2;
    if (OverlayTableColumns::IsOverlay(p) && t.IsRef(WorkLong3)) {
      bool past = false;
      WalkChain(WorkLong3, OverlayTable.MemberChainTail[p], [&](int32_t r) {
        if (past && IsTie(r) && r != WorkLong3) WorkLong5 = r;
        past = true;
        return WorkLong5 == 0;
      });
      if (WorkLong5 == 0) WorkLong5 = NewestTie(p);
    }
    WorkLong3 = WorkLong5;
    WorkLong18 = WorkLong10;
    return;
  }
  if (operation == 3) {
    OpCode = 1;
    OpArg1 = static_cast<float>(RoofPlanOptionChosen());
    up::TiePlacementOps();
    RedrawCurrentView();
    if (t.Count >= 1) t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
    if (platform::Control* b = RoofPanel<platform::Control>("Befehl44")) b->SetVisible(false);
  }
}

}  // namespace vovida
