// The converter of joint-type processing records that the member converter hands on: dovetail
// tenons and mortises here; the other operations are recorded until they are built.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/member_processings.h"
#include "geometry/vector3.h"
#include "machines/face_outlines_component.h"
#include "machines/linked_processings.h"
#include "machines/member_converter.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/machine_transfer_options.h"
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


// True when tenons (switch OpArg2 0) or cross tenons (1) are machined on this machine type.
bool TenonMachiningEnabled() {
  const int32_t which = VbRoundInt32(OpArg2);
  if (which != 0 && which != 1) return true;
  if (std::lround(SettingsMatrix(5, 26)) != 5) return true;
  return SettingStrings[which == 0 ? 45 : 46] == "1";
}

// The offset o (metres) and a value below 1 packed into one number: whole tenths of a millimetre
// plus the value. The offset comes from single-precision columns (0.03 is stored as 0.029999...),
// so the tenths are counted with a margin far below their size.
double PackOffset(double o, double v) { return std::trunc(o * 10000 + 1e-4) + std::min(v, 0.999); }

// Operation 5: a tenon at a member end.
void Tenon() {
  Joint j = ReadJoint();
  const auto& t = ElementTable;
  auto& L = MachineProcessingList;
  const double len = OpArg13, T = OpArg2, B = OpArg15, g = OpArg18, f = OpArg19, xR = OpArg17;
  const double o2 = OpArg16, o3 = OpArg14;
  ProjectedSegments.X1[1] = F(Dot(j.P - j.S, j.W));
  double s = j.s;
  const Vector3 A{s * Dot(j.a, j.W), s * Dot(j.a, j.V), s * Dot(j.a, j.U)};
  const Vector3 Bp{s * Dot(j.b, j.W), s * Dot(j.b, j.V), s * Dot(j.b, j.U)};
  const double aw = A.x, av = A.y, au = A.z, bw = Bp.x, bv = Bp.y, bu = Bp.z;
  const double cv = s * Dot(j.c, j.V), cu = s * Dot(j.c, j.U);
  const bool oblique = (std::fabs(av) > 0.01 && std::fabs(au) > 0.01) ||
                       (std::fabs(cv) > 0.01 && std::fabs(cu) > 0.01 && std::fabs(bv) > 0.01 && std::fabs(bu) > 0.01);
  const bool aligned = !oblique &&
                       ((std::fabs(av) > 0.01 && std::fabs(au) < 0.01) || (std::fabs(av) < 0.01 && std::fabs(au) > 0.01)) &&
                       std::fabs(aw) > 0.01;
  const bool axial = !oblique && !aligned && std::fabs(av) < 0.01 && std::fabs(au) < 0.01;
  auto setPoint1 = [&] { OpPoint1X = F(A.x), OpPoint1Y = F(A.y), OpPoint1Z = F(A.z); };
  const double shift = t.Angle[j.p - 2];
  if (oblique) {
    Vector3 q = j.P + o2 * j.b + (o3 + B / 2) * j.c;
    const int32_t r = AppendRow(j);
    if (r == 0) return;
    L.P1[r] = 16, L.P7[r] = static_cast<int16_t>(t.Param[j.p]);
    double rot = 0;
    const bool v2 = std::fabs(bu) > std::fabs(bv);
    {
      const Vector3 n1 = PFP(A, v2 ? Vector3{0, 1, 0} : Vector3{0, 0, 1});
      if (MemberCutState == 0) {
        const Vector3 n2 = PFP(A, n1);
        if (MemberCutState == 0) {
          s = 1;
          rot = v2 ? -SA(Dot(Bp, n1), Dot(Bp, n2)) : SA(Dot(Bp, n1), -Dot(Bp, n2));
        }
      }
    }
    if (v2 && T < 0) q = q + T * j.b;
    double x = j.along(q), y = j.across(q), z = j.up(q);
    const auto clampL = [&](double hi) { return std::min(std::max(len, 0.0001), hi); };
    if (v2) {
      if (j.type == 7) {
        double dx = 0, dz = 0;
        if (std::fabs(bu) > 0.0001) dx = y * bw / bu, dz = y * bv / bu;
        L.P5[r] = F(x + dx);
        const double tau = SA(-au, aw);
        L.P6[r] = F(B), L.Side[r] = 2;
        const double p10 = SA(-aw, -av);
        L.P10[r] = F(p10);
        L.P4[r] = F(SA(au * CosDeg(p10), aw));
        const Vector3 qq = s * (av * j.W - aw * j.V);
        const Vector3 n1 = PFP(qq, j.a), n2 = PFP(n1, j.a);
        double r2 = SA(Dot(j.b, n1), Dot(j.b, n2));
        if (j.d == 0) r2 = 180 - r2;
        if (r2 > 180) r2 -= 360;
        L.P8[r] = F(clampL(0.49) + 100 * r2);
        const bool square = std::fabs(r2 - 90) < 1 || std::fabs(r2 + 90) < 1;
        double sigma = g / SinDeg(tau);
        double p11 = (g - y) / SinDeg(tau);
        if (!square) sigma /= CosDeg(r2), p11 /= CosDeg(r2);
        double p9 = (sigma - T) - p11;
        L.P3[r] = F(z - dz);
        if (!square) p11 *= CosDeg(r2), p9 *= CosDeg(r2);
        L.P11[r] = F(p11), L.P9[r] = F(p9);
      } else {
        if (std::fabs(aw) > 0.0001) x -= (g - y) * (-au / aw);
        L.P5[r] = F(x);
        const double tau = SA(-au, aw);
        L.P8[r] = F(clampL(0.99) + 10 * rot), L.P3[r] = F(z), L.P6[r] = F(B), L.Side[r] = 2;
        const double p4 = SA(au, aw);
        L.P4[r] = F(p4), L.P10[r] = F(SA(-aw, -av * SinDeg(p4))), L.P9[r] = F(std::fabs(T));
        L.P11[r] = F((g - y) / SinDeg(tau));
      }
    } else {
      if (j.type != 7) {
        if (std::fabs(aw) > 0.0001) x = j.d == 1 ? x - (f - z) * (-av / aw) : x + z * (-av / aw);
        L.P5[r] = F(x);
        const double tau = SA(-av, aw);
        L.P8[r] = F(clampL(0.99) + 10 * rot), L.P6[r] = F(B), L.Side[r] = 3;
        const double p4 = SA(-av, aw);
        L.P4[r] = F(p4), L.P10[r] = F(SA(-aw, -au * SinDeg(p4))), L.P9[r] = F(std::fabs(T));
        if (j.d == 1) L.P11[r] = F((f - z) / SinDeg(tau)), L.P3[r] = F(g - y);
        else L.P11[r] = F(-z / SinDeg(tau)), L.P3[r] = F(y);
      } else {
        if (std::fabs(bv) > 0.0001) {
          const double k = j.d == 1 ? z * (bw / -bv) : (f - z) * (bw / -bv);
          if (std::fabs(k) > 0.0001 && std::fabs(bw) > 0.0001) {
            const double sign = j.d == 1 ? -1 : 1;
            x += sign * k, y += sign * k * (-bu / bw);
          }
        }
        L.P5[r] = F(x), L.P6[r] = F(B), L.Side[r] = 3;
        const double p10 = SA(-aw, -au);
        L.P10[r] = F(p10);
        const double p4 = SA(av * CosDeg(p10), aw);
        L.P4[r] = F(p4);
        const double sigma = f / SinDeg(p4);
        const Vector3 qq = s * (au * j.W - aw * j.U);
        const Vector3 n1 = PFP(qq, j.a), n2 = PFP(n1, j.a);
        double r2 = SA(Dot(j.b, n2), Dot(j.b, n1));
        if (j.d == 0) r2 = 180 - r2;
        if (r2 > 180) r2 -= 360;
        L.P8[r] = F(clampL(0.49) + 100 * r2);
        const double p11 = j.d == 1 ? (f - z) / SinDeg(p4) : z / SinDeg(p4);
        L.P11[r] = F(p11), L.P9[r] = F((sigma - T) - p11), L.P3[r] = F(y);
      }
    }
    setPoint1();
    ProjectedSegments.X1[1] = F(xR);
    L.P2[r] = j.d == 0 ? 20.0f : 21.0f;
    if (std::fabs(shift) > 0.0001) ProjectedSegments.X1[1] = F(xR + (j.d == 0 ? -shift : shift));
    OpCode = j.d == 0 ? 3 : 4, OpArg1 = static_cast<float>(j.hdr), OpArg2 = 0;
    if (TenonMachiningEnabled()) RefreshMemberProcessings();
    return;
  }
  if (aligned) {
    double alpha = 0, sigma = 0;
    int32_t e = 0, m = 0;
    if (std::fabs(av) > 0.01) {
      alpha = SA(av, aw);
      if (std::fabs(s * Dot(j.c, j.V)) < 0.01) e = 1, sigma = f / SinDeg(alpha);
      else e = 0, m = 1, sigma = g;
    } else {
      alpha = SA(au, aw);
      if (std::fabs(s * Dot(j.b, j.U)) < 0.01) e = 0, sigma = f;
      else e = 1, m = 1, sigma = g / SinDeg(alpha);
    }
    const Vector3 q = j.P + o2 * j.b + (o3 + B / 2) * j.c;
    const int32_t r = AppendRow(j);
    if (r == 0) return;
    L.P1[r] = 16, L.P5[r] = ProjectedSegments.X1[1], L.P8[r] = F(len), L.P3[r] = F(o3), L.P6[r] = F(B);
    L.Side[r] = 0, L.P4[r] = F(180 - alpha), L.P7[r] = static_cast<int16_t>(t.Param[j.p]);
    double o = o2;
    if (o < -0.0005) o = (j.d == 1 && e == 0 && m == 0 && L.P4[r] < 90) ? f + o : -T - o;
    else if (L.P4[r] < 90 && e == 0 && m == 1) o = (g - T) - o;
    if (o < 0.0001) o = 0;
    double v = T;
    if (j.type >= 4 && j.type <= 7) v = (sigma - o) - T;
    L.P9[r] = F(PackOffset(o, v));
    setPoint1();
    ProjectedSegments.X1[1] = F(xR);
    const bool start = j.d == 0;
    static const float codes[2][2][2] = {{{16, 14}, {17, 15}}, {{10, 8}, {11, 9}}};  // [m][far][e]
    L.P2[r] = codes[m][start ? 0 : 1][e];
    if (e == 0) {
      L.P5[r] = F(j.along(q));
      L.P3[r] = F(m == 0 ? j.across(q) : j.up(q));
    } else if (m == 1 && !start) {
      L.P4[r] = F(alpha);
    }
    const int32_t swtch = m == 0 ? 1 : 0;
    OpCode = start ? 3 : 4, OpArg1 = static_cast<float>(j.hdr), OpArg2 = static_cast<float>(swtch);
    if (!TenonMachiningEnabled()) {
      OpCode = start ? 5 : 6, OpArg1 = static_cast<float>(j.hdr), OpArg2 = F(len / SinDeg(L.P4[r]));
    }
    RefreshMemberProcessings();
    return;
  }
  if (!axial) return;
  const int32_t e = std::fabs(s * Dot(j.c, j.V)) < 0.01 ? 1 : 0;
  if (len < ConverterLengthThreshold && B > (e == 0 ? f : g) - 0.001 && T > (e == 0 ? g : f) - 0.001) {
    // A short tenon over the whole section: the end cut moves out by its length instead.
    OpCode = std::fabs(ProjectedSegments.X1[1]) < 0.01 ? 5 : 6, OpArg1 = static_cast<float>(j.hdr), OpArg2 = F(len);
    RefreshMemberProcessings();
    return;
  }
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  L.P1[r] = 16, L.P5[r] = ProjectedSegments.X1[1], L.P8[r] = F(len), L.P3[r] = F(o3), L.P6[r] = F(B);
  L.Side[r] = 0, L.P4[r] = 90;
  double o = o2;
  if (o < -0.0005) o = -T - o;
  if (o < 0.0001) o = 0;
  L.P9[r] = F(PackOffset(o, T));
  L.P7[r] = static_cast<int16_t>(t.Param[j.p]);
  setPoint1();
  ProjectedSegments.X1[1] = F(xR);
  const bool start = j.d == 0;
  L.P2[r] = start ? (e == 1 ? 4.0f : 6.0f) : (e == 1 ? 5.0f : 7.0f);
  if (e == 0) L.P3[r] = L.P3[r] + L.P6[r] / 2;
  if (std::fabs(shift) > 0.0001) ProjectedSegments.X1[1] = F(xR + (start ? -shift : shift));
  OpCode = start ? 3 : 4, OpArg1 = static_cast<float>(j.hdr), OpArg2 = 0;
  if (!TenonMachiningEnabled()) OpCode = start ? 5 : 6, OpArg1 = static_cast<float>(j.hdr), OpArg2 = F(len);
  RefreshMemberProcessings();
}


// The lap values of operations 6 and 7 from the record's rows.
struct LapValues {
  double theta = 0, h = 0, w = 0, c2 = 0, L = 0, G = 0;
  bool m = false;
};
LapValues ReadLap(int32_t p) {
  const auto& t = ElementTable;
  LapValues v;
  v.theta = -t.Angle[p - 2];
  v.h = t.Z2[p - 3], v.w = t.Z1[p - 2], v.c2 = t.X1[p - 2];
  v.L = std::fabs(t.Z1[p - 4] - t.X1[p - 4]) * CosDeg(v.theta);
  v.G = (t.X1[p - 3] + v.h * TanDeg(v.theta)) - t.Y2[p - 3];
  if (t.X1[p - 3] - t.Z1[p - 4] < 0) v.G = -v.G;
  v.m = (t.X1[p - 3] + t.Z1[p - 4]) / 2 < 0;
  return v;
}

// The joint of operations 6, 7 and 42: the part number in OpArg3, the face in OpArg2.
Joint ReadFaceJoint() {
  Joint j = ReadJoint();
  j.pos = VbRoundInt32(OpArg3);
  j.face = VbRoundInt32(OpArg2);
  return j;
}

// Operation 6: a lap on a member end; the end cut moves by the lap.
void EndLap() {
  const Joint j = ReadFaceJoint();
  const auto& t = ElementTable;
  const LapValues v = ReadLap(j.p);
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.P1[r] = 103, L.P2[r] = 1;
  double tt = t.Angle[j.p - 1];
  if (tt > 999) tt -= 1000;
  const int32_t d = static_cast<int32_t>(std::trunc((tt - std::trunc(tt / 100) * 100) / 10));
  const double x = ProjectedSegments.X1[1], y = ProjectedSegments.Y1[1], z = ProjectedSegments.Y2[1];
  const double g = j.HeaderP3(), f = j.HeaderP5();
  const double tn = TanDeg(v.theta), hc = v.h / CosDeg(v.theta);
  const bool far = d == 1;
  double theta = v.theta;
  int32_t side = j.face;
  auto pick = [&](bool test, int32_t sideTrue, double p5True, int32_t sideFalse, double p5False) {
    if (test) {
      side = sideTrue, L.P5[r] = F(p5True);
    } else {
      side = sideFalse, L.P5[r] = F(p5False);
      theta = -theta;
    }
  };
  switch (j.face) {
    case 1:
      pick(z - v.w / 2 >= f / 2, 4, far ? x - g * tn : x - hc, 3, far ? x : (x + g * tn) - hc);
      break;
    case 2:
      pick(z + v.w / 2 < f / 2, 3, far ? x : (x - g * tn) - hc, 4, far ? x + g * tn : x - hc);
      break;
    case 3:
      pick(y + v.w / 2 >= g / 2, 1, far ? x : (x - f * tn) - hc, 2, far ? x + f * tn : x - hc);
      break;
    case 4:
      pick(y + v.w / 2 < g / 2, 2, far ? x - f * tn : x - hc, 1, far ? x : (x + f * tn) - hc);
      break;
    default:
      break;
  }
  OpCode = d == 0 ? 5 : 6, OpArg1 = static_cast<float>(j.hdr), OpArg2 = F(hc);
  RefreshMemberProcessings();
  L.P10[r] = F(v.L);
  if (far) side += 10;
  L.P8[r] = F(theta), L.P3[r] = F(v.h), L.P4[r] = F(v.w), L.Side[r] = side, L.P9[r] = t.X2[j.p - 3], L.P6[r] = F(v.G);
}

// Operation 7: an angled face processing.
void AngledFace() {
  const Joint j = ReadFaceJoint();
  const auto& t = ElementTable;
  const LapValues v = ReadLap(j.p);
  const int32_t e = OpArg4 < 0 ? 0 : 1;
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.P1[r] = 107, L.P2[r] = 1;
  const double x = ProjectedSegments.X1[1], y = ProjectedSegments.Y1[1], z = ProjectedSegments.Y2[1];
  const double g = j.HeaderP3(), f = j.HeaderP5();
  int32_t jj = 1, side = j.face;
  double depth = v.w;
  bool negate = false, write = true;
  switch (j.face) {
    case 1:
      if (z - v.w / 2 < f / 2) side = 4, jj = 1 - e, depth = f - z, negate = true;
      else side = 3, jj = e, depth = z - v.w;
      break;
    case 2:
      if (z + v.w / 2 >= f / 2) side = 3, jj = 1 - e, depth = z, negate = true;
      else side = 4, jj = e, depth = (f - z) - v.w;
      break;
    case 3:
      if (y - v.w / 2 < g / 2) side = 1, jj = 1 - e, depth = g - y, negate = true;
      else side = 2, jj = e, depth = y - v.w;
      break;
    case 4:
      if (y + v.w / 2 >= g / 2) side = 2, jj = 1 - e, depth = y, negate = true;
      else side = 1, jj = e, depth = (g - y) - v.w;
      break;
    default:
      write = false;
      break;
  }
  if (write) {
    double p5 = x;
    if (j.type == 7) {
      p5 = v.m ? (e == 1 ? x - v.c2 : x + v.c2) : x;
    } else {
      double x0 = x;
      switch (j.face) {
        case 1:
          x0 = x - v.c2;
          break;
        case 2:
          x0 = e == 1 ? (v.m ? x - v.c2 : x) : (v.m ? x : x - v.c2);
          break;
        case 3:
          x0 = e == 1 ? x : x - v.c2;
          break;
        default:
          x0 = e == 1 ? x - v.c2 : x;
          break;
      }
      const double tn = TanDeg(v.theta);
      p5 = e == 1 ? x0 + v.h * tn : (x0 - v.h * tn) + v.L / CosDeg(v.theta);
    }
    L.P5[r] = F(p5);
  }
  L.P7[r] = static_cast<int16_t>(j.type == 7 ? 10 * e + jj : jj);
  L.P11[r] = F(v.L), L.P10[r] = F(v.h), L.P8[r] = F(negate ? -v.theta : v.theta), L.P3[r] = F(v.c2 * CosDeg(v.theta));
  L.P4[r] = F(depth), L.Side[r] = side, L.P9[r] = t.X2[j.p - 3], L.P6[r] = F(v.G);
}

// Operation 42: a slot along the member.
void Slot42() {
  const Joint j = ReadFaceJoint();
  const auto& t = ElementTable;
  const int32_t p = j.p;
  const double a3 = t.X1[p - 3], c3 = t.Z1[p - 3], e3 = t.Y2[p - 3], f3 = t.Z2[p - 3], g3 = t.Angle[p - 3],
               h3 = t.Owner[p - 3] / 10000.0;
  const double m1 = (a3 + c3) / 2, m2 = (e3 + g3) / 2, m3 = (f3 + h3) / 2;
  const double l = std::hypot(e3 - g3, f3 - h3);
  const double phi = e3 > g3 ? SegmentAngle(g3, h3, e3, f3) : SegmentAngle(e3, f3, g3, h3);
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  if (j.face >= 1 && j.face <= 4) L.P7[r] = static_cast<int16_t>(j.face);
  const double x1 = ProjectedSegments.X1[1], x2 = ProjectedSegments.X1[2];
  L.P1[r] = 38, L.P5[r] = F(std::min(x1, x2)), L.P6[r] = F(std::fabs(x1 - x2));
  L.P3[r] = F(j.type == 7 || j.type == 8 ? m1 : m2);
  L.P4[r] = F(j.type == 8 ? std::hypot(m2 - m1, m3) : m3);
  L.P9[r] = F(l), L.P8[r] = F(phi);
}

// Operation 4: a processing between two heights with a slope.
void BetweenHeights() {
  Joint j = ReadJoint();
  const auto& t = ElementTable;
  const int32_t p = j.p;
  const double z1 = t.Z1[p - 3], y2 = t.Y2[p - 3], x1 = t.X1[p - 3], an = t.Angle[p - 3];
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.Side[r] = t.SubCode[p], L.P1[r] = 913;
  double angle = 0;
  if (std::fabs(x1) < 0.0001 && std::fabs(an) < 0.0001) {
    angle = SegmentAngle(0.0, z1, j.HeaderP5(), y2);
    L.P4[r] = F(std::min(y2, z1)), L.P6[r] = F(std::max(y2, z1)), L.P3[r] = 0;
  } else {
    angle = SegmentAngle(0.0, x1, j.HeaderP5(), an);
    L.P4[r] = F(-std::max(x1, an)), L.P6[r] = F(-std::min(x1, an)), L.P3[r] = 1;
  }
  L.P5[r] = ProjectedSegments.X1[1], L.P10[r] = F(j.p2z1), L.P8[r] = F(angle);
  L.P7[r] = static_cast<int16_t>(j.d);
}

// Operation 3: a rectangular lap given by three sizes; machine type 7 asks the component.
void RectangularLap() {
  Joint j = ReadJoint();
  const auto& t = ElementTable;
  const int32_t p = j.p;
  const double w1 = t.X1[p - 2], dp = t.Y1[p - 2], w3 = t.Z1[p - 2];
  const int32_t k = static_cast<int32_t>(std::trunc(t.Angle[p - 1]));
  Vector3 D{}, E{};
  switch (k) {
    case 1:
      D = j.V, E = j.U;
      break;
    case 2:
      D = j.U, E = -j.V;
      break;
    case 3:
      D = -j.V, E = -j.U;
      break;
    case 4:
      D = -j.U, E = j.V;
      break;
    default:
      break;
  }
  if (j.type == 7) {
    const float f = OpArg16, g = OpArg17;
    // The placements as the component takes them (member: S, W, -V, U; lap: its stored origin, a,
    // -c, b), then the lap's mouth and its two sides, clipped to the member's long faces.
    const float sp[3] = {F(j.S.x), F(j.S.y), F(j.S.z)};
    const float wv[3] = {F(j.W.x), F(j.W.y), F(j.W.z)}, vv[3] = {F(-j.V.x), F(-j.V.y), F(-j.V.z)},
                uv[3] = {F(j.U.x), F(j.U.y), F(j.U.z)};
    SetPartPlacement(PartPlacementRecord[0], sp, wv, vv, uv);
    const float pp[3] = {t.X1[p], t.Y1[p], t.Z1[p]};
    const float av[3] = {F(j.a.x), F(j.a.y), F(j.a.z)}, cv[3] = {F(-j.c.x), F(-j.c.y), F(-j.c.z)},
                bv[3] = {F(j.b.x), F(j.b.y), F(j.b.z)};
    SetPartPlacement(PartPlacementRecord[1], pp, av, cv, bv);
    int32_t cursor = 19950;
    auto plane = [&](const Vector3& q, const Vector3& n) {
      PointBuffer.X[cursor] = F(q.x), PointBuffer.Y[cursor] = F(q.y), PointBuffer.Z[cursor] = F(q.z);
      PointBuffer.Code[cursor] = F(n.x), PointBuffer.Attr1[cursor] = F(n.y), PointBuffer.Attr2[cursor] = F(n.z);
      ++cursor;
    };
    plane(j.S, j.V), plane(j.S - static_cast<double>(f) * j.V, -j.V), plane(j.S, j.U),
        plane(j.S - static_cast<double>(g) * j.U, -j.U);
    CutPlaneFirst = 19950, CutPlaneLast = cursor - 1;
    WorkPointCursor = 19950;
    FaceCollectionCount = 1;
    const Vector3 pw = j.P;
    const Vector3 ha = (w1 / 2) * j.a, hc = (w3 / 2) * j.c, db = dp * j.b;
    const Vector3 faces[3][4] = {{pw - ha + hc, pw + ha + hc, pw + ha - hc, pw - ha - hc},
                                 {pw - ha + hc + db, pw + ha + hc + db, pw + ha + hc, pw - ha + hc},
                                 {pw - ha - hc, pw + ha - hc, pw + ha - hc + db, pw - ha - hc + db}};
    for (const auto& face : faces) {
      for (int32_t i = 0; i < 4; ++i) {
        PointBuffer.X[i + 1] = F(face[i].x), PointBuffer.Y[i + 1] = F(face[i].y), PointBuffer.Z[i + 1] = F(face[i].z);
      }
      PointBuffer.Count = 4;
      OpFlag1 = -1;
      BuildMemberFaces(1, 3);
    }
    auto& b = PointBuffer;
    for (int32_t i = 1; i < FaceCollectionCount && i < PointBufferLast(); ++i) {
      b.X[i] = b.Attr3[i + 1], b.Y[i] = b.Attr4[i + 1], b.Attr2[i] = b.Attr5[i + 1];
      if (EdgeList.Index[i + 1] != 0) {
        b.Attr5[i] = static_cast<float>(EdgeList.Index[i + 1]);
        if (i < 19999) {
          FaceNormal.X[i] = FaceNormal.X[i + 1], FaceNormal.Y[i] = FaceNormal.Y[i + 1], FaceNormal.Z[i] = FaceNormal.Z[i + 1];
        }
      } else {
        b.Attr5[i] = 0;
      }
    }
    OpCode = 2, OpArg1 = f, OpArg2 = g, OpArg3 = F(w3), OpArg4 = F(dp);
    OpArg5 = 1, OpArg6 = static_cast<float>(FaceCollectionCount - 1), OpArg7 = static_cast<float>(j.pos);
    OpArg8 = t.Angle[p - 1];
    ConvertFaceOutlinesByComponent();
    return;
  }
  if (w1 <= 0.001 || dp <= 0.001 || w3 <= 0.001) return;
  ProjectedSegments.X1[1] = F(j.along(j.P)), ProjectedSegments.Y1[1] = F(j.across(j.P)),
  ProjectedSegments.Y2[1] = F(j.up(j.P));
  const int32_t r = AppendRow(j);
  if (r == 0) return;
  auto& L = MachineProcessingList;
  L.P1[r] = 308, L.P5[r] = F(j.along(j.P)), L.P3[r] = F(j.across(j.P)), L.P4[r] = F(j.up(j.P));
  L.P7[r] = static_cast<int16_t>(t.Param[p]), L.P6[r] = F(w3), L.P10[r] = F(w1), L.Side[r] = k, L.P8[r] = 90;
  if (t.Param[p] == 1 && j.type != 8) {
    Vector3 nb = PFP(j.b, j.c);
    if (MemberCutState == 0) {
      double nw = Dot(nb, j.W), nd = Dot(nb, D);
      if (nd > 0) nb = -nb, nw = Dot(nb, j.W), nd = Dot(nb, D);
      if (std::hypot(nd, nw) < 0.001) {
        L.P8[r] = 0, nd = 0, nw = 1;
      } else {
        L.P8[r] = F(SA(nw, nd));
      }
      L.P9[r] = 0, L.P11[r] = 0;
      const double len = std::hypot(nd, nw), ne = Dot(nb, E);
      L.P11[r] = std::hypot(len, -ne) < 0.001 ? 0.0f : F(SA(len, -ne));
      const Vector3 n1 = PFP(nb, E), n2 = PFP(nb, n1);
      L.P9[r] = F(SA(-Dot(j.b, n2), -Dot(j.b, n1)));
    }
  } else if (j.type == 8) {
    const double cw = Dot(j.c, j.W), cd = Dot(j.c, D), ce = Dot(j.c, E);
    const double alpha = 90 - SA(cd, cw), beta = 90 - SA(ce, cw);
    const double beta2 = AtnDeg(TanDeg(beta) * CosDeg(alpha));
    const Vector3 q = t.Param[p] == 1 ? cd * j.W - cw * D : cd * j.W + cw * j.V;
    const Vector3 n1 = PFP(q, j.c), n2 = PFP(n1, j.c);
    const double gamma = SA(-Dot(j.b, n1), Dot(j.b, n2));
    if (alpha > 90) L.P8[r] = F(alpha - 180), L.P9[r] = F(-beta2), L.P11[r] = F(-gamma);
    else L.P8[r] = F(alpha), L.P9[r] = F(beta2), L.P11[r] = F(gamma);
  } else {
    double bw = Dot(j.b, j.W), bd = Dot(j.b, D);
    if (std::hypot(bd, bw) < 0.001) L.P8[r] = 0, bd = 0, bw = 1;
    else L.P8[r] = F(SA(bw, bd));
    L.P9[r] = 0, L.P11[r] = 0;
    const Vector3 q = bw * j.W + bd * D;
    const Vector3 m1 = PFP(q, j.b);
    if (MemberCutState != 0) return;
    const Vector3 m2 = PFP(-m1, j.b);
    if (MemberCutState != 0) return;
    const Vector3 m3 = PFP(q, E);
    if (MemberCutState != 0) return;
    const Vector3 m4 = PFP(-m3, E);
    if (MemberCutState != 0) return;
    L.P9[r] = F(SA(Dot(m2, m4), -Dot(m2, E)));
    L.P11[r] = F(SA(Dot(j.a, m1), Dot(j.a, m2)));
  }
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
    case 5:
      Tenon();
      break;
    case 3:
      RectangularLap();
      break;
    case 4:
      BetweenHeights();
      break;
    case 6:
      EndLap();
      break;
    case 7:
      AngledFace();
      break;
    case 42:
      Slot42();
      break;
    default:
      DovetailCalls.push_back({VbRoundInt32(OpCode), VbRoundInt32(OpArg1)});
      break;
  }
}

}  // namespace vovida
