#include "shell/undo_commands.h"

#include <string>

#include "lists/class_dialog.h"

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/line_tool.h"
#include "machines/polyline_editor.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/zone_rows.h"
#include "shell/master_data_ops.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {
namespace undo_commands_detail {

void Step(bool forward) { EditStepOps(0, 0, 0, 0, 0, 0, 0, forward ? 1999 : 999); }

void CentredRedraw() {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

// A step of a tool that is not built here is handed on by name.
void ToolEvent(const char* tool, int event) {
  CommandStateRequests.push_back(std::string(tool) + " " + std::to_string(event));
}

void ClearUpperZoneMarks() { ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0; }

void RegenerateDimensions() {
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  ToolEvent("RegenerateElementDimensions", 0);
}

// The common ending of the steps that go on.
void GoOn(bool forward) {
  if (CurrentOverlay == 2) {
    OpCode = 14;
    MasterDataOps();
    return;
  }
  OpCode = 15;
  BoardObjectOps();
  if (!forward && (PlanMode == 20 || PlanMode == 40 || PlanMode == 50)) RegenerateDimensions();
  OpCode = 5;
  DrawPolylines();
}

void MemberView3D(bool forward, bool section) {
  OpCode = 34;
  CurrentElementOps();
  CurrentOverlay = 2;
  Step(forward);
  const int32_t expected = section ? 3 : 2;
  if (PlanMode == expected) {
    CurrentOverlay = 170;
    ToolEvent(section ? "SectionViewOps" : "ShowPlan3DView", section ? 4 : 1);
  }
  OpCode = 15;
  BoardObjectOps();
  OpCode = 5;
  DrawPolylines();
  CentredRedraw();
}

}  // namespace undo_commands_detail

void UndoCommand(bool forward) {
  using namespace undo_commands_detail;
  HighlightCount = 0;
  // The 3D views: the step is taken in the normal overlays, no 2D redraw.
  if (WorkViewMode == 1 || WorkViewMode == 2) {
    OpCode = 34;
    CurrentElementOps();
    CurrentOverlay = 2;
    Step(forward);
    if (WorkViewMode == 2) {
      OpCode = 4;
      BoardObjectOps();
      ToolEvent("RebuildWorkView", -1);
    } else if (PlanMode == 4) {
      ToolEvent("frmSimple", 1);
    }
    return;
  }
  if (CurrentOverlay == 170 && PlanMode == 2) return MemberView3D(forward, false);
  if (CurrentOverlay == 170 && PlanMode == 3) return MemberView3D(forward, true);

  switch (WindowMode) {
    case 2:
      Step(forward);
      if (ToolStep != 0 || CurrentTool != 125) HandleLineTool(25, 0, 0);
      if (!forward && CurrentTool == 22) {
        auto& o = OverlayTable;
        for (int k = 1; k <= OverlayTableColumns::Size; ++k) {
          if (o.MemberChainTail[k] > ElementTable.Count) {
            o.MemberChainTail[k] = o.MemberChainHead[k] = o.MemberChainAnchor[k] = 0;
            o.ViewX1[k] = o.ViewY1[k] = o.ViewX2[k] = o.ViewY2[k] = 0;
          }
        }
      }
      GoOn(forward);
      break;
    case 3:
      ToolEvent("lösch", 25);
      Step(forward);
      if (!forward && PlanMode == 20) RegenerateDimensions();
      GoOn(forward);
      break;
    case 5:
      ToolEvent("atools1", forward ? 83 : 81);
      return;
    case 7:
      ToolEvent("apara", 25);
      if (forward) ClearUpperZoneMarks();
      GoOn(forward);
      break;
    case 10:
    case 21:
      Step(forward);
      if (forward) {
        ClearUpperZoneMarks();
        OpCode = 15;
        BoardObjectOps();
        OpCode = 5;
        DrawPolylines();
        CentredRedraw();
        return;
      }
      if (WindowMode == 21 && (PlanMode == 20 || PlanMode == 40 || PlanMode == 50)) RegenerateDimensions();
      if ((WindowMode == 21 && PlanMode == 1) || PlanToolState == 2 || PlanToolState == 26) {
        ClearUpperZoneMarks();
        ToolEvent("UpdateProfileMarks", 1);
        ToolEvent("RefreshMemberProcessings", 2);
        OpCode = 5;
        DrawPolylines();
        OpCode = 12;
        CurrentElementOps();
      }
      if (ElementTable.Count > 3) {
        if (WindowMode == 21 && WorkLong20 != 0)
          ToolEvent("ShowPlan3DView", 3);
        else
          CentredRedraw();
      }
      GoOn(forward);
      break;
    case 20:
      if (!forward) ToolEvent("arwtools1", 8);
      return;
    case 26:
      ToolEvent("frmText", 0);
      ClearActiveWindow();
      Step(forward);
      SnapX = SnapY = 0;
      GoOn(forward);
      break;
    case 29:
      Step(forward);
      if (!forward) {
        CentredRedraw();
        ToolEvent("RefreshCuttingClassDialog", 0);
        RefreshCuttingClassDialog();
        return;
      }
      GoOn(forward);
      break;
    case 62:
      if (!forward) {
        ToolEvent("frmDoppeldach.calculate", 25);
        return;
      }
      Step(forward);
      GoOn(forward);
      break;
    default:
      Step(forward);
      GoOn(forward);
      break;
  }
  CentredRedraw();
}

}  // namespace vovida
