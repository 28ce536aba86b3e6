#include "geometry/polygon_chains.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "geometry/point_buffer.h"
#include "geometry/polygon_walk.h"

namespace vovida {

namespace polygon_chains_detail {

// A chain of edges i = first..last; edge i runs from vertex i - off to vertex i - off + 1 (off 1
// for a contour range, whose edge j starts at entry j - 1; off 0 for slots).
struct Chain {
  int32_t first, last;
  float x0, y0, x1, y1;  // box
  int8_t sx, sy;         // +1 growing, -1 falling, 0 level
};

struct Vertices {
  const float* x;
  const float* y;
  int32_t off;
  float Xs(int32_t i) const { return x[i - off]; }
  float Ys(int32_t i) const { return y[i - off]; }
  float Xe(int32_t i) const { return x[i - off + 1]; }
  float Ye(int32_t i) const { return y[i - off + 1]; }
};

int8_t Sign(float d) { return d > 0 ? 1 : d < 0 ? -1 : 0; }

// Cuts the edges first..last (isEdge(i): edge i exists; an edge follows the one before it when
// both exist) into monotone chains.
template <class IsEdge>
void BuildChains(std::vector<Chain>& out, const Vertices& v, int32_t first, int32_t last, IsEdge isEdge) {
  out.clear();
  Chain c{};
  bool open = false;
  for (int32_t i = first; i <= last; ++i) {
    if (!isEdge(i)) {
      if (open) out.push_back(c);
      open = false;
      continue;
    }
    const float ax = v.Xs(i), ay = v.Ys(i), bx = v.Xe(i), by = v.Ye(i);
    const bool finite = std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by);
    const int8_t sx = Sign(bx - ax), sy = Sign(by - ay);
    if (open && finite && (sx == 0 || c.sx == 0 || sx == c.sx) && (sy == 0 || c.sy == 0 || sy == c.sy)) {
      c.last = i;
      c.x0 = std::min({c.x0, ax, bx}), c.x1 = std::max({c.x1, ax, bx});
      c.y0 = std::min({c.y0, ay, by}), c.y1 = std::max({c.y1, ay, by});
      if (c.sx == 0) c.sx = sx;
      if (c.sy == 0) c.sy = sy;
      continue;
    }
    if (open) out.push_back(c);
    if (!finite) {  // an edge that is no number meets nothing: left out
      open = false;
      continue;
    }
    c = {i, i, std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), sx, sy};
    open = true;
  }
  if (open) out.push_back(c);
}

struct Box {
  double x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};
Box BoxOf(const Chain& c, double m) { return {c.x0 - m, c.y0 - m, c.x1 + m, c.y1 + m}; }

// The edges of the chain whose boxes meet the box: a run first..last (empty when last < first),
// found by halving along the chain's monotone coordinates.
void Window(const Chain& c, const Vertices& v, const Box& b, int32_t& lo, int32_t& hi) {
  lo = c.first;
  hi = c.last;
  auto narrow = [&](int8_t s, auto start, auto end, double b0, double b1) {
    if (s == 0) return;
    // Along a growing coordinate, edge i spans [start(i), end(i)]; along a falling one
    // [end(i), start(i)]. Keep the edges whose span meets [b0, b1].
    int32_t l = lo, h = hi + 1;
    if (s > 0) {
      while (l < h) {  // first edge whose end reaches b0
        const int32_t m = l + (h - l) / 2;
        if (end(m) < b0) l = m + 1; else h = m;
      }
      int32_t l2 = l, h2 = hi + 1;
      while (l2 < h2) {  // first edge whose start lies beyond b1
        const int32_t m = l2 + (h2 - l2) / 2;
        if (start(m) <= b1) l2 = m + 1; else h2 = m;
      }
      lo = l;
      hi = l2 - 1;
    } else {
      while (l < h) {  // first edge whose end falls to b1
        const int32_t m = l + (h - l) / 2;
        if (end(m) > b1) l = m + 1; else h = m;
      }
      int32_t l2 = l, h2 = hi + 1;
      while (l2 < h2) {  // first edge whose start lies below b0
        const int32_t m = l2 + (h2 - l2) / 2;
        if (start(m) >= b0) l2 = m + 1; else h2 = m;
      }
      lo = l;
      hi = l2 - 1;
    }
  };
  narrow(c.sx, [&](int32_t i) { return v.Xs(i); }, [&](int32_t i) { return v.Xe(i); }, b.x0, b.x1);
  if (lo > hi) return;
  narrow(c.sy, [&](int32_t i) { return v.Ys(i); }, [&](int32_t i) { return v.Ye(i); }, b.y0, b.y1);
}

struct PairScratch {
  std::vector<Chain> chains[2];
  std::vector<int32_t> pairs;  // A end entry, B end entry, ...
  std::vector<int32_t> offsets[2], lists[2];
  std::vector<uint8_t> near[2];
  std::vector<int32_t> stamp, cellChains, cellFirst, large;
  std::vector<int64_t> cellKeys;
  int32_t first[2] = {0, 0}, count[2] = {-1, -1};
  std::vector<Chain> slotChains[2];
};
PairScratch& Scratch() {
  static PairScratch s;
  return s;
}
template <class T>
T* Room(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

// Edge pairs of two chains whose boxes meet within the margin.
void ChainPairs(const Chain& ca, const Vertices& va, const Chain& cb, const Vertices& vb, double m,
                std::vector<int32_t>& pairs) {
  int32_t a0, a1, b0, b1;
  Window(ca, va, BoxOf(cb, m), a0, a1);
  if (a0 > a1) return;
  Window(cb, vb, BoxOf(ca, m), b0, b1);
  if (b0 > b1) return;
  auto edgeBox = [](const Vertices& v, int32_t i) {
    return Box{std::min(v.Xs(i), v.Xe(i)), std::min(v.Ys(i), v.Ye(i)), std::max(v.Xs(i), v.Xe(i)),
               std::max(v.Ys(i), v.Ye(i))};
  };
  auto test = [&](int32_t i, int32_t j) {
    Box a = edgeBox(va, i);
    a = {a.x0 - m, a.y0 - m, a.x1 + m, a.y1 + m};
    if (a.Meets(edgeBox(vb, j))) {
      pairs.push_back(i);
      pairs.push_back(j);
    }
  };
  const int64_t na = a1 - a0 + 1, nb = b1 - b0 + 1;
  if (na * nb <= 64) {
    for (int32_t i = a0; i <= a1; ++i)
      for (int32_t j = b0; j <= b1; ++j) test(i, j);
    return;
  }
  // Both runs are ordered along either axis: walk them side by side along the axis of the
  // larger extent, each edge of A against the run of B's edges whose spans meet its own.
  const bool alongX = (ca.x1 - ca.x0) + (cb.x1 - cb.x0) >= (ca.y1 - ca.y0) + (cb.y1 - cb.y0);
  const int8_t sa = alongX ? ca.sx : ca.sy, sb = alongX ? cb.sx : cb.sy;
  auto edgeA = [&](int64_t p) { return sa >= 0 ? a0 + static_cast<int32_t>(p) : a1 - static_cast<int32_t>(p); };
  auto edgeB = [&](int64_t p) { return sb >= 0 ? b0 + static_cast<int32_t>(p) : b1 - static_cast<int32_t>(p); };
  auto span = [&](const Vertices& v, int32_t i, double& lo, double& hi) {
    const double s = alongX ? v.Xs(i) : v.Ys(i), e = alongX ? v.Xe(i) : v.Ye(i);
    lo = std::min(s, e);
    hi = std::max(s, e);
  };
  int64_t from = 0;
  for (int64_t p = 0; p < na; ++p) {
    const int32_t i = edgeA(p);
    double lo, hi, blo, bhi;
    span(va, i, lo, hi);
    for (;; ++from) {
      if (from >= nb) break;
      span(vb, edgeB(from), blo, bhi);
      if (bhi >= lo - m) break;
    }
    for (int64_t q = from; q < nb; ++q) {
      const int32_t j = edgeB(q);
      span(vb, j, blo, bhi);
      if (blo > hi + m) break;
      test(i, j);
    }
  }
}

// The pairs of chains whose boxes meet within the margin: every pair when there are few, else
// through a grid of B's chains (cells in a hash table); a chain too large for the grid is tested
// against every chain of the other operand.
template <class Visit>
void ChainPairsOf(const std::vector<Chain>& as, const std::vector<Chain>& bs, double m, Visit visit) {
  const size_t na = as.size(), nb = bs.size();
  if (na * nb <= 16384) {
    for (const Chain& a : as)
      for (const Chain& b : bs)
        if (BoxOf(a, m).Meets(BoxOf(b, 0))) visit(a, b);
    return;
  }
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, extent = 0;
  for (size_t i = 0; i < nb; ++i) {
    const Chain& b = bs[i];
    x0 = i == 0 ? b.x0 : std::min<double>(x0, b.x0), y0 = i == 0 ? b.y0 : std::min<double>(y0, b.y0);
    x1 = i == 0 ? b.x1 : std::max<double>(x1, b.x1), y1 = i == 0 ? b.y1 : std::max<double>(y1, b.y1);
    extent += std::max(b.x1 - b.x0, b.y1 - b.y0);
  }
  const double span = std::max(x1 - x0, y1 - y0);
  const double cell = std::max({extent / static_cast<double>(nb), span / 4096, 1e-9});
  auto cellOf = [&](double v, double o) {
    const double c = std::floor((v - o) / cell);
    return c < 0 ? int64_t{-1} : c > 4096 ? int64_t{4097} : static_cast<int64_t>(c);
  };
  PairScratch& s = Scratch();
  auto cellsOf = [&](const Chain& b) {
    return (cellOf(b.x1, x0) - cellOf(b.x0, x0) + 1) * (cellOf(b.y1, y0) - cellOf(b.y0, y0) + 1);
  };
  int64_t placed = 0;
  for (const Chain& b : bs)
    if (cellsOf(b) <= 64) placed += cellsOf(b);
  // Hash table of the cells (open addressing, keys cx * 8192 + cy), each with its chains.
  constexpr int64_t Empty = INT64_MIN;
  uint64_t size = 64;
  while (size < 2 * static_cast<uint64_t>(placed)) size *= 2;
  const uint64_t mask = size - 1;
  int64_t* keys = Room(s.cellKeys, size);
  int32_t* firstIn = Room(s.cellFirst, size);
  std::fill(keys, keys + size, Empty);
  auto hash = [&](int64_t k) { return (static_cast<uint64_t>(k) * 0x9E3779B97F4A7C15ull >> 20) & mask; };
  auto slot = [&](int64_t k, bool add) -> int64_t {
    for (uint64_t h = hash(k);; h = (h + 1) & mask) {
      if (keys[h] == k) return static_cast<int64_t>(h);
      if (keys[h] == Empty) {
        if (!add) return -1;
        keys[h] = k;
        firstIn[h] = -1;
        return static_cast<int64_t>(h);
      }
    }
  };
  // Chains in cells as linked lists: cellChains holds (chain, next) per entry.
  std::vector<int32_t>& links = s.cellChains;
  links.clear();
  std::vector<int32_t>& large = s.large;
  large.clear();
  for (size_t i = 0; i < nb; ++i) {
    const Chain& b = bs[i];
    const int64_t cx0 = cellOf(b.x0, x0), cx1 = cellOf(b.x1, x0), cy0 = cellOf(b.y0, y0), cy1 = cellOf(b.y1, y0);
    if (cellsOf(b) > 64) {
      large.push_back(static_cast<int32_t>(i));
      continue;
    }
    for (int64_t cx = cx0; cx <= cx1; ++cx)
      for (int64_t cy = cy0; cy <= cy1; ++cy) {
        const int64_t h = slot(cx * 8192 + cy, true);
        links.push_back(static_cast<int32_t>(i));
        links.push_back(firstIn[h]);
        firstIn[h] = static_cast<int32_t>(links.size() / 2 - 1);
      }
  }
  int32_t* stamp = Room(s.stamp, nb);
  std::fill(stamp, stamp + nb, -1);
  for (size_t ia = 0; ia < na; ++ia) {
    const Chain& a = as[ia];
    const Box q = BoxOf(a, m);
    const int64_t cx0 = cellOf(q.x0, x0), cx1 = cellOf(q.x1, x0), cy0 = cellOf(q.y0, y0), cy1 = cellOf(q.y1, y0);
    auto consider = [&](int32_t ib) {
      if (stamp[ib] == static_cast<int32_t>(ia)) return;
      stamp[ib] = static_cast<int32_t>(ia);
      if (q.Meets(BoxOf(bs[ib], 0))) visit(a, bs[ib]);
    };
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 4096 || !std::isfinite(q.x0 + q.x1 + q.y0 + q.y1)) {
      for (size_t ib = 0; ib < nb; ++ib) consider(static_cast<int32_t>(ib));
      continue;
    }
    for (int32_t ib : large) consider(ib);
    for (int64_t cx = cx0; cx <= cx1; ++cx)
      for (int64_t cy = cy0; cy <= cy1; ++cy) {
        const int64_t h = slot(cx * 8192 + cy, false);
        if (h < 0) continue;
        for (int32_t e = firstIn[h]; e >= 0; e = links[2 * e + 1]) consider(links[2 * e]);
      }
  }
}

// Per entry of the operand's range, the other operand's edges near the edge ending there.
void BuildLists(int operand, const std::vector<int32_t>& pairs) {
  PairScratch& s = Scratch();
  const int32_t first = s.first[operand], count = std::max(s.count[operand], 0);
  const size_t n = static_cast<size_t>(count) + 2;
  int32_t* off = Room(s.offsets[operand], n + 1);
  uint8_t* near = Room(s.near[operand], n);
  std::fill(off, off + n + 1, 0);
  std::fill(near, near + n, 0);
  const size_t np = pairs.size() / 2;
  for (size_t p = 0; p < np; ++p) ++off[pairs[2 * p + operand] - first + 2];
  for (size_t i = 2; i <= n; ++i) off[i] += off[i - 1];
  int32_t* list = Room(s.lists[operand], np + 1);
  for (size_t p = 0; p < np; ++p) {
    const int32_t j = pairs[2 * p + operand];
    list[off[j - first + 1]++] = pairs[2 * p + 1 - operand];
    near[j - first] = near[j - first + 1] = 1;  // both ends of the edge (entries j - 1 and j)
  }
  for (int32_t i = 0; i <= count; ++i)
    if (off[i + 1] - off[i] > 1) std::sort(list + off[i], list + off[i + 1]);
}

}  // namespace polygon_chains_detail

double LongestEdge(int32_t first, int32_t count) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t* St = EdgeList.State.data();
  double longest = 0;
  for (int32_t j = first; j <= first + count - 1; ++j) {
    if (St[j - 1] != 1) continue;
    const double l = std::fabs(double(X[j]) - X[j - 1]) + std::fabs(double(Y[j]) - Y[j - 1]);
    if (std::isfinite(l)) longest = std::max(longest, l);
  }
  return longest;
}

void FindNearEdgePairs(int32_t aFirst, int32_t aCount, int32_t bFirst, int32_t bCount, double margin) {
  using namespace polygon_chains_detail;
  PairScratch& s = Scratch();
  s.first[0] = aFirst, s.count[0] = aCount, s.first[1] = bFirst, s.count[1] = bCount;
  const Vertices v{PointBuffer.X.data(), PointBuffer.Y.data(), 1};
  const int32_t* St = EdgeList.State.data();
  auto isEdge = [&](int32_t j) { return St[j - 1] == 1; };
  BuildChains(s.chains[0], v, aFirst, aFirst + aCount - 1, isEdge);
  BuildChains(s.chains[1], v, bFirst, bFirst + bCount - 1, isEdge);
  s.pairs.clear();
  ChainPairsOf(s.chains[0], s.chains[1], margin,
               [&](const Chain& a, const Chain& b) { ChainPairs(a, v, b, v, margin, s.pairs); });
  BuildLists(0, s.pairs);
  BuildLists(1, s.pairs);
}

EdgeList32 NearEdges(int operand, int32_t entry) {
  auto& s = polygon_chains_detail::Scratch();
  const int32_t i = entry - s.first[operand];
  if (i < 0 || i > s.count[operand]) return {nullptr, nullptr};
  const int32_t* list = s.lists[operand].data();
  const int32_t* off = s.offsets[operand].data();
  return {list + off[i], list + off[i + 1]};
}

bool EntryNearOther(int operand, int32_t entry) {
  auto& s = polygon_chains_detail::Scratch();
  const int32_t i = entry - s.first[operand] + 1;
  return i >= 0 && i <= s.count[operand] + 1 && s.near[operand][i];
}

void PrepareSlotChains(int operand, int32_t slots) {
  using namespace polygon_chains_detail;
  const OperandSlots o = PolygonOperand(operand);
  const SlotPoints p = JunctionPoints(operand);
  const Vertices v{p.x, p.y, 0};
  BuildChains(Scratch().slotChains[operand], v, 1, slots, [&](int32_t k) { return o.State(k) > 0; });
}

int32_t SlotChainCount(int operand) {
  return static_cast<int32_t>(polygon_chains_detail::Scratch().slotChains[operand].size());
}

int32_t SlotRayCrossings(int operand, double mx, double my) {
  using namespace polygon_chains_detail;
  const SlotPoints p = JunctionPoints(operand);
  const Vertices v{p.x, p.y, 0};
  int32_t crossings = 0;
  for (const Chain& c : Scratch().slotChains[operand]) {
    // A chain that runs from below the ray to above it (or back) crosses the ray's line at one
    // edge: the one whose ends lie on both sides (an end on the line counts as below).
    if (c.sy == 0 || !(c.y0 <= my && my < c.y1) || !(c.x1 > mx)) continue;
    int32_t l = c.first, h = c.last;
    while (l < h) {
      const int32_t m = l + (h - l) / 2;
      const bool endAbove = v.Ye(m) > my;
      if (c.sy > 0 ? !endAbove : endAbove) l = m + 1; else h = m;
    }
    if (RayCrossesEdge(v.Xs(l), v.Ys(l), v.Xe(l), v.Ye(l), mx, my, 0, 0)) ++crossings;
  }
  return crossings;
}

}  // namespace vovida
