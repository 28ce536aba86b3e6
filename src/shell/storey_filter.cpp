#include "shell/storey_filter.h"

#include <cstdlib>
#include <vector>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "roof/roof_layer_stack.h"
#include "shell/main_window.h"
#include "shell/master_data_ops.h"
#include "shell/menu_window.h"
#include "shell/name_list_ops.h"
#include "shell/shared_ops.h"
#include "shell/storey_strip.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace storey_filter_detail {

bool Live(int32_t row) { return ElementTable.State[row] >= -2; }
void Show(int32_t row) { ElementTable.State[row] = std::abs(ElementTable.State[row]); }
void Hide(int32_t row) { ElementTable.State[row] = -std::abs(ElementTable.State[row]); }

int32_t StoreyPart(int32_t row) {
  const int32_t code = ElementTable.Code[row];
  return code - 1000 * (code / 1000);
}

// A drawing row of a roof covering layer: its reference names a text row marked 47121 or 47122.
bool RoofLayerRow(int32_t row) {
  const auto& t = ElementTable;
  const int32_t ref = t.Ref[row];
  return ref >= 1 && ref <= t.Count && t.Kind[ref] == ElementKind::Text && (t.Y1[ref] == 47121 || t.Y1[ref] == 47122);
}

// The floor plan's member chain, newest first; the first walk of a call continues through the
// upper zone.
template <class Fn>
void WalkFloorPlanMembers(bool withUpperZone, Fn&& fn) {
  const auto& t = ElementTable;
  auto walk = [&](int32_t row) {
    const int32_t tail = OverlayTable.MemberChainTail[2];
    for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Capacity; ++steps) {
      fn(row);
      if (row == tail) return;
      const int32_t next = t.Link[row];
      if (next == row) return;
      row = next;
    }
  };
  walk(OverlayTable.MemberChainHead[2]);
  if (withUpperZone && t.UpperZoneEnd > 0) walk(t.UpperZoneEnd);
}

template <class Fn>
void WalkDrawingChain(int32_t v, Fn&& fn) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(v)) return;
  int32_t row = OverlayTable.LineChainLast[v];
  const int32_t end = OverlayTable.LineChainFirst[v];
  if (row == 0) return;
  for (int64_t steps = 0; steps < t.Capacity && row >= 1 && row <= t.Capacity; ++steps) {
    fn(row);
    if (row == end) return;
    const int32_t next = t.Link[row];
    if (next == row) return;
    row = next;
  }
}

bool StoreyMatches(int32_t row) {
  const int32_t s = StoreyOfRow(row);
  return s == 0 || s == CurrentStorey;
}

}  // namespace storey_filter_detail

int32_t StoreyOfRow(int32_t row) {
  const int32_t p = storey_filter_detail::StoreyPart(row);
  if (p > 899) return 9;
  if (p >= 600) return 6;
  if (p >= 500) return 5;
  if (p >= 400) return 4;
  if (p >= 300) return 3;
  if (p >= 200) return 1;
  if (p >= 100) return 2;
  return 0;
}

void eg_klick(int16_t mode) {
  using namespace storey_filter_detail;
  auto& t = ElementTable;
  if (mode == 1) {
    // 1. The storey strip.
    if (ActiveWindowIndex != 6 && WindowSwitchInProgress != 1) DrawStoreyButtons(CurrentStorey);
    if (OverlayTable.MemberChainHead[2] == 0) return;
    const int32_t v = CurrentOverlay;
    if (CurrentStorey != 0) {
      // 2. Rows of the current storey shown, the others hidden.
      bool first = true;
      WalkFloorPlanMembers(first, [&](int32_t row) {
        if (Live(row) && t.State[row] != 0) t.State[row] = StoreyMatches(row) ? 1 : -1;
      });
      WalkDrawingChain(v, [&](int32_t row) {
        if (!Live(row) || RoofLayerRow(row)) return;
        if (StoreyPart(row) < 100 || StoreyOfRow(row) == CurrentStorey)
          Show(row);
        else
          Hide(row);
      });
      WalkDrawingChain(1, [&](int32_t row) {
        if (!Live(row)) return;
        if (StoreyMatches(row))
          Show(row);
        else
          Hide(row);
      });
    } else {
      // 3. Every storey shown.
      WalkFloorPlanMembers(true, [&](int32_t row) {
        if (Live(row) && t.State[row] != 0) t.State[row] = 1;
      });
      WalkDrawingChain(v, [&](int32_t row) {
        if (!Live(row) || RoofLayerRow(row)) return;
        const int32_t p = StoreyPart(row);
        if (p < 4 || p > 99) Show(row);
      });
      WalkDrawingChain(1, [&](int32_t row) {
        if (Live(row) && StoreyPart(row) > 99) Show(row);
      });
    }
  }
  if (OverlayTable.MemberChainHead[2] == 0) return;
  // 4. Other storeys in the background.
  if (CurrentStorey != 0 && VisibleStoreys[8] == 1) {
    WalkFloorPlanMembers(false, [&](int32_t row) {
      if (!Live(row) || t.State[row] >= 0) return;
      const int32_t k = StoreyOfRow(row);
      // Basement rows stay hidden: the layer panel has no switch of their own for them.
      if (k < 1 || k > 6 || k == CurrentStorey) return;
      if (VisibleStoreys[0] == 1 || VisibleStoreys[k] == 1) t.State[row] = 2;
    });
  }
  // 5. Roof covering layers and storey masks of elements.
  std::vector<int32_t> maskedHeads;
  WalkFloorPlanMembers(false, [&](int32_t row) {
    if (t.State[row] > 0) {
      OpArg1 = static_cast<float>(row);
      OpArg2 = 0;
      OpCode = 7;
      RoofLayerStackOps();
      if (OpArg2 == 1) {
        const int32_t slot = static_cast<int32_t>(OpArg4);
        const bool on = slot >= 1 && slot <= 16 && RoofLayerVisible[slot] == 1;
        if (!on && (RoofLayerEditMode != 1 || static_cast<int32_t>(OpArg3) != FillIndex)) t.State[row] = -1;
      }
    }
    if (CurrentStorey > 0 && Live(row) && t.Kind[row] == ElementKind::MemberHead && row + 9 <= t.Count &&
        t.Kind[row + 1] == -1 && t.Code[row + 9] < 0)
      maskedHeads.push_back(row);
  });
  for (int32_t head : maskedHeads) {
    OpArg2 = static_cast<float>(std::abs(t.Code[head + 9]));
    OpCode = 2;
    FlagBitsOps();
    const int16_t flags[7] = {OpFlag1, OpFlag2, OpFlag3, OpFlag4, OpFlag5, OpFlag6, OpFlag7};
    const int32_t index = CurrentStorey == 9 ? 6 : CurrentStorey - 1;
    if (index >= 0 && index < 7 && flags[index] != 0) {
      OpArg1 = static_cast<float>(head);
      OpCode = 9;
      NameListOps();
    }
  }
  // 6. The floor plan's derived state.
  if (CurrentTool == 22) CommandStateRequests.push_back("CurrentElementOps 9");
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  if (CurrentOverlay == 2) {
    OpCode = 13;
    MasterDataOps();
  }
  // 7. The redraw over the present view.
  if (WindowSwitchInProgress == 1) return;
  if (UseGlDrawing == 1) {
    TextScale = 0;
    DrawnCount = 0;
  }
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

void OpenPlanFromList(int32_t listIndex) {
  using namespace storey_filter_detail;
  auto& t = ElementTable;
  std::vector<int32_t> plans;  // newest first
  WalkDrawingChain(2, [&](int32_t row) {
    if (row > 3 && Live(row) && t.Kind[row] == ElementKind::Text && t.Kind[row - 1] == 272 &&
        (t.Y1[row] == 47112 || t.Y1[row] == 47114 || t.Y1[row] == 47118))
      plans.push_back(row);
  });
  if (plans.empty() || listIndex < 0 || listIndex >= static_cast<int32_t>(plans.size())) return;
  const int32_t r = plans[plans.size() - 1 - static_cast<std::size_t>(listIndex)];
  const double o = t.Z1[r - 1] + 0.5;
  if (!(o >= 3 && o <= OverlayTableColumns::Size + 0.5)) return;
  const int32_t overlay = static_cast<int32_t>(o);
  const float marker = t.Y1[r];
  CurrentOverlay = overlay;
  const int32_t nameRow = OverlayTable.MemberChainTail[overlay] - 1;
  DecodedText = nameRow >= 1 && nameRow <= t.Count ? DecodeTextRecord(nameRow) : std::string();
  if (ActiveToolButton >= 0) DrawToolbarIcon(ActiveToolButton);
  if (forms::frmMenü* menu = frmMenü.IfLoaded()) menu->Hide();
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
    if (main->bild3.Exists(16)) {
      platform::PictureBox& b = main->bild3[16];
      b.SetVisible(true);
      DrawToolbarButtonUp(16);
      b.SetCurrentX(290);
      b.SetCurrentY(70);
      b.Print(UiText[198], false);
    }
  }
  ShowHint("", "", "", 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  WindowMode = 0;
  HighlightCount = 0;
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  if (forms::Form1* panel = Form1.IfLoaded()) panel->SetCaption(UiText[2534]);
  PlanMode = marker == 47112 ? 100 : marker == 47118 ? 102 : 101;
  ResetCommand();
  ReturnToFloorPlan(1);
  if (PlanMode == 100) {
    frmMenü->Show();
  } else if (forms::frmMenü* menu = frmMenü.IfLoaded()) {
    menu->Unload();
  }
  if (forms::bildname* info = bildname.IfLoaded()) info->txtBildname.SetText(DecodedText);
  const auto& ov = OverlayTable;
  Redraw(ov.ViewX1[overlay], ov.ViewY1[overlay], ov.ViewX2[overlay], ov.ViewY2[overlay], overlay);
}

}  // namespace vovida
