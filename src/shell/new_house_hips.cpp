// The hip, valley and oblique verge rafters of the new house: every roof-face line of the new roofs
// that runs neither along nor across its profile gets a member, a hip or valley rafter where two
// faces of different profiles meet along it, an oblique verge rafter where it bounds one face only.
// The ends, heights and bevels come from the two roof profiles; the member is built by the roof's
// hip and valley rafter builder. The same walk serves the hip tool's "Alle": after the user made one
// member, it is repeated on every other line of the roof that matches it and carries none yet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/hip_rafters.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/rafter_division.h"
#include "shell/new_house_internal.h"
#include "state/command_state.h"
#include "state/new_house_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_hips {

constexpr double Rad = 3.14159265358979323846 / 180;

double Wrap(double a) {
  while (a > 180) a -= 360;
  while (a <= -179.999) a += 360;
  return a;
}

// A roof profile as the hip rafters read it, from its mark.
struct Profile {
  int32_t mark = 0, rafter = 0;
  double theta = 0, beta = 0, t = 0, xa = 0, ha = 0, xb = 0, hb = 0;
  bool eavesStep = false, kink = false;
};

bool ReadProfile(int32_t mark, Profile& p) {
  const auto& t = ElementTable;
  if (!t.IsRef(mark) || !t.IsRef(mark + 3)) return false;
  const int32_t R = t.Owner[mark];
  if (R < 1 || !t.IsRef(R + 2)) return false;
  p.mark = mark;
  p.rafter = R;
  p.theta = t.Angle[mark];
  const double a = t.Angle[R];
  p.beta = std::fabs(a);
  if (p.beta < 0.001 || p.beta > 89.999) return false;
  const bool positive = a > 0;
  const double dx = positive ? t.X2[R + 2] - t.X2[R] : t.X1[R + 2] - t.X1[R];
  const double dy = positive ? t.Y2[R + 2] - t.Y2[R] : t.Y1[R + 2] - t.Y1[R];
  p.t = std::fabs(dx * SinDeg(a) + dy * CosDeg(a));
  const int32_t base = mark + 3;
  if (positive) {
    p.xa = t.X2[R] - t.X1[base], p.ha = -t.Y2[R], p.xb = t.X1[R] - t.X1[base], p.hb = -t.Y1[R];
  } else {
    p.xa = t.X2[base] - t.X1[R], p.ha = -t.Y1[R], p.xb = t.X2[base] - t.X2[R], p.hb = -t.Y2[R];
  }
  p.eavesStep = t.Param[R + 1] == 4114 && t.Z1[R + 2] > R;
  p.kink = t.Kind[R + 1] == 14;
  return true;
}

bool InList(int32_t mark, int32_t listEnd) {
  for (int32_t i = 18001; i <= listEnd && i < static_cast<int32_t>(PointBuffer.X.size()); ++i)
    if (std::lround(PointBuffer.X[i]) == mark) return true;
  return false;
}

double Round002(double v) { return VbRound(v / 0.02) * 0.02; }

float Field(int n) { return NewHouseInputs[static_cast<size_t>(n)][RafterPage]; }

// Whether the listed members (MemberList from entry 1, ended by 0) hold one that the walk must not
// build again: for a two-face line a hip or valley rafter between the marks m1 and m2, for a one-face
// line an oblique verge rafter of mark m1 along the line l.
bool Listed(bool twoFaces, int32_t m1, int32_t m2, int32_t l) {
  const auto& t = ElementTable;
  for (size_t i = 1; i < MemberList.size() && MemberList[i] != 0; ++i) {
    const int32_t h = MemberList[i];
    if (!t.IsRef(h)) continue;
    if (twoFaces) {
      if (h < 8 || (t.Kind[h] != 150 && t.Kind[h] != 151)) continue;
      if ((t.Owner[h - 6] == m2 && t.Param[h - 6] == m1) || (t.Owner[h - 6] == m1 && t.Param[h - 6] == m2)) return true;
    } else {
      if (h < 11 || t.Kind[h] != 152) continue;
      if ((t.Owner[h - 6] == m1 || t.Param[h - 6] == m1) && t.Param[h - 9] == 41 && t.Owner[h - 9] == l) return true;
    }
  }
  return false;
}

float PlanLength(int32_t r) {
  const auto& t = ElementTable;
  return static_cast<float>(std::hypot(t.X2[r] - t.X1[r], t.Y2[r] - t.Y1[r]));
}

// The walk over the roof-face lines of the marks of the list (OpArg1 its end): op 10 builds every
// member with the rafter page's sizes; op 14 repeats the hip tool's two-face member (its bevels in
// OpArg3 and OpArg4, its mean plan length in OpArg5) and op 15 its one-face member (bevel OpArg3,
// plan length OpArg5) on the matching lines that carry none of the listed members.
void WalkHipLines(int op) {
  const auto& t = ElementTable;
  const int32_t listEnd = static_cast<int32_t>(std::lround(OpArg1));
  const float modelA = OpArg3, modelB = OpArg4, modelLength = OpArg5;
  const float savedShift = PlanToolParams[2];
  const bool byAngle = HipApplyAllOptions[1] == -1, byLength = HipApplyAllOptions[2] == -1;
  std::vector<int32_t> candidates;
  const int32_t overlay = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], [&](int32_t r) {
    if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.State[r] >= 1 && t.Owner[r] >= 1 && InList(t.Owner[r], listEnd))
      candidates.push_back(r);
    return true;
  });
  const int32_t upperZone = t.Capacity - 100000;
  for (size_t ci = 0; ci < candidates.size(); ++ci) {
    const int32_t L = candidates[ci];
    if (L == 0) continue;
    candidates[ci] = 0;
    const int32_t M1 = t.Owner[L];
    if (M1 == 0 || !t.IsRef(M1)) continue;
    const double dx = t.X2[L] - t.X1[L], dy = t.Y2[L] - t.Y1[L], dz = t.Z2[L] - t.Z1[L];
    const double th = t.Angle[M1];
    const double along = dx * CosDeg(th) - dy * SinDeg(th), across = -dx * SinDeg(th) - dy * CosDeg(th);
    if (!(std::fabs(across) > 0.01 && std::fabs(along) > 0.01)) continue;
    if (!(std::sqrt(dx * dx + dy * dy + dz * dz) > 0.1)) continue;
    // The partner: a parallel line of another profile on the same line, overlapping it.
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    auto alongM1 = [&](double x, double y) { return x * CosDeg(th) - y * SinDeg(th); };
    const double l1 = alongM1(t.X1[L], t.Y1[L]), l2 = alongM1(t.X2[L], t.Y2[L]);
    int32_t partner = 0;
    size_t partnerIndex = 0;
    for (size_t cj = 0; cj < candidates.size() && partner == 0; ++cj) {
      const int32_t P = candidates[cj];
      if (P == 0 || t.Owner[P] == M1) continue;
      if (t.SubCode[P] != 6 && t.SubCode[P] != 206) continue;
      if (t.Ref[P] == 21 && P <= upperZone) continue;
      const double pdx = t.X2[P] - t.X1[P], pdy = t.Y2[P] - t.Y1[P], plen = std::hypot(pdx, pdy);
      if (plen < 1e-9 || std::fabs(ux * pdy - uy * pdx) / plen > 0.0002) continue;
      if (std::fabs((t.X1[P] - t.X1[L]) * -uy + (t.Y1[P] - t.Y1[L]) * ux) >= 0.001) continue;
      const double p1 = alongM1(t.X1[P], t.Y1[P]), p2 = alongM1(t.X2[P], t.Y2[P]);
      const double overlap = std::min(std::max(l1, l2), std::max(p1, p2)) - std::max(std::min(l1, l2), std::min(p1, p2));
      if (!(overlap > 0.1)) continue;
      partner = P;
      partnerIndex = cj;
    }
    if (partner) candidates[partnerIndex] = 0;
    WorkLong2 = L;
    WorkLong3 = partner;
    WorkLong5 = 0;
    Profile a, b;
    if (!ReadProfile(M1, a)) continue;
    const int32_t M2 = partner ? t.Owner[partner] : 0;
    if (partner && !ReadProfile(M2, b)) continue;
    const bool twoFaces = partner != 0;
    if (!twoFaces) WorkLong5 = 11;
    else if (a.eavesStep || b.eavesStep) WorkLong5 = 10;
    // A line at an eaves step gets a one-face member from its own ends and heights.
    const bool oneFace = WorkLong5 != 0;
    double h1 = 0, h2 = 0, u1 = 0, u2 = 0, w1 = 0, w2 = 0;
    if (twoFaces) {
      h1 = std::min(a.ha, b.ha), h2 = std::max(a.hb, b.hb);
      if (WorkLong5 == 10) h1 = std::max(t.Z1[L], t.Z2[L]), h2 = std::min(t.Z1[L], t.Z2[L]);
      if (a.kink) h1 = b.ha;
      if (b.kink) h1 = a.ha;
      u1 = a.xa + (h1 - a.ha) / std::tan(a.beta * Rad);
      u2 = b.xa + (h1 - b.ha) / std::tan(b.beta * Rad);
      w1 = a.xb + (h2 - a.hb) / std::tan(a.beta * Rad);
      w2 = b.xb + (h2 - b.hb) / std::tan(b.beta * Rad);
    }
    RoofValueB = static_cast<float>(a.hb);
    RoofValueE = static_cast<float>(a.ha);
    if (twoFaces) {
      RoofWidth = static_cast<float>(h2);
      RoofValueC = static_cast<float>(b.hb);
      RoofValueD = static_cast<float>(h1);
      RoofValueF = static_cast<float>(b.ha);
      if (a.kink) RoofValueE = RoofValueF + 0.1f;
      if (b.kink) RoofValueF = RoofValueE + 0.1f;
    }
    WorkLong1 = M1;
    float delta = 0;
    WalkConnectedLines(L, delta);
    double d = delta;
    if (t.Ref[L] == 31) {
      WorkLong16 = 1;
      d += 180;
      if (d > 180.0001) d -= 360;
    } else {
      WorkLong16 = 0;
    }
    // The ends in the plan; end 1 the lower.
    double e1x = 0, e1y = 0, e2x = 0, e2y = 0;
    if (twoFaces && WorkLong5 != 10) {
      auto meet = [&](double da, double db, double& x, double& y) {
        const double ax = t.X1[a.mark] + da * CosDeg(a.theta), ay = t.Y1[a.mark] + da * SinDeg(a.theta);
        const double bx = t.X1[b.mark] + db * CosDeg(b.theta), by = t.Y1[b.mark] + db * SinDeg(b.theta);
        int parallel = 0;
        x = ax, y = -ay;
        IntersectLinesByAngle(ax, -ay, a.theta + 90, bx, -by, b.theta + 90, parallel, y, x);
        return parallel == 0;
      };
      if (!meet(u1, u2, e2x, e2y) || !meet(w1, w2, e1x, e1y)) continue;
    } else {
      const bool firstLow = t.Z1[L] <= t.Z2[L];
      e1x = firstLow ? t.X1[L] : t.X2[L], e1y = firstLow ? t.Y1[L] : t.Y2[L];
      e2x = firstLow ? t.X2[L] : t.X1[L], e2y = firstLow ? t.Y2[L] : t.Y1[L];
      h2 = std::min(t.Z1[L], t.Z2[L]), h1 = std::max(t.Z1[L], t.Z2[L]);
    }
    const double omega = SegmentAngle(e1x, e1y, e2x, e2y);
    const double sigma = Wrap(d - omega);
    if (sigma > 0) {
      WorkLong7 = -1;
      if (twoFaces) {
        std::swap(a, b);
        std::swap(RoofValueB, RoofValueC);
        std::swap(RoofValueE, RoofValueF);
        std::swap(WorkLong2, WorkLong3);
      }
    } else {
      WorkLong7 = 1;
      WorkLong8 = 0;
    }
    const double gamma1 = std::fabs(Wrap(a.theta - omega - 90));
    const double gamma2 = twoFaces ? std::fabs(Wrap(omega - b.theta - 90)) : 0;
    const double mu1 = a.theta - 90, mu2 = twoFaces ? b.theta + 90 : 0;
    const double s = PointDistance(e2x, e2y, e1x, e1y);
    const double phi = SegmentAngle(0.0, 0.0, s, -std::fabs(h1 - h2));
    const double k = a.t / CosDeg(a.beta) * CosDeg(phi);
    double eps1 = 0, eps2 = 0;
    if (gamma1 > 0.0001) eps1 = std::atan(SinDeg(phi) / std::tan(gamma1 * Rad)) / Rad;
    if (twoFaces && std::fabs(std::tan(gamma2 * Rad)) > 1e-9) eps2 = std::atan(SinDeg(phi) / std::tan(gamma2 * Rad)) / Rad;
    if (!oneFace) {
      WorkLong5 = gamma1 < 90 ? 1 : -1;
      if (WorkLong5 == 1 && (eps1 < -0.01 || eps2 < -0.01)) WorkLong5 = -1;
    } else {
      WorkLong5 = gamma1 < 90 ? 11 : 12;
    }
    if (op == 14) {
      if (oneFace || Listed(true, a.mark, b.mark, 0)) continue;
      if (byAngle && !((std::fabs(eps1 - modelB) < 0.001 && std::fabs(eps2 - modelA) < 0.001) ||
                       (std::fabs(eps1 - modelA) < 0.001 && std::fabs(eps2 - modelB) < 0.001)))
        continue;
      if (byLength && !(std::fabs((PlanLength(WorkLong2) + PlanLength(WorkLong3)) / 2 - modelLength) <= 0.05)) continue;
      // An off-centre base line keeps its side: the shift is mirrored when the bevels come the other
      // way round.
      if (std::fabs(PlanToolParams[2] - PlanToolParams[0] / 2) > 0.001 && std::fabs(eps1 - eps2) > 0.1 &&
          std::fabs(modelB - modelA) > 0.1) {
        if ((eps1 > eps2 && modelA > modelB) || (eps1 < eps2 && modelA < modelB)) PlanToolParams[2] = savedShift;
        else PlanToolParams[2] = PlanToolParams[0] - savedShift;
      }
    } else if (op == 15) {
      if (!oneFace || Listed(false, a.mark, 0, L)) continue;
      if (byAngle && !(std::fabs(eps1 - modelA) < 0.001 || std::fabs(eps1 + modelA) < 0.001)) continue;
      if (byLength && !(std::fabs(PlanLength(L) - modelLength) <= 0.05)) continue;
    } else {
      ShowCheekBevel = ShowPlumbBevel = ShowBaseAngle = ShowMiddleAngle = 0;
    }
    PlanInputStep = -1;
    if (!oneFace) {
      if (op == 10) {
        const bool hip = WorkLong5 == 1;
        const float width = Field(hip ? 1 : 3), height = Field(hip ? 2 : 4);
        PlanToolParams[0] = width;
        PlanToolParams[1] = 0;
        PlanToolParams[2] = width / 2;
        PlanToolParams[3] = height > 0.001f ? height : static_cast<float>(Round002(k + 0.008));
      }
      OpArg1 = static_cast<float>(gamma1), OpArg2 = static_cast<float>(gamma2);
      OpArg3 = static_cast<float>(e1x), OpArg4 = static_cast<float>(e1y);
      OpArg5 = static_cast<float>(e2x), OpArg6 = static_cast<float>(e2y);
      OpArg7 = static_cast<float>(mu1), OpArg8 = static_cast<float>(mu2);
      OpArg9 = static_cast<float>(eps1), OpArg10 = static_cast<float>(eps2);
      OpArg11 = 0;
      OpCode = 4;
    } else {
      if (op == 10) {
        PlanToolParams[0] = Field(7);
        PlanToolParams[1] = Field(0);
        PlanToolParams[2] = static_cast<float>(Round002(k + 0.008));
      }
      OpArg1 = static_cast<float>(gamma1);
      OpArg3 = static_cast<float>(e1x), OpArg4 = static_cast<float>(e1y);
      OpArg5 = static_cast<float>(e2x), OpArg6 = static_cast<float>(e2y);
      OpArg7 = static_cast<float>(mu1), OpArg9 = static_cast<float>(eps1);
      OpArg11 = 0;
      OpCode = 5;
    }
    CutBevelOps();
  }
}

}  // namespace new_house_hips

void NewHouseHipRafters() { new_house_hips::WalkHipLines(10); }

void RepeatHipRafter(int op) {
  if (op == 14 || op == 15) new_house_hips::WalkHipLines(op);
}

void ListHipMembers(int op) {
  const auto& t = ElementTable;
  const int32_t mark = CurrentRefRecord;
  MemberList.assign(2, 0);
  int32_t count = 0;
  auto take = [&](int32_t r) {
    if (count >= 149) return;
    MemberList[static_cast<size_t>(++count)] = r;
    MemberList.push_back(0);
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.State[r] < -2 || !t.IsRef(r + 1)) return true;
    const int32_t kind = t.Kind[r];
    const bool head = (kind == 150 || kind == 151 || kind == 152) && t.Kind[r + 1] == -1;
    if (op == 13) {
      if (head) take(r);
    } else if (kind == 140 && t.Kind[r + 1] == 246) {
      if (t.Owner[r] == mark || t.Param[r] == mark) take(r);
    } else if (head && t.IsRef(r - 6) && (t.Owner[r - 6] == mark || t.Param[r - 6] == mark)) {
      take(r);
    }
    return true;
  });
}

}  // namespace vovida
