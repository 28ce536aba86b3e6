// First phase of the polygon operations (splitting every edge where the other operand meets it,
// marking every sub-edge inside, on or outside the other operand) and the Boolean operations.
#include "model/polygon_boolean.h"

#include <algorithm>
#include <cmath>

#include "model/param_block.h"
#include "model/point_buffer.h"
#include "model/polygon_walk.h"

namespace vovida {

namespace polygon_boolean_detail {

// Split points of the edge being built: OutlineBuffer slots 1 to 100 (X, Y, position in Z).
inline constexpr int32_t MaxSplitPoints = 100;
// Overlap intervals of that edge: OutlineBuffer slots from 101 (X from, Y to).
inline constexpr int32_t FirstIntervalSlot = 101;
// A crossing whose other edge spans less than this across this edge's line is left to the other
// operand's pass (A's pass only).
inline constexpr double CrossingSpanTolerance = 0.0001;

struct EdgeFrame {
  double px, py, qx, qy, length, ux, uy, nx, ny;
  double T(double x, double y) const { return (px - x) * ux + (py - y) * uy; }
  double D(double x, double y) const { return (px - x) * nx + (py - y) * ny; }
};

// True when (x, y) lies within the tolerance of the segment A B: within it of the segment's line
// and no further than it beyond either end.
bool NearSegment(double x, double y, double ax, double ay, double bx, double by, double tol) {
  const double l = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  if (!(l > 0)) return false;
  const double wx = (bx - ax) / l, wy = (by - ay) / l;
  const double t = (x - ax) * wx + (y - ay) * wy;
  const double d = (x - ax) * wy - (y - ay) * wx;
  return std::fabs(d) < tol && t > -tol && t < l + tol;
}

struct SplitList {
  int32_t points = 0;
  int32_t intervals = 0;
  bool overflow = false;
};

// Records (x, y) at position pos as a split point when it lies strictly inside the edge and no
// split point recorded so far lies within the tolerance of it.
void AddSplitPoint(SplitList& list, const EdgeFrame& e, double tol, double x, double y, double pos) {
  if (!(pos > tol && pos < e.length - tol)) return;
  float* oz = OutlineBuffer.Z.data();
  for (int32_t i = 1; i <= list.points; ++i)
    if (std::fabs(static_cast<double>(oz[i]) - pos) <= tol) return;
  if (list.points >= MaxSplitPoints) {
    list.overflow = true;
    return;
  }
  ++list.points;
  OutlineBuffer.X[list.points] = static_cast<float>(x);
  OutlineBuffer.Y[list.points] = static_cast<float>(y);
  oz[list.points] = static_cast<float>(pos);
}

void AddInterval(SplitList& list, double lo, double hi) {
  const int32_t slot = FirstIntervalSlot + list.intervals;
  if (slot > OutlineBufferLast) {
    list.overflow = true;
    return;
  }
  OutlineBuffer.X[slot] = static_cast<float>(lo);
  OutlineBuffer.Y[slot] = static_cast<float>(hi);
  ++list.intervals;
}

// Splits the edge against every edge of the other operand's range that starts at a state-1 entry.
void SplitAgainstRange(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t* St = EdgeList.State.data();
  const double L = e.length;
  for (int32_t j = how.otherFirst; j <= how.otherFirst + how.otherCount - 1; ++j) {
    const int32_t r = j - 1;
    if (St[r] != 1) continue;
    const double rx = X[r], ry = Y[r], sx = X[j], sy = Y[j];
    const double l = std::sqrt((rx - sx) * (rx - sx) + (ry - sy) * (ry - sy));
    if (!(l > tol)) continue;
    const double wx = (rx - sx) / l, wy = (ry - sy) / l;
    if (std::fabs(wx * e.nx + wy * e.ny) < tol) {
      // Parallel: only a collinear edge contributes, with its overlap and its end points.
      const double collinear = L < l ? (e.px - rx) * wy + (e.py - ry) * (-wx) : e.D(rx, ry);
      if (!(std::fabs(collinear) < tol)) continue;
      const double tR = e.T(rx, ry), tS = e.T(sx, sy);
      const double lo = std::min(tR, tS), hi = std::max(tR, tS);
      if (lo < L - tol && hi > tol) AddInterval(list, lo, hi);
      AddSplitPoint(list, e, tol, rx, ry, tR);
      AddSplitPoint(list, e, tol, sx, sy, tS);
    } else {
      const double dR = e.D(rx, ry), dS = e.D(sx, sy);
      if (!(std::min(dR, dS) < tol && std::max(dR, dS) > -tol)) continue;
      // Where an end point of one edge lies within the tolerance of the other edge, the edges
      // meet at that end point: the other edge is split at the point itself and this one is
      // not split near it. Both operands' passes so agree on one meeting point; a computed
      // crossing there could fall just outside the tolerance of the other pass's split.
      const bool rNear = NearSegment(rx, ry, e.px, e.py, e.qx, e.qy, tol);
      const bool sNear = NearSegment(sx, sy, e.px, e.py, e.qx, e.qy, tol);
      if (rNear || sNear) {
        if (rNear) AddSplitPoint(list, e, tol, rx, ry, e.T(rx, ry));
        if (sNear) AddSplitPoint(list, e, tol, sx, sy, e.T(sx, sy));
        if (list.overflow) return;
        continue;
      }
      if (NearSegment(e.px, e.py, rx, ry, sx, sy, tol) || NearSegment(e.qx, e.qy, rx, ry, sx, sy, tol)) continue;
      if (how.isA && std::fabs(dS - dR) <= CrossingSpanTolerance) continue;
      const double tR = e.T(rx, ry), tS = e.T(sx, sy);
      const double t = tR - dR * (tS - tR) / (dS - dR);
      const double cx = e.px - t * e.ux, cy = e.py - t * e.uy;
      AddSplitPoint(list, e, tol, cx, cy, e.T(cx, cy));
    }
    if (list.overflow) return;
  }
}

// Splits the edge where the unbounded line P0 P1 crosses it.
void SplitAgainstLine(SplitList& list, const EdgeFrame& e, double tol, const EdgeSplitter& how) {
  const double d0 = e.D(how.p0x, how.p0y), d1 = e.D(how.p1x, how.p1y);
  if (!(std::fabs(d1 - d0) >= tol)) return;
  const double f = d0 / (d0 - d1);
  const double cx = how.p0x + (how.p1x - how.p0x) * f, cy = how.p0y + (how.p1y - how.p0y) * f;
  const double s = e.T(cx, cy);
  if (!(s > tol && s < e.length - tol)) return;
  list.points = 1;
  OutlineBuffer.X[1] = static_cast<float>(cx);
  OutlineBuffer.Y[1] = static_cast<float>(cy);
  OutlineBuffer.Z[1] = static_cast<float>(s);
}

// Sorts split points 1..n by position, keeping the order of equal positions.
void SortSplitPoints(int32_t n) {
  float* ox = OutlineBuffer.X.data();
  float* oy = OutlineBuffer.Y.data();
  float* oz = OutlineBuffer.Z.data();
  for (int32_t i = 2; i <= n; ++i) {
    const float x = ox[i], y = oy[i], z = oz[i];
    int32_t k = i - 1;
    while (k >= 1 && oz[k] > z) {
      ox[k + 1] = ox[k];
      oy[k + 1] = oy[k];
      oz[k + 1] = oz[k];
      --k;
    }
    ox[k + 1] = x;
    oy[k + 1] = y;
    oz[k + 1] = z;
  }
}

}  // namespace polygon_boolean_detail

int32_t BuildOperandSlots(PolygonCall& call, int operand, int32_t first, int32_t count, const EdgeSplitter& how) {
  using namespace polygon_boolean_detail;
  OperandSlots s = PolygonOperand(operand);
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const float* A1 = PointBuffer.Attr1.data();
  const int32_t* St = EdgeList.State.data();
  const int32_t* Fl = EdgeList.Flags.data();
  const double tol = call.tol;
  const int32_t lastEntry = first + count - 1;
  int32_t n = 0;
  bool open = false;
  int32_t openSlot = 0;
  auto fail = [&]() {
    call.failed = true;
    return -1;
  };

  for (int32_t c = 0; c <= count; ++c) {
    const int32_t prev = first + c - 1, cur = first + c;
    if (St[prev] == -3) {
      if (n + 1 > PolygonWorkLast) return fail();
      ++n;
      s.SetState(n, -3);
      s.mark[n] = 0;
      s.x[n] = s.y[n] = s.z[n] = 0;
      if (!open) {
        open = true;
        openSlot = n;
        s.x[n] = s.y[n] = s.z[n] = 0;
      } else {
        const int32_t points = n - openSlot - 1;
        if (points > 0) {
          s.x[n] = s.x[openSlot + 1];
          s.y[n] = s.y[openSlot + 1];
          s.x[openSlot] = s.x[n - 1];
          s.y[openSlot] = s.y[n - 1];
        }
        s.mark[openSlot] = static_cast<float>(-points);
        open = false;
      }
      continue;
    }
    // A point outside any contour, or a range that ends without its closing separator, is passed
    // over: the range is malformed there and nothing past its end is read.
    if (!open || cur > lastEntry) continue;

    const double px = X[prev], py = Y[prev], qx = X[cur], qy = Y[cur];
    const double L = std::sqrt((px - qx) * (px - qx) + (py - qy) * (py - qy));
    if (!(L > tol)) continue;  // P collapses into the next point
    if (n + 1 > PolygonWorkLast) return fail();
    const int32_t pSlot = ++n;
    const int32_t flag = Fl[prev];
    const int state = (flag != 0 && flag != 10) ? 2 : 1;
    s.x[pSlot] = X[prev];
    s.y[pSlot] = Y[prev];
    s.z[pSlot] = A1[prev];
    s.mark[pSlot] = 0;
    s.SetState(pSlot, state);

    EdgeFrame e{px, py, qx, qy, L, (px - qx) / L, (py - qy) / L, 0, 0};
    e.nx = e.uy;
    e.ny = -e.ux;
    SplitList list;
    if (how.againstLine)
      SplitAgainstLine(list, e, tol, how);
    else
      SplitAgainstRange(list, e, tol, how);
    if (list.overflow) return fail();
    if (list.points >= 2) SortSplitPoints(list.points);
    if (n + list.points > PolygonWorkLast) return fail();
    for (int32_t i = 1; i <= list.points; ++i) {
      ++n;
      s.x[n] = OutlineBuffer.X[i];
      s.y[n] = OutlineBuffer.Y[i];
      s.z[n] = s.z[pSlot];
      s.mark[n] = 0;
      s.SetState(n, state);
    }
    if (list.intervals > 0) {
      // A sub-edge whose midpoint lies well inside an overlap interval lies on the other operand.
      for (int32_t k = pSlot; k <= n; ++k) {
        const double ex = k < n ? s.x[k + 1] : qx, ey = k < n ? s.y[k + 1] : qy;
        const double tm = e.T((s.x[k] + ex) / 2, (s.y[k] + ey) / 2);
        bool on = false;
        for (int32_t i = 0; i < list.intervals && !on; ++i) {
          const double lo = OutlineBuffer.X[FirstIntervalSlot + i], hi = OutlineBuffer.Y[FirstIntervalSlot + i];
          on = lo + tol < tm && tm < hi - tol;
        }
        s.mark[k] = on ? SubEdgeOn : SubEdgeInside;
      }
    }
  }
  if (open) n = openSlot - 1;  // a contour without its closing separator takes no part
  return n;
}

bool RayCrossesEdge(double rx, double ry, double sx, double sy, double mx, double my, double tol) {
  if (!(std::fabs(sy - ry) > tol)) return false;
  const double lo = std::min(ry, sy), hi = std::max(ry, sy);
  if (!(lo - tol < my && my < hi - tol)) return false;
  bool counts;
  if (std::fabs(my - ry) <= tol)
    counts = sy > my + tol;
  else if (std::fabs(my - sy) <= tol)
    counts = ry > my + tol;
  else
    counts = lo < my - tol && hi > my + tol;
  if (!counts) return false;
  return rx + (sx - rx) * (my - ry) / (sy - ry) > mx + tol;
}

int32_t RangeRayCrossings(int32_t first, int32_t count, double mx, double my, double tol) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t* St = EdgeList.State.data();
  int32_t crossings = 0;
  for (int32_t j = first; j <= first + count - 1; ++j) {
    if (St[j - 1] != 1) continue;
    if (RayCrossesEdge(X[j - 1], Y[j - 1], X[j], Y[j], mx, my, tol)) ++crossings;
  }
  return crossings;
}

void MarkSlotsByRayTest(PolygonCall& call, int operand, int32_t otherFirst, int32_t otherCount) {
  OperandSlots s = PolygonOperand(operand);
  const int32_t n = operand == 0 ? call.nA : call.nB;
  for (int32_t k = 1; k <= n; ++k) {
    if (s.State(k) <= 0 || s.mark[k] != SubEdgeInside) continue;
    const double mx = (static_cast<double>(s.x[k]) + s.x[k + 1]) / 2;
    const double my = (static_cast<double>(s.y[k]) + s.y[k + 1]) / 2;
    s.mark[k] = RangeRayCrossings(otherFirst, otherCount, mx, my, call.tol) % 2 == 1 ? SubEdgeInside
                                                                                      : SubEdgeOutside;
  }
}

namespace polygon_boolean_detail {

struct MarkSummary {
  bool bOuterIn = false, bOuterOn = false, bOuterOut = false;
  bool aAnyIn = false, aOuterIn = false, aOuterOn = false;
};

// What the shortcut table reads: the marks of B's outer sub-edges and of A's sub-edges.
MarkSummary Summarise(const PolygonCall& call) {
  MarkSummary m;
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  for (int32_t k = 1; k <= call.nB; ++k) {
    if (b.State(k) != 1) continue;
    const float mk = b.mark[k];
    m.bOuterIn |= mk == SubEdgeInside;
    m.bOuterOn |= mk == SubEdgeOn;
    m.bOuterOut |= mk == SubEdgeOutside;
  }
  for (int32_t k = 1; k <= call.nA; ++k) {
    const int st = a.State(k);
    if (st <= 0) continue;
    const float mk = a.mark[k];
    m.aAnyIn |= mk == SubEdgeInside;
    if (st == 1) {
      m.aOuterIn |= mk == SubEdgeInside;
      m.aOuterOn |= mk == SubEdgeOn;
    }
  }
  return m;
}

enum class Shortcut { None, AUnchanged, AMarked, IsB, Empty, EmptyApart };

// The shortcut table of the operations, read from the marks before shared sub-edges are labelled.
Shortcut TableShortcut(const PolygonCall& call, int32_t bCount) {
  if (!(call.nB < bCount + 2)) return Shortcut::None;
  const MarkSummary m = Summarise(call);
  switch (call.op) {
    case PolygonOp::Union:
      return !m.bOuterOut ? Shortcut::AUnchanged : Shortcut::None;
    case PolygonOp::Difference:
      return m.bOuterOut && !m.bOuterIn && !m.bOuterOn ? Shortcut::AUnchanged : Shortcut::None;
    case PolygonOp::Intersection:
      if (!m.bOuterIn && !m.bOuterOut) {  // every B outer sub-edge on A
        if (m.aAnyIn) return Shortcut::AMarked;
        return m.aOuterOn ? Shortcut::IsB : Shortcut::Empty;
      }
      if (!m.bOuterIn) return m.aOuterIn ? Shortcut::AMarked : Shortcut::EmptyApart;
      if (!m.bOuterOut && !m.aAnyIn) return Shortcut::IsB;
      return Shortcut::None;
    default:
      return Shortcut::None;
  }
}

// Whether the kept sub-edges (after labelling) form exactly the boundary the shortcut claims:
// all of A's and none of B's, all of B's (shared ones through A's kept copies) and none of A's
// own, or none at all. B's outer contours alone do not decide it once holes or several contours
// are involved (B filling a hole of A, B enclosing A, a contour of A that is also one of B).
bool ShortcutHolds(const PolygonCall& call, Shortcut shortcut) {
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  bool allA = true, anyA = false, anyAOwn = false, allASharedKept = true, anyBOwn = false, allBOwn = true;
  int32_t aShared = 0, bShared = 0;
  for (int32_t k = 1; k <= call.nA; ++k) {
    if (a.State(k) <= 0) continue;
    const float mk = a.mark[k];
    const bool kept = SubEdgeKept(call.op, 0, mk);
    allA &= kept;
    anyA |= kept;
    if (mk == SubEdgeOn || mk == SharedLabel10 || mk == SharedLabel12) {
      ++aShared;
      allASharedKept &= kept;
    } else {
      anyAOwn |= kept;
    }
  }
  for (int32_t k = 1; k <= call.nB; ++k) {
    if (b.State(k) <= 0) continue;
    if (b.mark[k] == SubEdgeOn) {
      ++bShared;
      continue;
    }
    const bool kept = SubEdgeKept(call.op, 1, b.mark[k]);
    anyBOwn |= kept;
    allBOwn &= kept;
  }
  switch (shortcut) {
    case Shortcut::AUnchanged:
    case Shortcut::AMarked:
      return allA && !anyBOwn;
    case Shortcut::IsB:
      return !anyAOwn && allBOwn && allASharedKept && aShared == bShared;
    case Shortcut::Empty:
    case Shortcut::EmptyApart:
      return !anyA && !anyBOwn;
    case Shortcut::None:
      break;
  }
  return false;
}

void Fail() {
  OpArg6 = PolygonOperationFailed;
  OpArg9 = 0;
}

}  // namespace polygon_boolean_detail

void ComputePolygonBoolean() {
  using namespace polygon_boolean_detail;
  PolygonCall call;
  if (OpCode == 1)
    call.op = PolygonOp::Union;
  else if (OpCode == 2)
    call.op = PolygonOp::Intersection;
  else if (OpCode == 3)
    call.op = PolygonOp::Difference;
  else
    return;
  OpArg5 = 0;
  OpArg6 = 0;

  int64_t aFirst, aCount, bFirst, bCount, result;
  if (!PolygonIndex(OpArg1, aFirst) || !PolygonIndex(OpArg2, aCount) || !PolygonIndex(OpArg3, bFirst) ||
      !PolygonIndex(OpArg4, bCount) || !PolygonIndex(OpArg7, result))
    return Fail();
  const int64_t last = PointBufferLast();
  if (!PolygonRangeFits(aFirst, aCount) || !PolygonRangeFits(bFirst, bCount) || bFirst - 1 < 0 ||
      bFirst - 1 > last || result < 1 || result + 1 > last)
    return Fail();
  aCount = std::max<int64_t>(aCount, -1);
  bCount = std::max<int64_t>(bCount, -1);
  call.tol = OpArg8;
  call.resultFirst = static_cast<int32_t>(result);
  call.workStart = call.workNext = static_cast<int32_t>(bFirst - 1);
  PointBuffer.Attr4[result + 1] = 0;
  PointBuffer.Attr5[result + 1] = 0;

  const auto aF = static_cast<int32_t>(aFirst), aC = static_cast<int32_t>(aCount);
  const auto bF = static_cast<int32_t>(bFirst), bC = static_cast<int32_t>(bCount);
  EdgeSplitter splitA;
  splitA.isA = true;
  splitA.otherFirst = bF;
  splitA.otherCount = bC;
  call.nA = BuildOperandSlots(call, 0, aF, aC, splitA);
  if (call.failed) return Fail();
  EdgeSplitter splitB;
  splitB.isA = false;
  splitB.otherFirst = aF;
  splitB.otherCount = aC;
  call.nB = BuildOperandSlots(call, 1, bF, bC, splitB);
  if (call.failed) return Fail();
  MarkSlotsByRayTest(call, 0, bF, bC);
  MarkSlotsByRayTest(call, 1, aF, aC);

  const int32_t resultLast = call.resultFirst + aC - 1;  // OpArg7 + OpArg2 - 1
  Shortcut shortcut = TableShortcut(call, bC);
  LabelSharedSubEdges(call);
  if (!ShortcutHolds(call, shortcut)) shortcut = Shortcut::None;
  switch (shortcut) {
    case Shortcut::AUnchanged:
      if (!CopyContourRange(aF - 1, aF + aC - 1, call.resultFirst - 1, false)) return Fail();
      OpArg6 = 1;
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::AMarked:
      if (!CopyContourRange(aF - 1, aF + aC - 1, call.resultFirst - 1, true)) return Fail();
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::IsB:
      OpArg6 = 3;
      OpArg9 = static_cast<float>(resultLast);
      return;
    case Shortcut::Empty:
      OpArg9 = 0;
      return;
    case Shortcut::EmptyApart:
      OpArg6 = 2;
      OpArg9 = 0;
      return;
    case Shortcut::None:
      break;
  }

  if (!WalkKeptSubEdges(call)) return Fail();
  const int32_t lastWritten = AssemblePolygonResult(call);
  if (lastWritten < 0 && call.failed) return Fail();
  OpArg9 = static_cast<float>(lastWritten);
}

}  // namespace vovida
