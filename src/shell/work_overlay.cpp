#include "shell/work_overlay.h"
#include "shell/command_ui.h"

#include "component/undo_push.h"
#include "drawing/drawing_window.h"
#include "machines/polyline_editor.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "state/command_state.h"
#include "state/main_window_state.h"

namespace vovida {

void EnterWorkOverlay(int32_t mode) {
  auto& t = ElementTable;
  auto& o = OverlayTable;
  if (CurrentOverlay == 170 && WorkOverlayStart > 0 && WorkOverlayStart < t.Count) t.Count = WorkOverlayStart;
  CurrentOverlay = 170;
  WorkOverlayStart = -1;
  SavedElementCount = t.Count;
  o.MemberChainTail[170] = o.MemberChainHead[170] = o.MemberChainAnchor[170] = 0;
  o.LineChainFirst[170] = o.LineChainLast[170] = o.LineChainAnchor[170] = 0;
  o.ViewX1[170] = o.ViewX2[170] = o.ViewY1[170] = o.ViewY2[170] = 0;
  PolylineBufferLength = 0;
  if (ProcessingQuery == 301) return;

  WindowMode = 0;
  t.UpperZoneEnd = 0;
  t.UpperZoneEnd2 = 0;
  if (ActiveWindowIndex == 6) return;

  DrawToolbarIcon(ToolbarButtonUnderMouse);
  ShowHint("", "", "", mode);
  ToolMenuPaintState = 200;
  const float savedCode = OpCode;
  OpCode = 4;
  UndoHistoryOps();
  OpCode = savedCode;
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) {
    for (int16_t b : {10, 11, 12}) {
      if (w->cmdM.Exists(b)) w->cmdM[b].SetVisible(false);
    }
  }
}

}  // namespace vovida
