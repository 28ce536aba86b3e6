#include "roof/profile_tools/profile_menu_handover.h"

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"

namespace vovida {

namespace profile_menu_handover {

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

void HideOfferLabel() {
  if (platform::Label* l = up::ProfilePanel().Bezeichnung13) l->SetVisible(false);
}

void HideValueLabel(int16_t i) {
  platform::Form* f = up::ProfilePanel().Window;
  if (platform::Control* c = f ? f->FindControl("toolb1", i) : nullptr) c->SetVisible(false);
}

void StartAfresh(int32_t tool) {
  ProfileTool = tool;
  SelectedIndex = -1;
  ClearProfileSketch();
  DrawProfileToolSketch(1);
}

// Width, position and wall height of the purlin built last (rows p to p + 2) and the height of the
// rafter's foot (the row before the active rafter head) for the member put under it. A value whose
// row is missing stays not given, so that the new tool asks for it.
void TakePurlinBlock(bool postWidth) {
  const auto& t = ElementTable;
  const int32_t p = PurlinBlockRecord;
  if (p > 0 && IsRow(p) && IsRow(int64_t{p} + 2)) {
    P(0) = postWidth ? std::fabs(t.X1[p] - t.X2[p + 1]) : std::fabs(t.X1[p + 1] - t.X2[p + 1]);
    P(1) = ProfileSide == 1 ? t.X1[p] - ProfileBaseX : ProfileBaseX - t.X2[p + 1];
    P(2) = -t.Y1[p + 2];
  }
  ProfileToolOptions[0] = 0;
  const int32_t head = CurrentOwnerRecord;
  if (head > 1 && IsRow(head)) P(3) = -t.Y1[head - 1];
}

}  // namespace profile_menu_handover

void SwitchToolByOfferLabel(int32_t& event, float& a) {
  using namespace profile_menu_handover;
  platform::Label* label = up::ProfilePanel().Bezeichnung13;
  const std::string caption = label ? label->Caption() : std::string();
  const int32_t from = ProfileTool;
  if (caption == UiText[2285] || caption == UiText[539]) {
    xtoolnr0(0);
    TakePurlinBlock(false);
    HideOfferLabel();
    StartAfresh(17);
  } else if (caption == UiText[2286]) {
    // The sill stands on the eaves' wall: the eaves' wall marker (row r, its measure line r - 1) is
    // replaced by the sill, which takes the marker's x as its position.
    const auto r = static_cast<int32_t>(std::lround(P(19)));
    xtoolnr0(0);
    auto& t = ElementTable;
    if (r > 1 && IsRow(r) && t.Param[r] == 110) {
      P(6) = P(9) = t.X1[r];
      for (int32_t n : {r - 1, r}) {
        UndoSaveRecord(n);
        t.State[n] = StateDeleted;
        t.Kind[n] = 0;
      }
    }
    a = P(6);
    StartAfresh(3);
  } else if (caption == UiText[2287]) {
    xtoolnr0(0);
    TakePurlinBlock(true);
    HideOfferLabel();
    if (from == 2 || from == 3 || from == 5) P(4) = 60;
    for (int16_t i : {4, 5, 6}) HideValueLabel(i);
    StartAfresh(6);
  }
  event = 13;
}

void PickHeightFromOtherProfile() {
  OpArg2 = 0;
  ToolPanelState = 0;
  DrawingWindowCommandOps(4);
  up::ShowHint(UiText[3007], "", "", 0);
}

void PickWidthFromFloorPlan() {
  HighlightCount = 0;
  OpArg2 = 0;
  DrawingWindowCommandOps(3);
  up::ShowHint(UiText[3036], "", "", 0);
  const int32_t m = CurrentRefRecord;
  if (m > 0 && ElementTable.IsRef(m)) {
    const auto& t = ElementTable;
    AddHighlightSegment(1, t.X1[m], t.Y1[m], t.X2[m], t.Y2[m], 1, 4);
    up::DrawHighlightSegments();
  }
}

}  // namespace vovida
