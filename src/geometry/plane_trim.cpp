// The plane trim of lines and member ends (TrimLinesToPlane, by OpCode). Built: the plan geometry of
// the end trims, operation 15 (where the two long edges meet the target line or circle, moved by
// the trim distance) and operation 14 (the two new end points squared to the short or the long
// corner). The other operations are recorded in PendingTrimRequests until they are built.
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/plane_cut.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_upcalls.h"
#include "model/edit_steps.h"
#include "geometry/member_trim.h"
#include "geometry/trim_services.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace plane_trim {

// Operations 3 (the start end of the profile member OpArg1 moved from A = (OpArg2, OpArg3) to B =
// (OpArg4, OpArg5)) and 4 (its end end): the end's side row shown again, then the profile's eaves or
// ridge detail told, by the member's category and the sign of its angle.
void ProfileEndMoved(bool startEnd) {
  auto& t = ElementTable;
  const int32_t p = static_cast<int32_t>(std::lround(OpArg1));
  if (!t.IsRef(p) || !t.IsRef(p + 3)) return;
  const double ax = OpArg2, ay = OpArg3, bx = OpArg4, by = OpArg5;
  t.State[startEnd ? p + 3 : p + 1] = 1;
  if (std::fabs(ax - bx) <= 0.0001 || std::fabs(ay - by) <= 0.0001) return;
  const int32_t category = static_cast<int32_t>(std::lround(t.Param[p]));
  const bool rising = t.Angle[p] > 0;
  const float dx = static_cast<float>(startEnd ? ax - bx : bx - ax), dy = static_cast<float>(by - ay);
  if (category == 10) {
    // The profile tools use the segment list; its first twelve points are kept across the call.
    float keptX[13], keptY[13];
    for (int k = 1; k <= 12; ++k) keptX[k] = SegmentList.X1[k], keptY[k] = SegmentList.Y1[k];
    for (int k = 1; k <= 12; ++k) OutlineBuffer.X[k] = keptX[k], OutlineBuffer.Y[k] = keptY[k];
    if (startEnd == rising) {
      ProfileTrimCalls.push_back({1, dx, dy, p});
      up::ProfileEavesTrim(dx, dy, p);
    } else {
      ProfileTrimCalls.push_back({2, static_cast<float>(bx), static_cast<float>(by), p});
      up::ProfileRidgeTrim(static_cast<float>(bx), static_cast<float>(by), p);
      if (t.IsRef(p - 1)) {
        UndoSaveRecord(p - 1);
        (startEnd ? t.X1[p - 1] : t.X2[p - 1]) = static_cast<float>(bx);
      }
    }
    for (int k = 1; k <= 12; ++k) SegmentList.X1[k] = keptX[k], SegmentList.Y1[k] = keptY[k];
    return;
  }
  const bool eaves = startEnd ? (category == 13 && rising) || (category == 15 && !rising)
                              : (category == 15 && rising) || (category == 13 && !rising);
  if (eaves) {
    ProfileTrimCalls.push_back({1, dx, dy, p});
    up::ProfileEavesTrim(dx, dy, p);
  }
}

double Fold(double a) {
  if (a > 90) return a - 180;
  if (a <= -90) return a + 180;
  return a;
}

// Operation 15.
void TargetPoints() {
  auto& t = ElementTable;
  const double ax = OpArg1, ay = OpArg2, bx = OpArg3, by = OpArg4, cx = OpArg7, cy = OpArg8;
  const int32_t target = WorkLong5;
  OpArg1 = 1;
  if (!t.IsRef(target)) return;
  const double d = SegmentAngle(ax, ay, bx, by);
  if (t.Kind[target] != 116) {
    const double a0 = t.Angle[target];
    if (std::fabs(Fold(d) - Fold(a0)) < 0.001) return;
    const double tx = t.X1[target] - ColourValue * SinDeg(a0), ty = t.Y1[target] - ColourValue * CosDeg(a0);
    int32_t parallel = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    IntersectLinesByAngle(ax, ay, d, tx, ty, a0, parallel, y1, x1);
    IntersectLinesByAngle(cx, cy, d, tx, ty, a0, parallel, y2, x2);
    if (parallel == 1) return;
    OpArg1 = 0;
    OpArg2 = static_cast<float>(x1), OpArg3 = static_cast<float>(y1);
    OpArg4 = static_cast<float>(x2), OpArg5 = static_cast<float>(y2);
    return;
  }
  const int32_t lineRow = t.Capacity, circleRow = t.Capacity - 1;
  auto putLine = [&](double px, double py) {
    t.X1[lineRow] = static_cast<float>(px), t.Y1[lineRow] = static_cast<float>(py);
    t.X2[lineRow] = static_cast<float>(px + CosDeg(d)), t.Y2[lineRow] = static_cast<float>(py - SinDeg(d));
    t.Angle[lineRow] = static_cast<float>(Fold(d));
    t.Kind[lineRow] = 1;
  };
  putLine(ax, ay);
  t.X1[circleRow] = t.X1[target], t.Y1[circleRow] = t.Y1[target];
  t.X2[circleRow] = t.X2[target], t.Y2[circleRow] = t.Y2[target];
  t.Angle[circleRow] = t.Angle[target] - ColourValue;
  t.Kind[circleRow] = 116;
  int32_t flag = 0;
  double x1 = 0, y1 = 0;
  DistancePointToRecordLine(lineRow, circleRow, flag, y1, x1);
  if (flag == 0) {
    OpArg2 = static_cast<float>(x1), OpArg3 = static_cast<float>(y1);
    putLine(cx, cy);
    double x2 = 0, y2 = 0;
    DistancePointToRecordLine(lineRow, circleRow, flag, y2, x2);
    OpArg4 = static_cast<float>(x2), OpArg5 = static_cast<float>(y2);
  }
  OpArg1 = static_cast<float>(flag);
  t.Kind[circleRow] = 0;
  t.Kind[lineRow] = 0;
}

// Operation 14.
void SquareCorner() {
  const bool shortCorner = TrimTargetText == UiText[3923];
  if (!shortCorner && TrimTargetText != UiText[3922]) return;
  const double kx = OpArg1 < OpArg2 ? OpPoint2X : OpPoint1X, ky = OpArg1 < OpArg2 ? OpPoint2Y : OpPoint1Y;
  double nx = OpPoint3X, ny = OpPoint3Y, mx = OpPoint4X, my = OpPoint4Y;
  const double len = PointDistance(nx, ny, kx, ky);
  if (len <= 0.0001) return;
  const double ux = (nx - kx) / len, uy = (ny - ky) / len;
  const double t = (mx - nx) * ux + (my - ny) * uy;
  if (std::fabs(t) <= 0.0001) return;
  if ((shortCorner && t < 0) || (!shortCorner && t > 0)) nx += t * ux, ny += t * uy;
  else mx -= t * ux, my -= t * uy;
  OpPoint3X = static_cast<float>(nx), OpPoint3Y = static_cast<float>(ny);
  OpPoint4X = static_cast<float>(mx), OpPoint4Y = static_cast<float>(my);
}

}  // namespace plane_trim

void TrimLinesToPlane() {
  switch (static_cast<int32_t>(OpCode)) {
    case 1: CutMemberEndAtPlane(); break;
    case 7: CentreMemberLabels(); break;
    case 2:
    case 13: up::TrimPlanePick(static_cast<int32_t>(OpCode)); break;
    case 3: plane_trim::ProfileEndMoved(true); break;
    case 4: plane_trim::ProfileEndMoved(false); break;
    case 14: plane_trim::SquareCorner(); break;
    case 15: plane_trim::TargetPoints(); break;
    default: PendingTrimRequests.push_back("TrimLinesToPlane " + std::to_string(static_cast<int>(OpCode))); break;
  }
}

}  // namespace vovida
