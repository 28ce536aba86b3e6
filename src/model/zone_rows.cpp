#include "model/zone_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "state/command_state.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {

namespace zone_rows_detail {

bool UpperZoneEmpty() { return ElementTable.UpperZoneEnd == 0 && ElementTable.UpperZoneEnd2 == 0; }

// The overlay whose chains zone rows hang on; 0 when the current overlay is out of range.
int32_t ZoneOverlay() { return OverlayTableColumns::IsOverlay(CurrentOverlay) ? CurrentOverlay : 0; }

void NoteRedrawState() {
  DrawnCount = 0;
  if (CurrentOverlay == 2) TextScale = 0;
}

// Writes a zone member row u. Returns false (nothing written) for a segment longer than 100.
// For arcs the centre counts as both points for the extents.
bool WriteZoneMemberGeometry(int32_t u, double& x1, double& y1, double& x2, double& y2, double kind) {
  auto& t = ElementTable;
  if (kind == 116) {
    NormaliseArcAngles(x2, y2);
    t.Angle[u] = OpArg1;
    t.State[u] = StateShown;
    t.X1[u] = static_cast<float>(x1);
    t.Y1[u] = static_cast<float>(y1);
    t.X2[u] = static_cast<float>(x2);
    t.Y2[u] = static_cast<float>(y2);
    t.Z1[u] = t.Z2[u] = 0;
    return true;
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    RowPointsSwapped = 1;
  }
  if (std::fabs(x1 - x2) < 0.0001 && y2 > y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    RowPointsSwapped = RowPointsSwapped == 1 ? 0 : 1;
  }
  const double len = PointDistance(x1, y1, x2, y2);
  t.Angle[u] = len > 0.0001 ? static_cast<float>(SegmentAngle(x1, y1, x2, y2)) : 0.0f;
  NoteRedrawState();
  t.X1[u] = static_cast<float>(x1);
  t.Y1[u] = static_cast<float>(y1);
  t.X2[u] = static_cast<float>(x2);
  t.Y2[u] = static_cast<float>(y2);
  return true;
}

void WriteZoneMemberColumns(int32_t u, double code, double kind) {
  auto& t = ElementTable;
  DecodeZoneCode(code, t.Ref[u], t.SubCode[u]);
  const int32_t k = VbRoundInt32(kind);
  t.Kind[u] = k == 0 ? 1 : k;
  t.State[u] = StateShown;
  t.Owner[u] = CurrentRefRecord;
}

int32_t ModeDigit(int32_t mode) { return mode == -1 ? 1 : (mode > 0 ? 2 : 0); }

bool Near(float a, float b) { return std::fabs(a - b) < 0.0001f; }
bool SamePoint(float ax, float ay, float bx, float by) { return Near(ax, bx) && Near(ay, by); }

// Tens of the code of upper-zone member row u: at which end of row u - 1 it joins.
int32_t JointTens(int32_t u) {
  const auto& t = ElementTable;
  const int32_t p = u - 1;
  if (p < 1 || t.Link[u] != p) return 0;
  if (t.Ref[p] != t.Ref[u] || t.SubCode[p] != t.SubCode[u]) return 0;
  if (VbInt(t.Kind[p] / 10.0) != VbInt(t.Kind[u] / 10.0)) return 0;
  const int32_t tens = static_cast<int32_t>(VbInt(t.Code[p] / 10.0)) % 10;
  const float nx1 = t.X1[u], ny1 = t.Y1[u], nx2 = t.X2[u], ny2 = t.Y2[u];
  if (tens == 0) {
    int32_t result = 0, end = 0;
    if (SamePoint(nx2, ny2, t.X1[p], t.Y1[p])) {
      result = 1, end = 1;
    } else if (SamePoint(nx1, ny1, t.X1[p], t.Y1[p])) {
      result = 1, end = 2;
    } else if (SamePoint(nx2, ny2, t.X2[p], t.Y2[p])) {
      result = 2, end = 1;
    } else if (SamePoint(nx1, ny1, t.X2[p], t.Y2[p])) {
      result = 2, end = 2;
    }
    if (result != 0) {
      UpperZoneJointEnd = end;
      UpperZoneJointRow = p;
    }
    return result;
  }
  if (tens != 1 && tens != 2) return 0;
  const float fx = UpperZoneJointEnd == 1 ? t.X1[p] : t.X2[p];
  const float fy = UpperZoneJointEnd == 1 ? t.Y1[p] : t.Y2[p];
  const int32_t remembered = UpperZoneJointEnd;
  if (SamePoint(nx2, ny2, fx, fy)) {
    UpperZoneJointEnd = 1;
    UpperZoneJointRow = p;
    return remembered;
  }
  if (SamePoint(nx1, ny1, fx, fy)) {
    UpperZoneJointEnd = 2;
    UpperZoneJointRow = p;
    return remembered;
  }
  return 0;
}

void AppendUpperZoneMemberRow(double x1, double y1, double x2, double y2, double code, double kind, int32_t op) {
  auto& t = ElementTable;
  if (kind > 199) return;
  if (UpperZoneEmpty()) t.UpperZoneNext = t.Capacity - UpperZoneRows;
  if (t.UpperZoneNext > t.Capacity - 20) return;
  if (kind != 116 && PointDistance(x1, y1, x2, y2) > 100) return;
  const int32_t u = ++t.UpperZoneNext;
  WriteZoneMemberGeometry(u, x1, y1, x2, y2, kind);
  WriteZoneMemberColumns(u, code, kind);
  const float ex1 = t.X1[u], ey1 = t.Y1[u];
  const float ex2 = kind == 116 ? ex1 : t.X2[u], ey2 = kind == 116 ? ey1 : t.Y2[u];
  if (t.UpperZoneEnd != 0) {
    t.Link[u] = t.UpperZoneLast;
  } else {
    UpperZoneMinX = ex1;
    UpperZoneMaxX = ex2;
    UpperZoneMinY = std::min(ey1, ey2);
    UpperZoneMaxY = std::max(ey1, ey2);
    const int32_t ov = ZoneOverlay();
    t.Link[u] = ov ? OverlayTable.MemberChainTail[ov] : 0;
  }
  t.UpperZoneLast = t.UpperZoneEnd = u;
  const int32_t tens = JointTens(u);
  t.Code[u] = CurrentDrawingLayer * 1000 + StoreyCodePart(CurrentStorey) + 10 * tens + ModeDigit(op);
  UpperZoneMinX = std::min(UpperZoneMinX, ex1);
  UpperZoneMaxX = std::max(UpperZoneMaxX, ex2);
  UpperZoneMinY = std::min(UpperZoneMinY, std::min(ey1, ey2));
  UpperZoneMaxY = std::max(UpperZoneMaxY, std::max(ey1, ey2));
}

}  // namespace zone_rows_detail

void DecodeZoneCode(double code, int32_t& ref, int32_t& subCode) {
  double a = VbRound(code / 1000);
  double rest = code - 1000 * a;
  const double b = VbRound(rest / 100);
  rest -= 100 * b;
  if (a == 0 || b > 1) a = 1;
  ref = VbRoundInt32(10 * b + a);
  subCode = VbRoundInt32(rest);
}

void AppendUpperZoneRecord(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                           float kind) {
  using namespace zone_rows_detail;
  auto& t = ElementTable;
  if (kind < 199) return;
  // An empty zone restarts at its first row before the fullness test, so that marks left high by
  // an earlier fill never refuse rows to an empty zone.
  if (UpperZoneEmpty()) {
    t.UpperZoneNext = t.Capacity - UpperZoneRows;
    UpperZoneMinX = x1;
    UpperZoneMaxX = x2;
    UpperZoneMinY = UpperZoneMaxY = -y1;
  }
  if (t.UpperZoneNext > t.Capacity - 20) return;
  const int32_t u = ++t.UpperZoneNext;
  t.State[u] = StateShown;
  t.SubCode[u] = ConvertPlainLineStyle(ReduceStyleNumber(VbRoundInt32(style)));
  t.Z1[u] = z1;
  t.Z2[u] = z2;
  t.Code[u] = CurrentDrawingLayer * 1000 + StoreyCodePart(CurrentStorey);
  const int32_t k = VbRoundInt32(kind);
  t.Kind[u] = k;
  t.Ref[u] = CurrentRefRecord;
  t.Param[u] = t.Owner[u] = 0;
  t.Angle[u] = 0;
  NoteRedrawState();
  StoreDrawingRowPoints(u, x1, y1, x2, y2, angle, k);
  if (t.UpperZoneEnd2 != 0) {
    t.Link[u] = t.UpperZoneLineLast;
  } else {
    const int32_t ov = ZoneOverlay();
    t.Link[u] = ov ? OverlayTable.LineChainFirst[ov] : 0;
  }
  t.UpperZoneLineLast = t.UpperZoneEnd2 = u;
  StoreDrawingRowKindColumns(u, angle, y2, true);
  if (SettingsMatrix(7, 31) > 0) DimensionOps(angle, u, 80);
}

void UpperZoneRowOps(double x1, double y1, double x2, double y2, double code, double kind, double offset,
                     int32_t op) {
  auto& t = ElementTable;
  auto& s = UpperZoneSavedMarks;
  switch (op) {
    case 1000:
      s = {t.UpperZoneNext, t.UpperZoneEnd, t.UpperZoneLast, t.UpperZoneEnd2, t.UpperZoneLineLast};
      return;
    case 999:
      t.UpperZoneNext = s.Next;
      t.UpperZoneEnd = s.End;
      t.UpperZoneLast = s.Last;
      t.UpperZoneEnd2 = s.End2;
      t.UpperZoneLineLast = s.LineLast;
      return;
    case 1011: {
      const int32_t d = VbRoundInt32(offset);
      for (int32_t* mark : {&s.Next, &s.End, &s.Last, &s.End2, &s.LineLast})
        if (*mark > 0) *mark += d;
      return;
    }
    default:
      zone_rows_detail::AppendUpperZoneMemberRow(x1, y1, x2, y2, code, kind, op);
  }
}

void AppendScratchRecord(double x1, double y1, double x2, double y2, double code, double kind, double unused,
                         int32_t mode) {
  using namespace zone_rows_detail;
  auto& t = ElementTable;
  if (kind > 199) return;
  if (t.ScratchEnd == 0 && t.ScratchEnd2 == 0) t.ScratchNext = t.Capacity - t.ScratchSize - UpperZoneRows;
  if (t.ScratchNext > t.Capacity - 100020) return;
  if (kind != 116) {
    RowPointsSwapped = 0;
    if (PointDistance(x1, y1, x2, y2) > 100) return;
  }
  const int32_t s = ++t.ScratchNext;
  WriteZoneMemberGeometry(s, x1, y1, x2, y2, kind);
  WriteZoneMemberColumns(s, code, kind);
  if (t.ScratchEnd != 0) {
    t.Link[s] = t.ScratchLast;
  } else {
    const int32_t ov = ZoneOverlay();
    t.Link[s] = ov ? OverlayTable.MemberChainTail[ov] : 0;
  }
  t.ScratchLast = t.ScratchEnd = s;
  t.Code[s] = CurrentDrawingLayer * 1000 + StoreyCodePart(CurrentStorey) + ModeDigit(mode);
}

void ResetZoneRowsState() {
  UpperZoneSavedMarks = {};
  UpperZoneJointEnd = 0;
  UpperZoneJointRow = 0;
}

}  // namespace vovida
