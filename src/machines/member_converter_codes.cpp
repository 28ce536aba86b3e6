// The member converter's rows for drillings, slots, end joints and end cuts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_processings.h"
#include "machines/member_converter.h"
#include "machines/member_converter_detail.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"

namespace vovida::member_converter_detail {

namespace {

auto& L() { return MachineProcessingList; }
const auto& T() { return ElementTable; }
float F(double v) { return static_cast<float>(v); }
bool Types235(int32_t type) { return type == 2 || type == 3 || type == 5; }

}  // namespace

void Drilling(Record& x) {
  const double along = x.along(x.R), across = x.across(x.R), up = x.up(x.R);
  if (x.face == 5 || x.face == 6) {
    if (Types235(x.type)) return;
    const int32_t r = x.Row(41);
    if (r == 0) return;
    L().P5[r] = F(along), L().P8[r] = F(across), L().P9[r] = F(up);
    L().P4[r] = F(x.p2x1), L().P3[r] = F(x.p2z1);
    L().Side[r] = x.d == 0 ? 0 : 1;
    return;
  }
  const int32_t r = x.Row(4);
  if (r == 0) return;
  L().P5[r] = F(along);
  if (SettingsMatrix(2, 32) > 0.5) L().P9[r] = F(SegmentAngle(0.0, 0.0, x.p2x2, -x.p2z1));
  L().P8[r] = F(x.face >= 3 ? up : across);
  L().P3[r] = F(x.p2z1), L().P4[r] = F(x.p2x1), L().P10[r] = F(x.p2z1);
  L().Side[r] = x.face;
  L().P2[r] = 2;
  if (Types235(x.type)) L().P2[r] = x.face >= 3 ? 1.0f : 2.0f;
}

void DoubleHole(Record& x) {
  const int32_t r = x.Row(39);
  if (r == 0) return;
  L().P5[r] = F(x.along(x.R)), L().P3[r] = F(x.p2z1), L().P4[r] = F(x.p2x1);
  L().Side[r] = x.face;
  L().P10[r] = F(ReadLeadingNumber(NormalizeNumberText(std::string_view(SettingStrings[110]))) / 1000);
  L().P2[r] = 2;
  L().P8[r] = F(x.face >= 3 && x.face <= 4 ? x.up(x.R) : x.across(x.R));
}

void StepJointFirst(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double len = t.Owner[p - 3] / 10000.0, dep = t.X2[p - 3], ang = t.Angle[p - 2] / 1000000.0;
  const double a = 1000 * ang;
  const double dist = std::hypot(t.Z1[p - 3] - t.X1[p - 4], t.X2[p - 3] - t.Y1[p - 4]);
  const double k = std::max(std::fabs(t.X1[p - 4]), std::fabs(t.X1[p - 3])) * CosDeg(a);
  const double along = x.along(x.R);
  int32_t op = x.d == 0 ? 3 : 4;
  if (std::fabs(dep) < 0.00001 && k * SinDeg(a) < len + 0.0005) {
    // The step reaches through the end: the end cut moves instead.
    if (x.d == 0) {
      if (x.face == 1 || x.face == 4) OpArg2 = F(along - k * TanDeg(a));
      else if (x.face == 2 || x.face == 3) OpArg2 = F(along);
      op = 10;
    } else {
      if (x.face == 1 || x.face == 3) OpArg2 = F(along);
      else if (x.face == 2 || x.face == 4) OpArg2 = F(along + k * TanDeg(a));
      op = 11;
    }
  } else {
    const int32_t r = x.Row(10);
    if (r == 0) return;
    L().P5[r] = F(along), L().P8[r] = F(ang), L().P3[r] = F(dep), L().P4[r] = 0;
    L().Side[r] = t.Param[p] == 1 && len < 0.001 ? 1 : 0;
    L().P6[r] = F(len), L().P9[r] = F(x.face), L().P11[r] = F(dist);
    const double sgn = x.d == 0 ? 1 : -1;
    OpPoint1X = F(sgn * Dot(x.b, x.W)), OpPoint1Y = F(sgn * Dot(x.b, x.V)), OpPoint1Z = F(sgn * Dot(x.b, x.U));
    L().P2[r] = x.d == 0 ? 1.0f : 2.0f;
  }
  const float keep = OpArg2;
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(x.hdr);
  OpArg2 = keep;
  RefreshMemberProcessings();
}

void StepJointSecond(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double len = t.Owner[p - 3] / 10000.0, dep = t.X2[p - 3], ang = t.Angle[p - 2] / 1000000.0;
  const double dist = std::hypot(t.Z1[p - 3] - t.X1[p - 4], t.X2[p - 3] - t.Y1[p - 4]);
  const double k = std::max(std::fabs(t.X1[p - 4]), std::fabs(t.X1[p - 3])) * CosDeg(1000 * ang);
  const int32_t r = x.Row(10);
  if (r == 0) return;
  L().P8[r] = F(ang), L().P3[r] = F(dep), L().P4[r] = F(k);
  L().Side[r] = t.Param[p] == 1 ? 1 : 0;
  L().P6[r] = F(len), L().P9[r] = F(x.face), L().P11[r] = F(dist);
  if (Near(x.a, x.W, 0.001)) L().P2[r] = 3, L().P5[r] = F(x.along(x.R) + t.X1[p - 3]);
  else L().P2[r] = 4, L().P5[r] = F(x.along(x.R) - t.X1[p - 3]);
}

void LapJointPair(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double x1 = t.X1[p - 3], y1 = t.Y1[p - 3], z2 = t.Z2[p - 3];
  const bool marked = t.Param[p] == 34562;
  const int32_t r = x.Row(3);
  if (r == 0) return;
  const double along = x.along(x.R);
  L().P5[r] = F(along), L().P3[r] = F(x1), L().P4[r] = F(z2);
  int32_t face = x.face;
  if (x.code == 6) {
    L().P9[r] = y1 > 0.001 ? 1.0f : 0.0f;
  } else {
    L().P3[r] = F(-x1);
    if (y1 > 0.001) L().P9[r] = 1, L().P4[r] = F(marked ? z2 : y1 - z2);
    else L().P9[r] = 0, L().P4[r] = F(marked ? z2 : x.HeaderP3() - z2);
    if (face == 3) face = 4;
  }
  const int32_t end = marked ? (x.d != 0 ? 1 : 0) : (std::fabs(along) < 0.01 ? 0 : 1);
  L().P7[r] = static_cast<int16_t>(face);
  L().P2[r] = end == 0 ? 1.0f : 2.0f;
}

void GerberJoint(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double y1 = t.Y1[p - 3];
  const double w = std::fabs(t.Owner[p - 3] / 10000.0 - t.Y1[p - 4]);
  const double dd = std::fabs(y1 - t.Z2[p - 3]);
  const bool hooked = x.code == 10 || x.code == 11;
  const int32_t r = x.Row(hooked ? 13 : 112);
  if (r == 0) return;
  const double along = x.along(x.R);
  L().P5[r] = F(along), L().P8[r] = F(t.Param[p]), L().P3[r] = t.X1[p - 3], L().P4[r] = F(dd);
  L().P6[r] = hooked ? 0.0f : F(w);
  L().Side[r] = VbRoundInt32(t.Angle[p - 2]);
  L().P9[r] = y1 > 0.01 ? 1.0f : 0.0f;
  const bool start = std::fabs(along) < 0.01;
  L().P2[r] = start ? 1.0f : 2.0f;
  x.EndCut(start ? 3 : 4);
}

void Mortise(Record& x) {
  const double half = x.p2z1 / 2;
  const Vector3 pm = x.P + x.o1 * x.a + x.o2 * x.b + (x.o3 + half) * x.c;
  const Vector3 pe = x.P + x.o1 * x.a + (x.o2 + x.p2y1) * x.b + (x.o3 + half) * x.c;
  const double s1 = x.along(pm);
  ProjectedSegments.Y1[1] = F(x.across(pm));
  ProjectedSegments.Y1[2] = F(x.up(pm));
  ProjectedSegments.X1[2] = F(x.along(pe));
  const double len = x.p2x1, wid = x.p2y1, dep = x.p2z1;
  if (wid <= 0.001 || x.face > 4) return;
  const double x2 = ProjectedSegments.X1[2], y11 = ProjectedSegments.Y1[1], y12 = ProjectedSegments.Y1[2];
  const double threshold = ConverterLengthThreshold;
  int32_t p2 = 0;
  double p3 = 0;
  bool through = false;
  int32_t narrowP2 = 0, narrowState = 0;
  switch (x.face) {
    case 1:
      p2 = 0, p3 = x.g - y11, through = dep > x.g - 0.001, narrowP2 = 0, narrowState = 1;
      break;
    case 2:
      p2 = 1, p3 = x.g - y11, through = dep > x.g - 0.001, narrowP2 = 2, narrowState = 0;
      break;
    default:
      p2 = x.face == 3 ? 2 : 3, p3 = x.f - y12;
      through = dep > x.f - threshold || (dep > x.f - 0.041 && dep > x.g + 0.0001);
      narrowP2 = x.face == 3 ? 1 : 3, narrowState = 0;
      break;
  }
  const int32_t r = x.Row(5);
  if (r == 0) return;
  L().P5[r] = F(std::min(x2, s1)), L().P8[r] = F(wid), L().P6[r] = F(len), L().P4[r] = F(dep);
  L().P7[r] = static_cast<int16_t>(T().Param[x.p]);
  L().P2[r] = F(p2), L().P3[r] = F(p3);
  if (len < threshold && through) {
    // A narrow slot through the member is sawn.
    L().P2[r] = F(narrowP2);
    L().State[r] = narrowState;
    L().P5[r] = F((x2 + s1) / 2), L().P3[r] = F(len), L().P4[r] = 0.09f;
    const bool sawRow71 = x.type == 1 || x.type == 4 || x.type == 6 || x.type == 7 || x.type == 8;
    L().P1[r] = sawRow71 ? 71.0f : 7.0f;
    if (sawRow71) L().Side[r] = x.face, L().P6[r] = F(wid);
  }
}

void EndJoint(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double z2 = t.Z2[p - 3], k = t.X1[p - 2];
  double y = t.Y2[p - 4];
  const int32_t rowCode = x.code == 20 ? 901 : x.code == 21 ? 900 : 902;
  if (x.code == 21) y = t.X1[p - 5];
  const int32_t r = x.Row(rowCode);
  if (r == 0) return;
  L().P2[r] = 1;
  double p5 = x.along(x.R);
  const int32_t s = static_cast<int32_t>(std::lround(x.t - 10 * x.d));
  const bool types23 = x.type == 2 || x.type == 3;
  if (x.d == 0) {
    L().Side[r] = s;
    if (!types23) {
      if (x.code == 22) p5 += t.Z1[p - 5];
    } else {
      p5 += 0.07;
    }
  } else {
    L().Side[r] = -s;
    if (!types23) {
      if (x.code == 22) p5 -= t.Z1[p - 5];
    } else {
      p5 -= 0.07;
    }
  }
  L().P5[r] = F(p5);
  L().P6[r] = F(z2), L().P3[r] = F(k), L().P4[r] = F(y);
  if (x.code == 22) {
    L().P3[r] = F(180 - SegmentAngle(0.0, t.Z2[p - 5], t.Z1[p - 5], t.X2[p - 5]));
    L().P4[r] = t.X2[p - 5];
    L().P6[r] = F(t.Owner[p - 4] / 10000.0);
    L().P8[r] = t.Y1[p - 4];
    L().P9[r] = t.Z2[p - 3];
    L().P2[r] = t.Y2[p - 3] - t.Z1[p - 5];
  }
  if (!types23) x.EndCut(x.d == 0 ? 3 : 4);
}

void DovetailEndJoint(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  if (std::fabs(x.p2y1) < 1e-12) return;  // no width: the angle is undefined
  const double ang = 2 * AtnDeg((t.Z1[p - 3] - t.Y2[p - 3]) / x.p2y1);
  const int32_t r = x.Row(15);
  if (r == 0) return;
  L().P8[r] = F(ang), L().P11[r] = F(x.p2z1), L().P5[r] = F(x.along(x.R)), L().P3[r] = F(x.up(x.R));
  L().P4[r] = F(2 * t.Y2[p - 3]), L().P6[r] = F(x.p2y1);
  L().Side[r] = x.u;
  const double sgn = x.d == 0 ? 1 : -1;
  const double aW = sgn * Dot(x.a, x.W), aV = sgn * Dot(x.a, x.V), aU = sgn * Dot(x.a, x.U);
  // The joint's direction tells the end-cut test which end entry it replaces.
  OpPoint1X = F(aW), OpPoint1Y = F(aV), OpPoint1Z = F(aU);
  L().P2[r] = x.d == 0 ? 11.0f : 12.0f;
  if (x.type != 8) x.EndCut(x.d == 0 ? 3 : 4);
  double p9 = 90;
  const double cW = sgn * Dot(x.c, x.W), cV = sgn * Dot(x.c, x.V), cU = sgn * Dot(x.c, x.U);
  auto mainPlane = [](double w, double v, double u) {
    return ((std::fabs(v) > 0.001 && std::fabs(u) < 0.001) || (std::fabs(v) < 0.001 && std::fabs(u) > 0.001)) &&
           std::fabs(w) > 0.001;
  };
  if (mainPlane(aW, aV, aU)) {
    if (std::fabs(aV) > 0.001) {
      p9 = SegmentAngle(0.0, 0.0, aW, aV);
      if (x.d == 0) p9 = p9 > 0 ? p9 : 180 + p9;
      else p9 = p9 > 0 ? 180 - p9 : -p9;
    } else {
      L().P3[r] = F(x.across(x.R));
      p9 = SegmentAngle(0.0, 0.0, aW, aU);
      if (L().Side[r] == 3) p9 = p9 > 0 ? p9 : 180 + p9;
      else p9 = p9 > 0 ? 180 - p9 : -p9;
      L().P7[r] = 1;
    }
  } else if (mainPlane(cW, cV, cU)) {
    double p5 = L().P5[r];
    if (std::fabs(cV) > 0.001) {
      L().P3[r] = F(x.across(x.R));
      p9 = SegmentAngle(0.0, 0.0, cW, cV);
      const double tn = TanDeg(p9);
      L().P7[r] = 3;
      const double shift = std::fabs(tn) > 0.0001 ? x.HeaderP5() * tn : 0.0;
      if (L().Side[r] == 4) p9 = 90 - p9, p5 += x.d == 0 ? -shift : shift;
      else p9 = 90 + p9, p5 += x.d == 0 ? shift : -shift;
    } else {
      p9 = SegmentAngle(0.0, 0.0, cW, cU);
      const double tn = TanDeg(p9);
      p9 = x.d == 0 ? 90 - p9 : 90 + p9;
      L().P7[r] = 2;
      if (std::fabs(tn) > 0.0001 && x.type != 7) p5 -= x.HeaderP3() * tn;
    }
    L().P5[r] = F(p5);
  }
  L().P9[r] = F(p9);
}

void Tenon(Record& x) {
  const double along = x.along(x.R), up = x.up(x.R), across = x.across(x.R);
  const int32_t r = x.Row(16);
  if (r == 0) return;
  L().P5[r] = F(along), L().P8[r] = F(x.p2x1), L().P3[r] = F(x.o3 + x.p2z1 / 2), L().P6[r] = F(x.p2z1);
  L().Side[r] = x.face, L().P4[r] = 90;
  const bool sides12 = x.face == 1 || x.face == 2;
  const double sgn = x.d == 0 ? 1 : -1;
  const double aW = sgn * Dot(x.a, x.W), aV = sgn * Dot(x.a, x.V), aU = sgn * Dot(x.a, x.U);
  // The tenon's direction tells the end-cut test which end entry it replaces.
  OpPoint1X = F(aW), OpPoint1Y = F(aV), OpPoint1Z = F(aU);
  if (x.d == 0) L().P2[r] = sides12 ? 22.0f : 12.0f;
  else L().P2[r] = sides12 ? 23.0f : 13.0f;
  if (x.type != 7 && x.type != 8) x.EndCut(x.d == 0 ? 3 : 4);
  const double cW = sgn * Dot(x.c, x.W), cU = sgn * Dot(x.c, x.U);
  const double h2 = x.p2z1 / 2;
  switch (x.face) {
    case 1:
    case 2: {
      L().P9[r] = F(x.p2y1 + (x.o2 + x.f) * 10000);
      const double a = SegmentAngle(0.0, 0.0, cW, cU);
      L().P4[r] = F(x.face == 1 ? a : -a);
      L().P5[r] = F(x.face == 1 ? along - h2 * SinDeg(90 + a) : along + h2 * SinDeg(90 + a));
      break;
    }
    case 3: {
      L().P9[r] = F(x.p2y1 + (x.o2 + x.g) * 10000);
      const double b = SegmentAngle(0.0, 0.0, aW, -aV);
      const double p10 = x.d == 0 ? 90 + b : 90 - b;
      L().P10[r] = F(p10);
      L().P11[r] = F(x.d == 0 ? up - h2 * SinDeg(p10) : up + h2 * SinDeg(p10));
      L().P5[r] = F(along + h2 * CosDeg(p10));
      break;
    }
    case 4: {
      L().P9[r] = F(x.p2y1 + (x.o2 + x.g) * 10000);
      const double b = SegmentAngle(0.0, 0.0, aW, -aV);
      const double p4 = 90 - b;
      L().P4[r] = F(p4);
      double p5 = along + h2 * CosDeg(p4);
      L().P11[r] = F(up - h2 * SinDeg(p4));
      const double p10 = 90 + SegmentAngle(0.0, 0.0, aW, -aU);
      L().P10[r] = F(p10);
      if (std::fabs(p10 - 90) > 0.001 && std::fabs(TanDeg(p10)) > 1e-12) p5 += across / TanDeg(p10);
      L().P5[r] = F(p5);
      break;
    }
    default:
      break;
  }
  L().P7[r] = static_cast<int16_t>(x.face);
}

void EndGroove(Record& x) {
  const double sgn = x.d == 0 ? 1 : -1;
  const double bW = sgn * Dot(x.b, x.W), bV = sgn * Dot(x.b, x.V), bU = sgn * Dot(x.b, x.U);
  if (std::fabs(bV) > 0.001 && std::fabs(bU) > 0.001) return;
  const int32_t r = x.Row(304);
  if (r == 0) return;
  auto slot = [&](int32_t k, const Vector3& q) {
    ProjectedSegments.X1[k] = F(x.along(q)), ProjectedSegments.Y1[k] = F(x.across(q)), ProjectedSegments.Y2[k] = F(x.up(q));
  };
  slot(1, x.P + x.o1 * x.a + x.o2 * x.b + x.o3 * x.c);
  slot(2, x.P + (x.o1 + x.p2x1) * x.a + x.o2 * x.b + (x.o3 + x.p2z1) * x.c);
  const auto& s = ProjectedSegments;
  const bool axisAligned = std::fabs(bV - 1) < 0.001 || std::fabs(bV + 1) < 0.001 || std::fabs(bU - 1) < 0.001 ||
                           std::fabs(bU + 1) < 0.001;
  if (axisAligned) {
    slot(2, x.P + (x.o1 + x.p2x1) * x.a + (x.o2 + x.p2y1) * x.b + (x.o3 + x.p2z1) * x.c);
    L().P5[r] = s.X1[1], L().P3[r] = std::fabs(s.X1[1] - s.X1[2]), L().P6[r] = std::fabs(s.Y2[1] - s.Y2[2]);
  } else {
    L().P5[r] = (s.X1[1] + s.X1[2]) / 2, L().P3[r] = F(x.p2y1), L().P6[r] = std::fabs(s.Y2[1] - s.Y2[2]);
    const double p10 = SegmentAngle(0.0, 0.0, bW, bV);
    L().P10[r] = F(p10), L().P11[r] = F(SegmentAngle(0.0, 0.0, bW, bU));
    if (std::fabs(p10) > 0.001) L().P6[r] = F(L().P6[r] / CosDeg(p10));
  }
  L().P4[r] = std::fabs(s.Y1[1] - s.Y1[2]);
  L().P8[r] = (s.Y1[1] + s.Y1[2]) / 2, L().P9[r] = (s.Y2[1] + s.Y2[2]) / 2;
  L().P2[r] = x.d == 0 ? 0.0f : 1.0f;
}

void AngledEndCut(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double run = t.Y1[p - 3] - t.X2[p - 3];
  if (!(run > 0.0001)) return;
  const double ang = AtnDeg((t.X1[p - 3] - t.Z1[p - 3]) / run);
  const Vector3 r2 = x.P + (x.o1 + t.Z1[p - 3]) * x.a + x.o2 * x.b + x.o3 * x.c;
  const int32_t r = x.Row(1);
  if (r == 0) return;
  L().P5[r] = F(x.along(r2)), L().P8[r] = F(ang), L().P3[r] = F(run), L().P9[r] = F(x.face);
  L().P2[r] = Near(x.a, x.W, 0.001) ? 501.0f : 502.0f;
}

void SquareEndCut(Record& x) {
  const int32_t r = x.Row(1);
  if (r == 0) return;
  L().P5[r] = F(x.along(x.R)), L().P4[r] = 0.09f;
  L().P2[r] = x.d == 0 ? 0.0f : 1.0f;
}

void Lap(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double z2 = t.Z2[p - 3], dp = t.Z1[p - 2], ln = t.X1[p - 2];
  double x2 = t.X2[p - 2];
  if (std::fabs(dp) < 1e-12) return;  // no depth: the angle is undefined
  const double ang = AtnDeg(x2 / dp);
  const double lnc = ln * CosDeg(ang);
  double tt = x.t;
  bool far = false;
  if (tt > 999) tt -= 1000, far = true;
  const int32_t open = static_cast<int32_t>(std::trunc(tt / 100));
  int32_t d = static_cast<int32_t>(std::trunc((tt - std::trunc(tt / 100) * 100) / 10));
  const bool faces12 = x.face == 1 || x.face == 2;
  const double m1 = faces12 ? x.HeaderP3() : x.HeaderP5(), m2 = faces12 ? x.HeaderP5() : x.HeaderP3();
  const int32_t r = x.Row(103);
  if (r == 0) return;
  L().P2[r] = 1;
  const int32_t type = x.type;
  if (type == 1 || type == 2 || type == 3 || type == 5 || type == 7 || type == 8) {
    if (open == 0) {
      if (std::fabs(m1 / 2 - z2) < 0.0005 && std::fabs(m2 - dp) <= 0.001) {
        L().P1[r] = d == 0 ? 104.0f : 105.0f;
        x.EndCut(d == 0 ? 3 : 4);
      }
    } else {
      L().P11[r] = F(t.SubCode[p - 1] / 10000.0);
    }
  }
  double along = x.along(x.R);
  if (type == 2 || type == 3) {
    const double m3 = faces12 ? x.HeaderP5() : x.HeaderP3();
    const bool slanted = std::fabs(ang) > 1 && std::fabs(ang - 90) > 1 && std::fabs(ang + 90) > 1;
    double lowest = along, highest = along + ln;
    if (slanted) {
      lowest = std::min(lowest, along + m3 * TanDeg(ang));
      highest = std::max(highest, along + m3 * TanDeg(ang) + ln);
    }
    const double lo = std::min(0.0, x.along(x.S - x.f * x.V));
    const double hi = std::max(x.along(x.E), x.along(x.E - x.f * x.V));
    if (lowest < lo + 0.02) L().P2[r] = 0;
    else if (highest > hi - 0.02) L().P2[r] = 2;
  }
  if (std::fabs(m2 - dp) > 0.001 && open == 0) L().P10[r] = F(std::fabs(m2 - dp));
  int32_t face = x.face;
  if (d == 0) {
    if (std::fabs(m2 - dp) > 0.001 && ang < -0.0001 && open == 0) along -= (m2 - dp) * TanDeg(ang);
  } else {
    if (std::fabs(m2 - dp) > 0.001 && ang > 0.0001 && open == 0) x2 += (m2 - dp) * TanDeg(ang);
    along = along - ln - x2;
    static const int32_t swapFace[7] = {0, 2, 1, 4, 3, 5, 6};
    face = swapFace[std::clamp(face, 0, 6)];
  }
  if (type == 7 && tt > 99) {
    const Vector3 p7 = x.P + z2 * x.b;
    const Vector3 p4 = -CosDeg(ang) * x.a + SinDeg(ang) * x.c;
    const Vector3 p5 = p7 + ln * x.W;
    auto put = [](float& px, float& py, float& pz, const Vector3& v) { px = F(v.x), py = F(v.y), pz = F(v.z); };
    OpArg1 = static_cast<float>(x.h);
    put(OpPoint7X, OpPoint7Y, OpPoint7Z, p7);
    put(OpPoint3X, OpPoint3Y, OpPoint3Z, p7);
    put(OpPoint2X, OpPoint2Y, OpPoint2Z, -x.b);
    put(OpPoint5X, OpPoint5Y, OpPoint5Z, p5);
    put(OpPoint4X, OpPoint4Y, OpPoint4Z, p4);
    put(OpPoint6X, OpPoint6Y, OpPoint6Z, -p4);
    QueryComponentProcessingSides();
    if (OpArg1 > 0) {
      if (tt > 99) tt -= 100;
      d = OpArg1 > 1 ? 1 : 0;
    }
  }
  if (d == 1) face += 10;
  if (type == 7 && static_cast<int32_t>(std::trunc(tt / 100)) == 1) face += 100;
  L().P5[r] = F(along), L().P8[r] = F(ang), L().P3[r] = F(lnc), L().P4[r] = F(z2);
  L().Side[r] = face;
  L().P9[r] = F(t.Angle[p - 2] / 1000.0);
  L().P6[r] = F(t.Param[p] / 10000.0);
  if (L().P1[r] == 103 && L().P11[r] > 0.001 && lnc - t.Z1[p - 8] > 0.001 && std::trunc(tt / 100) == 1) {
    L().P1[r] = 107;
    const bool flag = m2 > dp + 0.001 ? t.Z2[p - 1] > 0.001 : (d == 0 ? far : !far);
    const double p8 = L().P8[r], p11 = L().P11[r];
    double p5 = L().P5[r];
    const bool formA = flag ? d == 0 : d != 0;
    if (formA) {
      L().P7[r] = 0;
      if (p8 < 0) p5 += p11 / CosDeg(p8);
    } else {
      L().P7[r] = 1;
      p5 += flag ? dp * TanDeg(p8) : t.X2[p - 2];
      if (p8 >= 0) p5 += p11 / CosDeg(p8);
    }
    L().P5[r] = F(p5);
    L().P10[r] = F(dp);
  }
}

namespace {

// Slot k of the projected segments: the part coordinates of point q.
void Slot(const Record& x, int32_t k, const Vector3& q) {
  ProjectedSegments.X1[k] = F(x.along(q)), ProjectedSegments.Y1[k] = F(x.across(q)), ProjectedSegments.Y2[k] = F(x.up(q));
}
double X1s(int32_t k) { return ProjectedSegments.X1[k]; }
double Y1s(int32_t k) { return ProjectedSegments.Y1[k]; }
double Y2s(int32_t k) { return ProjectedSegments.Y2[k]; }
void PutPoint(float& px, float& py, float& pz, const Vector3& v) { px = F(v.x), py = F(v.y), pz = F(v.z); }

// The pocket block at row q: a live main row of kind 275 with code 15.
bool PocketBlock(int32_t q) {
  const auto& t = T();
  return q > 8 && t.IsRef(q) && t.Kind[q] == 275 && t.Param[q - 1] == 15;
}
int32_t UnitsDigit(int32_t q) {
  const double tt = T().Angle[q - 1];
  return static_cast<int32_t>(tt - std::trunc(tt / 10) * 10);
}
// The next block of a group above q (6 rows on, 8 when a label row lies between) and the one
// before it.
int32_t NextBlock(int32_t q) {
  const auto& t = T();
  return t.IsRef(q + 8) && t.IsRef(q + 6) && t.Kind[q + 6] == 272 && PocketBlock(q + 8) ? q + 8 : q + 6;
}
int32_t PreviousBlock(int32_t q) {
  const auto& t = T();
  return q > 8 && t.Kind[q - 6] == 252 && PocketBlock(q - 8) ? q - 8 : q - 6;
}

// Pockets in groups of up to four blocks (units digit 5 starts a group, 6 to 8 follow): a group
// of two through pockets is the joint pair of a log house, written once by its first block.
// Returns true when the group took the record.
bool PocketGroup(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const int32_t u = UnitsDigit(p);
  if (!(u > 4 && u < 9)) return false;
  int32_t g0 = p;
  if (u > 5) {
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t before = PreviousBlock(g0);
      if (!PocketBlock(before)) break;
      g0 = before;
      const int32_t du = UnitsDigit(g0);
      if (du == 5 || (du != 6 && du != 7)) break;
    }
  } else if (PocketBlock(NextBlock(p)) && UnitsDigit(NextBlock(p)) == 5) {
    return false;  // alone
  }
  const int32_t step = NextBlock(g0) - g0;
  const int32_t second = g0 + step;
  if (!(PocketBlock(second) && t.State[second] >= -2 && UnitsDigit(g0) == 5)) return false;
  if (p != g0) return true;
  if (!(t.Z2[p - 3] > x.g - 0.001 && t.Z2[second - 3] > x.g - 0.001)) return true;
  const Vector3 pa = x.P + static_cast<double>(t.Y2[p - 3]) * x.a + static_cast<double>(t.Z2[p - 3]) * x.b;
  const Vector3 origin{t.X1[second], -t.Y1[second], t.Z1[second]};
  const Vector3 pb = origin + static_cast<double>(t.Y2[second - 3]) * x.a + static_cast<double>(t.Z2[second - 3]) * x.b;
  const double s1 = X1s(1), s2 = x.along(pa), s3 = x.along(origin), s4 = x.along(pb);
  ProjectedSegments.X1[2] = F(s2), ProjectedSegments.X1[3] = F(s3), ProjectedSegments.X1[4] = F(s4);
  const int32_t r = x.Row(1600);
  if (r == 0) return true;
  L().P5[r] = F(((s1 + s2) / 2 + (s3 + s4) / 2) / 2);
  L().P3[r] = F(std::fabs(std::max(s1, s2) - std::min(s3, s4)));
  L().P8[r] = F(std::fabs(s1 - s2)), L().P9[r] = F(std::fabs(t.Z1[p - 2]));
  const int32_t q = t.IsRef(p + 16) && t.Kind[p + 12] == 272 && PocketBlock(p + 16) ? p + 16 : p + 12;
  if (PocketBlock(q) && (UnitsDigit(q) == 7 || UnitsDigit(q) == 8)) {
    if (t.State[q] >= -2) {
      if (UnitsDigit(q) == 7) L().P4[r] = std::fabs(t.Z1[q - 2]);
      else L().P6[r] = std::fabs(t.Z1[q - 2]);
    }
    const int32_t q2 = p + 18;
    if (PocketBlock(q2) && t.State[q2] >= -2 && UnitsDigit(q2) == 8) L().P6[r] = std::fabs(t.Z1[q2 - 2]);
  }
  return true;
}

// Code 15: a rectangular pocket, turned or along the axes, or a slot open to an edge of the face.
void Pocket(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  if (PocketGroup(x)) return;
  const Vector3 c1 = x.P + static_cast<double>(t.X1[p - 3]) * x.a + static_cast<double>(t.Y1[p - 3]) * x.b;
  const Vector3 c2 = x.P + static_cast<double>(t.Y2[p - 3]) * x.a + static_cast<double>(t.Z2[p - 3]) * x.b;
  const Vector3 c5 = x.P + static_cast<double>(t.Z1[p - 3]) * x.a + static_cast<double>(t.X2[p - 3]) * x.b;
  const Vector3 c6 = x.P + static_cast<double>(t.Angle[p - 3]) * x.a + (t.Owner[p - 3] / 10000.0) * x.b;
  Slot(x, 1, c1), Slot(x, 2, c2), Slot(x, 5, c5), Slot(x, 6, c6);
  const Vector3 deep = c1 + x.p2z1 * x.c;
  PutPoint(OpPoint7X, OpPoint7Y, OpPoint7Z, deep);
  PutPoint(OpPoint3X, OpPoint3Y, OpPoint3Z, deep);
  PutPoint(OpPoint5X, OpPoint5Y, OpPoint5Z, c2);
  double m1 = 0, m2 = 0;
  int32_t sA = 0, sB = 0;
  for (int32_t k : {1, 2, 5, 6}) {
    float& yk = ProjectedSegments.Y1[k];
    switch (x.face) {
      case 1:
        yk = F(x.g - yk);
        break;
      case 3:
        yk = ProjectedSegments.Y2[k];
        break;
      case 4:
        yk = F(x.f - ProjectedSegments.Y2[k]);
        break;
      default:
        break;
    }
  }
  switch (x.face) {
    case 1:
      m1 = x.f, m2 = x.g, sA = 4, sB = 3;
      break;
    case 2:
      m1 = x.f, m2 = x.g, sA = 3, sB = 4;
      break;
    case 3:
      m1 = x.g, m2 = x.f, sA = 1, sB = 2;
      break;
    case 4:
      m1 = x.g, m2 = x.f, sA = 2, sB = 1;
      break;
    default:
      break;
  }
  const double rot = t.SubCode[p] / 10000.0, depth = x.p2z1;
  const double ddx = X1s(5) - X1s(1), ddy = Y1s(5) - Y1s(1), len = std::hypot(ddx, ddy);
  const bool found = len > 0.0001;
  const double dx = found ? ddx / len : 0, dy = found ? ddy / len : 0;
  const bool flagged = t.Param[p] == 1;
  if (found && ((std::fabs(dx) > 0.001 && std::fabs(dy) > 0.001) || std::fabs(rot) > 0.1)) {
    double a = SegmentAngle(0.0, 0.0, dy, dx);
    if (a > 135.0001) a -= 180;
    else if (a > 45.0001) a -= 90;
    else if (a < -135.0001) a += 180;
    else if (a < -45.0001) a += 90;
    const double co = CosDeg(a), si = SinDeg(a);
    const double cx = (X1s(1) + X1s(2)) / 2, cy = (Y1s(1) + Y1s(2)) / 2;
    const double dX = X1s(2) - X1s(1), dY = Y1s(2) - Y1s(1);
    const double lx = std::fabs(dX * co + dY * si), ly = std::fabs(dX * si - dY * co);
    const double x0 = cx - (lx / 2) * co + (ly / 2) * si, y0 = cy - (lx / 2) * si - (ly / 2) * co;
    const int32_t r = x.Row(306);
    if (r == 0) return;
    L().P5[r] = F(x0), L().P3[r] = F(y0), L().P9[r] = F(depth), L().P8[r] = F(ly), L().P6[r] = F(lx);
    L().P4[r] = F(SegmentAngle(0.0, 0.0, si, co));
    L().P10[r] = F(rot), L().Side[r] = x.face, L().P11[r] = flagged ? 1.0f : 0.0f;
    if ((x.type == 1 || x.type == 7 || x.type == 8) && rot < 0.001 && depth > m1 - 0.0005) {
      const bool near = cy < m2 / 2;
      double yA = 0, yB = 0;
      if (near) {
        if (a < 0) yA = cy + (lx / 2) * si + (ly / 2) * co, yB = y0;
        else yA = cy - (lx / 2) * si + (ly / 2) * co, yB = cy + (lx / 2) * si - (ly / 2) * co;
      } else {
        if (a < 0) yA = cy + (lx / 2) * si + (ly / 2) * co, yB = cy - (lx / 2) * si - (ly / 2) * co;
        else yA = cy + (lx / 2) * si - (ly / 2) * co, yB = cy - (lx / 2) * si + (ly / 2) * co;
      }
      auto passes = [&](double y) { return near ? y < 0.001 : y > m2 - 0.001; };
      const int level = passes(yA) && passes(yB) && (x.type == 7 || x.type == 8) ? 2 : (passes(yA) || passes(yB) ? 1 : 0);
      if (level > 0) {
        double xr = 0, yr = 0, p4 = L().P4[r];
        if (near) xr = cx - (lx / 2) * co - (ly / 2) * si, yr = cy - (lx / 2) * si + (ly / 2) * co;
        else xr = cx - (lx / 2) * co + (ly / 2) * si, yr = cy - (lx / 2) * si - (ly / 2) * co;
        if (level == 2 && near && a >= 0)
          xr = cx + (lx / 2) * co - (ly / 2) * si, yr = cy + (lx / 2) * si + (ly / 2) * co, p4 -= 90;
        if (level == 2 && !near && a < 0)
          xr = cx + (lx / 2) * co + (ly / 2) * si, yr = cy + (lx / 2) * si - (ly / 2) * co, p4 = 90 + p4;
        L().P1[r] = level == 2 ? 313.0f : 307.0f;
        L().P6[r] = F(m1), L().P8[r] = F(lx), L().P5[r] = F(xr);
        if (near) {
          L().Side[r] = sB, L().P9[r] = F(yr);
        } else {
          L().Side[r] = sA, L().P9[r] = F(m2 - yr);
          p4 = -180 - p4;
        }
        L().P4[r] = F(p4);
      }
    }
    return;
  }
  int32_t ans = 0;
  if (x.type == 7 || x.type == 8) {
    const double sgn = X1s(1) > X1s(2) ? -1 : 1;
    OpArg1 = static_cast<float>(x.h);
    PutPoint(OpPoint2X, OpPoint2Y, OpPoint2Z, x.c);
    PutPoint(OpPoint4X, OpPoint4Y, OpPoint4Z, -sgn * x.W);
    PutPoint(OpPoint6X, OpPoint6Y, OpPoint6Z, sgn * x.W);
    QueryComponentProcessingSides();
    ans = VbRoundInt32(OpArg1);
  }
  const int32_t r = x.Row(305);
  if (r == 0) return;
  L().P5[r] = F(std::min(X1s(1), X1s(2))), L().P8[r] = F(std::fabs(X1s(1) - X1s(2))), L().P9[r] = F(depth);
  L().P3[r] = F(std::min(Y1s(1), Y1s(2))), L().P6[r] = F(std::fabs(Y1s(1) - Y1s(2)));
  L().Side[r] = x.face, L().P10[r] = F(ans), L().P11[r] = flagged ? 1.0f : 0.0f;
}

// Code 16: a housing on a face.
void Housing(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  Slot(x, 1, x.P + static_cast<double>(t.X1[p - 3]) * x.a + static_cast<double>(t.Y1[p - 3]) * x.b);
  Slot(x, 2, x.P + static_cast<double>(t.Y2[p - 3]) * x.a + static_cast<double>(t.Z2[p - 3]) * x.b);
  double off = x.o3 + x.p2z1 / 2;
  const double dep = x.p2z1;
  if (t.Owner[p - 2] == -100) {
    ProjectedSegments.X1[1] = F(X1s(1) + x.o1);
    Slot(x, 2, x.P + (x.p2x1 + x.o1) * x.a + x.p2y1 * x.b + (x.o3 + x.p2z1 / 2) * x.c);
    switch (x.face) {
      case 1:
        off = x.f - Y2s(2);
        break;
      case 2:
        off = Y2s(2);
        break;
      case 3:
        off = x.g - Y1s(2);
        break;
      case 4:
        off = Y1s(2);
        break;
      default:
        break;
    }
  }
  const int32_t r = x.Row(8);
  if (r == 0) return;
  L().P5[r] = F(std::min(X1s(1), X1s(2))), L().P3[r] = F(Y1s(1)), L().P8[r] = F(std::fabs(X1s(1) - X1s(2)));
  L().P6[r] = F(off), L().P9[r] = F(dep);
  const bool byWidth = x.face == 1 || x.face == 2;
  double y1 = byWidth ? Y1s(1) : Y2s(1), y2 = byWidth ? Y1s(2) : Y2s(2);
  if (y1 > y2) std::swap(y1, y2);
  const double g = x.g, f = x.f;
  switch (x.face) {
    case 1:
      if (g - y2 >= y1) L().P4[r] = F(y2), L().Side[r] = 4, L().P6[r] = F(off);
      else L().P4[r] = F(g - y1), L().Side[r] = 1, L().P6[r] = F(f - off);
      break;
    case 2:
      if (g - y2 <= y1) L().P4[r] = F(g - y1), L().Side[r] = 1, L().P6[r] = F(off);
      else L().P4[r] = F(y2), L().Side[r] = 4, L().P6[r] = F(f - off);
      break;
    case 3:
      if (f - y2 <= y1) L().P4[r] = F(f - y1), L().Side[r] = 3, L().P6[r] = F(off);
      else L().P4[r] = F(y2), L().Side[r] = 2, L().P6[r] = F(g - off);
      break;
    case 4:
      if (f - y2 > y1) L().P4[r] = F(y2), L().Side[r] = 2, L().P6[r] = F(off);
      else L().P4[r] = F(f - y1), L().Side[r] = 3, L().P6[r] = F(g - off);
      break;
    default:
      break;
  }
}

// Code 17.
void FaceCut903(Record& x) {
  const auto& t = T();
  const int32_t r = x.Row(903);
  if (r == 0) return;
  const double w = t.Y2[x.p - 4];
  L().P5[r] = F(x.along(x.R) + w / 2), L().P3[r] = F(-t.Owner[x.p - 3] / 10000.0), L().P4[r] = F(std::fabs(w));
  static const int32_t sides[7] = {0, 1, 3, 2, 4, 0, 0};
  L().Side[r] = sides[std::clamp(x.face, 0, 6)];
}

// Codes 18, 19 and 23: a groove along a face.
void Groove(Record& x, int32_t first) {
  const auto& t = T();
  const int32_t p = x.p;
  const Vector3 c1 = x.P + static_cast<double>(t.X1[p - 3]) * x.a + static_cast<double>(t.Y1[p - 3]) * x.b;
  const Vector3 c2 = x.P + static_cast<double>(t.Y2[p - 3]) * x.a + static_cast<double>(t.Z2[p - 3]) * x.b;
  Slot(x, 1, c1), Slot(x, 2, c2);
  PutPoint(OpPoint3X, OpPoint3Y, OpPoint3Z, c1);
  PutPoint(OpPoint7X, OpPoint7Y, OpPoint7Z, x.P + x.p2z1 * x.c);
  PutPoint(OpPoint5X, OpPoint5Y, OpPoint5Z, c2);
  const double dep = x.p2z1;
  if (x.code == 23 && dep < 0.0005) return;
  const int32_t r = x.Row(x.code == 19 ? 151 : 150);
  if (r == 0) return;
  L().P8[r] = F(std::fabs(X1s(1) - X1s(2)));
  if (x.code == 23) {
    L().P1[r] = 72;
    ProjectedSegments.X1[3] = ProjectedSegments.X1[2], ProjectedSegments.Y1[3] = ProjectedSegments.Y1[2];
    ProjectedSegments.Y2[3] = ProjectedSegments.Y2[2];
    Slot(x, 2, x.P + static_cast<double>(t.Z1[p - 3]) * x.a + static_cast<double>(t.X2[p - 3]) * x.b);
    L().P8[r] = F(std::fabs(X1s(1) - X1s(2)));
    const bool sides34 = x.face == 3 || x.face == 4;
    const double dx = X1s(3) - X1s(2), dy = sides34 ? Y2s(3) - Y2s(2) : Y1s(3) - Y1s(2);
    double p4 = 0;
    bool shift = true;
    if (dy > 0 && sides34) {
      p4 = -SegmentAngle(0.0, 0.0, dy, dx);
    } else if (dy > 0) {
      p4 = SegmentAngle(0.0, 0.0, dy, dx);
      L().P8[r] = F(L().P8[r] * std::fabs(CosDeg(p4)));
      shift = false;
    } else {
      p4 = SegmentAngle(dy, dx, 0.0, 0.0);
    }
    if (shift) {
      L().P8[r] = F(L().P8[r] * std::fabs(CosDeg(p4)));
      ProjectedSegments.X1[1] = F(X1s(1) + dx);
      ProjectedSegments.X1[2] = ProjectedSegments.X1[3];
    }
    L().P4[r] = F(p4);
  }
  L().P5[r] = F(std::min(X1s(1), X1s(2))), L().P9[r] = F(dep);
  switch (x.face) {
    case 1:
      if (x.type == 1 || x.type == 8) {
        for (int32_t q = r - 1; q >= std::max(r - 2, first + 1); --q) {
          if (L().P1[q] == 72 && L().Side[q] == 2 && std::fabs(L().P3[q]) < 0.001 && std::fabs(L().P8[q] - L().P8[r]) < 0.001 &&
              std::fabs(L().P9[q] - L().P9[r]) < 0.001 &&
              std::fabs(L().P5[q] - L().P5[r] + x.g * x.slantTangent) < 0.001 && std::fabs(L().P4[q] + L().P4[r]) < 0.001) {
            L().P11[q] = 1;
            --MachineProcessingCount;
            return;
          }
        }
      }
      L().P3[r] = F(x.g - (Y1s(1) + Y1s(2)) / 2), L().P6[r] = F(std::fabs(Y1s(1) - Y1s(2))), L().Side[r] = 1;
      break;
    case 2:
      L().P3[r] = F((Y1s(1) + Y1s(2)) / 2), L().P6[r] = F(std::fabs(Y1s(1) - Y1s(2))), L().Side[r] = 2;
      if (x.code == 23 && std::fabs(L().P4[r]) > 0.0001) {
        x.slantTangent = TanDeg(L().P4[r]);
        L().P4[r] = -L().P4[r];
        L().P5[r] = F(L().P5[r] - x.g * x.slantTangent);
      }
      break;
    case 3:
      L().P3[r] = F((Y2s(1) + Y2s(2)) / 2), L().P6[r] = F(std::fabs(Y2s(1) - Y2s(2))), L().Side[r] = 3;
      break;
    case 4:
      L().P3[r] = F(x.f - (Y2s(1) + Y2s(2)) / 2), L().P6[r] = F(std::fabs(Y2s(1) - Y2s(2))), L().Side[r] = 4;
      break;
    default:
      return;
  }
  if (L().P1[r] == 151 && x.type == 8) {
    const double sgn = X1s(1) > X1s(2) ? -1 : 1;
    OpArg1 = static_cast<float>(x.h);
    PutPoint(OpPoint2X, OpPoint2Y, OpPoint2Z, x.c);
    PutPoint(OpPoint4X, OpPoint4Y, OpPoint4Z, -sgn * x.W);
    PutPoint(OpPoint6X, OpPoint6Y, OpPoint6Z, sgn * x.W);
    PutPoint(OpPoint3X, OpPoint3Y, OpPoint3Z, c1);
    PutPoint(OpPoint7X, OpPoint7Y, OpPoint7Z, x.P + x.p2z1 * x.c);
    PutPoint(OpPoint5X, OpPoint5Y, OpPoint5Z, c2);
    QueryComponentProcessingSides();
    L().P10[r] = OpArg1;
  }
}

// Code 32: a marking.
void Marking(Record& x) {
  const int32_t r = x.Row(6);
  if (r == 0) return;
  L().P5[r] = F(x.along(x.R)), L().P10[r] = 1;
  static const float p2[7] = {0, 1, 0, 2, 3, 0, 0};
  L().P2[r] = p2[std::clamp(x.face, 0, 6)];
}

// Code 33: a slot through the face at an end.
void EndSlot(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  Slot(x, 1, x.P + static_cast<double>(t.X1[p - 3]) * x.a + static_cast<double>(t.Y1[p - 3]) * x.b);
  Slot(x, 2, x.P + static_cast<double>(t.Y2[p - 3]) * x.a + static_cast<double>(t.Z2[p - 3]) * x.b);
  Slot(x, 3, x.P + x.o3 * x.c);
  const double off = x.type == 7 ? Y1s(3) : Y1s(3) - x.p2z1 / 2;
  const int32_t r = x.Row(1);
  if (r == 0) return;
  L().P5[r] = F(std::min(X1s(1), X1s(2))), L().P3[r] = F(Y1s(1)), L().P8[r] = F(std::fabs(X1s(1) - X1s(2)));
  L().P6[r] = F(off), L().P9[r] = F(x.p2z1);
  if (x.face == 1) L().P2[r] = 403;
  if (x.face == 3 || x.face == 4) L().P2[r] = x.face == 3 ? 404.0f : 403.0f, L().P4[r] = F(std::fabs(Y2s(1) - Y2s(2)));
}

// Code 35: a notch.
void Notch35(Record& x) {
  const auto& t = T();
  const double z1 = t.Z1[x.p - 3], x2 = t.X2[x.p - 3];
  if (!(std::hypot(z1, x2) > 0.001)) return;
  const int32_t r = x.Row(2);
  if (r == 0) return;
  L().P2[r] = 9, L().P5[r] = F(x.along(x.R) - z1), L().P3[r] = F(x2);
  L().P4[r] = F(SegmentAngle(0.0, 0.0, z1, -x2) / 1000), L().P7[r] = static_cast<int16_t>(x.face);
}


// Code 30: a housing with a sloped bottom.
void SlopedHousing(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  const double z1 = t.Z1[p - 3], x2 = t.X2[p - 3], y2 = t.Y2[p - 3], z2 = t.Z2[p - 3], xr = t.X1[p - 3];
  double s0 = std::fabs(z1), e = 0, a = SegmentAngle(x2, z1, z2, y2);
  const double f = x.f, g = x.g;
  auto is = [&](double v) { return std::fabs(xr - v) < 0.001; };
  const bool below = z1 < -0.0001 || y2 < -0.0001;
  int16_t p7 = 0;
  switch (x.face) {
    case 1:
      if (is(g) || is(-g)) {
        p7 = 3, e = s0 - f * TanDeg(a), a = -a;
        std::swap(s0, e);
        e = g - e, s0 = g - s0;
      } else {
        p7 = 1, e = s0 - f * TanDeg(a), a = -a;
      }
      break;
    case 2:
      if (is(g)) {
        p7 = 1, s0 = g - s0, e = s0 + f * TanDeg(a);
        std::swap(s0, e);
      } else if (is(-g)) {
        p7 = 3, e = s0 + f * TanDeg(a), a = -a, e = g - e, s0 = g - s0;
      } else if (below) {
        p7 = 1, e = s0 + f * TanDeg(a), a = -a;
        std::swap(s0, e);
      } else {
        p7 = 3, a = -a, e = s0 + f * TanDeg(a);
      }
      break;
    case 3:
      if (is(f)) {
        p7 = 4, s0 = f - s0, e = s0 + g * TanDeg(a);
        std::swap(s0, e);
      } else if (below) {
        p7 = 4, e = s0 + g * TanDeg(a);
        std::swap(s0, e);
      } else if (!is(-f)) {
        p7 = 2, a = -a, e = s0 + g * TanDeg(a);
      }
      break;
    case 4:
      if (is(f) || is(-f)) {
        p7 = 2, s0 = f - s0, e = s0 + g * TanDeg(a);
        std::swap(s0, e);
      } else {
        p7 = 4, a = -a, e = s0 + g * TanDeg(a);
      }
      break;
    default:
      break;
  }
  ProjectedSegments.X1[2] = F(x.along(x.P + x.p2z1 * x.c));
  const int32_t r = x.Row(74);
  if (r == 0) return;
  L().P5[r] = F(std::min(X1s(1), X1s(2))), L().P3[r] = F(s0), L().P4[r] = F(e);
  L().P6[r] = F(std::fabs(X1s(1) - X1s(2))), L().P8[r] = F(a), L().P7[r] = p7;
}

// Code 29: a notch with a sloped bottom, given by its points A and B in the face.
void SlopedNotch(Record& x) {
  const auto& t = T();
  const int32_t p = x.p;
  double b1 = t.Y2[p - 3], b2 = t.Z2[p - 3], a1 = t.Angle[p - 3], a2 = t.Owner[p - 3] / 10000.0;
  const int32_t r = x.Row(73);
  if (r == 0) return;
  L().P8[r] = F(std::hypot(b1 - a1, b2 - a2)), L().P10[r] = 90;
  auto place = [&](double u, double v) { return x.along(x.P + u * x.a + v * x.b); };
  L().P5[r] = F(place(b1, b2));
  if (x.face == 2) {
    double a0 = SegmentAngle(b1, b2, a1, a2);
    if (std::fabs(a0) > 90) {
      std::swap(a1, b1), std::swap(a2, b2);
      a0 = SegmentAngle(b1, b2, a1, a2);
    }
    L().P5[r] = F(place(b1, b2)), L().P9[r] = F(x.g - b2), L().Side[r] = 2, L().P4[r] = F(a0);
  } else if (x.face == 4) {
    const double x2p2 = t.X2[p - 2];
    double p5 = L().P5[r];
    if (x.u == 4) {
      L().Side[r] = 4;
      b2 = x.f - t.Z2[p - 3], a2 = x.f - t.Owner[p - 3] / 10000.0;
      L().P9[r] = F(b2);
    } else {
      L().Side[r] = 3;
      L().P9[r] = F(b2);
      p5 -= x2p2;
    }
    const double a1s = SegmentAngle(0.0, 0.0, x.g, -x2p2);
    const double tk = (b1 - a1) * CosDeg(a1s);
    double a2s = -SegmentAngle(0.0, 0.0, tk, a2 - b2);
    L().P8[r] = F(std::round(2000 * std::hypot(tk, a2 - b2)) / 2000);
    const double z = t.Z1[p - 3];
    if (z < 0) p5 = p5 - t.Angle[p - 3] + t.Y2[p - 3], L().P9[r] = F(a2);
    if (std::hypot((z - b1) * CosDeg(a1s), -b2) > 0.005) a2s = -90 + SegmentAngle(0.0, 0.0, (z - b1) * CosDeg(a1s), -b2);
    L().P5[r] = F(p5), L().P4[r] = F(a2s), L().P10[r] = F(x.u == 4 ? a1s : -a1s);
  } else {
    if (b2 > 0.005) {
      L().P4[r] = F(-SegmentAngle(t.X2[p - 3], t.Z1[p - 3], b2, b1));
      const double pa = place(a1, a2);
      if (pa < L().P5[r]) L().P5[r] = F(pa), b2 = a2;
    } else {
      L().P4[r] = F(SegmentAngle(a1, a2, b1, b2));
    }
    L().P9[r] = F(b2), L().Side[r] = x.face;
  }
}

}  // namespace

void ConvertOtherCode(Record& x) {
  switch (x.code) {
    case 15:
      Pocket(x);
      break;
    case 16:
      Housing(x);
      break;
    case 17:
      FaceCut903(x);
      break;
    case 18:
    case 19:
    case 23:
      Groove(x, x.firstRow);
      break;
    case 29:
      SlopedNotch(x);
      break;
    case 30:
      SlopedHousing(x);
      break;
    case 32:
      Marking(x);
      break;
    case 33:
      EndSlot(x);
      break;
    case 35:
      Notch35(x);
      break;
    default:
      break;
  }
}



void SawCut(Record& x, int32_t p) {
  const auto& t = T();
  auto whole = [](double v) { return std::round(v); };
  const double k = std::trunc(t.X2[p] / 1000.0), hgt = t.X2[p] - 1000 * k;
  const double dirWhole = whole(t.Y2[p]), dir = dirWhole / 100, dv = t.Y2[p] - dirWhole;
  const double len = t.Z1[p] - whole(t.Z1[p]);
  const double off = whole(t.Z2[p]) / 10000, sd = t.Z2[p] - whole(t.Z2[p]);
  const int32_t fl = static_cast<int32_t>(whole(t.Angle[p] / 1000.0));
  const double tilt = t.Angle[p] - 1000.0 * fl;
  const bool r2 = (fl & 2) != 0, r1 = (fl & 1) != 0;
  if (!r2 && !r1) return;
  const double sn = SinDeg(tilt), cs = CosDeg(tilt);
  // The cut's corners in its own plane (u along the cut, z a height), then in plan.
  struct Corner {
    double u, z;
  };
  auto corner = [&](double cx, double cy) {
    return Corner{k == 1 ? -cs * cx + sn * cy : cs * cx - sn * cy, hgt + sn * cx + cs * cy};
  };
  const Corner corners[4] = {{0, hgt}, corner(off, -dv), corner(len + off, -dv), corner(len, 0)};
  for (int32_t i = 0; i < 4; ++i) {
    const double qx = t.X1[p] + CosDeg(dir) * corners[i].u, qy = -t.Y1[p] - SinDeg(dir) * corners[i].u;
    const double r1v = -(x.S.x - qx) * x.cp - (x.S.y - qy) * x.sp;
    const double r2v = (x.S.y - qy) * x.cp - (x.S.x - qx) * x.sp;
    const double r3v = x.S.z - corners[i].z;
    ProjectedSegments.X1[i + 1] = F(r1v * x.ci - r3v * x.si);
    ProjectedSegments.Y1[i + 1] = F((r1v * x.si + r3v * x.ci) * x.sv + r2v * x.cv);
  }
  const double mid = (X1s(3) + X1s(4)) / 2;
  const double a = SegmentAngle(-X1s(4), Y1s(4), -X1s(1), Y1s(1));
  const int32_t r = x.Row(7);
  if (r == 0) return;
  const double span = std::fabs(X1s(3) - X1s(4));
  L().P5[r] = F(mid), L().P3[r] = F(span), L().P4[r] = F(a / 1000);
  if (!Types235(x.type)) {
    L().Side[r] = static_cast<int32_t>(std::lround(sd * 10000));
    L().P8[r] = F(fl);
    L().P6[r] = F(std::round(span * 1000) / 1000);
    L().P9[r] = r2 && r1 ? 3.0f : (r2 ? 1.0f : 2.0f);
  }
}

}  // namespace vovida::member_converter_detail
