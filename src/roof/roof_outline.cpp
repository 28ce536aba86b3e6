#include "roof/roof_outline.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/zone_rows.h"
#include "roof/roof_face_measure.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace roof_outline {

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

bool Flagged(int32_t mark) {
  const int32_t number = ElementTable.Param[mark];
  return number >= 1 && number < static_cast<int32_t>(ProfileDirty.size()) && ProfileDirty[number] == 1;
}

// An eaves step: a short gable line interrupts one roof whose two parts carry profiles of the same
// profile overlay, the part of mark y with its own lower rafter o' that runs up into the rafter o of
// mark m. Both marks look the same way (one roof side); the two rafters meet, and they meet at the
// top of o' but not at the top of o.
bool EavesStepApplies(int32_t m, int32_t y) {
  const auto& t = ElementTable;
  if (!t.IsRef(y) || t.Kind[y] != 231 || !t.IsRef(m)) return false;
  const int32_t o = t.Owner[m], o2 = t.Owner[y];
  if (!t.IsRef(o) || !t.IsRef(o2) || RowOf(t.Z1[y]) != RowOf(t.Z1[m])) return false;
  if (std::fabs(t.Angle[y] - t.Angle[m]) >= 0.005f) return false;
  int32_t parallel = 0;
  double xi = 0, yi = 0;
  DistancePointToRecordLine(o2, o, parallel, yi, xi);
  if (parallel == 1) return false;
  const double topX = t.Angle[o] < 0 ? t.X1[o] : t.X2[o];
  if (std::fabs(xi - topX) <= 0.005) return false;
  const double x2 = t.Angle[o2] < 0 ? t.X1[o2] : t.X2[o2], y2 = t.Angle[o2] < 0 ? t.Y1[o2] : t.Y2[o2];
  return std::fabs(xi - x2) <= 0.005 && std::fabs(yi - y2) <= 0.005;
}

// The step part's profile: distances across its wall line from the base of mark y, the ridge from
// m's rafter, the eaves from y's own rafter o'. Both ends are read as the face's own readout reads
// them (distances counted from the base towards the ridge), in either walking direction.
ProfileReadout StepReadout(int32_t m, int32_t y) {
  const auto& t = ElementTable;
  ProfileReadout p;
  const int32_t o = t.Owner[m], o2 = t.Owner[y];
  const double b = t.IsRef(y + 3) ? t.X1[y + 3] : 0;
  const int32_t rafter = t.Kind[o] == 145 && t.IsRef(o - 5) ? o - 5 : o;
  const bool rising = t.Angle[o] > 0;
  p.base = b;
  p.slope = std::fabs(TanDeg(t.Angle[o]));
  if (rising) {
    p.ridgeHeight = -t.Y2[rafter], p.ridgeDistance = t.X2[rafter] - b;
    p.eavesHeight = -t.Y1[o2], p.eavesDistance = t.X1[o2] - b;
  } else {
    p.ridgeHeight = -t.Y1[rafter], p.ridgeDistance = b - t.X1[rafter];
    p.eavesHeight = -t.Y2[o2], p.eavesDistance = b - t.X2[o2];
  }
  return p;
}

// The corner situations of the verge rule.
enum class Corner { GoingOnStart, NewStart, GoingOnEnd, NewEnd };

// The walk of one polygon.
struct Walk {
  int32_t mode = 1;
  int32_t count = 0;
  WalkPoint P, T;
  int32_t eavesFlag = 1000;
  int32_t faceMark = 0;
  double N = 0, Q = 0;
  double ex = 0, ey = 0, rx = 0, ry = 0;  // the last eaves corner and ridge point
  int32_t lastGable = 0;

  int32_t Line(int32_t k) const {
    while (k < 1) k += count;
    while (k > count) k -= count;
    return SurfaceIndex[k];
  }

  // E and R from N and Q in the frame of the face.
  void Points(const MarkFrame& f, const WallInFrame& l, const ProfileReadout& p) {
    f.ToPlan(N, l.w0 + p.eavesDistance, ex, ey);
    f.ToPlan(Q, l.w0 + p.ridgeDistance, rx, ry);
  }

  // The verge rule against the unmarked neighbour n of the face of mark m on line s.
  void Verge(int32_t m, int32_t s, int32_t n, Corner corner, const MarkFrame& f, const WallInFrame& l,
             const ProfileReadout& p) {
    const auto& t = ElementTable;
    const double L = GableOverhang(n);
    const int32_t r = RowOf(t.Z2[s]);
    const bool exchanged = t.IsRef(r) && (t.Kind[r] == 11 || (t.Kind[r] == 145 && t.Param[r] == 14));
    const bool atStart = corner == Corner::GoingOnStart || corner == Corner::NewStart;
    const double k = atStart != exchanged ? l.u1 : l.u2;
    double uN = f.U(t.X1[n], t.Y1[n]), wN = f.W(t.X1[n], t.Y1[n]);
    if (std::fabs(uN - k) <= 0.005 && std::fabs(wN - l.w0) <= 0.005) {
      uN = f.U(t.X2[n], t.Y2[n]);
      wN = f.W(t.X2[n], t.Y2[n]);
    }
    lastGable = n;
    if (std::fabs(wN - l.w0) > 0.005) {
      const bool outward = wN > l.w0;
      // The overhang of a gable notch: counted when the line beyond the gable carries the same mark.
      double notch = 0;
      if (corner == Corner::NewEnd) {
        for (int32_t k2 = 1; k2 <= count; ++k2) {
          if (SurfaceIndex[k2] != n) continue;
          if (t.Owner[Line(k2 + 1)] == m) notch = L;
          break;
        }
      }
      const double dE = p.eavesDistance, dR = p.ridgeDistance;
      if (std::fabs(uN - k) < 0.005) {
        switch (corner) {
          case Corner::GoingOnStart: N = Q = outward ? k - L : k + L; break;
          case Corner::NewStart: N = Q = outward ? k - L : k; break;
          case Corner::GoingOnEnd: N = Q = outward ? k + L : (exchanged ? k : k - L); break;
          case Corner::NewEnd: N = Q = outward ? k + L : k - notch; break;
        }
      } else {
        const double O = SegmentAngle(k, l.w0, uN, wN);
        if (std::fabs(O) > 0.0001) {
          const double sO = SinDeg(O), tO = TanDeg(O);
          double over = 0;  // the overhang term along the wall
          switch (corner) {
            case Corner::GoingOnStart: over = L / sO; break;
            case Corner::NewStart: over = outward ? L / sO : 0; break;
            case Corner::GoingOnEnd: over = outward ? -L / sO : 0; break;
            case Corner::NewEnd: over = outward ? -L / sO : -notch / sO; break;
          }
          N = k + over - dE / tO;
          Q = k + over - dR / tO;
        }
      }
    }
    Points(f, l, p);
  }

  void CloseAtGable(int32_t kindRidge, bool ridgeParam, bool vergeParam) {
    const int32_t c = faceMark;
    if (T.Open()) WriteRoofLine(mode, rx, ry, T.x, T.y, kindRidge, c, ridgeParam ? lastGable : 0);
    if (P.Open()) WriteRoofLine(mode, rx, ry, P.x, P.y, 5, c, vergeParam ? lastGable : 0);
    P = T = NoPoint;
    eavesFlag = 1000;
  }

  void GoingOn(int32_t idx) {
    const auto& t = ElementTable;
    const int32_t s = Line(idx), p = Line(idx - 1), q = Line(idx + 1);
    const int32_t m = t.Owner[s];
    const MarkFrame f = FrameOfMark(m);
    const WallInFrame l = WallLineInFrame(f, s);
    const ProfileReadout pr = ReadProfile(m, s);
    if (t.Owner[p] != 0) {
      // The previous line carries a mark (its Z2 is an eaves row, not an overhang): the eaves run
      // on from the shared corner.
      N = Q = l.u1;
      Points(f, l, pr);
    } else {
      Verge(m, s, p, Corner::GoingOnStart, f, l, pr);
    }
    if (P.Open()) WriteRoofLine(mode, ex, ey, P.x, P.y, 5, m, p);
    P = {ex, ey};
    eavesFlag = 0;
    EndCorner(idx, m, s, q, f, l, pr, false);
  }

  void EndCorner(int32_t idx, int32_t m, int32_t s, int32_t q, const MarkFrame& f, const WallInFrame& l,
                 const ProfileReadout& pr, bool newFace) {
    if (ProfiledMarkOf(q) != 0) {
      if (newFace) {
        OpArg1 = static_cast<float>(PositionOf(idx + 1));
        OpArg2 = static_cast<float>(m);
        OpArg3 = static_cast<float>(mode);
        HandOver(idx, s);
        OpArg7 = static_cast<float>(faceMark);
        OpCode = 5;
        RoofFaceMeasureOps();
        TakeBack();
      } else {
        HipValley(m, s, q, f, l, pr);
      }
      return;
    }
    Verge(m, s, q, newFace ? Corner::NewEnd : Corner::GoingOnEnd, f, l, pr);
    if (P.Open()) WriteRoofLine(mode, ex, ey, P.x, P.y, 6, m, mode == 1 ? q : 0);
    P = {ex, ey};
    eavesFlag = 0;
    StepAhead(idx, m, q);
  }

  int32_t PositionOf(int32_t k) const {
    while (k < 1) k += count;
    while (k > count) k -= count;
    return k;
  }
  void HandOver(int32_t idx, int32_t s) {
    OpPoint1X = static_cast<float>(P.x), OpPoint1Y = static_cast<float>(P.y);
    OpPoint2X = static_cast<float>(T.x), OpPoint2Y = static_cast<float>(T.y);
    OpArg4 = static_cast<float>(eavesFlag);
    OpArg5 = ElementTable.Z2[s];
    OpArg6 = static_cast<float>(PositionOf(idx));
  }
  void TakeBack() {
    P = {OpPoint1X, OpPoint1Y};
    T = {OpPoint2X, OpPoint2Y};
    eavesFlag = static_cast<int32_t>(OpArg4);
  }

  // The end corner of a face going on against the profiled line q.
  void HipValley(int32_t m, int32_t s, int32_t q, const MarkFrame& f, const WallInFrame& l,
                 const ProfileReadout& pr) {
    HipCorner h;
    if (ComputeHipCorner(m, s, q, false, h)) {
      WriteHipCorner(mode, m, q, h, P, T);
      P = T = NoPoint;
      eavesFlag = 1000;
      return;
    }
    if (ElementTable.Owner[q] == m) {
      // q's Z2 is its eaves row, not an overhang: the corner stays on the shared wall corner.
      N = Q = l.u2;
      Points(f, l, pr);
      if (P.Open()) WriteRoofLine(mode, ex, ey, P.x, P.y, 5, m, q);
      P = {ex, ey};
      eavesFlag = 0;
    }
  }

  void NewFace(int32_t idx) {
    const auto& t = ElementTable;
    const int32_t s = Line(idx), p = Line(idx - 1), q = Line(idx + 1);
    const int32_t m = t.Owner[s];
    if (faceMark != 0) {
      const double d = std::fabs(t.Angle[faceMark] - t.Angle[m]);
      if (d < 0.005 || std::fabs(d - 180) < 0.005) {
        if (P.Open()) {
          WriteRoofLine(mode, rx, ry, P.x, P.y, 5, faceMark, lastGable);
          P = NoPoint;
          eavesFlag = 1000;
        }
        if (T.Open()) {
          WriteRoofLine(mode, rx, ry, T.x, T.y, 6, faceMark, 0);
          T = NoPoint;
        }
      } else {
        P = NoPoint;
        eavesFlag = 1000;
      }
    }
    faceMark = m;
    const MarkFrame f = FrameOfMark(m);
    const WallInFrame l = WallLineInFrame(f, s);
    const ProfileReadout pr = ReadProfile(m, s);
    const int32_t pm = t.Owner[p];
    if (pm > 0 && t.IsRef(pm) && t.Owner[pm] != 0 && t.Z2[p] != 0) {
      OpArg1 = static_cast<float>(PositionOf(idx - 1));
      OpArg2 = static_cast<float>(m);
      OpArg3 = static_cast<float>(mode);
      HandOver(idx, s);
      OpCode = 3;
      RoofFaceMeasureOps();
      TakeBack();
    } else if (!StepBehind(idx, m, s, p)) {
      Verge(m, s, p, Corner::NewStart, f, l, pr);
      WriteRoofLine(mode, ex, ey, rx, ry, 5, m, p);
      P = {ex, ey};
      T = {rx, ry};
      eavesFlag = 1000;
    }
    EndCorner(idx, m, s, q, f, l, pr, true);
  }

  // After the end corner of the face of m at the gable q: the step part on the line z beyond it
  // joins the face, which then ends at the line after z.
  void StepAhead(int32_t idx, int32_t m, int32_t q) {
    const auto& t = ElementTable;
    const int32_t z = Line(idx + 2), after = Line(idx + 3);
    const int32_t y = t.Owner[z];
    if (!HasValidMark(z) || !EavesStepApplies(m, y)) return;
    const MarkFrame f = FrameOfMark(y);
    const WallInFrame l = WallLineInFrame(f, z);
    const ProfileReadout p = StepReadout(m, y);
    Verge(y, z, q, Corner::NewStart, f, l, p);
    if (P.Open()) WriteRoofLine(mode, ex, ey, P.x, P.y, 5, m, q);
    P = {ex, ey};
    // The end at the line after z: the verge rule of an end corner, eaves and ridge at the same corner.
    const double L = GableOverhang(after);
    double uN = f.U(t.X1[after], t.Y1[after]), wN = f.W(t.X1[after], t.Y1[after]);
    if (std::fabs(uN - l.u2) <= 0.005 && std::fabs(wN - l.w0) <= 0.005) {
      uN = f.U(t.X2[after], t.Y2[after]);
      wN = f.W(t.X2[after], t.Y2[after]);
    }
    if (std::fabs(wN - l.w0) > 0.005) {
      if (std::fabs(uN - l.u2) < 0.005) {
        N = Q = wN > l.w0 ? l.u2 + L : l.u2 - L;
      } else {
        const double O = SegmentAngle(l.u2, l.w0, uN, wN);
        if (std::fabs(O) > 0.0001) {
          N = l.u2 - L / SinDeg(O) - p.eavesDistance / TanDeg(O);
          Q = l.u2 - L / SinDeg(O) - p.ridgeDistance / TanDeg(O);
        }
      }
    }
    lastGable = after;
    Points(f, l, p);
    WriteRoofLine(mode, ex, ey, P.x, P.y, 6, m, 0);
    WriteRoofLine(mode, ex, ey, rx, ry, 5, m, after);
    if (T.Open()) WriteRoofLine(mode, rx, ry, T.x, T.y, 6, m, 0);
    P = T = NoPoint;
    eavesFlag = 1000;
  }

  // The start corner of the new face of m on s at the gable p: when the line z before p is the
  // step part of the same roof, the face starts at z's far end, runs over z to the gable and goes
  // on from p onto s. True when it did.
  bool StepBehind(int32_t idx, int32_t m, int32_t s, int32_t p) {
    const auto& t = ElementTable;
    const int32_t z = Line(idx - 2), before = Line(idx - 3);
    const int32_t y = t.Owner[z];
    if (!HasValidMark(z) || !EavesStepApplies(m, y)) return false;
    const MarkFrame f = FrameOfMark(m);
    const WallInFrame l = WallLineInFrame(f, z);
    const ProfileReadout sp = StepReadout(m, y);
    Verge(m, z, before, Corner::NewStart, f, l, sp);
    WriteRoofLine(mode, ex, ey, rx, ry, 5, m, before);
    P = {ex, ey};
    T = {rx, ry};
    Verge(m, z, p, Corner::NewEnd, f, l, sp);
    WriteRoofLine(mode, ex, ey, P.x, P.y, 6, m, mode == 1 ? p : 0);
    P = {ex, ey};
    const WallInFrame ls = WallLineInFrame(f, s);
    Verge(m, s, p, Corner::GoingOnStart, f, ls, ReadProfile(m, s));
    WriteRoofLine(mode, ex, ey, P.x, P.y, 5, m, p);
    P = {ex, ey};
    eavesFlag = 0;
    return true;
  }

  int32_t StartLine() const {
    const auto& t = ElementTable;
    if (count < 2) return 1;
    int32_t g = t.Owner[Line(1)];
    int32_t from = count;
    if (g == 0) {
      g = t.Owner[Line(count)];
      from = count - 1;
    }
    if (g == 0) return 1;
    bool inside = true;
    for (int32_t k = from; k >= 1; --k) {
      const int32_t owner = t.Owner[Line(k)];
      int32_t start = 0;
      if (inside) {
        if (owner == g) continue;
        if (owner != 0) start = k + 1;
        else inside = false;
      } else if (owner == g) {
        inside = true;
      } else {
        start = k + 2;
      }
      if (start != 0) return start > count ? 1 : start;
    }
    return inside ? 1 : 2;
  }

  void Run() {
    const auto& t = ElementTable;
    const int32_t start = StartLine();
    for (int32_t i = 0; i < count; ++i) {
      const int32_t idx = start + i;
      const int32_t s = Line(idx);
      if (!HasValidMark(s)) {
        if (eavesFlag < 1000) {
          eavesFlag = 1000;
        } else if (T.Open()) {
          CloseAtGable(5, true, mode == 1);
        }
        continue;
      }
      if (t.Owner[s] == faceMark && T.Open()) GoingOn(idx);
      else NewFace(idx);
    }
    if (T.Open()) CloseAtGable(6, false, true);
  }
};

}  // namespace roof_outline

double MarkFrame::U(double x, double y) const { return y * CosDeg(theta) - x * SinDeg(theta); }
double MarkFrame::W(double x, double y) const { return x * CosDeg(theta) + y * SinDeg(theta); }
void MarkFrame::ToPlan(double u, double w, double& x, double& y) const {
  x = w * CosDeg(phi) + u * SinDeg(phi);
  y = u * CosDeg(phi) - w * SinDeg(phi);
}

MarkFrame FrameOfMark(int32_t mark) {
  const double alpha = ElementTable.Angle[mark];
  MarkFrame f;
  f.theta = -alpha;
  if (f.theta < -179.999) f.theta += 360;
  f.phi = alpha;
  if (f.phi < -179.999) f.phi += 360;
  if (f.phi > 180) f.phi -= 360;
  return f;
}

WallInFrame WallLineInFrame(const MarkFrame& f, int32_t s) {
  const auto& t = ElementTable;
  WallInFrame l;
  l.u1 = f.U(t.X1[s], t.Y1[s]);
  l.u2 = f.U(t.X2[s], t.Y2[s]);
  l.w0 = f.W(t.X1[s], t.Y1[s]);
  if (l.u1 > l.u2) std::swap(l.u1, l.u2);
  return l;
}

ProfileReadout ReadProfile(int32_t m, int32_t s) {
  using roof_outline::RowOf;
  const auto& t = ElementTable;
  ProfileReadout p;
  const int32_t o = t.Owner[m];
  const int32_t r = RowOf(t.Z2[s]);
  if (!t.IsRef(o) || !t.IsRef(r) || r < 2 || !t.IsRef(m + 3)) return p;
  const bool rising = t.Angle[o] > 0;
  p.slope = std::fabs(TanDeg(t.Angle[o]));
  const bool fromEavesRow =
      (t.Kind[r] == 145 && (t.Param[r] == 12 || t.Param[r] == 14)) || t.Kind[r] == 19 || t.Kind[r] == 11;
  const double b = fromEavesRow ? t.Z2[r - 1] : t.X1[m + 3];
  p.base = b;
  if (t.Kind[r] == 145) {
    const int32_t q = o - 5;
    if (!t.IsRef(q)) return p;
    if (rising) {
      p.ridgeHeight = -t.Y2[q], p.ridgeDistance = t.X2[q] - b;
      p.eavesHeight = -t.Y1[r], p.eavesDistance = t.X1[r] - b;
    } else {
      p.ridgeHeight = -t.Y1[q], p.ridgeDistance = b - t.X1[q];
      p.eavesHeight = -t.Y2[r], p.eavesDistance = b - t.X2[r];
    }
    return p;
  }
  const double tn = TanDeg(t.Angle[o]);
  if (rising) p.ridgeHeight = -t.Y2[o], p.ridgeDistance = t.X2[o] - b;
  else p.ridgeHeight = -t.Y1[o], p.ridgeDistance = b - t.X1[o];
  const double hR = p.ridgeHeight, dR = p.ridgeDistance;
  const bool first = rising ? std::fabs(-t.Y1[r] + (dR - t.X1[r] + b) * tn - hR) < 0.005
                            : std::fabs(-t.Y1[r] - (dR + t.X1[r] - b) * tn - hR) < 0.005;
  const double x = first ? t.X1[r] : t.X2[r], y = first ? t.Y1[r] : t.Y2[r];
  p.eavesDistance = rising ? x - b : b - x;
  p.eavesHeight = -y;
  return p;
}

bool HasValidMark(int32_t s) {
  const auto& t = ElementTable;
  const int32_t m = t.Owner[s];
  return m > 0 && t.IsRef(m) && t.Kind[m] == 231 && t.Owner[m] > 0 && t.Param[m] < 169 &&
         roof_outline::RowOf(t.Z2[s]) > 0;
}

int32_t ProfiledMarkOf(int32_t s) {
  const auto& t = ElementTable;
  const int32_t m = t.Owner[s];
  return m > 0 && t.IsRef(m) && t.Kind[m] == 231 && t.Owner[m] > 0 ? m : 0;
}

double GableOverhang(int32_t s) {
  const float v = ElementTable.Z2[s];
  return std::fabs(v) < 0.00009f ? ProjectDefaultHeight : v;
}

void WriteRoofLine(int32_t mode, double ax, double ay, double bx, double by, int32_t kind, int32_t owner,
                   int32_t param) {
  auto& t = ElementTable;
  if (!t.IsRef(owner) || !roof_outline::Flagged(owner)) return;
  if (PointDistance(ax, ay, bx, by) < 0.001) return;
  int32_t row = 0;
  if (mode == 3) {
    const int32_t before = t.Count;
    EditStepOps(ax, ay, bx, by, 6, kind, 0, 0);
    if (t.Count == before) return;
    row = t.Count;
  } else {
    const int32_t before = t.UpperZoneNext;
    UpperZoneRowOps(ax, ay, bx, by, 206, kind, 0, 0);
    if (t.UpperZoneNext == before) return;
    row = t.UpperZoneNext;
  }
  t.Owner[row] = owner;
  if (param > 0) t.Param[row] = param;
}

bool ComputeHipCorner(int32_t m, int32_t s, int32_t n, bool atStart, HipCorner& h) {
  const auto& t = ElementTable;
  const int32_t y = ProfiledMarkOf(n);
  if (y == 0) return false;
  const MarkFrame f = FrameOfMark(m);
  const WallInFrame l = WallLineInFrame(f, s);
  const ProfileReadout a = ReadProfile(m, s), b = ReadProfile(y, n);
  // At the start corner the along axis is mirrored, so that one set of rules serves both corners.
  const double sign = atStart ? -1 : 1;
  const double k = atStart ? -l.u1 : l.u2;
  double uN = sign * f.U(t.X1[n], t.Y1[n]), wN = f.W(t.X1[n], t.Y1[n]);
  if (std::fabs(uN - k) <= 0.005 && std::fabs(wN - l.w0) <= 0.005) {
    uN = sign * f.U(t.X2[n], t.Y2[n]);
    wN = f.W(t.X2[n], t.Y2[n]);
  }
  if (std::fabs(wN - l.w0) <= 0.005) return false;
  const double hR = a.ridgeHeight, dR = a.ridgeDistance, hE = a.eavesHeight, dE = a.eavesDistance;
  const double hR2 = b.ridgeHeight, dR2 = b.ridgeDistance, hE2 = b.eavesHeight, dE2 = b.eavesDistance;
  if (!(hR2 > hE && hE2 < hR)) return false;
  const double ta = a.slope > 0 ? a.slope : 1e-9, tb = b.slope > 0 ? b.slope : 1e-9;
  double hT, hS;
  if (hR > hR2) hT = dR - (hR - hR2) / ta, hS = dR2;
  else hS = dR2 + (hR - hR2) / tb, hT = dR;
  const int32_t o = t.Owner[m], o2 = t.Owner[y];
  if (t.IsRef(o + 1) && t.Kind[o + 1] == 14) {
    hT = dR - (hR - hR2) / ta, hS = dR2;
    if (t.IsRef(o2 + 1) && t.Kind[o2 + 1] == 14) hS = dR2 + (hR - hR2) / tb, hT = dR;
  }
  double hZ, hY;
  if (hE > hE2) {
    hZ = dE, hY = dE2 + (hE - hE2) / tb;
  } else if (hE + 0.03 < hE2 && wN < l.w0) {
    hY = 0, hZ = dE + (hE2 - dE2 * tb - hE) / ta;
  } else {
    hZ = dE - (hE - hE2) / ta, hY = dE2;
  }
  double N, Q, N2;
  const bool outward = wN > l.w0;
  if (std::fabs(uN - k) < 0.005) {
    if (outward) N = k - hY, Q = k - hS, N2 = k - hY;
    else N = k + hY, Q = k + hS, N2 = k;
  } else {
    const double O = SegmentAngle(k, l.w0, uN, wN);
    if (std::fabs(O) <= 0.0001) return false;
    const double sO = SinDeg(O), tO = TanDeg(O);
    N = k + hY / sO - hZ / tO;
    Q = k + hS / sO - hT / tO;
    N2 = (outward ? k + hY / sO : k) - dE / tO;
  }
  N *= sign, Q *= sign, N2 *= sign;
  f.ToPlan(N, l.w0 + hZ, h.ex, h.ey);
  f.ToPlan(Q, l.w0 + hT, h.rx, h.ry);
  f.ToPlan(Q, l.w0 + dR, h.fx, h.fy);
  f.ToPlan(N2, l.w0 + dE, h.gx, h.gy);
  h.lowerEaves = hE + 0.0003 < hE2;
  return true;
}

void WriteHipCorner(int32_t mode, int32_t m, int32_t n, const HipCorner& h, const WalkPoint& P, const WalkPoint& T) {
  if (h.lowerEaves) {
    WriteRoofLine(mode, h.ex, h.ey, h.gx, h.gy, 6, m, 0);
    if (P.Open()) WriteRoofLine(mode, h.gx, h.gy, P.x, P.y, 6, m, 0);
  } else if (P.Open()) {
    WriteRoofLine(mode, h.ex, h.ey, P.x, P.y, 6, m, mode == 1 ? n : 0);
  }
  WriteRoofLine(mode, h.ex, h.ey, h.rx, h.ry, 6, m, 0);
  if (T.Open()) WriteRoofLine(mode, h.fx, h.fy, T.x, T.y, 6, m, 0);
}

void LayOutWallPolygon(int32_t mode) {
  roof_outline::Walk w;
  w.mode = mode;
  w.count = FaceCount;
  if (w.count < 1 || static_cast<int32_t>(SurfaceIndex.size()) <= w.count) return;
  w.Run();
}

}  // namespace vovida
