#include "machines/rail_pairs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/trig.h"
#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {

namespace rail_pairs_detail {

struct P2 {
  double x = 0, y = 0;
};

P2 StartOf(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r]}; }
P2 EndOf(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r]}; }

// The direction of a row's Angle (a line of angle A runs along (cos A, -sin A)).
P2 Direction(int32_t r) {
  const double a = ElementTable.Angle[r];
  return {CosDeg(a), -SinDeg(a)};
}

// Signed distance of p from the line through o along d: positive to the right.
double RightOf(P2 o, P2 d, P2 p) { return (p.x - o.x) * d.y - (p.y - o.y) * d.x; }

double Along(P2 o, P2 d, P2 p) { return (p.x - o.x) * d.x + (p.y - o.y) * d.y; }

// Side-line test of k against l: true when l lies wholly to one side of k.
bool BesideSideLines(const RailCandidate& k, const RailCandidate& l) {
  const auto& t = ElementTable;
  const P2 d = Direction(k.Row);
  const std::array<P2, 3> starts = {StartOf(l.Right), StartOf(l.Left), StartOf(l.Start)};
  const std::array<P2, 3> ends = {EndOf(l.Right), EndOf(l.Left), EndOf(l.End)};
  auto allRight = [&](const std::array<P2, 3>& pts, int32_t row) {
    return std::all_of(pts.begin(), pts.end(), [&](P2 p) { return RightOf(StartOf(row), d, p) > 0.0001; });
  };
  auto allLeft = [&](const std::array<P2, 3>& pts, int32_t row) {
    return std::all_of(pts.begin(), pts.end(), [&](P2 p) { return RightOf(StartOf(row), d, p) < -0.0001; });
  };
  if (t.Angle[k.Row] < t.Angle[l.Row]) return allRight(starts, k.Right) || allLeft(ends, k.Left);
  return allLeft(starts, k.Left) || allRight(ends, k.Right);
}

// An end line of a member: a row's line and the sign of its inner side.
struct EndLine {
  P2 s, e;
  double inner = 1;
  double Side(P2 p) const {
    const double len = std::hypot(e.x - s.x, e.y - s.y);
    if (len < 1e-12) return 0;
    return ((e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x)) / len;
  }
  bool Beyond(P2 p) const { return Side(p) * inner < -0.0001; }
};

EndLine LineOf(int32_t row, P2 innerPoint) {
  EndLine l{StartOf(row), EndOf(row), 1};
  const double side = l.Side(innerPoint);
  l.inner = side < 0 ? -1 : 1;  // on the line: the left side counts as inner
  return l;
}

bool BeyondEndLines(const RailCandidate& k, const RailCandidate& l) {
  const int32_t h = k.Row;
  EndLine first = LineOf(h + 1, StartOf(h + 7));
  if (first.Beyond(StartOf(h + 5)) && first.Beyond(EndOf(h + 5))) first = LineOf(h + 5, StartOf(h + 3));
  EndLine second = LineOf(h + 7, StartOf(h + 1));
  if (second.Beyond(StartOf(h + 3)) && second.Beyond(EndOf(h + 3))) second = LineOf(h + 3, StartOf(h + 1));
  std::array<P2, 8> pts;
  for (int i = 0; i < 4; ++i) pts[2 * i] = StartOf(l.Row + 2 * i), pts[2 * i + 1] = EndOf(l.Row + 2 * i);
  for (const EndLine& e : {first, second})
    if (std::all_of(pts.begin(), pts.end(), [&](P2 p) { return e.Beyond(p); })) return true;
  return false;
}

}  // namespace rail_pairs_detail

RailCandidate RailCandidateOf(int32_t b) {
  using namespace rail_pairs_detail;
  const auto& t = ElementTable;
  RailCandidate c;
  c.Row = b;
  const P2 o = StartOf(b), d = Direction(b);
  const double side = RightOf(o, d, StartOf(b + 2));
  c.Right = side > 0 ? b + 2 : b;
  c.Left = side < 0 ? b + 2 : b;
  c.Start = c.End = b;
  double back = 0, forward = Along(o, d, EndOf(b));
  c.MinX = t.X1[b], c.MaxX = t.X2[b];
  for (int32_t r : {b + 2, b + 4, b + 6}) {
    const double s = Along(o, d, StartOf(r)), e = Along(o, d, EndOf(r));
    if (s < back) back = s, c.Start = r;
    if (e > forward) forward = e, c.End = r;
    c.MinX = std::min(c.MinX, t.X1[r]);
    c.MaxX = std::max(c.MaxX, t.X2[r]);
  }
  return c;
}

std::vector<RailCandidate> CollectRailCandidates() {
  const auto& t = ElementTable;
  std::vector<RailCandidate> table;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (static_cast<int32_t>(table.size()) >= RailCandidateSlots) return false;
    if (t.State[r] < -2 || !t.IsRow(static_cast<int64_t>(r) + 7) || t.Kind[r + 1] != -1) return true;
    static constexpr int32_t Kinds[] = {10, 20, 30, 40, 50, 60, 70, 170, 171};
    if (std::find(std::begin(Kinds), std::end(Kinds), t.Kind[r]) == std::end(Kinds)) return true;
    table.push_back(RailCandidateOf(r));
    return true;
  });
  return table;
}

bool RailsTouch(const RailCandidate& k, double kTop, double kBottom, const RailCandidate& l) {
  using namespace rail_pairs_detail;
  const auto& t = ElementTable;
  if (k.Row <= 3 || l.Row <= 3 || k.Row == l.Row) return false;
  const int32_t L = l.Row;
  const double first = t.Param[L] != 0 ? t.Z2[L] : t.Z1[L], second = t.Param[L] != 0 ? t.Z1[L] : t.Z2[L];
  const double low = first - 0.05 - (t.IsRef(static_cast<int64_t>(L) - 2) ? t.Z2[L - 2] : 0.0f);
  const double high = second + 0.05;
  if (kTop < low || kBottom > high) return false;
  if (k.MinX - 0.0001 > l.MaxX || l.MinX - 0.0001 > k.MaxX) return false;
  if (BesideSideLines(k, l) || BesideSideLines(l, k)) return false;
  return !BeyondEndLines(k, l);
}

}  // namespace vovida
