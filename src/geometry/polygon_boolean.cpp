// First phase of the polygon operations (splitting every edge where the other operand meets it,
// marking every sub-edge inside, on or outside the other operand) and the Boolean operations.
#include "geometry/polygon_boolean.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_chains.h"
#include "geometry/polygon_walk.h"

namespace vovida {

namespace polygon_boolean_detail {

// Split points of the edge being built: OutlineBuffer slots 1 to 100 (X, Y, position in Z).
inline constexpr int32_t MaxSplitPoints = 100;
// Overlap intervals of that edge: OutlineBuffer slots from 101 (X from, Y to).
inline constexpr int32_t FirstIntervalSlot = 101;

struct EdgeFrame {
  double px, py, qx, qy, length, ux, uy, nx, ny;
  double T(double x, double y) const { return (px - x) * ux + (py - y) * uy; }
  double D(double x, double y) const { return (px - x) * nx + (py - y) * ny; }
};

// True when (x, y) lies within the tolerance of the segment A B: within it of the segment's line
// and no further than it beyond either end.
bool NearSegment(double x, double y, double ax, double ay, double bx, double by, double tol) {
  const double l = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  if (!(l > 0)) return false;
  const double wx = (bx - ax) / l, wy = (by - ay) / l;
  const double t = (x - ax) * wx + (y - ay) * wy;
  const double d = (x - ax) * wy - (y - ay) * wx;
  return std::fabs(d) < tol && t > -tol && t < l + tol;
}

struct SplitList {
  int32_t points = 0;
  int32_t intervals = 0;
  bool overflow = false;
};

// Records (x, y) at position pos as a split point when it lies strictly inside the edge and no
// split point recorded so far lies within the tolerance of it. A meeting that is no split point
// (at an end of the edge, or at a split point already there) is kept as a meeting point, which
// joins the points of both operands there into one junction.
bool AddSplitPoint(SplitList& list, const EdgeFrame& e, double tol, double x, double y, double pos) {
  if (!(pos > tol && pos < e.length - tol)) return false;
  float* oz = OutlineBuffer.Z.data();
  for (int32_t i = 1; i <= list.points; ++i)
    if (std::fabs(static_cast<double>(oz[i]) - pos) <= tol) return false;
  if (list.points >= MaxSplitPoints) {
    list.overflow = true;
    return false;
  }
  ++list.points;
  OutlineBuffer.X[list.points] = static_cast<float>(x);
  OutlineBuffer.Y[list.points] = static_cast<float>(y);
  oz[list.points] = static_cast<float>(pos);
  return true;
}

void AddInterval(SplitList& list, double lo, double hi) {
  const int32_t slot = FirstIntervalSlot + list.intervals;
  if (slot > OutlineBufferLast) {
    list.overflow = true;
    return;
  }
  OutlineBuffer.X[slot] = static_cast<float>(lo);
  OutlineBuffer.Y[slot] = static_cast<float>(hi);
  ++list.intervals;
}

// A point of the other operand that meets this edge at position t (along it) but is no split
// point of it: its foot on the edge lies within the tolerance of the point and of the end or the
// split point it met, and joins them into one junction.
void SplitOrMeet(SplitList& list, const EdgeFrame& e, double tol, double x, double y, double t) {
  if (!AddSplitPoint(list, e, tol, x, y, t)) AddMeetingPoint(e.px - t * e.ux, e.py - t * e.uy);
}

// Splits the edge against the other operand's edge R S (entries j - 1, j).
void SplitAgainstEdge(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how, int32_t j) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const double L = e.length;
  const int32_t r = j - 1;
  const double rx = X[r], ry = Y[r], sx = X[j], sy = Y[j];
  // Edges farther apart than this margin contribute nothing (see EdgeBuckets); |dx| + |dy| is
  // at least the other edge's length.
  const double margin = tol * (4 + 2 * (L + std::fabs(rx - sx) + std::fabs(ry - sy)));
  if (std::max(rx, sx) < std::min(e.px, e.qx) - margin || std::min(rx, sx) > std::max(e.px, e.qx) + margin ||
      std::max(ry, sy) < std::min(e.py, e.qy) - margin || std::min(ry, sy) > std::max(e.py, e.qy) + margin)
    return;
  const double l = std::sqrt((rx - sx) * (rx - sx) + (ry - sy) * (ry - sy));
  if (!(l > tol)) return;
  const double wx = (rx - sx) / l, wy = (ry - sy) / l;
  if (std::fabs(wx * e.nx + wy * e.ny) < tol) {
    // Parallel: only a collinear edge contributes, with its overlap and its end points.
    const double collinear = L < l ? (e.px - rx) * wy + (e.py - ry) * (-wx) : e.D(rx, ry);
    if (!(std::fabs(collinear) < tol)) return;
    const double tR = e.T(rx, ry), tS = e.T(sx, sy);
    const double lo = std::min(tR, tS), hi = std::max(tR, tS);
    if (lo < L - tol && hi > tol) AddInterval(list, lo, hi);
    SplitOrMeet(list, e, tol, rx, ry, tR);
    SplitOrMeet(list, e, tol, sx, sy, tS);
    return;
  }
  const double dR = e.D(rx, ry), dS = e.D(sx, sy);
  if (!(std::min(dR, dS) < tol && std::max(dR, dS) > -tol)) return;
  // Where an end point of one edge lies within the tolerance of the other edge, the edges meet
  // at that end point: the other edge is split at the point itself and this one is not split
  // near it. Both operands' passes so agree on one meeting point; a computed crossing there
  // could fall just outside the tolerance of the other pass's split.
  const bool rNear = NearSegment(rx, ry, e.px, e.py, e.qx, e.qy, tol);
  const bool sNear = NearSegment(sx, sy, e.px, e.py, e.qx, e.qy, tol);
  if (rNear || sNear) {
    if (rNear) SplitOrMeet(list, e, tol, rx, ry, e.T(rx, ry));
    if (sNear) SplitOrMeet(list, e, tol, sx, sy, e.T(sx, sy));
    return;
  }
  const bool pNear = NearSegment(e.px, e.py, rx, ry, sx, sy, tol);
  const bool qNear = NearSegment(e.qx, e.qy, rx, ry, sx, sy, tol);
  if (pNear || qNear) {
    // The other pass splits the other edge at this end point, unless the point lies within the
    // tolerance of the other edge's own end: the foot on the other edge joins the two ends.
    auto foot = [&](double x, double y) {
      const double d = (x - rx) * wy - (y - ry) * wx;  // offset from the other edge's line
      AddMeetingPoint(x - d * wy, y + d * wx);
    };
    if (pNear) foot(e.px, e.py);
    if (qNear) foot(e.qx, e.qy);
    return;
  }
  // The crossing must lie on the other edge too: an edge that runs almost along this one's line
  // but ends before reaching it does not split it.
  const double along = dR / (dR - dS) * l;
  if (!(along > -tol && along < l + tol)) return;
  const double tR = e.T(rx, ry), tS = e.T(sx, sy);
  const double t = tR - dR * (tS - tR) / (dS - dR);
  const double cx = e.px - t * e.ux, cy = e.py - t * e.uy;
  if (!AddSplitPoint(list, e, tol, cx, cy, e.T(cx, cy))) AddMeetingPoint(cx, cy);
}

// Scratch storage of the ray test, kept between calls only to avoid allocating again.
struct FilterScratch {
  std::vector<float> edges;  // per edge the lower and the upper end (x, y, x, y)
  std::vector<int32_t> order, queries, active;
  std::vector<double> keys;
  std::vector<int8_t> side;  // per slot: 1 inside, 0 outside, -1 not known
};
FilterScratch& Scratch() {
  static FilterScratch scratch;
  return scratch;
}
template <class T>
T* Room(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

// Splits the edge against the other operand's edges: those found near it (in range order, which
// keeps the first of two close split points), or every edge of the range that starts at a
// state-1 entry.
void SplitAgainstRange(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how, int operand,
                       int32_t end) {
  if (how.nearPairs) {
    const EdgeList32 near = NearEdges(operand, end);
    for (const int32_t* j = near.begin; j != near.end && !list.overflow; ++j) SplitAgainstEdge(list, e, tol, how, *j);
    return;
  }
  const int32_t* St = EdgeList.State.data();
  for (int32_t j = how.otherFirst; j <= how.otherFirst + how.otherCount - 1 && !list.overflow; ++j)
    if (St[j - 1] == 1) SplitAgainstEdge(list, e, tol, how, j);
}

// Splits the edge where the unbounded line P0 P1 crosses it. An end point of the edge within the
// tolerance of the line is where they meet, so the edge is not split near it.
void SplitAgainstLine(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how) {
  const double d0 = e.D(how.p0x, how.p0y), d1 = e.D(how.p1x, how.p1y);
  if (!(std::fabs(d1 - d0) >= tol)) return;
  const double lx = how.p1x - how.p0x, ly = how.p1y - how.p0y, ll = std::sqrt(lx * lx + ly * ly);
  auto onLine = [&](double x, double y) { return std::fabs(((x - how.p0x) * ly - (y - how.p0y) * lx) / ll) < tol; };
  if (ll > 0 && (onLine(e.px, e.py) || onLine(e.qx, e.qy))) return;
  const double f = d0 / (d0 - d1);
  const double cx = how.p0x + (how.p1x - how.p0x) * f, cy = how.p0y + (how.p1y - how.p0y) * f;
  const double s = e.T(cx, cy);
  if (!(s > tol && s < e.length - tol)) return;
  list.points = 1;
  OutlineBuffer.X[1] = static_cast<float>(cx);
  OutlineBuffer.Y[1] = static_cast<float>(cy);
  OutlineBuffer.Z[1] = static_cast<float>(s);
}

}  // namespace polygon_boolean_detail

void SortSplitPoints(int32_t n) {
  float* ox = OutlineBuffer.X.data();
  float* oy = OutlineBuffer.Y.data();
  float* oz = OutlineBuffer.Z.data();
  for (int32_t i = 2; i <= n; ++i) {
    const float x = ox[i], y = oy[i], z = oz[i];
    int32_t k = i - 1;
    while (k >= 1 && oz[k] > z) {
      ox[k + 1] = ox[k];
      oy[k + 1] = oy[k];
      oz[k + 1] = oz[k];
      --k;
    }
    ox[k + 1] = x;
    oy[k + 1] = y;
    oz[k + 1] = z;
  }
}

int32_t BuildOperandSlots(PolygonCall& call, int operand, int32_t first, int32_t count, const EdgeSplitter& how) {
  using namespace polygon_boolean_detail;
  if (operand == 0) ClearMeetingPoints();
  OperandSlots s = PolygonOperand(operand);
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const float* A1 = PointBuffer.Attr1.data();
  const int32_t* St = EdgeList.State.data();
  const int32_t* Fl = EdgeList.Flags.data();
  const double tol = call.tol;
  const int32_t lastEntry = first + count - 1;
  int32_t n = 0;
  bool open = false;
  int32_t openSlot = 0;
  uint8_t* nearSlot = SlotNearFlags(operand, PolygonWorkLast);
  auto fail = [&]() {
    call.failed = true;
    return -1;
  };

  for (int32_t c = 0; c <= count; ++c) {
    const int32_t prev = first + c - 1, cur = first + c;
    if (St[prev] == -3) {
      if (n + 1 > PolygonWorkLast) return fail();
      ++n;
      s.SetState(n, -3);
      s.mark[n] = 0;
      s.x[n] = s.y[n] = s.z[n] = 0;
      nearSlot[n] = 0;
      if (!open) {
        open = true;  // X and Y of the opening separator follow when the contour closes
        openSlot = n;
      } else {
        const int32_t points = n - openSlot - 1;
        if (points > 0) {
          s.x[n] = s.x[openSlot + 1];
          s.y[n] = s.y[openSlot + 1];
          s.x[openSlot] = s.x[n - 1];
          s.y[openSlot] = s.y[n - 1];
          nearSlot[n] = nearSlot[openSlot + 1];
        }
        s.mark[openSlot] = static_cast<float>(-points);
        open = false;
      }
      continue;
    }
    // A point outside any contour, or a range that ends without its closing separator, is passed
    // over: the range is malformed there and nothing past its end is read.
    if (!open || cur > lastEntry) continue;

    const double px = X[prev], py = Y[prev], qx = X[cur], qy = Y[cur];
    const double L = std::sqrt((px - qx) * (px - qx) + (py - qy) * (py - qy));
    if (!(L > tol)) continue;  // P collapses into the next point
    if (n + 1 > PolygonWorkLast) return fail();
    const int32_t pSlot = ++n;
    const int32_t flag = Fl[prev];
    const int state = (flag != 0 && flag != 10) ? 2 : 1;
    s.x[pSlot] = X[prev];
    s.y[pSlot] = Y[prev];
    s.z[pSlot] = A1[prev];
    s.mark[pSlot] = 0;
    s.SetState(pSlot, state);
    nearSlot[pSlot] = !how.nearPairs || EntryNearOther(operand, prev);

    EdgeFrame e{px, py, qx, qy, L, (px - qx) / L, (py - qy) / L, 0, 0};
    e.nx = e.uy;
    e.ny = -e.ux;
    SplitList list;
    if (how.againstLine)
      SplitAgainstLine(list, e, tol, how);
    else
      SplitAgainstRange(list, e, tol, how, operand, cur);
    if (list.overflow) return fail();
    if (list.points >= 2) SortSplitPoints(list.points);
    if (n + list.points > PolygonWorkLast) return fail();
    for (int32_t i = 1; i <= list.points; ++i) {
      ++n;
      s.x[n] = OutlineBuffer.X[i];
      s.y[n] = OutlineBuffer.Y[i];
      s.z[n] = s.z[pSlot];
      s.mark[n] = 0;
      s.SetState(n, state);
      nearSlot[n] = 1;
    }
    if (list.intervals > 0) {
      // A sub-edge whose midpoint lies well inside an overlap interval lies on the other operand.
      for (int32_t k = pSlot; k <= n; ++k) {
        const double ex = k < n ? s.x[k + 1] : qx, ey = k < n ? s.y[k + 1] : qy;
        const double tm = e.T((s.x[k] + ex) / 2, (s.y[k] + ey) / 2);
        bool on = false;
        for (int32_t i = 0; i < list.intervals && !on; ++i) {
          const double lo = OutlineBuffer.X[FirstIntervalSlot + i], hi = OutlineBuffer.Y[FirstIntervalSlot + i];
          on = lo + tol < tm && tm < hi - tol;
        }
        s.mark[k] = on ? SubEdgeOn : SubEdgeInside;
      }
    }
  }
  if (open) n = openSlot - 1;  // a contour without its closing separator takes no part
  return n;
}

bool RayCrossesEdge(double rx, double ry, double sx, double sy, double mx, double my, double tol, double xMargin) {
  // Half-open in y: an end point counts as lying above when it is above the ray, so a vertex on
  // the ray counts once where its edges go up and down, twice where both go up and not at all
  // where both go down, and a level edge never counts. The x of the crossing is taken from the
  // lower end, so that an edge counts the same whichever way it runs.
  if ((ry > my) == (sy > my)) return false;
  if (ry > sy) {
    std::swap(rx, sx);
    std::swap(ry, sy);
  }
  return rx + (sx - rx) * (my - ry) / (sy - ry) > mx + xMargin;
}

int32_t RangeRayCrossings(int32_t first, int32_t count, double mx, double my, double tol, double xMargin) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t* St = EdgeList.State.data();
  int32_t crossings = 0;
  for (int32_t j = first; j <= first + count - 1; ++j) {
    if (St[j - 1] != 1) continue;
    if (RayCrossesEdge(X[j - 1], Y[j - 1], X[j], Y[j], mx, my, tol, xMargin)) ++crossings;
  }
  return crossings;
}

void MarkSlotsByRayTest(PolygonCall& call, int operand) {
  using namespace polygon_boolean_detail;
  OperandSlots s = PolygonOperand(operand), o = PolygonOperand(1 - operand);
  const int32_t n = std::max(operand == 0 ? call.nA : call.nB, 0);
  const int32_t on = std::max(operand == 0 ? call.nB : call.nA, 0);
  const uint8_t* near = SlotNearFlags(operand, n);
  const SlotPoints sp = JunctionPoints(operand), op = JunctionPoints(1 - operand);
  FilterScratch& f = Scratch();
  int8_t* side = Room(f.side, static_cast<size_t>(n) + 2);
  auto pending = [&](int32_t k) { return s.State(k) > 0 && s.mark[k] == SubEdgeInside; };
  auto midY = [&](int32_t k) { return (static_cast<double>(sp.y[k]) + sp.y[k + 1]) / 2; };
  auto midX = [&](int32_t k) { return (static_cast<double>(sp.x[k]) + sp.x[k + 1]) / 2; };

  // The side of a sub-edge changes only where the other operand comes near: at a slot whose
  // point may meet it. Between two such slots (or around a whole contour without one) the
  // sub-edges lie on one side, and the first of them is tested for all.
  int32_t* queries = Room(f.queries, static_cast<size_t>(n) + 1);
  int32_t nq = 0;
  auto forContours = [&](auto visit) {
    for (int32_t k = 1; k <= n; ++k) {
      if (s.State(k) != -3 || s.mark[k] >= 0) continue;  // opening separators hold -points
      const int32_t first = k + 1, last = k - static_cast<int32_t>(s.mark[k]);
      if (last >= first) visit(first, last);
      k = last + 1;
    }
  };
  auto startOf = [&](int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k)
      if (near[k]) return k;
    return first;
  };
  forContours([&](int32_t first, int32_t last) {
    const int32_t start = startOf(first, last);
    for (int32_t i = 0, k = start; i <= last - first; ++i, k = k == last ? first : k + 1) {
      side[k] = -1;
      if ((k == start || near[k]) && pending(k)) queries[nq++] = k;
    }
  });

  // The crossings of each tested sub-edge's midpoint: by the other operand's monotone chains
  // when they are few, else by a sweep upward through the midpoints.
  PrepareSlotChains(1 - operand, on);
  const int64_t chains = SlotChainCount(1 - operand);
  if (chains * nq <= 8 * (static_cast<int64_t>(nq) + on) + 4096) {
    for (int32_t q = 0; q < nq; ++q) {
      const int32_t k = queries[q];
      side[k] = SlotRayCrossings(1 - operand, midX(k), midY(k)) % 2;
    }
  } else {
    // The other operand's sub-edges, each as its lower and its upper end. Level ones never
    // count, nor do ends that are no numbers.
    float* edges = Room(f.edges, 4 * static_cast<size_t>(on) + 4);
    int32_t ne = 0;
    for (int32_t j = 1; j <= on; ++j) {
      if (o.State(j) <= 0) continue;
      float ax = op.x[j], ay = op.y[j], bx = op.x[j + 1], by = op.y[j + 1];
      if (!(ay != by) || !std::isfinite(ay) || !std::isfinite(by)) continue;
      if (ay > by) std::swap(ax, bx), std::swap(ay, by);
      float* e = edges + 4 * ne++;
      e[0] = ax, e[1] = ay, e[2] = bx, e[3] = by;
    }
    int32_t* order = Room(f.order, static_cast<size_t>(ne) + 1);
    for (int32_t i = 0; i < ne; ++i) order[i] = i;
    std::sort(order, order + ne, [&](int32_t a, int32_t b) { return edges[4 * a + 1] < edges[4 * b + 1]; });
    double* keys = Room(f.keys, static_cast<size_t>(n) + 1);
    int32_t kept = 0;
    for (int32_t q = 0; q < nq; ++q) {
      const int32_t k = queries[q];
      keys[k] = midY(k);
      if (std::isfinite(keys[k]))
        queries[kept++] = k;
      else
        side[k] = 0;  // no edge counts for a midpoint that is no number
    }
    nq = kept;
    std::sort(queries, queries + nq, [&](int32_t a, int32_t b) { return keys[a] < keys[b]; });
    int32_t* active = Room(f.active, static_cast<size_t>(ne) + 1);
    int32_t na = 0, next = 0;
    for (int32_t q = 0; q < nq; ++q) {
      const int32_t k = queries[q];
      const double my = keys[k], mx = midX(k);
      while (next < ne && edges[4 * order[next] + 1] <= my) active[na++] = order[next++];
      int32_t stay = 0, crossings = 0;
      for (int32_t i = 0; i < na; ++i) {
        const float* e = edges + 4 * active[i];
        if (!(my < e[3])) continue;  // below this one for good
        active[stay++] = active[i];
        crossings += e[0] + (static_cast<double>(e[2]) - e[0]) * (my - e[1]) / (static_cast<double>(e[3]) - e[1]) > mx;
      }
      na = stay;
      side[k] = static_cast<int8_t>(crossings % 2);
    }
  }

  // Every pending sub-edge takes the side of its run.
  forContours([&](int32_t first, int32_t last) {
    const int32_t start = startOf(first, last);
    int8_t run = -1;
    for (int32_t i = 0, k = start; i <= last - first; ++i, k = k == last ? first : k + 1) {
      if (k == start || near[k]) run = side[k];
      if (!pending(k)) continue;
      if (run < 0) run = side[k] = static_cast<int8_t>(SlotRayCrossings(1 - operand, midX(k), midY(k)) % 2);
      s.mark[k] = run == 1 ? SubEdgeInside : SubEdgeOutside;
    }
  });
}

namespace polygon_boolean_detail {

struct MarkSummary {
  bool bOuterIn = false, bOuterOn = false, bOuterOut = false;
  bool aAnyIn = false, aOuterIn = false, aOuterOn = false;
};

// What the shortcut table reads: the marks of B's outer sub-edges and of A's sub-edges.
MarkSummary Summarise(const PolygonCall& call) {
  MarkSummary m;
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  for (int32_t k = 1; k <= call.nB; ++k) {
    if (b.State(k) != 1) continue;
    const float mk = b.mark[k];
    m.bOuterIn |= mk == SubEdgeInside;
    m.bOuterOn |= mk == SubEdgeOn;
    m.bOuterOut |= mk == SubEdgeOutside;
  }
  for (int32_t k = 1; k <= call.nA; ++k) {
    const int st = a.State(k);
    if (st <= 0) continue;
    const float mk = a.mark[k];
    m.aAnyIn |= mk == SubEdgeInside;
    if (st == 1) {
      m.aOuterIn |= mk == SubEdgeInside;
      m.aOuterOn |= mk == SubEdgeOn;
    }
  }
  return m;
}

enum class Shortcut { None, AUnchanged, AMarked, IsB, Empty, EmptyApart };

// The shortcut table of the operations, read from the marks before shared sub-edges are labelled.
Shortcut TableShortcut(const PolygonCall& call, int32_t bCount) {
  if (!(call.nB < bCount + 2)) return Shortcut::None;
  const MarkSummary m = Summarise(call);
  switch (call.op) {
    case PolygonOp::Union:
      return !m.bOuterOut ? Shortcut::AUnchanged : Shortcut::None;
    case PolygonOp::Difference:
      return m.bOuterOut && !m.bOuterIn && !m.bOuterOn ? Shortcut::AUnchanged : Shortcut::None;
    case PolygonOp::Intersection:
      if (!m.bOuterIn && !m.bOuterOut) {  // every B outer sub-edge on A
        if (m.aAnyIn) return Shortcut::AMarked;
        return m.aOuterOn ? Shortcut::IsB : Shortcut::Empty;
      }
      if (!m.bOuterIn) return m.aOuterIn ? Shortcut::AMarked : Shortcut::EmptyApart;
      if (!m.bOuterOut && !m.aAnyIn) return Shortcut::IsB;
      return Shortcut::None;
    default:
      return Shortcut::None;
  }
}

// Whether the kept sub-edges (after labelling) form exactly the boundary the shortcut claims:
// all of A's and none of B's, all of B's (shared ones through A's kept copies) and none of A's
// own, or none at all. B's outer contours alone do not decide it once holes or several contours
// are involved (B filling a hole of A, B enclosing A, a contour of A that is also one of B).
bool ShortcutHolds(const PolygonCall& call, Shortcut shortcut) {
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  bool allA = true, anyA = false, anyAOwn = false, allASharedKept = true, anyBOwn = false, allBOwn = true;
  int32_t aShared = 0, bShared = 0;
  // Sub-edges that an operand runs forth and back (taken before the walk) are no boundary.
  for (int32_t k = 1; k <= call.nA; ++k) {
    if (a.State(k) <= 0 || a.mark[k] == SubEdgeTaken) continue;
    const float mk = a.mark[k];
    const bool kept = SubEdgeKept(call.op, 0, mk);
    allA &= kept;
    anyA |= kept;
    if (mk == SubEdgeOn || mk == SharedLabel10 || mk == SharedLabel12) {
      ++aShared;
      allASharedKept &= kept;
    } else {
      anyAOwn |= kept;
    }
  }
  for (int32_t k = 1; k <= call.nB; ++k) {
    if (b.State(k) <= 0 || b.mark[k] == SubEdgeTaken) continue;
    if (b.mark[k] == SubEdgeOn) {
      ++bShared;
      continue;
    }
    const bool kept = SubEdgeKept(call.op, 1, b.mark[k]);
    anyBOwn |= kept;
    allBOwn &= kept;
  }
  switch (shortcut) {
    case Shortcut::AUnchanged:
    case Shortcut::AMarked:
      return allA && !anyBOwn;
    case Shortcut::IsB:
      return !anyAOwn && allBOwn && allASharedKept && aShared == bShared;
    case Shortcut::Empty:
    case Shortcut::EmptyApart:
      return !anyA && !anyBOwn;
    case Shortcut::None:
      break;
  }
  return false;
}

void Fail() {
  OpArg6 = PolygonOperationFailed;
  OpArg9 = 0;
}

}  // namespace polygon_boolean_detail

void ComputePolygonBoolean() {
  using namespace polygon_boolean_detail;
  PolygonCall call;
  if (OpCode == 1)
    call.op = PolygonOp::Union;
  else if (OpCode == 2)
    call.op = PolygonOp::Intersection;
  else if (OpCode == 3)
    call.op = PolygonOp::Difference;
  else
    return;
  OpArg5 = 0;
  OpArg6 = 0;

  int64_t aFirst, aCount, bFirst, bCount, result;
  if (!PolygonIndex(OpArg1, aFirst) || !PolygonIndex(OpArg2, aCount) || !PolygonIndex(OpArg3, bFirst) ||
      !PolygonIndex(OpArg4, bCount) || !PolygonIndex(OpArg7, result))
    return Fail();
  const int64_t last = PointBufferLast();
  if (!PolygonRangeFits(aFirst, aCount) || !PolygonRangeFits(bFirst, bCount) || bFirst - 1 < 0 ||
      bFirst - 1 > last || result < 1 || result + 1 > last)
    return Fail();
  aCount = std::max<int64_t>(aCount, -1);
  bCount = std::max<int64_t>(bCount, -1);
  call.tol = OpArg8;
  call.resultFirst = static_cast<int32_t>(result);
  call.workStart = call.workNext = static_cast<int32_t>(bFirst - 1);
  PointBuffer.Attr4[result + 1] = 0;
  PointBuffer.Attr5[result + 1] = 0;

  const auto aF = static_cast<int32_t>(aFirst), aC = static_cast<int32_t>(aCount);
  const auto bF = static_cast<int32_t>(bFirst), bC = static_cast<int32_t>(bCount);
  // Edges farther apart than this margin contribute nothing to each other (see SplitAgainstEdge;
  // |dx| + |dy| is at least an edge's length).
  const double margin = call.tol * (4 + 2 * (LongestEdge(aF, aC) + LongestEdge(bF, bC)));
  FindNearEdgePairs(aF, aC, bF, bC, margin);
  EdgeSplitter splitA;
  splitA.isA = true;
  splitA.nearPairs = true;
  splitA.otherFirst = bF;
  splitA.otherCount = bC;
  call.nA = BuildOperandSlots(call, 0, aF, aC, splitA);
  if (call.failed) return Fail();
  EdgeSplitter splitB;
  splitB.isA = false;
  splitB.nearPairs = true;
  splitB.otherFirst = aF;
  splitB.otherCount = aC;
  call.nB = BuildOperandSlots(call, 1, bF, bC, splitB);
  if (call.failed) return Fail();
  MarkSubEdges(call);

  const int32_t resultLast = call.resultFirst + aC - 1;  // OpArg7 + OpArg2 - 1
  Shortcut shortcut = TableShortcut(call, bC);
  LabelSharedSubEdges(call);
  if (!ShortcutHolds(call, shortcut)) shortcut = Shortcut::None;
  switch (shortcut) {
    case Shortcut::AUnchanged:
      if (!CopyContourRange(aF - 1, aF + aC - 1, call.resultFirst - 1, false)) return Fail();
      OpArg6 = 1;
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::AMarked:
      if (!CopyContourRange(aF - 1, aF + aC - 1, call.resultFirst - 1, true)) return Fail();
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::IsB:
      OpArg6 = 3;
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::Empty:
      OpArg9 = 0;
      return;
    case Shortcut::EmptyApart:
      OpArg6 = 2;
      OpArg9 = 0;
      return;
    case Shortcut::None:
      break;
  }

  if (!WalkKeptSubEdges(call)) return Fail();
  const int32_t lastWritten = AssemblePolygonResult(call);
  if (lastWritten < 0 && call.failed) return Fail();
  OpArg9 = static_cast<float>(lastWritten);
}

}  // namespace vovida
