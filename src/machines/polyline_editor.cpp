#include "machines/polyline_editor.h"

#include <cstdio>
#include <unordered_set>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/machine_job.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/element_polygon.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace polyline_editor {

constexpr int32_t StoredPolylineKind = 116;
constexpr float GroupStartMarker = 116, GroupRowMarker = 118;
constexpr int32_t MaxGroups = 5000;

// Row a starts a group of a stored polyline: kind 116 with the marker 116.
bool IsGroupStart(int32_t a) {
  const auto& t = ElementTable;
  return a > 3 && t.IsRef(a) && t.Kind[a] == StoredPolylineKind && t.X2[a] == GroupStartMarker;
}

// The rows of the stored polyline whose first row is `first`, group by group: each row A and the
// up to three rows after it that carry the marker 118.
std::vector<int32_t> PolylineRows(int32_t first) {
  const auto& t = ElementTable;
  std::vector<int32_t> rows;
  std::unordered_set<int32_t> walked;
  int32_t a = first;
  for (int32_t group = 0; group < MaxGroups && IsGroupStart(a) && walked.insert(a).second; ++group) {
    rows.push_back(a);
    for (int32_t k = 1; k <= 3 && t.IsRef(a + k) && t.X2[a + k] == GroupRowMarker; ++k) rows.push_back(a + k);
    if (!t.IsRef(a + 1)) break;
    const int32_t next = t.Param[a + 1];
    if (next == a) break;  // the last group's row B names its own row A
    if (!IsGroupStart(next) || t.Param[next] != t.Param[a] || t.State[next] < -2) break;
    a = next;
  }
  return rows;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v) + 0.0);  // -0 reads as 0
  return text;
}

void Record(const std::string& what) { PolylineEditorRequests.push_back("PolylineEditorOps " + what); }

void DeletePolyline(int32_t first) {
  auto& t = ElementTable;
  for (const int32_t n : PolylineRows(first)) {
    UndoSaveRecord(n);
    t.State[n] = StateDeleted;
  }
  PolylinesChanged = 1;
}

void MovePolyline(int32_t first, float dx, float dy) {
  auto& t = ElementTable;
  for (const int32_t n : PolylineRows(first)) {
    UndoSaveRecord(n);
    t.X1[n] += dx;
    t.Y1[n] -= dy;
  }
  PolylinesChanged = 1;
}

void RectangularOpening() {
  if (PolylineOpeningWidth < 0.0001f) {
    platform::MsgBox(UiText[5121], platform::MbWarning, UiText[5110]);
    return;
  }
  const float x[4] = {OpPoint1X, OpPoint2X, OpPoint3X, OpPoint4X};
  const float y[4] = {OpPoint1Y, OpPoint2Y, OpPoint3Y, OpPoint4Y};
  auto& p = ElementPolygon;
  p.Ensure(4);
  for (int i = 0; i < 4; ++i) {
    p.X[i + 1] = x[i], p.Y[i + 1] = y[i], p.Z[i + 1] = 0;
    p.Flag[i + 1] = 0, p.Value13[i + 1] = 0;
  }
  ElementPolygonCount = 4;
  Record("18 (" + Number(x[0]) + "," + Number(y[0]) + ")-(" + Number(x[1]) + "," + Number(y[1]) + ")-(" +
         Number(x[2]) + "," + Number(y[2]) + ")-(" + Number(x[3]) + "," + Number(y[3]) + ")");
  OpArg1 = 0;  // the hole in the plate comes with the plate editor
}

}  // namespace polyline_editor

void BoardObjectOps() {
  if (OpCode == 1) PolylineEditorRequests.push_back("BoardObjectOps 1");
}

void DrawPolylines() {
  if (OpCode == 5) PolylineEditorRequests.push_back("DrawPolylines 5");
}

void QueryBoardNumber() {
  const int32_t row = VbRoundInt32(OpArg1), number = VbRoundInt32(OpArg2);
  const int16_t mode = MachineTransferOptions[12] == 6 ? 2 : MachineTransferOptions[12] == 5 ? 1 : 0;
  if (NumberBoardWithComponent(mode, row, number + 1)) OpArg2 = static_cast<float>(number + 1);
}

void PolylineEditorOps() {
  using namespace polyline_editor;
  switch (VbRoundInt32(OpCode)) {
    case 2:
      Record("2 (" + Number(OpPoint1X) + "," + Number(OpPoint1Y) + ")-(" + Number(OpPoint2X) + "," +
             Number(OpPoint2Y) + ")");
      break;
    case 12:
      Record("12 " + std::to_string(WorkLong5) + " (" + Number(OpArg1) + "," + Number(OpArg2) + ")");
      break;
    case 18: RectangularOpening(); break;
    case 20: {
      const int32_t first = VbRoundInt32(OpArg1);
      if (first > 3) DeletePolyline(first);
      break;
    }
    case 21: {
      const int32_t first = VbRoundInt32(OpArg1);
      if (first > 3) MovePolyline(first, OpPoint1X, OpPoint1Y);
      break;
    }
    case 27:
      Record("27 " + std::to_string(VbRoundInt32(OpArg1)));
      OpArg2 = 0;
      break;
    default: break;
  }
}

void CutSurface() { PolylineEditorRequests.push_back("CutSurface"); }

void ResetPolylineEditorState() {
  PolylineBuffer.X.clear();
  PolylineBuffer.Y.clear();
  PolylineBufferLength = 0;
  PolylinesChanged = 0;
  PolylineEditorRequests.clear();
}

}  // namespace vovida
