#include "roof/profile_mark_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/zone_rows.h"
#include "roof/twisted_face.h"
#include "state/tool_values.h"

namespace vovida {

namespace profile_mark_geometry {

using namespace twisted_face;

// The face lines of a pair and their hatch go into the member chain (caller's mode 3) or the upper
// zone; the appended row's owner is the twisted-face mark.
struct Writer {
  int32_t owner = 0;
  bool model = false;
  void Line(const Point& a, const Point& b, int32_t digit, bool border, double za = 0, double zb = 0,
            bool heights = false) const {
    auto& t = ElementTable;
    const int32_t before = t.Count;
    if (model) {
      EditStepOps(a.x, a.y, b.x, b.y, digit, 6, 0, 0);
    } else {
      UpperZoneRowOps(a.x, a.y, b.x, b.y, 206, border ? 6 : 1, 0, 0);
    }
    const int32_t r = model ? t.Count : t.UpperZoneEnd;
    if (!t.IsRef(r) || (model && t.Count == before)) return;
    t.Owner[r] = owner;
    if (heights) t.Z1[r] = static_cast<float>(za), t.Z2[r] = static_cast<float>(zb);
  }
  void Hatch(const Point& a, const Point& b) const {
    auto& t = ElementTable;
    if (model) EditStepOps(a.x, a.y, b.x, b.y, 206, 77, 0, 0);
    else UpperZoneRowOps(a.x, a.y, b.x, b.y, 206, 1, 0, 0);
    const int32_t r = model ? t.Count : t.UpperZoneEnd;
    if (t.IsRef(r)) t.Owner[r] = owner;
  }
};

// Mode 1: the newest twisted-face mark made from mark g.
void FindTwistedMark(int32_t& a1, int32_t& mode) {
  const auto& t = ElementTable;
  const int32_t g = a1;
  if (!t.IsRef(g) || t.Owner[g] == 0) {
    mode = 0;
    return;
  }
  const bool gLive = t.Kind[g] == MarkKind && t.State[g] >= -2;
  int32_t found = 0;
  WalkChainRows(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t b) {
    if (gLive && b > 3 && t.State[b] >= -2 && t.Kind[b] == MarkKind && t.Kind[b - 1] == MarkKind &&
        RowOf(t.Z1[b - 1]) == g) {
      found = b;
      return false;
    }
    return true;
  });
  if (found == 0) return;
  mode = 0;
  if (t.Owner[g] > 0 && t.Owner[found] > 0) {
    a1 = found;
    mode = 1;
  }
}

// Mode 4: the hatch of a parallel face whose outline is OutlineBuffer 1 to PointBuffer.Count.
void HatchParallelFace(const Writer& w, double a) {
  auto& pb = PointBuffer;
  const int32_t count = pb.Count;
  if (count < 2) return;
  const double c = CosDeg(a), s = SinDeg(a);
  double lo = 1e30, hi = -1e30;
  struct Seg {
    double x, y, code, attr1;  // the end of larger across first
  };
  std::vector<Seg> segs;
  for (int32_t k = 1; k < count; ++k) {
    const double ax = OutlineBuffer.X[k], ay = OutlineBuffer.Y[k], bx = OutlineBuffer.X[k + 1], by = OutlineBuffer.Y[k + 1];
    const double alA = ax * c - ay * s, acA = ax * s + ay * c, alB = bx * c - by * s, acB = bx * s + by * c;
    segs.push_back(acA >= acB ? Seg{alA, acA, alB, acB} : Seg{alB, acB, alA, acA});
    lo = std::min({lo, acA, acB});
    hi = std::max({hi, acA, acB});
  }
  const double extent = hi - lo;
  RoofWidth = 0.2f;
  int32_t n = RoundHalfEven(std::fabs(extent / 0.2));
  // A face narrower than half a strip still gets one strip.
  if (n < 1) n = 1;
  const double strip = extent / n;
  RoofWidth = static_cast<float>(strip);
  FaceCount = count - 1;
  const auto crossings = [&](double v) {
    std::vector<double> out;
    for (const Seg& g : segs) {
      if (!(g.y > v && g.attr1 < v)) continue;
      const double al = std::fabs(g.x - g.code) < 0.0001 ? g.x : g.x + (g.code - g.x) * (g.y - v) / (g.y - g.attr1);
      out.push_back(al);
    }
    std::sort(out.begin(), out.end(), std::greater<double>());
    return out;
  };
  const int32_t middle = RoundHalfEven(n / 2.0);
  const auto scan = [&](double v, bool remember) {
    std::vector<double> x = crossings(v);
    for (int tries = 0; tries < 5 && !x.empty() && x.size() % 2 == 1; ++tries) {
      v -= 0.0001;
      x = crossings(v);
    }
    if (x.empty() || x.size() % 2 == 1) return;
    for (size_t k = 0; k + 1 < x.size(); k += 2) {
      const double a1 = x[k + 1], a2 = x[k];
      const Point p{a1 * c + v * s, v * c - a1 * s}, q{a2 * c + v * s, v * c - a2 * s};
      w.Hatch(p, q);
      if (remember && k == 0) RoofValueE = static_cast<float>((p.x + q.x) / 2), RoofValueF = static_cast<float>((p.y + q.y) / 2);
    }
  };
  scan(lo, false);
  for (int32_t b = 1; b <= n; ++b) scan(lo + b * strip, b == middle);
}

// Mode 2: the face lines of the pair whose twisted-face mark is p.
void DrawFace(int32_t p, int32_t callerMode, float& a3, float& a4, int32_t& mode) {
  Pair pair;
  if (!ReadPair(p, pair)) return;
  Writer w{p, callerMode == 3};
  if (pair.parallel) {
    Corners k = ParallelCorners(pair);
    w.Line(k.c[0], k.c[1], 6, true);
    w.Line(k.c[1], k.c[2], 6, true);
    w.Line(k.c[2], k.c[3], 6, true);
    w.Line(k.c[3], k.c[0], 6, true);
    for (int i = 0; i < 5; ++i) OutlineBuffer.X[i + 1] = static_cast<float>(k.c[i % 4].x), OutlineBuffer.Y[i + 1] = static_cast<float>(k.c[i % 4].y);
    PointBuffer.Count = 5;
    HatchParallelFace(w, pair.P.a);
    return;
  }
  Fan f;
  if (!BuildFan(pair, f)) {
    mode = 1;
    return;
  }
  const auto height = [&](const Point& q) {
    double h = 0;
    return FanHeight(pair, f, q, h) ? h : 0.0;
  };
  const Line& lp = pair.P.face;
  Point s1 = Along(pair.P.at, pair.P.a, lp.d1), s2 = Along(pair.P.at, pair.P.a, lp.d2);
  w.Line(s1, s2, 6, true, height(s1), height(s2), w.model);
  std::vector<std::pair<Point, Point>> firstSide, secondSide;
  Point prevF = s1, prevE = s2;
  for (int32_t b = 1; b <= f.n; ++b) {
    const double t = pair.P.a + b * f.step, r = f.rP + b * (f.rQ - f.rP) / f.n;
    const Point c = Minus(f.I, Scale(U(t), r));
    const Point F = Along(c, t, lp.d1 + b * (pair.Q.face.d1 - lp.d1) / f.n);
    const Point E = Along(c, t, lp.d2 + b * (pair.Q.face.d2 - lp.d2) / f.n);
    const bool last = b == f.n;
    if (w.model) {
      w.Line(F, E, last ? 6 : 206, true, height(F), height(E), true);
      firstSide.push_back({prevF, F});
      secondSide.push_back({prevE, E});
    } else {
      w.Line(F, E, 206, last, 0, 0, false);
      w.Line(prevF, F, 206, true);
      w.Line(prevE, E, 206, true);
    }
    prevF = F, prevE = E;
  }
  for (auto* side : {&firstSide, &secondSide})
    for (const auto& [a, b] : *side) w.Line(a, b, 6, true, height(a), height(b), true);
  a3 = static_cast<float>(prevE.x), a4 = static_cast<float>(prevE.y);
}

// Mode 3: the height of the face at (x, y).
void Height(int32_t& a1, float& h, float& x, float& y, int32_t& mode) {
  Pair pair;
  if (!ReadPair(a1, pair)) return;
  const Point q{x, y};
  if (pair.parallel) {
    mode = 0;
    double z = 0;
    Point c1, c2;
    if (!ParallelHeight(pair, q, z, c1, c2)) {
      mode = 1;
      return;
    }
    h = static_cast<float>(z);
    a1 = static_cast<int32_t>(std::lround(c1.x));
    x = static_cast<float>(c2.x), y = static_cast<float>(c2.y);
    return;
  }
  Fan f;
  if (!BuildFan(pair, f)) {
    mode = 1;
    return;
  }
  double z = 0;
  if (!FanHeight(pair, f, q, z)) {
    mode = 1;
    return;
  }
  h = static_cast<float>(z);
}

}  // namespace profile_mark_geometry

void ProfileMarkGeometryOps(int32_t& o, float& h, float& x, float& y, int32_t& mode) {
  using namespace profile_mark_geometry;
  switch (mode) {
    case 1: FindTwistedMark(o, mode); break;
    case 2: {
      const int32_t caller = static_cast<int32_t>(std::lround(h));
      DrawFace(o, caller, x, y, mode);
      break;
    }
    case 3: Height(o, h, x, y, mode); break;
    case 4: {
      Pair pair;
      if (ReadPair(o, pair)) HatchParallelFace(Writer{o, std::lround(h) == 3}, pair.P.a);
      break;
    }
    case 5:
    case 6:
    case 7: {
      float a1 = static_cast<float>(o);
      TwistedFaceMembers(a1, h, x, y, mode);
      if (mode == 7) o = static_cast<int32_t>(std::lround(a1));
      break;
    }
    default: break;
  }
}

void ResetProfileMarkGeometryState() { ProfileMarkGeometryRequests.clear(); }

}  // namespace vovida
