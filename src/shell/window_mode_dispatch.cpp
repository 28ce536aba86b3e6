#include "shell/window_mode_dispatch.h"

#include "drawing/drawing_window.h"

#include "base/param_block.h"
#include "drawing/drawing_mouse.h"
#include "drawing/view_commands.h"
#include "drawing/window_events.h"
#include "editing/clipboard_copy.h"
#include "editing/element_tool.h"
#include "editing/face_ops.h"
#include "editing/line_tool.h"
#include "lists/planing.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/tool_values.h"
#include "component/work_view.h"
#include "roof/chimney/chimney_input.h"
#include "roof/chimney/chimney_panel.h"
#include "roof/roof_tools.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/work_registers.h"
#include "walls/ceiling_dialog.h"
#include "walls/wall_tools.h"
#include "state/wall_creation_state.h"

namespace vovida {
namespace window_mode_dispatch {

void Record(ToolPhase phase, const char* receiver, const ToolHandOver& h, int32_t event, float px, float py) {
  WindowModeHandOvers.push_back({phase, receiver, h.Mode, event, h.Record, h.Priority, h.X, h.Y, px, py});
}

// The line tool takes twips and its event; the point of a click goes with the pick registers.
void LineTool(ToolPhase phase, ToolHandOver& h, int32_t event, float px, float py) {
  Record(phase, "HandleLineTool", h, event, px, py);
  HandleLineTool(event, h.X, h.Y, h.Record, h.Key, h.Priority, 0, px, py);
}

// The register convention: OpCode, the point in OpArg1/OpArg2, the row in OpArg3, the option in OpArg4.
void Registers(ToolPhase phase, const char* receiver, ToolHandOver& h, int32_t op, float px, float py) {
  OpCode = static_cast<float>(op);
  OpArg1 = px;
  OpArg2 = py;
  OpArg3 = static_cast<float>(h.Record);
  OpArg4 = static_cast<float>(h.Priority);
  Record(phase, receiver, h, op, px, py);
}

void Press(ToolHandOver& h) {
  switch (h.Mode) {
    case 2: LineTool(ToolPhase::Press, h, 1, h.CX, h.CY); break;
    case 3: Record(ToolPhase::Press, "lösch", h, 5, h.CX, h.CY); break;
    case 4: Record(ToolPhase::Press, "amess", h, 5, h.CX, h.CY); break;
    default: break;
  }
}

void Move(ToolHandOver& h) {
  const ToolPhase p = ToolPhase::Move;
  switch (h.Mode) {
    case 2: LineTool(p, h, h.Event, h.CX, h.CY); break;
    case 4: Record(p, "amess", h, 112, h.CX, h.CY); break;
    case 20: Record(p, "arwtools1", h, 12, h.CX, h.CY); break;
    case 21:
      Record(p, "HandleElementTool", h, 12, h.CX, h.CY);
      HandleElementToolEvent(12, 0, 0, h.X, h.Y);
      break;
    case 25: Record(p, "drucktools", h, 12, h.CX, h.CY); break;
    case 26: Registers(p, "LegendTextOps", h, 3, h.X, h.Y); break;
    case 34: Record(p, "LibraryOps", h, 12, h.CX, h.CY); break;
    case 40: Record(p, "DivideField", h, h.Event, h.CX, h.CY); break;
    case 48:
      OpCode = 3;
      OpArg1 = h.X;
      OpArg2 = h.Y;
      Record(p, "PlanSheetOps", h, 3, h.X, h.Y);
      PlanSheetOps();
      break;
    case 51: Registers(p, "BoardDivisionEditOps", h, 3, h.X, h.Y); break;
    case 52: Registers(p, "RunDimensionChainTool", h, 3, h.X, h.Y); break;
    case 55: Registers(p, "DxfImportOps", h, 4, h.X, h.Y); break;
    case 60: Registers(p, "PbaStepOps", h, 117, h.CX, h.CY); break;
    case 66: Registers(p, "LoadingPlanOps", h, 19, h.CX, h.CY); break;
    case 150: Registers(p, "PolylineEditorOps", h, 8, h.X, h.Y); break;
    default: break;
  }
}

void Release(ToolHandOver& h) {
  const ToolPhase p = ToolPhase::Release;
  switch (h.Mode) {
    case 2: LineTool(p, h, 3, h.CX, h.CY); break;
    case 4: Record(p, "amess", h, 17, h.CX, h.CY); break;
    case 10: Registers(p, "RoofLayerDrawOps", h, 8, h.PX, h.PY); break;
    case 20: Record(p, "xtoolrwnr4", h, 62, h.CX, h.CY); break;
    case 25: Record(p, "drucktools", h, 7, h.CX, h.CY); break;
    case 29: {
      Record(p, "PlaningAndPackagingOps", h, 7, h.CX, h.CY);
      PlaningAndPackagingOps(7);
      break;
    }
    case 51: Registers(p, "BoardDivisionEditOps", h, 5, h.PX, h.PY); break;
    case 202: {
      Record(p, "ChimneyInput", h, 17, h.PX, h.PY);
      // A profile mark picked: the roof face of the rafter trimmer.
      if (ElementTable.IsRef(h.Record) && ElementTable.Kind[h.Record] == ElementKind::ProfileMark) {
        CurrentRefRecord = h.Record;
        float a = 0, b = 0, c = 0, d = 0;
        int32_t op = 17;
        ChimneyInput(a, b, c, d, op);
      }
      break;
    }
    default: break;
  }
}

void Click(ToolHandOver& h) {
  const ToolPhase p = ToolPhase::Click;
  switch (h.Mode) {
    case 0:
      if (CurrentTool == 123) Record(p, "stab_pic", h, 11, h.PX, h.PY);
      break;
    case 1: Record(p, "Anklick", h, 10, h.X, h.Y); break;
    case 2: {
      const bool f = ToolStep > 2;
      LineTool(p, h, 10, f ? h.FX : h.PX, f ? h.FY : h.PY);
      break;
    }
    case 3: {
      const bool f = h.Priority == 2;
      Record(p, "lösch", h, 10, f ? h.FX : h.ValueA, f ? h.FY : h.ValueB);
      break;
    }
    case 4: Record(p, "amess", h, 10, h.PX, h.PY); break;
    case 5: Record(p, "atools1", h, h.Event == 15 ? 15 : 7, h.PX, h.PY); break;
    case 6: Record(p, "afläche", h, 10, h.PX, h.PY); break;
    case 7: Record(p, "apara", h, 10, h.PX, h.PY); break;
    case 8: Record(p, "adrei", h, 10, h.PX, h.PY); break;
    case 10:
      if (RoofPlanTool == 26 || (RoofPlanTool == 27 && RoofElementPointwise != 0 && RoofElementAllFaces == 0)) {
        // The ceiling dialog's outline input: the picked record, the click, the pick option and the point.
        Record(p, "CeilingOps", h, 3, h.PX, h.PY);
        OpCode = 3;
        OpArg1 = static_cast<float>(h.Record);
        OpArg2 = 10;
        OpArg3 = static_cast<float>(h.Priority);
        OpArg4 = h.PX, OpArg5 = h.PY;
        CeilingOps();
      } else if (RoofPlanTool == 27 || RoofPlanTool > 29) {
      } else {
        RoofValueD = h.PX;
        RoofValueE = h.PY;
        Record(p, "agrtools1", h, 10, h.PX, h.PY);
      }
      break;
    case 20: Record(p, "arwtools1", h, 7, h.PX, h.PY); break;
    case 21: {
      Record(p, "HandleElementTool", h, 10, h.F2X, h.F2Y);
      // The mouse-up's screen point anchors a marking window.
      RoofValueC = h.X, RoofValueD = h.Y;
      int32_t event = 10, record = h.Record, kind = h.Priority;
      float x = h.F2X, y = h.F2Y;
      HandleElementTool(event, record, kind, x, y);
      break;
    }
    case 29: {
      Record(p, "PlaningAndPackagingOps", h, 10, h.F2X, h.F2Y);
      // The pick kind: 1 a point was taken, 2 a line or member (its row in WorkLong18).
      WorkLong18 = h.Record;
      int32_t op = 10, pick = h.Priority;
      float result = 0, x = h.F2X, y = h.F2Y;
      PlaningAndPackagingOps(op, result, pick, x, y);
      break;
    }
    case 31: Record(p, "akreis", h, 10, h.PX, h.PY); break;
    case 33: Record(p, "Dxf_zwischen", h, 0, h.PX, h.PY); break;
    case 34: Record(p, "LibraryOps", h, 10, h.F2X, h.F2Y); break;
    case 36: {
      ToolHandOver c = h;
      c.Record = h.CallerRecord;
      Record(p, "CopyMarkedElements", c, 10, h.PX, h.PY);
      CopyMarkedElementsEvent(10, h.PX, h.PY, h.Priority);
      break;
    }
    case 40: Record(p, "DivideField", h, 10, h.FX, h.FY); break;
    case 41:
      OpArg4 = static_cast<float>(h.Record);
      Record(p, "bilklick", h, 0, 0, 0);
      break;
    case 43: {
      Record(p, "InputArea", h, 10, h.PX, h.PY);
      InputArea(10, h.Record, h.Priority, h.PX, h.PY);
      break;
    }
    case 45: Record(p, "TrimRoofFace", h, 8, 0, 0); break;
    case 46:
      OpArg10 = static_cast<float>(h.Record);
      Record(p, "InsertMemberByType", h, 1, 0, 0);
      break;
    case 47:
      OpCode = static_cast<float>(h.Record);
      OpArg1 = OpArg2 = 0;
      OpArg3 = static_cast<float>(h.Priority);
      Record(p, "FaceOps", h, 2, 0, 0);
      FaceOps(2);
      break;
    case 50: Registers(p, "DrawPolylines", h, 4, h.PX, h.PY); break;
    case 51: Registers(p, "BoardDivisionEditOps", h, 2, h.F2X, h.F2Y); break;
    case 52: Registers(p, "RunDimensionChainTool", h, 1, h.FX, h.FY); break;
    case 53:
    case 54: Registers(p, "NewHouseWizardOps", h, 17, h.PX, h.PY); break;
    case 57: Registers(p, "DxfImportOps", h, 12, h.PX, h.PY); break;
    case 58: Registers(p, "WindowElevationOps", h, 11, h.PX, h.PY); break;
    case 59: Registers(p, "PbaStepOps", h, 9, h.PX, h.PY); break;
    case 60: Registers(p, "PbaStepOps", h, 14, h.FX, h.FY); break;
    case 61: Registers(p, "PbaStepOps", h, 15, h.FX, h.FY); break;
    case 62: Record(p, "calculate", h, 10, h.PX, h.PY); break;
    case 63: Registers(p, "CountSolarPanels", h, 1, h.FX, h.FY); break;
    case 64: Registers(p, "RoofFaceMarkOps", h, 1, h.FX, h.FY); break;
    case 65: Registers(p, "MatCounterAnklick", h, 1, h.FX, h.FY); break;
    case 66: Registers(p, "LoadingPlanOps", h, 15, h.CX, h.CY); break;
    case 150:
      Registers(p, "PolylineEditorOps", h, 1, h.F2X, h.F2Y);
      OpArg3 = static_cast<float>(h.Priority);
      OpArg4 = static_cast<float>(h.Record);
      OpArg5 = h.CX;
      OpArg6 = h.CY;
      break;
    case 151: Registers(p, "PolylineEditorOps", h, 3, h.F2X, h.F2Y); break;
    case 152:
      Registers(p, "BoardProcessingOps", h, 1, h.F2X, h.F2Y);
      OpArg3 = static_cast<float>(h.Priority);
      OpArg4 = static_cast<float>(h.Record);
      OpArg5 = h.CX;
      OpArg6 = h.CY;
      break;
    case 202: {
      Record(p, "ChimneyInput", h, 7, 0, 0);
      float a = 0, b = 0, c = 0, d = 0;
      int32_t op = 7;
      ChimneyInput(a, b, c, d, op);
      break;
    }
    default: break;
  }
}

void EmptyClick(ToolHandOver& h) {
  const ToolPhase p = ToolPhase::EmptyClick;
  h.Record = 0;
  switch (h.Mode) {
    case 21:
      h.Priority = 0;
      Record(p, "HandleElementTool", h, 10, 0, 0);
      RoofValueC = h.X, RoofValueD = h.Y;
      HandleElementToolEvent(10, 0, 0, 0, 0);
      break;
    case 51:
      Record(p, "Redraw", h, 0, 0, 0);
      RedrawCurrentView();
      Gesture.RubberBandShown = 0;
      break;
    case 52: Registers(p, "RunDimensionChainTool", h, 1, h.CX, h.CY); break;
    case 60: Registers(p, "PbaStepOps", h, 14, h.CX, h.CY); break;
    case 61: Registers(p, "PbaStepOps", h, 15, h.CX, h.CY); break;
    case 63: Registers(p, "CountSolarPanels", h, 1, h.CX, h.CY); break;
    case 65: Registers(p, "MatCounterAnklick", h, 1, h.CX, h.CY); break;
    case 66: Registers(p, "LoadingPlanOps", h, 15, h.CX, h.CY); break;
    case 150: Registers(p, "PolylineEditorOps", h, 10, h.CX, h.CY); break;
    default: break;
  }
}

}  // namespace window_mode_dispatch

using namespace window_mode_dispatch;

void DispatchToWindowMode(ToolPhase phase, ToolHandOver& h) {
  switch (phase) {
    case ToolPhase::Press: Press(h); break;
    case ToolPhase::Move: Move(h); break;
    case ToolPhase::Release: Release(h); break;
    case ToolPhase::Click: Click(h); break;
    case ToolPhase::EmptyClick: EmptyClick(h); break;
    case ToolPhase::DoubleClick:
      if (h.Mode == 5) Record(phase, "atools1", h, 24, 0, 0);
      if (h.Mode == 20) Record(phase, "arwtools1", h, 24, 0, 0);
      break;
    case ToolPhase::KeyPress:
      if (h.Mode == 2) LineTool(phase, h, 11, 0, 0);
      if (h.Mode == 150 && h.Key == 102) Record(phase, "chkFrei", h, 102, 0, 0);
      break;
    case ToolPhase::AnglePicked:
      if (h.Mode == 2) LineTool(phase, h, 20, h.PX, h.PY);
      if (h.Mode == 4) Record(phase, "amess", h, 32, 0, 0);
      if (h.Mode == 150) Record(phase, "SetWinkel", h, 0, 0, 0);
      break;
    case ToolPhase::FaceHover:
      if (h.Mode == 40) Record(phase, "DivideField", h, 6, h.PX, h.PY);
      if (h.Mode == 51) Registers(phase, "BoardDivisionEditOps", h, 5, h.X, h.Y);
      break;
    case ToolPhase::Preview: Move(h); break;
  }
}

void RecordHandOver(const char* receiver, int32_t mode, int32_t event, int32_t record, int32_t priority) {
  WindowModeHandOvers.push_back({ToolPhase::KeyPress, receiver, mode, event, record, priority, 0, 0, 0, 0});
}

void DispatchPanelKey(int16_t index, int16_t& key) {
  auto rec = [&](const char* r) { RecordHandOver(r, WindowMode, 4, key, PickPriority); };
  if ((WindowMode == 2 || WindowMode == 202) && PostChimneyInputActive == 1) {
    ActiveInputIndex = 5;
    rec("ChimneyPostPanelEvent");
    ChimneyPostPanelEvent(4, 0, &key);
  } else if (WindowMode == 2 || WindowMode == 202) {
    ActiveInputIndex = 0;
    if (WorkViewMode == 2 && key == 13) {
      OpArg1 = 13;
      PickInWorkView();
      key = 0;
      return;
    }
    rec("HandleLineTool");
    HandleLineTool(4, 0, 0, 0, key, PickPriority, 0);
  }
  if (WindowMode == 5) {
    rec("atools1");
    int32_t pri = PickPriority;
    atools1(4, key, pri, 0, 0);
  }
  if (WindowMode == 7) rec("apara");
  if (WindowMode == 8) rec("adrei");
  if (WindowMode == 10) {
    rec("agrtools1");
    int32_t pri = PickPriority;
    agrtools1(4, key, pri, 0, 0);
  }
  if (WindowMode == 20) {
    rec("arwtools1");
    int32_t pri = PickPriority;
    arwtools1(4, key, pri, 0, 0);
  }
  if (UseGlDrawing != 1 && (WorkLong20 != 0 || WindowMode == 22)) rec("SetViewEyePoint");
  if (WindowMode == 31) rec("akreis");
  if (InsertMode == 10 && WindowMode == 0) {
    ActiveInputIndex = 0;
    rec("SectionViewOps");
  }
  (void)index;
}

void ResetWindowModeDispatchState() { WindowModeHandOvers.clear(); }

}  // namespace vovida
