#include "drawing/window_lifecycle.h"

#include "base/param_block.h"
#include "drawing/buffer_drawing.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/hover_marker.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/window_events.h"
#include "drawing/window_slots.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/plan_render_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

void DrawingWindowActivate(forms::Zeichnung1& w) {
  if (WindowEventsSuspended > 1 || ViewScale == 1000) return;
  const int32_t n = w.Slot;
  if (n < 1 || n > 5) return;
  if (ViewScale <= 0.0001f) {
    if (n != ActiveWindowIndex) ActiveWindowIndex = n;
    return;
  }
  if (n == ActiveWindowIndex) return;
  if (forms::Zeichnung1* old = ActiveDrawingWindow()) old->Cls();
  if (ActiveWindowIndex > 5) return;
  SaveActiveViewToSlot(ActiveWindowIndex);
  ActiveWindowIndex = n;
  RestoreSlotScale(n);
  if (WindowMode == 25) {
    for (int32_t i = 1; i <= 5; ++i) {
      if (PrintSheetWindows[i] == n || PrintSheetWindows[i] == 0) {
        PrintSheetWindows[i] = n;
        up::PrintFrameBoxTicked(PrintSheetWindowFrame[i] == 1);
        break;
      }
    }
  } else {
    up::ResetCommand();
  }
  up::SwitchToActiveWindow();
}

void DrawingWindowResize(forms::Zeichnung1& w) {
  if (WindowEventsSuspended > 1) return;
  forms::Zeichnung1* a = ActiveDrawingWindow();
  forms::Zeichnung1& win = a ? *a : w;
  const float W = win.Width(), H = win.Height();
  if (WorkLong20 != 0) {
    win.picFüll.SetLeft(W - 1525);
    win.picFac.SetLeft(W - 1825);
  } else {
    win.picFüll.SetLeft(W - 475);
  }
  win.picHilfe.Move(0, H - win.picHilfe.Height() - 15.0f * MinWindowHeight, W - FrameBorderWidth * 30.0f + 50,
                    win.picHilfe.Height());
  win.DrawHint();
}

void DrawingWindowPaint(forms::Zeichnung1& w) {
  if (UseGlDrawing != 0) return;
  if (DormerMode > 100) {
    DormerMode = static_cast<int16_t>(DormerMode - 100);
    CancelFlag = 0;
    ProfileTool = 10;
    ToolHandOver h;
    h.Mode = 5;
    h.Event = 15;
    up::DispatchToWindowMode(ToolPhase::Click, h);
  }
  ExtraStoreyMark = 0;
  if (ProfileTool == 10 && WorkLong2 == 4711) {
    WorkLong2 = 0;
    WindowMode = 5;
    ToolHandOver h;
    h.Mode = 5;
    h.Event = 15;
    h.Record = 1;
    up::DispatchToWindowMode(ToolPhase::Click, h);
    up::RepaintProfileMenu(1);
    return;
  }
  if (RedrawInProgress == 1) return;
  HighlightOn = 1;
  PaintDrawingOverlay();
  (void)w;
}

bool DrawingWindowQueryUnload(forms::Zeichnung1& w, int16_t unloadMode) {
  if (unloadMode != 0) {
    // Closing with the main window: its own question has just been answered, so it is not asked
    // a second time for the same state.
    if (unloadMode == platform::UnloadByMdiForm) return false;
    if (ActiveWindowIndex != 6) {
      int32_t c = ElementTable.Count;
      if (CurrentOverlay == 170 && WorkOverlayStart >= 1 && WorkOverlayStart < c) c = WorkOverlayStart;
      if (ElementTable.Count > 3 && c != SavedCount) {
        const int a = platform::MsgBox(UiText[1350], platform::MbYesNoCancel | platform::MbQuestion, ProgramTitle);
        if (a == platform::MbResultCancel) return true;
        if (a == platform::MbResultYes) {
          OpFlag1 = 0;
          SaveProject();
        }
        SavedCount = c;
      }
    } else if (GlWindowOpen == 1) {
      UseGlDrawing = 1;
    }
    return false;
  }
  if (ActiveWindowIndex == 6) {
    if (GlWindowOpen == 1) UseGlDrawing = 1;
    OpArg2 = 0;
    DrawingWindowCommandOps(2);
    return false;
  }
  if (OpenDrawingWindowCount() < 2) {
    platform::MsgBox(UiText[1938], platform::MbWarning, UiText[3321]);
    return true;
  }
  if (w.Slot >= 1 && w.Slot <= 5) WindowOpen[w.Slot] = 0;
  WindowMode = 0;
  for (int32_t s = 1; s <= 5; ++s) {
    if (WindowOpen[s] == 1) {
      forms::Zeichnung1& next = DrawingWindow(s);
      next.Show();
      platform::SetActiveForm(&next);
      break;
    }
  }
  return false;
}

void PaintDrawingOverlay() {
  if (SuppressRedraw == 1) return;
  ForgetHoverMarker();
  if (CurrentOverlay == 2) up::DrawProfileMarksNow();
  DrawHighlightSegments();
  if (WindowMode == 2 && ToolStep == 5) {
    HighlightOn = 1;
    DrawHighlightSegments();
  }
  if (WindowMode == 25) DrawDirectionMarker(16, 0);
  switch (WindowMode) {
    case 26: DrawDirectionMarker(17, 0); break;
    case 40:
    case 51: DrawDirectionMarker(0, 0); break;
    case 49: DrawDirectionMarker(18, 0); break;
    default: break;
  }
}

}  // namespace vovida
