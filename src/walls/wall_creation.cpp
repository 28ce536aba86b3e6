#include "walls/wall_creation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/profile_marks.h"
#include "drawing/redraw.h"
#include "drawing/window_events.h"
#include "geometry/element_record_query.h"
#include "geometry/layer_contours.h"
#include "geometry/line_geometry.h"
#include "geometry/member_end_trims.h"
#include "geometry/wall_element_part.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/upcalls.h"
#include "walls/wall_element_view.h"

namespace vovida {
namespace wall_creation {

struct P2 {
  double x = 0, y = 0;
};

const std::string& Text(int n) { return UiText[static_cast<size_t>(n)]; }

void Warn(int text, int title = 657) { platform::MsgBox(Text(text), platform::MbOk | platform::MbWarning, Text(title)); }

// Signed distance of p from the directed line a -> b, positive on the left (plan y up).
double Side(P2 a, P2 b, P2 p) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len < 1e-12) return 0;
  return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
}

float StoreyHeight(int32_t n) { return n >= 0 && n < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[static_cast<size_t>(n)] : 0.0f; }
float EdgeHeight(int32_t i) { return i >= 1 && i < static_cast<int32_t>(StoreyEdgeHeights.size()) ? StoreyEdgeHeights[static_cast<size_t>(i)] : 0.0f; }

// An angle brought into (lo, lo + 360].
double Wrap360(double a, double lo) {
  for (int i = 0; i < 8 && a <= lo; ++i) a += 360;
  for (int i = 0; i < 8 && a > lo + 360; ++i) a -= 360;
  return a;
}

bool SameAngle(double a, double b, double tol) {
  const double d = a - b;
  return std::fabs(d) < tol || std::fabs(d + 360) < tol || std::fabs(d - 360) < tol;
}

bool Live(int32_t r) { return ElementTable.IsRef(r) && r <= ElementTable.Count && IsLiveState(ElementTable.State[r]); }

// Walks the member chain of overlay o from its newest row to its oldest.
template <class F>
void WalkMembers(int32_t o, F f) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(o)];
  for (int64_t k = 0; t.IsRef(r) && r <= t.Count && k <= t.Capacity; ++k) {
    f(r);
    if (r == OverlayTable.MemberChainTail[static_cast<size_t>(o)] || t.Link[r] == r) break;
    r = t.Link[r];
  }
}

// Walks the drawing chain of overlay 1 from its newest row to its oldest.
template <class F>
void WalkOverlay1Drawing(F f) {
  const auto& t = ElementTable;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t k = 0; t.IsRef(r) && r <= t.Count && k <= t.Capacity; ++k) {
    f(r);
    if (r == OverlayTable.LineChainFirst[1] || t.Link[r] == r) break;
    r = t.Link[r];
  }
}

// The upper end of a profile member: its second point when it rises, else its first.
P2 UpperEnd(int32_t r) {
  const auto& t = ElementTable;
  return t.Angle[r] > 0 ? P2{t.X2[r], t.Y2[r]} : P2{t.X1[r], t.Y1[r]};
}

// The upper end of rafter r, or that of its row r - 5 when it lies further out.
P2 RafterTop(int32_t r) {
  P2 z = UpperEnd(r);
  if (r - 5 >= 1) {
    const P2 w = UpperEnd(r - 5);
    if (ElementTable.Angle[r] > 0 ? w.x > z.x : w.x < z.x) z = w;
  }
  return z;
}

// The whole state of one wall creation.
struct Wall {
  bool heightsGiven = false, trimAfter = false;
  int32_t adjacency = 0;
  int32_t n = 0;  // storey
  bool topOrNone = false;
  double lowerEdge = 0, upperEdge = 0;
  P2 c[4];  // reference start, reference end, opposite end, opposite start
  double dir = 0;
  int32_t G = 0, H = 0, R = 0, rafter = 0;
  int32_t type = 0;
  // Frame of the roof profile.
  double P = 0, Uplus = 0, S = 0;
  bool eaves = true, alongMark = false;
  double p[4] = {}, q[4] = {};
  double b = 0, N = -1, cOrigin = 0, xn = 0, xf = 0, O = 0, qRefMin = 0, qRefMax = 0;
  // Roof fitting.
  double W = 0, e = 0;
  int32_t e1 = 0, e2 = 0;
  bool fitted1 = false, fitted2 = false;
  int32_t V = 0, T = 0;
  int32_t number = 0;
  bool outerWall = false;
  double xm = 0;
};

// The roof-face test: is the wall's middle under the face of profile mark g (its outline rows of
// kinds 5 to 8 in the floor plan)?
bool UnderFace(int32_t g, double K, double M) {
  const auto& t = ElementTable;
  int32_t nR = 0, nL = 0, nA = 0, nB = 0;
  bool inside = false;
  auto test = [&](int32_t r) {
    if (!Live(r) || t.Kind[r] < 5 || t.Kind[r] > 8 || t.Owner[r] != g) return;
    const double x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
    if (std::fabs(y1 - y2) < 0.01) {
      if (x1 < K + 0.01 && x2 > K - 0.01) inside = true;
    } else if ((M > y1 && M < y2) || (M > y2 && M < y1)) {
      const double xm = std::fabs(x1 - x2) < 0.001 ? x1 : x1 - (x1 - x2) * (y1 - M) / (y1 - y2);
      if (std::fabs(xm - K) < 0.01) inside = true;
      else if (xm > K) ++nR;
      else ++nL;
    }
    if (std::fabs(x1 - x2) < 0.01) {
      if ((y1 < M + 0.01 && y2 > M - 0.01) || (y2 < M + 0.01 && y1 > M - 0.01)) inside = true;
      return;
    }
    if (x1 < K && K < x2) {
      const double ym = std::fabs(y1 - y2) < 0.001 ? y1 : y1 - (y1 - y2) * (x1 - K) / (x1 - x2);
      if (std::fabs(ym - M) < 0.01) inside = true;
      else if (ym > M) ++nA;
      else if (ym < M + 0.01) ++nB;
    }
  };
  const auto& o = OverlayTable;
  int32_t r = o.MemberChainHead[2];
  bool resumed = false;
  for (int64_t k = 0; t.IsRef(r) && r <= t.Capacity && k <= t.Capacity; ++k) {
    test(r);
    if (r == o.MemberChainTail[2] || t.Link[r] == r) {
      if (resumed || t.UpperZoneEnd == 0) break;
      resumed = true;
      r = t.UpperZoneEnd;
      continue;
    }
    r = t.Link[r];
  }
  return inside || (nR > 0 && nL > 0 && nA > 0 && nB > 0);
}

// The second profile mark of a roof face whose rafters meet those of g at the ridge.
int32_t SecondMark(int32_t g) {
  const auto& t = ElementTable;
  const int32_t a8 = t.Owner[g];
  if (!t.IsRef(a8)) return 0;
  const P2 e = UpperEnd(a8);
  int32_t found = 0;
  WalkOverlay1Drawing([&](int32_t l) {
    if (l == g || !Live(l) || t.Kind[l] != ElementKind::ProfileMark || t.Z1[l] != t.Z1[g]) return;
    const int32_t o = t.Owner[l];
    if (o <= 0 || !Live(o)) return;
    auto near = [&](double x, double y) { return std::fabs(x - e.x) < 0.01 && std::fabs(y - e.y) < 0.01; };
    if ((t.Angle[o] > 0 && t.Angle[a8] < 0 && near(t.X2[o], t.Y2[o])) ||
        (t.Angle[o] < 0 && t.Angle[a8] > 0 && near(t.X1[o], t.Y1[o])))
      found = l;
  });
  return found;
}

// Checks of the values that a wall takes; false after the message of the first one that fails.
bool ValuesAcceptable(const Wall& w) {
  const bool anySmall = SettingsMatrix(6, 26) == 2;
  if (ProfileWidth > 0.99f) return Warn(1939), false;
  if (ProfileWidth < 0.01f) return Warn(1940), false;
  if (WallValue > 20) return Warn(1941), false;
  if (WallValue < 0.005f && std::fabs(WallValue) > 0.001f && !anySmall) return Warn(1942), false;
  for (size_t k = 1; k <= 9; ++k) {
    const float v = WallDefinition[k];
    if (v > 20) return Warn(1943), false;
    if (v < 0.005f && std::fabs(v) > 0.0001f && !anySmall) return Warn(1944), false;
  }
  if (w.n != 0 && w.heightsGiven && w.n != UpperStoreyCount && w.lowerEdge > w.upperEdge - 0.01)
    return Warn(4739, 4740), false;
  return true;
}

// The base, section height and the wall in the frame of the roof profile.
void Frame(Wall& w) {
  const auto& t = ElementTable;
  const int32_t n = w.n;
  if (n != 0 && n != 1) {
    w.P = 0.3 - StoreyHeight(n);
  } else {
    w.P = ProjectBaseHeight == 1000 ? 0.3 : 0.3 - ProjectBaseHeight;
    w.P = std::max(w.P, 0.3 - StoreyHeight(1));
  }
  if (w.heightsGiven) w.P = 0.3 - w.lowerEdge;
  w.Uplus = w.P + w.upperEdge;
  const double topHeight = StoreyHeight(UpperStoreyCount);
  if (w.G == 0) w.S = n == 0 ? topHeight - w.P : 3.5;
  else if (w.rafter == 0) w.S = n == 0 ? 3.5 + topHeight - w.P : 3.5;
  else w.S = 0;
  if (w.heightsGiven) w.S = w.Uplus;

  const double d = w.dir;
  const P2 s = w.c[0];
  if (w.G == 0) {
    const double u = CosDeg(-d), v = SinDeg(-d);
    for (int i = 0; i < 4; ++i) {
      w.p[i] = u * (w.c[i].x - s.x) + v * (w.c[i].y - s.y);
      w.q[i] = -v * (w.c[i].x - s.x) + u * (w.c[i].y - s.y);
    }
    w.N = -1, w.eaves = true;
  } else {
    const int32_t r = t.Z2[w.G] > 0 ? VbRoundInt32(t.Z2[w.G]) : 0;
    const double rx = t.IsRef(r) ? t.X1[r] : 0, ry = t.IsRef(r) ? t.Y1[r] : 0, ra = t.IsRef(r) ? t.Angle[r] : 0;
    double ix1 = 0, iy1 = 0, ix2 = 0, iy2 = 0;
    const bool cross1 = line_geometry_detail::IntersectLinesByAngle(s.x, s.y, d, rx, ry, ra, ix1, iy1);
    const bool cross2 = line_geometry_detail::IntersectLinesByAngle(w.c[3].x, w.c[3].y, d, rx, ry, ra, ix2, iy2);
    if (cross1 && cross2) {
      auto along = [&](double x, double y) { return CosDeg(-d) * x + SinDeg(-d) * y; };
      const double s1 = along(ix1, iy1), s2 = along(ix2, iy2);
      for (int i = 0; i < 4; ++i) w.p[i] = along(w.c[i].x, w.c[i].y) - s1, w.q[i] = 0;
      w.b = s2 - s1;
      double m = d - t.Angle[w.G];
      m = Wrap360(m, -179.999);
      if (m > 180.0001) m -= 360;
      w.N = -CosDeg(m);
      w.eaves = false;
    } else {
      double a = -static_cast<double>(t.Angle[w.G]) - 90;
      for (int i = 0; i < 8 && a <= -179.999; ++i) a += 360;
      const double u = CosDeg(a), v = SinDeg(a), c0 = u * ry - v * rx;
      for (int i = 0; i < 4; ++i) {
        w.p[i] = u * w.c[i].y - v * w.c[i].x - c0;
        w.q[i] = -(v * w.c[i].y + u * w.c[i].x);
      }
      w.N = -1, w.eaves = true;
    }
    // The profile offset.
    const int32_t g = w.G;
    double offset = 0;
    if (t.IsRef(g + 3)) {
      const bool fromX1 = w.rafter == 0 ? t.X1[g + 2] == t.X1[g + 3] : t.Angle[w.rafter] > 0;
      offset = fromX1 ? t.X1[g + 3] : t.X2[g + 3];
      if (!fromX1) w.N = -w.N;
    }
    if (std::fabs(w.N) > 1e-9)
      for (double& pi : w.p) pi -= offset / w.N;
  }
  const double qOpp = std::min(w.q[2], w.q[3]);
  for (double& qi : w.q) qi -= qOpp;
  w.qRefMin = std::min(w.q[0], w.q[1]);
  w.qRefMax = std::max(w.q[0], w.q[1]);
  w.O = std::fabs(w.q[2] - w.q[3]);
  if (w.eaves) {
    w.cOrigin = 0.8 + *std::max_element(w.p, w.p + 4);
    w.xn = *std::max_element(w.p, w.p + 4) - w.cOrigin;
    w.xf = *std::min_element(w.p, w.p + 4) - w.cOrigin;
  } else {
    w.cOrigin = std::min(w.p[2], w.p[3]);
    w.xn = std::max(w.p[2], w.p[3]) - w.cOrigin;
    w.xf = std::min(w.p[2], w.p[3]) - w.cOrigin;
  }
  if (w.G == 0) w.xf = w.xn - std::fabs(ProfileWidth);
  w.alongMark = w.eaves && w.G > 0 && SameAngle(d, t.Angle[w.G] - 90.0, 0.0001);
}

// Appends a member row of the element view and returns it.
int32_t Member(double x1, double y1, double x2, double y2, double digit, int32_t kind, int32_t code = 0) {
  EditStepOps(x1, y1, x2, y2, digit, kind, 0, code);
  return ElementTable.Count;
}

// Appends a drawing row of the element view and returns it.
int32_t Drawing(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style, int32_t kind,
                int mode = 1) {
  AppendRecord(z1, z2, x1, y1, x2, y2, angle, style, static_cast<float>(kind), mode);
  return ElementTable.Count;
}

void CloseStepDigit(int32_t r) { ElementTable.Code[r] = 10 * (ElementTable.Code[r] / 10) + 3; }

// The roof lines over the wall and the end edges fitted to the rafters (roof profile of overlay H).
void RoofLines(Wall& w) {
  auto& t = ElementTable;
  const int32_t T = w.T;
  const int32_t R = w.R > 0 ? w.R : w.G;
  const int32_t X = t.IsRef(R) ? t.Owner[R] : 0;
  P2 z{};
  if (X > 6 && t.IsRef(X)) z = RafterTop(X);
  const double xn = w.xn, xf = w.xf;
  const int32_t n = w.n;
  double k = 0;
  double prevY1 = 0, prevY2 = 0;
  auto yAt = [&](double x1, double y1, double x) { return y1 + k * (x1 - x); };
  WalkMembers(w.H, [&](int32_t l) {
    double x1 = 0, x2 = 0, y1 = prevY1, y2 = prevY2;
    if (std::fabs(w.N) > 0.01) {
      x1 = -t.X1[l] / w.N - w.cOrigin, x2 = -t.X2[l] / w.N - w.cOrigin;
      y1 = t.Y1[l], y2 = t.Y2[l];
    } else {
      x1 = t.X1[l], x2 = t.X2[l];
    }
    prevY1 = y1, prevY2 = y2;
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    x1 += w.b, x2 += w.b;
    const bool isRafter = t.Kind[l] == ElementKind::Rafter || (t.Kind[l] == 145 && t.Param[l] == 10);
    if (!isRafter) return;
    if (std::fabs(x2 - x1) > 0.001) k = -(y2 - y1) / (x2 - x1);
    // Clipped to the wall with a margin.
    auto clipToWall = [&](double& a1, double& b1, double& a2, double& b2) {
      if (a1 < xf - 0.21) b1 = yAt(a1, b1, xf - 0.21), a1 = xf - 0.21;
      if (a2 > xn + 0.21) b2 = yAt(a1, b1, xn + 0.21), a2 = xn + 0.21;
    };
    if (Live(l) && x1 < xn + 0.2 && x2 > xf - 0.2) {
      auto near = [&](double ax, double ay, double bx, double by) { return std::fabs(ax - bx) < 0.25 && std::fabs(ay - by) < 0.03; };
      const bool fits = l == X || (t.IsRef(X) && (near(t.X2[l], t.Y2[l], t.X1[X], t.Y1[X]) || near(t.X1[l], t.Y1[l], t.X2[X], t.Y2[X])));
      if (fits) {
        double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
        clipToWall(a1, b1, a2, b2);
        const double ang = t.Angle[l];
        const bool slide = std::fabs(ang) > 0.001 && std::fabs(ang - 90) > 0.001;
        const double tn = std::fabs(TanDeg(std::fabs(ang)));
        bool goesOn = true;
        auto clipTop = [&](double y0) {
          if (!(b1 < y0 || b2 < y0)) return false;
          if (b1 > y0) {
            if (slide && tn > 1e-12) a1 += (b1 - y0) / tn;
            b1 = y0;
          }
          if (b2 > y0) {
            if (slide && tn > 1e-12) a2 -= (b2 - y0) / tn;
            b2 = y0;
          }
          return true;
        };
        auto clipBottom = [&](double yu) {
          if (!(b1 > yu || b2 > yu)) return false;
          if (b1 < yu) {
            if (slide && tn > 1e-12) a1 -= (b1 - yu) / tn;
            b1 = yu;
          }
          if (b2 < yu) {
            if (slide && tn > 1e-12) a2 += (b2 - yu) / tn;
            b2 = yu;
          }
          return true;
        };
        if (n == 0) {
        } else if (n == UpperStoreyCount) {
          goesOn = clipTop(w.heightsGiven ? 0.3 - w.lowerEdge : 0.3 - StoreyHeight(n));
        } else if (n == 1) {
          goesOn = clipBottom(std::min(-StoreyHeight(2) - 0.3, -StoreyHeight(1) - 2.8));
        } else {
          goesOn = clipBottom(-StoreyHeight(n + 1) - 0.3) && clipTop(0.3 - StoreyHeight(n));
        }
        if (goesOn && t.Count < T + 1 + 2) {
          Member(a1, b1, a2, b2, 8, 1);
          t.State[t.Count] = 0;
        }
      }
    }
    // Every rafter: the end edges fitted to the rafter that carries the roof face.
    double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
    clipToWall(a1, b1, a2, b2);
    const P2 h = RafterTop(l);
    if (!(l == X || (X > 6 && std::fabs(h.x - z.x) < 0.001 && std::fabs(h.y - z.y) < 0.001))) return;
    const double yf = yAt(a1, b1, xf), yn = yAt(a1, b1, xn);
    if (t.Param[T] == 0 || yf > t.Y2[T]) {
      t.Y2[T] = static_cast<float>(yf);
      t.Param[T] = t.Count;
      w.fitted1 = true;
      w.e1 = l;
      if (n != 0 && n != UpperStoreyCount) {
        t.Y2[T] = static_cast<float>(std::min(-StoreyHeight(n + 1) - 0.3, -StoreyHeight(n) - 2.8));
      } else {
        w.W = -k * w.b;
        const double a = t.Angle[l];
        if (t.IsRef(l + 2) && std::fabs(CosDeg(a)) > 1e-9)
          w.e = std::fabs((SinDeg(a) * (t.X1[l] - t.X2[l + 2]) + CosDeg(a) * (t.Y1[l] - t.Y2[l + 2])) / CosDeg(a));
      }
    }
    if (t.Param[T + 1] == 0 || yn > t.Y2[T + 1]) {
      t.Y2[T + 1] = static_cast<float>(yn);
      t.Param[T + 1] = t.Count;
      w.fitted2 = true;
      w.e2 = l;
      if (n != 0 && n != UpperStoreyCount)
        t.Y2[T + 1] = static_cast<float>(std::min(-StoreyHeight(n + 1) - 0.3, -StoreyHeight(n) - 2.8));
    }
  });
}

// The first rows of the view: end edges, roof lines and the section at the side.
void ViewBlock(Wall& w) {
  auto& t = ElementTable;
  const int32_t V = w.V;
  const bool hasH = OverlayTableColumns::IsOverlay(w.H) && w.G > 0;
  const int32_t first = hasH ? OverlayTable.MemberChainTail[static_cast<size_t>(w.H)] : 0;
  const float z1 = t.IsRef(first) ? -t.Y1[first] : 0.0f;
  Drawing(z1, 0, static_cast<float>(w.xn), z1, -300, 0, 0, 0, 206);
  t.State[t.Count] = 0;
  OverlayTable.ViewY2[static_cast<size_t>(V)] = static_cast<float>(w.P + 0.2);
  const double digit = w.eaves ? 8 : 4;
  const double top = w.rafter > 0 ? w.P - 0.3 : w.P - w.S;
  const int32_t T = Member(w.xf, top, w.xf, w.P - 0.2, digit, 140);
  w.T = T;
  t.Z1[T] = static_cast<float>(w.H), t.Z2[T] = 3.0f, t.Param[T] = 0;
  Member(w.xn, top, w.xn, w.P - 0.2, digit, 140);
  t.Z1[T + 1] = static_cast<float>(w.n), t.Z2[T + 1] = w.heightsGiven ? 1.0f : 0.0f, t.Param[T + 1] = 0;
  CloseStepDigit(T + 1);

  if (w.G > 0) RoofLines(w);
  while (t.Count < T + 3) {
    Member(w.xn, t.Y1[T + 1], w.xn, t.Y2[T + 1], 4, 1);
    t.State[t.Count] = 0;
  }
  if (w.G == 0) w.O = std::hypot(w.c[1].x - w.c[0].x, w.c[1].y - w.c[0].y);

  if (w.eaves) {
    const double yt = w.fitted2 ? t.Y2[T + 1] : w.P - w.S;
    const double yb = w.fitted1 ? t.Y2[T] : w.P - 0.2;
    const double x0 = w.xn + 0.8, O = w.O;
    const bool above = w.q[0] > O;
    const double sgn = above ? 1 : -1;
    Member(x0 + O + 0.1 * sgn, yt, x0 + O, yt, 8, 150);
    Member(x0 + O + 0.1 * sgn, yb, x0 + O, yb, 8, 150);
    Member(x0, yt, x0 - 0.1 * sgn, yt, 8, 150);
    Member(x0, yb, x0 - 0.1 * sgn, yb, 8, 150);
    Member(x0 + std::max(0.0, O), w.P, x0 + std::max(0.0, O), yt, 4, 150);
    t.Z1[t.Count] = static_cast<float>(w.e);
    Member(x0 + std::min(0.0, O), w.P, x0 + std::min(0.0, O), yt, 4, 150);
    if (w.alongMark) std::swap(t.Y2[T], t.Y2[T + 1]);
  } else {
    const double xs = w.xf - 0.8, pw = ProfileWidth, y1 = t.Y1[T], y2 = t.Y2[T], W = w.W, e = w.e;
    Member(xs, y1, xs, y2, 8, 1);
    Member(xs - pw, y1, xs - pw, y2 + W, 8, 1);
    Member(xs - pw, y2 + W, xs, y2, 8, 1);
    Member(xs - 2 * pw, y2 + 2 * W, xs + pw, y2 - W, 208, 1);
    Member(xs - 2 * pw, y2 + 2 * W + e, xs + pw, y2 - W + e, 208, 1);
    Member(w.xn, t.Y1[T + 1], w.xn, t.Y2[T + 1], 4, 1);
    t.State[t.Count] = 0;
  }
  if (SettingsMatrix(6, 26) == 1)
    for (int32_t r = T + 2; r <= T + 9; ++r) t.State[r] = StateDeleted;
}

// The wall's number: the smallest from 1 that no wall of overlay 1 carries (type 6: the running
// element number).
void Number(Wall& w) {
  auto& t = ElementTable;
  const int32_t T = w.T;
  if (w.type != 6) {
    std::set<int32_t> used;
    int32_t walls = 0;
    WalkOverlay1Drawing([&](int32_t r) {
      if (!Live(r) || t.Kind[r] != ElementKind::WallHead2 || !t.IsRef(r + 1) || t.Kind[r + 1] != ElementKind::WallHead) return;
      if (walls++ < 497) used.insert(VbRoundInt32(t.Z1[r + 1]));
    });
    w.number = 497;
    for (int32_t k = 1; k <= 497; ++k)
      if (!used.count(k)) {
        w.number = k;
        break;
      }
    return;
  }
  for (int32_t r : {T, T + 1, T + 5, T + 6, T + 7, T + 8, T + 9}) t.State[r] = StateDeleted;
  const double P = w.P;
  float k = 1000;
  auto move = [&](int32_t r, double x1, double y1, double x2, double y2) {
    float a = static_cast<float>(x2), b = static_cast<float>(y2);
    k = 1;
    ChangeRecordLine(r, static_cast<float>(x1), static_cast<float>(y1), a, b, 8, k, -1);
    t.State[r] = StateShown;
  };
  move(T + 4, 0, P - 3.3, 0, P - 3.31);
  move(T + 2, 0, P - 0.3, 0.2, P - 0.3);
  move(T + 3, 0, P - 0.3, 0, P - 0.5);
  w.number = NextElementNumber++;
  up::ShowNextElementNumber(NextElementNumber);
}

// Does the wall stand on an outer-wall line? The orientation flag goes into Z2 of the last row.
void Adjacency(Wall& w) {
  auto& t = ElementTable;
  int32_t line = 0;
  if (w.adjacency < 1) {
    OpArg1 = static_cast<float>(w.dir);
    OpArg2 = static_cast<float>(w.c[0].x), OpArg3 = static_cast<float>(w.c[0].y);
    OpArg4 = static_cast<float>(w.c[1].x), OpArg5 = static_cast<float>(w.c[1].y);
    OpArg6 = static_cast<float>(w.c[2].x), OpArg7 = static_cast<float>(w.c[2].y);
    OpCode = 2;
    ElementRecordQueryOps();
    line = VbRoundInt32(OpArg1);
    w.outerWall = OpFlag1 != 0;
  } else if (w.adjacency == 1) {
    w.outerWall = true;
  }
  float flag = 0;
  if (w.outerWall && line > 0) {
    const int32_t keep = CurrentOverlay;
    CurrentOverlay = 2;
    float a = 0;
    WalkConnectedLines(line, a);
    CurrentOverlay = keep;
    const double d = a - w.dir;
    flag = SameAngle(d, 90, 0.001) ? 1.0f : 0.0f;
  }
  t.Z2[t.Count] = flag;
}

int32_t SlotThicknessIndex(int slot) {
  static constexpr int32_t kIndex[12] = {0, 7, 6, 5, 4, 3, 10, 0, 1, 2, 8, 9};
  return kIndex[slot];
}
double SlotThickness(int slot) {
  return slot == 7 ? WallValue : WallDefinition[static_cast<size_t>(SlotThicknessIndex(slot))];
}

// The information rows, layer contours, placeholders, hidden rows, labels and level marks.
void ViewRows(Wall& w) {
  auto& t = ElementTable;
  const int32_t T = w.T;
  const size_t V = static_cast<size_t>(w.V);
  const auto& o = OverlayTable;
  const double plan = o.ViewY2[2] - o.ViewY1[2];
  const double g = std::fabs(plan) > 1e-9 ? (o.ViewY2[V] - o.ViewY1[V]) / plan / 5 : 0;
  const float ix = static_cast<float>(-1.8 - 0.9 * (o.ViewX2[2] - o.ViewX1[2]) * g);
  const float iy = static_cast<float>(-(o.ViewY1[V] + 0.5) - 0.8);
  const int32_t r10 = Drawing(w.outerWall ? 1.0f : 0.0f, 0, ix, iy, 0, 0, 0, 0, 254);
  t.X2[r10] = static_cast<float>(w.type);
  const int32_t r11 = Drawing(static_cast<float>(w.number), static_cast<float>(w.n), ix, iy, 0, 0, 0, 0, 249);
  t.X2[r11] = t.Y2[r11] = 0;
  t.Param[r11] = VbRoundInt32(static_cast<double>(ProfileWidth) * 10000);
  Drawing(0, 254, -1.8f, static_cast<float>(-(o.ViewY1[V] + 0.5)), 0, 0, 0, 0, 254);
  double x0 = w.xf, x1 = w.xn;
  if (w.eaves) x0 = w.xn + 0.8 + std::min(0.0, w.O), x1 = w.xn + 0.8 + std::max(0.0, w.O);
  const int32_t r13 = Drawing(static_cast<float>(std::fabs(x1 - x0)), 0, static_cast<float>(x0), static_cast<float>(-w.P),
                              static_cast<float>(x1), static_cast<float>(-w.P), 0, 8, ElementKind::Dimension);
  t.Z2[r13] = -0.3f;
  t.Y1[r13] -= 0.8f, t.Y2[r13] -= 0.8f;
  if (w.type == 6) t.State[r11] = t.State[r13] = StateDeleted;
  const int32_t r14 = Member(w.qRefMin, t.Y1[T] + 1.3, w.qRefMax, t.Y1[T] + 1.3, 5, 140);
  t.Z1[r14] = 1140;

  // Layer contours.
  const BuildUpMatrix& m = ActiveWallBuildUp;
  const bool active = BuildUpActive(BuildUpFamily::Wall);
  const double pw = ProfileWidth;
  OpPoint5X = static_cast<float>(-0.8 - pw), OpPoint5Y = t.Y1[T] - 0.2f;
  OpPoint6X = static_cast<float>(-0.8 - pw), OpPoint6Y = t.Y2[T];
  const double wc = WallDefinition[10];
  const double g1 = wc < -0.01 ? wc : 0, g2 = wc < -0.01 ? -wc - 100 * pw : 0;
  auto Wk = [](int k) { return static_cast<double>(WallDefinition[static_cast<size_t>(k)]); };
  const double Vv = WallValue;
  for (int slot : {1, 2, 11, 10, 9, 8, 7, 3, 4, 5}) {
    double f1 = 0, f2 = 0;
    switch (slot) {
      case 1: f1 = -(g1 + Wk(3) + Wk(4) + Wk(5) + Wk(6) + Wk(7)), f2 = -(g1 + Wk(3) + Wk(4) + Wk(5) + Wk(6)); break;
      case 2: f1 = -(g1 + Wk(3) + Wk(4) + Wk(5) + Wk(6)), f2 = -(g1 + Wk(3) + Wk(4) + Wk(5)); break;
      case 3: f1 = -(g1 + Wk(3) + Wk(4) + Wk(5)), f2 = -(g1 + Wk(3) + Wk(4)); break;
      case 4: f1 = -(g1 + Wk(3) + Wk(4)), f2 = -(g1 + Wk(3)); break;
      case 5: f1 = -g1, f2 = -(g1 + Wk(3)); break;
      case 7: f1 = g2 + Vv, f2 = g2; break;
      case 8: f1 = g2 + Vv + Wk(1), f2 = g2 + Vv; break;
      case 9: f1 = g2 + Vv + Wk(1) + Wk(2), f2 = g2 + Vv + Wk(1); break;
      case 10: f1 = g2 + Vv + Wk(1) + Wk(2) + Wk(8), f2 = g2 + Vv + Wk(1) + Wk(2); break;
      case 11: f1 = g2 + Vv + Wk(1) + Wk(2) + Wk(8) + Wk(9), f2 = g2 + Vv + Wk(1) + Wk(2) + Wk(8); break;
      default: break;
    }
    f1 /= 100, f2 /= 100;
    if (slot >= 7) f1 += pw, f2 += pw;
    OpArg13 = static_cast<float>(slot);
    OpArg14 = static_cast<float>(slot == 7 ? 1 : SlotThicknessIndex(slot));
    OpArg3 = static_cast<float>(SlotThickness(slot) / 100);
    OpArg2 = OpArg11 = OpArg12 = 0;
    const float code = m(1, slot);
    OpArg4 = active && code > -1 ? code : 5.0f;
    const float v6 = m(6, slot), v7 = m(7, slot);
    OpArg7 = OpArg9 = BuildUpValueSet(v6) ? v6 / 100 : 0.0f;
    OpArg8 = OpArg10 = BuildUpValueSet(v7) ? v7 / -100 : 0.0f;
    OpArg5 = static_cast<float>(f1), OpArg6 = static_cast<float>(f2);
    OpCode = 10;
    LayerContourOps();
  }
  for (int i = 0; i < 20; ++i) {
    Drawing(0, 0, 0, 0, 0, 0, 0, 0, ElementKind::Dimension);
    t.State[t.Count] = -1;
  }
  for (int slot : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 6}) {
    BuildUpMatrix& mm = ActiveWallBuildUp;
    if (!active)
      for (int f = 15; f <= 26; ++f) mm(f, slot) = 0;
    for (int half = 0; half < 2; ++half) {
      const int32_t r = Drawing(0, 0, 0, 0, 0, 0, 0, 0, 256, 0);
      t.Kind[r] = 256, t.State[r] = StateDeleted, t.Ref[r] = 1771;
      const int f = 15 + 6 * half;
      t.X1[r] = mm(f, slot), t.Y1[r] = mm(f + 1, slot), t.Z1[r] = mm(f + 2, slot);
      t.X2[r] = mm(f + 3, slot), t.Y2[r] = mm(f + 4, slot), t.Z2[r] = mm(f + 5, slot);
      if (slot == 6 && half == 0) t.Angle[r] = WallDefinition[10];
      if (slot == 6 && half == 1) t.Param[r] = mm(1, 6) > -1 && active ? static_cast<int32_t>(mm(1, 6)) : 5;
    }
  }
  for (int i = 0; i < 2; ++i) {
    MemberCreatedFlag = 1;
    const int32_t r = Drawing(i == 0 ? 48800.0f : 0.0f, i == 0 ? 48800.0f : 0.0f, 0, 0, 0, 0, 0, 0, 272);
    t.State[r] = StateDeleted, t.Ref[r] = 0;
    t.Z1[r] = t.Z2[r] = i == 0 ? 48800.0f : 0.0f;
  }

  // Layer labels.
  TextAngle = 0, TextOption = 0;
  if (TextLines.size() < 8) TextLines.resize(8);
  for (size_t i = 1; i <= 7; ++i) TextLines[i].clear();
  const double X = t.Y1[T] + 1.3, aw = std::fabs(pw);
  static constexpr double kLabelY[12] = {0, -0.83, -0.66, -0.49, -0.32, -0.15, 0, 0.22, 0.39, 0.56, 0.73, 0.90};
  for (int slot = 1; slot <= 11; ++slot) {
    const double th = slot == 6 ? WallDefinition[10] : SlotThickness(slot);
    OpText.clear();
    if (th > 0.001) OpText = ActiveWallLayerNames[static_cast<size_t>(slot)].substr(0, 16) + " " + SingleText(static_cast<float>(th)) + Text(3071);
    OpCode = 4;
    up::BuildUpLayerOps();
    const double y = slot == 6 ? X + 0.05 + aw / 3 : slot >= 7 ? X + aw + kLabelY[slot] : X + kLabelY[slot];
    const float code = m(1, slot);
    OpArg1 = static_cast<float>(y);
    OpArg2 = static_cast<float>(code - 100 * std::trunc(code / 100));
    OpCode = 5;
    up::BuildUpLayerOps();
  }
  OpArg8 = 0;
  for (size_t i : {1, 2, 3, 4, 5, 7}) TextLines[i].clear();

  // Level marks.
  w.xm = w.eaves ? t.X1[T] : t.X1[T] - 0.8;
  const int32_t n = w.n;
  if (w.type != 6) {
    CurrentDrawingLayer = 1;
    struct Level {
      double y;
      bool band, upper;
    };
    std::vector<Level> levels;
    if (n == UpperStoreyCount) {
      levels.push_back({-StoreyHeight(n), true, false});
    } else if (n == 1) {
      levels.push_back({-StoreyHeight(1), true, false});
      levels.push_back({-StoreyHeight(2), false, true});
    } else if (n >= 2) {
      levels.push_back({-StoreyHeight(n), true, false});
      levels.push_back({-StoreyHeight(n + 1), false, true});
    } else {
      for (int32_t k = 1; k <= UpperStoreyCount; ++k) levels.push_back({-StoreyHeight(k), true, false});
    }
    const bool topStorey = n == UpperStoreyCount;
    for (const Level& l : levels) {
      const int32_t r = Drawing(static_cast<float>(-l.y), 0, static_cast<float>(w.xm), static_cast<float>(-l.y), 0, 0, 0, 8, 207);
      if (topStorey) t.Z2[r] = -static_cast<float>(t.Param[r11]) / 10000;
      Member(w.xm, l.y, w.xm + 0.3, l.y, 9, 1, -1);
      if (SettingsMatrix(6, 26) == 1 && l.band) {
        for (double d : {1.1, 0.8, 0.15, 0.35}) Member(0, l.y - d, 0.1, l.y - d, 12, 1, -1);
        Member(0.05, l.y - 0.8, 0.05, l.y - 1.1, 12, 1, -1);
        Member(0.05, l.y - 0.35, 0.05, l.y - 0.15, 12, 1, -1);
      }
    }
  }
  CurrentDrawingLayer = 13;
  Member(w.xm, -StoreyHeight(n), w.xm, -StoreyHeight(n), 9, 1, -1);
  t.State[t.Count] = StateShown;
  CurrentDrawingLayer = 0;
  const int32_t r270 = Drawing(t.Z1[r11], 0, -0.8f, StoreyHeight(n) + 0.5f, 0, 0, 90, 0, 270);
  t.Z2[r270] = t.X2[r270] = t.Y2[r270] = 0;
}

// The upper heights at the four corners, the ridge over the wall and the base height.
struct Heights {
  double top[4] = {};
  double ridge = 1000, ridgeFrom = 0, ridgeTo = 0, base = 0;
};

// The profile mark in CurrentRefRecord, or the chosen one when that register is empty.
int32_t MarkRow(const Wall& w) { return w.R > 0 ? w.R : w.G; }

Heights CornerHeights(Wall& w) {
  const auto& t = ElementTable;
  Heights h;
  const bool topOrNone = w.n == 0 || w.n == UpperStoreyCount;
  const bool rafterMark = w.G > 0 && w.rafter > 0;
  if (!topOrNone) {
    h.top[0] = 1000;
  } else if (rafterMark && t.IsRef(MarkRow(w) + 3)) {
    const int32_t R = MarkRow(w);
    const double u = CosDeg(-static_cast<double>(t.Angle[R])), v = SinDeg(-static_cast<double>(t.Angle[R]));
    double pos[4];
    for (int i = 0; i < 4; ++i) {
      const double p = v * (w.c[i].y + t.Y1[R]) + u * (w.c[i].x - t.X1[R]);
      pos[i] = t.X1[R + 2] != t.X1[R + 3] ? t.X2[R + 3] - p : t.X1[R + 3] + p;
    }
    int32_t e1 = w.e1, e2 = w.e2;
    if (e1 > 0 && e2 > 0 && t.Angle[e1] < 0 && t.Angle[e2] > 0) std::swap(e1, e2);
    if (e1 == 0) e1 = e2;
    if (e2 == 0) e2 = e1;
    double xr = 1000, yr = 0;
    if (e1 > 0 && e1 != e2) {
      double x = 0, y = 0;
      if (line_geometry_detail::IntersectRecordLines(e1, e2, x, y) == line_geometry_detail::RecordLinesResult::Point)
        xr = x, yr = y;
    }
    if (e1 > 0) {
      for (int i = 0; i < 4; ++i) {
        const int32_t e = xr == 1000 || pos[i] < xr ? e1 : e2;
        double x = pos[i], y = 0;
        line_geometry_detail::IntersectLinesByAngle(pos[i], 0, 90, t.X1[e], t.Y1[e], t.Angle[e], x, y);
        h.top[i] = -y;
      }
      if (xr != 1000 && xr > std::min(pos[0], pos[1]) && xr < std::max(pos[0], pos[1])) {
        const int32_t l1 = t.Param[w.T], l2 = t.Param[w.T + 1];
        double x = xr - w.b, y = yr;
        if (l1 > 0 && l2 > 0 && l1 != l2 &&
            line_geometry_detail::IntersectRecordLines(l1, l2, x, y) == line_geometry_detail::RecordLinesResult::Point) {
          h.ridge = -y, h.ridgeFrom = x - w.b, h.ridgeTo = x;
        } else {
          h.ridge = -yr, h.ridgeFrom = xr - w.b, h.ridgeTo = xr;
        }
      }
    } else {
      for (double& v4 : h.top) v4 = w.heightsGiven ? w.upperEdge : -w.P + 3.0;
    }
  }
  if (rafterMark && t.IsRef(MarkRow(w) - 1) && t.Kind[MarkRow(w) - 1] == ElementKind::ProfileMark) {
    for (int i = 0; i < 4; ++i) {
      int32_t o = MarkRow(w), mode = 3;
      float hh = 0, x = static_cast<float>(w.c[i].x), y = static_cast<float>(w.c[i].y);
      up::ProfileMarkGeometryOps(o, hh, x, y, mode);
      h.top[i] = hh;
    }
  }
  if (w.type != 6) {
    if (w.G == 0 || w.rafter == 0) {
      for (double& v4 : h.top) v4 = w.heightsGiven ? w.upperEdge : -w.P + 3.0;
      h.ridge = 1000;
    }
  } else {
    for (double& v4 : h.top) v4 = 0;
    w.P = 0.3;
  }
  h.base = -w.P + 0.3;
  return h;
}

void RedrawActiveWindow() {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ActiveViewRectangle(ViewScale, ViewOriginX, ViewOriginY, x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

void Create(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  auto& t = ElementTable;
  Wall w;
  w.heightsGiven = OpFlag1 != 0;
  w.trimAfter = OpFlag2 != 0;
  w.adjacency = VbRoundInt32(OpArg19);
  w.n = CurrentStorey;
  w.topOrNone = w.n == 0 || w.n == UpperStoreyCount;
  const int32_t e = w.n == 0 ? 1 : 2 * w.n - 1;
  w.lowerEdge = EdgeHeight(e), w.upperEdge = EdgeHeight(e + 1);
  w.type = VbRoundInt32(WallDefinition[11]);
  if (!ValuesAcceptable(w)) return;
  if (std::hypot(x2 - x1, y2 - y1) < 0.002) return;

  const P2 c1{x1, y1}, c2{x2, y2}, c3{x3, y3}, c4{x4, y4};
  if (Side(c1, c2, c3) > 0) w.c[0] = c1, w.c[1] = c2, w.c[2] = c3, w.c[3] = c4;
  else w.c[0] = c4, w.c[1] = c3, w.c[2] = c2, w.c[3] = c1;
  w.G = CurrentRefRecord > 0 && t.IsRef(CurrentRefRecord) && CurrentRefRecord <= t.Count ? CurrentRefRecord : 0;
  w.R = CurrentRefRecord;
  const bool batch = WorkLong17 == 4712;
  if (w.G > 0 && w.topOrNone && !batch) {
    const double K = (w.c[0].x + w.c[2].x) / 2, M = (w.c[0].y + w.c[2].y) / 2;
    const int32_t second = SecondMark(w.G);
    if (!UnderFace(w.G, K, M) && !(second > 0 && UnderFace(second, K, M))) {
      DrawProfileMarks();
      if (platform::MsgBox(Text(1945), platform::MbOkCancel | platform::MbQuestion, Text(539)) == platform::MbResultCancel)
        return;
    }
  } else {
    if (!(w.topOrNone && batch)) w.G = 0;
    if (WorkLong10 == 1) {
      int32_t oldest = 0;
      WalkOverlay1Drawing([&](int32_t r) {
        if (Live(r) && t.Kind[r] == ElementKind::ProfileMark) oldest = r;
      });
      if (oldest > 0) w.G = oldest;
    }
  }
  w.H = w.G > 0 ? VbRoundInt32(t.Z1[w.G]) : 0;
  w.rafter = w.G > 0 && t.Owner[w.G] > 0 && t.IsRef(t.Owner[w.G]) ? t.Owner[w.G] : 0;
  if (Side(w.c[0], w.c[1], w.c[2]) < 0) std::swap(w.c[0], w.c[3]), std::swap(w.c[1], w.c[2]);
  w.dir = SegmentAngle(w.c[0].x, w.c[0].y, w.c[1].x, w.c[1].y);
  Frame(w);

  // A wall element needs an overlay for its view; without one nothing is written.
  const int32_t V = TakeFreeOverlay();
  if (V == 0) {
    if (!batch)
      platform::MsgBox("Keine freie Ebene für die Elementansicht der Wand (Ebenen 3 bis 500 belegt). Die Wand wurde nicht erzeugt.",
                       platform::MbOk | platform::MbWarning, Text(657));
    return;
  }
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + V);  // undo frees the view overlay again
  w.V = V;
  CurrentOverlay = V;
  ViewBlock(w);
  Number(w);
  Adjacency(w);
  ViewRows(w);
  if (w.type == 6 && CurrentOverlay > 2) {
    OpCode = 1;
    up::GlulamLayupOps();
  }
  const Heights h = CornerHeights(w);

  WallElementPartArgs a;
  a.x1 = w.c[0].x, a.y1 = w.c[0].y, a.z1 = h.base;
  a.x2 = w.c[1].x, a.y2 = w.c[1].y, a.z2 = h.base;
  a.kind = 145, a.code = 5;
  a.thickness = ProfileWidth;
  a.height = -2.7;
  a.layer = 0;
  a.storey = CurrentStorey;
  a.edgeLink = 0;
  a.x3 = w.c[2].x, a.y3 = w.c[2].y, a.x4 = w.c[3].x, a.y4 = w.c[3].y;
  a.top1 = h.top[0], a.top2 = h.top[1], a.top3 = h.top[2], a.top4 = h.top[3];
  a.ridge = h.ridge, a.ridgeFrom = h.ridgeFrom, a.ridgeTo = h.ridgeTo;
  a.markerZ1 = static_cast<float>(w.number);
  BuildWallElementPart(a);
  CloseStepDigit(t.Count);
  const int32_t result = a.result;
  OpCode = static_cast<float>(result);

  if (w.type == 6 && result < t.Capacity - 3) {
    for (int32_t r : {result - 5, result - 4, result - 3}) t.State[r] = StateDeleted;
    const int32_t s = VbRoundInt32(OpArg10);
    if (t.IsRef(s)) {
      for (int32_t r = t.Param[s], k = 0; r >= 4 && t.IsRef(r) && k < 1500 && t.Owner[r] == s && t.Kind[r] == 117;
           r = t.Param[r], ++k) {
        UndoSaveRecord(r);
        t.State[r] = StateDeleted;
      }
    }
  }
  if (w.trimAfter) {
    TrimEndMode = 3;
    const float keepCode = OpCode, keepArg1 = OpArg1;
    OpCode = 8;
    OpArg1 = static_cast<float>(result);
    TrimMemberEnds();
    OpCode = keepCode, OpArg1 = keepArg1;
  }
  if (!batch) RedrawActiveWindow();
  if (result > 3) {
    OpCode = 1;
    ElementRecordQueryOps();
    up::EnableAllWallsButton(OpFlag1 != 0);
  }
  OpCode = static_cast<float>(result);
}

}  // namespace wall_creation

void CreateWallElement(double code, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double entry, double wallRow) {
  if (entry != 0) {
    OpArg1 = 0;
    BuildWallElementView(code, x1, y1, x2, y2, x3, y3, x4, y4, entry, wallRow);
    return;
  }
  wall_creation::Create(x1, y1, x2, y2, x3, y3, x4, y4);
}

}  // namespace vovida
