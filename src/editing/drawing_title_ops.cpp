#include "editing/drawing_title_ops.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/view_redraw.h"
#include "editing/element_dimensions.h"
#include "editing/upcalls.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "state/picture_registers.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {

namespace drawing_title_ops {


std::string Whole(double v) { return std::to_string(static_cast<int64_t>(v)); }

void SwitchToElementView(bool endCommand) {
  auto& t = ElementTable;
  const int32_t v = VbRoundInt32(OpArg1);
  if (VbRoundInt32(OpArg2) == 1) {
    OpCode = 34;
    CurrentElementOps();
  }
  WorkLong20 = 0;
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  HighlightCount = 0;
  SavedViewScale = 0;
  const bool entry = t.IsRef(v);
  const bool next = t.IsRef(static_cast<int64_t>(v) + 1);
  if (entry) {
    CurrentOverlay = VbRoundInt32(t.Z1[v]);
    const int32_t w = t.Owner[v];
    if (w > 2 && t.IsRef(w)) {
      SectionOriginX = t.X1[w - 2], SectionOriginY = t.Y1[w - 2], SectionOriginZ = t.Z1[w - 2];
      SectionDirX = t.X1[w], SectionDirY = t.Y1[w], SectionDirZ = t.Z1[w];
      RefPointX = t.X2[w], RefPointY = t.Y2[w], RefPointZ = t.Z2[w];
    }
  }
  if (next) CurrentHeightCode = VbRoundInt32(t.Z2[v + 1]);
  PlanMode = !next || t.Angle[v + 1] == 1 ? 40 : 50;
  // The element view's content is built by the area input of the element (AreaInputOps op 1).
  OpCode = 1;
  up::AreaInputOps();
  OpCode = 5;
  up::DrawPolylines();
  WindowMode = 0;
  WallToolState = 0;
  SectionMode = 0;
  ClickMode = 0;
  FocusDrawingWindow(1);
  up::ShowHint("", "", "", 0);
  if (endCommand) up::ResetCommand();
  SavedViewScale = 0;
  const int32_t storeyRow = element_view::Row(CurrentOverlay, element_view::StoreyRow);
  PickedStorey = storeyRow > 0 ? VbRoundInt32(t.Z1[storeyRow]) : 0;
  if (PickedStorey == 0) PickedStorey = CurrentStorey;
  if (PickedStorey == 0) PickedStorey = 1;
  const int32_t numberRow = element_view::Row(CurrentOverlay, element_view::NumberRow);
  ElementViewTitle = numberRow > 0 ? ElementDrawingTitle(t.Z1[numberRow]) : std::string();
  up::ShowElementViewPanels();
  // Every wall view's value at h' + 10 starts again from 0.
  const auto& o = OverlayTable;
  if (o.LineChainLast[1] != 0)
    WalkChain(o.LineChainLast[1], o.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] == 246 && t.IsRef(r + 1) && t.Kind[r + 1] == 232 && IsLiveState(t.State[r])) {
        const int32_t flags = element_view::Row(VbRoundInt32(t.Z1[r]), element_view::FlagsRow);
        if (flags > 0) t.Z2[flags] = 0;
      }
      return true;
    });
  up::ResetDrawingLayerCaption(20);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  OpCode = 0;
  const int32_t m = NewRecordMark;
  const int32_t second = m + (PlanMode == 40 || PlanMode == 50 ? 2 : 4);
  float y1 = t.IsRef(m) ? t.Y1[m] : 0, y2 = t.IsRef(second) ? t.Y1[second] : 0;
  RegenerateElementDimensions(y1, y2);
}

void InfoBlockSize() {
  const auto& t = ElementTable;
  OpArg1 = OpArg2 = 0;
  if (!PreviewInfoBlock) return;
  const bool elementSheet = PlanMode == 20 || PlanMode == 40 || PlanMode == 50;
  WorkLong6 = WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = 0;
  PathBuffer.clear(), GridText.clear(), DecodedTitle.clear(), DecodedText.clear();
  const auto& o = OverlayTable;
  if (o.LineChainLast[1] >= 1) {
    WalkChain(o.LineChainLast[1], o.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] != 252 || t.Y1[r] != 0) return true;
      WorkLong6 = r;
      return false;
    });
    const int32_t r = WorkLong6;
    if (r > 0) {
      OutputTextRecord(r, 0, 0, 31);
      if (r > 1) OutputTextRecord(r - 1, 0, 0, 30);
      if (r > 2) OutputTextRecord(r - 2, 0, 0, 29);
      if (r > 3) OutputTextRecord(r - 3, 0, 0, 28);
      WorkLong1 = !PathBuffer.empty(), WorkLong2 = !GridText.empty();
      WorkLong3 = !DecodedTitle.empty(), WorkLong4 = !DecodedText.empty();
    }
  }
  double width = 3120, inset = 0;
  if (SettingsMatrix(6, 26) == 1 && (elementSheet || (CurrentOverlay == 170 && InsertMode == 21))) {
    width = 4420, inset = 300;
    WorkLong3 = 0;
  }
  PrintRefY = static_cast<float>(width);
  double height = 0;
  if (WorkLong13 > 3 || (WorkLong6 > 0 && WorkLong13 == 0)) {
    double z = 300.0 * (WorkLong1 + WorkLong2 + WorkLong3 + WorkLong4) + 700, s = 500;
    if (SettingsMatrix(2, 2) == 1) z += 700;
    if (SettingsMatrix(8, 2) > 0) z += 200;
    if (elementSheet) {
      const int32_t numberRow = element_view::Row(CurrentOverlay, element_view::NumberRow);
      const bool framed = (numberRow > 0 && t.Kind[numberRow] == 249) ||
                          (CurrentOverlay == 170 && InsertMode == 22 && SettingsMatrix(6, 26) == 1);
      if (framed) {
        if (SettingsMatrix(6, 26) == 1) s = 2200;
        height = -(z + 3000 - s - inset);
      } else {
        height = -(z + 2000);
      }
    } else {
      height = -z;
    }
  }
  OpArg1 = PrintRefY;
  OpArg2 = static_cast<float>(height);
}

}  // namespace drawing_title_ops

std::string ElementDrawingTitle(float value) {
  using drawing_title_ops::Whole;
  const double n = value;
  if (n <= 999) {
    if (n == std::floor(n)) return UiText[199] + Whole(n);
    return UiText[199] + std::to_string(n);
  }
  std::string lead;
  double m = n;
  if (n > 999999) {
    const double b = std::trunc(n / 1000000);
    m = VbRound(n - 1000000 * b);
    lead = "BA." + Whole(b) + " ";
  }
  const double r = std::trunc(m / 1000);
  const double k = m - 1000 * r;
  const double tens = std::trunc(k / 10);
  return lead + (k > 19 ? "Dach RM." : "Boden RM.") + Whole(r) + "-" + Whole(tens) + "." + Whole(k - 10 * tens);
}

void DrawingTitleOps() {
  using namespace drawing_title_ops;
  const int32_t op = VbRoundInt32(OpCode);
  DrawingTitleOpCalls.push_back(op);
  switch (op) {
    case 4: SwitchToElementView(true); break;
    case 5: SwitchToElementView(false); break;
    case 6: InfoBlockSize(); break;
    default: break;
  }
}

}  // namespace vovida
