// First phase of the polygon operations (splitting every edge where the other operand meets it,
// marking every sub-edge inside, on or outside the other operand) and the Boolean operations.
#include "geometry/polygon_boolean.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_walk.h"

namespace vovida {

namespace polygon_boolean_detail {

// Split points of the edge being built: OutlineBuffer slots 1 to 100 (X, Y, position in Z).
inline constexpr int32_t MaxSplitPoints = 100;
// Overlap intervals of that edge: OutlineBuffer slots from 101 (X from, Y to).
inline constexpr int32_t FirstIntervalSlot = 101;
// A crossing whose other edge spans less than this across this edge's line is left to the other
// operand's pass (A's pass only).
inline constexpr double CrossingSpanTolerance = 0.0001;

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
// split point recorded so far lies within the tolerance of it.
void AddSplitPoint(SplitList& list, const EdgeFrame& e, double tol, double x, double y, double pos) {
  if (!(pos > tol && pos < e.length - tol)) return;
  float* oz = OutlineBuffer.Z.data();
  for (int32_t i = 1; i <= list.points; ++i)
    if (std::fabs(static_cast<double>(oz[i]) - pos) <= tol) return;
  if (list.points >= MaxSplitPoints) {
    list.overflow = true;
    return;
  }
  ++list.points;
  OutlineBuffer.X[list.points] = static_cast<float>(x);
  OutlineBuffer.Y[list.points] = static_cast<float>(y);
  oz[list.points] = static_cast<float>(pos);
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

// A point of the other operand that meets this edge at position t (along it) and lies within the
// tolerance of one of its ends is not split into it; its foot on the edge is a meeting point, which
// joins the point and that end into one junction.
void MeetAtFoot(const EdgeFrame& e, double tol, double t) {
  if (t > tol && t < e.length - tol) return;
  AddMeetingPoint(e.px - t * e.ux, e.py - t * e.uy);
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
    AddSplitPoint(list, e, tol, rx, ry, tR);
    AddSplitPoint(list, e, tol, sx, sy, tS);
    MeetAtFoot(e, tol, tR);
    MeetAtFoot(e, tol, tS);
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
    if (rNear) AddSplitPoint(list, e, tol, rx, ry, e.T(rx, ry));
    if (sNear) AddSplitPoint(list, e, tol, sx, sy, e.T(sx, sy));
    if (rNear) MeetAtFoot(e, tol, e.T(rx, ry));
    if (sNear) MeetAtFoot(e, tol, e.T(sx, sy));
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
  if (how.isA && std::fabs(dS - dR) <= CrossingSpanTolerance) return;
  // The crossing must lie on the other edge too: an edge that runs almost along this one's line
  // but ends before reaching it does not split it.
  const double along = dR / (dR - dS) * l;
  if (!(along > -tol && along < l + tol)) return;
  const double tR = e.T(rx, ry), tS = e.T(sx, sy);
  const double t = tR - dR * (tS - tR) / (dS - dR);
  const double cx = e.px - t * e.ux, cy = e.py - t * e.uy;
  const double pos = e.T(cx, cy);
  AddSplitPoint(list, e, tol, cx, cy, pos);
  if (!(pos > tol && pos < L - tol)) AddMeetingPoint(cx, cy);  // at an end of this edge
}

// Scratch storage of the pair filter and the ray test, kept between calls only to avoid
// allocating again.
struct FilterScratch {
  std::vector<int64_t> cellKeys;
  std::vector<int32_t> cellFirst, cellCount, entries, stamp, candidates, order, rayOrder;
  std::vector<float> edges;  // ray test: per edge the lower and the upper end (x, y, x, y)
  std::vector<int32_t> queries, active;
  std::vector<double> keys;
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

// The other operand's edges in the cells of a square grid (only the cells they touch, in a hash
// table), so that an edge is tested only against the edges near it. Every skipped pair lies
// farther apart than any pair that contributes a split point or an interval, so the split points
// are the same as from testing every pair; the candidates are visited in range order, which keeps
// the first of two close split points.
struct EdgeGrid {
  bool active = false;
  int32_t first = 0, count = 0;
  double x0 = 0, y0 = 0, cell = 1, longest = 0;
  uint64_t mask = 0;

  static constexpr int64_t EmptyCell = INT64_MIN;
  static uint64_t Hash(int64_t key) {
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
  }
  static int64_t Key(int64_t cx, int64_t cy) { return (cx << 32) | cy; }
  // The cell index of a coordinate, kept within 0 .. 2^30 (a coordinate outside the operand's
  // extent lands in a border cell, which only widens a query).
  int64_t Cell(double v, double origin) const {
    const double c = std::floor((v - origin) / cell);
    if (!(c > 0)) return 0;
    return c >= 1073741823.0 ? 1073741823 : static_cast<int64_t>(c);
  }
  // Slot of the cell in the hash table, or -1 when no edge touches it.
  int32_t Find(int64_t key) const {
    const int64_t* keys = Scratch().cellKeys.data();
    for (uint64_t h = Hash(key) & mask;; h = (h + 1) & mask) {
      if (keys[h] == key) return static_cast<int32_t>(h);
      if (keys[h] == EmptyCell) return -1;
    }
  }

  // Visits every cell that holds a point within `margin` (in x and in y) of the segment A B,
  // column by column, so that a long slanted segment visits the cells along it only.
  template <class Visit>
  void ForCells(double ax, double ay, double bx, double by, double margin, Visit visit) const {
    const double minX = std::min(ax, bx), maxX = std::max(ax, bx);
    const int64_t cx0 = Cell(minX - margin, x0), cx1 = Cell(maxX + margin, x0);
    const double slope = maxX > minX ? (by - ay) / (bx - ax) : 0;
    auto yAt = [&](double x) { return maxX > minX ? ay + (x - ax) * slope : ay; };
    for (int64_t cx = cx0; cx <= cx1; ++cx) {
      double xs = std::max(x0 + static_cast<double>(cx) * cell - margin, minX);
      double xe = std::min(x0 + static_cast<double>(cx + 1) * cell + margin, maxX);
      if (xs > xe) xs = xe = xs > maxX ? maxX : minX;
      double ylo = std::min(yAt(xs), yAt(xe)), yhi = std::max(yAt(xs), yAt(xe));
      if (!(maxX > minX)) ylo = std::min(ay, by), yhi = std::max(ay, by);
      const int64_t cy0 = Cell(ylo - margin, y0), cy1 = Cell(yhi + margin, y0);
      for (int64_t cy = cy0; cy <= cy1; ++cy) visit(Key(cx, cy));
    }
  }

  void Build(int32_t otherFirst, int32_t otherCount) {
    active = false;
    first = otherFirst;
    count = otherCount;
    if (otherCount < 64) return;
    const float* X = PointBuffer.X.data();
    const float* Y = PointBuffer.Y.data();
    const int32_t* St = EdgeList.State.data();
    double x1 = 0, y1 = 0, extent = 0;
    int32_t edges = 0;
    longest = 0;
    for (int32_t j = first; j <= first + count - 1; ++j) {
      if (St[j - 1] != 1) continue;
      const double ax = X[j - 1], ay = Y[j - 1], bx = X[j], by = Y[j];
      const double dx = std::fabs(ax - bx), dy = std::fabs(ay - by);
      x0 = edges == 0 ? std::min(ax, bx) : std::min({x0, ax, bx});
      y0 = edges == 0 ? std::min(ay, by) : std::min({y0, ay, by});
      x1 = edges == 0 ? std::max(ax, bx) : std::max({x1, ax, bx});
      y1 = edges == 0 ? std::max(ay, by) : std::max({y1, ay, by});
      longest = std::max(longest, dx + dy);
      extent += std::max(dx, dy);
      ++edges;
    }
    const double span = std::max(x1 - x0, y1 - y0);
    if (edges < 64 || !std::isfinite(span) || !std::isfinite(extent) || !std::isfinite(longest)) return;
    // Cells about twice the mean edge extent: an edge touches few cells, a cell holds few edges.
    cell = std::max({2 * extent / edges, span / 1.0e6, 1e-9});
    FilterScratch& f = Scratch();
    int64_t total = 0;
    for (int32_t j = first; j <= first + count - 1; ++j)
      if (St[j - 1] == 1)
        ForCells(X[j - 1], Y[j - 1], X[j], Y[j], 0, [&](int64_t) { ++total; });
    uint64_t size = 64;
    while (size < static_cast<uint64_t>(2 * total)) size *= 2;
    mask = size - 1;
    int64_t* keys = Room(f.cellKeys, size);
    int32_t* cellFirst = Room(f.cellFirst, size);
    int32_t* cellCount = Room(f.cellCount, size);
    std::fill(keys, keys + size, EmptyCell);
    std::fill(cellCount, cellCount + size, 0);
    auto slotOf = [&](int64_t key) {
      uint64_t h = Hash(key) & mask;
      while (keys[h] != EmptyCell && keys[h] != key) h = (h + 1) & mask;
      keys[h] = key;
      return h;
    };
    // Count per cell, then place the edges cell by cell, in range order within a cell.
    for (int32_t j = first; j <= first + count - 1; ++j)
      if (St[j - 1] == 1) ForCells(X[j - 1], Y[j - 1], X[j], Y[j], 0, [&](int64_t key) { ++cellCount[slotOf(key)]; });
    int32_t* fill = Room(f.order, size);
    int32_t next = 0;
    for (uint64_t h = 0; h < size; ++h) {
      cellFirst[h] = fill[h] = next;
      next += cellCount[h];
    }
    int32_t* ent = Room(f.entries, static_cast<size_t>(total));
    for (int32_t j = first; j <= first + count - 1; ++j)
      if (St[j - 1] == 1) ForCells(X[j - 1], Y[j - 1], X[j], Y[j], 0, [&](int64_t key) { ent[fill[Find(key)]++] = j; });
    int32_t* stamp = Room(f.stamp, static_cast<size_t>(count) + 1);
    std::fill(stamp, stamp + count + 1, 0);
    Room(f.candidates, static_cast<size_t>(count) + 1);
    active = true;
  }

  // Splits the edge against the candidates near it, in range order.
  void Split(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how) const {
    FilterScratch& f = Scratch();
    static int32_t query = 0;
    if (++query == INT32_MAX) {
      query = 1;
      std::fill(f.stamp.begin(), f.stamp.end(), 0);
    }
    const double margin = tol * (4 + 2 * (e.length + longest));
    int32_t n = 0;
    // An edge far larger than the grid (or with coordinates that are no numbers) is tested
    // against every edge instead.
    const double columns = (std::fabs(e.px - e.qx) + 2 * margin) / cell;
    const double rows = (std::fabs(e.py - e.qy) + 2 * margin) / cell;
    if (!(columns + rows < 4.0e6)) {
      const int32_t* St = EdgeList.State.data();
      for (int32_t j = first; j <= first + count - 1 && !list.overflow; ++j)
        if (St[j - 1] == 1) SplitAgainstEdge(list, e, tol, how, j);
      return;
    }
    int32_t* cand = f.candidates.data();
    const int32_t* ent = f.entries.data();
    ForCells(e.px, e.py, e.qx, e.qy, margin, [&](int64_t key) {
               const int32_t h = Find(key);
               if (h < 0) return;
               for (int32_t i = f.cellFirst[h], end = i + f.cellCount[h]; i < end; ++i) {
                 const int32_t j = ent[i];
                 if (f.stamp[j - first] == query) continue;
                 f.stamp[j - first] = query;
                 cand[n++] = j;
               }
             });
    if (n > 1) std::sort(cand, cand + n);
    for (int32_t i = 0; i < n && !list.overflow; ++i) SplitAgainstEdge(list, e, tol, how, cand[i]);
  }
};

// Splits the edge against every edge of the other operand's range that starts at a state-1 entry.
void SplitAgainstRange(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how,
                       const EdgeGrid& near) {
  if (near.active) return near.Split(list, e, tol, how);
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
  EdgeGrid near;
  if (!how.againstLine) near.Build(how.otherFirst, how.otherCount);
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

    EdgeFrame e{px, py, qx, qy, L, (px - qx) / L, (py - qy) / L, 0, 0};
    e.nx = e.uy;
    e.ny = -e.ux;
    SplitList list;
    if (how.againstLine)
      SplitAgainstLine(list, e, tol, how);
    else
      SplitAgainstRange(list, e, tol, how, near);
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
  const int32_t n = operand == 0 ? call.nA : call.nB;
  const int32_t on = operand == 0 ? call.nB : call.nA;
  auto midY = [&](int32_t k) { return (static_cast<double>(s.y[k]) + s.y[k + 1]) / 2; };
  auto midX = [&](int32_t k) { return (static_cast<double>(s.x[k]) + s.x[k + 1]) / 2; };
  auto mark = [&](int32_t k, int32_t crossings) { s.mark[k] = crossings % 2 == 1 ? SubEdgeInside : SubEdgeOutside; };
  // The other operand's sub-edges, each as its lower and its upper end. Level ones never count,
  // nor do ends that are no numbers.
  FilterScratch& f = Scratch();
  float* edges = Room(f.edges, 4 * static_cast<size_t>(std::max(on, 0)) + 4);
  int32_t ne = 0;
  for (int32_t j = 1; j <= on; ++j) {
    if (o.State(j) <= 0) continue;
    float ax = o.x[j], ay = o.y[j], bx = o.x[j + 1], by = o.y[j + 1];
    if (!(ay != by) || !std::isfinite(ay) || !std::isfinite(by)) continue;
    if (ay > by) std::swap(ax, bx), std::swap(ay, by);
    float* e = edges + 4 * ne++;
    e[0] = ax, e[1] = ay, e[2] = bx, e[3] = by;
  }
  auto crosses = [&](int32_t i, double mx, double my) {
    const float* e = edges + 4 * i;
    return e[1] <= my && my < e[3] && e[0] + (static_cast<double>(e[2]) - e[0]) * (my - e[1]) / (static_cast<double>(e[3]) - e[1]) > mx;
  };
  int32_t nq = 0;
  for (int32_t k = 1; k <= n; ++k) nq += s.State(k) > 0 && s.mark[k] == SubEdgeInside;
  if (static_cast<int64_t>(ne) * nq < 4096) {
    for (int32_t k = 1; k <= n; ++k) {
      if (s.State(k) <= 0 || s.mark[k] != SubEdgeInside) continue;
      const double mx = midX(k), my = midY(k);
      int32_t crossings = 0;
      for (int32_t i = 0; i < ne; ++i) crossings += crosses(i, mx, my);
      mark(k, crossings);
    }
    return;
  }
  // Many pairs: sweep upward through the midpoints, keeping the edges whose height band contains
  // the current one; the others never count.
  int32_t* order = Room(f.rayOrder, static_cast<size_t>(ne) + 1);
  for (int32_t i = 0; i < ne; ++i) order[i] = i;
  std::sort(order, order + ne, [&](int32_t a, int32_t b) { return edges[4 * a + 1] < edges[4 * b + 1]; });
  int32_t* queries = Room(f.queries, static_cast<size_t>(nq) + 1);
  int32_t* active = Room(f.active, static_cast<size_t>(ne) + 1);
  double* keys = Room(f.keys, static_cast<size_t>(n) + 1);
  nq = 0;
  for (int32_t k = 1; k <= n; ++k)
    if (s.State(k) > 0 && s.mark[k] == SubEdgeInside) {
      keys[k] = midY(k);
      if (std::isfinite(keys[k]))
        queries[nq++] = k;
      else
        mark(k, 0);
    }
  std::sort(queries, queries + nq, [&](int32_t a, int32_t b) { return keys[a] < keys[b]; });
  int32_t na = 0, next = 0;
  for (int32_t q = 0; q < nq; ++q) {
    const int32_t k = queries[q];
    const double my = keys[k], mx = midX(k);
    while (next < ne && edges[4 * order[next] + 1] <= my) active[na++] = order[next++];
    int32_t kept = 0, crossings = 0;
    for (int32_t i = 0; i < na; ++i) {
      const int32_t e = active[i];
      if (!(my < edges[4 * e + 3])) continue;  // below this one for good
      active[kept++] = e;
      crossings += crosses(e, mx, my);
    }
    na = kept;
    mark(k, crossings);
  }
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
  EdgeSplitter splitA;
  splitA.isA = true;
  splitA.otherFirst = bF;
  splitA.otherCount = bC;
  call.nA = BuildOperandSlots(call, 0, aF, aC, splitA);
  if (call.failed) return Fail();
  EdgeSplitter splitB;
  splitB.isA = false;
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
