#include "roof/profile_tools/brace_tool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace brace_tool {

constexpr int32_t Tool = 9;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
int32_t& Slot(int s) { return ProfileToolOptions[static_cast<std::size_t>(s)]; }
bool Quiet() { return WorkLong17 == 4712 || ToolBatchRun == 1; }
int Sigma() { return SavedSketchSide == -1 ? -1 : 1; }
double PlanX(double xi) { return ProfileBaseX + ProfileSide * xi; }

void SetSlot(int s, int value, float x, float y) {
  Slot(s) = value;
  ToolOptionLabelX[static_cast<std::size_t>(s)] = x;
  ToolOptionLabelY[static_cast<std::size_t>(s)] = y;
}

// The default of slot 1 (or 2) once point 1's end is known.
void DefaultSecondSlot(int s) {
  if (Slot(0) < 4) SetSlot(s, 4, 1100, 700);
  else SetSlot(s, 1, -900, 1700);
}

// The square clearance of a point, refused when below 0 or above the brace height.
bool ClearanceAccepted(int32_t inp) {
  if (inp <= 0) return true;
  const float v = InputValue;
  if (v >= 0 && v <= P(0)) return true;
  platform::MsgBox(UiText[v < 0 ? 583 : 584], platform::MbWarning, UiText[1915]);
  return false;
}

void Fail(int text) {
  platform::MsgBox(UiText[static_cast<std::size_t>(text)], platform::MbWarning, UiText[643]);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1002);
  ProfileTool = 0;
  if (platform::PictureBox* pic = up::ProfilePanel().Bild8) pic->SetVisible(false);
}

struct Pt {
  double x, h;
};

// Step 7: the pitch from the two points; false when the tool has ended.
bool TwoPointPitch() {
  const int s = Sigma();
  double p = 0;
  for (int pass = 0; pass < 2; ++pass) {
    Pt a{P(2), P(1)}, b{P(5), P(4)};
    if (s == -1) std::swap(a.x, b.x);
    const double theta = -SegmentAngle(a.x, a.h, b.x, b.h);
    const double d = PointDistance(a.x, a.h, b.x, b.h);
    p = d > 0 ? theta - ASinDeg(std::clamp((P(3) - P(6)) / d, -1.0, 1.0)) : 0;
    if (p >= -90 || pass == 1) break;
    for (int i = 1; i <= 3; ++i) std::swap(P(i), P(i + 3));
    std::swap(Slot(0), Slot(1));
  }
  ProfilePitch = static_cast<float>(p);
  if (p > 90) {
    Fail(493);
    return false;
  }
  if (p < 0.01) {
    Fail(512);
    return false;
  }
  const double xa = s == -1 ? P(5) : P(2);
  ProfileValueG = static_cast<float>(P(1) + P(3) / CosDeg(p) - TanDeg(p) * xa);
  return true;
}

void Build(bool anglePath) {
  const int s = Sigma();
  const double h = P(0);
  const double p = anglePath ? P(8) : ProfilePitch;
  const double sp = s * p;
  auto top = [&](double xi) { return P(1) + P(3) / CosDeg(p) + s * TanDeg(p) * (xi - P(2)); };
  auto bottom = [&](double xi) { return top(xi) - h / CosDeg(p); };
  double xiL = 0, xiU = 0;
  const bool pointOneUpper = Slot(0) > 3;
  if (!anglePath) {
    xiL = pointOneUpper ? P(5) : P(2);
    xiU = P(5);
  } else {
    const double g = ProfileValueG;
    if (pointOneUpper) {
      xiU = P(2);
      xiL = Slot(2) == 3 ? P(9) : (P(9) - g) / TanDeg(sp);
    } else {
      xiL = P(2);
      xiU = Slot(2) == 4 ? P(9) : (P(9) - g) / TanDeg(sp) + h / SinDeg(sp);
    }
  }
  const int second = anglePath ? 2 : 1;
  const int lowerOption = pointOneUpper ? Slot(second) : Slot(0);
  const int upperOption = pointOneUpper ? Slot(0) : Slot(second);
  const double C = anglePath && pointOneUpper ? 0 : (pointOneUpper ? P(6) : P(3));
  const double M = anglePath && !pointOneUpper ? 0 : (pointOneUpper ? P(3) : P(6));
  ProfileValueC = static_cast<float>(C);
  double aU = 0, bU = 0, aL = 0, bL = 0;
  if (upperOption == 5) aU = M / CosDeg(p), bU = M / SinDeg(p);
  else if (upperOption == 6) aU = h / CosDeg(p), bU = h / SinDeg(p);
  if (lowerOption == 1) aL = h / CosDeg(p), bL = h / SinDeg(p);
  else if (lowerOption == 2) aL = (h - C) / CosDeg(p), bL = (h - C) / SinDeg(p);
  const Pt q1{xiL, top(xiL)}, q2{xiU - s * bU, top(xiU) - aU}, q3{xiU, bottom(xiU)}, q4{xiL + s * bL, bottom(xiL) + aL};
  // Ends that meet or cross leave no brace: refused before anything is written.
  if (s * (q2.x - q1.x) < 0.001 || s * (q3.x - q4.x) < 0.001) {
    platform::MsgBox("Die Enden der Strebe treffen sich oder kreuzen sich. Es wird keine Strebe gezeichnet.",
                     platform::MbWarning, UiText[1915]);
    ProfileValueC = 0;
    ProfileTool = 0;
    if (platform::PictureBox* pic = up::ProfilePanel().Bild8) pic->SetVisible(false);
    return;
  }
  if (anglePath && pointOneUpper) std::swap(P(3), P(6));
  const double nx = s * SinDeg(p), nh = -CosDeg(p);
  auto dim = [&](double value, Pt from, Pt to) {
    AppendRecord(static_cast<float>(value), 0, static_cast<float>(PlanX(from.x)), static_cast<float>(from.h),
                 static_cast<float>(PlanX(to.x)), static_cast<float>(to.h), 0, 8, 226, 1);
  };
  if (P(6) > 0 && P(6) <= h) dim(P(6), q2, {q2.x + nx * P(6), q2.h + nh * P(6)});
  if (P(3) > 0 && P(3) <= h) dim(P(3), q1, {q1.x + nx * P(3), q1.h + nh * P(3)});
  const Pt n{(q1.x + q2.x) / 2, (q1.h + q2.h) / 2};
  AppendRecord(ProfilePitch, 0, static_cast<float>(PlanX(n.x)), static_cast<float>(bottom(n.x)), -300, 0,
               static_cast<float>(p), 8, ProfileSide * s == 1 ? 209.0f : 210.0f, 1);
  dim(PointDistance(q1.x, q1.h, q2.x, q2.h), q1, q2);
  dim(h, n, {n.x + nx * h, n.h + nh * h});
  auto y = [](double height) { return 0.0 - height; };
  PointInSegmentAxes(PlanX(q1.x), y(q1.h), PlanX(q2.x), y(q2.h), PlanX(q3.x), y(q3.h), PlanX(q4.x), y(q4.h), 145, 2003,
                     0);
  auto& t = ElementTable;
  const int32_t H = t.Count - 3;
  t.Param[H] = 90;
  RafterRefX = static_cast<float>(xiL);
  RafterRefY = static_cast<float>(-top(xiL));
  if (lowerOption == 2 || upperOption == 5) {
    ElementBaseLines lines;
    base_lines_detail::ReadElementBaseLines(H, lines);
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    if (upperOption == 5) {
      SegmentList.X1[3] = static_cast<float>(PlanX(xiU));
      SegmentList.Y1[3] = static_cast<float>(y(top(xiU) - M / CosDeg(p)));
      SegmentList.X1[4] = SegmentListEnd;
    }
    if (lowerOption == 2) {
      SegmentList.X1[13] = static_cast<float>(PlanX(xiL));
      SegmentList.Y1[13] = static_cast<float>(y(top(xiL) - C / CosDeg(p)));
      SegmentList.X1[14] = SegmentListEnd;
    }
    OrientPointsToSegment(H, PlanX(q1.x), y(q1.h), PlanX(q2.x), y(q2.h), PlanX(q3.x), y(q3.h), PlanX(q4.x), y(q4.h),
                          145, 2003);
  }
  ProfileValueC = 0;
  SelectedIndex = 12;
  if (Quiet()) return;
  RedrawProfileInPlace();
  FocusDrawingWindow(1);
}

platform::CommandButton* TurnButton() {
  platform::Form* f = up::ProfilePanel().Window;
  return f ? dynamic_cast<platform::CommandButton*>(f->FindControl("beftool", 2)) : nullptr;
}

// "Andere Neigung" is offered until the first value is given; the entry line stays up while
// values are asked.
void PanelBeforeSteps() {
  if (Quiet()) return;
  if (SelectedIndex > 0) {
    if (platform::CommandButton* b = TurnButton()) b->SetVisible(false);
  }
  if (SelectedIndex < 11) {
    const ProfilePanelControls p = up::ProfilePanel();
    platform::Control* line[] = {p.Text1_1, p.Bezeichnung7, p.beftool0, p.toolb2};
    for (platform::Control* c : line)
      if (c) c->SetVisible(true);
  }
}

void OfferOtherPitch() {
  if (Quiet()) return;
  if (platform::CommandButton* b = TurnButton()) {
    b->SetCaption(UiText[579]);
    b->SetVisible(true);
  }
}

void Sketch() {
  SketchClickToTool = 1;
  if (!Quiet()) DrawProfileToolSketch(2);
}

void Run(int32_t& inp) {
  int32_t& st = SelectedIndex;
  PanelBeforeSteps();
  if (st == -1) {
    if (!Quiet()) DrawProfileToolSketch(1);
    OfferOtherPitch();
    st = 0;
    if (ToolFlag(ToolFlagsA, 0, Tool) != 0 || ToolFlag(ToolFlagsB, 0, Tool) != 0 || ToolFlag(ToolFlagsC, 0, Tool) != 0) {
      SetSlot(0, ToolFlag(ToolFlagsA, 0, Tool), ToolFlag(ToolFlagsB, 0, Tool), ToolFlag(ToolFlagsC, 0, Tool));
      ToolOptionCaption1[0] = ProfileOptionCaption1ByTool(0, Tool);
      ToolOptionCaption2[0] = ProfileOptionCaption2ByTool(0, Tool);
    } else {
      SetSlot(0, 1, -900, 1700);
      Slot(1) = 1;
    }
  }
  if (st == 0) xtoolin(0, 0, 900, UiText[580], 0, st, inp, 500, 1000, 625, 1250, 700, 900, 0.3f, 1, 0, 0);
  if (st == 1) {
    CurrentOptionSlot = 0;
    Sketch();
    xtoolin1(ToolOptionLabelX[0], ToolOptionLabelY[0], 1, st, inp, 1);
    if (st == 1) ProfileParamPrompt = UiText[581];
    else SketchClickToTool = 0;
  }
  if (st == 2) {
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 2, st, inp, 0);
    if (st == 2) {
      ProfileParamPrompt = UiText[582];
    } else {
      if (P(4) == 1000) DefaultSecondSlot(1);
      if (Slot(0) == 1 || Slot(0) == 4) P(3) = 0, st = 4;
      else if (Slot(0) == 3 || Slot(0) == 6) P(3) = P(0), st = 4;
      InputValue = 0;
    }
  }
  for (int pt = 1; pt <= 2; ++pt) {
    const int step = pt == 1 ? 3 : 6, slot = pt - 1, ci = pt == 1 ? 3 : 6;
    if (pt == 2 && st == 6) {
      if (Slot(1) == 1 || Slot(1) == 4) P(6) = 0, st = 7;
      else if (Slot(1) == 3 || Slot(1) == 6) P(6) = P(0), st = 7;
    }
    if (st == step) {
      if (P(ci) >= 1000 && !ClearanceAccepted(inp)) {
        inp = 0;
        return;
      }
      const int32_t keepSide = ProfileSide;
      ProfileSide = SavedSketchSide * ProfileSide;
      InputBraceParam(ToolOptionLabelX[static_cast<std::size_t>(slot)], ToolOptionLabelY[static_cast<std::size_t>(slot)],
                      ci, st, inp);
      ProfileSide = keepSide;
      if (st == step) ProfileParamPrompt = UiText[585];
    }
    if (pt == 1 && st == 4) {
      CurrentOptionSlot = 1;
      Sketch();
      if (Slot(1) == 7) {
        xtoolin4(4, st, inp);
        if (st == 5) SketchClickToTool = 0, st = 8;
      } else {
        xtoolin1(ToolOptionLabelX[1], ToolOptionLabelY[1], 4, st, inp, 1);
        if (st == 4) ProfileParamPrompt = UiText[581];
        else SketchClickToTool = 0;
      }
    }
    if (pt == 1 && st == 5) {
      xtoolin2(ToolOptionLabelX[1], ToolOptionLabelY[1], 5, st, inp, 1);
      if (st == 5) ProfileParamPrompt = UiText[582];
      else InputValue = 0;
    }
  }
  if (st == 7) {
    if (!TwoPointPitch()) return;
    st = 11;
    Build(false);
    return;
  }
  if (st == 8) {
    if (P(9) == 1000) {
      DefaultSecondSlot(2);
      if (!Quiet()) DrawProfileToolSketch(1);
    }
    P(8) = P(4);
    ProfilePitch = static_cast<float>(Sigma() * P(8));
    ProfileValueG = static_cast<float>(P(1) + P(3) / CosDeg(P(8)) - TanDeg(Sigma() * P(8)) * P(2));
    st = 9;
  }
  if (st == 9) {
    CurrentOptionSlot = 2;
    Sketch();
    const bool width = Slot(0) > 3 ? Slot(2) == 3 : Slot(2) == 4;
    if (width) {
      xtoolin2(ToolOptionLabelX[2], ToolOptionLabelY[2], 9, st, inp, 1);
      if (st == 9) ProfileParamPrompt = UiText[Slot(0) > 3 ? 588 : 586];
    } else {
      xtoolin1(ToolOptionLabelX[2], ToolOptionLabelY[2], 9, st, inp, 0);
      if (st == 9) ProfileParamPrompt = UiText[587];
    }
    if (st == 10) P(6) = 0;
  }
  if (st == 10) {
    SketchClickToTool = 0;
    st = 11;
    Build(true);
  }
}

}  // namespace brace_tool

void xtoolnr9(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)ev_nr, (void)a, (void)b;
  brace_tool::Run(inp_nr);
}

}  // namespace vovida
