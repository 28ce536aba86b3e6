// The rafter division of the new house: on every roof face of the generator's profile marks, the
// rafters at fixed distances from the verges and the gable walls, the rafters that continue those
// of an adjoining face, and an even division of the gaps left by the rafter spacing. Every rafter
// is placed through the roof's single-rafter division, as a user's field division places it.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "editing/tie_placement.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/rafter_division.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_rafters {

struct Frame {
  int32_t mark = 0;
  double c = 1, s = 0, xm = 0, ym = 0;
  double P(double x, double y) const { return s * (xm - x) - c * (ym - y); }
  double U(double x, double y) const { return c * (xm - x) + s * (ym - y); }
  double X(double p) const { return xm - s * p; }
  double Y(double p) const { return ym + c * p; }
};

Frame FrameOf(int32_t mark) {
  const auto& t = ElementTable;
  Frame f;
  f.mark = mark;
  const double a = t.Angle[mark];
  f.c = CosDeg(a);
  f.s = -SinDeg(a);
  f.xm = t.X1[mark];
  f.ym = -t.Y1[mark];
  return f;
}

float Rafter(int n) { return NewHouseInputs[static_cast<size_t>(n)][RafterPage]; }
bool Tick(int n) { return Rafter(n) != 0; }

bool Live(int32_t r) { return ElementTable.IsRef(r) && IsLiveState(ElementTable.State[r]); }

template <class Fn>
void ForPlanMembers(Fn&& fn) {
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    fn(r);
    return true;
  });
}

bool IsRafterHead(int32_t h) {
  const auto& t = ElementTable;
  return t.Kind[h] == 10 && t.IsRef(h + 1) && t.Kind[h + 1] == -1 && Live(h);
}

}  // namespace new_house_rafters

using namespace new_house_rafters;

// Operation 10: the positions of the rafters of the mark CurrentRefRecord, from entry 80001.
void ListFaceRafters() {
  const auto& t = ElementTable;
  PointCursor3 = 80000;
  const int32_t mark = CurrentRefRecord;
  if (!t.IsRef(mark)) return;
  const Frame f = FrameOf(mark);
  ForPlanMembers([&](int32_t h) {
    if (IsRafterHead(h) && t.Owner[h] == mark && PointCursor3 < 89999)
      PointBuffer.X[++PointCursor3] = static_cast<float>(f.P(t.X1[h], t.Y1[h]));
  });
}

// Operation 9: OpArg3 = 1 when no listed rafter lies closer than OpArg2 to the position OpArg1.
void PositionFree() {
  OpArg3 = 1;
  for (int32_t i = 80001; i <= PointCursor3; ++i)
    if (std::fabs(PointBuffer.X[i] - OpArg1) < OpArg2) OpArg3 = 0;
}

namespace new_house_rafters {

// One rafter at the position p of the face, when the position is free.
void PlaceAt(const Frame& f, double p) {
  OpArg1 = static_cast<float>(p);
  OpArg2 = 0.35f;
  PositionFree();
  if (OpArg3 != 1) return;
  CurrentRefRecord = f.mark;
  CollectFaceNeighbours(f.mark);
  // The third value: the number of the profile's eaves members the neighbour collection found.
  float x = static_cast<float>(f.X(p)), y = static_cast<float>(f.Y(p)), third = static_cast<float>(CollectedCountA),
        fourth = 0;
  DivideRafters(x, y, third, fourth, 21);
  if (PointCursor3 < 89999) PointBuffer.X[++PointCursor3] = static_cast<float>(p);
}

struct Face {
  Frame f;
  double min = 0, max = 0;
  std::vector<int32_t> lines;
};

// The outer-wall outline through the mark's wall line as plan points (closed: the first point
// repeated at the end); empty when there is none.
std::vector<std::pair<double, double>> WallOutline(int32_t mark) {
  const auto& t = ElementTable;
  std::vector<std::pair<double, double>> out;
  const int32_t line = static_cast<int32_t>(std::lround(t.Z2[mark]));
  if (!t.IsRef(line) || t.Kind[line] != 2) return out;
  const int32_t kept = CurrentOverlay;
  CurrentOverlay = 2;
  CollectPolygonFromRows(line, 2, 2, 2, 2, 0, 0, 2);
  CurrentOverlay = kept;
  if (FaceCount < 3) return out;
  for (int32_t k = 2; k <= FaceCount + 1 && k < static_cast<int32_t>(RoofFaceValues.A.size()); ++k)
    out.push_back({RoofFaceValues.A[k], RoofFaceValues.B[k]});
  if (!out.empty()) out.push_back(out.front());
  return out;
}

struct Seg {
  double x1, y1, x2, y2;
};

// Whether a point lies inside the closed region bounded by the edges (in any order).
bool InsideEdges(const std::vector<Seg>& edges, double x, double y) {
  bool inside = false;
  for (const Seg& e : edges)
    if ((e.y1 > y) != (e.y2 > y) && x < e.x1 + (y - e.y1) * (e.x2 - e.x1) / (e.y2 - e.y1)) inside = !inside;
  return inside;
}

std::vector<Seg> FaceEdges(const Face& face) {
  const auto& t = ElementTable;
  std::vector<Seg> out;
  for (int32_t r : face.lines) out.push_back({t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]});
  return out;
}

std::vector<Seg> OutlineEdges(const std::vector<std::pair<double, double>>& outline) {
  std::vector<Seg> out;
  for (size_t k = 0; k + 1 < outline.size(); ++k)
    out.push_back({outline[k].first, outline[k].second, outline[k + 1].first, outline[k + 1].second});
  return out;
}

// A piece of the boundary of a region; the region lies on the left of the piece's direction
// (plus side) or on its right.
struct Piece {
  Seg s;
  bool leftInside;
};

// The pieces of the segment that bound the region: the segment cut where any edge of the cutters
// crosses it, each part kept when the region lies on exactly one side of it, neighbouring parts with
// the region on the same side joined.
template <class Inside>
void BoundaryPieces(const Seg& s, const std::vector<const std::vector<Seg>*>& cutters, Inside&& inside,
                    std::vector<Piece>& out) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
  if (len < 1e-9) return;
  const double nx = -dy / len, ny = dx / len, d = 0.0005;
  std::vector<double> cuts{0, 1};
  for (const std::vector<Seg>* edges : cutters)
    for (const Seg& e : *edges) {
      const double ex = e.x2 - e.x1, ey = e.y2 - e.y1, den = dx * ey - dy * ex;
      if (std::fabs(den) < 1e-12) continue;
      const double a = ((e.x1 - s.x1) * ey - (e.y1 - s.y1) * ex) / den;
      const double b = ((e.x1 - s.x1) * dy - (e.y1 - s.y1) * dx) / den;
      if (a > 0 && a < 1 && b >= -1e-9 && b <= 1 + 1e-9) cuts.push_back(a);
    }
  std::sort(cuts.begin(), cuts.end());
  bool open = false;
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    if (cuts[k + 1] - cuts[k] < 1e-9) continue;
    const double m = (cuts[k] + cuts[k + 1]) / 2, mx = s.x1 + m * dx, my = s.y1 + m * dy;
    const bool left = inside(mx + d * nx, my + d * ny), right = inside(mx - d * nx, my - d * ny);
    const Seg part{s.x1 + cuts[k] * dx, s.y1 + cuts[k] * dy, s.x1 + cuts[k + 1] * dx, s.y1 + cuts[k + 1] * dy};
    if (left == right) {
      open = false;
      continue;
    }
    if (open && out.back().leftInside == left) {
      out.back().s.x2 = part.x2, out.back().s.y2 = part.y2;
    } else {
      out.push_back({part, left});
      open = true;
    }
  }
}

// An edge up the slope (both ends at one position) longer than 0.2: its position q, and the side
// rule of the edge: k = -1 with the rafter width added when the region lies towards larger
// positions, else k = +1.
bool UpSlope(const Frame& f, const Piece& p, double& q, int& k) {
  const double p1 = f.P(p.s.x1, p.s.y1), p2 = f.P(p.s.x2, p.s.y2);
  if (std::fabs(p1 - p2) >= 0.001 || std::hypot(p.s.x2 - p.s.x1, p.s.y2 - p.s.y1) <= 0.2) return false;
  q = p1;
  // The left normal of the piece against the direction of growing positions (-s, c).
  const double nx = -(p.s.y2 - p.s.y1), ny = p.s.x2 - p.s.x1;
  const bool towardsLarger = (nx * -f.s + ny * f.c > 0) == p.leftInside;
  k = towardsLarger ? -1 : 1;
  return true;
}

// The fixed rafters of a face: at the edges up the slope of the face's part inside the outer walls
// (at its ends the distances to the gable walls, elsewhere the distances to inner walls), then at
// the face's own edges up the slope (at its ends the verge distance).
void FixedRafters(const Face& face, double w) {
  const std::vector<Seg> faceEdges = FaceEdges(face), wallEdges = OutlineEdges(WallOutline(face.f.mark));
  if (faceEdges.size() >= 2 && wallEdges.size() >= 2) {
    std::vector<Piece> pieces;
    const auto both = [&](double x, double y) { return InsideEdges(faceEdges, x, y) && InsideEdges(wallEdges, x, y); };
    for (const std::vector<Seg>* edges : {&faceEdges, &wallEdges})
      for (const Seg& e : *edges) BoundaryPieces(e, {&faceEdges, &wallEdges}, both, pieces);
    double pmin = 1e30, pmax = -1e30;
    for (const Piece& p : pieces)
      for (double v : {face.f.P(p.s.x1, p.s.y1), face.f.P(p.s.x2, p.s.y2)}) pmin = std::min(pmin, v), pmax = std::max(pmax, v);
    for (const Piece& p : pieces) {
      double q = 0;
      int k = 0;
      if (!UpSlope(face.f, p, q, k)) continue;
      const double extra = k < 0 ? w : 0;
      if (std::fabs(q - pmin) < 0.01 || std::fabs(q - pmax) < 0.01) {
        if (Tick(52)) PlaceAt(face.f, q + k * -Rafter(9) + extra);
        if (Tick(51)) PlaceAt(face.f, q + k * (Rafter(8) + w) + extra);
      } else {
        if (Tick(57)) PlaceAt(face.f, q + k * -Rafter(12) + extra);
        if (Tick(56)) PlaceAt(face.f, q + k * (Rafter(11) + w) + extra);
      }
    }
  }
  if ((Tick(50) || Tick(53)) && faceEdges.size() >= 2) {
    std::vector<Piece> pieces;
    const auto inFace = [&](double x, double y) { return InsideEdges(faceEdges, x, y); };
    for (const Seg& e : faceEdges) BoundaryPieces(e, {&faceEdges}, inFace, pieces);
    for (const Piece& p : pieces) {
      double q = 0;
      int k = 0;
      if (!UpSlope(face.f, p, q, k)) continue;
      const double extra = k < 0 ? w : 0;
      if (std::fabs(q - face.min) < 0.01 || std::fabs(q - face.max) < 0.01) {
        if (Tick(50)) PlaceAt(face.f, q + k * -Rafter(7) + extra);
      } else if (Tick(53)) {
        PlaceAt(face.f, q + k * -Rafter(10) + extra);
      }
    }
  }
}

// Two faces meet when an edge of one along its wall line lies on an edge of the other.
bool FacesMeet(const Face& a, const Face& b) {
  const auto& t = ElementTable;
  for (int32_t r : a.lines) {
    if (std::fabs(a.f.U(t.X1[r], t.Y1[r]) - a.f.U(t.X2[r], t.Y2[r])) >= 0.0001) continue;
    for (int32_t q : b.lines) {
      const double d1 = a.f.U(t.X1[q], t.Y1[q]) - a.f.U(t.X1[r], t.Y1[r]);
      const double d2 = a.f.U(t.X2[q], t.Y2[q]) - a.f.U(t.X1[r], t.Y1[r]);
      if (std::fabs(d1) >= 0.0001 || std::fabs(d2) >= 0.0001) continue;
      const double r1 = a.f.P(t.X1[r], t.Y1[r]), r2 = a.f.P(t.X2[r], t.Y2[r]);
      const double q1 = a.f.P(t.X1[q], t.Y1[q]), q2 = a.f.P(t.X2[q], t.Y2[q]);
      if (std::min(r2, q2) - std::max(r1, q1) > 0.001 || std::min(std::max(r1, r2), std::max(q1, q2)) -
                                                                std::max(std::min(r1, r2), std::min(q1, q2)) >
                                                            0.001)
        return true;
    }
  }
  return false;
}

// The cross coordinate of the face's eaves: of its lines along the wall line, the one nearest to the
// mark's line; false when the face has none.
bool EavesCross(const Face& face, double& u) {
  const auto& t = ElementTable;
  bool found = false;
  for (int32_t r : face.lines) {
    const double u1 = face.f.U(t.X1[r], t.Y1[r]), u2 = face.f.U(t.X2[r], t.Y2[r]);
    if (std::fabs(u1 - u2) >= 0.0001) continue;
    if (!found || std::fabs(u1) < std::fabs(u)) u = u1;
    found = true;
  }
  return found;
}

// The stretch of the eaves of the face that a hip, valley or oblique verge rafter (head h) takes:
// the positions of its corners on the face's eaves line (cross coordinate within 0.001 of it); false
// when fewer than two of its corners lie there.
bool HipInterval(const Face& face, double eavesU, int32_t h, std::pair<double, double>& out) {
  const auto& t = ElementTable;
  double lo = 1e30, hi = -1e30;
  int corners = 0;
  for (int32_t r = h; r <= h + 7; ++r) {
    if (!t.IsRef(r)) return false;
    for (const auto& [x, y] : {std::pair<double, double>{t.X1[r], t.Y1[r]}, {t.X2[r], t.Y2[r]}}) {
      if (std::fabs(face.f.U(x, y) - eavesU) >= 0.001) continue;
      const double p = face.f.P(x, y);
      lo = std::min(lo, p), hi = std::max(hi, p);
      ++corners;
    }
  }
  if (corners < 2) return false;
  out = {lo, hi};
  return true;
}

// The field division of a face: the gaps between its ends, its rafters and the feet of its hip,
// valley and oblique verge rafters divided by the spacing.
void FieldDivision(const Face& face, double w) {
  const auto& t = ElementTable;
  CurrentRefRecord = face.f.mark;
  ListFaceRafters();
  std::vector<std::pair<double, double>> taken{{face.min, face.min}, {face.max, face.max}};
  double eavesU = 0;
  const bool eaves = EavesCross(face, eavesU);
  ForPlanMembers([&](int32_t h) {
    if (!t.IsRef(h + 2) || !Live(h)) return;
    if (IsRafterHead(h) && t.Owner[h] == face.f.mark) {
      const double a = face.f.P(t.X1[h], t.Y1[h]), b = face.f.P(t.X1[h + 2], t.Y1[h + 2]);
      taken.push_back({std::min(a, b), std::max(a, b)});
      return;
    }
    const int32_t kind = t.Kind[h];
    if (!eaves || kind < 150 || kind > 153 || t.Kind[h + 1] != -1 || !t.IsRef(h - 6)) return;
    if (t.Owner[h - 6] != face.f.mark && t.Param[h - 6] != face.f.mark) return;
    std::pair<double, double> foot;
    if (HipInterval(face, eavesU, h, foot)) taken.push_back(foot);
  });
  std::sort(taken.begin(), taken.end());
  const double spacing = Rafter(13), largest = Rafter(14);
  // Each gap runs from the furthest end reached so far, so that an interval inside an earlier one
  // opens no gap.
  double reached = -1e30;
  for (size_t i = 0; i + 1 < taken.size(); ++i) {
    reached = std::max(reached, taken[i].second);
    const double end = reached, g = taken[i + 1].first - end;
    if (!(g > largest - w)) continue;
    double n = spacing > 0 ? VbRound((g + w) / spacing) : 2;
    if (n < 2) n = 2;
    const double step = (g + w) / n;
    for (int k = 2; k <= static_cast<int>(n); ++k) {
      const double p = end + step * (k - 1);
      if (p > face.min && p < face.max) PlaceAt(face.f, p);
    }
  }
}

// The parts of the line from a to b inside the region bounded by the edges, as parameter ranges
// 0..1 along it.
std::vector<std::pair<double, double>> InsideParts(const std::vector<Seg>& edges, const Seg& line) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  std::vector<double> cuts{0, 1};
  for (const Seg& e : edges) {
    const double ex = e.x2 - e.x1, ey = e.y2 - e.y1, den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double s = ((e.x1 - line.x1) * ey - (e.y1 - line.y1) * ex) / den;
    const double u = ((e.x1 - line.x1) * dy - (e.y1 - line.y1) * dx) / den;
    if (s > 0 && s < 1 && u >= 0 && u <= 1) cuts.push_back(s);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::pair<double, double>> parts;
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double m = (cuts[k] + cuts[k + 1]) / 2;
    if (InsideEdges(edges, line.x1 + m * dx, line.y1 + m * dy)) parts.push_back({cuts[k], cuts[k + 1]});
  }
  return parts;
}

// The tie member of the mark's profile: a live wall-element member of category 40.
int32_t ProfileTie(int32_t mark) {
  const auto& t = ElementTable;
  const int32_t profile = static_cast<int32_t>(std::lround(t.Z1[mark]));
  if (!OverlayTableColumns::IsOverlay(profile)) return 0;
  int32_t found = 0;
  WalkChain(OverlayTable.MemberChainHead[profile], OverlayTable.MemberChainTail[profile], [&](int32_t r) {
    if (t.Kind[r] == 145 && t.IsRef(r + 1) && t.Kind[r + 1] == 146 && t.Param[r] == 40 && Live(r) &&
        (t.Owner[r] == mark || t.Ref[r] == mark))
      found = r;
    return found == 0;
  });
  return found;
}

// The tie run of a face: ties on its rafters, from the first to the last rafter, clipped to the
// building, at the height and along the slope as the profile's tie member says.
void TieRun(int32_t mark, double w, int variant) {
  const auto& t = ElementTable;
  const int32_t tie = ProfileTie(mark);
  if (tie == 0 || !t.IsRef(mark + 3)) return;
  const Frame f = FrameOf(mark);
  int32_t first = 0, last = 0;
  double lo = 1e30, hi = -1e30;
  ForPlanMembers([&](int32_t h) {
    if (!IsRafterHead(h) || t.Owner[h] != mark) return;
    const double p = f.P(t.X1[h], t.Y1[h]);
    if (p < lo) lo = p, first = h;
    if (p > hi) hi = p, last = h;
  });
  if (first == 0) return;
  double start = lo - 0.08 - std::max(w, 0.2), end = hi + 0.08;
  // The plan line of the run: the mark's line moved up the slope to the middle of the tie member.
  const double d = (t.X1[tie] + t.X2[tie]) / 2.0 - t.X1[mark + 3];
  const double A = t.Angle[mark], ux = CosDeg(A) * d, uy = -SinDeg(A) * d;
  const std::vector<Seg> walls = OutlineEdges(WallOutline(mark));
  if (walls.size() < 3) return;
  const Seg line{f.X(start) + ux, f.Y(start) + uy, f.X(end) + ux, f.Y(end) + uy};
  double from = 1e30, to = -1e30;
  for (auto [s0, s1] : InsideParts(walls, line)) {
    if ((s1 - s0) * (end - start) <= 0.2) continue;
    from = std::min(from, start + s0 * (end - start));
    to = std::max(to, start + s1 * (end - start));
  }
  if (from > to) return;
  start = from, end = to;
  WorkLong1 = mark, WorkLong3 = tie, WorkLong4 = first, WorkLong6 = last;
  WorkLong10 = 0;
  CurrentRefRecord = mark;
  OpCode = 2;
  OpArg1 = static_cast<float>(variant);
  OpArg2 = static_cast<float>(start), OpArg3 = static_cast<float>(end);
  TiePlacementOps();
}

}  // namespace new_house_rafters

void NewHouseRafterDivision() {
  const auto& t = ElementTable;
  if (Rafter(60) != 1 || NewHouseBuildParts < 12) return;
  const int32_t listEnd = static_cast<int32_t>(std::lround(OpArg1));
  // The hip, valley and oblique verge rafters first: the rafters of the faces end on them.
  NewHouseHipRafters();
  std::vector<int32_t> marks;
  for (int32_t i = 18001; i <= listEnd; ++i) marks.push_back(static_cast<int32_t>(std::lround(PointBuffer.X[i])));
  double w = Rafter(0);
  if (w == 0) w = 0.1;
  // The single-rafter division takes the rafter's width from the picked height.
  PickedHeight = static_cast<float>(w);
  std::vector<Face> faces;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t m) {
    if (t.Kind[m] != 231 || !Live(m) || std::find(marks.begin(), marks.end(), m) == marks.end()) return true;
    Face face;
    face.f = FrameOf(m);
    face.min = 1e30, face.max = -1e30;
    ForPlanMembers([&](int32_t r) {
      if (t.Kind[r] < 5 || t.Kind[r] > 8 || !Live(r) || t.Owner[r] != m) return;
      face.lines.push_back(r);
      for (double p : {face.f.P(t.X1[r], t.Y1[r]), face.f.P(t.X2[r], t.Y2[r])})
        face.min = std::min(face.min, p), face.max = std::max(face.max, p);
    });
    if (face.lines.empty() || face.max <= face.min + 0.1) return true;
    PointCursor3 = 80000;
    FixedRafters(face, w);
    faces.push_back(face);
    return true;
  });
  // Widest face first; equal widths: the older mark first.
  std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
    const double wa = a.max - a.min, wb = b.max - b.min;
    if (std::fabs(wa - wb) > 0.001) return wa > wb;
    return a.f.mark < b.f.mark;
  });
  for (size_t i = 0; i < faces.size(); ++i) {
    const Face& face = faces[i];
    for (size_t j = 0; j < i; ++j) {
      if (!FacesMeet(face, faces[j]) && !FacesMeet(faces[j], face)) continue;
      CurrentRefRecord = face.f.mark;
      ListFaceRafters();
      ForPlanMembers([&](int32_t h) {
        if (!IsRafterHead(h) || t.Owner[h] != faces[j].f.mark || !t.IsRef(h + 2)) return;
        const double p = std::max(face.f.P(t.X1[h], t.Y1[h]), face.f.P(t.X1[h + 2], t.Y1[h + 2]));
        if (p > face.min && p < face.max) PlaceAt(face.f, p);
      });
    }
    FieldDivision(face, w);
  }
  // The tie runs, on the faces whose profile side is the first one.
  if (Rafter(5) > 0.001) {
    const int option = static_cast<int>(std::lround(Rafter(58)));
    const int variant = option >= 0 && option <= 3 ? option + 1 : 1;
    TieWidth = Rafter(5);
    for (int32_t m : marks) {
      if (!Live(m) || t.Kind[m] != 231 || !t.IsRef(t.Owner[m]) || !(t.Angle[t.Owner[m]] > 0)) continue;
      TieRun(m, w, variant);
    }
  }
  CurrentRefRecord = 0;
}

}  // namespace vovida
