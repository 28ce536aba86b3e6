// From the list back to the plan: the plan sketch of the listed members with their position labels
// in the work overlay, and the marking in the floor plan of the members of selected positions.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "geometry/upcalls.h"
#include "lists/cutting_classes.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "model/upcalls.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/view_state.h"
#include "state/picture_registers.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace list_sketches {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The sketch title's suffix by the class tab.
std::string TitleSuffix(int32_t tab) {
  switch (tab) {
    case 1: return T(2465);
    case 2: return T(2468);
    case 3: return T(2469);
    case 4: return T(2470);
    case 5: return T(2471);
    case 7: return T(2472);
    case 8: return T(2467);
    case 9: return T(2466);
    case 10: return T(804);
    case 11: return T(2473);
    case 12: return T(2474);
    case 13: return T(2475);
    case 14: return T(805);
    case 15: return "  ?";
    case 16: return T(2476);
    default: return std::string();
  }
}

// Whether the current list lists the member h (the member and class rule of the move of positions).
bool Listed(int32_t h) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(h);
  const int32_t c = CurrentCuttingClass;
  if (!(c == -1 || MemberCuttingClass(h) == c)) return false;
  const int32_t k = t.Kind[i];
  if (k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || (k >= 150 && k <= 153) || k == 70) return true;
  if (k == 60) {
    const bool inclined = std::fabs(t.X1[i] - t.X2[i]) > 0.001f || std::fabs(t.Y1[i] - t.Y2[i]) > 0.001f;
    return t.SubCode[i] != 1 && t.SubCode[i] != 8 && t.Owner[i - 2] != 70 && t.Owner[i + 3] != 100 &&
           !(inclined && IsElementMember(h) && c != -1);
  }
  if (k == 90) return t.Owner[i - 2] != 70 && t.Owner[i + 3] != 100;
  if (k == 170 || k == 171) return WallRailsInTimberList == 1;
  return false;
}

// The list position a member is compared with.
int32_t MemberKey(int32_t h) {
  const auto& t = ElementTable;
  if (TakePositionNumbers == 1 || WritePositionNumbers == 1) return static_cast<int32_t>(std::floor(t.Z1[static_cast<size_t>(h) - 4]));
  return t.Mark2[static_cast<size_t>(h)];
}

// A member the sketches of the list draw: a live member head of the floor plan (no wall, door or
// window), rails only with the wall rails shown, of the current cutting class.
bool SketchMember(int32_t r) {
  const auto& t = ElementTable;
  if (r <= 5 || !t.IsRef(static_cast<int64_t>(r) + 7)) return false;
  const size_t i = static_cast<size_t>(r);
  const int32_t k = t.Kind[i];
  return IsLiveState(t.State[i]) && t.Kind[i + 1] == -1 && k != 145 && k != 185 && k != 187 &&
         (WallRailsInTimberList == 1 || (k != 170 && k != 171)) &&
         (CurrentCuttingClass == -1 || MemberCuttingClass(r) == CurrentCuttingClass);
}

// Shows the member's own position label in the floor plan (saved for undo first).
void ShowPositionLabel(int32_t r) {
  auto& t = ElementTable;
  if (t.State[static_cast<size_t>(r) - 4] < 1) {
    UndoSaveRecord(r - 4);
    t.State[static_cast<size_t>(r) - 4] = 1;
  }
}

}  // namespace list_sketches

using namespace list_sketches;

void Form13::cmdSkizze_Click() {
  auto& t = ElementTable;
  if (Caption() == T(3646)) return;  // the material-list sketch belongs to the processing model
  if (TakePositionNumbers != 1) {
    if (SettingsMatrix(5, 26) > 0 &&
        platform::MsgBox(T(4078), platform::MbOkCancel | platform::MbWarning, T(4077)) != platform::MbResultOk)
      return;
    WritePositionNumbers = 1;
    ClearGrid();
    Holzauf();
    WritePositionNumbers = 0;
  }
  WindowMode = 0;
  up::EnterWorkOverlay(1);
  InsertMode = 9;
  ListSketchTitle = T(806) + TitleSuffix(WorkLong2);
  if (OverlayTable.MemberChainHead[2] == 0) return;
  int32_t r = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    const int32_t next = t.Link[i];
    if (IsLiveState(t.State[i])) {
      const int32_t k = t.Kind[i];
      if (k == 2) {
        CurrentDrawingLayer = 0;
        EditStepOps(t.X1[i], t.Y1[i], t.X2[i], t.Y2[i], t.SubCode[i], 1, 0, 0);
      } else if (SketchMember(r)) {
        const int32_t d = (t.Code[i] % 1000) / 100;
        CurrentDrawingLayer = 2 * d;
        double px = t.X1[i - 4], py = t.Y1[i - 4];
        const double a = t.Angle[i - 4];
        int32_t colour = t.SubCode[i - 4];
        for (int pass = 0; pass < 5; ++pass) {
          bool moved = false;
          int32_t q = OverlayTable.LineChainLast[static_cast<size_t>(CurrentOverlay)];
          for (int64_t s2 = 0; t.IsRef(q) && s2 <= t.Capacity; ++s2) {
            const size_t qi = static_cast<size_t>(q);
            if (t.Kind[qi] == 255 && PointDistance(t.X1[qi], t.Y1[qi], px, py) < 0.1) {
              px += 0.2 * SinDeg(a);
              py -= 0.2 * CosDeg(a);
              colour = 12;
              moved = true;
              break;
            }
            if (q == OverlayTable.LineChainFirst[static_cast<size_t>(CurrentOverlay)]) break;
            q = t.Link[qi];
          }
          if (!moved) break;
        }
        if (SettingsMatrix(2, 26) > 0 || SettingsMatrix(5, 26) < 1) ShowPositionLabel(r);
        AppendRecord(t.Z1[i - 4], 0, static_cast<float>(px), static_cast<float>(py), 0, 0, static_cast<float>(a),
                     static_cast<float>(colour), 255, 1);
        CurrentDrawingLayer = 2 * d + 1;
        AppendRecord(t.Z1[i - 3], 0, t.X1[i - 3], t.Y1[i - 3], 0, 0, t.Angle[i - 3], static_cast<float>(t.SubCode[i - 3]), 248, 1);
        t.State[static_cast<size_t>(t.Count)] = -1;
        AppendRecord(t.Z1[i - 2], t.Z2[i - 2], t.X1[i - 2], t.Y1[i - 2], 0, 0, t.Angle[i - 2], static_cast<float>(t.SubCode[i - 2]),
                     247, 1);
        t.State[static_cast<size_t>(t.Count)] = -1;
        CurrentDrawingLayer = 2 * d;
        for (int32_t k2 = 0; k2 <= 7; ++k2) {
          const size_t j = i + static_cast<size_t>(k2);
          EditStepOps(t.X1[j], t.Y1[j], t.X2[j], t.Y2[j], t.SubCode[j], t.Kind[j], 0, 0);
        }
      }
    }
    if (r == OverlayTable.MemberChainTail[2]) break;
    r = next;
  }
  Hide();
  CurrentDrawingLayer = 0;
  const int32_t ov = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(ov))
    Redraw(OverlayTable.ViewX1[static_cast<size_t>(ov)], OverlayTable.ViewY1[static_cast<size_t>(ov)],
           OverlayTable.ViewX2[static_cast<size_t>(ov)], OverlayTable.ViewY2[static_cast<size_t>(ov)], ov);
}

void Form13::ThreeDSketch() {
  auto& t = ElementTable;
  for (int32_t r = 3; r <= t.Count; ++r) t.Mark4[static_cast<size_t>(r)] = -1;
  WritePositionNumbers = 0;
  // The rebuild gives every listed member its list position in Mark4.
  int32_t scope = 1;
  if (Caption() == T(4063)) {
    Holzauf2();
    scope = 3;
  } else {
    Holzauf();
  }
  if (SettingsMatrix(2, 26) > 0) {
    if (OverlayTable.MemberChainHead[2] == 0) return;
    int32_t r = OverlayTable.MemberChainHead[2];
    for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
      if (SketchMember(r)) ShowPositionLabel(r);
      if (r == OverlayTable.MemberChainTail[2]) break;
      r = t.Link[static_cast<size_t>(r)];
    }
  }
  WindowMode = 0;
  up::ResetCommand();
  if (Visible()) Unload();

  // The eye point, first time from the south-west of the floor plan.
  const float cx = (OverlayTable.ViewX1[2] + OverlayTable.ViewX2[2]) / 2;
  const float cy = (OverlayTable.ViewY1[2] + OverlayTable.ViewY2[2]) / 2;
  if (View3DX == 0 && View3DY == 0 && View3DZ == 0) {
    View3DX = cx - 20;
    View3DY = cy + 10;
    View3DZ = 5;
  }
  ModelViewScope = scope;

  // The target: the plan's centre at the middle of the storeys and the shown members' heights.
  ModelViewTargetX = cx;
  ModelViewTargetY = cy;
  const size_t top = static_cast<size_t>(std::clamp<int32_t>(UpperStoreyCount, 0, static_cast<int32_t>(StoreyHeights.size()) - 1));
  float zmin = StoreyHeights[1] - 1, zmax = StoreyHeights[top] + 5;
  int32_t r = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    const int32_t k = t.Kind[i];
    const bool shownKind = k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70 || k == 120 ||
                           k == 150 || k == 151 || k == 170 || k == 171;
    if (t.State[i] > 0 && t.IsRef(static_cast<int64_t>(r) + 1) && t.Kind[i + 1] == -1 && shownKind) {
      zmin = std::min({zmin, t.Z1[i], t.Z2[i]});
      zmax = std::max({zmax, t.Z1[i], t.Z2[i]});
    }
    if (r == OverlayTable.MemberChainTail[2]) break;
    r = t.Link[i];
  }
  ModelViewTargetZ = (zmin + zmax) / 2;
  View3DZ = ModelViewTargetZ;
  if (ModelViewSingleRecord > 0) {
    View3DX = ModelViewSavedEyeX;
    View3DY = ModelViewSavedEyeY;
    View3DZ = ModelViewSavedEyeZ;
  }
  ModelViewSingleRecord = 0;
  ListSketchTitle = T(2848);
  up::ShowHint("", T(3305), "", 0);
  up::OpenModelViewSketch();
  up::ShowHint(T(4079), "", "", 0);
}

void Form13::Command23_Click() {
  auto& t = ElementTable;
  RecordList.Count = 0;
  Grid1.SetCol(1);
  if (OverlayTable.MemberChainHead[2] == 0) return;
  bool candidate = false;
  int32_t h = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(h) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(h);
    if (h > 5 && IsLiveState(t.State[i]) && t.IsRef(static_cast<int64_t>(h) + 3) && t.Kind[i + 1] == -1 && Listed(h)) {
      candidate = true;
      const int32_t key = MemberKey(h);
      for (int32_t r = WorkLong7; r <= WorkLong8; ++r) {
        if (!CellFilled(Grid1, 1, r) || static_cast<int32_t>(std::floor(CellNumber(Grid1, 1, r))) != key) continue;
        // The member is marked as the member pick marks it: its rows into the marked records.
        WorkLong18 = h;
        NextRecordListSlot();
        RecordList.C[static_cast<size_t>(RecordList.Count)] = h;
        break;
      }
    }
    if (h == OverlayTable.MemberChainTail[2]) break;
    h = t.Link[i];
  }
  if (!candidate) return;
  Unload();
  WindowMode = 21;
  for (int32_t k = 1; k <= HighlightCount; ++k) HighlightBuffer.Style[static_cast<size_t>(k)] = 2009;
  HighlightOn = 1;
}

}  // namespace vovida::forms
