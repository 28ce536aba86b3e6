#include "machines/member_converter.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "component/face_processing.h"
#include "geometry/apply_processing.h"
#include "geometry/member_frame.h"
#include "geometry/member_processing_ops.h"
#include "geometry/member_processings.h"
#include "geometry/vector3.h"
#include "machines/member_converter_detail.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_converter_detail {

int32_t Record::Row(int32_t p1) const {
  if (!NextMachineListRow()) return 0;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = static_cast<float>(p1);
  L.P2[r] = L.P3[r] = L.P4[r] = L.P5[r] = L.P6[r] = 0;
  L.P7[r] = 0;
  L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
  L.Group[r] = L.Side[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = L.Flag[r] = 0;
  L.Kind[r] = pos;
  L.State[r] = 1;
  return r;
}

void Record::EndCut(int32_t op) const {
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(hdr);
  RefreshMemberProcessings();
}

double Record::HeaderP3() const {
  return hdr >= 1 && hdr <= MachineProcessingCount ? MachineProcessingList.P3[hdr] : 0.0;
}
double Record::HeaderP5() const {
  return hdr >= 1 && hdr <= MachineProcessingCount ? MachineProcessingList.P5[hdr] : 0.0;
}

bool Near(const Vector3& a, const Vector3& b, double tol) {
  return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}

int32_t ClassifyFace(const Record& x) {
  const bool byB = x.code == 25 || x.code == 30 || x.code == 42;
  const bool byA = x.code == 12 || x.code == 13 || x.code == 2;
  if (byA || byB) {
    const Vector3& v = byB ? x.b : x.a;
    if (Near(v, x.V, 0.01)) return 1;
    if (Near(v, -x.V, 0.01)) return 2;
    if (Near(v, x.U, 0.01)) return 3;
    return 4;
  }
  if (Near(x.c, x.V, 0.01)) return 1;
  if (Near(x.c, -x.V, 0.01)) return 2;
  if (Near(x.c, x.U, 0.01)) return 3;
  if (Near(x.c, -x.U, 0.01)) return 4;
  if (Near(x.c, -x.W, 0.01)) return 5;
  return 6;
}

// The record's values and its reference point; false when the code is to be skipped.
void ReadRecord(Record& x, int32_t p) {
  const auto& t = ElementTable;
  x.p = p;
  x.code = t.Param[p - 1];
  x.P = {t.X1[p], -t.Y1[p], t.Z1[p]};
  x.a = {t.X2[p], t.Y2[p], t.Z2[p]};
  x.b = {t.X1[p - 1], t.Y1[p - 1], t.Z1[p - 1]};
  x.c = {t.Z2[p] * t.Y1[p - 1] - t.Z1[p - 1] * t.Y2[p], t.X2[p] * t.Z1[p - 1] - t.X1[p - 1] * t.Z2[p],
         t.X1[p - 1] * t.Y2[p] - t.X2[p] * t.Y1[p - 1]};
  x.o1 = t.X2[p - 1], x.o2 = t.Y2[p - 1], x.o3 = t.Z2[p - 1];
  x.p2x1 = t.X1[p - 2], x.p2y1 = t.Y1[p - 2], x.p2z1 = t.Z1[p - 2];
  x.p2x2 = t.X2[p - 2], x.p2y2 = t.Y2[p - 2], x.p2z2 = t.Z2[p - 2];
  x.t = t.Angle[p - 1];
  const double tt = x.t;
  x.d = static_cast<int32_t>(std::trunc((tt - std::trunc(tt / 100) * 100) / 10));
  x.u = static_cast<int32_t>(tt - std::trunc(tt / 10) * 10);
  x.R = x.P + x.o1 * x.a + x.o2 * x.b + x.o3 * x.c;
  x.face = ClassifyFace(x);
  ProjectedSegments.X1[1] = static_cast<float>(x.along(x.R));
  ProjectedSegments.Y1[1] = static_cast<float>(x.across(x.R));
  ProjectedSegments.Y2[1] = static_cast<float>(x.up(x.R));
}

void Dispatch(Record& x) {
  switch (x.code) {
    case 1:
      Drilling(x);
      break;
    case 39:
      DoubleHole(x);
      break;
    case 4:
      StepJointFirst(x);
      break;
    case 5:
      StepJointSecond(x);
      break;
    case 6:
    case 7:
      LapJointPair(x);
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      GerberJoint(x);
      break;
    case 13:
      Mortise(x);
      break;
    case 14:
      Lap(x);
      break;
    case 20:
    case 21:
    case 22:
      EndJoint(x);
      break;
    case 24:
      DovetailEndJoint(x);
      break;
    case 25:
      Tenon(x);
      break;
    case 31:
      EndGroove(x);
      break;
    case 36:
      AngledEndCut(x);
      break;
    case 99:
      SquareEndCut(x);
      break;
    case 2:
    case 3:
    case 12:
    case 34:
    case 37:
    case 40:
    case 41:
    case 42:
      HandToDovetail(x);
      break;
    default:
      ConvertOtherCode(x);
      break;
  }
}

void HandToDovetail(Record& x) {
  const Vector3 up{x.S.x, x.S.y, x.S.z};
  auto common = [&] {
    OpArg1 = static_cast<float>(x.p), OpArg2 = static_cast<float>(x.p2y1), OpArg4 = static_cast<float>(x.pos);
    OpArg5 = static_cast<float>(up.x), OpArg6 = static_cast<float>(up.y), OpArg7 = static_cast<float>(up.z);
    OpArg8 = static_cast<float>(x.SUg.x), OpArg9 = static_cast<float>(x.SUg.y);
    OpArg10 = static_cast<float>(x.SVf.x), OpArg11 = static_cast<float>(x.SVf.y);
    OpPoint1X = static_cast<float>(x.a.x), OpPoint1Y = static_cast<float>(x.a.y), OpPoint1Z = static_cast<float>(x.a.z);
    OpPoint2X = static_cast<float>(x.b.x), OpPoint2Y = static_cast<float>(x.b.y), OpPoint2Z = static_cast<float>(x.b.z);
    OpPoint3X = static_cast<float>(x.c.x), OpPoint3Y = static_cast<float>(x.c.y), OpPoint3Z = static_cast<float>(x.c.z);
  };
  switch (x.code) {
    case 2:
    case 3:
      common();
      OpArg13 = static_cast<float>(x.face);
      if (x.code == 2) OpArg14 = static_cast<float>(x.up(x.R));
      OpCode = x.code == 2 ? 2 : 1;
      break;
    case 12:
    case 37:
      common();
      OpArg13 = static_cast<float>(x.p2x1), OpArg14 = static_cast<float>(x.o3), OpArg15 = static_cast<float>(x.p2z1);
      if (x.code == 12) {
        OpArg16 = static_cast<float>(x.o2), OpArg17 = static_cast<float>(x.along(x.R));
        OpArg18 = static_cast<float>(x.g), OpArg19 = static_cast<float>(x.f);
        OpCode = 5;
      } else {
        OpArg16 = static_cast<float>(x.f), OpArg17 = static_cast<float>(x.g);
        OpCode = 3;
      }
      break;
    case 34:
      OpArg1 = static_cast<float>(x.p), OpArg4 = static_cast<float>(x.pos);
      OpCode = 4;
      break;
    case 40:
    case 41:
    case 42:
      OpArg1 = static_cast<float>(x.p), OpArg2 = static_cast<float>(x.face), OpArg3 = static_cast<float>(x.pos);
      if (x.code == 41) OpArg4 = static_cast<float>(Dot(x.a, x.W));
      if (x.code == 42) ProjectedSegments.X1[2] = static_cast<float>(x.along(x.P + x.p2z1 * x.c));
      OpCode = x.code == 40 ? 6 : x.code == 41 ? 7 : 42;
      break;
    default:
      return;
  }
  ConvertDovetail();
}

}  // namespace member_converter_detail

void ConvertMemberToMachinePart() {
  using namespace member_converter_detail;
  if (VbRoundInt32(OpCode) != 1) return;
  const auto& t = ElementTable;
  Record x;
  x.h = VbRoundInt32(OpArg1);
  x.pos = VbRoundInt32(OpArg2);
  x.hdr = VbRoundInt32(OpArg3);
  WorkLong25 = x.hdr;
  x.type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  if (x.h < 7 || !t.IsRef(static_cast<int64_t>(x.h) + 7)) {
    ProjectionAngle = 0, SingleMemberViewAngle = 0, ProjectionSide = 1;
    return;
  }
  MemberFrameArgs m;
  m.Row = x.h;
  GetMemberFrame(m);
  x.S = {m.A0X, m.A0Y, m.A0Z};
  x.E = {m.A1X, m.A1Y, m.A1Z};
  x.f = m.Width, x.g = m.Height;
  x.SVf = {m.B0X, m.B0Y, 0};
  x.SUg = {m.C0X, m.C0Y, 0};
  x.U = {MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  x.V = {MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  x.W = {MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  const double plan = std::hypot(x.E.x - x.S.x, x.E.y - x.S.y);
  const double direction = plan < 0.001 ? SegmentAngle(x.S.x, x.S.y, x.SUg.x, x.SUg.y)
                                        : SegmentAngle(x.S.x, x.S.y, x.E.x, x.E.y);
  x.cp = CosDeg(-direction), x.sp = SinDeg(-direction);
  const double inclination = std::fabs(SegmentAngle(0.0, -x.S.z, plan, -x.E.z));
  x.ci = CosDeg(inclination), x.si = SinDeg(inclination);
  const double turn = std::fabs(t.Z2[x.h - 3]) > 0.001 ? ProjectionAngle + 90 - t.Z2[x.h - 3] : ProjectionAngle + 90.0;
  x.cv = CosDeg(turn), x.sv = SinDeg(turn);
  ProjectionAngle = 0, SingleMemberViewAngle = 0, ProjectionSide = 1;
  if (t.Kind[x.h - 6] == 271) ApplyProcessingToMarked(x.h, 0, 0, 0, 0, 0, 51);
  int32_t lastFace = 0;
  x.firstRow = MachineProcessingCount;
  int32_t p = t.Owner[x.h + 6];
  for (int32_t pass = 0; pass < 150 && p > 0 && t.IsRef(p); ++pass) {
    if (t.Kind[p] < 258) break;
    if (t.State[p] >= -2 && (t.Owner[p] == x.h || t.Kind[p] == 267)) {
      const int32_t before = MachineProcessingCount;
      if (t.Kind[p] == 275 && p > 8) {
        const int32_t code = t.Param[p - 1];
        if (!((PlanMode == 101 && code != 15) || code > 99 || code == 98)) {
          OpCode = 25, OpArg1 = static_cast<float>(p), OpPoint1X = t.X1[p], OpPoint1Y = -t.Y1[p];
          MemberProcessingOps();
          ReadRecord(x, p);
          lastFace = x.face;
          Dispatch(x);
        }
      } else if (t.Kind[p] == 267) {
        SawCut(x, p);
      }
      if ((x.type == 2 || x.type == 3 || x.type == 5) && MachineProcessingCount > before)
        MachineProcessingList.P7[MachineProcessingCount] = static_cast<int16_t>(lastFace);
    }
    p = t.Ref[p];
    for (int32_t skip = 0; skip < 150 && t.IsRef(p) && t.State[p] == -3 && p != x.h; ++skip) p = t.Ref[p];
    if (p == x.h) break;
  }
}

void QueryComponentProcessingSides() {
  const int32_t h = VbRoundInt32(OpArg1);
  const float pts[6][3] = {{OpPoint3X, OpPoint3Y, OpPoint3Z}, {OpPoint4X, OpPoint4Y, OpPoint4Z},
                           {OpPoint5X, OpPoint5Y, OpPoint5Z}, {OpPoint6X, OpPoint6Y, OpPoint6Z},
                           {OpPoint7X, OpPoint7Y, OpPoint7Z}, {OpPoint2X, OpPoint2Y, OpPoint2Z}};
  bool first = false, second = false;
  if (!QueryProcessingSidesWithComponent(h, pts, first, second)) {
    OpArg1 = 0;
    return;
  }
  OpArg1 = static_cast<float>((first ? 1 : 0) + (second ? 2 : 0));
}

void ResetMemberConverterState() { DovetailCalls.clear(); }

}  // namespace vovida
