#include "geometry/polygon_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_contours.h"
#include "state/view_state.h"

namespace vovida {
namespace polygon_edges_detail {

struct Pt {
  double x, y;
};

// One side of the rectangle: the coordinate it bounds (x or y), its value, and whether inside lies
// below (largest x or y) or above it (smallest).
struct Side {
  bool onX;
  double at;
  bool upper;
};

std::vector<Pt> ClipSide(const std::vector<Pt>& in, const Side& s, double unit) {
  std::vector<Pt> out;
  const size_t n = in.size();
  if (n == 0) return out;
  auto coord = [&](const Pt& p) { return s.onX ? p.x : p.y; };
  auto inside = [&](const Pt& p, bool first) {
    const double margin = (first && s.onX) ? 0.1 * unit : unit;
    return s.upper ? coord(p) < s.at - margin : coord(p) > s.at + margin;
  };
  auto crossing = [&](const Pt& a, const Pt& b) {
    const double ca = coord(a), cb = coord(b);
    const double t = (s.at - ca) / (cb - ca);
    Pt p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (s.onX)
      p.x = s.at;
    else
      p.y = s.at;
    out.push_back(p);
  };
  for (size_t i = 0; i < n; ++i) {
    const Pt& cur = in[i];
    const Pt& prev = in[(i + n - 1) % n];
    const bool ci = inside(cur, i == 0), pi = inside(prev, (i + n - 1) % n == 0);
    const bool wide = std::fabs(coord(cur) - coord(prev)) > unit;
    if (ci) {
      if (!pi && wide) crossing(prev, cur);
      out.push_back(cur);
    } else if (pi && wide) {
      crossing(prev, cur);
    }
  }
  return out;
}

// Operation 3: the ring in slots s to s + n - 1 made clockwise (y up) and started at its top-left
// vertex; slot s + n keeps a copy of the first point as it was.
void NormaliseRing() {
  const int s = static_cast<int>(OpArg1), n = static_cast<int>(OpArg2);
  const int last = PointBufferLast();
  if (s < 1 || n < 0 || s + n > last) return;
  auto& x = PointBuffer.X;
  auto& y = PointBuffer.Y;
  x[s + n] = x[s], y[s + n] = y[s];
  if (n < 2) return;
  double area = 0;
  for (int k = 1; k <= n; ++k) area += (y[s + k - 1] + y[s + k]) / 2.0 * (x[s + k] - x[s + k - 1]);
  std::vector<Pt> ring;
  for (int k = 0; k < n; ++k) ring.push_back({x[s + k], y[s + k]});
  if (area < 0) std::reverse(ring.begin(), ring.end());
  size_t start = 0;
  for (size_t k = 1; k < ring.size(); ++k)
    if (ring[k].y > ring[start].y - 0.0001 && ring[k].x < ring[start].x + 0.0001) start = k;
  std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(start), ring.end());
  for (int k = 0; k < n; ++k) {
    x[s + k] = static_cast<float>(ring[static_cast<size_t>(k)].x);
    y[s + k] = static_cast<float>(ring[static_cast<size_t>(k)].y);
  }
}

}  // namespace polygon_edges_detail

void ProcessPolygonEdges() {
  using namespace polygon_edges_detail;
  switch (static_cast<int>(OpCode)) {
    case 1: ContourBoolean(true); return;
    case 2: ContourBoolean(false); return;
    case 12: SplitAndClassifyContours(); return;
    case 3: NormaliseRing(); return;
    default: break;
  }
  if (static_cast<int>(OpCode) != 4) return;
  const int n = static_cast<int>(OpArg21);
  const int last = PointBufferLast();
  if (n < 1 || n > last) {
    OpArg21 = 0;
    return;
  }
  std::vector<Pt> poly;
  poly.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) poly.push_back({PointBuffer.X[i], PointBuffer.Y[i]});
  const double unit = ViewScale > 0 ? 1.0 / ViewScale : 0.0;
  const Side sides[4] = {{true, OpArg22, true}, {true, OpArg23, false}, {false, OpArg24, true}, {false, OpArg25, false}};
  for (const Side& s : sides) poly = ClipSide(poly, s, unit);
  const int count = static_cast<int>(poly.size()) <= last ? static_cast<int>(poly.size()) : last;
  for (int i = 0; i < count; ++i) {
    PointBuffer.X[i + 1] = static_cast<float>(poly[i].x);
    PointBuffer.Y[i + 1] = static_cast<float>(poly[i].y);
  }
  OpArg21 = static_cast<float>(count);
}

}  // namespace vovida
