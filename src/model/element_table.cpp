#include "model/element_table.h"

#include <algorithm>
#include <cmath>

#include "model/dimension_ops.h"
#include "model/number_width.h"
#include "model/edit_steps.h"
#include "model/model_changes.h"
#include "model/settings_matrix.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {

namespace element_table_detail {

template <class Column>
void ResizeColumn(Column& column, int32_t capacity) {
  column.resize(static_cast<size_t>(capacity) + 1);
}

// Moves rows first..last of the fifteen saved columns up by d, keeping each row's contents. Links
// that point into [zoneFirst, zoneLast] move with them.
void MoveRowsUp(int32_t first, int32_t last, int32_t d, int32_t zoneFirst, int32_t zoneLast) {
  auto& t = ElementTable;
  auto move = [&](auto& column) {
    std::copy_backward(column.begin() + first, column.begin() + last + 1, column.begin() + last + 1 + d);
  };
  move(t.X1); move(t.Y1); move(t.Z1); move(t.X2); move(t.Y2); move(t.Z2); move(t.Angle);
  move(t.Param); move(t.Kind); move(t.Owner); move(t.Link); move(t.SubCode); move(t.Code);
  move(t.State); move(t.Ref);
  for (int32_t r = first + d; r <= last + d; ++r) {
    const int32_t link = t.Link[r];
    if (link >= zoneFirst && link <= zoneLast) t.Link[r] = link + d;
  }
}

}  // namespace element_table_detail

void ElementTableColumns::ResizeColumns(int32_t capacity) {
  using element_table_detail::ResizeColumn;
  // Room for every column first: when memory runs out on the way the exception leaves every
  // column, the capacity and the rows as they were, instead of a table of unequal columns.
  const auto n = static_cast<size_t>(capacity) + 1;
  X1.reserve(n); Y1.reserve(n); Z1.reserve(n); X2.reserve(n); Y2.reserve(n); Z2.reserve(n); Angle.reserve(n);
  Param.reserve(n); Kind.reserve(n); Owner.reserve(n); Link.reserve(n); SubCode.reserve(n); Code.reserve(n);
  State.reserve(n); Ref.reserve(n); Mark.reserve(n); Mark2.reserve(n); Mark3.reserve(n); Mark4.reserve(n);
  Flag.reserve(n);
  ResizeColumn(X1, capacity); ResizeColumn(Y1, capacity); ResizeColumn(Z1, capacity);
  ResizeColumn(X2, capacity); ResizeColumn(Y2, capacity); ResizeColumn(Z2, capacity);
  ResizeColumn(Angle, capacity);
  ResizeColumn(Param, capacity); ResizeColumn(Kind, capacity); ResizeColumn(Owner, capacity);
  ResizeColumn(Link, capacity); ResizeColumn(SubCode, capacity); ResizeColumn(Code, capacity);
  ResizeColumn(State, capacity); ResizeColumn(Ref, capacity);
  ResizeColumn(Mark, capacity); ResizeColumn(Mark2, capacity); ResizeColumn(Mark3, capacity);
  ResizeColumn(Mark4, capacity); ResizeColumn(Flag, capacity);
  Capacity = capacity;
}

void OverlayTableColumns::Clear() {
  for (auto* c : {&ViewX1, &ViewY1, &ViewX2, &ViewY2}) c->assign(Size + 1, 0.0f);
  for (auto* c : {&RefA, &RefB, &MemberChainTail, &MemberChainHead, &MemberChainAnchor, &LineChainFirst,
                  &LineChainLast, &LineChainAnchor})
    c->assign(Size + 1, 0);
}

int32_t ReduceStyleNumber(int32_t style) {
  if (style > 199) style -= 200;
  if (style > 99) style -= 100;
  return style;
}

int32_t ConvertPlainLineStyle(int32_t style) {
  if (SettingsMatrix(8, 1) > 0) {
    if (style == 8) return 0;
  } else if (style == 0) {
    return 8;
  }
  return style;
}

void DecodeRowCode(double code, int32_t& ref, int32_t& subCode) {
  double rest = code;
  double a = VbRound(rest / 1000);
  rest -= 1000 * a;
  const double b = VbRound(rest / 100);
  rest -= 100 * b;
  if (a == 0) a = 1;
  ref = VbRoundInt32(10 * b + a);
  subCode = VbRoundInt32(rest);
}

void NormaliseArcAngles(double& a1, double& a2) {
  for (double* a : {&a1, &a2}) {
    if (*a > 360) *a -= 360;
    if (*a < 0) *a += 360;
  }
  if (std::fabs(a1) < 0.001 && std::fabs(a2) < 0.001) {
    a1 = 0;
    a2 = 360;
  }
}

int32_t StoreyCodePart(int32_t storey) {
  if (storey == 1) return 200;
  if (storey == 2) return 100;
  return storey * 100;
}

void GrowElementTableTo(int32_t capacity) {
  auto& t = ElementTable;
  const int32_t c0 = t.Capacity;
  // The table only grows: a smaller or equal capacity would cut off the zones.
  if (capacity <= c0) return;
  const int32_t d = capacity - c0;
  const int32_t s0 = c0 - t.ScratchSize - UpperZoneRows;
  t.ResizeColumns(capacity);

  // Upper zone first: the scratch zone moves into its old place.
  const int32_t upperFirst = c0 - UpperZoneRows + 1;
  if (t.UpperZoneEnd > c0 - UpperZoneRows || t.UpperZoneEnd2 > c0 - UpperZoneRows) {
    const int32_t last = std::clamp(t.UpperZoneNext, upperFirst - 1, c0);
    if (last >= upperFirst) element_table_detail::MoveRowsUp(upperFirst, last, d, upperFirst, c0);
    t.UpperZoneNext += d;
    for (int32_t* mark : {&t.UpperZoneEnd, &t.UpperZoneLast, &t.UpperZoneEnd2, &t.UpperZoneLineLast})
      if (*mark > 0) *mark += d;
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, d, 1011);
  }

  if (t.ScratchSize >= 1 && t.ScratchEnd >= 1 && t.ScratchEnd > s0) {
    const int32_t last = std::min(t.ScratchEnd, c0 - UpperZoneRows);
    element_table_detail::MoveRowsUp(s0 + 1, last, d, s0 + 1, c0 - UpperZoneRows);
    t.ScratchEnd += d;
    t.ScratchNext = t.ScratchEnd;
    t.ScratchLast = t.ScratchEnd;
  }
}

void GrowElementTableStep() {
  const auto& t = ElementTable;
  const int32_t step = t.Capacity < t.ScratchSize + 200000 ? 20000 : 50000;
  GrowElementTableTo(t.Capacity + step);
}

void EnsureAppendRoom() {
  // One step is always enough for an append; the loop covers a count raised from outside.
  while (ElementTable.Capacity < static_cast<int64_t>(ElementTable.Count) + ElementTable.ScratchSize + 100200)
    GrowElementTableStep();
}

void NoteWorkOverlayStart() {
  const int32_t ov = CurrentOverlay;
  if ((ov == 169 || ov == 170) && OverlayTable.LineChainFirst[ov] == 0 && OverlayTable.MemberChainTail[ov] == 0 &&
      WorkOverlayStart == -1) {
    WorkOverlayStart = ElementTable.Count;
    if (up::EnsureKorVovida()) ElementTable.Count = std::max(ElementTable.Count, up::KorVovidaGetRecordCount());
  }
}

namespace element_table_detail {

void LinkDrawingRow(int32_t n) {
  const int32_t ov = CurrentOverlay;
  if (OverlayTable.LineChainFirst[ov] != 0) {
    ElementTable.Link[n] = OverlayTable.LineChainAnchor[ov];
  } else {
    OverlayTable.LineChainFirst[ov] = n;
  }
  OverlayTable.LineChainAnchor[ov] = n;
  OverlayTable.LineChainLast[ov] = n;
}

}  // namespace element_table_detail

// Points and angle of a new drawing row (kinds 226 and 243 ordered left to right, or bottom to top,
// with the plan angle computed; other kinds take the given angle).
void StoreDrawingRowPoints(int32_t n, float x1, float y1, float x2, float y2, float angle, int32_t kind) {
  auto& t = ElementTable;
  if (kind == 226 || kind == 243) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (std::fabs(x1 - x2) < 0.0001f && y2 < y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    angle = PointDistance(x1, y1, x2, y2) > 0.0001 ? static_cast<float>(SegmentAngle(x1, -y1, x2, -y2)) : 0.0f;
  }
  t.X1[n] = x1;
  t.Y1[n] = y1;
  t.X2[n] = x2;
  t.Y2[n] = y2;
  t.Angle[n] = angle;
}

void StoreDrawingRowKindColumns(int32_t n, float angleArg, float y2Arg, bool upperZone) {
  auto& t = ElementTable;
  auto W = [](float v) { return static_cast<int32_t>(NumberTextWidth(v, 0)); };
  auto W4 = [](float v) { return static_cast<int32_t>(NumberTextWidth(v, -4)); };
  auto N = [](double v) { return VbRoundInt32(v); };
  const int32_t kind = t.Kind[n];
  const float z1 = t.Z1[n], z2 = t.Z2[n], x2 = t.X2[n];
  int32_t param = 0, owner = 0;
  switch (kind) {
    case 201:
      param = W(z1);
      owner = N(angleArg);
      t.Z2[n] = t.X1[n];
      t.X1[n] = (t.X1[n] + t.X2[n]) / 2;
      t.Angle[n] = 0;
      break;
    case 257: case 273: case 274: case 278:
      if (upperZone) break;
      if (kind == 257) param = W(z1);
      else if (kind == 278) { param = N(x2); owner = N(x2 + 100.0); }
      else { param = W(z1); owner = N(y2Arg); }
      break;
    case 203: case 211: case 214: case 215: case 218: case 219: case 232: case 237: case 244: case 245:
    case 247: case 248:
      param = W(z1);
      break;
    case 230: case 233:
      param = W4(z1);
      break;
    case 204: case 221: case 234: case 250:
      param = W(z2);
      owner = N(x2);
      break;
    case 205: case 220: case 235: case 251:
      param = W(z1);
      owner = N(x2);
      break;
    case 206:
      param = N(x2);
      owner = N(x2 + 100.0);
      break;
    case 207:
      param = N(-x2 - W(z1));
      owner = N(-x2 - 100.0);
      break;
    case 208:
      param = N(x2 - W(z1) / 2.0);
      owner = N(x2);
      break;
    case 209: case 238: case 239: case 242:
      owner = N(x2);
      t.X2[n] = y2Arg;
      break;
    case 210: case 240:
      param = W(z1);
      owner = N(x2);
      t.X2[n] = y2Arg;
      break;
    case 212:
      param = W(z1);
      owner = W(z2);
      break;
    case 222:
      // Its label value is never given: the width stored is that of the number 0.
      param = W(0);
      owner = N(y2Arg);
      break;
    case 223: case 224:
      param = W(z2);
      owner = N(y2Arg);
      break;
    case 225: case 227:
      param = W(z1);
      owner = N(y2Arg);
      break;
    case 228:
      owner = N(y2Arg);
      break;
    case 226:
      if (upperZone) {
        param = W(z1);
        t.Z2[n] = 200;
      } else {
        t.Z2[n] = 0.1f;
        const float a = t.Angle[n];
        const float dx = static_cast<float>(-0.1 * SinDeg(a)), dy = static_cast<float>(0.1 * CosDeg(a));
        t.X1[n] += dx;
        t.X2[n] += dx;
        t.Y1[n] += dy;
        t.Y2[n] += dy;
      }
      break;
    case 243:
      param = W(z1);
      t.Z2[n] = 200;
      break;
    case 253:
      t.Angle[n] = 0;
      break;
    default:
      break;
  }
  t.Param[n] = param;
  t.Owner[n] = owner;
}

void AppendRecord(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                  float kind, int mode) {
  if (mode != 0 && mode != 1) return;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  auto& t = ElementTable;
  SuppressCheckpoint = false;
  NoteWorkOverlayStart();
  EnsureAppendRoom();
  const int32_t n = ++t.Count;
  if (mode == 0) {
    t.SubCode[n] = 0;
    t.Z1[n] = t.Z2[n] = 0;
    t.Kind[n] = ElementKind::PlanLine;
    t.X1[n] = t.Y1[n] = t.X2[n] = t.Y2[n] = 0;
    t.Angle[n] = 0;
    t.Ref[n] = CurrentRefRecord;
    t.Param[n] = t.Owner[n] = t.Code[n] = 0;
    t.State[n] = 0;
    element_table_detail::LinkDrawingRow(n);
    return;
  }
  t.State[n] = StateShown;
  t.SubCode[n] = ConvertPlainLineStyle(ReduceStyleNumber(VbRoundInt32(style)));
  t.Z1[n] = z1;
  t.Z2[n] = z2;
  t.Code[n] = CurrentDrawingLayer * 1000 + StoreyCodePart(CurrentStorey);
  const int32_t k = VbRoundInt32(kind);
  t.Kind[n] = k;
  t.Ref[n] = (OwnerFromFillIndex == 1 && FillIndex > 0 && CurrentOverlay == 2 && PlanMode == 1) ? FillIndex
                                                                                                : CurrentRefRecord;
  t.Param[n] = 0;
  t.Owner[n] = 0;
  DrawnCount = 0;
  if (CurrentOverlay == 2) TextScale = 0;
  NoteModelChange(n);
  StoreDrawingRowPoints(n, x1, y1, x2, y2, angle, k);
  element_table_detail::LinkDrawingRow(n);
  StoreDrawingRowKindColumns(n, angle, y2, false);
  if (SettingsMatrix(7, 31) > 0) DimensionOps(angle, n, 80);
}

int32_t TakeFreeOverlay() {
  for (int32_t o = 3; o <= OverlayTableColumns::Size; ++o) {
    if (o >= 168 && o <= 170) continue;
    if (OverlayTable.MemberChainTail[o] != 0) continue;
    OverlayTable.MemberChainTail[o] = OverlayTable.MemberChainHead[o] = OverlayTable.MemberChainAnchor[o] = 0;
    OverlayTable.LineChainFirst[o] = OverlayTable.LineChainLast[o] = OverlayTable.LineChainAnchor[o] = 0;
    return o;
  }
  return 0;
}

void WriteProjectStartRows() {
  auto& t = ElementTable;
  t.Count = 0;
  for (int32_t o = 1; o <= OverlayTableColumns::Size; ++o) {
    OverlayTable.ViewX1[o] = OverlayTable.ViewY1[o] = OverlayTable.ViewX2[o] = OverlayTable.ViewY2[o] = 0;
    OverlayTable.MemberChainTail[o] = OverlayTable.MemberChainHead[o] = OverlayTable.MemberChainAnchor[o] = 0;
    OverlayTable.LineChainFirst[o] = OverlayTable.LineChainLast[o] = OverlayTable.LineChainAnchor[o] = 0;
  }
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 4, ElementKind::ReferencePoint, 1);
  t.Code[t.Count] = 3;
  const int32_t savedMode = WindowMode, savedTool = CurrentTool;
  WindowMode = 5;
  CurrentTool = 0;
  for (int i = 0; i < 2; ++i) {
    EditStepOps(0, 0, 0, 0.0001, 0, 1, 0, -1);
    const int32_t n = t.Count;
    t.Kind[n] = 1;
    t.State[n] = StateShown;
    t.Code[n] = 3;
  }
  WindowMode = savedMode;
  CurrentTool = savedTool;
}

void ResetElementTableState() {
  auto& t = ElementTable;
  // Fresh zeroed memory: the start size costs nothing until rows are written.
  for (auto* c : {&t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.Angle}) platform::ResetZeroColumn(*c, StartCapacity);
  for (auto* c : {&t.Param, &t.Kind, &t.Owner, &t.Link, &t.SubCode, &t.Code, &t.State, &t.Ref, &t.Mark, &t.Mark2,
                  &t.Mark3, &t.Mark4})
    platform::ResetZeroColumn(*c, StartCapacity);
  platform::ResetZeroColumn(t.Flag, StartCapacity);
  t.Capacity = StartCapacity;
  t.Count = 0;
  t.UpperZoneNext = t.UpperZoneEnd = t.UpperZoneLast = t.UpperZoneEnd2 = t.UpperZoneLineLast = 0;
  t.ScratchSize = t.ScratchNext = t.ScratchEnd = t.ScratchLast = t.ScratchEnd2 = 0;
  UpperZoneMinX = UpperZoneMaxX = UpperZoneMinY = UpperZoneMaxY = 0;
  OverlayTable.Clear();
  CurrentOverlay = 2;
  CurrentDrawingLayer = 0;
  CurrentRefRecord = 0;
  WorkOverlayStart = 0;
  FillIndex = 0;
  OwnerFromFillIndex = 0;
}

}  // namespace vovida
