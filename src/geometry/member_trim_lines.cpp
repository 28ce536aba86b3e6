// The trim of drawing lines and line groups: the end of a plan, roof or construction line nearer the
// pick cut or extended to the target line (or moved), and the three parallel lines of a line group
// (kinds 140 and 142) with their end caps.
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/annotation_follow.h"
#include "geometry/line_geometry.h"
#include "geometry/member_end_trims.h"
#include "geometry/member_trim.h"
#include "geometry/member_trim_parts.h"
#include "geometry/trim_services.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace member_trim_lines {

bool Touches(int32_t r, double x, double y) {
  const auto& t = ElementTable;
  if (!t.IsRef(r)) return false;
  auto at = [&](double px, double py) { return std::fabs(px - x) <= 0.0001 && std::fabs(py - y) <= 0.0001; };
  return at(t.X1[r], t.Y1[r]) || at(t.X2[r], t.Y2[r]);
}

void SetLine(int32_t r, double x1, double y1, double x2, double y2, int32_t mode) {
  float ex = static_cast<float>(x2), ey = static_cast<float>(y2), kind = 1000;
  ChangeRecordLine(r, static_cast<float>(x1), static_cast<float>(y1), ex, ey, 1000, kind, mode);
}

void Group(float& pointBX, float& pointBY, int32_t& auxRecord, int32_t& memberRow, float& auxValue) {
  auto& t = ElementTable;
  EditRangeLast = memberRow;
  if (CurrentOverlay > 2) return;
  if (WorkLong5 > 0) auxRecord = WorkLong5;
  const double sx = t.X1[memberRow], sy = t.Y1[memberRow], ex = t.X2[memberRow], ey = t.Y2[memberRow];
  const bool startEnd = PointDistance(PickDX, PickDY, sx, sy) <= PointDistance(PickDX, PickDY, ex, ey);
  auxValue = startEnd ? 1.0f : 0.0f;
  const double cx = (startEnd ? sx : ex) - pointBX, cy = (startEnd ? sy : ey) - pointBY;
  if (t.Kind[memberRow] == 142) memberRow = t.IsRef(memberRow + 2) && t.Kind[memberRow + 2] == 140 ? memberRow + 2 : memberRow + 1;
  const int32_t g = memberRow;
  if (!t.IsRef(g) || !t.IsRef(g - 2) || !t.IsRef(g + 5)) return;
  const double px = startEnd ? t.X1[g] : t.X2[g], py = startEnd ? t.Y1[g] : t.Y2[g];
  if (auxRecord == 0) {
    const bool near = Touches(g + 2, px, py);
    for (int32_t cap : {near ? g + 2 : g + 5, near ? g + 4 : g + 3})
      SetLine(cap, t.X1[cap] - cx, t.Y1[cap] - cy, t.X2[cap] - cx, t.Y2[cap] - cy, 0);
    for (int32_t r : {g, g - 1, g - 2}) {
      if (startEnd) t.X1[r] -= static_cast<float>(cx), t.Y1[r] -= static_cast<float>(cy);
      else t.X2[r] -= static_cast<float>(cx), t.Y2[r] -= static_cast<float>(cy);
    }
  } else if (t.IsRef(auxRecord)) {
    double P[3][2];
    const int32_t rows[3] = {g, g - 1, g - 2};
    for (int i = 0; i < 3; ++i) {
      const int32_t r = rows[i];
      int32_t parallel = 0;
      IntersectLinesByAngle(t.X1[r], t.Y1[r], t.Angle[r], t.X1[auxRecord], t.Y1[auxRecord], t.Angle[auxRecord],
                            parallel, P[i][1], P[i][0]);
      if (parallel == 1) return;
    }
    const bool near = !Touches(g + 5, px, py);
    const int32_t first = startEnd ? (near ? g + 2 : g + 5) : (near ? g + 4 : g + 5);
    const int32_t second = startEnd ? (near ? g + 4 : g + 3) : (near ? g + 2 : g + 3);
    SetLine(first, P[0][0], P[0][1], P[1][0], P[1][1], 0);
    SetLine(second, P[1][0], P[1][1], P[2][0], P[2][1], 0);
    for (int i = 0; i < 3; ++i) {
      const int32_t r = rows[i];
      if (startEnd) SetLine(r, P[i][0], P[i][1], t.X2[r], t.Y2[r], i == 2 ? 3 : 0);
      else SetLine(r, t.X1[r], t.Y1[r], P[i][0], P[i][1], i == 2 ? 3 : 0);
    }
  }
  t.X1[g + 1] = (t.X1[g] + t.X2[g]) / 2;
  t.Y1[g + 1] = -(t.Y1[g] + t.Y2[g]) / 2;
}

void Single(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag, int32_t& auxRecord,
            int32_t& memberRow, float& auxValue) {
  auto& t = ElementTable;
  const int32_t r = memberRow;
  if (RecordList.Count < 1 || !t.IsRef(RecordList.C[1]) || std::fabs(t.Angle[r] - t.Angle[RecordList.C[1]]) > 0.001f)
    return;
  if (CurrentOverlay == 170 && (InsertMode == 10 || InsertMode == 19) && t.IsRef(t.Owner[r]) &&
      t.IsRow(static_cast<int64_t>(t.Owner[r]) + 1) && t.Kind[t.Owner[r] + 1] == -1) {
    OpCode = 5;
    OpArg1 = static_cast<float>(r), OpArg2 = pointAX, OpArg3 = pointAY;
    TrimMemberEnds();
    return;
  }
  const int32_t kind = t.Kind[r];
  if (WorkLong12 > 0 && (kind == 2 || kind == 118 || kind == 117 ||
                         (kind >= 5 && kind <= 8 && (t.Ref[r] == 31 || t.Ref[r] == 0 || t.Ref[r] == 1)))) {
    int32_t mode = 2;
    TrimRoofFace(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
    return;
  }
  const double sx = t.X1[r], sy = t.Y1[r], ex = t.X2[r], ey = t.Y2[r];
  const bool startEnd = PointDistance(PickDX, PickDY, sx, sy) <= PointDistance(PickDX, PickDY, ex, ey);
  const double ox = startEnd ? sx : ex, oy = startEnd ? sy : ey;
  double nx = ox, ny = oy;
  if (WorkLong5 != 0 && t.IsRef(WorkLong5)) {
    statusFlag = 0;
    if (!TrimTargetPoint(WorkLong5, sx, sy, SegmentAngle(sx, sy, ex, ey), nx, ny)) {
      statusFlag = 1;
      return;
    }
    if (startEnd) SetLine(r, nx, ny, ex, ey, -1);
    else SetLine(r, sx, sy, nx, ny, -1);
    const int32_t target = WorkLong5;
    if (TrimBothAsCorner == 1 && target > 3) {
      // "Beide als Eck": the target's end nearer the mouse is moved to the corner as well.
      const double mx = (Mouse3DX - ScreenRefX) / ViewScale + ViewOriginX;
      const double my = (Mouse3DY - ScreenRefY) / ViewScale + ViewOriginY;
      const bool first = PointDistance(mx, my, t.X1[target], t.Y1[target]) <= PointDistance(mx, my, t.X2[target], t.Y2[target]);
      const double tx = first ? t.X1[target] : t.X2[target], ty = first ? t.Y1[target] : t.Y2[target];
      if (PointDistance(tx, ty, nx, ny) > 0.001) {
        if (first) SetLine(target, nx, ny, t.X2[target], t.Y2[target], -1);
        else SetLine(target, t.X1[target], t.Y1[target], nx, ny, -1);
      }
    }
  } else {
    nx = ox + pointAX, ny = oy - pointAY;
    if (startEnd) SetLine(r, nx, ny, ex, ey, -1);
    else SetLine(r, sx, sy, nx, ny, -1);
  }
  EditRangeFirst = t.Capacity - 1;
  MoveCornerRecords(ox, oy, nx, ny);
  if (((t.Kind[r] >= 5 && t.Kind[r] <= 9) || t.Kind[r] == 77) && t.Owner[r] != 0) FlagLinkedRecordSides(r, r);
}

}  // namespace member_trim_lines

void TrimLineOrGroup(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                     int32_t& auxRecord, int32_t& memberRow, float& auxValue) {
  const auto& t = ElementTable;
  if (!t.IsRef(memberRow)) return;
  if (t.Kind[memberRow] == 140 || t.Kind[memberRow] == 142)
    member_trim_lines::Group(pointBX, pointBY, auxRecord, memberRow, auxValue);
  else
    member_trim_lines::Single(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue);
}

}  // namespace vovida
