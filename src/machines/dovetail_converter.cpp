// The converter of joint-type processing records that the member converter hands on: dovetail
// tenons and mortises here; the other operations are recorded until they are built.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_frame.h"
#include "geometry/member_processings.h"
#include "geometry/vector3.h"
#include "machines/member_converter.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"

namespace vovida {

namespace dovetail_converter_detail {

float F(double v) { return static_cast<float>(v); }

// The record and the member as the member converter left them in the registers.
struct Joint {
  int32_t p = 0, pos = 0, hdr = 0, type = 0, face = 0, d = 0;
  double s = 1;
  Vector3 S, U, V, W, P, a, b, c, R;
  double o1 = 0, o2 = 0, o3 = 0, p2y1 = 0, p2z1 = 0;
  double along(const Vector3& q) const { return Dot(q - S, W); }
  double across(const Vector3& q) const { return Dot(S - q, U); }
  double up(const Vector3& q) const { return Dot(S - q, V); }
  double HeaderP3() const { return hdr >= 1 && hdr <= MachineProcessingCount ? MachineProcessingList.P3[hdr] : 0.0; }
  double HeaderP5() const { return hdr >= 1 && hdr <= MachineProcessingCount ? MachineProcessingList.P5[hdr] : 0.0; }
};

Joint ReadJoint() {
  const auto& t = ElementTable;
  Joint j;
  j.p = VbRoundInt32(OpArg1);
  j.pos = VbRoundInt32(OpArg4);
  j.hdr = WorkLong25;
  j.type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  j.face = VbRoundInt32(OpArg13);
  j.S = {OpArg5, OpArg6, OpArg7};
  j.U = {MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  j.V = {MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  j.W = {MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  j.a = {OpPoint1X, OpPoint1Y, OpPoint1Z};
  j.b = {OpPoint2X, OpPoint2Y, OpPoint2Z};
  j.c = {OpPoint3X, OpPoint3Y, OpPoint3Z};
  const int32_t p = j.p;
  j.P = {t.X1[p], -t.Y1[p], t.Z1[p]};
  j.o1 = t.X2[p - 1], j.o2 = t.Y2[p - 1], j.o3 = t.Z2[p - 1];
  j.p2y1 = t.Y1[p - 2], j.p2z1 = t.Z1[p - 2];
  const double tt = t.Angle[p - 1];
  j.d = static_cast<int32_t>(std::trunc((tt - std::trunc(tt / 100) * 100) / 10));
  j.s = j.d == 0 ? 1 : -1;
  j.R = j.P + j.o1 * j.a + j.o2 * j.b + j.o3 * j.c;
  return j;
}

int32_t AppendRow(const Joint& j) {
  if (!NextMachineListRow()) return 0;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = L.P2[r] = L.P3[r] = L.P4[r] = L.P5[r] = L.P6[r] = 0;
  L.P7[r] = 0;
  L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
  L.Group[r] = L.Side[r] = L.Library[r] = L.EndMark[r] = L.Member[r] = L.Flag[r] = 0;
  L.Kind[r] = j.pos;
  L.State[r] = 1;
  return r;
}

double SA(double x, double y) { return SegmentAngle(0.0, 0.0, x, y); }
Vector3 PFP(const Vector3& x, const Vector3& y) {
  Vector3 n{};
  MemberCutState = PlaneNormal(x, Vector3{}, y, n);
  return n;
}
bool Equal(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) < 0.001 && std::fabs(a.z - b.z) < 0.001;
}

// Operation 2: the dovetail tenon at a member end.
void DovetailTenon() {
  const Joint j = ReadJoint();
  const auto& t = ElementTable;
  const double h = OpArg2;
  if (std::fabs(h) <= 0.001) return;
  const double wb = t.Y2[j.p - 3], wt = t.Z1[j.p - 3];
  const double flank = 2 * AtnDeg((wt - wb) / h);
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.P11[r] = F(j.p2z1), L.P1[r] = 15, L.P5[r] = F(j.along(j.R)), L.P8[r] = F(flank), L.P4[r] = F(2 * wb);
  L.P3[r] = OpArg14, L.P6[r] = F(h), L.P10[r] = 90, L.P2[r] = j.d == 0 ? 1.0f : 2.0f, L.P9[r] = 90;
  const double aw = j.s * Dot(j.a, j.W), av = j.s * Dot(j.a, j.V), au = j.s * Dot(j.a, j.U);
  const double cw = j.s * Dot(j.c, j.W), cv = j.s * Dot(j.c, j.V), cu = j.s * Dot(j.c, j.U);
  const double bw = j.s * Dot(j.b, j.W), bv = j.s * Dot(j.b, j.V), bu = j.s * Dot(j.b, j.U);
  (void)aw;
  if (std::fabs(cv) > 0.001 && std::fabs(cu) > 0.001) {
    L.P7[r] = static_cast<int16_t>(j.face);
    double p9 = 0;
    if (j.d == 0) {
      L.P2[r] = 21, p9 = 180 - SA(bw, bu);
      if (bu > 0) L.P2[r] = 31, p9 = 180 + SA(bw, bu);
    } else {
      L.P2[r] = 22, p9 = 180 + SA(bw, bu);
      if (bu < 0) L.P2[r] = 32, p9 = 180 - SA(bw, bu);
    }
    L.P9[r] = F(p9);
    if (std::fabs(bv) < std::fabs(bu)) {
      const double phi = p9, psi = SA(cv, cw);
      if (j.type != 7) {
        const double psi2 = AtnDeg(TanDeg(psi) / SinDeg(phi));
        L.P10[r] = F(psi2 > 0 ? 90 - psi2 : -90 - psi2);
      } else {
        const Vector3 q = Dot(j.c, j.V) * j.W - Dot(j.c, j.W) * j.V;
        const Vector3 n1 = PFP(q, j.c);
        const Vector3 n2 = PFP(n1, j.c);
        const double gamma = SA(Dot(j.b, n1), Dot(j.b, n2));
        L.Flag[r] = static_cast<int32_t>(std::lround(gamma * 100));
        if (j.face == 3 || j.face == 4) {
          const double m = j.HeaderP3() / SinDeg(phi) - L.P6[r];
          if (std::fabs(m) < 3) L.Side[r] = static_cast<int32_t>(std::lround(m * 10000));
        }
        const double psi2 = AtnDeg(TanDeg(phi) / SinDeg(psi));
        if (bu > 0) L.P10[r] = F(psi), L.P9[r] = F(-psi2);
        else L.P10[r] = F(180 - psi), L.P9[r] = F(psi2);
      }
    }
  } else if (std::fabs(cv) < 0.001 && std::fabs(cu) < 0.001) {
    if (j.face == 3 || j.face == 4) L.P3[r] = F(j.across(j.R));
    L.P7[r] = static_cast<int16_t>(j.face);
  } else if ((std::fabs(cv) < 0.001 && std::fabs(au) < 0.001) || (std::fabs(cu) < 0.001 && std::fabs(av) < 0.001)) {
    double p9 = 0;
    int32_t alternative = 0;
    Vector3 test{};
    if (std::fabs(cu) < 0.001) {
      p9 = SA(cv, cw), L.P3[r] = F(j.across(j.R));
      L.P2[r] = j.d == 0 ? 7.0f : 8.0f, alternative = j.d == 0 ? 17 : 18, test = j.U;
    } else {
      p9 = SA(cu, cw);
      L.P2[r] = j.d == 0 ? 9.0f : 10.0f, alternative = j.d == 0 ? 19 : 20, test = j.V;
    }
    if (p9 <= 0) p9 += 180;
    L.P9[r] = F(p9);
    if (Equal(j.a, test)) L.P2[r] = F(alternative);
  } else {
    double p9 = 0;
    int32_t k = 0;
    bool ruleN = false;
    Vector3 test{};
    if (std::fabs(cu) < 0.001) {
      p9 = SA(cv, cw);
      if (j.d == 0) L.P2[r] = 1, k = 1, ruleN = true;
      else L.P2[r] = 2, k = 2, ruleN = false;
      test = j.U;
    } else {
      L.P3[r] = F(j.across(j.R));
      p9 = SA(cu, cw);
      if (j.d == 0) L.P2[r] = 1, k = 4, ruleN = false;
      else L.P2[r] = 2, k = 3, ruleN = true;
      test = j.V;
    }
    if (p9 <= 0) p9 += 180;
    const bool bTest = Equal(j.b, test);
    if (ruleN) {
      L.P7[r] = static_cast<int16_t>(k + 1);
      if (bTest) L.P7[r] = static_cast<int16_t>(k);
      else p9 = 180 - p9;
    } else {
      L.P7[r] = static_cast<int16_t>(k - 1);
      if (bTest) p9 = 180 - p9, L.P7[r] = static_cast<int16_t>(k);
    }
    L.P9[r] = F(p9);
  }
  OpPoint1X = F(cw), OpPoint1Y = F(cv), OpPoint1Z = F(cu);
  OpCode = j.d == 0 ? 3 : 4;
  OpArg1 = static_cast<float>(j.hdr);
  RefreshMemberProcessings();
}

// Operation 1: the dovetail mortise in a face.
void DovetailMortise() {
  const Joint j = ReadJoint();
  const auto& t = ElementTable;
  const double h = t.Z2[j.p - 3];
  if (std::fabs(h) <= 0.001) {
    platform::MsgBox(UiText[4700], platform::MbOk | platform::MbWarning);
    return;
  }
  const double wb = t.Y2[j.p - 3], wt = t.Z1[j.p - 3];
  const double flank = 2 * AtnDeg((wt - wb) / h);
  const Vector3 sug{OpArg8, OpArg9, CutPoint.Z1}, svf{OpArg10, OpArg11, CutPoint.Y1};
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.P11[r] = F(j.p2z1), L.P1[r] = 15, L.P5[r] = F(j.along(j.R)), L.P8[r] = F(flank), L.P3[r] = F(j.p2z1);
  L.P4[r] = F(2 * wb);
  const double bw = Dot(j.b, j.W), bv = Dot(j.b, j.V), bu = Dot(j.b, j.U);
  double alpha = 0, cs = 1, sn = 0, e = h, depth = h;
  double p5 = L.P5[r];
  if (j.face >= 1 && j.face <= 4) {
    // Faces 1 and 2 are measured along U, faces 3 and 4 along V.
    const bool byU = j.face <= 2;
    const double bn = byU ? bu : bv;
    const Vector3& n = byU ? j.U : j.V;
    const Vector3 far = byU ? sug : svf;
    static const int32_t base[5] = {0, 3, 4, 5, 6};
    L.P2[r] = F(base[j.face]);
    const double tiltLimit = j.face == 1 ? 0.0001 : 0.001;
    if (j.type == 7) e = 0;
    if (std::fabs(bw) > 0.001 && std::fabs(bn) > tiltLimit) {
      alpha = AtnDeg(bw / bn), cs = CosDeg(alpha), sn = SinDeg(alpha);
      if (j.type != 7) {
        p5 += byU ? -h * sn : h * sn;
      } else {
        const double tn = TanDeg(alpha);
        const double inFace = byU ? j.across(j.R) : j.up(j.R);
        const double size = byU ? j.HeaderP3() : j.HeaderP5();
        p5 = bn < 0 ? p5 + inFace * tn : p5 - (size - inFace) * tn;
      }
    }
    if (std::fabs(bn) < 0.001) {
      L.P2[r] = F(40 + base[j.face]);
      L.P10[r] = F(h);
      depth = Dot(j.S - j.R, n);
      if (bw > 0) alpha = 90, p5 += e;
      else alpha = -90, p5 -= e;
    } else {
      // The depth is measured from the face the mortise opens in.
      bool fromFar = bn > 0;
      if (j.face == 4) fromFar = !(bv < 0);
      if (j.face == 4) {
        if (bv < 0) L.P2[r] = 16;
      } else if (bn > 0) {
        L.P2[r] = F(10 + base[j.face]);
      }
      const double m = fromFar ? Dot(j.R - far, n) : Dot(j.S - j.R, n);
      depth = h + m / cs;
    }
  }
  L.P5[r] = F(p5);
  L.P6[r] = F(depth * cs);
  L.P9[r] = F(alpha);
  if (L.P2[r] > 40) return;
  if (t.Param[j.p] == 1) L.P10[r] = 1;
  if (t.SubCode[j.p] >= 1 && L.P6[r] > j.p2y1 && j.p2y1 < 1.5) L.Side[r] = static_cast<int32_t>(std::lround(j.p2y1 * 10000));
}

}  // namespace dovetail_converter_detail

void ConvertDovetail() {
  using namespace dovetail_converter_detail;
  switch (VbRoundInt32(OpCode)) {
    case 1:
      DovetailMortise();
      break;
    case 2:
      DovetailTenon();
      break;
    default:
      DovetailCalls.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1)});
      break;
  }
}

}  // namespace vovida
