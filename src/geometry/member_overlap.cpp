#include "geometry/member_overlap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/segment_buffers.h"
#include "geometry/member_block.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/record_chains.h"
#include "base/trig.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"

namespace vovida {

double NewMemberPlan::P(double qx, double qy) const { return cosTheta * (qx - x[1]) + sinTheta * (qy - y[1]); }

double NewMemberPlan::C(double qx, double qy) const { return cosTheta * (y[1] - qy) - sinTheta * (x[1] - qx); }

namespace member_overlap_detail {

struct Tolerances {
  double plan, height;
};

struct EdgeEnds {
  double x0, y0, z0, x1, y1, z1;  // start and end
};

EdgeEnds ReadEdge(int32_t r, bool firstIsStart) {
  const auto& t = ElementTable;
  if (firstIsStart) return {t.X1[r], t.Y1[r], t.Z1[r], t.X2[r], t.Y2[r], t.Z2[r]};
  return {t.X2[r], t.Y2[r], t.Z2[r], t.X1[r], t.Y1[r], t.Z1[r]};
}

bool Near(double ax, double ay, double bx, double by, double tol) {
  return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
}

// P1 and P2 coincide with the ends of the edge in either order, their heights matching the edge's
// heights at the coinciding ends; P3 and P4 with the ends of the other edge in either order.
bool SameMember(const NewMemberPlan& m, const EdgeEnds& axis, const EdgeEnds& other, const Tolerances& tol) {
  const bool forward = Near(m.x[1], m.y[1], axis.x0, axis.y0, tol.plan) &&
                       Near(m.x[2], m.y[2], axis.x1, axis.y1, tol.plan) &&
                       std::fabs(m.z1 - axis.z0) <= tol.height && std::fabs(m.z2 - axis.z1) <= tol.height;
  const bool backward = Near(m.x[1], m.y[1], axis.x1, axis.y1, tol.plan) &&
                        Near(m.x[2], m.y[2], axis.x0, axis.y0, tol.plan) &&
                        std::fabs(m.z1 - axis.z1) <= tol.height && std::fabs(m.z2 - axis.z0) <= tol.height;
  if (!forward && !backward) return false;
  return (Near(m.x[3], m.y[3], other.x0, other.y0, tol.plan) && Near(m.x[4], m.y[4], other.x1, other.y1, tol.plan)) ||
         (Near(m.x[3], m.y[3], other.x1, other.y1, tol.plan) && Near(m.x[4], m.y[4], other.x0, other.y0, tol.plan));
}

// The member heads of the floor plan near the box, in the order of the chain walk, from the
// index of members by position; `first` returns true for a head that ends the search.
template <class Fn>
void ForMembersNear(double x0, double y0, double x1, double y1, Fn first) {
  static std::vector<int32_t> near;  // kept to avoid allocating again
  MembersNear(x0, y0, x1, y1, near);
  for (int32_t h : near)
    if (first(h)) return;
}

// The same heads from the walk of the whole chain (to check the index).
template <class Fn>
void ForWalkedMembers(Fn first) {
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) { return !first(h); });
}

template <class Accept>
bool FindEqual(const NewMemberPlan& m, Accept accept, const Tolerances& tol, int text) {
  const auto& t = ElementTable;
  auto same = [&](int32_t h) {
    if (h < 3 || !IsMemberHead(h) || !IsLiveState(t.State[h]) || !t.IsRow(static_cast<int64_t>(h) + 2)) return false;
    if (!accept(h)) return false;
    const EdgeEnds a = ReadEdge(h, t.Param[h] == 0);
    const EdgeEnds b = ReadEdge(h + 2, t.Param[h + 2] == 1);
    return SameMember(m, a, b, tol) || SameMember(m, b, a, tol);
  };
  // An equal member has an end of one of its long edges at P1.
  int32_t found = 0;
  ForMembersNear(m.x[1] - tol.plan, m.y[1] - tol.plan, m.x[1] + tol.plan, m.y[1] + tol.plan, [&](int32_t h) {
    if (same(h)) found = h;
    return found != 0;
  });
  if (MemberIndexCheck) {
    int32_t walked = 0;
    ForWalkedMembers([&](int32_t h) {
      if (same(h)) walked = h;
      return walked != 0;
    });
    if (walked != found) ++MemberIndexMismatches, found = walked;
  }
  if (found == 0) return false;
  if (t.State[found] < 1) platform::MsgBox(UiText[text], platform::MbWarning, UiText[1125]);
  return true;
}

bool PlanCategory(int32_t k) {
  return k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70;
}

}  // namespace member_overlap_detail

bool FindDuplicateMember(const NewMemberPlan& m) {
  using namespace member_overlap_detail;
  const auto& t = ElementTable;
  auto accept = [&](int32_t h) {
    return PlanCategory(t.Kind[h]) && std::fabs(t.Z1[h - 2] - m.width) <= 0.001 &&
           std::fabs(t.Z2[h - 2] - m.height) <= 0.001;
  };
  return FindEqual(m, accept, {0.001, 0.001}, 2046);
}

bool FindDuplicateOpening(const NewMemberPlan& m) {
  using namespace member_overlap_detail;
  const auto& t = ElementTable;
  auto accept = [&](int32_t h) {
    const int32_t k = t.Kind[h];
    if (k != 185 && k != 187) return false;
    const double w = t.Z1[h - 2];
    return (std::fabs(w - m.width) <= 0.01 || std::fabs(w) < 0.07 + 0.001) &&
           std::fabs(t.Z2[h - 2] - m.height) <= 0.05;
  };
  return FindEqual(m, accept, {0.07, 1.0}, 2047);
}

void MarkMemberOverlaps(const NewMemberPlan& m, int32_t n) {
  using namespace member_overlap_detail;
  const auto& t = ElementTable;
  const double c3 = m.C(m.x[3], m.y[3]), p2 = m.P(m.x[2], m.y[2]);
  const double acrossLow = std::min(0.0, c3), acrossHigh = std::max(0.0, c3);
  const double alongLow = std::min(0.0, p2), alongHigh = std::max(0.0, p2);
  const bool horizontal = std::fabs(m.z1 - m.z2) <= 0.001;
  const double top = m.z1;
  const double bottom = horizontal ? m.z1 - m.height : m.z1 - m.height / m.cosSlope;
  const double ux = m.cosTheta, uy = m.sinTheta;  // along the axis
  const double sx = uy, sy = -ux;                 // across, towards positive offsets
  struct Overlap {
    int32_t h;
    double aLow, aHigh, lLow, lHigh;  // across and along, in the new member's frame
  };
  // Whether candidate h overlaps the new member, and where.
  auto overlaps = [&](int32_t h, Overlap& o) {
    if (h == n || h < 3 || !IsMemberHead(h) || !IsLiveState(t.State[h]) || !t.IsRow(static_cast<int64_t>(h) + 2))
      return false;
    if (!PlanCategory(t.Kind[h])) return false;
    const double angle = t.Angle[h];
    if (!(std::fabs(angle - m.direction) <= 1 || std::fabs(angle - m.direction - 180) <= 1 ||
          std::fabs(angle - m.direction + 180) <= 1))
      return false;
    if (!(std::fabs(t.X1[h] - t.X2[h]) > 0.001 || std::fabs(t.Y1[h] - t.Y2[h]) > 0.001)) return false;
    const double ca = m.C(t.X1[h], t.Y1[h]), cb = m.C(t.X2[h + 2], t.Y2[h + 2]);
    const double hcLow = std::min(ca, cb), hcHigh = std::max(ca, cb);
    if (!(hcHigh > acrossLow + 0.002 && hcLow < acrossHigh - 0.002)) return false;
    const double b1 = m.P(t.X1[h], t.Y1[h]), b2 = m.P(t.X2[h], t.Y2[h]);
    const double hpLow = std::min(b1, b2), hpHigh = std::max(b1, b2);
    if (!(hpHigh > alongLow + 0.01 && hpLow < alongHigh - 0.01)) return false;
    double hTop = 0, hBottom = 0;
    if (horizontal) {
      if (std::fabs(t.Z1[h] - t.Z2[h]) > 0.001) return false;
      hTop = t.Z1[h];
      hBottom = t.Z1[h] - t.Z2[h - 2];
    } else {
      if (std::fabs(t.Z1[h] + m.tanSlope * (b2 - b1) - t.Z2[h]) > 0.001) return false;
      hTop = t.Z1[h] - m.tanSlope * b1;
      hBottom = hTop - std::fabs(t.Z2[h - 2] / m.cosSlope);
    }
    if (!(hTop > bottom + 0.01 && hBottom < top - 0.01)) return false;
    if (PlanMode != 1) return false;
    o = {h, std::max(acrossLow, hcLow), std::min(acrossHigh, hcHigh), std::max(alongLow, hpLow), std::min(alongHigh, hpHigh)};
    return true;
  };
  // Only members whose rectangles meet the new member's can overlap it: the index answers for
  // the box around the new member's rectangle.
  static std::vector<Overlap> found, walked;  // kept to avoid allocating again
  found.clear();
  double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  for (int i = 0; i < 4; ++i) {
    const double l = i < 2 ? alongLow : alongHigh, c = i % 2 == 0 ? acrossLow : acrossHigh;
    const double x = m.x[1] + l * ux + c * sx, y = m.y[1] + l * uy + c * sy;
    bx0 = i == 0 ? x : std::min(bx0, x), by0 = i == 0 ? y : std::min(by0, y);
    bx1 = i == 0 ? x : std::max(bx1, x), by1 = i == 0 ? y : std::max(by1, y);
  }
  ForMembersNear(bx0, by0, bx1, by1, [&](int32_t h) {
    Overlap o;
    if (overlaps(h, o)) found.push_back(o);
    return false;
  });
  if (MemberIndexCheck) {
    walked.clear();
    ForWalkedMembers([&](int32_t h) {
      Overlap o;
      if (overlaps(h, o)) walked.push_back(o);
      return false;
    });
    const bool same = found.size() == walked.size() &&
                      std::equal(found.begin(), found.end(), walked.begin(), [](const Overlap& a, const Overlap& b) { return a.h == b.h; });
    if (!same) ++MemberIndexMismatches, found = walked;
  }
  // The overlap rectangles back in plan points, as segments of style 12.
  auto px = [&](double along, double across) { return static_cast<float>(m.x[1] + along * ux + across * sx); };
  auto py = [&](double along, double across) { return static_cast<float>(m.y[1] + along * uy + across * sy); };
  for (const Overlap& o : found) {
    const double corners[5][2] = {{o.lLow, o.aLow}, {o.lHigh, o.aLow}, {o.lHigh, o.aHigh}, {o.lLow, o.aHigh}, {o.lLow, o.aLow}};
    int32_t slot = 0;
    if (HighlightCount > 0) {
      while (slot < 1000 && HighlightBuffer.Style[slot + 1] == OverlapMarkStyle) ++slot;
    }
    for (int i = 0; i < 4; ++i) {
      ++slot;
      AddHighlightSegment(slot, px(corners[i][0], corners[i][1]), py(corners[i][0], corners[i][1]),
                          px(corners[i + 1][0], corners[i + 1][1]), py(corners[i + 1][0], corners[i + 1][1]), slot,
                          OverlapMarkStyle);
    }
  }
  if (!found.empty()) up::DrawHighlightSegments();
}

}  // namespace vovida
