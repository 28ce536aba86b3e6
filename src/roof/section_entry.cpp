#include <cmath>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "geometry/members_in_section.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_plan_upcalls.h"
#include "roof/roof_tools.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace section_entry {

constexpr int32_t MarkKind = 231, WallViewKind = 249;

// The caption of the mode menu by the kind of the current overlay: the floor plan, a roof profile
// (checked only when asked) or a wall view; the wall test comes last and wins. Empty for an overlay
// of none of these kinds (the caption stays).
std::string OverlayCaption(bool testProfile) {
  const auto& t = ElementTable;
  std::string caption;
  const int32_t o = CurrentOverlay;
  if (o == 2) caption = UiText[175];
  if (!OverlayTableColumns::IsOverlay(o)) return caption;
  const int32_t tail = OverlayTable.MemberChainTail[o];
  if (testProfile && t.IsRef(tail - 2) && t.Kind[tail - 2] == MarkKind) caption = UiText[176];
  if (t.IsRef(tail + 11) && t.Kind[tail + 11] == WallViewKind) caption = UiText[177];
  return caption;
}

void ClearWorkRegisters() {
  WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = WorkLong9 = 0;
  WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = 0;
}

void HideHint() { up::ShowHint("", "", "", 0); }

}  // namespace section_entry

// The roof profile of the active profile mark made the current overlay (modes -1, 0, 1), the mode menu
// named after the current overlay (0, 1, 3), the profile drawn (-1, 1); 301 only makes the profile
// current and regenerates the element dimensions.
void schnitt1(int32_t mode) {
  using namespace section_entry;
  auto& t = ElementTable;
  if (mode == 301) {
    CurrentOverlay = CurrentHeightCode;
    OpCode = 1;
    float y1 = 0, y2 = 0;
    up::RoofElementDimensions(y1, y2);
    return;
  }
  if (mode < 2) {
    if (CurrentHeightCode == 0) return;
    up::ModeMenuOps("", 3765, 0);
    t.UpperZoneEnd = 0;
    t.UpperZoneEnd2 = 0;
    CurrentOverlay = CurrentHeightCode;
    if (platform::Control* b6 = RoofPanel<platform::Control>("Bild6")) b6->SetVisible(false);
    HideHint();
  } else {
    up::ModeMenuOps("", 3765, 0);
  }
  if (mode == 0 || mode == 1) {
    SectionMode = 0;
    ClickMode = 0;
    HideHint();
    up::ModeMenuOps(OverlayCaption(true), 0, 0);
    ToolMenuPaintState = 200;
    up::ShowFloorPlanButton();
    ClearWorkRegisters();
    up::ModeMenuOps("", 0, 1);
  } else if (mode == -1) {
    mode = 1;
  }
  if (mode == 1) {
    const int32_t head = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] - 2 : 0;
    const int32_t keptLayer = CurrentDrawingLayer;
    CurrentDrawingLayer = 15;
    if (head > 3) MembersInSection(head);
    CurrentDrawingLayer = keptLayer;
    if (WindowSwitchInProgress == 0 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
      OpCode = 5;
      up::DrawPolylines();
      const int32_t o = CurrentOverlay;
      up::Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], o);
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    if (WindowMode != 5) HighlightCurrentElement();
    const int32_t r = CurrentRefRecord;
    if (r >= 1 && r < t.Count && t.IsRef(r + 3)) {
      if (t.X1[r + 2] != t.X1[r + 3]) {
        ProfileSide = -1;
        ProfileBaseX = t.X2[r + 3];
      } else {
        ProfileSide = 1;
        ProfileBaseX = t.X1[r + 3];
      }
    }
  }
  if (ToolbarButtonUnderMouse > 0) up::DrawToolbarIcon(ToolbarButtonUnderMouse);
  if (mode == 3) {
    t.UpperZoneEnd = 0;
    t.UpperZoneEnd2 = 0;
    SectionMode = 0;
    ClickMode = 0;
    up::ShowFloorPlanButton();
    ClearWorkRegisters();
    HideHint();
    const bool profile = OverlayTableColumns::IsOverlay(CurrentOverlay) && OverlayTable.MemberChainTail[CurrentOverlay] > 2;
    up::ModeMenuOps(OverlayCaption(profile), 0, 0);
    ToolMenuPaintState = 200;
  }
}

}  // namespace vovida
