#include "roof/profile_tools/rail_wall_tool.h"

#include <cmath>

#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/upcalls.h"
#include "platform/form.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace rail_wall_tool {

constexpr int32_t Tool = 17;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
double X(double offset) { return ProfileBaseX + ProfileSide * offset; }

void Hide(int32_t n) {
  if (!ElementTable.IsRef(n) || !IsLiveState(ElementTable.State[n])) return;
  UndoSaveRecord(n);
  ElementTable.State[n] = StateDeleted;
}

// The rows of an earlier run on the same purlin are taken out: the wall lines after the block
// (while they are wall lines), and the earlier body, rail and tick.
void RemoveEarlierRun(int32_t p) {
  auto& t = ElementTable;
  if (OverlayTable.MemberChainHead[static_cast<std::size_t>(CurrentOverlay)] >= p + 7) {
    for (int32_t n = p + 4; n <= p + 7 && t.IsRef(n) && t.Kind[n] == 110; ++n) {
      UndoSaveRecord(n);
      t.State[n] = StateDeleted;
      t.Kind[n] = 0;
    }
    if (t.IsRef(p + 5)) t.X1[p + 5] = t.X2[p + 5] = t.X1[p + 4];
  }
  const RailWallRun& last = LastRailWall;
  if (last.Purlin != p) return;
  Hide(last.Tick);
  for (int32_t head : {last.Body, last.Rail})
    if (head > 0)
      for (int32_t n = head; n < head + 4; ++n) Hide(n);
}

void Build() {
  auto& t = ElementTable;
  const int32_t p = PurlinBlockRecord;
  const double W = P(0), B = P(2), E = P(3) + P(5), A = ProfileValueA;
  if (t.IsRef(p) && t.IsRef(p + 3)) {
    RemoveEarlierRun(p);
    if (t.Kind[p + 3] == 148) {
      UndoSaveRecord(p + 3);
      t.Code[p + 3] = t.Code[p + 3] / 10 * 10 + 1;
    }
  }
  RailWallRun run;
  run.Purlin = p;
  // The support's wall line runs on the bearing height up to 0.05 beyond the wall, with a tick at
  // its start (its start x as stored: the wall lines hold plan x).
  const int32_t w = p - 6;
  if (t.IsRef(w) && t.Kind[w] == 110 && t.Param[w] == 110) {
    const float x0 = t.X1[w], y = -P(3);
    float x2 = static_cast<float>(X(A + W + 0.05)), y2 = y, kind = 110;
    ChangeRecordLine(w, x0, y, x2, y2, 0, kind, -100);
    EditStepOps(x0, y, x0, y + 0.1, 0, 110, 0, 0);
    run.Tick = t.Count;
  }
  auto outline = [&](double h1, double h2) {
    PointInSegmentAxes(X(A), -h1, X(A), -h2, X(A + W), -h2, X(A + W), -h1, 145, 2003, 0);
    const int32_t head = t.Count - 3;
    t.Param[head] = 60;
    return head;
  };
  run.Body = outline(E, B);
  run.Rail = outline(E, E + P(4));
  LastRailWall = run;
  if (WorkLong17 != 4712) {
    RedrawProfileInPlace();
    FocusDrawingWindow(1);
  }
  SelectedIndex = 7;
}

}  // namespace rail_wall_tool

void xtoolnr17(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  using namespace rail_wall_tool;
  (void)ev_nr, (void)a, (void)b;
  int32_t& s = SelectedIndex;
  if (s == -1) {
    if (platform::Form* w = up::ProfilePanel().Window) w->SetCaption(UiText[539]);
    s = 0;
    RestoreSlotIfSaved(0, Tool, 2, -150, 2100, UiText[539]);
    if (WallFlag > 0) SetOpenToolOptionSlots();
  }
  xtoolin(0, 0, 900, UiText[540], 0, s, inp_nr, -150, 1700, 150, 1700, -50, 1450, 0.7f, 1.5f, 0, 0);
  if (s == 1) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    if (WorkLong17 != 4712) DrawProfileToolSketch(2);
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 1, s, inp_nr, 1);
    if (s == 1) ProfileParamPrompt = UiText[ProfileToolOptions[0] == 1 ? 541 : 3136];
    else ProfileValueA = ProfileToolOptions[0] == 1 ? P(1) - P(0) : P(1);
  }
  if (s == 2) {
    xtoolin1(0, 1150, 2, s, inp_nr, 0);
    if (s == 2) ProfileParamPrompt = "  Höhe " + ToolOptionCaption1[0];
    else if (P(2) + 0.1f < P(3)) P(3) = 1000;
  }
  if (s == 3) {
    xtoolin1(0, 2250, 3, s, inp_nr, 0);
    if (s == 3) ProfileParamPrompt = UiText[542];
  }
  xtoolin(0, 0, 900, UiText[543], 4, s, inp_nr, 250, 1950, 250, 2150, 530, 1910, 0.3f, 1, 0, 0);
  xtoolin(0, 0, 900, UiText[544], 5, s, inp_nr, 250, 2150, 250, 2250, 530, 2150, 0.3f, 1, 0, 0);
  if (s == 6) Build();
}

}  // namespace vovida
