#include "drawing/drawing_mouse.h"

#include <cmath>
#include <cstdlib>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/plan_target.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "drawing/window_events.h"
#include "state/project_state.h"
#include "state/plot_context.h"
#include "platform/message_box.h"
#include "drawing/view_commands.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace drawing_mouse {

// The rubber figure: a line (pan) or a rectangle between the press point and the drag position,
// drawn in invert mode on the active window (and on the OpenGL window in pixels).
void DrawRubberFigure(bool line) {
  const float x1 = static_cast<float>(Gesture.MouseDownX), y1 = static_cast<float>(Gesture.MouseDownY);
  const float x2 = static_cast<float>(Gesture.DragX), y2 = static_cast<float>(Gesture.DragY);
  auto draw = [&](platform::Canvas& c, float f) {
    c.SetDrawMode(platform::DrawMode::Invert);
    if (line) {
      c.SetDrawWidth(2);
      c.Line(x1 / f, y1 / f, x2 / f, y2 / f);
      c.SetDrawWidth(1);
    } else {
      c.Line(x1 / f, y1 / f, x2 / f, y2 / f, {}, platform::LineBox::Box);
    }
    c.SetDrawMode(platform::DrawMode::CopyPen);
  };
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) draw(*w, 1.0f);
  if (UseGlDrawing != 0) {
    if (platform::Canvas* gl = GlDrawingCanvas) draw(*gl, 15.0f);
  }
}

bool InList(int32_t v, std::initializer_list<int32_t> list) {
  for (int32_t x : list)
    if (x == v) return true;
  return false;
}

bool MemberLinkRow(int32_t r) {
  const auto& t = ElementTable;
  if (!t.IsRef(r) || t.Owner[r] != 11147 || t.Kind[r] != 140 || t.SubCode[r] != 8 || t.State[r] < -2) return false;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainTail.empty()) return false;
  const int32_t first = OverlayTable.MemberChainTail[CurrentOverlay];
  return t.IsRef(first) && t.Kind[first] == 140;
}

// The element head of a clicked row for the commands that act on whole elements (WorkLong18).
void ResolveElementHead(int32_t& row, int32_t priority) {
  const auto& t = ElementTable;
  int32_t head = row > 3 ? ElementHead(row) : 0;
  if (row > 0 && row <= 3 && t.IsRef(row) && t.Kind[row] < 0 && t.Kind[row] >= -7) head = row + t.Kind[row];
  if (head <= 0) {
    OpCode = 6;
    OpArg1 = static_cast<float>(row);
    OpArg2 = 0;
    up::BoardObjectOps();
    WorkLong18 = VbRoundInt32(OpArg2);
    return;
  }
  WorkLong18 = head;
  if (t.Kind[head] == 171) {
    const int32_t o = t.Owner[head];
    if (t.IsRef(o) && t.Kind[o] == 283 && t.State[o] > 0 && !(WindowMode == 2 && ToolStep == 3 && CurrentTool == 0)) {
      row = o;
      WorkLong18 = o;
    }
  }
  const int32_t o = t.IsRef(WorkLong18) ? t.Owner[WorkLong18] : 0;
  if (o > 1 && o < t.Count && t.IsRow(o + 2) && t.State[o + 2] > 0) {
    const int32_t k = t.Kind[WorkLong18];
    if (k == 170 || (k == 171 && priority == 1)) WorkLong18 = o + 2;
  }
}

}  // namespace drawing_mouse

using namespace drawing_mouse;

bool ClickTest() {
  if (Gesture.MouseDownX > 0 && Gesture.MouseDownY > 0) {
    const int32_t d = std::max(std::abs(Gesture.MouseDownX - Gesture.DragX), std::abs(Gesture.MouseDownY - Gesture.DragY));
    if (d > 100) return false;
  }
  return true;
}

void ClearPressState() {
  Gesture.MouseButtonDown = 0;
  Gesture.MouseDownX = 0;
  Gesture.MouseDownY = 0;
}

void RedrawCurrentView() {
  float x1, y1, x2, y2;
  ActiveViewRectangle(ViewScale, ViewOriginX, ViewOriginY, x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

void HandleDrawingMouse(int32_t event, float x, float y, int32_t record, int32_t& priority) {
  MouseValues values;
  HandleDrawingMouse(event, x, y, record, values, priority);
}

void HandleDrawingMouse(int32_t event, float x, float y, int32_t record, MouseValues& values, int32_t& priority) {
  if (event == 1) Gesture.MouseButtonDown = 1;

  if ((event == 2 || event == 22) && Gesture.MouseButtonDown == 1) {
    const int32_t px = VbRoundInt32(x), py = VbRoundInt32(y);
    if (Gesture.MouseDownX == 0 && Gesture.MouseDownY == 0) {
      Gesture.MouseDownX = px;
      Gesture.MouseDownY = py;
      Gesture.DragX = px + 1;
      Gesture.DragY = py;
    }
    const bool line = event == 22;
    if (Gesture.RubberBandShown == 1) {
      DrawRubberFigure(line);
      Gesture.RubberBandShown = 0;
    }
    Gesture.DragX = px;
    Gesture.DragY = py;
    DrawRubberFigure(line);
    Gesture.RubberBandShown = 1;
    return;
  }
  if (event != 3 && event != 103) return;

  if (Gesture.RubberBandShown == 1 && WindowMode != 51 && WindowMode != 52) {
    DrawRubberFigure(false);
    Gesture.RubberBandShown = 0;
  }
  if (Gesture.MouseDownX > 0 && Gesture.MouseDownY > 0 &&
      std::max(std::abs(Gesture.MouseDownY - Gesture.DragY), std::abs(Gesture.MouseDownX - Gesture.DragX)) > 200) {
    const float x1 = PointerPlanX(static_cast<float>(Gesture.MouseDownX));
    const float y1 = PointerPlanY(static_cast<float>(Gesture.MouseDownY));
    const float x2 = PointerPlanX(static_cast<float>(Gesture.DragX));
    const float y2 = PointerPlanY(static_cast<float>(Gesture.DragY));
    const bool gl = UseGlDrawing == 1;
    if (gl) UseGlDrawing = 2;
    Redraw(x1, y1, x2, y2, CurrentOverlay);
    if (gl) UseGlDrawing = 1;
    ZoomWindowActive = 1;
    ClearPressState();
    return;
  }
  if (Gesture.MouseButtonDown != 1 || WindowMode == 25) {
    ClearPressState();
    return;
  }

  // What was clicked.
  ToolHandOver h;
  h.Mode = WindowMode;
  h.CallerRecord = record;
  h.Extra = values.Extra;
  h.ValueA = values.ValueA;
  h.ValueB = values.ValueB;
  h.Angle = values.Angle;
  h.CX = PointerPlanX(x);
  h.CY = PointerPlanY(y);
  int32_t row = 0;
  float sx = x, sy = y;       // the snapped position, twips
  bool screenPosition = true;  // whether sx, sy are a screen position
  float planX = h.CX, planY = h.CY;
  if (priority < 3) {
    WorkLong18 = 0;
    bool freePoint = false;
    if (SettingsMatrix(6, 26) == 1 && MemberProfileTool == 40 && RoofPlanTool == 26) {
      const double v = MemberProfileTable(3, 40);
      const double rest = v - 100 * VbRound(v / 100);
      freePoint = rest == 2 || rest == 12;
    }
    if (!freePoint) freePoint = up::TakeFreePointBox();
    if (freePoint) {
      priority = PickPoint;
      row = 0;
      h.PX = h.CX;
      h.PY = h.CY;
      Picking.PickHit = 1;
    } else {
      Picking.PickCandidateCount = 0;
      const PickResult r = PickElementAt(static_cast<int16_t>(priority), x, y, 0);
      priority = r.Priority;
      row = r.Record;
      if (r.HasPoint) {
        h.PX = r.PointX;
        h.PY = r.PointY;
      }
      screenPosition = r.ScreenPosition;
      sx = r.X;
      sy = r.Y;
      planX = r.SnapX;
      planY = r.SnapY;
      if (up::PickQueryActive() && Picking.PickCandidateCount > 0 &&
          (InList(WindowMode, {1, 2, 3, 4, 5, 6, 7, 8, 10, 20, 21, 29, 31, 34, 36, 40, 41, 43, 45, 46, 47, 202}) ||
           (WindowMode == 0 && CurrentTool == 123))) {
        Picking.PickContext = {static_cast<int16_t>(priority), h.PX, h.PY, x, y};
        up::ShowPickCandidates();
        ClearPressState();
        return;
      }
    }
    if (WindowMode == 50 && priority != PickPoint) {
      if (priority == PickLine && row > 0) {
        double fx = planX, fy = planY;
        ProjectPointOntoRecordLine(row, planX, planY, fx, fy);
        h.PX = static_cast<float>(fx);
        h.PY = static_cast<float>(fy);
      } else {
        priority = PickPoint;
        row = 0;
        h.PX = h.CX;
        h.PY = h.CY;
        Picking.PickHit = 1;
      }
    }
    if (row != 0) ResolveElementHead(row, priority);
    if (MemberLinkRow(row)) {
      priority = PickElementMark;
      row = ElementTable.Param[row];
      if (TextLines.size() > 1) TextLines[1].clear();
    }
  } else {
    Picking.PickHit = 1;
    row = record;
  }
  h.Record = row;
  h.Priority = priority;
  h.X = sx;
  h.Y = sy;
  // F: the plan point of the snapped position; after a point hit the point itself.
  if (priority == PickPoint) {
    h.FX = h.PX;
    h.FY = h.PY;
  } else {
    h.FX = screenPosition ? PointerPlanX(sx) : planX;
    h.FY = screenPosition ? PointerPlanY(sy) : planY;
  }
  h.F2X = priority == PickLine ? h.FX : h.PX;
  h.F2Y = priority == PickLine ? h.FY : h.PY;

  if (PickPointPurpose == 1 || PickPointPurpose == 2) {
    if (PickPointPurpose == 2) {
      if (priority == PickPoint) {
        up::PlaceZeroPoint(h.PX, h.PY);
      } else if (priority == PickFace && up::DimensioningChosen()) {
        // the profile marks are drawn again by the measuring panel's service
      } else {
        platform::MsgBox(UiText[196], platform::MbWarning, UiText[1819]);
      }
    } else if (row > 3 && ElementTable.IsRef(row)) {
      // An angle is taken only from a picked row; a click that hits none keeps waiting.
      PickPointPurpose = 0;
      up::CloseAngleDialog();
      ToolAngle = ElementTable.Angle[row];
      up::ShowHint("", "", "", 0);
      up::DispatchToWindowMode(ToolPhase::AnglePicked, h);
    }
    Picking.PickHit = 0;
    ClearPressState();
    return;
  }

  if (Picking.PickHit == 1 || InList(WindowMode, {21, 52, 60, 61, 63, 64, 65, 66, 150})) {
    bool dispatch = true;
    if (priority == PickProfileMark || priority == PickElementMark || priority == PickOpenedByProgram) {
      if (up::OpenViewFromMark(event, row, priority, h.PX, h.PY)) dispatch = false;
      h.Priority = priority;
    }
    if (dispatch) {
      if (priority > 0) {
        if (InputDialogOpen == 1) {
          OpArg1 = static_cast<float>(priority);
          OpArg2 = static_cast<float>(row);
          OpArg3 = h.PX;
          OpArg4 = h.PY;
          CircleArcInputOps(4);
        } else {
          Picking.PickDivisionPointOnce = 0;
          Picking.PickEndDistanceOnce = 0;
          if (ActiveWindowIndex == 6) {
            OpArg2 = 0;
            DrawingWindowCommandOps(10, row, priority, h.PX, h.PY);
          } else {
            up::DispatchToWindowMode(ToolPhase::Click, h);
            priority = h.Priority;
          }
        }
      } else {
        h.PX = h.CX;
        h.PY = h.CY;
        h.FX = h.CX;
        h.FY = h.CY;
        up::DispatchToWindowMode(ToolPhase::EmptyClick, h);
        priority = h.Priority;
      }
    }
  }
  ClearPressState();
}

void ResetDrawingMouseState() { Gesture = GestureState{}; }

}  // namespace vovida
