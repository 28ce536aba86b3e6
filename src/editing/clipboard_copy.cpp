#include "editing/clipboard_copy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/buffer_drawing.h"
#include "drawing/view_redraw.h"
#include "editing/delete_marked.h"
#include "editing/element_tool.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "model/buffered_element.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "model/symbol_files.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/copy_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/redraw_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {

namespace clipboard_copy {

// The first row of a copy that carries its base point.
constexpr int32_t BasePointKind = 721;

// Extent tests of the slot: ax, ay the reach along u and v, L and T whether it reaches further to
// negative u and v.
struct Reach {
  double ax = 0, ay = 0;
  bool L = false, T = false;
};
Reach SlotReach(int slot) {
  const auto& e = LegendExtents;
  Reach r;
  r.ax = std::max(std::fabs(e.MinX[slot]), std::fabs(e.MaxX[slot]));
  r.ay = std::max(std::fabs(e.MinY[slot]), std::fabs(e.MaxY[slot]));
  r.L = std::fabs(e.MinX[slot]) > std::fabs(e.MaxX[slot]);
  r.T = std::fabs(e.MinY[slot]) > std::fabs(e.MaxY[slot]);
  return r;
}

void Refuse(int text, int title) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[title]); }

bool KnownKind(int32_t k) { return (k >= -7 && k <= 299) || k == BasePointKind; }

bool Finite(float v) { return std::isfinite(v) && std::fabs(v) < 1e7f; }

// Reads clipboard slot 0 into the buffer; false (after the message) when there is nothing to paste
// or the file is refused.
bool ReadClipboard() {
  int op = 2;
  ReadSymbolFile(op, 0);
  if (op == -1) {
    Refuse(2034, 3354);
    return false;
  }
  op = 3;
  ReadSymbolFile(op, 0);
  std::string why;
  if (op != -1 && MachineProcessingCount > 0 && !ClipboardSlotSound(0, why)) {
    platform::MsgBox("Die Zwischenablagedatei ist beschädigt oder stammt nicht aus diesem Programm (" + why +
                         "):\n" + ClipboardSymbolPath,
                     platform::MbWarning, UiText[3354]);
    MachineProcessingCount = 0;
    return false;
  }
  if (op == -1 || MachineProcessingCount == 0) {
    Refuse(2034, 3354);
    return false;
  }
  return true;
}

// The factors typed in the copy dialog; a magnitude below 0.01 (an empty box too) counts as 1.
void TypedFactors(double& height, double& width) {
  float h = 1, w = 1;
  up::CopyDialogFactors(h, w);
  height = std::fabs(h) < 0.01f ? 1.0 : h;
  width = std::fabs(w) < 0.01f ? 1.0 : w;
}

void SetUpOrientation() {
  up::ShowHint("", UiText[118], "", 0);
  const Reach r = SlotReach(CopyClipboardSlot);
  if (r.ax < r.ay) {
    DimensionValues[1] = r.T ? 90.0f : -90.0f;
    ToolSide = r.T == r.L ? 1 : -1;
  } else if (r.L) {
    DimensionValues[1] = 180;
    ToolSide = r.T ? -1 : 1;
  }
  if (CopyMirror == 0) ToolSide = -1;
  if (CopyRotate == 0) DimensionValues[1] = ToolAngle + 90;
}

BufferTransform TransformFor(const CopyOrientation& o) {
  return BufferTransform{o.fx, o.fy, CosDeg(o.theta), SinDeg(o.theta), static_cast<double>(ToolSide), SnapX, SnapY};
}

void Preview() {
  const auto& b = LibraryBuffer;
  const BufferTransform tr = TransformFor(CopyOrientationNow());
  HighlightCount = 0;
  for (int32_t i = 1; i <= MachineProcessingCount && i <= LibraryBufferRows; ++i) {
    const int32_t k = b.Kind[i];
    if (k < 1 || k > 199 || k == 121 || k == 122) continue;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    tr.Point(b.X1[i], b.Y1[i], x1, y1);
    if (HighlightCount >= HighlightSlots) break;
    ++HighlightCount;
    if (k == ElementKind::Arc) {
      double s = b.X2[i], e = b.Y2[i];
      TurnArcAngles(tr, s, e);
      AddHighlightSegment(HighlightCount, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(s),
                          static_cast<float>(e), HighlightCount, 18009);
      HighlightBuffer.Angle[HighlightCount] = b.Angle[i];
    } else {
      tr.Point(b.X2[i], b.Y2[i], x2, y2);
      AddHighlightSegment(HighlightCount, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2), HighlightCount, 2009);
    }
  }
  HighlightOn = 0;
  up::DrawHighlightSegments();
  HighlightCount = 0;
}

void Place(int32_t event) {
  const CopyOrientation o = event == 71 ? CopyOrientation{0, LegendScale, LegendScale} : CopyOrientationNow();
  if (event == 70 && RecordList.Count > 0 && CopyDeleteOriginal != 0) DeleteMarkedElements();
  OpCode = 1;
  OpArg1 = static_cast<float>(o.fx), OpArg2 = static_cast<float>(o.fy);
  OpArg3 = static_cast<float>(CosDeg(o.theta)), OpArg4 = static_cast<float>(SinDeg(o.theta));
  OpArg5 = static_cast<float>(event);
  PlaceBufferedElement();
  const bool boardsMoved = OpArg2 == 1;
  WorkLong7 = 30101;
  ElementEditWindowShown = false;
  up::RefreshElementEditWindow();
  HighlightCount = 0;
  WorkLong22 = 0;
  CopyBaseCount = RecordList.Count;
  RecordList.Count = 0;
  if (WorkLong20 < 1) {
    if (boardsMoved) {
      OpCode = 13;
      up::MasterDataOps();
    }
    const float code = OpCode;
    OpCode = 5;
    up::DrawPolylines();
    OpCode = code;
  } else {
    WindowMode = 21;
  }
  RedrawVisibleRectangle();
}

// The copy's rows move so that the clicked point becomes the drop point while the copy stays
// where it is drawn.
void NewDropPoint(float x, float y) {
  auto& b = LibraryBuffer;
  const float dx = SnapX - x, dy = SnapY - y;
  for (int32_t i = 1; i <= MachineProcessingCount && i <= LibraryBufferRows; ++i) {
    const int32_t k = b.Kind[i];
    if (k == 260) continue;
    if (k <= 200 || k == 226 || k == 243) {
      b.X1[i] += dx, b.Y1[i] += dy;
      if (k != 200 && k != ElementKind::Arc) b.X2[i] += dx, b.Y2[i] += dy;
    } else if (k == 236 || k == 237) {
      b.X1[i] += dx, b.Y1[i] += dy, b.Y2[i] += dy;
    } else {
      b.X1[i] += dx, b.Y1[i] += dy;
    }
  }
  WriteSymbolFile(2, 0);
  WriteSymbolFile(3, 0);
  up::ResetCommand();
  ElementEditWindowShown = false;
  ToolAngle = 0;
  DimensionValues[0] = DimensionValues[1] = 0;
  CopyClipboardSlot = 0;
  const Reach r = SlotReach(0);
  if (!r.L) ToolSide = r.T ? 1 : -1;
  RoofWidth = SnapX = PickDX = x;
  RoofValueB = SnapY = PickDY = y;
  WindowMode = 2, ToolStep = 2, CurrentTool = 229;
  SetUpOrientation();
  up::ShowCopyDialog();
  RedrawView(1);
}

}  // namespace clipboard_copy

using namespace clipboard_copy;

CopyOrientation CopyOrientationNow() {
  const Reach r = SlotReach(CopyClipboardSlot);
  const double a0 = DimensionValues[FreeClickState == 1 ? 1 : 0];
  const double side = ToolSide;
  CopyOrientation o;
  if (CopyRotate == 0) {
    ToolSide = -1;
    o = {ToolAngle, 1, -1};
  } else if (CopyMirror != 0) {
    if (r.ax < r.ay) o = {a0 - 90, r.L ? side : -side, r.T ? side : -side};
    else o = {a0, r.L ? -1.0 : 1.0, r.T ? 1.0 : -1.0};
  } else {
    ToolSide = -1;
    if (r.ax < r.ay) o = {a0 - 90, r.T ? 1.0 : -1.0, r.T ? -1.0 : 1.0};
    else o = {a0, r.L ? -1.0 : 1.0, r.L ? 1.0 : -1.0};
  }
  double height = 1, width = 1;
  TypedFactors(height, width);
  o.fy *= height;
  o.fx *= width;
  return o;
}

bool ClipboardSlotSound(int slot, std::string& why) {
  const LibraryRecordFile f(ClipboardSymbolPath);
  const auto bytes = static_cast<int64_t>(f.Records()) * static_cast<int64_t>(LibraryRecordSize);
  if (!f.Existed() || f.Error() != 0) {
    why = "nicht lesbar";
    return false;
  }
  if (platform::FileLength(ClipboardSymbolPath) != bytes) {
    why = "keine ganze Zahl von Datensätzen";
    return false;
  }
  if (MachineProcessingCount > MarkedSetBufferRows) {
    why = "zu viele Zeilen";
    return false;
  }
  if (ClipboardRowRecord(slot, MachineProcessingCount) > f.Records()) {
    why = "Zeilen fehlen";
    return false;
  }
  const auto& e = LegendExtents;
  if (!Finite(e.MinX[slot]) || !Finite(e.MinY[slot]) || !Finite(e.MaxX[slot]) || !Finite(e.MaxY[slot])) {
    why = "Ausmaße ungültig";
    return false;
  }
  const auto& b = LibraryBuffer;
  for (int32_t i = 1; i <= MachineProcessingCount; ++i) {
    if (!KnownKind(b.Kind[i])) {
      why = "unbekannte Art in Zeile " + std::to_string(i);
      return false;
    }
    for (float v : {b.X1[i], b.Y1[i], b.X2[i], b.Y2[i], b.Z1[i], b.Z2[i], b.Angle[i]}) {
      if (!Finite(v)) {
        why = "ungültige Zahl in Zeile " + std::to_string(i);
        return false;
      }
    }
  }
  return true;
}

void CopyMarkedToClipboard() {
  auto& t = ElementTable;
  up::UnloadLibraryWindow();
  const bool copy = RecordList.Count > 0;
  if (copy) {
    BasePointFromMarking(true);
    if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainHead[CurrentOverlay] < 3) {
      Refuse(969, 1750);
      return;
    }
  }
  MachineProcessingCount = 0;
  if (!copy) {
    if (!ReadClipboard()) return;
    if (LibraryBuffer.Kind[1] == BasePointKind) PickDX = LibraryBuffer.X1[1], PickDY = LibraryBuffer.Y1[1];
  } else {
    OpCode = 6;
    MarkedSetOverflow = false;
    up::MasterDataOps();
    if (MarkedSetOverflow) {
      // Only part of the marked set would reach the clipboard: the last copy stays as it was.
      MarkedSetOverflow = false;
      MachineProcessingCount = 0;
      platform::MsgBox("Die markierten Elemente ergeben mehr als " + std::to_string(MarkedSetBufferRows - 1) +
                           " Linien, mehr als die Zwischenablage fasst. Es wurde nichts kopiert; bitte weniger "
                           "Elemente markieren.",
                       platform::MbWarning, UiText[3354]);
      return;
    }
    WriteSymbolFile(2, 0);
    WriteSymbolFile(3, 0);
    if (!ReadClipboard()) return;
  }
  (void)t;
  up::ResetCommand();
  ElementEditWindowShown = false;
  up::RefreshElementEditWindow();
  ToolAngle = 0;
  DimensionValues[0] = DimensionValues[1] = 0;
  FreeClickState = 1;
  WindowMode = 2, ToolStep = 2, CurrentTool = 229;
  SnapX = PickDX, SnapY = PickDY;
  CopyToolState = 0;
  CopyClipboardSlot = 0;
  CopyMarkedElementsEvent(1);
  // The line tool takes the clicks and the lengths of the placing.
  HandleLineTool(73, 0, 0);
  LineToolInputState = 1;
  up::ShowHint("", UiText[118], "", 0);
  up::ShowCopyDialog();
  RedrawView(1);
}

void CopyMarkedElements(int32_t event, float& value, int32_t& pickKind, float x, float y) {
  if (CopyToolState == 2) {
    if (event == 1) {
      CopyToolState = 0;
    } else if (event == 10) {
      if (pickKind == 1) {
        CopyToolState = 0;
        NewDropPoint(x, y);
      } else {
        platform::MsgBox(UiText[118], platform::MbWarning, UiText[3352]);
      }
    }
    return;
  }
  switch (event) {
    case 1: SetUpOrientation(); break;
    case 2: CopyToolState = 2; break;
    case 17: Preview(); break;
    case 70:
    case 71: Place(event); break;
    default: break;
  }
  value = 0;
}

}  // namespace vovida
