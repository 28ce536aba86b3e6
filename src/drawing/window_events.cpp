#include "drawing/window_events.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/plan_mark_pick.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_commands.h"
#include "model/upcalls.h"
#include "model/element_table.h"
#include "model/number_width.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_state.h"

namespace vovida {

bool OverlayHasMembers() {
  return OverlayTableColumns::IsOverlay(CurrentOverlay) && !OverlayTable.MemberChainTail.empty() &&
         OverlayTable.MemberChainTail[CurrentOverlay] > 0;
}

ToolHandOver HandOver(float x, float y) {
  ToolHandOver h;
  h.Mode = WindowMode;
  h.X = x;
  h.Y = y;
  h.Priority = PickPriority;
  h.CX = h.FX = h.F2X = PointerPlanX(x);
  h.CY = h.FY = h.F2Y = PointerPlanY(y);
  return h;
}

void ActiveWindowSize(float& w, float& h) {
  if (forms::Zeichnung1* win = ActiveDrawingWindow()) {
    w = win->Width();
    h = win->Height();
  } else {
    w = static_cast<float>(ActiveWindowWidth);
    h = static_cast<float>(ActiveWindowHeight);
  }
}

void ActiveViewRectangle(float scale, float ox, float oy, float& x1, float& y1, float& x2, float& y2) {
  float w = 0, h = 0;
  ActiveWindowSize(w, h);
  const double s = scale > 0 ? scale : 1.0;
  const double hw = (w - 800) / 2.0 / s, hh = (h - ToolbarHeight - 800) / 2.0 / s;
  x1 = static_cast<float>(ox - hw);
  x2 = static_cast<float>(ox + hw);
  y1 = static_cast<float>(oy - hh);
  y2 = static_cast<float>(oy + hh);
}

bool DispatchMove(float x, float y) {
  ToolHandOver h = HandOver(x, y);
  auto send = [&](int32_t event) {
    h.Event = event;
    up::DispatchToWindowMode(ToolPhase::Move, h);
    PickPriority = h.Priority;
  };
  auto nearSnap = [&] {
    const double sx = ScreenX(SnapX), sy = ScreenY(SnapY);
    return std::hypot(x - sx, y - sy) < 400;
  };
  switch (WindowMode) {
    case 2:
      if (!OverlayHasMembers()) return true;
      send(2);
      if (ToolStep != 3 && nearSnap()) {
        h = HandOver(x, y);
        send(303);
        return false;
      }
      return true;
    case 4: send(112); return true;
    case 20:
      if (WallPanelStep == 3 && WallToolState == 2 && up::WallCutoutActive()) send(12);
      return true;
    case 21:
    case 25:
    case 34: send(12); return true;
    case 26:
    case 48:
    case 51:
    case 55:
    case 150: send(WindowMode == 55 ? 4 : (WindowMode == 150 ? 8 : 3)); return true;
    case 40:
      if (nearSnap()) send(303);
      return true;
    case 42: PlaceDetailFrame(x, y, 3); return true;
    case 52: send(3); return false;
    case 60: send(117); return true;
    case 66: send(19); return true;
    default: return true;
  }
}

bool ReleaseModeStep(int16_t button, float x, float y) {
  const bool left = button == 1;
  ToolHandOver h = HandOver(x, y);
  switch (WindowMode) {
    case 4: {
      if (!(left && ClickTest())) return true;
      const PickResult r = PickElementAt(static_cast<int16_t>(PickPriority), x, y, 0);
      const auto& t = ElementTable;
      const int32_t first = OverlayTableColumns::IsOverlay(CurrentOverlay) && !OverlayTable.MemberChainTail.empty()
                                ? OverlayTable.MemberChainTail[CurrentOverlay]
                                : 0;
      if (t.IsRef(r.Record) && t.Owner[r.Record] == 11147 && t.Kind[r.Record] == 140 && t.SubCode[r.Record] == 8 &&
          t.State[r.Record] >= -2 && t.IsRef(first) && t.Kind[first] == 140)
        return true;
      h.Event = 17;
      up::DispatchToWindowMode(ToolPhase::Release, h);
      PickPriority = h.Priority;
      if (h.X == -1001 && h.Y == -1001) {
        int32_t row = 0, pri = 0;
        if (CurrentOverlay == 2 && PickPlanMarkForMeasuring(x, y, row, pri)) {
          PickPriority = pri;
          HandleDrawingMouse(3, x, y, row, PickPriority);
        }
        ClearPressState();
        return false;
      }
      if (WindowMode == 2) {
        ClearPressState();
        return false;
      }
      return true;
    }
    case 20:
      if (left && ClickTest() && up::WallCutoutActive() && OpArg12 != 0) {
        ClearPressState();
        h.Event = 62;
        up::DispatchToWindowMode(ToolPhase::Release, h);
        return false;
      }
      return true;
    case 21:
      RoofValueC = x;
      RoofValueD = y;
      return true;
    case 25:
    case 29:
      h.Event = 7;
      up::DispatchToWindowMode(ToolPhase::Release, h);
      PickPriority = h.Priority;
      return true;
    case 26:
    case 49:
      if (left && ClickTest()) return up::PlacementClick(WindowMode, x, y);
      return true;
    case 42:
      if (left && ClickTest()) {
        PlaceDetailFrame(x, y, 2);
        ClearPressState();
      }
      return true;
    case 48:
      if (left && ClickTest() && ActiveWindowIndex != 6) {
        OpCode = 2;
        OpArg1 = x;
        OpArg2 = y;
        PlanSheetOps();
        ClearPressState();
      }
      return true;
    case 55:
      if (ClickTest() && left && ActiveWindowIndex == 6) return up::PlacementClick(55, x, y);
      return true;
    default: return true;
  }
}

void NavigateView() {
  if (WindowMode == 34) up::ShowLibraryWindow();
  if (ClickMode == 1) ClickMode = 2;
  if (ClickMode == 2) {
    // The print-sheet frame with a margin of 5 × scale / 1000 on every side.
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    PrintSheetFrame(x1, x2, y1, y2);
    const double m = 5.0 * (SettingsMatrix(10, 2) > 0 ? LegendScale : DrawingScale) / 1000.0;
    Redraw(static_cast<float>(x1 - m), static_cast<float>(y1 - m), static_cast<float>(x2 + m), static_cast<float>(y2 + m),
           CurrentOverlay);
  } else if (!ClickTest()) {
    ViewOriginX += (Gesture.MouseDownX - Gesture.DragX) / ViewScale;
    ViewOriginY += (Gesture.MouseDownY - Gesture.DragY) / ViewScale;
    RedrawCurrentView();
  } else {
    float sx1, sy1, sx2, sy2;
    ActiveViewRectangle(SavedViewScale, SavedViewOriginX, SavedViewOriginY, sx1, sy1, sx2, sy2);
    const bool inside = DrawingExtentX1 > sx1 && DrawingExtentY1 > sy1 && DrawingExtentX2 < sx2 && DrawingExtentY2 < sy2;
    if (SavedViewScale != 0 && std::fabs(SavedViewScale - ViewScale) >= 30 && inside) {
      Redraw(sx1, sy1, sx2, sy2, CurrentOverlay);
    } else if (OverlayTableColumns::IsOverlay(CurrentOverlay) && !OverlayTable.ViewX1.empty()) {
      Redraw(OverlayTable.ViewX1[CurrentOverlay], OverlayTable.ViewY1[CurrentOverlay], OverlayTable.ViewX2[CurrentOverlay],
             OverlayTable.ViewY2[CurrentOverlay], CurrentOverlay);
    }
  }
  ClearPressState();
  Gesture.DragX = 0;
}

void DrawingWindowDoubleClick() {
  if (WindowMode == 20 && (PlanMode == 20 || PlanMode == 40 || PlanMode == 50)) WindowMode = 0;
  int32_t row = 0, head = 0, priority = 0;
  float px = 0, py = 0;
  if (WindowMode != 5 && WindowMode != 20) {
    const PickResult r = PickElementAt(0, Mouse3DX, Mouse3DY, 0);
    priority = r.Priority;
    px = r.SnapX;
    py = r.SnapY;
    if (r.Record > 0 && CustomerDisplaySettings[4] < 2) row = r.Record;
  }
  if (row > 0) {
    WindowMode = 21;
    RecordList.Count = 0;
    const auto& t = ElementTable;
    head = ElementHead(row);
    if (head <= 0) {
      OpCode = 6;
      OpArg1 = static_cast<float>(row);
      OpArg2 = 0;
      up::BoardObjectOps();
      head = VbRoundInt32(OpArg2);
    }
    if (t.IsRef(head)) {
      const int32_t o = t.Owner[head];
      if (t.Kind[head] == 171 && t.IsRef(o) && t.Kind[o] == 283 && t.State[o] > 0) {
        head = o;
        row = o;
      }
      const int32_t o2 = t.Owner[head];
      if ((t.Kind[head] == 170 || (t.Kind[head] == 171 && priority == 1)) && t.IsRow(o2 + 2) && o2 + 2 > 0 &&
          t.State[o2 + 2] > 0)
        head = o2 + 2;
    }
  }
  if (row > 0) {
    up::DoubleClickElement(row, head, priority, px, py);
    return;
  }
  if (ToolInputState == 100) return;
  if (WindowMode == 5 || WindowMode == 20) {
    ToolHandOver h = HandOver(Mouse3DX, Mouse3DY);
    h.Event = 24;
    up::DispatchToWindowMode(ToolPhase::DoubleClick, h);
  }
}

}  // namespace vovida
