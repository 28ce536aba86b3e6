#include "roof/purlin_read_in.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_mouse.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/line_geometry.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_trim.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "roof/profile_mark_geometry.h"
#include "roof/roof_plan_upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace purlin_read_in {

constexpr int32_t MarkKind = 231;
constexpr int32_t ElementHeadKind = 145;
constexpr size_t FoundLimit = 169;
constexpr size_t FaceLineLimit = 148;

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

bool IsElementCode(int32_t p) { return p == 20 || p == 30 || p == 50 || (p >= 270 && p <= 273); }

// Plan member kind and style code of a profile element code.
int32_t MemberKindOf(int32_t p) {
  if (p == 270 || p == 271) return 70;
  if (p == 272 || p == 273) return 60;
  return p;
}
int32_t StyleOf(int32_t p) { return p == 272 ? 1 : p == 273 ? 8 : 2; }

double Fold(double d) {
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}
bool Parallel(double a, double b, double tol) {
  const double d = std::fabs(Fold(a - b));
  return d < tol || std::fabs(d - 180) < tol;
}

// The mark frame: plan point m and direction a; t across (into the roof), r along the eaves.
struct Frame {
  double mx = 0, my = 0, a = 0, ca = 1, sa = 0;
  double T(double x, double y) const { return (x - mx) * ca - (y - my) * sa; }
  double R(double x, double y) const { return -(x - mx) * sa - (y - my) * ca; }
  void At(double r, double t, double& x, double& y) const {
    x = mx + t * ca - r * sa;
    y = my - t * sa - r * ca;
  }
};

struct Pt {
  double x = 0, y = 0;
};

// The section measures of an element in profile coordinates.
struct Section {
  Pt A, B, C, D;
  bool hasS = false, hasT = false;  // further outline points on the B-C and the A-D side
  Pt S, T;
  int s = 1;
  double b = 0;
  double u = 0, v = 0, dR = 0;
  double levelP = 0, levelQ = 0;
  double tau = 0;
  double h = 0, w = 0;
  double o = 0;
};

double D(const Section& e, double x) { return e.s * (x - e.b); }

bool ReadSection(int32_t E, int32_t M, Section& e) {
  const auto& t = ElementTable;
  ElementBaseLines bl;
  if (!base_lines_detail::ReadElementBaseLines(E, bl)) return false;
  e.A = {bl.Ax, bl.Ay}, e.B = {bl.Bx, bl.By}, e.C = {bl.Cx, bl.Cy}, e.D = {bl.Dx, bl.Dy};
  e.hasS = SegmentList.X1[3] != SegmentListEnd;
  e.hasT = SegmentList.X1[13] != SegmentListEnd;
  if (e.hasS) e.S = {SegmentList.X1[3], SegmentList.Y1[3]};
  if (e.hasT) e.T = {SegmentList.X1[13], SegmentList.Y1[13]};
  if (!t.IsRef(M + 3)) return false;
  if (t.X1[M + 2] == t.X1[M + 3]) e.s = 1, e.b = t.X1[M + 3];
  else e.s = -1, e.b = t.X2[M + 3];
  ProfileBaseX = static_cast<float>(e.b);
  const Pt P = e.s == 1 ? e.B : e.C, Q = e.s == 1 ? e.C : e.B, R = e.s == 1 ? e.A : e.D;
  e.u = D(e, P.x), e.v = D(e, Q.x), e.dR = D(e, R.x);
  e.levelP = -P.y, e.levelQ = -Q.y;
  e.tau = e.s * SegmentAngle(e.B.x, e.B.y, e.C.x, e.C.y);
  if (!e.hasS && !e.hasT) {
    e.w = std::hypot(e.C.x - e.B.x, e.C.y - e.B.y);
    e.h = std::hypot(e.B.x - e.A.x, e.B.y - e.A.y);
  } else {
    const double len = std::hypot(e.B.x - e.A.x, e.B.y - e.A.y);
    const double ux = len > 0 ? (e.B.x - e.A.x) / len : 0, uy = len > 0 ? (e.B.y - e.A.y) / len : 0;
    auto proj = [&](const Pt& p) { return (p.x - e.A.x) * ux + (p.y - e.A.y) * uy; };
    e.w = std::fabs((e.D.x - e.A.x) * -uy + (e.D.y - e.A.y) * ux);
    double lo = 0, hi = -1e30;
    for (const Pt* p : {&e.A, &e.B, &e.C, &e.D}) lo = std::min(lo, proj(*p)), hi = std::max(hi, proj(*p));
    if (e.hasS) lo = std::min(lo, proj(e.S)), hi = std::max(hi, proj(e.S));
    if (e.hasT) lo = std::min(lo, proj(e.T)), hi = std::max(hi, proj(e.T));
    e.h = hi - lo;
  }
  e.o = 0;
  if (t.IsRef(E + 7) && t.Kind[E + 4] == 110 && t.Kind[E + 7] == 110) e.o = D(e, t.X1[E + 4]);
  return true;
}

// A line of the plan in the mark frame.
struct FaceLine {
  int32_t row = 0;
  int flag = 0;
};

struct Run {
  int32_t M = 0;
  Frame f;
  int32_t wall = 0;
  double wallAngle = 0;
  double e = 0;  // end allowance
  std::vector<int32_t> eaves;  // the rows of the eaves chain, in chain order
  std::vector<FaceLine> lines;
};

// Walks overlay 2's member chain and then the upper zone's chain.
template <class Fn>
void WalkPlanAndZone(Fn&& fn) {
  const auto& t = ElementTable;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], fn);
  if (t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, fn);
}

bool IsFaceLine(int32_t r) {
  const auto& t = ElementTable;
  return t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.State[r] > 0;
}

// The direction flags of the face lines: 1 when a line runs against its face outline.
void FaceLineFlags(Run& run) {
  auto& t = ElementTable;
  std::vector<int32_t> current;
  int sigma = 0;
  for (FaceLine& k : run.lines) {
    if (std::find(current.begin(), current.end(), k.row) == current.end()) {
      const float keep = OpArg14;
      OpArg14 = 4712;
      FaceCount = 0;
      CollectPolygonFromRows(k.row, 5, 6, 7, 8, run.M, 6, 2);
      OpArg14 = 0;
      (void)keep;
      current.assign(SurfaceIndex.begin() + 1, SurfaceIndex.begin() + 1 + std::max(FaceCount, 0));
      double sum = 0;
      const auto& p = RoofFaceValues;
      for (int32_t i = 3; i <= FaceCount + 2 && i < static_cast<int32_t>(p.A.size()); ++i)
        sum += (static_cast<double>(p.B[i - 1]) + p.B[i]) / 2 * (static_cast<double>(p.A[i]) - p.A[i - 1]);
      sigma = sum < 0 ? 1 : 0;
    }
    int32_t entry = 0;
    for (size_t i = 0; i < current.size(); ++i)
      if (current[i] == k.row) entry = static_cast<int32_t>(i) + 1;
    const auto& p = RoofFaceValues;
    // The outline enters row entry at point entry + 1 (and leaves it at entry + 2).
    const bool atStart = entry > 0 && entry + 1 < static_cast<int32_t>(p.A.size()) &&
                         std::fabs(p.A[entry + 1] - t.X1[k.row]) < 0.0001 &&
                         std::fabs(p.B[entry + 1] - t.Y1[k.row]) < 0.0001;
    k.flag = atStart ? sigma : 1 - sigma;
  }
}

// A face line's crossing with the band of the element.
struct Crossing {
  bool hit = false, high = false;
  double pu = 0, pv = 0, c = 0;
  int g = 0;
  int32_t row = 0;
};

Crossing Cross(const Run& run, const FaceLine& k, double u, double v) {
  const auto& t = ElementTable;
  Crossing x;
  double r1 = run.f.R(t.X1[k.row], t.Y1[k.row]), t1 = run.f.T(t.X1[k.row], t.Y1[k.row]);
  double r2 = run.f.R(t.X2[k.row], t.Y2[k.row]), t2 = run.f.T(t.X2[k.row], t.Y2[k.row]);
  if (!(std::min(t1, t2) + 0.01 < u && u < std::max(t1, t2) - 0.0001)) return x;
  if (k.flag == 1) std::swap(r1, r2), std::swap(t1, t2);
  x.hit = true;
  x.row = k.row;
  x.pu = r1 + (u - t1) * (r2 - r1) / (t2 - t1);
  x.pv = r1 + (v - t1) * (r2 - r1) / (t2 - t1);
  x.c = (x.pu + x.pv) / 2;
  x.g = std::fabs(r2 - r1) < 0.001 ? 0 : r1 > r2 ? -1 : 1;
  x.high = t1 > t2;
  return x;
}

// The across range of a row's line in the mark frame.
bool Covers(const Run& run, int32_t r, double lowBound, double highBound) {
  const auto& t = ElementTable;
  const double ta = run.f.T(t.X1[r], t.Y1[r]), tb = run.f.T(t.X2[r], t.Y2[r]);
  return lowBound > std::min(ta, tb) + 0.01 && highBound < std::max(ta, tb) - 0.0001;
}

// The crossing of a row's line with the across distance u, as an along coordinate.
bool AlongAt(const Run& run, int32_t r, double u, double& q) {
  const auto& t = ElementTable;
  const double ra = run.f.R(t.X1[r], t.Y1[r]), ta = run.f.T(t.X1[r], t.Y1[r]);
  const double rb = run.f.R(t.X2[r], t.Y2[r]), tb = run.f.T(t.X2[r], t.Y2[r]);
  if (std::fabs(tb - ta) < 1e-9) return false;
  q = ra + (u - ta) * (rb - ra) / (tb - ta);
  return true;
}

// The ends of one piece while its end treatments run.
struct Ends {
  bool hasHigh = false, hasLow = false;
  double K = 0, U = 0, L = 0, V = 0;
  int gh = 0, gl = 0;
  int32_t lh = 0, ll = 0;
  int32_t flagH = 0, flagL = 0;
};

bool NeighbourShares(const Run& run, int32_t line, double u, double v) {
  const auto& t = ElementTable;
  bool found = false;
  const double ang = t.Angle[line];
  const double ux = CosDeg(ang), uy = -SinDeg(ang);
  WalkPlanAndZone([&](int32_t r) {
    if (!IsFaceLine(r) || t.Owner[r] == run.M || std::fabs(Fold(t.Angle[r] - ang)) >= 0.001) return true;
    const double off = std::fabs((t.X1[r] - t.X1[line]) * uy - (t.Y1[r] - t.Y1[line]) * ux);
    if (off >= 0.001) return true;
    const double ta = run.f.T(t.X1[r], t.Y1[r]), tb = run.f.T(t.X2[r], t.Y2[r]);
    if (v > std::min(ta, tb) + 0.01 && u < std::max(ta, tb) - 0.0001) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

void EndTreatments(const Run& run, const Section& e, Ends& x) {
  const auto& t = ElementTable;
  bool settledH = !x.hasHigh, settledL = !x.hasLow;
  // Neighbouring face sharing the hip or valley line.
  if (!settledH && std::fabs(x.U - x.K) > 0.001 && NeighbourShares(run, x.lh, e.u, e.v)) {
    if (x.gh == 1) x.U = x.K;
    else x.K = x.U;
    settledH = true, x.flagH = 1;
  }
  if (!settledL && std::fabs(x.V - x.L) > 0.001 && NeighbourShares(run, x.ll, e.u, e.v)) {
    if (x.gl == 1) x.V = x.L;
    else x.L = x.V;
    settledL = true, x.flagL = 1;
  }
  auto members = [&](int32_t kind, auto&& fn) {
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (h > 2 && t.Kind[h] == kind && IsLiveState(t.State[h]) && IsMemberHead(h) && t.Owner[h] == run.M) fn(h);
      return true;
    });
  };
  // Gable rafters.
  const bool openH = !settledH && std::fabs(x.U - x.K) > 0.001, openL = !settledL && std::fabs(x.V - x.L) > 0.001;
  if (openH || openL) {
    double W = x.K - 1, X = x.L + 1;
    members(152, [&](int32_t h) {
      double q = 0;
      if (openH && Covers(run, h + 2, e.u, e.u) && AlongAt(run, h + 2, e.u, q) && q > x.K - 1 && q < x.K)
        W = std::max(W, q);
      if (openL && Covers(run, h, e.u, e.u) && AlongAt(run, h, e.u, q) && q > x.L && q < x.L + 1) X = std::min(X, q);
    });
    if (openH && W > x.K - 1 + 0.0001) {
      const double d = W + run.e - x.K;
      x.K += d, x.U += d;
    }
    if (openL && X < x.L + 1 - 0.0001) {
      const double d = X - run.e - x.L;
      x.L += d, x.V += d;
    }
    if (openH && std::fabs(x.U - x.K) > 0.001) settledH = true;
    if (openL && std::fabs(x.V - x.L) > 0.001) settledL = true;
  }
  // Rafters.
  if (!settledH || !settledL) {
    double W = x.K - 1, X = x.L + 1;
    members(10, [&](int32_t h) {
      if (!Covers(run, h + 2, e.u, e.u)) return;
      const double qh = run.f.R(t.X1[h + 2], t.Y1[h + 2]);
      if (!settledH && qh > x.K - 1 && qh < x.K + 0.01) W = std::max(W, qh);
      const double ql = run.f.R(t.X1[h], t.Y1[h]);
      if (!settledL && ql > x.L - 0.01 && ql < x.L + 1) X = std::min(X, ql);
    });
    if (!settledH && W > x.K - 1 + 0.0001) x.K = x.U = W + run.e;
    if (!settledL && X < x.L + 1 - 0.0001) x.L = x.V = X - run.e;
  }
}

PurlinPiece ToPiece(const Ends& x) {
  PurlinPiece p;
  p.HighNear = x.K, p.HighFar = x.U, p.LowFar = x.V, p.LowNear = x.L;
  p.HighNeighbour = x.flagH, p.LowNeighbour = x.flagL;
  return p;
}

// An eaves segment of the face: an outer-wall line of the chain across the mark direction.
struct Segment {
  int32_t row = 0;
  double G = 0, H = 0;
};

std::vector<Segment> EavesSegments(const Run& run) {
  const auto& t = ElementTable;
  std::vector<Segment> out;
  for (int32_t f : run.eaves) {
    if (t.Owner[f] != run.M) continue;
    const double d = Fold(t.Angle[f] - run.f.a);
    if (std::fabs(std::fabs(d) - 90) >= 0.001) continue;  // +-90 and +-270 alike
    float dir = 0;
    const int32_t keep = CurrentOverlay;
    CurrentOverlay = 2;
    WalkConnectedLines(f, dir);
    CurrentOverlay = keep;
    if (std::fabs(Fold(dir - run.f.a)) >= 0.001) continue;
    out.push_back({f, run.f.R(t.X1[f], t.Y1[f]), run.f.R(t.X2[f], t.Y2[f])});
  }
  return out;
}

std::vector<PurlinPiece> Pieces(const Run& run, const Section& e, int32_t param) {
  const auto& t = ElementTable;
  std::vector<PurlinPiece> pieces;
  std::vector<Crossing> cs;
  for (const FaceLine& k : run.lines) {
    Crossing c = Cross(run, k, e.u, e.v);
    if (c.hit) cs.push_back(c);
  }
  const std::vector<Segment> segs = EavesSegments(run);
  const bool perSegment = std::fabs(e.tau) > 0.01 || param == 30;
  if (perSegment) {
    for (const Segment& s : segs) {
      if (std::fabs(run.f.T(t.X1[s.row], t.Y1[s.row]) - e.o) >= 0.001) continue;
      Ends x;
      x.K = x.U = std::max(s.G, s.H);
      x.L = x.V = std::min(s.G, s.H);
      const double mid = (s.G + s.H) / 2;
      const Crossing* hw = nullptr;
      const Crossing* lw = nullptr;
      for (const Crossing& c : cs) {
        const bool slanted = std::fabs(c.pv - c.pu) > 0.001;
        if (c.high) {
          if (((slanted && c.c > mid) || c.c > s.G - 0.01) && (!hw || c.c < hw->c)) hw = &c;
        } else if (((slanted && c.c < mid) || c.c < s.H + 0.01) && (!lw || c.c > lw->c)) {
          lw = &c;
        }
      }
      if (hw) x.hasHigh = true, x.K = hw->pu, x.U = hw->pv, x.lh = hw->row, x.gh = hw->g;
      if (lw) x.hasLow = true, x.L = lw->pu, x.V = lw->pv, x.ll = lw->row, x.gl = lw->g;
      if (hw || lw) EndTreatments(run, e, x);
      pieces.push_back(ToPiece(x));
    }
  } else {
    const Crossing* hw = nullptr;
    const Crossing* lw = nullptr;
    for (const Crossing& c : cs) {
      if (c.high) {
        if (!hw || c.c > hw->c) hw = &c;
      } else if (!lw || c.c < lw->c) {
        lw = &c;
      }
    }
    if (hw && lw) {
      Ends x;
      x.hasHigh = x.hasLow = true;
      x.K = hw->pu, x.U = hw->pv, x.lh = hw->row, x.gh = hw->g;
      x.L = lw->pu, x.V = lw->pv, x.ll = lw->row, x.gl = lw->g;
      EndTreatments(run, e, x);
      pieces.push_back(ToPiece(x));
    }
  }
  const int32_t own = run.wall;
  auto ownExtent = [&] {
    PurlinPiece p;
    const double a = run.f.R(t.X1[own], t.Y1[own]), b = run.f.R(t.X2[own], t.Y2[own]);
    p.HighNear = p.HighFar = std::max(a, b);
    p.LowNear = p.LowFar = std::min(a, b);
    return p;
  };
  if (pieces.empty()) {
    if (param == 30) {
      for (const Segment& s : segs) {
        if (std::fabs(run.f.T(t.X1[s.row], t.Y1[s.row]) - e.o) >= 0.001) continue;
        PurlinPiece p;
        p.HighNear = p.HighFar = std::max(s.G, s.H);
        p.LowNear = p.LowFar = std::min(s.G, s.H);
        pieces.push_back(p);
      }
    } else if (t.IsRef(own)) {
      PurlinPiece p = ownExtent();
      for (const Segment& s : segs) {
        const double lo = std::min(s.G, s.H), hi = std::max(s.G, s.H);
        if (lo < p.LowFar) p.LowFar = p.LowNear = lo;
        if (hi > p.HighNear) p.HighNear = p.HighFar = hi;
      }
      pieces.push_back(p);
    }
  }
  if ((pieces.empty() || pieces[0].LowFar > pieces[0].HighNear - 0.1) && t.IsRef(own)) pieces.assign(1, ownExtent());
  // Pieces that overlap, touch or lie less than 0.05 apart become one.
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      PurlinPiece& a = pieces[i];
      PurlinPiece& b = pieces[j];
      if (!a.Live || !b.Live) continue;
      const double l = a.HighNear - a.LowFar, lo = std::min(0.0, l), hi = std::max(0.0, l);
      const double j1 = b.LowFar - a.LowFar, j2 = b.HighNear - a.LowFar;
      const double jmin = std::min(j1, j2), jmax = std::max(j1, j2);
      if (!(lo < jmax + 0.05 && hi > jmin - 0.05)) continue;
      if (lo < jmin + 0.001 && hi > jmax - 0.001) {
        b.Live = false;
      } else if (jmin < lo + 0.001 && jmax > hi - 0.001) {
        a = PurlinPiece{b.HighNear, b.HighFar, b.LowFar, b.LowNear, b.HighNeighbour, b.LowNeighbour, true};
        b.Live = false;
      } else {
        if (hi > jmax - 0.001) a.LowFar = b.LowFar, a.LowNear = b.LowNear, a.LowNeighbour = b.LowNeighbour, b.Live = false;
        if (lo < jmin - 0.001) {
          a.HighNear = b.HighNear, a.HighFar = b.HighFar, a.HighNeighbour = b.HighNeighbour, b.Live = false;
        }
      }
    }
  }
  return pieces;
}

// The frame values of a plan member.
struct MemberLook {
  MemberFrameArgs f;
  bool ok = false;
};

MemberLook Look(int32_t h) {
  MemberLook m;
  m.f.Row = h;
  const int32_t saved19 = WorkLong19, saved21 = WorkLong21;
  GetMemberFrame(m.f);
  WorkLong19 = saved19, WorkLong21 = saved21;
  m.ok = m.f.Status != ElementTable.Capacity - 10;
  return m;
}

bool MatchesKind(int32_t T, int32_t param, int32_t subCode) {
  const int32_t k = ElementTable.Kind[T];
  return k == param || (k == 70 && (param == 270 || param == 271)) || (k == 60 && param == 272 && subCode == 1) ||
         (k == 60 && param == 273 && subCode == 8);
}

// True when the element E already stands in the plan as a member of the mark.
bool Present(const Run& run, int32_t E, const Section& e) {
  const auto& t = ElementTable;
  const int32_t param = t.Param[E];
  bool found = false;
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.001; };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t T) {
    if (T < 7 || !IsMemberHead(T) || !IsLiveState(t.State[T]) || t.Owner[T] != run.M) return true;
    if (!MatchesKind(T, param, t.SubCode[E])) return true;
    // Along the eaves, in either direction of the wall line.
    if (!Parallel(t.Angle[T], run.wallAngle, 0.002)) return true;
    const MemberLook m = Look(T);
    if (!m.ok) return true;
    const double ts = run.f.T(t.X1[T], t.Y1[T]), tc = run.f.T(m.f.B1X, m.f.B1Y);
    if (!((near(ts, e.u) && near(tc, e.v)) || (near(ts, e.v) && near(tc, e.u)))) return true;
    if (!near(m.f.Height, e.h) || !near(m.f.Width, e.w)) return true;
    const double top = std::max(e.levelP, e.levelQ);
    bool level = false;
    if (t.Kind[T - 6] == 271) {
      level = near(std::max<double>(m.f.A0Z, CutPoint.Y1), top) &&
              (near(run.f.T(m.f.C0X, m.f.C0Y), e.dR) || near(run.f.T(m.f.C1X, m.f.C1Y), e.dR) ||
               near(run.f.T(m.f.D0X, m.f.D0Y), e.dR) || near(run.f.T(m.f.D1X, m.f.D1Y), e.dR));
    } else if (E > 3 && std::fabs(t.Z2[E - 3]) < 0.001) {
      level = near(m.f.A0Z, e.levelQ);
    } else if (t.IsRef(T + 6)) {
      level = near(std::max(t.Z1[T], t.Z1[T + 2]), top) &&
              (near(run.f.T(t.X1[T + 4], t.Y1[T + 4]), e.dR) || near(run.f.T(t.X1[T + 6], t.Y1[T + 6]), e.dR));
    }
    if (level) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

void CloseMemberRows() {
  auto& t = ElementTable;
  if (t.Count < 1) return;
  t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
}

// Trims the new member n and the purlin D of the neighbouring face against each other at H.
void TrimPair(int32_t n, int32_t D, double hx, double hy, double lowX, double lowY, bool metStart) {
  auto& t = ElementTable;
  auto crossing = [&](int32_t axis, int32_t line, double& x, double& y) {
    int32_t parallel = 0;
    IntersectLinesByAngle(t.X1[axis], t.Y1[axis], t.Angle[axis], t.X1[line], t.Y1[line], t.Angle[line], parallel, y,
                          x);
    return parallel == 0;
  };
  auto farther = [&](int32_t axis, int32_t a, int32_t b, double fromX, double fromY) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    const bool okA = crossing(axis, a, ax, ay), okB = crossing(axis, b, bx, by);
    if (okA && (!okB || std::hypot(ax - fromX, ay - fromY) > std::hypot(bx - fromX, by - fromY))) return a;
    return b;
  };
  auto trim = [&](int32_t member, int32_t target, double px, double py) {
    if (RecordList.C.size() < 2) NextRecordListSlot();
    RecordList.C[1] = member;
    WorkLong5 = target;
    PickDX = static_cast<float>(px), PickDY = static_cast<float>(py);
    float ax = 0, ay = 0, bx = 0, by = 0, aux = 0;
    int32_t status = 0, auxRow = 0, row = member, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, auxRow, row, aux, mode);
  };
  const double dEndX = metStart ? t.X1[D] : t.X2[D], dEndY = metStart ? t.Y1[D] : t.Y2[D];
  const double otherX = metStart ? t.X2[D] : t.X1[D], otherY = metStart ? t.Y2[D] : t.Y1[D];
  trim(n, farther(n, D, D + 2, lowX, lowY), hx, hy);
  if (!IsMemberHead(n) || !IsMemberHead(D)) return;
  trim(D, farther(D, n, n + 2, otherX, otherY), dEndX, dEndY);
}

void HipTrim(int32_t n, double hx, double hy, double lowX, double lowY) {
  const auto& t = ElementTable;
  std::vector<std::pair<int32_t, bool>> pairs;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t D) {
    if (D == n || D < 7 || !IsMemberHead(D) || !IsLiveState(t.State[D])) return true;
    if (t.Kind[D] != 20 && t.Kind[D] != 30 && t.Kind[D] != 50) return true;
    const double d = Fold(t.Angle[n] - t.Angle[D]);
    if (std::fabs(d) <= 1 || std::fabs(std::fabs(d) - 180) <= 1) return true;
    if (std::fabs(t.Z2[n - 3]) >= 0.001 || std::fabs(t.Z2[D - 3]) >= 0.001) return true;
    if (!(t.Z1[n] > t.Z1[D + 4] - 0.0001 && t.Z1[D] + 0.0001 > t.Z1[n + 4])) return true;
    if (std::hypot(hx - t.X1[D], hy - t.Y1[D]) < 0.5) pairs.push_back({D, true});
    if (std::hypot(hx - t.X2[D], hy - t.Y2[D]) < 0.5) pairs.push_back({D, false});
    return true;
  });
  for (const auto& [D, start] : pairs) {
    if (!IsMemberHead(n)) return;
    TrimPair(n, D, hx, hy, lowX, lowY, start);
  }
}

struct Built {
  int32_t head = 0;
  double hx = 0, hy = 0, lx = 0, ly = 0;
};

// A plain upright rectangle: the member straight from the plan corners.
Built BuildPlain(const Run& run, int32_t E, const Section& e, const PurlinPiece& p, int32_t param) {
  const auto& t = ElementTable;
  Built b;
  double hnx, hny, hfx, hfy, lfx, lfy, lnx, lny;
  run.f.At(p.HighNear, e.u, hnx, hny);
  run.f.At(p.HighFar, e.v, hfx, hfy);
  run.f.At(p.LowFar, e.v, lfx, lfy);
  run.f.At(p.LowNear, e.u, lnx, lny);
  const float level = -t.Y2[E];
  const auto f = [](double v) { return static_cast<float>(v); };
  WorkLong19 = WorkLong21 = 0;
  CreateMemberArgs m;
  m.X1 = f(hnx), m.Y1 = f(hny), m.Z1 = level, m.X2 = f(lnx), m.Y2 = f(lny), m.Z2 = level;
  m.Category = MemberKindOf(param), m.CodeValue = StyleOf(param);
  m.Width = f(std::fabs(e.v - e.u)), m.Height = std::fabs(t.Y1[E] - t.Y1[E + 1]);
  m.X3 = f(lfx), m.Y3 = f(lfy), m.X4 = f(hfx), m.Y4 = f(hfy);
  m.X5 = f(hnx), m.Y5 = f(hny), m.X6 = f(lnx), m.Y6 = f(lny);
  m.X7 = f(lfx), m.Y7 = f(lfy), m.X8 = f(hfx), m.Y8 = f(hfy);
  CreateMember(m);
  b.head = m.Result;
  b.hx = hnx, b.hy = hny, b.lx = lfx, b.ly = lfy;
  return b;
}

// Any other section: the member from its normalised rectangle, then cut back to the true outline.
Built BuildGeneral(const Run& run, int32_t E, Section e, const PurlinPiece& p, int32_t param) {
  const auto& t = ElementTable;
  Built b;
  if (e.s == -1) {
    std::swap(e.A, e.D), std::swap(e.B, e.C);
    for (Pt* q : {&e.A, &e.B, &e.C, &e.D, &e.S, &e.T}) q->x = e.b - q->x;
  } else {
    for (Pt* q : {&e.A, &e.B, &e.C, &e.D, &e.S, &e.T}) q->x = q->x - e.b;
  }
  const double theta = SegmentAngle(e.A.x, e.A.y, e.B.x, e.B.y);
  const Pt dir{CosDeg(theta), -SinDeg(theta)}, nrm{SinDeg(theta), CosDeg(theta)};
  auto proj = [&](const Pt& q) { return (q.x - e.A.x) * dir.x + (q.y - e.A.y) * dir.y; };
  const double pB = proj(e.B), pC = proj(e.C), pD = proj(e.D);
  const double p3 = e.hasS ? proj(e.S) : 0, p13 = e.hasT ? proj(e.T) : 0;
  double hi = std::max(pB, pC), lo = std::min(0.0, pD);
  if (e.hasS) hi = std::max(hi, p3);
  if (e.hasT) lo = std::min(lo, p13);
  double bb = hi - lo;
  const double bj = (e.D.x - e.A.x) * nrm.x + (e.D.y - e.A.y) * nrm.y;
  const double n = E > 1 ? t.Z2[E - 1] : 0;
  if (n >= 0.001) {
    if (std::fabs(bb - n) > 0.0005) bb = n + 0.02 * VbRound((bb - n + 0.009) / 0.02);
    else bb = n;
  }
  Pt ref;
  if ((e.hasS || std::fabs(pC - pB) > 0.0001) && (!e.hasT && std::fabs(pD) < 0.0001))
    ref = {e.A.x + bb * dir.x, e.A.y + bb * dir.y};
  else
    ref = {e.B.x + (hi - pB) * dir.x, e.B.y + (hi - pB) * dir.y};
  const Pt depth{ref.x + bj * nrm.x, ref.y + bj * nrm.y};
  const Pt baseEnd{ref.x - bb * dir.x, ref.y - bb * dir.y};
  const Pt opposite{baseEnd.x + bj * nrm.x, baseEnd.y + bj * nrm.y};
  struct P3 {
    double x, y, z;
  };
  auto at = [&](const Pt& q, double r) {
    P3 o{};
    run.f.At(r, q.x, o.x, o.y);
    o.z = -q.y;
    return o;
  };
  const double K = p.HighNear, V = p.LowFar;
  const P3 s0 = at(ref, K), s1 = at(ref, V), be = at(baseEnd, K);
  const auto f = [](double v) { return static_cast<float>(v); };
  OpPoint1X = f(s0.x), OpPoint1Y = f(s0.y), OpPoint1Z = f(s0.z);
  OpPoint2X = f(s1.x), OpPoint2Y = f(s1.y), OpPoint2Z = f(s1.z);
  OpPoint3X = f(be.x), OpPoint3Y = f(be.y), OpPoint3Z = f(be.z);
  OpArg2 = OpArg3 = f(-depth.y);
  OpArg4 = OpArg5 = f(-baseEnd.y);
  OpArg6 = OpArg7 = f(-ref.y);
  CreateMemberArgs m;
  m.X1 = f(s0.x), m.Y1 = f(s0.y), m.Z1 = f(s0.z), m.X2 = f(s1.x), m.Y2 = f(s1.y), m.Z2 = f(s1.z);
  m.Category = MemberKindOf(param), m.CodeValue = StyleOf(param);
  m.Width = f(bj), m.Height = f(bb), m.Storey = UpperStoreyCount;
  const P3 dV = at(depth, V), dK = at(depth, K), bK = at(baseEnd, K), bV = at(baseEnd, V);
  if (theta < 90) {
    const P3 pts[6] = {dV, dK, bK, bV, s1, s0};
    float* xs[6][2] = {{&m.X3, &m.Y3}, {&m.X4, &m.Y4}, {&m.X5, &m.Y5}, {&m.X6, &m.Y6}, {&m.X7, &m.Y7}, {&m.X8, &m.Y8}};
    for (int i = 0; i < 6; ++i) *xs[i][0] = f(pts[i].x), *xs[i][1] = f(pts[i].y);
  } else {
    const P3 oV = at(opposite, V), oK = at(opposite, K);
    const P3 pts[6] = {dV, dK, dK, dV, oV, oK};
    float* xs[6][2] = {{&m.X3, &m.Y3}, {&m.X4, &m.Y4}, {&m.X5, &m.Y5}, {&m.X6, &m.Y6}, {&m.X7, &m.Y7}, {&m.X8, &m.Y8}};
    for (int i = 0; i < 6; ++i) *xs[i][0] = f(pts[i].x), *xs[i][1] = f(pts[i].y);
  }
  m.Result = Create3DMode;
  WorkLong19 = WorkLong21 = 0;
  CreateMember(m);
  b.head = m.Result;
  b.hx = s0.x, b.hy = s0.y;
  b.lx = dV.x, b.ly = dV.y;
  if (b.head < 11 || b.head >= t.Capacity - 10 || !IsMemberHead(b.head)) return b;
  const int32_t h = b.head;
  int32_t tail = h + 7;
  auto cut = [&](const P3& a, const P3& c, const P3& d, const P3& q) {
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    int32_t flag = MemberCutState;
    MemberSubRowOps(h, a.x, a.y, a.z, c.x, c.y, c.z, d.x, d.y, d.z, q.x, q.y, q.z, v1, v2, v3, v4, v5, flag, 1, tail);
  };
  // End cuts.
  cut(at(ref, K), at(depth, K), at(baseEnd, K), at(ref, K + 10));
  cut(at(ref, V), at(depth, V), at(baseEnd, V), at(ref, V - 10));
  // Side cuts back to the element's true outline.
  const Pt guide{ref.x + 10 * dir.x, ref.y + 10 * dir.y};
  bool any = false;
  auto side = [&](const Pt& a, const Pt& c) {
    cut(at(a, K), at(a, V), at(c, V), at(guide, V));
    b.hx = at(a, K).x, b.hy = at(a, K).y, b.lx = at(c, V).x, b.ly = at(c, V).y;
    any = true;
  };
  if (e.hasS) {
    if (std::fabs(p3 - pB) > 0.0001) side(e.B, e.S);
    if (std::fabs(p3 - pC) > 0.0001) side(e.C, e.S);
  } else if (std::fabs(pC - pB) > 0.0001) {
    side(e.B, e.C);
  }
  if (e.hasT) {
    if (std::fabs(p13) > 0.0001) side(e.A, e.T);
    if (std::fabs(p13 - pD) > 0.0001) side(e.D, e.T);
  } else if (std::fabs(pD) > 0.0001) {
    side(e.A, e.D);
  }
  (void)any;
  CollectMemberParts(h, 10, 0, tail);
  OpArg1 = 1;
  CollectMemberParts(h, 0, 0, tail);
  return b;
}

bool PlainRectangle(const Section& e) {
  return std::fabs(90 - SegmentAngle(e.A.x, e.A.y, e.B.x, e.B.y)) < 0.01 && !e.hasS && !e.hasT &&
         std::fabs(e.D.y - e.A.y) < 0.001 && std::fabs(e.C.y - e.B.y) < 0.001;
}

void ReadInElement(const Run& run, int32_t E, float& a) {
  auto& t = ElementTable;
  Section e;
  if (!ReadSection(E, run.M, e)) return;
  const int32_t param = t.Param[E];
  a = static_cast<float>(param);
  PurlinPieces = Pieces(run, e, param);
  const int32_t savedStorey = CurrentStorey;
  CurrentStorey = UpperStoreyCount;
  for (const PurlinPiece& p : PurlinPieces) {
    if (!p.Live) continue;
    if (!ReadSection(E, run.M, e)) break;
    const Built b = PlainRectangle(e) ? BuildPlain(run, E, e, p, param) : BuildGeneral(run, E, e, p, param);
    // A refused member leaves a failure marker, not a row: nothing below may address it.
    if (b.head < 11 || b.head >= t.Capacity - 10 || !IsMemberHead(b.head)) continue;
    PurlinMembersCreated.push_back(b.head);
    if (param == 271) t.Owner[b.head - 2] = 70;
    CloseMemberRows();
    if (p.HighNeighbour == 1) HipTrim(b.head, b.hx, b.hy, b.lx, b.ly);
  }
  CurrentStorey = savedStorey;
}

// Event 4 on mark CurrentRefRecord.
void ReadInMark(float& a) {
  const auto& t = ElementTable;
  const int32_t M = CurrentRefRecord;
  PurlinElementsFound.clear();
  PurlinPieces.clear();
  // The label switches of the trim (dimensioning, moving the dimension) off for the read-in.
  TrimOptionChosen[2] = TrimOptionChosen[3] = 0;
  if (M < 1 || !t.IsRef(M + 3) || t.Kind[M] != MarkKind) return;
  // The first mark of a skew pair: its purlins come with the second mark.
  bool first = false;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t R) {
    if (R > 3 && t.Kind[R] == MarkKind && t.State[R] > 0 && t.Kind[R - 1] == MarkKind && RowOf(t.Z1[R - 1]) == M) {
      first = true;
      return false;
    }
    return true;
  });
  if (first) return;
  const int32_t overlay = RowOf(t.Z1[M]);
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  int32_t owner = M;
  const int32_t tail = OverlayTable.MemberChainTail[overlay];
  if (tail > 2 && t.Kind[tail - 2] >= 101 && t.Kind[tail - 2] <= 106 && t.Param[M + 3] > 0) owner = t.Param[M + 3];
  Run run;
  run.M = M;
  run.wall = RowOf(t.Z2[M]);
  run.f.mx = t.X1[M], run.f.my = -t.Y1[M], run.f.a = t.Angle[M];
  run.f.ca = CosDeg(run.f.a), run.f.sa = SinDeg(run.f.a);
  run.wallAngle = t.IsRef(run.wall) ? t.Angle[run.wall] : 0;
  std::vector<int32_t> elements;
  WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], [&](int32_t r) {
    if (t.Owner[r] == owner && t.Kind[r] == ElementHeadKind && t.State[r] >= -2 && IsElementCode(t.Param[r]))
      elements.push_back(r);
    return true;
  });
  if (elements.empty()) return;
  // The eaves chain, then the face lines of the mark.
  if (t.IsRef(run.wall)) {
    float angle = 0;
    const int32_t keep = CurrentOverlay;
    CurrentOverlay = 2;
    FaceCount = 0;
    WalkConnectedLines(run.wall, angle);
    CurrentOverlay = keep;
    run.eaves.assign(SurfaceIndex.begin() + 1, SurfaceIndex.begin() + 1 + std::max(FaceCount, 0));
  }
  WalkPlanAndZone([&](int32_t r) {
    if (IsFaceLine(r) && t.Owner[r] == M && t.Ref[r] < 30 && !Parallel(t.Angle[r], run.wallAngle, 0.001) &&
        run.lines.size() < FaceLineLimit &&
        std::none_of(run.lines.begin(), run.lines.end(), [&](const FaceLine& k) { return k.row == r; }))
      run.lines.push_back({r, 0});
    return true;
  });
  FaceLineFlags(run);
  for (int32_t E : elements) {
    Section e;
    if (!ReadSection(E, M, e) || Present(run, E, e)) continue;
    PurlinElementsFound.push_back(E);
  }
  FoundRecordCount = 0;
  for (size_t i = 0; i < PurlinElementsFound.size() && i < FoundLimit; ++i)
    FoundRecords[++FoundRecordCount] = PurlinElementsFound[i];
  if (PurlinElementsFound.empty()) return;
  // The second mark of a skew pair builds each member between the two profiles.
  if (M >= 3 && t.Kind[M - 1] == MarkKind) {
    const int32_t kept = CurrentRefRecord;
    CurrentRefRecord = M;
    int32_t count = FoundRecordCount, mode = 6;
    float h = 0, x = 0, y = 0;
    ProfileMarkGeometryOps(count, h, x, y, mode);
    CurrentRefRecord = kept;
    return;
  }
  run.e = SettingsMatrix(4, 8) > 0 ? SettingsMatrix(4, 8) : 0;
  // Every missing element is read in, also beyond the 169 that FoundRecords holds.
  for (int32_t E : PurlinElementsFound) ReadInElement(run, E, a);
}

// Event 1: the panel and the checks of the active mark and the storey.
void SetUp() {
  const auto& t = ElementTable;
  ToolPanelState = 0;
  WindowMode = 10;
  up::DrawPurlinPanel();
  if (CurrentRefRecord < 1) {
    platform::MsgBox(UiText[448], platform::MbWarning, UiText[3119]);
    return;
  }
  PickedX = t.X1[CurrentRefRecord];
  PickedY = -t.Y1[CurrentRefRecord];
  DrawDirectionMarker(14, t.Angle[CurrentRefRecord]);
  ClickLock = 1;
  if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) return;
  bool missing = false;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t m) {
    if (t.Kind[m] != MarkKind || t.State[m] <= 0) return true;
    bool has = false;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.State[r] > 0 && t.Owner[r] == m) has = true;
      return !has;
    });
    missing = !has;
    return has;
  });
  if (!missing) return;
  if (platform::MsgBox(UiText[449], platform::MbOkCancel, UiText[3120]) == platform::MbResultCancel) {
    RoofPlanTool = 0;
    WindowMode = 0;
    up::LeaveRoofPlanTool();
  }
}

}  // namespace purlin_read_in

void xtoolgrnr11(int32_t& event, int32_t& input, float& a, float& b) {
  using namespace purlin_read_in;
  (void)input, (void)b;
  switch (event) {
    case 1: SetUp(); break;
    case 2:
      if (WindowMode != 10) break;
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      ReadInMark(a);
      RedrawCurrentView();
      break;
    case 3: {
      WorkLong7 = 0;
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      const int32_t keep = CurrentRefRecord;
      if (OverlayTable.LineChainLast[1] == 0) break;
      std::vector<int32_t> marks;
      const auto& t = ElementTable;
      WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
        if (t.Kind[r] == MarkKind && IsLiveState(t.State[r])) marks.push_back(r);
        return true;
      });
      for (int32_t m : marks) {
        CurrentRefRecord = m;
        ReadInMark(a);
      }
      CurrentRefRecord = keep;
      RedrawCurrentView();
      break;
    }
    case 4: ReadInMark(a); break;
    default: break;
  }
}

void ReadInPurlins(int32_t mark) {
  const int32_t keep = CurrentRefRecord;
  CurrentRefRecord = mark;
  int32_t event = 4, input = 0;
  float a = 0, b = 0;
  xtoolgrnr11(event, input, a, b);
  CurrentRefRecord = keep;
}

void ResetPurlinReadInState() {
  PurlinElementsFound.clear();
  PurlinPieces.clear();
  PurlinMembersCreated.clear();
}

}  // namespace vovida
