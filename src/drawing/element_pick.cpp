#include "drawing/element_pick.h"

#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/upcalls.h"
#include "base/param_block.h"
#include "state/project_state.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/gl_vertex.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace element_pick {

constexpr float NoHit = 1000.0f;

struct PointSlot {
  float D = NoHit, X = 0, Y = 0;
  int32_t Row = 0;
};
struct LineSlot {
  float D = NoHit;
  int32_t Row = 0;
};

// The state of one pick: the pointer, the tolerance and the two best points and lines.
struct Scan {
  double x = 0, y = 0, tol = 0;
  PointSlot p[2];
  LineSlot l[2];
  bool hover = false;
};

const ElementTableColumns& T() { return ElementTable; }

int32_t KindOf(int32_t r) { return T().IsRow(r) ? T().Kind[r] : 0; }
int32_t OwnerOf(int32_t r) { return T().IsRow(r) ? T().Owner[r] : 0; }

bool IsCircle(int32_t r) { return r > 0 && KindOf(r) == 116; }

// KeepNearestTwoHits: the two nearest point candidates; a point already kept (within 0.0001 in x
// and y) keeps its first row, and an equal distance does not displace a kept point.
void KeepNearestTwoHits(Scan& s, double d, double x, double y, int32_t row) {
  for (const PointSlot& k : s.p) {
    if (k.D < NoHit && std::fabs(k.X - x) < 0.0001 && std::fabs(k.Y - y) < 0.0001) return;
  }
  if (d < s.p[1].D) {
    s.p[1] = {static_cast<float>(d), static_cast<float>(x), static_cast<float>(y), row};
    if (s.p[1].D < s.p[0].D) std::swap(s.p[0], s.p[1]);
  }
}

void PointCandidate(Scan& s, double x, double y, int32_t row) {
  const double d = PointDistance(s.x, s.y, x, y);
  if (d < s.tol) KeepNearestTwoHits(s, d, x, y, row);
}

bool Tied(int32_t c, float dc, const LineSlot& b) {
  if (b.Row <= 0) return false;
  return std::fabs(T().Angle[c] - T().Angle[b.Row]) < 0.001 && std::fabs(dc - b.D) < 0.001;
}

// The row's owner is a row of kind 112 (a row of the element table's model range).
bool OwnedBy112(int32_t r) {
  const int32_t o = OwnerOf(r);
  return r > 0 && o > 0 && o < T().Count - 1 && KindOf(o) == 112;
}

// The owner of a row, for an edge row the owner of its head.
int32_t HeadOwner(int32_t r) {
  if (r <= 0) return 0;
  const int32_t k = KindOf(r);
  if (k < 0 && T().IsRow(r + k)) return OwnerOf(r + k);
  return OwnerOf(r);
}

bool OwnedByRef(int32_t r) { return r > 0 && CurrentRefRecord != 0 && HeadOwner(r) == CurrentRefRecord; }

// The pointer's last release point lies inside the face outline of row c (kind 117).
bool MouseInsideFace(int32_t c) {
  CollectPolygonFromRows(c, 117, 117, 117, 117, OwnerOf(c), 0, CurrentOverlay);
  std::vector<std::pair<double, double>> poly;
  const int32_t last = FaceCount + 2;
  for (int32_t i = 2; i <= last && i < static_cast<int32_t>(RoofFaceValues.A.size()); ++i) {
    const double px = RoofFaceValues.A[i], py = RoofFaceValues.B[i];
    if (!poly.empty() && std::fabs(poly.back().first - px) < 0.0001 && std::fabs(poly.back().second - py) < 0.0001)
      continue;
    if (poly.size() < 50000) poly.emplace_back(px, py);
  }
  if (poly.size() < 3) return false;
  const double mx = ViewOriginX + (Mouse3DX - ScreenRefX) / ViewScale;
  const double my = ViewOriginY + (Mouse3DY - ScreenRefY) / ViewScale;
  int crossings = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& a = poly[i];
    const auto& b = poly[(i + 1) % poly.size()];
    if ((a.second > my + 0.0001) != (b.second > my + 0.0001)) {
      const double xc = a.first + (my - a.second) * (b.first - a.first) / (b.second - a.second);
      if (mx < xc) ++crossings;
    }
  }
  return crossings % 2 == 1;
}

// The filter head of a row: the member it belongs to, 0 when none.
int32_t FilterHead(int32_t r) {
  if (r <= 0) return 0;
  const int32_t k = KindOf(r);
  if (k < 0) return r + k;
  if (KindOf(r + 1) == -1) return r;
  if (PickFilter[1] == 4 && r > 6) {
    if (k == 145 && KindOf(r + 1) == 146) return r;
    if (KindOf(r - 1) == 145 && k == 146) return r - 1;
    if (KindOf(r - 2) == 145 && KindOf(r - 1) == 146 && k == 147) return r - 2;
    if (KindOf(r - 3) == 145 && KindOf(r - 2) == 146 && KindOf(r - 1) == 147 && k == 148) return r - 3;
  }
  return 0;
}

bool KindMatches(int32_t k) {
  if (k == 0) return false;
  for (int i = 2; i <= 5; ++i)
    if (PickFilter[i] == k) return true;
  return false;
}

bool PreferredMode5(int32_t r) {
  if (r <= 0) return false;
  const int32_t o = OwnerOf(r);
  if (PickFilter[2] == 118) return KindOf(r) == 118 && o > 0 && KindOf(o) == 280;
  return o > 1 && KindOf(o) == 279 && KindOf(o - 1) == 272 && T().Param[o - 1] == 50;
}

// PickNearestRecord: ranks a new line candidate c at distance dc against the two best lines.
void PickNearestRecord(Scan& s, double dcIn, int32_t c) {
  const float dc = static_cast<float>(dcIn);
  LineSlot& b1 = s.l[0];
  LineSlot& b2 = s.l[1];
  const double vs = ViewScale;
  // Rule 1: circles rank after every other line.
  if (!IsCircle(c)) {
    if (IsCircle(b1.Row)) {
      b2 = b1;
      b1 = {dc, c};
      return;
    }
    if (IsCircle(b2.Row)) b2 = LineSlot{};
  } else {
    if (b2.Row == 0 || (IsCircle(b2.Row) && b2.D > dc)) b2 = {dc, c};
    const bool c1 = IsCircle(b1.Row), c2 = IsCircle(b2.Row);
    if (b1.Row == 0 || (c1 && c2 && b2.D < b1.D) || (c1 && !c2 && b2.Row != 0) ||
        (!c1 && !c2 && b2.Row != 0 && b2.D < b1.D))
      std::swap(b1, b2);
    return;
  }
  const double P = vs * dc, P1 = vs * b1.D, P2 = vs * b2.D;
  const int16_t mode = PickFilter[1];
  const bool tied1 = Tied(c, dc, b1), tied2 = !tied1 && Tied(c, dc, b2);

  if (mode < 1) {
    const bool profileModes = (WindowMode == 5 || WindowMode == 10) &&
                              (ProfileTool == 1 || ProfileTool == 16 || ProfileTool == 20 || RoofPlanTool == 7);
    const bool planModes = CurrentOverlay == 2 && (WindowMode == 2 || WindowMode == 3);
    // Rule 2.3: a tie with one slot.
    auto tieWith = [&](LineSlot& t) {
      if (WindowMode == 5 || WindowMode == 10) {
        if (KindOf(c) == 2 && KindOf(t.Row) != 2) t.Row = c;
      } else if (planModes) {
        if (OwnedByRef(c) && HeadOwner(t.Row) != CurrentRefRecord) t.Row = c;
      }
    };
    if (tied1) {
      if (OwnedBy112(c) || OwnedBy112(b1.Row)) return;
      if (KindOf(c) == 117 && KindOf(b1.Row) == 117) {
        if (MouseInsideFace(c)) b1.Row = c;
        return;
      }
      tieWith(b1);
      return;
    }
    if (tied2) {
      tieWith(b2);
      return;
    }
    // Rule 2.2: tied with neither.
    if (profileModes) {
      if (!(std::fabs(dc - b2.D) > 0.0001 || KindOf(c) == 2)) return;
      const bool took = (KindOf(c) == 2 && P - P1 < 40) || (dc < b2.D && !(KindOf(b2.Row) == 2 && P - P2 < 40));
      if (!took) return;
      b2 = {dc, c};
      if ((KindOf(c) == 2 && P - P1 < 40) || (dc < b1.D && KindOf(b1.Row) != 2)) std::swap(b1, b2);
      return;
    }
    if (planModes) {
      const bool cRef = OwnedByRef(c);
      if (!(cRef || std::fabs(dc - b2.D) > 0.0001)) return;
      const bool took = (cRef && P - P1 < 40) || (dc < b2.D && !(OwnedByRef(b2.Row) && P - P2 < 40));
      if (!took) return;
      b2 = {dc, c};
      const bool b1Ref = OwnedByRef(b1.Row);
      if (cRef && !b1Ref && P - P1 < 40) {
        std::swap(b1, b2);
      } else if (dc < b1.D - 0.0001) {
        // A line of the current reference within 40 twips of the new one on the screen keeps the
        // best slot: the same band in which a line of the reference wins over a nearer one.
        const bool protect = b1Ref && !cRef && P1 - P < 40;
        if (!protect) std::swap(b1, b2);
      }
      return;
    }
    if (std::fabs(dc - b2.D) > 0.0001 && dc < b2.D) {
      b2 = {dc, c};
      if (b2.D < b1.D) std::swap(b1, b2);
    }
    return;
  }

  if (mode == 5) {
    if (b1.Row == 0) {
      b1 = {dc, c};
      return;
    }
    const bool pc = PreferredMode5(c), pb = PreferredMode5(b1.Row);
    if (PickFilter[2] == 118) {
      if (pc && !pb) return;
    } else {
      if (!pc && pb) return;
    }
    b1 = {dc, c};
    return;
  }

  if (mode != 1 && mode != 2 && mode != 4) return;
  const bool memberMode = mode != 2;
  auto member = [](int32_t r) { return r > 0 && FilterHead(r) > 0; };
  auto matches = [&](int32_t r) {
    if (r <= 0) return false;
    if (memberMode) return member(r) && KindMatches(KindOf(FilterHead(r)));
    return !member(r) && KindMatches(KindOf(r));
  };
  const bool memC = member(c), mC = matches(c);
  if (tied1) {
    const bool memB = member(b1.Row), mB = matches(b1.Row);
    const bool replace = memberMode ? ((memC && !memB) || (memC && memB && mC && !mB))
                                    : ((!memC && memB) || (!memC && !memB && mC && !mB));
    if (replace) b1.Row = c;
    return;
  }
  if (tied2) {
    const bool memB = member(b2.Row), mB = matches(b2.Row);
    const bool sameSort = memberMode ? (memC && memB) : (!memC && !memB);
    // A row of the judged sort against one that is not takes the tied slot as well.
    const bool better = memberMode ? (memC && !memB) : (!memC && memB);
    if ((sameSort && mC && !mB) || better) b2.Row = c;
    return;
  }
  if (P2 < P - 70) return;
  const bool memB2 = member(b2.Row), mB2 = matches(b2.Row);
  bool took;
  if (memberMode)
    took = (memC && (!memB2 || (mC && !mB2) || dc < b2.D)) || (!memC && !memB2 && dc < b2.D);
  else
    took = (!memC && (memB2 || (mC && !mB2) || dc < b2.D)) || (memC && dc < b2.D && (b2.Row == 0 || memB2));
  if (!took) return;
  b2 = {dc, c};
  const double Pn = vs * b2.D;
  if (vs * b1.D < Pn - 70) return;
  const bool memB1 = member(b1.Row), mB1 = matches(b1.Row);
  const bool memN = memC, mN = mC;
  bool swap;
  if (memberMode) {
    if (memN) {
      if (!memB1) swap = true;
      else if (mN && !mB1) swap = true;
      else if (mB1 && !mN) swap = false;
      else swap = b2.D < b1.D;
    } else {
      swap = memB1 ? false : b2.D < b1.D;
    }
  } else {
    if (!memN) {
      if (memB1) swap = true;
      else if (mN && !mB1) swap = true;
      else if (mB1 && !mN) swap = false;
      else swap = b2.D < b1.D;
    } else {
      swap = (b1.Row != 0 && !memB1) ? false : b2.D < b1.D;
    }
  }
  if (swap) std::swap(b1, b2);
}

void AddCandidate(int32_t row, double d) {
  int32_t head = ElementHead(row);
  if (head <= 0) head = row;
  auto& list = Picking.PickCandidates;
  for (int32_t i = 1; i <= Picking.PickCandidateCount; ++i)
    if (list[i].Row == head) return;
  if (Picking.PickCandidateCount < 10) {
    ++Picking.PickCandidateCount;
    list[Picking.PickCandidateCount] = {head, static_cast<float>(d)};
    return;
  }
  for (int32_t i = 10; i >= 1; --i) {
    if (list[i].Distance > d) {
      list[i] = {head, static_cast<float>(d)};
      return;
    }
  }
}

void GridPoint(Scan& s) {
  auto& t = ElementTable;
  if (t.Capacity < 2 || t.Z1[1] != 1) return;
  float& angle = t.Z2[1];
  if (angle > 360.0001f || angle < -360.0001f) angle = 0;
  const double sx = t.Z1[2], sy = t.Z2[2];
  if (!(sx > 0.001 && sy > 0.001)) return;
  bool applies = CurrentOverlay == 2;
  if (!applies && PlanMode == 100 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    const int32_t r = OverlayTable.MemberChainTail[CurrentOverlay] + 6;
    applies = OverlayTable.MemberChainTail[CurrentOverlay] > 0 && t.IsRow(r) && t.Param[r] == 1;
  }
  if (!applies) return;
  const double x0 = t.X1[1], y0 = -t.Y1[1];
  const double ca = CosDeg(angle), sa = SinDeg(angle);
  const double u = ca * (s.x - x0) - sa * (s.y - y0);
  const double v = -sa * (s.x - x0) - ca * (s.y - y0);
  const double i = VbRound(u / sx), j = VbRound(v / sy);
  PointCandidate(s, x0 + ca * sx * i - sa * sy * j, y0 - sa * sx * i - ca * sy * j, 2);
}

void ScanCircle(Scan& s, int32_t r) {
  const auto& t = T();
  const double cx = t.X1[r], cy = t.Y1[r], rad = t.Angle[r];
  const double a1 = t.X2[r], a2 = t.Y2[r];
  if (cx + rad < s.x - s.tol || cx - rad > s.x + s.tol || cy + rad < s.y - s.tol || cy - rad > s.y + s.tol) return;
  if (rad < 0.0001) {
    PointCandidate(s, cx, cy, r);
  } else {
    PointCandidate(s, cx, cy, r);
    const bool full = std::fabs(a1) < 0.0001 && std::fabs(a2 - 360) < 0.0001;
    if (full) {
      if (rad > s.tol) {
        PointCandidate(s, cx + rad, cy, r);
        PointCandidate(s, cx, cy + rad, r);
        PointCandidate(s, cx - rad, cy, r);
        PointCandidate(s, cx, cy - rad, r);
      }
    } else {
      PointCandidate(s, cx + rad * CosDeg(a1), cy - rad * SinDeg(a1), r);
      PointCandidate(s, cx + rad * CosDeg(a2), cy - rad * SinDeg(a2), r);
      const double mid = a1 < a2 ? (a1 + a2) / 2 : (a1 + a2) / 2 + 180;
      PointCandidate(s, cx + rad * CosDeg(mid), cy - rad * SinDeg(mid), r);
    }
  }
  const double diff = std::fabs(PointDistance(cx, cy, s.x, s.y) - rad);
  if (diff >= s.tol) return;
  const bool full = std::fabs(a1) < 0.0001 && std::fabs(a2 - 360) < 0.0001;
  bool on = full;
  if (!full) {
    double ang = SegmentAngle(cx, cy, s.x, s.y);
    if (ang < -0.0001) ang += 360;
    on = a1 < a2 ? (a1 < ang && ang < a2) : ((0 < ang && ang < a2) || (a1 < ang && ang < 360));
  }
  if (on) PickNearestRecord(s, diff, r);
}

bool Skipped(int32_t r) {
  const auto& t = T();
  const int32_t k = t.Kind[r];
  const bool upper = r >= t.Capacity - UpperZoneRows;
  if (k >= 5 && k <= 8 && t.Ref[r] == 21 && !upper) return true;
  if (k == 9 && t.Ref[r] == 21 && upper) return true;
  if (k == 112 || k == 113) return true;
  if (r > 3) {
    const int32_t o = t.Owner[r];
    if (o > 0 && t.IsRow(o) && t.Kind[o] == 280) {
      for (int32_t q = r; q >= r - 4 && q >= 1; --q) {
        if (t.Kind[q] == 121) return t.Z1[q] == 2062;
      }
    }
  }
  return false;
}

void ScanLine(Scan& s, int32_t r) {
  const auto& t = T();
  const double x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
  if (!(x2 > s.x - s.tol)) return;
  if (Skipped(r)) return;
  if (!(x1 < s.x + s.tol)) return;
  const double ylo = std::min(y1, y2), yhi = std::max(y1, y2);
  if (yhi < s.y - s.tol || ylo > s.y + s.tol) return;
  const bool sized = std::fabs(x1 - x2) > 0.0001 || std::fabs(y1 - y2) > 0.0001;
  if (sized && (Picking.PickEndDistanceOn == 1 || Picking.PickEndDistanceOnce != 0)) {
    const double d = ReadLeadingNumber(NormalizeNumberText(std::string_view(Picking.PickEndDistance)));
    const double len = PointDistance(x1, y1, x2, y2);
    if (len > 2 * d - 0.0001) {
      const double b = SegmentAngle(x1, y1, x2, y2);
      const double cb = CosDeg(b), sb = SinDeg(b);
      PointCandidate(s, x1 + d * cb, y1 - d * sb, r);
      PointCandidate(s, x2 - d * cb, y2 + d * sb, r);
    }
  }
  if (sized && (Picking.PickDivisionPoints == 1 || Picking.PickDivisionPointOnce != 0)) {
    const int32_t n = Picking.PickDivisionCount;
    for (int32_t k = 1; k < n; ++k) PointCandidate(s, x1 + k * (x2 - x1) / n, y1 + k * (y2 - y1) / n, r);
  }
  PointCandidate(s, x1, y1, r);
  PointCandidate(s, x2, y2, r);
  const double w = 0.7 * s.tol;
  if (x1 < s.x + w && x2 > s.x - w && !(yhi < s.y - w || ylo > s.y + w)) {
    const double a = t.Angle[r];
    const double d = std::fabs((y1 - s.y) * CosDeg(a) - (s.x - x1) * SinDeg(a));
    if (d < s.tol) {
      PickNearestRecord(s, d, r);
      AddCandidate(r, d);
    }
  }
}

void ScanRow(Scan& s, int32_t r) {
  if (T().State[r] <= 0) return;
  if (T().Kind[r] == 116) ScanCircle(s, r);
  else ScanLine(s, r);
}

// One chain of the scan: from its newest row along Link until a row that links to itself or the
// overlay's oldest member row; a chain that joins the overlay's own chain stops before it.
void ScanChain(Scan& s, int32_t head, int32_t tail, bool includeTail, int64_t& budget) {
  const auto& t = T();
  int32_t r = head;
  while (budget > 0 && t.IsRef(r)) {
    --budget;
    if (r == tail && !includeTail) return;
    ScanRow(s, r);
    const int32_t next = t.Link[r];
    if (r == tail || next == r) return;
    r = next;
  }
}

void Intersections(Scan& s) {
  const auto& t = T();
  const int32_t r1 = s.l[0].Row, r2 = s.l[1].Row;
  if (r2 <= 0 || r1 <= 0 || WorkLong20 != 0) return;
  double qx = 0, qy = 0;
  bool found = false;
  auto nearer = [&](double ax, double ay, double bx, double by) {
    if (PointDistance(s.x, s.y, ax, ay) <= PointDistance(s.x, s.y, bx, by)) {
      qx = ax;
      qy = ay;
    } else {
      qx = bx;
      qy = by;
    }
    found = true;
  };
  if (IsCircle(r1) && IsCircle(r2)) {
    const double x1 = t.X1[r1], y1 = t.Y1[r1], rad1 = t.Angle[r1];
    const double x2 = t.X1[r2], y2 = t.Y1[r2], rad2 = t.Angle[r2];
    const double c = PointDistance(x1, y1, x2, y2);
    if (c < rad1 + rad2 - 0.001 && std::fabs(2 * c * rad1) > 0.001) {
      const double arg = (rad2 * rad2 - rad1 * rad1 - c * c) / (-2 * c * rad1);
      if (arg >= -1 && arg <= 1) {
        const double alpha = ACosDeg(arg);
        const double beta = SegmentAngle(x1, -y1, x2, -y2);
        const double ca = CosDeg(alpha), sa = SinDeg(alpha), cb = CosDeg(beta), sb = SinDeg(beta);
        nearer(x1 + rad1 * ca * cb + rad1 * sa * sb, y1 + rad1 * ca * sb - rad1 * sa * cb,
               x1 + rad1 * ca * cb - rad1 * sa * sb, y1 + rad1 * ca * sb + rad1 * sa * cb);
      }
    }
  } else if (IsCircle(r1) || IsCircle(r2)) {
    const int32_t circle = IsCircle(r1) ? r1 : r2, line = IsCircle(r1) ? r2 : r1;
    const double cx = t.X1[circle], cy = t.Y1[circle], rad = t.Angle[circle];
    double fx = cx, fy = cy;
    ProjectPointOntoRecordLine(line, cx, cy, fx, fy);
    const double e = PointDistance(fx, fy, cx, cy);
    if (e < rad - 0.0001) {
      const double h = std::sqrt(rad * rad - e * e);
      const double a = t.Angle[line];
      const double dx = CosDeg(a), dy = -SinDeg(a);
      nearer(fx + h * dx, fy + h * dy, fx - h * dx, fy - h * dy);
    }
  } else {
    int32_t flag = 0;
    double x = 0, y = 0;
    IntersectRecordLines(r1, r2, flag, y, x);
    if (flag == 0 && x >= t.X1[r1] - 0.0001 && x <= t.X2[r1] + 0.0001 && x >= t.X1[r2] - 0.0001 &&
        x <= t.X2[r2] + 0.0001) {
      qx = x;
      qy = y;
      found = true;
    }
  }
  if (!found) return;
  const double dq = PointDistance(s.x, s.y, qx, qy);
  const double best = s.p[0].D;
  if (dq < s.tol && dq < best - 0.0001 && ViewScale * best > ViewScale * dq + 30) KeepNearestTwoHits(s, dq, qx, qy, r1);
}

// The board object whose outline holds the pointer: deleted rows of kind 121 with Z1 2061 or 2062
// name the objects; their outlines come from the board objects' service.
void BoardInterior(Scan& s, PickResult& res) {
  const auto& t = T();
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  bool done = false;
  auto visit = [&](int32_t r) {
    if (t.State[r] != -3 || t.Kind[r] != 121 || (t.Z1[r] != 2061 && t.Z1[r] != 2062) || t.Param[r] <= 0) return true;
    OpCode = 3;
    OpArg1 = static_cast<float>(r);
    OpArg2 = 0;
    up::BoardObjectOps();
    const int32_t n = std::min(VbRoundInt32(OpArg2), 998);
    if (n <= 2 || static_cast<int32_t>(GlVertex.X.size()) <= n + 1) return true;
    int crossings = 0;
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t j = i == n ? 1 : i + 1;
      const double ax = GlVertex.X[i], ay = GlVertex.Z[i], bx = GlVertex.X[j], by = GlVertex.Z[j];
      const double lo = std::min(ay, by), hi = std::max(ay, by);
      if (!(s.y > lo && s.y <= hi)) continue;
      const double xe = std::fabs(ay - by) < 0.00001 ? (ax + bx) / 2 : ax + (s.y - ay) * (bx - ax) / (by - ay);
      if (s.x < xe) ++crossings;
    }
    if (crossings % 2 == 1) {
      res.Priority = PickBoardInside;
      res.Record = t.Param[r];
      Picking.PickHit = 1;
      done = true;
      return false;
    }
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay], visit);
  if (!done && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, OverlayTable.MemberChainTail[CurrentOverlay], visit);
}

}  // namespace element_pick

using namespace element_pick;

float PointerPlanX(float sx) { return static_cast<float>(ViewOriginX + (sx - ScreenRefX) / ViewScale); }
float PointerPlanY(float sy) { return static_cast<float>(ViewOriginY + (sy - ScreenRefY) / ViewScale); }
float ScreenX(float px) { return static_cast<float>(ScreenRefX - (ViewOriginX - px) * ViewScale); }
float ScreenY(float py) { return static_cast<float>(ScreenRefY - (ViewOriginY - py) * ViewScale); }

int32_t ElementHead(int32_t r) {
  const auto& t = ElementTable;
  if (!t.IsRef(r)) return 0;
  int32_t head = 0;
  const int32_t k = t.Kind[r];
  if (k < 0 && k >= -7 && t.IsRow(r + k)) head = r + k;
  if (t.IsRow(r + 1) && t.Kind[r + 1] == -1) head = r;
  if (r > 3) {
    for (int32_t q = r; q >= r - 3; --q) {
      if (t.IsRow(q + 1) && t.Kind[q] == 145 && t.Kind[q + 1] == 146) head = q;
    }
  }
  return head;
}

PickResult PickElementAt(int16_t priority, float x, float y, int32_t record) {
  PickResult res;
  res.Record = record;
  Scan s;
  s.hover = priority == HoverPickOption;
  if (s.hover) priority = 0;
  s.x = PointerPlanX(x);
  s.y = PointerPlanY(y);
  res.ClickX = res.X = res.SnapX = static_cast<float>(s.x);
  res.ClickY = res.Y = res.SnapY = static_cast<float>(s.y);
  if (WindowMode == 10 && RoofPlanTool == 5) {
    MachValueA = static_cast<float>(s.x);
    RoofValueF = static_cast<float>(s.y);
  }
  s.tol = 150.0 / ViewScale;
  GridPoint(s);
  const auto& t = ElementTable;
  if (priority < 3 && CurrentOverlay > 1 && OverlayTableColumns::IsOverlay(CurrentOverlay) &&
      !OverlayTable.MemberChainHead.empty()) {
    int64_t budget = t.Capacity;
    const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
    ScanChain(s, OverlayTable.MemberChainHead[CurrentOverlay], tail, true, budget);
    if (t.UpperZoneEnd != 0) ScanChain(s, t.UpperZoneEnd, tail, false, budget);
    if (CurrentOverlay == 2 && t.ScratchEnd != 0) {
      const bool large = t.ScratchEnd > t.Capacity - t.ScratchSize - 90000;
      if (!(s.hover && large)) ScanChain(s, t.ScratchEnd, tail, false, budget);
    }
  }
  Intersections(s);
  if (s.p[0].D < NoHit) {
    res.Priority = PickPoint;
    res.HasPoint = true;
    res.PointX = s.p[0].X;
    res.PointY = s.p[0].Y;
    res.Record = s.p[0].Row;
    Picking.PickHit = 1;
    if (PickFilter[1] > 0 && s.l[0].Row > 0 && ViewScale * s.p[0].D + 40 > ViewScale * s.l[0].D)
      res.Record = s.l[0].Row;
    res.X = ScreenX(res.PointX);
    res.Y = ScreenY(res.PointY);
    res.ScreenPosition = true;
    res.SnapX = res.PointX;
    res.SnapY = res.PointY;
  } else if (IsCircle(s.l[0].Row)) {
    if (InputDialogOpen == 1 || WindowMode == 2 || WindowMode == 3 || WindowMode == 21) {
      res.Priority = PickLine;
      res.Record = s.l[0].Row;
    } else {
      res.Priority = PickNothing;
      res.Record = 0;
    }
  } else if (s.l[0].Row > 0) {
    res.Priority = PickLine;
    res.Record = s.l[0].Row;
    Picking.PickHit = 1;
    double fx = s.x, fy = s.y;
    ProjectPointOntoRecordLine(s.l[0].Row, s.x, s.y, fx, fy);
    res.SnapX = static_cast<float>(fx);
    res.SnapY = static_cast<float>(fy);
    res.X = ScreenX(res.SnapX);
    res.Y = ScreenY(res.SnapY);
    res.ScreenPosition = true;
  } else {
    res.Priority = PickNothing;
  }
  if (res.Priority == PickNothing && !s.hover && (WindowMode == 21 || WindowMode == 152)) BoardInterior(s, res);
  return res;
}

void ResetElementPickState() { Picking = PickState{}; }

}  // namespace vovida
