// The contour Boolean of the element surfaces: two contour lists (outer and hole contours between
// separator slots in the PointBuffer) split against each other, their pieces classified as inside,
// outside or on the other region, and the pieces of the difference or intersection traced into
// new contours. It has tolerances of its own and shares nothing with the face Boolean.
#include "geometry/polygon_contours.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/point_buffer.h"

namespace vovida {
namespace polygon_contours {

constexpr double kTol = 0.00009;

struct Pt {
  double x = 0, y = 0;
};

Pt Slot(int32_t i) { return {PointBuffer.X[static_cast<size_t>(i)], PointBuffer.Y[static_cast<size_t>(i)]}; }

// One contour set: the A or the B columns of the polygon work store.
struct Set {
  bool a = true;
  int32_t count = 0;

  Pt P(int32_t i) const {
    const auto& w = PolygonWork;
    return a ? Pt{w.AX[static_cast<size_t>(i)], w.AY[static_cast<size_t>(i)]} : Pt{w.BX[static_cast<size_t>(i)], w.BY[static_cast<size_t>(i)]};
  }
  void SetP(int32_t i, Pt p) const {
    auto& w = PolygonWork;
    (a ? w.AX : w.BX)[static_cast<size_t>(i)] = static_cast<float>(p.x);
    (a ? w.AY : w.BY)[static_cast<size_t>(i)] = static_cast<float>(p.y);
  }
  float& Mark(int32_t i) const { return (a ? PolygonWork.AMark : PolygonWork.BMark)[static_cast<size_t>(i)]; }
  float& Z(int32_t i) const { return (a ? PolygonWork.AZ : PolygonWork.BZ)[static_cast<size_t>(i)]; }
  int32_t State(int32_t i) const {
    return a ? PolygonWork.AState[static_cast<size_t>(i)] : PolygonWork.BState[static_cast<size_t>(i)];
  }
  void SetState(int32_t i, int32_t s) const {
    if (a) PolygonWork.AState[static_cast<size_t>(i)] = s;
    else PolygonWork.BState[static_cast<size_t>(i)] = static_cast<int16_t>(s);
  }
  // Appends an entry; 0 when the store is full.
  int32_t Append(Pt p, float z, float mark, int32_t state) {
    if (count >= PolygonWorkLast - 1) return 0;
    const int32_t e = ++count;
    SetP(e, p);
    Z(e) = z, Mark(e) = mark;
    SetState(e, state);
    return e;
  }
  int32_t Next(int32_t i) const { return i >= count ? 1 : i + 1; }
  int32_t Prev(int32_t i) const { return i <= 1 ? count : i - 1; }
};

// A contour list: its first point slot and its slot count (the opening separator lies before it).
struct List {
  int32_t start = 0, slots = 0;
};

bool InBuffer(int32_t i) { return i >= 0 && i <= PointBufferLast(); }
int32_t EdgeState(int32_t i) { return InBuffer(i) ? EdgeList.State[static_cast<size_t>(i)] : 0; }

// The other list's cutting edges K-U: those whose start slot is live.
template <class Fn>
void ForEachCuttingEdge(const List& other, Fn&& fn) {
  for (int32_t j = 1; j <= other.slots; ++j) {
    const int32_t k = other.start + j - 1;
    if (!InBuffer(k + 1) || EdgeState(k) != 1) continue;
    fn(Slot(k), Slot(k + 1));
  }
}

// Set s from list l cut by the edges of list other.
void Build(Set& s, const List& l, const List& other) {
  s.count = 0;
  int32_t open = 0;
  std::vector<std::pair<double, Pt>> splits;
  std::vector<std::pair<double, double>> overlaps;
  for (int32_t i = l.start - 1; i <= l.start + l.slots - 1; ++i) {
    if (!InBuffer(i)) continue;
    if (EdgeState(i) == -3) {
      const int32_t e = s.Append(Slot(i), 0, 0, -3);
      if (e == 0) return;
      if (open == 0) {
        open = e;
      } else {
        if (open + 1 < e) {
          s.SetP(e, s.P(open + 1));
          s.SetP(open, s.P(e - 1));
        }
        open = 0;
      }
      continue;
    }
    if (!InBuffer(i + 1)) continue;
    const Pt P = Slot(i), Q = Slot(i + 1);
    const double L = std::hypot(Q.x - P.x, Q.y - P.y);
    if (L <= kTol) continue;
    const int32_t kind = EdgeList.Flags[static_cast<size_t>(i)] == 0 ? 1 : 2;
    const float z = PointBuffer.Attr1[static_cast<size_t>(i)];
    const int32_t first = s.Append(P, z, 0, kind);
    if (first == 0) return;
    const double ux = (P.x - Q.x) / L, uy = (P.y - Q.y) / L;
    auto d = [&](Pt S) { return uy * (P.x - S.x) - ux * (P.y - S.y); };
    auto t = [&](Pt S) { return ux * (P.x - S.x) + uy * (P.y - S.y); };
    splits.clear();
    overlaps.clear();
    auto addSplit = [&](Pt p, double at) {
      if (!(at > kTol && at < L - kTol)) return;
      for (const auto& sp : splits)
        if (std::fabs(sp.first - at) < kTol) return;
      splits.emplace_back(at, p);
    };
    ForEachCuttingEdge(other, [&](Pt K, Pt U) {
      const double dK = d(K), dU = d(U);
      const double tK = t(K), tU = t(U);
      if (std::fabs(dU - dK) < kTol) {
        if (std::fabs(dK) >= kTol) return;
        const double lo = std::min(tK, tU), hi = std::max(tK, tU);
        if (lo < L - kTol && hi > kTol) overlaps.emplace_back(lo, hi);
        addSplit(K, tK);
        addSplit(U, tU);
        return;
      }
      if (!(std::min(dK, dU) < kTol && std::max(dK, dU) > -kTol)) return;
      const double at = tK - (tU - tK) * dK / (dU - dK);
      const Pt I{P.x - at * ux, P.y - at * uy};
      addSplit(I, t(I));
    });
    // In order along the edge (neighbours exchanged while the later one is strictly smaller).
    for (size_t pass = 0; pass < splits.size(); ++pass)
      for (size_t k = 0; k + 1 < splits.size(); ++k)
        if (splits[k + 1].first < splits[k].first) std::swap(splits[k], splits[k + 1]);
    for (const auto& sp : splits)
      if (s.Append(sp.second, z, 0, kind) == 0) return;
    if (!overlaps.empty()) {
      const int32_t last = s.count;
      for (int32_t e = last; e >= first; --e) {
        const Pt a = s.P(e), b = e == last ? Q : s.P(e + 1);
        const double mid = t(Pt{(a.x + b.x) / 2, (a.y + b.y) / 2});
        bool on = false;
        for (const auto& [lo, hi] : overlaps) on = on || (mid > lo + kTol && mid < hi - kTol);
        s.Mark(e) = on ? 1.0f : 0.0f;
      }
    }
  }
}

// The crossing count of a ray from the midpoint M towards +x against the other list's live edges;
// rule D (difference) or rule I (intersection and splitting).
bool Inside(Pt M, const List& other, bool ruleD) {
  int crossings = 0;
  ForEachCuttingEdge(other, [&](Pt K, Pt U) {
    const double lo = std::min(K.y, U.y), hi = std::max(K.y, U.y);
    if (!(lo - kTol < M.y && M.y < hi - kTol)) return;
    double x;
    if (ruleD) {
      if (!(hi - lo > kTol)) return;
      const bool nearK = std::fabs(M.y - K.y) <= kTol, nearU = std::fabs(M.y - U.y) <= kTol;
      bool considered;
      if (nearK || nearU) considered = (nearK && U.y > M.y + kTol) || (nearU && K.y > M.y + kTol);
      else considered = lo < M.y - kTol && hi > M.y + kTol;
      if (!considered) return;
      x = K.x + (U.x - K.x) * (M.y - K.y) / (U.y - K.y);
      if (x > M.x + kTol) ++crossings;
    } else {
      x = hi - lo < kTol ? K.x + 0.001 : K.x + (U.x - K.x) * (M.y - K.y) / (U.y - K.y);
      if (x > M.x - kTol) ++crossings;
    }
  });
  return crossings % 2 == 1;
}

void Classify(Set& s, const List& other, bool ruleD) {
  for (int32_t e = 1; e <= s.count; ++e) {
    if (s.State(e) <= 0 || s.Mark(e) != 0) continue;
    const Pt a = s.P(e), b = s.P(e + 1);
    s.Mark(e) = Inside({(a.x + b.x) / 2, (a.y + b.y) / 2}, other, ruleD) ? 0.0f : 2.0f;
  }
}

bool Near(Pt a, Pt b, double tol) { return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol; }
bool NearOrOn(Pt a, Pt b, double tol) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }

// A piece shared by both regions is kept once, from A, when the regions lie on the side the
// operation keeps; B's copies are never walked.
void ResolveShared(Set& A, const Set& B) {
  for (int32_t i = 1; i <= A.count; ++i) {
    if (A.State(i) <= 0 || A.Mark(i) != 1) continue;
    const Pt s = A.P(i), e = A.P(i + 1);
    for (int32_t j = 1; j <= B.count; ++j) {
      if (B.State(j) <= 0 || B.Mark(j) != 1) continue;
      const Pt bs = B.P(j), be = B.P(j + 1);
      const bool same = NearOrOn(bs, s, kTol) && NearOrOn(be, e, kTol);
      const bool opposite = !same && NearOrOn(bs, e, kTol) && NearOrOn(be, s, kTol);
      if (!same && !opposite) continue;
      const bool equalKinds = A.State(i) == B.State(j);
      A.Mark(i) = (equalKinds == same) ? 0.0f : 2.0f;
      break;
    }
  }
}

struct Tracer {
  Set& A;
  Set& B;
  bool difference;
  int32_t d = 0;
  int32_t outer = 0, holes = 0;
  float walkA, walkB, consumed;

  Tracer(Set& a, Set& b, bool diff)
      : A(a), B(b), difference(diff), walkA(diff ? 2.0f : 0.0f), walkB(0.0f), consumed(diff ? 3.0f : 2.0f) {}

  bool Walkable(const Set& s, int32_t e) const {
    return e >= 1 && e <= s.count && s.State(e) > 0 && s.Mark(e) == (s.a ? walkA : walkB);
  }
  // The direction a piece is taken in: forward along it, or backward against it. In the
  // difference B's pieces bound holes of the result, so they run against A's sense there.
  bool Forward(const Set& s, int32_t e) const {
    const bool one = s.State(e) == 1;
    return (!s.a && difference) ? !one : one;
  }
  bool Emit(Pt p, int32_t flag) {
    if (d + 1 > PointBufferLast()) return false;
    ++d;
    PointBuffer.X[static_cast<size_t>(d)] = static_cast<float>(p.x);
    PointBuffer.Y[static_cast<size_t>(d)] = static_cast<float>(p.y);
    EdgeList.State[static_cast<size_t>(d)] = 1;
    EdgeList.Flags[static_cast<size_t>(d)] = flag;
    return true;
  }

  void Finish(int32_t r) {
    bool isOuter = false;
    for (int32_t k = r; k <= d; ++k) isOuter = isOuter || EdgeList.Flags[static_cast<size_t>(k)] == 0;
    if (isOuter) {
      OpArg6 -= 1;
      for (int32_t k = r; k <= d; ++k) EdgeList.Flags[static_cast<size_t>(k)] = 0;
      ++outer;
    } else {
      std::reverse(PointBuffer.X.begin() + r, PointBuffer.X.begin() + d + 1);
      std::reverse(PointBuffer.Y.begin() + r, PointBuffer.Y.begin() + d + 1);
      ++holes;
    }
    EdgeList.Flags[static_cast<size_t>(d)] += 10;
  }

  void Trace(Set& start, int32_t e0) {
    Set* cur = &start;
    int32_t e = e0;
    bool fwd = Forward(start, e0);
    const int32_t r = d + 1;
    Pt F, G;
    if (fwd) {
      F = cur->P(e);
      if (!Emit(F, 0)) return;
      cur->Mark(e) = consumed;
      e = cur->Next(e);
      G = cur->P(e);
    } else {
      G = cur->P(e);
      F = cur->P(cur->Next(e));
      if (!Emit(F, 1)) return;
      cur->Mark(e) = consumed;
      e = cur->Prev(e);
    }
    const int32_t steps = A.count + B.count;
    for (int32_t step = 0; step < steps; ++step) {
      if (Walkable(*cur, e)) {
        if (fwd) {
          if (!Emit(cur->P(e), 0)) return;
          cur->Mark(e) = consumed;
          e = cur->Next(e);
          G = cur->P(e);
        } else {
          G = cur->P(e);
          if (!Emit(cur->P(cur->Next(e)), 1)) return;
          cur->Mark(e) = consumed;
          e = cur->Prev(e);
        }
        if (Near(G, F, 0.0001)) {
          Finish(r);
          return;
        }
        continue;
      }
      // A continuation at G: the other set first, then the same one.
      Set* order[2] = {cur->a ? &B : &A, cur};
      bool found = false;
      for (Set* s : order) {
        for (int32_t j = 1; j <= s->count && !found; ++j) {
          if (!Walkable(*s, j)) continue;
          const bool f = Forward(*s, j);
          if (!NearOrOn(f ? s->P(j) : s->P(s->Next(j)), G, kTol)) continue;
          cur = s, e = j, fwd = f, found = true;
        }
        if (found) break;
      }
    }
  }
};

// Intersection: each outer contour followed by the holes that lie in it; holes in none follow at
// the end.
void GroupHoles(int32_t first, int32_t last) {
  struct Point {
    float x, y;
    int32_t flag;
  };
  std::vector<std::vector<Point>> outers, holes;
  std::vector<Point> run;
  for (int32_t k = first; k <= last; ++k) {
    const int32_t f = EdgeList.Flags[static_cast<size_t>(k)];
    run.push_back({PointBuffer.X[static_cast<size_t>(k)], PointBuffer.Y[static_cast<size_t>(k)], f});
    if (f >= 10 || k == last) {
      (run.front().flag == 0 || run.front().flag == 10 ? outers : holes).push_back(run);
      run.clear();
    }
  }
  std::vector<Point> staged;
  std::vector<bool> taken(holes.size(), false);
  for (const auto& o : outers) {
    staged.insert(staged.end(), o.begin(), o.end());
    for (size_t h = 0; h < holes.size(); ++h) {
      if (taken[h] || holes[h].size() < 2) continue;
      const Pt M{(holes[h][0].x + holes[h][1].x) / 2.0, (holes[h][0].y + holes[h][1].y) / 2.0};
      int crossings = 0;
      for (size_t i = 0; i < o.size(); ++i) {
        const Pt K{o[i].x, o[i].y}, U{o[(i + 1) % o.size()].x, o[(i + 1) % o.size()].y};
        const double lo = std::min(K.y, U.y), hi = std::max(K.y, U.y);
        if (!(lo - kTol < M.y && M.y < hi - kTol)) continue;
        const double x = hi - lo < kTol ? K.x + 0.001 : K.x + (U.x - K.x) * (M.y - K.y) / (U.y - K.y);
        if (x > M.x - kTol) ++crossings;
      }
      if (crossings % 2 == 1) {
        staged.insert(staged.end(), holes[h].begin(), holes[h].end());
        taken[h] = true;
      }
    }
  }
  for (size_t h = 0; h < holes.size(); ++h)
    if (!taken[h]) staged.insert(staged.end(), holes[h].begin(), holes[h].end());
  int32_t k = first;
  for (const Point& p : staged) {
    PointBuffer.X[static_cast<size_t>(k)] = p.x, PointBuffer.Y[static_cast<size_t>(k)] = p.y;
    EdgeList.Flags[static_cast<size_t>(k)] = p.flag;
    EdgeList.State[static_cast<size_t>(k)] = 1;
    ++k;
  }
}

}  // namespace polygon_contours

void SplitAndClassifyContours() {
  using namespace polygon_contours;
  const List a{VbRoundInt32(OpArg1), VbRoundInt32(OpArg2)}, b{VbRoundInt32(OpArg3), VbRoundInt32(OpArg4)};
  Set A{true}, B{false};
  Build(A, a, b);
  Build(B, b, a);
  Classify(A, b, false);
  OpArg6 = 0;
  OpArg9 = static_cast<float>(A.count);
  if (A.count >= 2 && A.count + 1 < PolygonWorkLast) {
    A.SetP(A.count + 1, A.P(2));
    A.Mark(A.count + 1) = A.Mark(2);
  }
}

void ContourBoolean(bool difference) {
  using namespace polygon_contours;
  const List a{VbRoundInt32(OpArg1), VbRoundInt32(OpArg2)}, b{VbRoundInt32(OpArg3), VbRoundInt32(OpArg4)};
  OpArg6 = 0;
  Set A{true}, B{false};
  Build(A, a, b);
  Build(B, b, a);
  Classify(A, b, difference);
  Classify(B, a, difference);
  // Without any split point the regions either contain each other or lie apart.
  if (A.count < a.slots + 2 && B.count < b.slots + 2) {
    bool inside = false, outside = false;
    for (int32_t j = 1; j <= B.count; ++j) {
      if (B.State(j) != 1) continue;
      inside = inside || B.Mark(j) == 0;
      outside = outside || B.Mark(j) == 2;
    }
    bool aInsideB = false;
    for (int32_t i = 1; i <= A.count && !difference; ++i) aInsideB = aInsideB || (A.State(i) > 0 && A.Mark(i) == 0);
    if ((!outside || !inside) && (difference || !aInsideB)) {
      OpArg6 = !outside ? 1.0f : 2.0f;
      return;
    }
  }
  ResolveShared(A, B);
  Tracer tr(A, B, difference);
  tr.d = VbRoundInt32(OpArg7) - 1;
  for (Set* s : {&A, &B})
    for (int32_t e = 1; e <= s->count; ++e)
      if (tr.Walkable(*s, e)) tr.Trace(*s, e);
  OpArg9 = static_cast<float>(tr.d);
  if (!difference && tr.outer >= 2 && tr.holes >= 2) GroupHoles(VbRoundInt32(OpArg7), tr.d);
}

}  // namespace vovida
