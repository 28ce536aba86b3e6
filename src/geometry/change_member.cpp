#include "geometry/change_member.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_block.h"
#include "geometry/member_change_parts.h"
#include "geometry/member_extent.h"
#include "geometry/member_frame.h"
#include "geometry/member_overlap.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace change_member_detail {

constexpr float Keep = 1000.0f;

// The registers a change keeps for its caller.
struct SavedRegisters {
  float p[9] = {OpPoint1X, OpPoint1Y, OpPoint1Z, OpPoint2X, OpPoint2Y, OpPoint2Z, OpPoint3X, OpPoint3Y, OpPoint3Z};
  float a[7] = {OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7, OpArg8};
  void Restore() const {
    OpPoint1X = p[0], OpPoint1Y = p[1], OpPoint1Z = p[2];
    OpPoint2X = p[3], OpPoint2Y = p[4], OpPoint2Z = p[5];
    OpPoint3X = p[6], OpPoint3Y = p[7], OpPoint3Z = p[8];
    OpArg2 = a[0], OpArg3 = a[1], OpArg4 = a[2], OpArg5 = a[3], OpArg6 = a[4], OpArg7 = a[5], OpArg8 = a[6];
  }
};

double Fold(double a) {
  if (a > 90) return a - 180;
  if (a < -89.999) return a + 180;
  return a;
}

// Writes a label row through the full row change, keeping its State.
void LabelRow(int32_t r, float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
              float kind) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  const int32_t state = t.State[r];
  MemberCreatedFlag = 1;
  ChangeRecord(r, z1, z2, x1, y1, x2, y2, angle, style, kind, 1);
  t.State[r] = state;
}

// Writes one member row from p to q with the heights of its ends.
void MemberRow(int32_t r, const MemberCorner& p, const MemberCorner& q, int32_t code, int32_t kind) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  RowPointsSwapped = 0;
  MemberLengthA = static_cast<float>(p.z);
  MemberLengthB = static_cast<float>(q.z);
  ChangeRecordLine(r, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
                   static_cast<float>(q.y), static_cast<float>(code), static_cast<float>(kind), 0);
  MemberLengthA = MemberLengthB = 0;
  t.Param[r] = RowPointsSwapped;
  t.Z1[r] = static_cast<float>(RowPointsSwapped == 1 ? q.z : p.z);
  t.Z2[r] = static_cast<float>(RowPointsSwapped == 1 ? p.z : q.z);
  t.Kind[r] = kind;
  RowPointsSwapped = 0;
}

// The distance of a plan point from the line through p1 along u.
double Across(const MemberCorner& p1, double ux, double uy, double x, double y) {
  return (p1.y - y) * ux - (p1.x - x) * uy;
}

// A pending cut segment from registers: a is exchanged with b (heights too) when it lies more than
// 0.005 off the axis line; the exchange stays in the registers.
void OrderCutRegisters(bool start, const MemberCorner& p1, double ux, double uy) {
  if (start) {
    if (std::fabs(Across(p1, ux, uy, SegA.X, SegA.Y)) > 0.005) std::swap(SegA, SegB);
  } else if (std::fabs(Across(p1, ux, uy, SegProjA.X, SegProjA.Y)) > 0.005) {
    std::swap(SegProjA, SegProjB);
    std::swap(SegDepth, SegDepth2);
  }
}

// The eight member rows, the pending cut segments replacing rows n + 5 and n + 7.
void WriteMemberRows(int32_t n, const MemberCorner (&p)[9], const CreateMemberArgs& a, double ux, double uy,
                     CreateMemberArgs& result) {
  const int32_t code = a.CodeValue;
  MemberRow(n, p[1], p[2], code, a.Category);
  result.Result = n;
  ElementTable.Owner[n + 1] = a.RefRow;
  MemberRow(n + 1, p[2], p[3], code, -1);
  ElementTable.Owner[n + 1] = a.RefRow;
  MemberRow(n + 2, p[3], p[4], code, -2);
  MemberRow(n + 3, p[4], p[1], code, -3);
  MemberRow(n + 4, p[5], p[6], code, -4);
  if (WorkLong21 == 1) {
    OrderCutRegisters(false, p[1], ux, uy);
    MemberRow(n + 5, {SegProjB.X, SegProjB.Y, SegDepth2}, {SegProjA.X, SegProjA.Y, SegDepth}, code, -5);
  } else {
    MemberRow(n + 5, p[6], p[7], code, -5);
  }
  MemberRow(n + 6, p[7], p[8], code, -6);
  if (WorkLong19 == 1) {
    OrderCutRegisters(true, p[1], ux, uy);
    MemberRow(n + 7, {SegB.X, SegB.Y, SegB.Z}, {SegA.X, SegA.Y, SegA.Z}, code, -7);
  } else {
    MemberRow(n + 7, p[8], p[5], code, -7);
  }
}

// The zero point of the distance label of member n.
void DistanceOrigin(int32_t n, int32_t category, bool lookUp, double& ox, double& oy) {
  const float c = OpCode, a1 = OpArg1, a2 = OpArg2;
  const bool own = lookUp && (category == 10 || category == 20 || category == 30 || category == 40 ||
                              category == 50) && ElementTable.Owner[n] > 0;
  up::DimensionZeroPoint(ElementTable.Owner[n], own, ox, oy);
  OpCode = c, OpArg1 = a1, OpArg2 = a2;
}

// The distance label (row n - 1): the nearer of two points measured across from the zero point.
void DistanceLabel(int32_t n, const CreateMemberArgs& a, double ax, double ay, double bx, double by, double ae,
                   bool vertical, double ox, double oy) {
  auto e = [&](double x, double y) {
    return vertical ? (x - ox) * SinDeg(ae) + (y - oy) * CosDeg(ae) : (x - ox) * CosDeg(ae) - (y - oy) * SinDeg(ae);
  };
  const double e1 = e(ax, ay), e2 = e(bx, by);
  const bool second = std::fabs(e2) < std::fabs(e1);
  const double nx = second ? bx : ax, ny = second ? by : ay, fx = second ? ax : bx, fy = second ? ay : by;
  const double en = second ? e2 : e1;
  const int k = en > 0 ? 1 : 0;
  double sigma = k == 1 ? -1 : 1;
  double angle = vertical ? ae : ae + 90;
  if (angle > 90) {
    angle -= 180;
    sigma = -sigma;
  }
  const int32_t r = n - 1;
  LabelRow(r, static_cast<float>(std::fabs(en)), static_cast<float>(230 * sigma), static_cast<float>(nx),
           static_cast<float>(-ny), Keep, Keep, static_cast<float>(angle), static_cast<float>(a.CodeValue),
           static_cast<float>(245 - k));
  ElementTable.X2[r] = static_cast<float>(fx);
  ElementTable.Y2[r] = static_cast<float>(fy);
}

// Rows n - 4 to n - 1. centre: of rows n - 3 and n - 2; anchor: of row n - 4.
void WriteLabelRows(int32_t n, const CreateMemberArgs& a, double angle, double anchorX, double anchorY,
                    double centreX, double centreY, double length, double minimum) {
  auto& t = ElementTable;
  const float style = static_cast<float>(a.CodeValue);
  const float fa = static_cast<float>(angle);
  LabelRow(n - 4, Keep, 0, static_cast<float>(anchorX), static_cast<float>(-anchorY), Keep, Keep, fa, style,
           Keep);
  t.Param[n - 4] = minimum <= -32 ? -320000 : VbRoundInt32(10000 * minimum);
  if (SettingsMatrix(11, 30) > 0 && t.State[n] >= -2) {
    OpCode = 7;
    OpArg1 = static_cast<float>(n);
    up::RegisterElementsWithComponent();
  }
  WorkRecordValue = t.Z1[n - 3];
  const float oldLength = t.Z1[n - 3];
  LabelRow(n - 3, static_cast<float>(length), 0, static_cast<float>(centreX), static_cast<float>(-centreY), Keep,
           Keep, fa, style, Keep);
  // The partner member's length label follows.
  if (std::fabs(length - oldLength) > 0.0003) {
    const int32_t m = t.Owner[n + 2];
    if (m > 0 && t.IsRow(static_cast<int64_t>(m) + 3) && t.Owner[m + 1] == n) {
      const double rz = t.Z2[m + 3];
      if (rz > 1 && rz < t.Capacity - 2) {
        const auto r = static_cast<int32_t>(rz);
        if (t.Kind[r] == 255 && t.Kind[r + 1] == 248 && t.Kind[r + 2] == 247) {
          UndoSaveRecord(r + 1);
          t.Z1[r + 1] = static_cast<float>(length);
        }
      }
    }
  }
  const int32_t owner = t.Owner[n - 2];
  LabelRow(n - 2, a.Width, a.Height, static_cast<float>(centreX), static_cast<float>(-centreY), Keep, Keep, fa,
           style, Keep);
  t.Owner[n - 2] = owner;
  if (a.Category == 20 || a.Category == 30 || a.Category == 50) t.State[n - 2] = StateShown;
}

void PlaceChangedLabels(int32_t n) {
  const auto& t = ElementTable;
  if (RoofChangedFlag != 2) return;
  for (int32_t r : {n - 1, n - 2, n - 3, n - 4})
    if (t.State[r] == StateShown) DimensionOps(t.Angle[r], r, 80);
}

struct LayerSwitch {
  int32_t layer = CurrentDrawingLayer, storey = CurrentStorey;
  ~LayerSwitch() {
    CurrentDrawingLayer = layer;
    CurrentStorey = storey;
  }
};

bool HasAxisRow(int32_t n) { return n > 6 && ElementTable.Kind[n - 6] == MemberAxisKind; }

void RewriteSloped(int32_t n, CreateMemberArgs& a, MemberCorner (&p)[9], const Vector3& h) {
  auto& t = ElementTable;
  const double theta = SegmentAngle(p[1].x, p[1].y, p[2].x, p[2].y);
  const double ux = CosDeg(-theta), uy = SinDeg(-theta);
  const double lp = PointDistance(p[1].x, p[1].y, p[2].x, p[2].y);
  const double phi = SegmentAngle(0.0, -p[1].z, lp, -p[2].z);
  const double tp = TanDeg(phi);
  auto q = [&](double x, double y) { return (x - p[1].x) * ux + (y - p[1].y) * uy; };
  const double e = (p[1].y - p[3].y) * ux - (p[1].x - p[3].x) * uy;
  if (!(e > 0)) {
    MemberCorner m[9] = {{}, p[4], p[3], p[2], p[1], p[8], p[7], p[6], p[5]};
    m[1].z = p[1].z + q(p[4].x, p[4].y) * tp;
    m[2].z = p[2].z + ((p[3].x - p[2].x) * ux + (p[3].y - p[2].y) * uy) * tp;
    for (int k = 1; k <= 8; ++k) p[k] = m[k];
  }
  const double t1 = TanDeg(phi);
  auto heights = [&]() {
    p[3].z = p[1].z + q(p[3].x, p[3].y) * t1;
    p[4].z = p[1].z + q(p[4].x, p[4].y) * t1;
  };
  heights();
  // Pending cuts that lie in the top face move its corners instead.
  auto hDot = [&](const Vector3& v) { return Dot(h, v); };
  auto nearFar = [&](const Vector3& x, const Vector3& y, Vector3& nr, Vector3& fr) {
    const bool xNear = std::fabs(Across(p[1], ux, uy, x.x, x.y)) < 0.005;
    nr = xNear ? x : y;
    fr = xNear ? y : x;
  };
  if (WorkLong21 == 1) {
    Vector3 nr, fr;
    nearFar({SegProjA.X, SegProjA.Y, SegDepth}, {SegProjB.X, SegProjB.Y, SegDepth2}, nr, fr);
    const Vector3 p3{p[3].x, p[3].y, p[3].z}, p2{p[2].x, p[2].y, p[2].z};
    if (std::fabs(hDot(p3 - fr)) < 0.0001 && std::fabs(hDot(p2 - nr)) < 0.00011) {
      WorkLong21 = 0;
      p[2] = {nr.x, nr.y, p[1].z + q(nr.x, nr.y) * t1};
      p[3].x = fr.x, p[3].y = fr.y;
    }
  }
  if (WorkLong19 == 1) {
    Vector3 nr, fr;
    nearFar({SegA.X, SegA.Y, SegA.Z}, {SegB.X, SegB.Y, SegB.Z}, nr, fr);
    const Vector3 p4{p[4].x, p[4].y, p[4].z}, p1{p[1].x, p[1].y, p[1].z};
    if (std::fabs(hDot(p4 - fr)) < 0.0001 && std::fabs(hDot(p1 - nr)) < 0.00011) {
      WorkLong19 = 0;
      p[1] = {nr.x, nr.y, p[1].z + q(nr.x, nr.y) * t1};
      p[4].x = fr.x, p[4].y = fr.y;
    }
  }
  heights();

  LayerSwitch restore;
  if (a.Layer > 0) CurrentDrawingLayer = a.Layer;
  const double thetaF = Fold(theta);
  WritePurlinAnnotationRows(n, a, p, theta, ux, uy);

  // The tool state kept on row n - 6.
  if (t.Kind[n - 6] == 282) {
    UndoSaveRecord(n - 6);
    if (WindowMode == 2 && ToolStep == 3 && CurrentTool == 0) {
      t.Angle[n - 6] = 0;
      if (WorkLong5 == 0) t.Param[n - 6] = 1;
    }
  }

  // Extent along the axis and length.
  const double cosPhi = CosDeg(phi), sinPhi = SinDeg(phi);
  double lo = 0, hi = 0;
  auto take = [&](double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  auto valueTop = [&](const MemberCorner& c) { return q(c.x, c.y) / cosPhi; };
  auto valueBottom = [&](const MemberCorner& c) { return q(c.x, c.y) / cosPhi - a.Height * tp; };
  auto valueCut = [&](double x, double y, double z) {
    const double qq = q(x, y);
    return qq / cosPhi - (p[1].z + qq * t1 - z) * sinPhi;
  };
  for (int k = 5; k <= 8; ++k) p[k].z = p[1].z + q(p[k].x, p[k].y) * t1 - a.Height / cosPhi;
  if (HasAxisRow(n)) {
    const Vector3 d{t.X2[n - 6], t.Y2[n - 6], t.Z2[n - 6]};
    if (Length(d) > 0.001) take(Dot(Vector3{p[2].x - p[1].x, p[2].y - p[1].y, p[2].z - p[1].z}, Unit(d)));
  } else {
    for (int k : {2, 3, 4}) take(valueTop(p[k]));
    for (int k = 5; k <= 8; ++k) take(valueBottom(p[k]));
    if (WorkLong19 == 1) take(valueCut(SegA.X, SegA.Y, SegA.Z)), take(valueCut(SegB.X, SegB.Y, SegB.Z));
    if (WorkLong21 == 1)
      take(valueCut(SegProjA.X, SegProjA.Y, SegDepth)), take(valueCut(SegProjB.X, SegProjB.Y, SegDepth2));
  }
  {
    const double fourth = WorkLong21 == 1   ? valueCut(SegProjA.X, SegProjA.Y, SegDepth)
                          : WorkLong19 == 1 ? valueCut(SegA.X, SegA.Y, SegA.Z)
                                            : valueBottom(p[5]);
    double ox = p[1].x, oy = p[1].y, oz = p[1].z, rh = 0, rl = 0, fm = 0, fo = 0;
    CollectElementOutline(n, ox, oy, oz, ux, uy, phi, valueTop(p[2]), valueBottom(p[6]), 0.0, fourth, rh, rl, fm,
                          fo);
    if (fm == 1) lo = std::min(lo, rh);
    if (fo == 1) hi = std::max(hi, rl);
  }
  const double length = hi - lo;

  const double cx = (p[1].x + p[2].x + p[3].x + p[4].x) / 4, cy = (p[1].y + p[2].y + p[3].y + p[4].y) / 4;
  double lx = cx, ly = cy;
  if (length > 0.7) {
    lx = ((p[1].x + (p[2].x - p[1].x) / 10) + (p[4].x + (p[3].x - p[4].x) / 10)) / 2;
    ly = ((p[1].y + (p[2].y - p[1].y) / 10) + (p[4].y + (p[3].y - p[4].y) / 10)) / 2;
  }
  WriteLabelRows(n, a, thetaF, lx, ly, cx, cy, length, lo);
  double ox = 0, oy = 0;
  DistanceOrigin(n, a.Category, true, ox, oy);
  DistanceLabel(n, a, (p[1].x + p[2].x) / 2, (p[1].y + p[2].y) / 2, (p[4].x + p[3].x) / 2, (p[4].y + p[3].y) / 2,
                Fold(theta - 90), false, ox, oy);
  PlaceChangedLabels(n);

  if (HasAxisRow(n) && Member3DUpdateFlag == 1) {
    UpdateMemberInSpace(n, a, p);
    return;
  }
  if (!HasAxisRow(n)) {
    WriteMemberRows(n, p, a, ux, uy, a);
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
  WriteRafterDimensionRows(n, a, p, theta, ux, uy);
  CurrentDrawingLayer = restore.layer;

  if (PlanMode == 1 && CurrentOverlay == 2) {
    NewMemberPlan plan;
    for (int k = 1; k <= 4; ++k) plan.x[k] = p[k].x, plan.y[k] = p[k].y;
    plan.z1 = p[1].z;
    plan.z2 = p[2].z;
    plan.width = a.Width;
    plan.height = a.Height;
    plan.category = a.Category;
    plan.theta = -theta;
    plan.cosTheta = ux;
    plan.sinTheta = uy;
    plan.tanSlope = t1;
    plan.cosSlope = cosPhi;
    plan.direction = theta;
    MarkMemberOverlaps(plan, a.Result);
  }
  RebuildOutlineSubRows(n, a, p);
  if (t.Param[n - 8] == 120) {
    OpArg1 = static_cast<float>(n);
    OpArg3 = 1;
    up::WallPlateHelper274();
  }
}

void RewriteVertical(int32_t n, CreateMemberArgs& a, MemberCorner (&p)[9]) {
  auto& t = ElementTable;
  if (std::fabs(p[1].z - p[2].z) < 0.001) {
    a.Result = NotBuiltMarker();
    WorkLong19 = 0;
    return;
  }
  const float cz[6] = {CutPoint.X1, CutPoint.Y1, CutPoint.Z1, CutPoint.X2, CutPoint.Y2, CutPoint.Z2};
  for (int k = 3; k <= 8; ++k) p[k].z = cz[k - 3];
  double theta = SegmentAngle(p[1].x, p[1].y, p[5].x, p[5].y);
  double ux = CosDeg(-theta), uy = SinDeg(-theta);
  const double e = (p[1].y - p[7].y) * ux - (p[1].x - p[7].x) * uy;
  if (!(e > 0)) {
    const MemberCorner m[9] = {{}, p[4], p[3], p[2], p[1], p[8], p[7], p[6], p[5]};
    for (int k = 1; k <= 8; ++k) p[k] = m[k];
    theta = SegmentAngle(p[1].x, p[1].y, p[5].x, p[5].y);
    ux = CosDeg(-theta), uy = SinDeg(-theta);
  }
  LayerSwitch restore;
  if (a.Layer > 0) CurrentDrawingLayer = a.Layer;
  if (a.Storey > 0) CurrentStorey = a.Storey;
  const double z1 = p[1].z, z2 = p[2].z;
  double lo = std::min({z1, p[4].z, p[8].z, p[5].z}), hi = std::max({z2, p[3].z, p[7].z, p[6].z});
  if (WorkLong19 == 1) lo = std::min({lo, static_cast<double>(SegA.Z), static_cast<double>(SegB.Z)});
  if (WorkLong21 == 1) hi = std::max({hi, static_cast<double>(SegDepth), static_cast<double>(SegDepth2)});
  lo -= z1;
  hi -= z1;
  {
    double ox = p[1].x, oy = p[1].y, oz = p[1].z, rh = 0, rl = 0, fm = 0, fo = 0;
    CollectElementOutline(n, ox, oy, oz, ux, uy, 90.0, z2 - z1, p[6].z - z1, 0.0, p[5].z - z1, rh, rl, fm, fo);
    if (fm == 1) lo = std::min(lo, rh);
    if (fo == 1) hi = std::max(hi, rl);
  }
  const double cx = (p[1].x + p[8].x) / 2, cy = (p[1].y + p[8].y) / 2;
  WriteLabelRows(n, a, Fold(theta), cx, cy, cx, cy, hi - lo, lo);
  double ox = 0, oy = 0;
  DistanceOrigin(n, a.Category, false, ox, oy);
  DistanceLabel(n, a, p[5].x, p[5].y, p[4].x, p[4].y, Fold(theta - 90), true, ox, oy);
  PlaceChangedLabels(n);

  if (HasAxisRow(n) && Member3DUpdateFlag == 1) {
    UpdateMemberInSpace(n, a, p);
    return;
  }
  WriteMemberRows(n, p, a, ux, uy, a);
  double upright = theta;
  if (upright < -89.9999) upright += 180;
  if (upright > 90.0001) upright -= 180;
  for (int32_t r : {n, n + 2, n + 4, n + 6}) t.Angle[r] = static_cast<float>(upright);
  WorkLong19 = 0;
  WorkLong21 = 0;
  CurrentDrawingLayer = restore.layer;
  CurrentStorey = restore.storey;
  RebuildOutlineSubRows(n, a, p);
  if (t.Param[n - 8] == 120) {
    OpArg1 = static_cast<float>(n);
    OpArg3 = 1;
    up::WallPlateHelper274();
  }
}

}  // namespace change_member_detail

void ChangeMember(int32_t n, CreateMemberArgs& a) {
  using namespace change_member_detail;
  const SavedRegisters saved;
  if (a.Result == Create3DMode) {
    RebuildMemberInSpace(n, a);
    saved.Restore();
    return;
  }
  auto& t = ElementTable;
  if (n < 10 || !IsMemberHead(n) || !t.IsRow(static_cast<int64_t>(n) + 7)) {
    a.Result = NoMemberMarker();
    WorkLong19 = 0;
    WorkLong21 = 0;
    saved.Restore();
    return;
  }
  // The stored corners.
  MemberCorner s[9];
  auto end1 = [&](int32_t r) { return MemberCorner{t.X1[r], t.Y1[r], t.Z1[r]}; };
  auto end2 = [&](int32_t r) { return MemberCorner{t.X2[r], t.Y2[r], t.Z2[r]}; };
  const bool planExtent = std::fabs(t.X1[n] - t.X2[n]) > 0.001f || std::fabs(t.Y1[n] - t.Y2[n]) > 0.001f;
  if (planExtent) {
    s[1] = t.Param[n] != 0 ? end2(n) : end1(n);
    s[2] = t.Param[n] != 0 ? end1(n) : end2(n);
    s[4] = t.Param[n + 2] == 1 ? end1(n + 2) : end2(n + 2);
    s[3] = t.Param[n + 2] == 1 ? end2(n + 2) : end1(n + 2);
    s[5] = t.Param[n + 4] != 0 ? end2(n + 4) : end1(n + 4);
    s[6] = t.Param[n + 4] != 0 ? end1(n + 4) : end2(n + 4);
    s[8] = t.Param[n + 6] != 1 ? end2(n + 6) : end1(n + 6);
    s[7] = t.Param[n + 6] != 1 ? end1(n + 6) : end2(n + 6);
  } else {
    s[1] = end1(n), s[2] = end2(n);
    s[4] = end1(n + 2), s[3] = end2(n + 2);
    s[5] = end1(n + 4), s[6] = end2(n + 4);
    s[8] = end1(n + 6), s[7] = end2(n + 6);
  }
  auto keep = [](float& v, double stored) {
    if (v == Keep) v = static_cast<float>(stored);
  };
  keep(a.X1, s[1].x), keep(a.Y1, s[1].y), keep(a.Z1, s[1].z);
  keep(a.X2, s[2].x), keep(a.Y2, s[2].y), keep(a.Z2, s[2].z);
  keep(a.X3, s[3].x), keep(a.Y3, s[3].y), keep(a.X4, s[4].x), keep(a.Y4, s[4].y);
  keep(a.X5, s[5].x), keep(a.Y5, s[5].y), keep(a.X6, s[6].x), keep(a.Y6, s[6].y);
  keep(a.X7, s[7].x), keep(a.Y7, s[7].y), keep(a.X8, s[8].x), keep(a.Y8, s[8].y);
  if (a.Category == 1000) a.Category = t.Kind[n];
  if (a.CodeValue == 1000) a.CodeValue = t.SubCode[n];
  keep(a.Width, t.Z1[n - 2]);
  keep(a.Height, t.Z2[n - 2]);
  if (a.RefRow == 1000) a.RefRow = t.Owner[n + 1];
  if (a.Layer == 1000) a.Layer = MemberCodeLayer(t.Code[n]);
  if (a.Storey == 1000) a.Storey = MemberCodeStorey(t.Code[n]);

  MemberCorner p[9] = {{},
                       {a.X1, a.Y1, a.Z1},
                       {a.X2, a.Y2, a.Z2},
                       {a.X3, a.Y3, 0},
                       {a.X4, a.Y4, 0},
                       {a.X5, a.Y5, 0},
                       {a.X6, a.Y6, 0},
                       {a.X7, a.Y7, 0},
                       {a.X8, a.Y8, 0}};
  // The upward height direction at right angles to the axis.
  const Vector3 p1{p[1].x, p[1].y, p[1].z}, p2{p[2].x, p[2].y, p[2].z};
  const Vector3 u = Unit(p2 - p1);
  Vector3 h{};
  if (std::fabs(t.Z2[n - 3]) > 0.001) {
    const double al = t.Z2[n - 4], be = t.Z2[n - 3];
    const Vector3 v{-CosDeg(al), SinDeg(al), -TanDeg(be)};
    PlaneNormal(u, v, Vector3{}, h);
    if (h.z < 0) h = -h;
  } else {
    Vector3 side{};
    PlaneNormal(p1, p1 + u, p1 - Vector3{0, 0, 10}, side);
    PlaneNormal(u, side, Vector3{}, h);
  }
  if (PointDistance(p[1].x, p[1].y, p[2].x, p[2].y) > 0.001) {
    RewriteSloped(n, a, p, h);
  } else {
    RewriteVertical(n, a, p);
  }
  saved.Restore();
}

CreateMemberArgs MemberArgsFromFrame(const MemberFrameArgs& f) {
  CreateMemberArgs m;
  m.X1 = f.A0X, m.Y1 = f.A0Y, m.Z1 = f.A0Z, m.X2 = f.A1X, m.Y2 = f.A1Y, m.Z2 = f.A1Z;
  m.Category = f.Category, m.CodeValue = f.Colour, m.Width = f.Width, m.Height = f.Height;
  m.Layer = f.Layer, m.Storey = f.Storey, m.RefRow = f.EdgeLink;
  m.X3 = f.B1X, m.Y3 = f.B1Y, m.X4 = f.B0X, m.Y4 = f.B0Y, m.X5 = f.C0X, m.Y5 = f.C0Y;
  m.X6 = f.C1X, m.Y6 = f.C1Y, m.X7 = f.D1X, m.Y7 = f.D1Y, m.X8 = f.D0X, m.Y8 = f.D0Y;
  m.Result = 0;
  return m;
}

void ResetChangeMemberState() {
  Member3DUpdateFlag = 0;
  WorkRecordValue = 0;
}

}  // namespace vovida
