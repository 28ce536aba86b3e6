#include "drawing/depth_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/plan_fill.h"
#include "drawing/plan_target.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/view_state.h"

namespace vovida {
namespace depth_paint_detail {

constexpr double PiShort = 3.1415926535;

struct V2 {
  double x = 0, y = 0;
};

const ElementTableColumns& E() { return ElementTable; }
V2 P1(int32_t r) { return {E().X1[r], E().Y1[r]}; }
V2 P2(int32_t r) { return {E().X2[r], E().Y2[r]}; }
V2 Dir(double a) { return {CosDeg(-a), SinDeg(-a)}; }
V2 Nrm(double a) { return {-SinDeg(-a), CosDeg(-a)}; }
double Side(V2 p, V2 q, double a) {
  const V2 n = Nrm(a);
  return (p.x - q.x) * n.x + (p.y - q.y) * n.y;
}
double Along(V2 p, V2 q, double a) {
  const V2 d = Dir(a);
  return (p.x - q.x) * d.x + (p.y - q.y) * d.y;
}
int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
bool ValidColour(int32_t c) { return c >= 0 && c <= 15; }

struct Window {
  double xL, xR, yT, yB;
};

Window VisibleWindow(const PlanTarget& t) {
  const double s = ViewScale, W = t.width, H = t.height;
  return {ViewOriginX - W / (2 * s) + 60 / s, ViewOriginX + W / (2 * s) - 100 / s,
          ViewOriginY - (H - ToolbarHeight) / (2 * s) + 60 / s, ViewOriginY + (H - ToolbarHeight) / (2 * s) - 90 / s};
}

bool IsPaintable(int32_t h) {
  const auto& e = E();
  if (!RowsExist(h, 14) || e.State[h] <= 0 || e.Kind[h] != 145) return false;
  const int32_t m = e.Param[h];
  if (!RowsExist(m, 4)) return false;
  const int32_t k = e.Kind[m];
  return k != 40 && k != 185 && k != 187;
}

bool InXRange(int32_t h, const Window& w) {
  const auto& e = E();
  return e.X1[h] < w.xR && e.X1[h + 6] < w.xR && e.X2[h] > w.xL && e.X2[h + 6] > w.xL;
}

// The six extreme rows of a selected block into Owner of its rows h + 1 to h + 6.
void WriteExtremes(int32_t h) {
  auto& e = ElementTable;
  const double a = e.Angle[h];
  const V2 o = P1(h);
  auto across = [&](V2 p) { return Side(p, o, a); };
  auto along = [&](V2 p) { return Along(p, o, a); };
  int32_t lo = h, hi = h;
  double vlo = 0, vhi = 0;
  for (int32_t r : {h + 2, h + 4, h + 6}) {
    const double v = across(P1(r));
    if (v < vlo) vlo = v, lo = r;
    if (v > vhi) vhi = v, hi = r;
  }
  int32_t first = h, last = h;
  double vf = along(P1(h)), vl = along(P2(h));
  for (int32_t r : {h + 2, h + 4, h + 6}) {
    const double v = along(P1(r));
    if (v < vf) vf = v, first = r;
  }
  for (V2 p : {P2(h + 7), P1(h + 7)}) {
    const double v = along(p);
    if (v < vf) vf = v, first = h + 7;
  }
  for (int32_t r : {h + 2, h + 4, h + 6, h + 7}) {
    const double v = along(P2(r));
    if (v > vl) vl = v, last = r;
  }
  if (along(P1(h + 7)) > vl) last = h + 7;
  int32_t least = e.X1[h + 2] <= e.X1[h] ? h + 2 : h, most = e.X2[h + 2] >= e.X2[h] ? h + 2 : h;
  for (int32_t r : {h + 4, h + 6, h + 7}) {
    if (e.X1[r] < e.X1[least]) least = r;
    if (e.X2[r] > e.X2[most]) most = r;
  }
  e.Owner[h + 1] = lo;
  e.Owner[h + 2] = hi;
  e.Owner[h + 3] = first;
  e.Owner[h + 4] = last;
  e.Owner[h + 5] = least;
  e.Owner[h + 6] = most;
}

// The selection walk: heads in walk order, at most 295; with railsApart the wall rails are drawn
// at once as lines and kept out.
std::vector<int32_t> Select(const Window& w, bool railsApart, const PlanTarget* t) {
  std::vector<int32_t> heads;
  const auto& e = E();
  WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t h) {
    if (!RowsExist(h, 14) || e.State[h] <= 0 || e.Kind[h] != 145) return true;
    const int32_t m = e.Param[h];
    if (railsApart && RowsExist(m) && (e.Kind[m] == 170 || e.Kind[m] == 171)) {
      t->SetWidth(1);
      for (int32_t r = h; r <= h + 10; ++r)
        if (e.State[r] > 0 && ValidColour(e.SubCode[r]))
          t->Line(ScreenX(e.X1[r]), ScreenY(e.Y1[r]), ScreenX(e.X2[r]), ScreenY(e.Y2[r]),
                  platform::QBColor(e.SubCode[r]));
      return true;
    }
    if (!IsPaintable(h) || !InXRange(h, w)) return true;
    if (heads.size() >= 295) return false;
    heads.push_back(h);
    WriteExtremes(h);
    return true;
  });
  return heads;
}

// Distances of two points from the eye across the line of angle A through the reference row.
struct Near {
  double nearV, farV;
};

int SeparatingLines(int32_t U, int32_t V) {
  const auto& e = E();
  auto s = [&](int32_t L, V2 g) { return Side(P1(L), g, e.Angle[L]); };
  auto all = [&](int32_t L, std::initializer_list<V2> pts, bool positive) {
    for (V2 g : pts)
      if (positive ? !(s(L, g) > 0) : !(s(L, g) < 0)) return false;
    return true;
  };
  const int32_t o1 = e.Owner[V + 1], o2 = e.Owner[V + 2], o3 = e.Owner[V + 3], o4 = e.Owner[V + 4];
  if (!RowsExist(o1) || !RowsExist(o2) || !RowsExist(o3) || !RowsExist(o4)) return 10;
  if (e.Angle[U] < e.Angle[V]) {
    if (all(e.Owner[U + 1], {P1(o1), P1(o2), P1(o3)}, true)) return 0;
    if (all(e.Owner[U + 2], {P2(o1), P2(o2), P2(o4)}, false)) return 0;
  } else {
    if (all(e.Owner[U + 2], {P1(o1), P1(o2), P1(o3)}, false)) return 0;
    if (all(e.Owner[U + 1], {P2(o1), P2(o2), P2(o4)}, true)) return 0;
  }
  return 10;
}

int PairCode(int32_t Ehead, int32_t Fhead) {
  const auto& e = E();
  const double leftE = e.X1[e.Owner[Ehead + 5]], rightE = e.X2[e.Owner[Ehead + 6]];
  const double leftF = e.X1[e.Owner[Fhead + 5]], rightF = e.X2[e.Owner[Fhead + 6]];
  if (leftE + 0.0001 > rightF || leftF + 0.0001 > rightE) return 0;
  int C = SeparatingLines(Ehead, Fhead);
  if (C == 10) C = SeparatingLines(Fhead, Ehead);
  if (C != 10) return C;

  const int32_t I = e.Param[Ehead], J = e.Param[Fhead];
  const V2 Q{View3DX, View3DY};
  auto dist = [&](double A, int K, V2 p) { return K * Side(p, Q, A); };
  const float ai = e.Angle[I], aj = e.Angle[J];
  if (std::fabs(ai - aj) < 0.001f) {
    const double A = ai;
    const int K = Sign(Side(P1(I), Q, A));
    const double dI1 = dist(A, K, P1(I)), dI2 = dist(A, K, P1(I + 2));
    const double dJ1 = dist(A, K, P1(J)), dJ2 = dist(A, K, P1(J + 2));
    const int oI = dI1 < dI2 ? 0 : 2, oJ = dJ1 < dJ2 ? 0 : 2;
    const double nearI = std::min(dI1, dI2), farI = std::max(dI1, dI2);
    const double nearJ = std::min(dJ1, dJ2), farJ = std::max(dJ1, dJ2);
    if (nearJ > farI - 0.001) C = -1;
    if (nearI > farJ - 0.001) C = 1;
    if (C == 10) {
      if (std::fabs(e.Z1[I] - e.Z2[I]) < 0.01f) {
        int fallback = -1;
        if (View3DZ > e.Z1[I]) {
          if (e.Z1[J] > e.Z1[I] - 0.001) C = 1;
        } else {
          fallback = 1;
          if (e.Z1[J] > e.Z1[I] - 0.001) C = -1;
        }
        if (e.Z2[J] < e.Z1[I] + 0.01) C = fallback;
      } else if (std::fabs(e.Z1[J] - e.Z2[J]) < 0.01f) {
        int fallback = 1;
        if (View3DZ > e.Z1[J]) {
          if (e.Z1[I] > e.Z1[J] - 0.001) C = -1;
        } else {
          fallback = -1;
          if (e.Z1[I] > e.Z1[J] - 0.001) C = 1;
        }
        if (e.Z2[I] < e.Z1[J] + 0.01) C = fallback;
      } else {
        auto sloped = [&](int32_t head, int o, int32_t otherRow, V2 gPoint, bool first) {
          const int32_t a = head + o, b = a + 4, c = o == 0 ? head + 6 : head + 4;
          const double A2 = e.Angle[a];
          const int K2 = Sign(Side(P1(a), P1(b), A2));
          const double s1 = K2 * Side(P1(a), P1(b), A2), s2 = K2 * Side(P1(a), P1(c), A2);
          const double g = K2 * Side(P1(a), gPoint, A2);
          int fallback;
          if (first) {
            if (s1 > s2) {
              if (g < 0.0001) C = 1;
              fallback = -1;
            } else {
              if (g < 0.0001) C = -1;
              fallback = 1;
            }
          } else {
            if (s1 > s2) {
              if (g < 0.01) C = -1;
              fallback = 1;
            } else {
              if (g < 0.0001) C = 1;
              fallback = -1;
            }
          }
          if (K2 * Side(P1(a), P1(otherRow), A2) > s1) C = fallback;
        };
        if (std::fabs(e.X1[Ehead] - e.X2[Ehead]) > 0.0001f)
          sloped(Ehead, oI, Fhead + oJ, P2(Fhead + oJ), true);
        else if (std::fabs(e.X1[Fhead] - e.X2[Fhead]) > 0.0001f)
          sloped(Fhead, oJ, Ehead + oI, P2(Ehead + oI), false);
      }
    }
    if (C == 10) {
      const double A = ai + 90.0;
      const int K = Sign(Side(P1(I), Q, A));
      const double i1 = dist(A, K, P1(I)), i2 = dist(A, K, P2(I)), j1 = dist(A, K, P1(J)), j2 = dist(A, K, P2(J));
      if (std::min(j1, j2) > std::max(i1, i2) - 0.001) C = -1;
      if (std::min(i1, i2) > std::max(j1, j2) - 0.001) C = 1;
    }
  } else {
    {
      const double A = ai;
      const int K = Sign(Side(P1(I), Q, A));
      const double d1 = dist(A, K, P1(I)), d2 = dist(A, K, P1(I + 2));
      const double nearI = std::min(d1, d2), farI = std::max(d1, d2);
      bool beyond = true, before = true;
      for (V2 p : {P1(J), P1(J + 2), P2(J), P2(J + 2)}) {
        const double d = dist(A, K, p);
        beyond = beyond && d > farI - 0.001;
        before = before && d < nearI + 0.001;
      }
      if (beyond) C = -1;
      if (before) C = 1;
    }
    if (C == 10) {
      const double A = aj;
      const int K = Sign(Side(P1(J), Q, A));
      const double d1 = dist(A, K, P1(J)), d2 = dist(A, K, P1(J + 2));
      const double nearJ = std::min(d1, d2), farJ = std::max(d1, d2);
      bool beyond = true, before = true;
      for (V2 p : {P1(I), P1(I + 2), P2(I), P2(I + 2)}) {
        const double d = dist(A, K, p);
        beyond = beyond && d > farJ - 0.001;
        before = before && d < nearJ + 0.001;
      }
      if (beyond) C = 1;
      if (before) C = -1;
    }
  }
  if (C == 10) {
    const double A = e.Angle[Ehead];
    const double ev = Side(P1(Ehead), P1(Fhead), A), wv = Side(P1(Ehead), P2(Fhead), A);
    if (std::fabs(ev - wv) > 0.0001) {
      const double f = ev / (ev - wv);
      const V2 X{e.X1[Fhead] + f * (e.X2[Fhead] - e.X1[Fhead]), e.Y1[Fhead] + f * (e.Y2[Fhead] - e.Y1[Fhead])};
      const double a = std::atan(X.x / 10) * 180 / PiShort;
      const double ray = ViewDirectionAngle - a;
      double distance[2];
      bool found = true;
      int k = 0;
      for (int32_t m : {I, J}) {
        double gx = 0, gy = 0;
        int parallel = 0;
        IntersectLinesByAngle(View3DX, View3DY, ray, e.X1[m], e.Y1[m], e.Angle[m], parallel, gy, gx);
        // A sight ray along the member's axis meets it nowhere: this rule cannot decide.
        if (parallel != 0) {
          found = false;
          break;
        }
        const V2 G{gx, gy};
        const double h = std::hypot(G.x - Q.x, G.y - Q.y);
        const double s = Along(G, P1(m), e.Angle[m]), len = Along(P2(m), P1(m), e.Angle[m]);
        double z;
        if (std::fabs(s - len) < 0.001)
          z = View3DZ - X.y * h / std::fabs(10 / std::cos(a * PiShort / 180));
        else
          z = std::fabs(len) > 1e-9 ? e.Z1[m] + (e.Z2[m] - e.Z1[m]) * s / len : e.Z1[m];
        distance[k++] = std::sqrt(h * h + (View3DZ - z) * (View3DZ - z));
      }
      if (found && std::fabs(distance[0] - distance[1]) >= 0.01) C = distance[0] > distance[1] ? 1 : -1;
    }
  }
  return C;
}

// Pairwise codes and the painting order of the selected heads (in SortedRecords 1..n).
void Order(const std::vector<int32_t>& heads) {
  const int n = static_cast<int>(heads.size());
  SortedRecords.assign(n + 1, 0);
  SortedValues.assign(std::max(n + 1, 21), 0.0f);
  for (int i = 1; i <= n; ++i) {
    SortedRecords[i] = heads[i - 1];
    SortedValues[i] = static_cast<float>(i);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const int C = PairCode(heads[i - 1], heads[j - 1]);
      if (i < 300 && j < 300) {
        PairOrderMatrix(j, i) = static_cast<int8_t>(C);
        PairOrderMatrix(i, j) = static_cast<int8_t>(-C);
      }
    }
  for (int p = n; p >= 2; --p) {
    int quiet = 0, passes = 0, q = 1;
    while (quiet < p - 1 && passes <= n) {
      const int x = static_cast<int>(SortedValues[p]), y = static_cast<int>(SortedValues[q]);
      if (x < 300 && y < 300 && PairOrderMatrix(x, y) == -1) {
        std::swap(SortedRecords[p], SortedRecords[q]);
        std::swap(SortedValues[p], SortedValues[q]);
        quiet = 0;
      } else {
        ++quiet;
      }
      if (++q > p - 1) {
        q = 1;
        ++passes;
      }
    }
  }
}

// ---- painting one member -----------------------------------------------------------------------

struct Frame {
  V2 d, n;  // dir(A) and nrm(A) on the screen
  double Along(V2 s) const { return s.x * d.x + s.y * d.y; }
  double Across(V2 s) const { return s.x * n.x + s.y * n.y; }
  V2 Screen(double along, double across) const { return {along * d.x + across * n.x, along * d.y + across * n.y}; }
};

V2 ScreenOf(V2 p) { return {ScreenX(p.x), ScreenY(p.y)}; }

struct Segment {
  int32_t row;
  double hiAcross, hiAlong, loAcross, loAlong, slope;
};

// A boundary line of the fill: along = refAlong + (across - refAcross) * slope.
struct Bound {
  double refAlong = 0, refAcross = 0, slope = 0;
  double At(double across) const { return refAlong + (across - refAcross) * slope; }
};

struct MemberPainter {
  MemberPainter(const PlanTarget& target, Window window, bool cut) : t(target), w(window), clipped(cut) {}
  const PlanTarget& t;
  Window w;
  bool clipped;
  int32_t h = 0, u = 0, a = 0;
  double A = 0;
  Frame f{};
  std::vector<Segment> segs;
  std::vector<double> limits;

  // False when the member cannot be painted (its colour is none of the 16): the painting ends.
  bool Paint(int32_t head) {
    auto& e = ElementTable;
    h = head;
    // Frame from the least- and greatest-across long edges.
    const V2 o = P1(h);
    u = a = h;
    double vlo = 0, vhi = 0;
    for (int32_t r : {h + 2, h + 4, h + 6}) {
      const double v = Side(P1(r), o, e.Angle[h]);
      if (v < vlo) vlo = v, u = r;
      if (v > vhi) vhi = v, a = r;
    }
    A = e.Angle[u];
    const double m = TanDeg(A);
    f = {{CosDeg(A), -SinDeg(A)}, {SinDeg(A), CosDeg(A)}};
    const V2 F0 = Side(P1(u), P1(a), A) < Side(P1(u), P2(a), A) ? P1(a) : P2(a);
    const V2 Pu = P1(u);

    // The band's cuts with the window edges, on the lines through P1(u) and F0.
    auto cutX = [&](V2 p, double x) { return V2{x, p.y - (x - p.x) * m}; };
    auto cutY = [&](V2 p, double y) { return V2{std::fabs(m) > 1e-12 ? p.x - (y - p.y) / m : p.x, y}; };
    const double Bhi = A < 0 ? w.yB : w.yT, Blo = A < 0 ? w.yT : w.yB;
    const bool horizontalCuts = std::fabs(m) > 1e-12;
    auto alongOf = [&](V2 p) { return f.Along(ScreenOf(p)); };
    if (clipped) {
      double hi = std::max(alongOf(cutX(Pu, w.xR)), alongOf(cutX(F0, w.xR)));
      double lo = std::min(alongOf(cutX(Pu, w.xL)), alongOf(cutX(F0, w.xL)));
      if (horizontalCuts) {
        hi = std::min(hi, std::max(alongOf(cutY(Pu, Bhi)), alongOf(cutY(F0, Bhi))));
        lo = std::max(lo, std::min(alongOf(cutY(Pu, Blo)), alongOf(cutY(F0, Blo))));
      } else if (std::max(Pu.y, F0.y) < w.yT || std::min(Pu.y, F0.y) > w.yB) {
        // A level band never meets the top and bottom edges: it misses the window when it lies
        // wholly above or below it.
        return true;
      }
      if (!(lo < hi)) return true;
    }

    // Segment table and first states.
    static constexpr int order[15] = {0, 2, 4, 6, 1, 5, 9, 10, 8, 3, 7, 11, 12, 13, 14};
    const int count = e.Kind[h + 12] == 144 ? 15 : 12;
    segs.clear();
    for (int g = 0; g < count; ++g) {
      const int32_t r = h + order[g];
      const V2 s1 = ScreenOf(P1(r)), s2 = ScreenOf(P2(r));
      Segment s{r, f.Across(s1), f.Along(s1), f.Across(s2), f.Along(s2), 0};
      if (g >= 1 && s.loAcross > s.hiAcross) {
        std::swap(s.hiAcross, s.loAcross);
        std::swap(s.hiAlong, s.loAlong);
      }
      s.slope = std::fabs(s.hiAcross - s.loAcross) < 0.001 ? 0 : (s.hiAlong - s.loAlong) / (s.hiAcross - s.loAcross);
      segs.push_back(s);
    }
    for (int g = 0; g < count; ++g) e.State[h + order[g]] = 1;
    for (int32_t r : {h, h + 2, h + 4, h + 6}) e.State[r] = (r == u || r == a) ? 3 : 1;

    // Band limits.
    limits.clear();
    auto addLimit = [&](double v, bool dedupe) {
      if (limits.size() >= 20) return;
      if (dedupe)
        for (double l : limits)
          if (std::fabs(l - v) < 1) return;
      limits.push_back(v);
    };
    for (const Segment& s : segs) addLimit(s.hiAcross, true);
    const double L = f.Across(ScreenOf(Pu)), Lf = f.Across(ScreenOf(F0));
    if (clipped)
      for (V2 c : {V2{w.xR, w.yB}, V2{w.xR, w.yT}, V2{w.xL, w.yB}, V2{w.xL, w.yT}}) {
        const double v = f.Across(ScreenOf(c));
        if ((v > L && v < Lf) || (v < L && v > Lf)) addLimit(v, false);
      }

    VisibleSides(count);

    double best = 0;
    for (const Segment& s : segs)
      if (best == 0 || s.hiAcross > best) best = s.hiAcross;
    if (limits.size() < 20) limits.push_back(best);
    std::sort(limits.begin(), limits.end());
    for (size_t i = 0; i < limits.size() && i + 1 < SortedValues.size(); ++i)
      SortedValues[i + 1] = static_cast<float>(limits[i]);

    if (clipped && !ValidColour(e.SubCode[h])) return false;
    if (clipped)
      FillClipped(Pu, F0, L, cutX, cutY, Bhi, Blo, horizontalCuts);
    else
      FillWhole();

    if (e.State[h + 9] == 3 && e.State[h + 10] == 3) e.State[h + 1] = e.State[h + 5] = 3;
    if (e.State[h + 8] == 3 && e.State[h + 11] == 3) e.State[h + 3] = e.State[h + 7] = 3;
    if (count == 15 && e.State[h + 12] == 3 && e.State[h + 13] == 3) e.State[h + 14] = e.State[h + 7] = 3;
    return Outline(count);
  }

  void VisibleSides(int count) {
    auto& e = ElementTable;
    const int32_t M = e.Param[h];
    const V2 Q{View3DX, View3DY};
    const bool upright = e.Kind[M] == 60 && std::fabs(e.X1[M] - e.X2[M]) < 0.001 && std::fabs(e.Y1[M] - e.Y2[M]) < 0.001;
    const double ang = upright ? e.Angle[M + 1] : e.Angle[M];
    const int32_t other = upright ? M + 4 : M + 2;
    auto faces = [&](int32_t r, int32_t o) {
      const double s1 = Side(P1(r), Q, ang), s2 = Side(P1(r), P1(o), ang);
      return s1 != 0 && s2 != 0 && Sign(s1) != Sign(s2);
    };
    if (faces(M, other)) {
      for (int32_t r : {h, h + 4, h + 10, h + 8}) e.State[r] = 3;
      if (count == 15) e.State[h + 12] = 3;
    }
    if (faces(other, M)) {
      for (int32_t r : {h + 2, h + 6, h + 9, h + 11}) e.State[r] = 3;
      if (count == 15) e.State[h + 13] = 3;
    }
  }

  // The left and right boundary of the band at the across value D; false when no segment
  // crosses there.
  bool Boundaries(double D, int& left, int& right) {
    double lv = 0, rv = 0;
    left = right = -1;
    for (int g = 0; g < static_cast<int>(segs.size()); ++g) {
      const Segment& s = segs[g];
      if (!(s.loAcross < D && D < s.hiAcross)) continue;
      const double v = s.loAlong + (D - s.loAcross) * s.slope;
      if (left < 0 || lv == 0 || v < lv) lv = v, left = g;
      if (right < 0 || rv == 0 || v > rv) rv = v, right = g;
    }
    if (left < 0) return false;
    ElementTable.State[segs[left].row] = 3;
    ElementTable.State[segs[right].row] = 3;
    return true;
  }

  Bound BoundOf(int g) const { return {segs[g].loAlong, segs[g].loAcross, segs[g].slope}; }

  void FillLine(double leftAlong, double rightAlong, double across) {
    const V2 p = f.Screen(leftAlong, across), q = f.Screen(rightAlong, across);
    t.SetWidth(2);
    t.Line(p.x, p.y, q.x, q.y, platform::Rgb(180, 180, 180));
  }

  template <class CutX, class CutY>
  void FillClipped(V2 Pu, V2 F0, double L, CutX cutX, CutY cutY, double Bhi, double Blo, bool horizontalCuts) {
    const int last = static_cast<int>(limits.size());
    if (last < 2) return;
    const double R = limits[last - 1] - limits[0];
    // A member whose limits all lie at one across value has no extent to fill.
    if (R == 0) return;
    auto alongOf = [&](V2 p) { return f.Along(ScreenOf(p)); };
    struct Edge {
      double b, slope;
      bool vertical, present;
    };
    auto edge = [&](bool vertical, double at) {
      if (!vertical && !horizontalCuts) return Edge{0, 0, false, false};
      const V2 cu = vertical ? cutX(Pu, at) : cutY(Pu, at), cf = vertical ? cutX(F0, at) : cutY(F0, at);
      return Edge{alongOf(cu), (alongOf(cf) - alongOf(cu)) / R, vertical, true};
    };
    const Edge eL = edge(true, w.xL), eR = edge(true, w.xR), eLo = edge(false, Blo), eHi = edge(false, Bhi);
    int N = 0;  // index into limits (0-based: V1 is limits[0])
    double O = limits[0], P = limits[1];
    Bound left, right;
    bool haveBand = false;
    auto dist = [&](const Edge& ed, double across, double along) {
      const double sA = SinDeg(A), cA = CosDeg(A);
      return ed.vertical ? (L - across) * sA + (ed.b - along) * cA : (L - across) * cA - (ed.b - along) * sA;
    };
    auto setUp = [&]() {
      int lg, rg;
      const double D0 = (O + P) / 2;
      if (!Boundaries(D0, lg, rg)) return;
      for (const auto& [g, ed] : {std::pair{lg, &eL}, {lg, &eR}, {rg, &eL}, {rg, &eR}, {lg, &eLo}, {lg, &eHi},
                                  {rg, &eLo}, {rg, &eHi}}) {
        if (!ed->present) continue;
        const Segment& s = segs[g];
        const double ev = dist(*ed, s.loAcross, s.loAlong), wv = dist(*ed, s.hiAcross, s.hiAlong);
        if ((ev > -0.0001) != (wv > -0.0001) && ev != wv) {
          const double U = s.loAcross - (ev / (ev - wv)) * (s.loAcross - s.hiAcross);
          if (U > O && U > std::min(s.loAcross, s.hiAcross) && U < std::max(s.loAcross, s.hiAcross) && U < P) P = U;
        }
      }
      const double D = (O + P) / 2;
      left = BoundOf(lg);
      right = BoundOf(rg);
      for (const Edge* ed : {&eL, &eLo}) {
        if (!ed->present) continue;
        const Bound b{ed->b, L, ed->slope};
        if (b.At(D) > left.At(D)) left = b;
      }
      for (const Edge* ed : {&eR, &eHi}) {
        if (!ed->present) continue;
        const Bound b{ed->b, L, ed->slope};
        if (b.At(D) < right.At(D)) right = b;
      }
      haveBand = true;
    };
    setUp();
    const double acrossTop = f.Across(ScreenOf({w.xL, w.yT})), acrossBottom = f.Across(ScreenOf({w.xL, w.yB}));
    const double V1 = limits[0];
    const int lines = static_cast<int>(VbFix((limits[last - 1] - V1) / 20));
    const int segCount = static_cast<int>(segs.size());
    for (int k = 1; k <= lines; ++k) {
      const double y = V1 + 20.0 * k;
      if (y > P) {
        O = P + 0.001;
        for (int rep = 0; rep < segCount - (N + 1) && P <= y; ++rep) {
          if (N + 1 >= last) break;
          if (limits[N + 1] < O) ++N;
          if (N + 1 >= last) break;
          P = limits[N + 1];
          setUp();
          O = P + 0.0001;
        }
      }
      if (!haveBand) continue;
      // A level band has no top or bottom cut: its lines above or below the window stay out.
      if (!horizontalCuts && (y < std::min(acrossTop, acrossBottom) || y > std::max(acrossTop, acrossBottom))) continue;
      const double l = left.At(y), r = right.At(y);
      if (l < r) FillLine(l, r, y);
    }
  }

  void FillWhole() {
    const int last = static_cast<int>(limits.size());
    if (last < 2) return;
    const double V1 = limits[0], VL = limits[last - 1];
    int I = 0;
    int lg = -1, rg = -1;
    auto boundaries = [&]() {
      int a2, b2;
      if (Boundaries((limits[I] + limits[I + 1]) / 2, a2, b2)) lg = a2, rg = b2;
    };
    boundaries();
    const int lines = static_cast<int>(VbFix((VL - V1) / 20));
    const int segCount = static_cast<int>(segs.size());
    for (int k = 1; k <= lines; ++k) {
      const double y = V1 + 20.0 * k;
      int reps = 0;
      const int maxReps = segCount - I;
      bool moved = false;
      while (I + 1 < last - 1 && y > limits[I + 1] && reps < maxReps) {
        ++I;
        ++reps;
        moved = true;
        int a2, b2;
        double lv = 0, rv = 0;
        a2 = b2 = -1;
        const double D = (limits[I] + limits[I + 1]) / 2;
        for (int g = 0; g < segCount; ++g) {
          const Segment& s = segs[g];
          if (!(s.loAcross < D && D < s.hiAcross)) continue;
          const double v = s.loAlong + (D - s.loAcross) * s.slope;
          if (a2 < 0 || lv == 0 || v < lv) lv = v, a2 = g;
          if (b2 < 0 || rv == 0 || v > rv) rv = v, b2 = g;
        }
        if (a2 >= 0) lg = a2, rg = b2;
      }
      if (moved && lg >= 0) {
        ElementTable.State[segs[lg].row] = 3;
        ElementTable.State[segs[rg].row] = 3;
      }
      if (lg < 0) continue;
      FillLine(BoundOf(lg).At(y), BoundOf(rg).At(y), y);
    }
  }

  bool Outline(int count) {
    const auto& e = ElementTable;
    t.SetWidth(1);
    const int headColour = e.SubCode[h];
    for (int32_t r = h; r < h + count; ++r) {
      if (e.State[r] != 3) continue;
      double x1 = e.X1[r], y1 = e.Y1[r], x2 = e.X2[r], y2 = e.Y2[r];
      const int32_t style = static_cast<int32_t>(VbRound(e.Ref[r] / 10.0));
      if (clipped) {
        if (!(x2 > w.xL && x1 < w.xR)) continue;
        const double tn = TanDeg(e.Angle[r]);
        if (x2 > w.xR) y2 = y2 + (x2 - w.xR) * tn, x2 = w.xR;
        if (x1 < w.xL) y1 = y1 + (x1 - w.xL) * tn, x1 = w.xL;
        const bool cut = tn != 0;
        if (y1 < y2) {
          if (!(y2 > w.yT && y1 < w.yB)) continue;
          if (cut && y2 > w.yB) x2 += (y2 - w.yB) / tn, y2 = w.yB;
          if (cut && y1 < w.yT) x1 += (y1 - w.yT) / tn, y1 = w.yT;
        } else {
          if (!(y1 > w.yT && y2 < w.yB)) continue;
          if (cut && y1 > w.yB) x1 += (y1 - w.yB) / tn, y1 = w.yB;
          if (cut && y2 < w.yT) x2 += (y2 - w.yT) / tn, y2 = w.yT;
        }
        // Codes whose last digit is 5 or more round up to the next style: their width counts 1.
        int width = e.Ref[r] - 10 * style;
        if (width < 1) width = 1;
        t.SetWidth(width);
      }
      t.SetStyle(style >= 0 && style <= 6 ? style : 0);
      const int colour = clipped ? headColour : e.SubCode[r];
      if (!ValidColour(colour)) return false;
      t.Line(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2), platform::QBColor(colour));
    }
    return true;
  }
};

void Run(bool clipped) {
  const PlanTarget t = PlainWindowTarget();
  const Window w = VisibleWindow(t);
  std::vector<int32_t> heads = Select(w, false, &t);
  if (!clipped && heads.size() > 150) heads = Select(w, true, &t);
  if (heads.empty()) return;
  Order(heads);
  MemberPainter painter(t, w, clipped);
  for (size_t k = 1; k < SortedRecords.size(); ++k)
    if (!painter.Paint(SortedRecords[k])) return;
}

}  // namespace depth_paint_detail

void PaintMembersByDepth() { depth_paint_detail::Run(true); }
void PaintMembersByDepthUnclipped() { depth_paint_detail::Run(false); }

}  // namespace vovida
