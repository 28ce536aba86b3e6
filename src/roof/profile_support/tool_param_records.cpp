#include "roof/profile_support/tool_param_records.h"

#include <array>
#include <optional>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/upcalls.h"
#include "platform/form.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "state/profile_tool_state.h"
#include "state/wall_tool_presets.h"

namespace vovida {

namespace tool_param_records {

using Reals = std::array<float, 7>;

bool ElementViewMode() { return PlanMode == 20 || PlanMode == 40 || PlanMode == 50; }

float Param(int i) { return i >= 0 && i < ProfileParamSlots ? ProfileToolParams[static_cast<std::size_t>(i)] : 0.0f; }
void SetParam(int i, float v) {
  if (i >= 0 && i < ProfileParamSlots) ProfileToolParams[static_cast<std::size_t>(i)] = v;
}
int32_t Option(int k) { return ProfileToolOptions[static_cast<std::size_t>(k)]; }
float LabelX(int k) { return static_cast<float>(VbRound(ToolOptionLabelX[static_cast<std::size_t>(k)])); }
float LabelY(int k) { return static_cast<float>(VbRound(ToolOptionLabelY[static_cast<std::size_t>(k)])); }
int32_t Whole(float v) { return VbRoundInt32(v); }

Reals ParamsFrom(int first) {
  Reals r{};
  for (int i = 0; i < 7; ++i) r[static_cast<std::size_t>(i)] = Param(first + i);
  return r;
}

void WriteReals(int32_t n, const Reals& r) {
  ElementTable.X1[n] = r[0];
  ElementTable.Y1[n] = r[1];
  ElementTable.Z1[n] = r[2];
  ElementTable.X2[n] = r[3];
  ElementTable.Y2[n] = r[4];
  ElementTable.Z2[n] = r[5];
  ElementTable.Angle[n] = r[6];
}

Reals ReadReals(int32_t n) {
  return {ElementTable.X1[n], ElementTable.Y1[n], ElementTable.Z1[n], ElementTable.X2[n],
          ElementTable.Y2[n], ElementTable.Z2[n], ElementTable.Angle[n]};
}

// The integer fields of one row of a set; a field left empty keeps what the row holds.
struct RowFields {
  int32_t Ref, Param, Owner;
  std::optional<int32_t> SubCode, Code;
  Reals Values;
};

// One row of a set, four for a four-row set.
void WriteRow(int32_t n, const RowFields& f) {
  ElementTable.State[n] = StateDeleted;
  ElementTable.Ref[n] = f.Ref;
  ElementTable.Kind[n] = ToolParamKind;
  ElementTable.Param[n] = f.Param;
  ElementTable.Owner[n] = f.Owner;
  if (f.SubCode) ElementTable.SubCode[n] = *f.SubCode;
  WriteReals(n, f.Values);
  if (f.Code) ElementTable.Code[n] = *f.Code;
}

// Appends a blank drawing row of kind 256 to the current overlay; its row number.
int32_t AppendBlankRow() {
  MemberCreatedFlag = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, static_cast<float>(ToolParamKind), 1);
  return ElementTable.Count;
}

std::array<RowFields, 4> FourRowSet() {
  RowFields r0{FourRowSetRef, ProfileTool, Option(0), {}, {}, ParamsFrom(0)};
  RowFields r1{ProfileSide, Option(1), Option(2), {}, {}, ParamsFrom(7)};
  RowFields r2{CancelFlag, Option(2), Option(3), Option(4), 3, ParamsFrom(14)};
  RowFields r3{Whole(LabelX(0)), Whole(LabelY(0)), Whole(LabelX(1)), {}, 3,
               {LabelY(1), LabelX(2), LabelY(2), LabelX(3), LabelY(3), LabelX(4), LabelY(4)}};
  return {r0, r1, r2, r3};
}

std::array<RowFields, 4> ExtendedSet() {
  RowFields r0{FourRowSetRef, ProfileTool, Option(5), {}, {}, ParamsFrom(20)};
  RowFields r1{ProfileSide, Option(6), 0, {}, {}, ParamsFrom(27)};
  RowFields r2{CancelFlag, 0, 0, {}, 3, {Param(34), Param(35), 0, 0, 0, 0, 0}};
  RowFields r3{Whole(LabelX(5)), Whole(LabelY(5)), Whole(LabelX(6)), {}, 3, {LabelY(6), 0, 0, 0, 0, 0, 0}};
  return {r0, r1, r2, r3};
}

void AppendSet(const std::array<RowFields, 4>& set, bool writeOwnerOfRow1) {
  for (int i = 0; i < 4; ++i) {
    const int32_t n = AppendBlankRow();
    RowFields f = set[static_cast<std::size_t>(i)];
    if (i == 1 && !writeOwnerOfRow1) f.Owner = ElementTable.Owner[n];
    WriteRow(n, f);
  }
}

// A set may be rewritten at row when all its rows are rows of the table and the first is no member row.
bool RewritableAt(int64_t row, int rows) {
  if (!ElementTable.IsRef(row) || !ElementTable.IsRef(row + rows - 1)) return false;
  return ElementTable.Kind[static_cast<std::size_t>(row)] >= 200;
}

std::array<RowFields, 2> TwoRowSet(int32_t row1RefWhenElementView) {
  if (ElementViewMode()) {
    Reals lo{}, hi{};
    for (int i = 0; i < 7; ++i) {
      lo[static_cast<std::size_t>(i)] = OpeningParams[static_cast<std::size_t>(i)];
      hi[static_cast<std::size_t>(i)] = OpeningParams[static_cast<std::size_t>(i + 7)];
    }
    return {RowFields{TwoRowSetRef, WallTool, TypePreviewPick[0], PickedStorey, {}, lo},
            RowFields{row1RefWhenElementView, TypePreviewPick[1], TypePreviewPick[2], TypePreviewPick[3], {}, hi}};
  }
  return {RowFields{TwoRowSetRef, ProfileTool, Option(0), {}, {}, ParamsFrom(0)},
          RowFields{ProfileSide, Option(1), Option(2), Option(3), {}, ParamsFrom(7)}};
}

// The newest four-row set of a tool number in the current overlay's drawing chain; 0 when none.
int32_t NewestFourRowSet(int32_t tool) {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return 0;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  const int32_t first = OverlayTable.LineChainFirst[o];
  int32_t n = OverlayTable.LineChainLast[o];
  for (int64_t steps = 0; steps <= ElementTable.Capacity && ElementTable.IsRef(n); ++steps) {
    if (ElementTable.State[n] == StateDeleted && ElementTable.Kind[n] == ToolParamKind &&
        ElementTable.Ref[n] == FourRowSetRef && ElementTable.Param[n] == tool)
      return n;
    if (n == first) break;
    n = ElementTable.Link[n];
  }
  return 0;
}

bool IsSetHead(int64_t row, int32_t ref, int rows) {
  return ElementTable.IsRef(row) && ElementTable.IsRef(row + rows - 1) &&
         ElementTable.Kind[static_cast<std::size_t>(row)] == ToolParamKind &&
         ElementTable.Ref[static_cast<std::size_t>(row)] == ref;
}

void LoadParams(int32_t n, int first) {
  const Reals r = ReadReals(n);
  for (int i = 0; i < 7; ++i) SetParam(first + i, r[static_cast<std::size_t>(i)]);
}

// mode 1: option slot 2 goes to the open tool's options; mode 2: to the tool's saved table.
void LoadFourRowSet(int32_t n, int32_t mode) {
  const int tool = ProfileTool;
  SetToolFlag(ToolFlagsA, 0, tool, ElementTable.Owner[n]);
  LoadParams(n, 0);
  SetToolFlag(ToolFlagsA, 1, tool, ElementTable.Param[n + 1]);
  if (mode == 1) ProfileToolOptions[2] = ElementTable.Owner[n + 1];
  else SetToolFlag(ToolFlagsA, 2, tool, ElementTable.Owner[n + 1]);
  LoadParams(n + 1, 7);
  SetToolFlag(ToolFlagsA, 2, tool, ElementTable.Param[n + 2]);
  SetToolFlag(ToolFlagsA, 3, tool, ElementTable.Owner[n + 2]);
  SetToolFlag(ToolFlagsA, 4, tool, ElementTable.SubCode[n + 2]);
  LoadParams(n + 2, 14);
  const int32_t r3 = n + 3;
  SetToolFlag(ToolFlagsB, 0, tool, ElementTable.Ref[r3]);
  SetToolFlag(ToolFlagsC, 0, tool, ElementTable.Param[r3]);
  SetToolFlag(ToolFlagsB, 1, tool, ElementTable.Owner[r3]);
  const Reals r = ReadReals(r3);
  SetToolFlag(ToolFlagsC, 1, tool, r[0]);
  SetToolFlag(ToolFlagsB, 2, tool, r[1]);
  SetToolFlag(ToolFlagsC, 2, tool, r[2]);
  SetToolFlag(ToolFlagsB, 3, tool, r[3]);
  SetToolFlag(ToolFlagsC, 3, tool, r[4]);
  SetToolFlag(ToolFlagsB, 4, tool, r[5]);
  SetToolFlag(ToolFlagsC, 4, tool, r[6]);
}

// The extended set keeps no option slot 2 (its row 1 Owner is never written), so the open tool's
// slot 2 is left as it is.
void LoadExtendedSet(int32_t n) {
  const int tool = ProfileTool;
  SetToolFlag(ToolFlagsA, 5, tool, ElementTable.Owner[n]);
  LoadParams(n, 20);
  SetToolFlag(ToolFlagsA, 6, tool, ElementTable.Param[n + 1]);
  LoadParams(n + 1, 27);
  SetParam(34, ElementTable.X1[n + 2]);
  SetParam(35, ElementTable.Y1[n + 2]);
  SetToolFlag(ToolFlagsB, 5, tool, ElementTable.Ref[n + 3]);
  SetToolFlag(ToolFlagsC, 5, tool, ElementTable.Param[n + 3]);
  SetToolFlag(ToolFlagsB, 6, tool, ElementTable.Owner[n + 3]);
  SetToolFlag(ToolFlagsC, 6, tool, VbRound(ElementTable.X1[n + 3]));
}

void LoadTwoRowSet(int32_t n) {
  if (ElementViewMode()) {
    const int tool = WallTool >= 0 && WallTool <= WallToolPickTable::MaxTool ? WallTool : -1;
    const Reals lo = ReadReals(n), hi = ReadReals(n + 1);
    for (int i = 0; i < 7; ++i) {
      OpeningParams[static_cast<std::size_t>(i)] = lo[static_cast<std::size_t>(i)];
      OpeningParams[static_cast<std::size_t>(i + 7)] = hi[static_cast<std::size_t>(i)];
    }
    PickedStorey = ElementTable.SubCode[n];
    if (tool >= 0) {
      const int32_t c1 = ElementTable.Param[n + 1];
      WallToolPickChoice(0, tool) = static_cast<int16_t>(ElementTable.Owner[n]);
      WallToolPickChoice(1, tool) = static_cast<int16_t>(c1 > 3 ? 1 : c1);
      WallToolPickChoice(2, tool) = static_cast<int16_t>(ElementTable.Owner[n + 1]);
      WallToolPickChoice(3, tool) = static_cast<int16_t>(ElementTable.SubCode[n + 1]);
    }
    return;
  }
  const int tool = ProfileTool;
  SetToolFlag(ToolFlagsA, 0, tool, ElementTable.Owner[n]);
  LoadParams(n, 0);
  SetToolFlag(ToolFlagsA, 1, tool, ElementTable.Param[n + 1]);
  SetToolFlag(ToolFlagsA, 2, tool, ElementTable.Owner[n + 1]);
  SetToolFlag(ToolFlagsA, 3, tool, ElementTable.SubCode[n + 1]);
  LoadParams(n + 1, 7);
}

}  // namespace tool_param_records

void ToolParamRecordStoreOps(int32_t& row, int32_t& mode) {
  using namespace tool_param_records;
  switch (mode) {
    case 0: AppendSet(FourRowSet(), true); break;
    case 1: {
      if (!RewritableAt(row, 4)) return;
      const std::array<RowFields, 4> set = FourRowSet();
      for (int i = 0; i < 4; ++i) {
        UndoSaveRecord(row + i);
        RowFields f = set[static_cast<std::size_t>(i)];
        if (!f.SubCode) f.SubCode = ElementTable.SubCode[row + i];
        WriteRow(row + i, f);
      }
      break;
    }
    case 3: {
      const std::array<RowFields, 2> set = TwoRowSet(0);
      const int32_t n0 = AppendBlankRow();
      RowFields f0 = set[0];
      if (!f0.SubCode) f0.SubCode = ElementTable.SubCode[n0];
      WriteRow(n0, f0);
      const int32_t n1 = AppendBlankRow();
      RowFields f1 = set[1];
      if (ElementViewMode()) f1.Ref = ElementTable.Ref[n1];
      WriteRow(n1, f1);
      break;
    }
    case 4: {
      if (!RewritableAt(row, 2)) return;
      const std::array<RowFields, 2> set = TwoRowSet(0);
      UndoSaveRecord(row);
      WriteRow(row, set[0]);
      UndoSaveRecord(row + 1);
      WriteRow(row + 1, set[1]);
      break;
    }
    case 5: {
      // The member's inputs are the stored set its caller loaded; the tool opens on them.
      row = WallLoopIndex;
      ToolPrepareCalls.push_back({row, ProfileTool});
      if (ProfileReplayFlag == 0) WallFlag = 1;
      const ProfileToolProc tool = ProfileToolProcedure(ProfileTool);
      if (!tool) break;
      ClearProfileSketch();
      KeepFocusFlag = 1;
      DrawProfileToolSketch(1);
      int32_t ev = 0, inp = 0;
      float a = 0, b = 0;
      tool(ev, inp, a, b);
      KeepFocusFlag = 0;
      if (platform::Form* w = up::ProfilePanel().Window; w && w->Visible()) w->SetFocus();
      break;
    }
    case 6: {
      ToolPrepareCalls.push_back({row, ProfileTool, 6});
      const auto& t = ElementTable;
      const int32_t h = CurrentOwnerRecord;
      if (h > 0 && t.IsRef(h)) {
        if (ProfileSide == -1) {
          RafterRefX = ProfileBaseX - t.X2[h], RafterRefY = t.Y2[h];
          RafterStartX = ProfileBaseX - t.X1[h], RafterStartY = t.Y1[h];
          ProfilePitch = -t.Angle[h];
        } else {
          RafterRefX = t.X1[h] - ProfileBaseX, RafterRefY = t.Y1[h];
          RafterStartX = t.X2[h] - ProfileBaseX, RafterStartY = t.Y2[h];
          ProfilePitch = t.Angle[h];
        }
      }
      if (ProfileTool >= 0)
        for (int k = 0; k <= 3; ++k) ProfileToolOptions[static_cast<std::size_t>(k)] = ToolFlag(ToolFlagsA, k, ProfileTool);
      break;
    }
    default: break;
  }
}

void ToolParamRecordLoadOps(int32_t& arg, int32_t& mode) {
  using namespace tool_param_records;
  switch (mode) {
    case 1:
    case 4: {
      const int32_t n = NewestFourRowSet(arg);
      if (n == 0 || !ElementTable.IsRef(static_cast<int64_t>(n) + 3)) return;
      if (mode == 1) LoadFourRowSet(n, 1);
      else LoadExtendedSet(n);
      mode = 0;
      break;
    }
    case 2:
      if (!IsSetHead(arg, FourRowSetRef, 4)) {
        OpCode = 1;
        return;
      }
      LoadFourRowSet(arg, 2);
      mode = 0;
      break;
    case 3:
      if (!IsSetHead(arg, TwoRowSetRef, 2)) {
        OpCode = 1;
        return;
      }
      LoadTwoRowSet(arg);
      mode = 0;
      break;
    case 5: AppendSet(ExtendedSet(), false); break;
    default: break;
  }
}

void FindProfileRecordOfKind(int32_t& kind, int32_t& result) {
  if (CurrentOverlay < 2 || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  result = 0;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  int32_t n = OverlayTable.MemberChainHead[o];
  if (n == 0) return;
  const int32_t tail = OverlayTable.MemberChainTail[o];
  for (int64_t steps = 0; steps <= ElementTable.Capacity && ElementTable.IsRef(n); ++steps) {
    if (ElementTable.Kind[n] == kind && IsLiveState(ElementTable.State[n]) && ElementTable.Owner[n] == CurrentRefRecord)
      result = n;
    if (n == tail) break;
    n = ElementTable.Link[n];
  }
}

}  // namespace vovida
