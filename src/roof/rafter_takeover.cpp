#include "roof/rafter_takeover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trig.h"
#include "drawing/profile_marks.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "roof/rafter_division.h"
#include "roof/roof_plan_panel.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/tool_values.h"

namespace vovida {

namespace rafter_takeover {

constexpr int32_t MarkKind = 231, RafterKind = 10;

struct Vec {
  double x = 0, y = 0;
};

bool IsLiveMark(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.Kind[r] == MarkKind && t.State[r] > 0;
}

// The ridge point of mark m in its profile.
Vec RidgePoint(int32_t m) {
  const auto& t = ElementTable;
  const int32_t R = t.Owner[m];
  if (!t.IsRef(R) || !t.IsRef(R - 5)) return {};
  if (t.Angle[R] > 0) {
    if (t.X2[R - 5] > t.X2[R]) return {t.X2[R - 5], t.Y2[R - 5]};
    return {t.X2[R], t.Y2[R]};
  }
  if (t.X1[R - 5] < t.X1[R]) return {t.X1[R - 5], t.Y1[R - 5]};
  return {t.X1[R], t.Y1[R]};
}

bool Parallel(double a, double b) {
  return std::fabs(a - b) < 0.001 || std::fabs(a - b - 180) < 0.001 || std::fabs(a - b + 180) < 0.001;
}

// The mark across the ridge from p: same profile, same ridge point; the last one met.
int32_t OppositeMark(int32_t p) {
  const auto& t = ElementTable;
  if (!IsLiveMark(p)) return 0;
  const Vec rp = RidgePoint(p);
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (r == p || !IsLiveMark(r) || t.Z1[r] != t.Z1[p] || t.Owner[r] <= 0) return true;
    if (!t.IsRef(t.Owner[r]) || t.State[t.Owner[r]] < -2) return true;
    const Vec q = RidgePoint(r);
    if (std::fabs(q.x - rp.x) < 0.001 && std::fabs(q.y - rp.y) < 0.001) found = r;
    return true;
  });
  return found;
}

// The live rafters of mark m in the floor plan that run parallel to a.
std::vector<int32_t> ModelRafters(int32_t m, double a) {
  const auto& t = ElementTable;
  std::vector<int32_t> out;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.Kind[r] == RafterKind && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && t.State[r] > 0 && t.Owner[r] == m &&
        Parallel(t.Angle[r], a))
      out.push_back(r);
    return true;
  });
  return out;
}

// The point of the new rafter centred on the centre line of the model rafter r.
Vec TakenPoint(int32_t p, int32_t r, double w) {
  const auto& t = ElementTable;
  const double a = t.Angle[p];
  const Vec n{SinDeg(a), CosDeg(a)}, at{t.X1[p], -t.Y1[p]};
  const double o1 = n.x * (at.x - t.X1[r]) + n.y * (at.y - t.Y1[r]);
  const double o2 = n.x * (at.x - t.X1[r + 2]) + n.y * (at.y - t.Y1[r + 2]);
  const double b = (std::max(o1, o2) + std::min(o1, o2) - w) / 2;
  return {at.x - b * n.x, at.y - b * n.y};
}

void Hide(const char* name, int16_t index = -1) {
  if (platform::Control* c = RoofPanel<platform::Control>(name, index)) c->SetVisible(false);
}

// Operation 72: the rafters of the face across the ridge shown on this face, and the question.
void Preview() {
  const int32_t p = CurrentRefRecord;
  for (const char* n : {"Picture1", "Befehl2", "cmdMess", "Bezeichnung25"}) Hide(n);
  Hide("Text1", 0);
  ToolPanelState = 1;
  DirectionMarkersOff = 1;
  HighlightCount = 0;
  TempSegmentCountHigh = 0;
  TrackMouseMove = 0;
  up::ShowHint("", UiText[3402], UiText[3403], 0);
  const int32_t g = OppositeMark(p);
  const std::vector<int32_t> model = g ? ModelRafters(g, ElementTable.Angle[g]) : std::vector<int32_t>{};
  if (g != 0 && !model.empty() && Parallel(ElementTable.Angle[g], ElementTable.Angle[p])) {
    CollectFaceNeighbours(p);
    const float c1 = static_cast<float>(CollectedCountA);
    TempSegmentCountHigh = 150;
    const double w = PickedHeight;
    for (int32_t r : model) {
      const Vec q = TakenPoint(p, r, w);
      float x = static_cast<float>(q.x), y = static_cast<float>(q.y), third = c1, fourth = 0;
      DivideRafters(x, y, third, fourth, 20);
      if (MachValueB == -10000) {
        MachValueB = 0;
        continue;
      }
      const double T = ToolAngle;
      const Vec u{CosDeg(T), -SinDeg(T)}, n{SinDeg(T), CosDeg(T)};
      const auto at = [&](double along, double across) {
        return Vec{x + along * u.x - across * n.x, y + along * u.y - across * n.y};
      };
      const Vec L1 = at(MachValueB, 0), U1 = at(RoofValueC, 0), U2 = at(RoofValueD, w), L2 = at(RoofValueB, w);
      const Vec ring[5] = {L1, U1, U2, L2, L1};
      for (int i = 0; i < 4; ++i) {
        const int32_t slot = TempSegmentCountHigh + 1;
        AddTempSegment(slot, static_cast<float>(ring[i].x), static_cast<float>(ring[i].y),
                       static_cast<float>(ring[i + 1].x), static_cast<float>(ring[i + 1].y), slot, 1, 1);
      }
    }
    up::ShowHint("", UiText[3404], UiText[3405], 0);
    if (platform::Control* b = RoofPanel<platform::Control>("Befehl2")) b->SetVisible(true), b->SetFocus();
  }
  RedrawView(1);
}

// Operation 71: the division of mark g's face laid on the current face.
void TakeOver(int32_t g) {
  auto& t = ElementTable;
  const int32_t p = CurrentRefRecord;
  if (g == p || !IsLiveMark(g) || !IsLiveMark(p)) return;
  const double A = t.Angle[p];
  if (!Parallel(t.Angle[g], A)) {
    platform::MsgBox(UiText[2164], platform::MbWarning, UiText[149]);
    return;
  }
  ToolPanelState = 0;
  const std::vector<int32_t> model = ModelRafters(g, t.Angle[g]);
  const double w = PickedHeight;
  bool otherWidth = false;
  for (int32_t r : model)
    if (t.IsRef(r - 2) && std::fabs(t.Z1[r - 2] - w) > 0.001) otherWidth = true;
  if (model.empty()) {
    platform::MsgBox(UiText[2163], platform::MbWarning, UiText[3401]);
    return;
  }
  if (otherWidth && platform::MsgBox(UiText[2162], platform::MbQuestion | platform::MbOkCancel, UiText[3400]) ==
                        platform::MbResultCancel)
    return;
  CollectFaceNeighbours(p);
  const float c1 = static_cast<float>(CollectedCountA);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t before = t.Count;
  for (int32_t r : model) {
    const Vec q = TakenPoint(p, r, w);
    float x = static_cast<float>(q.x), y = static_cast<float>(q.y), third = c1, fourth = 0;
    DivideRafters(x, y, third, fourth, 21);
  }
  if (t.Count > before) t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
  up::Redraw(ViewEdgeX, ViewEdgeY, ViewEdgeX2, ViewEdgeY2, CurrentOverlay);
  CurrentTool = 20;
  ToolStep = 4;
  ChimneyType = 23;
  DrawProfileMarks();
  ToolAngle = static_cast<float>(A);
  Hide("lblFarbe");
  KeepEditStepOpen = 1;
  TrackMouseMove = 1;
  up::HandleLineTool(2, 0, 0, 0, 0, 0, 0, 0, 0);
  KeepEditStepOpen = 0;
  if (RoofPlanTool == 10 || RoofPlanTool == 12) {
    ChimneyType = 23;
    DrawProfileMarks();
    Hide("Bezeichnung29");
    for (const char* n : {"cmbSpar", "chkSpar"})
      if (platform::Control* c = RoofPanel<platform::Control>(n)) c->SetVisible(true);
  }
}

}  // namespace rafter_takeover

void TakeOverRafterDivision(int32_t mode, int32_t mark) {
  using namespace rafter_takeover;
  switch (mode) {
    case 72: Preview(); break;
    case 77:
      if (const int32_t g = OppositeMark(CurrentRefRecord)) TakeOver(g);
      break;
    case 71: TakeOver(mark); break;
    default: break;
  }
}

}  // namespace vovida
