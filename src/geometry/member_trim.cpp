#include "geometry/member_trim.h"

#include <cmath>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/annotation_follow.h"
#include "geometry/change_member.h"
#include "geometry/line_geometry.h"
#include "geometry/member_end_trims.h"
#include "geometry/member_frame.h"
#include "geometry/member_trim_parts.h"
#include "geometry/trim_services.h"
#include "geometry/trim_upcalls.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace member_trim {

constexpr double Pi = 3.14159265358979323846;

void Warn(int text) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[3391]); }

bool IsMemberHead(int32_t row) {
  const auto& t = ElementTable;
  return row >= 1 && row + 1 <= t.Capacity && t.Kind[row + 1] == -1;
}

bool HasAxisRow(int32_t head) { return head >= 7 && ElementTable.Kind[head - 6] == 271; }

bool IsVerticalInPlan(int32_t head) {
  const auto& t = ElementTable;
  return std::fabs(t.X1[head] - t.X2[head]) <= 0.001 && std::fabs(t.Y1[head] - t.Y2[head]) <= 0.001;
}

bool IsElementFaceText(const std::string& s) {
  return s == UiText[2872] || s == UiText[2932] || s == UiText[2933] || s == UiText[2934];
}

// The intersection of the line through (px, py) at the direction angle a with the target row,
// moved across itself by the distance d (a straight line) or with its radius reduced by d (a
// circle, kind 116: the point nearer the pick point). False when there is none.
bool IntersectTarget(int32_t target, double d, double px, double py, double a, double& x, double& y) {
  const auto& t = ElementTable;
  if (t.Kind[target] == 116) {
    const double cx = t.X1[target], cy = t.Y1[target], r = t.Angle[target] - d;
    if (r <= 0) return false;
    // Plan direction of the angle a.
    const double ux = CosDeg(a), uy = -SinDeg(a);
    const double fx = px - cx, fy = py - cy;
    const double b = fx * ux + fy * uy, c = fx * fx + fy * fy - r * r, disc = b * b - c;
    if (disc < 0) return false;
    const double s1 = -b - std::sqrt(disc), s2 = -b + std::sqrt(disc);
    const double x1 = px + s1 * ux, y1 = py + s1 * uy, x2 = px + s2 * ux, y2 = py + s2 * uy;
    const bool first = PointDistance(x1, y1, PickDX, PickDY) <= PointDistance(x2, y2, PickDX, PickDY);
    x = first ? x1 : x2;
    y = first ? y1 : y2;
    return true;
  }
  const double ta = t.Angle[target];
  const double tx = t.X1[target] - d * SinDeg(ta), ty = t.Y1[target] - d * CosDeg(ta);
  int32_t parallel = 0;
  double rx = 0, ry = 0;
  IntersectLinesByAngle(px, py, a, tx, ty, ta, parallel, ry, rx);
  if (parallel == 1) return false;
  x = rx;
  y = ry;
  return true;
}

// Moves the drawing records that hang at the old point (x, y) to (nx, ny).
void FollowCorner(double x, double y, double nx, double ny) {
  auto& t = ElementTable;
  int32_t scratch = t.Capacity - 1;
  t.X1[scratch] = t.X2[scratch] = static_cast<float>(x);
  t.Y1[scratch] = t.Y2[scratch] = static_cast<float>(y);
  UpdateAttachedAnnotations(scratch, 1, nx - x, y - ny);
}

// A timber member trimmed to the target line WorkLong5 or moved by (dx, -dy).
void TrimMemberToLine(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                      int32_t& auxRecord, int32_t& memberRow, float& auxValue) {
  auto& t = ElementTable;
  int32_t row = memberRow;
  if (IsVerticalInPlan(row)) {
    Warn(2144);
    return;
  }
  if (RecordList.Count < 1 || RecordList.C.size() < 2) return;
  const int32_t marked = RecordList.C[1];
  if (!t.IsRef(marked) || std::fabs(t.Angle[row] - t.Angle[marked]) > 0.001f || t.Kind[row] == 115) return;
  const bool secondDirection = TrimOptionChosen[2] == 1 || TrimOptionChosen[3] == 1;
  const bool endCuts = std::fabs(t.Z2[row - 3]) >= 0.001f;
  if (endCuts && !secondDirection) {
    // Members whose ends are cut keep their cut offsets: their ends are rebuilt by the end
    // geometry, which the trim does not reach yet.
    PendingTrimRequests.push_back("TrimMembersToTarget 1 end cuts");
    return;
  }
  if (secondDirection && !HasAxisRow(row)) {
    CreateMemberArgs rebuild;
    rebuild.Result = Create3DMode;
    MemberFrameArgs pre;
    pre.Row = row;
    GetMemberFrame(pre);
    ChangeMember(row, rebuild);
    if (rebuild.Result > 0 && rebuild.Result < t.Capacity - 10) row = memberRow = rebuild.Result;
    KeepProcessingsFlag = 1;
  }
  MemberFrameArgs f;
  f.Row = row;
  f.Status = EndFaceMode;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return;
  const double sx = f.A0X, sy = f.A0Y, sz = f.A0Z, ex = f.A1X, ey = f.A1Y, ez = f.A1Z;
  const double dS = PointDistance(PickDX, PickDY, sx, sy), dE = PointDistance(PickDX, PickDY, ex, ey);
  const double a = SegmentAngle(sx, sy, ex, ey);
  const double c = CosDeg(-a), s = SinDeg(-a);
  const double length = (ex - sx) * c + (ey - sy) * s;
  const bool startEnd = dS < dE;
  // The opposite plan edge at the trimmed end.
  const double ox = startEnd ? f.B0X : f.B1X, oy = startEnd ? f.B0Y : f.B1Y;
  const double oldX = startEnd ? sx : ex, oldY = startEnd ? sy : ey;

  CreateMemberArgs m = MemberArgsFromFrame(f);

  if (WorkLong5 != 0 && t.IsRef(WorkLong5)) {
    const int32_t target = WorkLong5;
    double nx = 0, ny = 0, mx = 0, my = 0;
    if (!IntersectTarget(target, ColourValue, sx, sy, a, nx, ny)) {
      statusFlag = 1;
      return;
    }
    if (!IntersectTarget(target, ColourValue, startEnd ? f.B0X : f.B1X, startEnd ? f.B0Y : f.B1Y, a, mx, my)) {
      statusFlag = 1;
      return;
    }
    if (std::fabs(ColourValue) > 0.001f) {
      double n2x = 0, n2y = 0, m2x = 0, m2y = 0;
      if (IntersectTarget(target, -ColourValue, sx, sy, a, n2x, n2y) &&
          IntersectTarget(target, -ColourValue, ox, oy, a, m2x, m2y)) {
        const double d = DimensionValues[1];
        const double ux = CosDeg(d), uy = -SinDeg(d);
        const double p = (nx - PickDX) * ux + (ny - PickDY) * uy;
        const double q = (n2x - PickDX) * ux + (n2y - PickDY) * uy;
        const bool second = p > q ? ColourValue < 0 : ColourValue > 0;
        if (second) nx = n2x, ny = n2y, mx = m2x, my = m2y;
      }
    }
    if (TrimTargetText == UiText[3923] || TrimTargetText == UiText[3922]) {
      OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
      OpPoint2X = static_cast<float>(ex), OpPoint2Y = static_cast<float>(ey);
      OpPoint3X = static_cast<float>(nx), OpPoint3Y = static_cast<float>(ny);
      OpPoint4X = static_cast<float>(mx), OpPoint4Y = static_cast<float>(my);
      OpArg1 = static_cast<float>(dS), OpArg2 = static_cast<float>(dE);
      OpCode = 14;
      TrimLinesToPlane();
      nx = OpPoint3X, ny = OpPoint3Y, mx = OpPoint4X, my = OpPoint4Y;
    }
    if (length > 0.002) {
      const double e = (nx - sx) * c + (ny - sy) * s;
      const double dz = (ez - sz) / length * e;
      TrimmedEndFlag = startEnd ? 0 : 1;
      if (startEnd) WorkLong19 = 0;
      else WorkLong21 = 0;
      if (HasAxisRow(row)) {
        OpCode = 0;
        float ax = static_cast<float>(nx), ay = static_cast<float>(ny), bx = static_cast<float>(mx),
              by = static_cast<float>(my);
        int32_t end = startEnd ? 0 : 1, mode = 13;
        TrimRoofFace(ax, ay, bx, by, end, auxRecord, row, auxValue, mode);
        OpCode = 7;
        OpArg1 = static_cast<float>(row);
        TrimLinesToPlane();
      } else {
        const float fnx = static_cast<float>(nx), fny = static_cast<float>(ny);
        const float fmx = static_cast<float>(mx), fmy = static_cast<float>(my);
        if (startEnd) {
          m.X1 = fnx, m.Y1 = fny, m.Z1 = static_cast<float>(sz + dz);
          m.X5 = fnx, m.Y5 = fny, m.X4 = fmx, m.Y4 = fmy, m.X8 = fmx, m.Y8 = fmy;
        } else {
          m.X2 = fnx, m.Y2 = fny, m.Z2 = static_cast<float>(sz + dz);
          m.X6 = fnx, m.Y6 = fny, m.X3 = fmx, m.Y3 = fmy, m.X7 = fmx, m.Y7 = fmy;
        }
        ChangeMember(row, m);
      }
      float ax = static_cast<float>(oldX), ay = static_cast<float>(oldY), bx = static_cast<float>(nx),
            by = static_cast<float>(ny);
      int32_t cleanUp = 7;
      TrimMembersToTarget(ax, ay, bx, by, statusFlag, auxRecord, row, auxValue, cleanUp);
      FollowCorner(oldX, oldY, nx, ny);
      FollowCorner(ox, oy, mx, my);
    }
    PickDX = static_cast<float>(nx);
    PickDY = static_cast<float>(ny);
  } else if (length > 0.002) {
    const double e = pointAX * c - pointAY * s;
    const double dz = (ez - sz) / length * e;
    TrimmedEndFlag = startEnd ? 0 : 1;
    if (startEnd && WorkLong19 == 1) {
      SegA.X += pointAX, SegA.Y -= pointAY, SegA.Z += static_cast<float>(dz);
      SegB.X += pointAX, SegB.Y -= pointAY, SegB.Z += static_cast<float>(dz);
    }
    if (!startEnd && WorkLong21 == 1) {
      SegProjA.X += pointAX, SegProjA.Y -= pointAY, SegProjB.X += pointAX, SegProjB.Y -= pointAY;
      SegDepth += static_cast<float>(dz), SegDepth2 += static_cast<float>(dz);
    }
    if (HasAxisRow(row)) {
      float dx = pointAX, dy = pointAY, fdz = static_cast<float>(dz), end = startEnd ? 0.0f : 1.0f;
      int32_t mode = 12;
      TrimRoofFace(dx, dy, fdz, end, statusFlag, auxRecord, row, auxValue, mode);
      OpCode = 7;
      OpArg1 = static_cast<float>(row);
      TrimLinesToPlane();
    } else {
      const float dx = pointAX, dy = -pointAY;
      if (startEnd) {
        m.X1 += dx, m.Y1 += dy, m.Z1 += static_cast<float>(dz);
        m.X4 += dx, m.Y4 += dy, m.X5 += dx, m.Y5 += dy, m.X8 += dx, m.Y8 += dy;
      } else {
        m.X2 += dx, m.Y2 += dy, m.Z2 += static_cast<float>(dz);
        m.X3 += dx, m.Y3 += dy, m.X6 += dx, m.Y6 += dy, m.X7 += dx, m.Y7 += dy;
      }
      ChangeMember(row, m);
    }
    float ax = static_cast<float>(oldX), ay = static_cast<float>(oldY);
    float bx = static_cast<float>(oldX + pointAX), by = static_cast<float>(oldY - pointAY);
    int32_t cleanUp = startEnd ? 7 : 8;
    TrimMembersToTarget(ax, ay, bx, by, statusFlag, auxRecord, row, auxValue, cleanUp);
    FollowCorner(oldX, oldY, oldX + pointAX, oldY - pointAY);
    FollowCorner(ox, oy, ox + pointAX, oy - pointAY);
  }
  (void)pointBX;
  (void)pointBY;
  WorkLong19 = WorkLong21 = 0;
  KeepProcessingsFlag = 0;
}

// Mode 1: the routing by the kind of the row and by the panel's trim target.
void TrimModeOne(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                 int32_t& auxRecord, int32_t& memberRow, float& auxValue) {
  auto& t = ElementTable;
  if (!t.IsRef(memberRow)) return;
  if (IsMemberHead(memberRow)) {
    EditRangeLast = memberRow;
    if (t.Kind[memberRow] == 145) {
      PendingTrimRequests.push_back("TrimMembersToTarget 1 wall element");
      return;
    }
    const std::string& text = TrimTargetText;
    if (WorkLong20 < 1) {
      if (text == UiText[2321]) {
        if (IsVerticalInPlan(memberRow)) {
          Warn(2144);
          return;
        }
        OpCode = 4;
        OpArg1 = static_cast<float>(memberRow);
        OpArg2 = pointAX;
        OpArg3 = pointAY;
        TrimMemberEnds();
      } else if (IsElementFaceText(text)) {
        if (WorkLong18 == 0) {
          Warn(2935);
          return;
        }
        int32_t mode = 11;
        TrimMembersToTarget(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
      } else if (text == UiText[2391] || text == UiText[2931]) {
        if (WorkLong5 == 0) {
          Warn(2936);
          return;
        }
        int32_t mode = 11;
        TrimMembersToTarget(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
      } else {
        TrimMemberToLine(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue);
      }
    } else if (!IsElementFaceText(text)) {
      OpCode = 1;
      TrimLinesToPlane();
    } else if (WorkLong18 != 0) {
      int32_t mode = 11;
      TrimMembersToTarget(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
    } else {
      Warn(2935);
    }
    return;
  }
  if (t.Kind[memberRow] == 145 && memberRow + 1 <= t.Capacity && t.Kind[memberRow + 1] == 146) {
    PendingTrimRequests.push_back("TrimMembersToTarget 1 wall outline");
  } else {
    TrimLineOrGroup(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue);
  }
}

// Mode 2: a row picked while the trim tool runs.
void TrimToolStart(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                   int32_t& auxRecord, int32_t& memberRow, float& auxValue) {
  auto& t = ElementTable;
  WorkLong11 = CurrentTool != 103 ? -1 : 0;
  up::ShowTrimPanelLabels(TrimDistanceLabelText(), TrimSlopeLabelText());
  TempSegmentCountLow = 0;
  WorkLong12 = 0;
  if (WorkLong18 == 0) {
    if (CurrentOverlay == 170 && (InsertMode == 10 || InsertMode == 19) && t.IsRef(auxRecord) &&
        t.Owner[auxRecord] >= 1) {
      const int32_t owner = t.Owner[auxRecord];
      if (owner + 1 > t.Capacity || t.Kind[owner + 1] != -1) return;
    } else {
      if (!t.IsRef(memberRow)) return;
      const int32_t kind = t.Kind[memberRow];
      int32_t mode = 1;
      if (kind == 118 || kind == 117) {
        TrimRoofFace(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
        return;
      }
      if (CurrentOverlay != 2) return;
      const int32_t ref = t.Ref[memberRow];
      if ((kind == 2 || (kind >= 5 && kind <= 8)) && (ref == 31 || ref == 0 || ref == 1)) {
        ToolPanelState = 1;
        TrimRoofFace(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue, mode);
      }
      return;
    }
  }
  WorkLong5 = WorkLong18;
  RoofValueC = SnapX;
  RoofValueD = SnapY;
  OpCode = 11;
  TrimMemberEnds();
}

}  // namespace member_trim

void MoveCornerRecords(double x, double y, double nx, double ny) { member_trim::FollowCorner(x, y, nx, ny); }

bool TrimTargetPoint(int32_t target, double px, double py, double a, double& x, double& y) {
  if (!member_trim::IntersectTarget(target, ColourValue, px, py, a, x, y)) return false;
  double x2 = 0, y2 = 0;
  if (std::fabs(ColourValue) > 0.001f && member_trim::IntersectTarget(target, -ColourValue, px, py, a, x2, y2)) {
    const double d = DimensionValues[1];
    const double ux = CosDeg(d), uy = -SinDeg(d);
    const double p = (x - PickDX) * ux + (y - PickDY) * uy, q = (x2 - PickDX) * ux + (y2 - PickDY) * uy;
    if (p > q ? ColourValue < 0 : ColourValue > 0) x = x2, y = y2;
  }
  return true;
}

std::string TrimDistanceLabelText() {
  if (ColourValue != 0) return UiText[2143] + FormatLength(ColourValue);
  return UiText[2142];
}

std::string TrimSlopeLabelText() {
  if (TrimSlopeValue != 0) {
    const double v = std::nearbyint(static_cast<double>(TrimSlopeValue) * 1000) / 1000;
    return UiText[5033] + "  " + NumberText(v);
  }
  return UiText[5033] + "  0";
}

void TrimMembersToTarget(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                         int32_t& auxRecord, int32_t& memberRow, float& auxValue, int32_t& trimMode) {
  using namespace member_trim;
  switch (trimMode) {
    case 1: TrimModeOne(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue); break;
    case 2: TrimToolStart(pointAX, pointAY, pointBX, pointBY, statusFlag, auxRecord, memberRow, auxValue); break;
    case 3:
    case 4:
    case 5:
      OpCode = trimMode == 3 ? 17.0f : trimMode == 4 ? 3.0f : 4.0f;
      OpArg1 = static_cast<float>(memberRow);
      OpArg2 = pointAX, OpArg3 = pointAY, OpArg4 = pointBX, OpArg5 = pointBY;
      if (trimMode == 3) TrimAlongPolyline();
      else TrimLinesToPlane();
      break;
    case 7:
    case 8: CleanUpAfterEndMove(pointAX, pointAY, pointBX, pointBY, memberRow, trimMode); break;
    case 10:
      OpCode = 10;
      OpArg1 = static_cast<float>(statusFlag);
      OpArg2 = auxValue;
      OpArg3 = static_cast<float>(memberRow);
      TrimMemberEnds();
      break;
    case 11: TrimToElementFace(memberRow, trimMode); break;
    default: break;
  }
}

void ResetMemberTrimState() { PendingTrimRequests.clear(); }

}  // namespace vovida
