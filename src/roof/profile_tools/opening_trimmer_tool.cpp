#include "roof/profile_tools/opening_trimmer_tool.h"

#include <algorithm>
#include <cmath>

#include "base/trig.h"
#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_sketch.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace opening_trimmer_tool {

constexpr int32_t Tool = 18;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
bool Quiet() { return WorkLong17 == 4712; }
int32_t Pair(int32_t first, int32_t second) { return ProfileSide == 1 ? first : second; }

// The rafter's ends from the owner record: S the upper, R the lower (distances from the base).
void TakeRafter() {
  const auto& t = ElementTable;
  const int32_t o = CurrentOwnerRecord;
  if (!t.IsRef(o)) return;
  const float base = ProfileBaseX;
  if (ProfileSide == 1) {
    RafterStartX = t.X2[o] - base, RafterStartY = t.Y2[o];
    RafterRefX = t.X1[o] - base, RafterRefY = t.Y1[o];
    ProfilePitch = t.Angle[o];
  } else {
    RafterStartX = base - t.X1[o], RafterStartY = t.Y1[o];
    RafterRefX = base - t.X2[o], RafterRefY = t.Y2[o];
    ProfilePitch = -t.Angle[o];
  }
}

void Build() {
  auto& t = ElementTable;
  const double s = ProfileSide, p = ProfilePitch, W = P(0), X = P(1), base = ProfileBaseX;
  const double tp = TanDeg(p), cp = CosDeg(p);
  const double H = (-RafterStartY - tp * RafterStartX) + tp * X;
  // The vertical depth: the top line through the reference point against the parallel through the
  // second point of the rafter's lower edge (row O + 2).
  double D = 0;
  const int32_t lower = CurrentOwnerRecord + 2;
  if (t.IsRef(lower)) {
    const double xl = s == 1 ? t.X2[lower] - base : base - t.X2[lower];
    D = (-RafterRefY + tp * (xl - RafterRefX)) - (-t.Y2[lower]);
  }
  const float px = static_cast<float>(base + s * X), h = static_cast<float>(H);
  AppendRecord(static_cast<float>((RafterStartX - X) / cp), static_cast<float>((X - RafterRefX) / cp), px, h, 200, 1,
               static_cast<float>(s == 1 ? p : -p), 8, static_cast<float>(Pair(204, 205)), 1);
  AppendRecord(static_cast<float>(RafterStartX - X), 0, px, h, static_cast<float>(base), 0, static_cast<float>(p), 8,
               static_cast<float>(Pair(202, 203)), 1);
  AppendRecord(static_cast<float>(W), static_cast<float>(D + tp * W), px, h, 0, 0, 0, 8,
               static_cast<float>(Pair(211, 212)), 1);
  auto x = [&](double off) { return base + s * off; };
  const double h1 = H, h2 = H + tp * W;
  EditStepOps(x(X), -h1, x(X + W), -h2, 2003, 180, 0, 0);
  EditStepOps(x(X + W), -h2, x(X + W), -(h2 - D), 2003, 181, 0, 0);
  EditStepOps(x(X + W), -(h2 - D), x(X), -(h1 - D), 2003, 182, 0, 0);
  EditStepOps(x(X), -(h1 - D), x(X), -h1, 2003, 183, 0, 0);
  if (!Quiet()) FocusDrawingWindow(1);
  SelectedIndex = 3;
}

void MoveEnds(int32_t n, float y1, float y2) {
  float x2 = 1000, yy2 = y2, kind = 1000;
  ChangeRecordLine(n, 1000, y1, x2, yy2, 1000, kind, -100);
}

// The trimmer built last cut horizontally at y = c at its lower (3) or upper (4) end.
void Cut() {
  auto& t = ElementTable;
  const int32_t m = t.Count - 3;
  if (!t.IsRef(m - 1) || t.Kind[m] != 180) return;
  const float c = -P(3);
  if (ProfileToolOptions[1] == 3) {
    MoveEnds(m + 3, c, 1000);
    MoveEnds(m + 2, c, c);
    MoveEnds(m + 1, c, 1000);
  } else {
    MoveEnds(m + 3, 1000, c);
    MoveEnds(m, c, c);
    MoveEnds(m + 1, 1000, c);
  }
  UndoSaveRecord(m - 1);
  t.Z2[m - 1] = std::max(t.Y1[m + 2], t.Y2[m + 2]) - std::min(t.Y1[m], t.Y2[m]);
}

}  // namespace opening_trimmer_tool

void xtoolnr18(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  using namespace opening_trimmer_tool;
  int32_t& s = SelectedIndex;
  if (s == -1) {
    TakeRafter();
    s = 0;
    RestoreSlotIfSaved(0, Tool, 1, -150, 1770, UiText[2348]);
    RestoreSlotIfSaved(1, Tool, 4, 0, 1200, std::string());
    if (WallFlag > 0) SetOpenToolOptionSlots();
  }
  if (s < 3) CurrentOptionSlot = 0;
  xtoolin(0, 0, 900, UiText[316], 0, s, inp_nr, -150, 1600, 150, 1600, 0, 1300, 0.3f, 1, 0, 0);
  if (s == 1) {
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 1, s, inp_nr, 1);
    if (s == 1) {
      ProfileParamPrompt = UiText[486] + ToolOptionCaption2[0];
    } else {
      if (ProfileToolOptions[0] == 2) P(1) += P(0);
      SketchClickToTool = 0;
    }
  }
  if (s == 2) Build();
  if (s == 3) {
    CurrentOptionSlot = 1;
    SketchClickToTool = 1;
    if (!Quiet()) {
      DrawProfileToolSketch(2);
      const bool lowerEnd = ProfileToolOptions[1] == 3;
      const float e = lowerEnd ? 2200 : 1200, free1 = lowerEnd ? 2025 : 1525, free2 = lowerEnd ? 1875 : 1375;
      SketchColouredLine(-150, free1, -150, e, 3);
      SketchColouredLine(-150, e, 150, e, 3);
      SketchColouredLine(150, e, 150, free2, 3);
    }
    // The height of the cut; a double click also gives parameter 4 the clicked point's width.
    xtoolin1(ToolOptionLabelX[1], ToolOptionLabelY[1], 3, s, inp_nr, 1);
    if (s == 4) {
      Cut();
      SketchClickToTool = 0;
      P(3) = 1000;
      s = 3;
      int32_t none = 0;
      xtoolnr18(ev_nr, none, a, b);
    }
  }
}

}  // namespace vovida
