// Helpers of the polygon tests: regions written to and read from contour ranges, their areas, an
// even-odd point test of our own, and generated regions.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"

namespace vovida::test {

struct Pt {
  double x, y;
};
struct Ring {
  std::vector<Pt> pts;
  bool hole = false;
};
using Region = std::vector<Ring>;

// Twice the signed area; negative for clockwise with y up.
inline double SignedArea2(const std::vector<Pt>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt& u = p[i];
    const Pt& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}
inline bool Clockwise(const std::vector<Pt>& p) { return SignedArea2(p) < 0; }

inline double RegionPerimeter(const Region& r) {
  double l = 0;
  for (const Ring& ring : r)
    for (size_t i = 0; i < ring.pts.size(); ++i) {
      const Pt& u = ring.pts[i];
      const Pt& v = ring.pts[(i + 1) % ring.pts.size()];
      l += std::hypot(v.x - u.x, v.y - u.y);
    }
  return l;
}

inline double RegionArea(const Region& r) {
  double a = 0;
  for (const Ring& ring : r) a += (ring.hole ? -1 : 1) * std::fabs(SignedArea2(ring.pts)) / 2;
  return a;
}

// Writes the region as a contour range from `first` (opening separator at first - 1); returns
// the count (last closing separator - first + 1). Flags 0/1, the last point of each contour 10/11.
inline int32_t WriteRegion(int32_t first, const Region& r) {
  int32_t i = first - 1;
  for (const Ring& ring : r) {
    const int32_t flag = ring.hole ? 1 : 0;
    auto put = [&](const Pt& p, int32_t state, int32_t f) {
      PointBuffer.X[i] = static_cast<float>(p.x);
      PointBuffer.Y[i] = static_cast<float>(p.y);
      PointBuffer.Attr1[i] = 0;
      EdgeList.State[i] = state;
      EdgeList.Flags[i] = f;
      ++i;
    };
    put(ring.pts.back(), -3, flag);
    for (size_t k = 0; k < ring.pts.size(); ++k)
      put(ring.pts[k], 1, flag + (k + 1 == ring.pts.size() ? 10 : 0));
    put(ring.pts.front(), -3, flag);
  }
  return i - first;
}

// Reads the contour range from its opening separator `from` to its last closing separator `to`,
// checking the format on the way.
inline Region ReadRegion(int32_t from, int32_t to) {
  Region r;
  int32_t i = from;
  while (i <= to) {
    EXPECT_EQ(EdgeList.State[i], -3) << "opening separator at " << i;
    Ring ring;
    const int32_t open = i++;
    while (i <= to && EdgeList.State[i] != -3) {
      ring.pts.push_back({PointBuffer.X[i], PointBuffer.Y[i]});
      ++i;
    }
    if (i > to) {
      ADD_FAILURE() << "contour from " << open << " has no closing separator";
      break;
    }
    const int32_t close = i++;
    if (ring.pts.empty()) {
      ADD_FAILURE() << "empty contour at " << open;
      continue;
    }
    const int32_t lastFlag = EdgeList.Flags[close - 1];
    ring.hole = lastFlag == 11 || lastFlag == 1;
    EXPECT_TRUE(lastFlag == 10 || lastFlag == 11) << "last point flag " << lastFlag << " at " << close - 1;
    EXPECT_EQ(PointBuffer.X[open], ring.pts.back().x);
    EXPECT_EQ(PointBuffer.Y[open], ring.pts.back().y);
    EXPECT_EQ(PointBuffer.X[close], ring.pts.front().x);
    EXPECT_EQ(PointBuffer.Y[close], ring.pts.front().y);
    r.push_back(ring);
  }
  return r;
}

struct BooleanRun {
  float arg6 = 0, arg9 = 0;
  Region result;  // the result as the caller takes it (B itself for OpArg6 3)
};

// Runs ComputePolygonBoolean with A at aFirst, B at bFirst and the result at resultFirst.
inline BooleanRun RunBoolean(int op, const Region& a, const Region& b, double tol = 0.00009, int32_t aFirst = 20001,
                             int32_t bFirst = 60001, int32_t resultFirst = 1) {
  const int32_t aCount = WriteRegion(aFirst, a);
  const int32_t bCount = WriteRegion(bFirst, b);
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(aFirst);
  OpArg2 = static_cast<float>(aCount);
  OpArg3 = static_cast<float>(bFirst);
  OpArg4 = static_cast<float>(bCount);
  OpArg7 = static_cast<float>(resultFirst);
  OpArg8 = static_cast<float>(tol);
  ComputePolygonBoolean();
  BooleanRun run;
  run.arg6 = OpArg6;
  run.arg9 = OpArg9;
  EXPECT_EQ(OpArg5, 0);
  if (OpArg6 == 3)
    run.result = b;
  else if (OpArg9 > 0)
    run.result = ReadRegion(resultFirst - 1, static_cast<int32_t>(OpArg9));
  return run;
}

inline Ring Rect(double x0, double y0, double x1, double y1, bool hole = false) {
  // Clockwise with y up: up the left side, along the top, down the right side.
  return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, hole};
}

// Even-odd test of our own: inside the ring.
inline bool InRing(const std::vector<Pt>& p, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}
inline bool InRegion(const Region& r, double x, double y) {
  bool in = false;
  for (const Ring& ring : r)
    if (InRing(ring.pts, x, y)) in = !in;
  return in;
}
inline double SegmentDistance(const Pt& a, const Pt& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}
inline double BoundaryDistance(const Region& r, double x, double y) {
  double d = 1e300;
  for (const Ring& ring : r)
    for (size_t i = 0; i < ring.pts.size(); ++i)
      d = std::fmin(d, SegmentDistance(ring.pts[i], ring.pts[(i + 1) % ring.pts.size()], x, y));
  return d;
}

// ---- Generated regions --------------------------------------------------------------------------

// A set of unit cells on a w x h grid; cell (i, j) covers [i, i+1] x [j, j+1].
struct CellMask {
  int w = 0, h = 0;
  std::vector<char> cells;
  bool At(int i, int j) const { return i >= 0 && j >= 0 && i < w && j < h && cells[j * w + i]; }
  void Set(int i, int j, bool v) { cells[j * w + i] = v; }
  int Count() const {
    int n = 0;
    for (char c : cells) n += c;
    return n;
  }
};

// Random union of rectangles, with holes cut out, without two cells that meet only at a corner
// (so every boundary is a set of simple contours that do not touch).
inline CellMask RandomMask(std::mt19937& rng, int w, int h, int rects, int holes) {
  CellMask m{w, h, std::vector<char>(w * h, 0)};
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int r = 0; r < rects; ++r) {
    const int x0 = uni(0, w - 1), y0 = uni(0, h - 1);
    const int x1 = uni(x0, std::min(w - 1, x0 + w / 2)), y1 = uni(y0, std::min(h - 1, y0 + h / 2));
    for (int j = y0; j <= y1; ++j)
      for (int i = x0; i <= x1; ++i) m.Set(i, j, true);
  }
  for (int r = 0; r < holes; ++r) {
    const int x0 = uni(1, w - 2), y0 = uni(1, h - 2);
    const int x1 = uni(x0, std::min(w - 2, x0 + 2)), y1 = uni(y0, std::min(h - 2, y0 + 2));
    for (int j = y0; j <= y1; ++j)
      for (int i = x0; i <= x1; ++i) m.Set(i, j, false);
  }
  // Fill one cell of every diagonal-only contact until none is left.
  for (bool changed = true; changed;) {
    changed = false;
    for (int j = -1; j < h; ++j)
      for (int i = -1; i < w; ++i) {
        const bool a = m.At(i, j), b = m.At(i + 1, j), c = m.At(i, j + 1), d = m.At(i + 1, j + 1);
        if (a && d && !b && !c) {
          if (i + 1 < w && j >= 0) m.Set(i + 1, j, true); else m.Set(i, j + 1, true);
          changed = true;
        } else if (b && c && !a && !d) {
          if (i >= 0 && j >= 0) m.Set(i, j, true); else m.Set(i + 1, j + 1, true);
          changed = true;
        }
      }
  }
  return m;
}

// The boundary of the mask as clockwise contours (holes flagged), shifted by (ox, oy). With
// keepCollinear, every boundary vertex of the grid stays a point; otherwise only corners.
inline Region MaskRegion(const CellMask& m, double ox = 0, double oy = 0, bool keepCollinear = false) {
  // Directed boundary edges with the material on the right (clockwise outer contours).
  struct Edge {
    int x0, y0, x1, y1;
    bool used = false;
  };
  std::vector<Edge> edges;
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i) {
      if (!m.At(i, j)) continue;
      if (!m.At(i - 1, j)) edges.push_back({i, j, i, j + 1});
      if (!m.At(i, j + 1)) edges.push_back({i, j + 1, i + 1, j + 1});
      if (!m.At(i + 1, j)) edges.push_back({i + 1, j + 1, i + 1, j});
      if (!m.At(i, j - 1)) edges.push_back({i + 1, j, i, j});
    }
  Region r;
  for (size_t s = 0; s < edges.size(); ++s) {
    if (edges[s].used) continue;
    std::vector<Pt> loop;
    size_t e = s;
    while (!edges[e].used) {
      edges[e].used = true;
      loop.push_back({double(edges[e].x0), double(edges[e].y0)});
      size_t n = e;
      for (size_t k = 0; k < edges.size(); ++k)
        if (!edges[k].used && edges[k].x0 == edges[e].x1 && edges[k].y0 == edges[e].y1) {
          n = k;
          break;
        }
      if (n == e) break;
      e = n;
    }
    if (!keepCollinear) {
      std::vector<Pt> c;
      for (size_t i = 0; i < loop.size(); ++i) {
        const Pt& a = loop[(i + loop.size() - 1) % loop.size()];
        const Pt& b = loop[i];
        const Pt& d = loop[(i + 1) % loop.size()];
        if ((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x) != 0) c.push_back(b);
      }
      loop = c;
    }
    for (Pt& p : loop) {
      p.x += ox;
      p.y += oy;
    }
    Ring ring{loop, false};
    if (!Clockwise(ring.pts)) {  // a hole: counter-clockwise as traced, stored clockwise
      std::reverse(ring.pts.begin(), ring.pts.end());
      ring.hole = true;
    }
    r.push_back(ring);
  }
  // Outer contours first is not required by the format; keep the traced order.
  return r;
}

// A star-shaped ring around (cx, cy) with n points and radii in [r0, r1], clockwise.
inline Ring StarRing(std::mt19937& rng, double cx, double cy, int n, double r0, double r1, bool hole = false) {
  std::uniform_real_distribution<double> rad(r0, r1), jitter(-0.3, 0.3);
  Ring ring{{}, hole};
  for (int k = 0; k < n; ++k) {
    const double a = -2 * M_PI * (k + 0.5 + jitter(rng)) / n;  // decreasing angle: clockwise
    const double rr = rad(rng);
    ring.pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return ring;
}

}  // namespace vovida::test
