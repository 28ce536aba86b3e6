#include "geometry/polygon_cut.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"
#include "geometry/polygon_walk.h"

namespace vovida {

namespace polygon_cut_detail {

inline constexpr int32_t FirstIntervalSlot = 101;

struct Line {
  double x0, y0, ux, uy, length;
  double T(double x, double y) const { return ux * (x - x0) + uy * (y - y0); }
  double D(double x, double y) const { return (x - x0) * uy - (y - y0) * ux; }  // > 0 on the right
};

// The points where the line meets A's edges, in OutlineBuffer slots 1.. (X, Y, position in Z),
// and the overlap intervals of A's edges lying on the line from slot 101. Returns the number of
// split points, or -1 when they do not fit.
int32_t LineSplitPoints(const Line& line, int32_t first, int32_t count, int32_t& intervals) {
  const double tol = LineCutTolerance;
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t* St = EdgeList.State.data();
  float* ox = OutlineBuffer.X.data();
  float* oy = OutlineBuffer.Y.data();
  float* oz = OutlineBuffer.Z.data();
  int32_t n = 0;
  intervals = 0;
  bool overflow = false;
  auto take = [&](double x, double y, double t) {
    for (int32_t i = 1; i <= n; ++i)
      if (std::fabs(static_cast<double>(oz[i]) - t) <= tol) return;
    if (n >= LineCutMaxSplitPoints) {
      overflow = true;
      return;
    }
    ++n;
    ox[n] = static_cast<float>(x);
    oy[n] = static_cast<float>(y);
    oz[n] = static_cast<float>(t);
  };
  const int32_t lastEntry = first + count - 1;
  for (int32_t j = first; j <= lastEntry && !overflow; ++j) {
    if (St[j] != 1 || j + 1 > lastEntry) continue;
    const double e0x = X[j], e0y = Y[j], e1x = X[j + 1], e1y = Y[j + 1];
    const double d0 = line.D(e0x, e0y), d1 = line.D(e1x, e1y);
    const double t0 = line.T(e0x, e0y), t1 = line.T(e1x, e1y);
    if (std::fabs(d1 - d0) < tol) {
      if (!(std::fabs(d0) < tol)) continue;  // parallel, apart
      const int32_t slot = FirstIntervalSlot + intervals;
      if (slot > OutlineBufferLast) return -1;
      ox[slot] = static_cast<float>(std::min(t0, t1));
      oy[slot] = static_cast<float>(std::max(t0, t1));
      ++intervals;
      take(e0x, e0y, t0);
      take(e1x, e1y, t1);
    } else if (std::min(d0, d1) < tol && std::max(d0, d1) > -tol) {
      // An end point within the tolerance of the line is where the line meets the edge; the
      // slots of A are not split near it either.
      if (std::fabs(d0) < tol || std::fabs(d1) < tol) {
        if (std::fabs(d0) < tol) take(e0x, e0y, t0);
        if (std::fabs(d1) < tol) take(e1x, e1y, t1);
        continue;
      }
      const double t = t0 + (t1 - t0) * (0 - d0) / (d1 - d0);
      take(line.x0 + t * line.ux, line.y0 + t * line.uy, t);
    }
  }
  if (overflow) return -1;
  // Ascending position, equal positions in the order found.
  SortSplitPoints(n);
  return n;
}

void Fail() {
  OpArg6 = PolygonOperationFailed;
  OpArg9 = 0;
}

}  // namespace polygon_cut_detail

void ComputePolygonBooleanLine1() {
  using namespace polygon_cut_detail;
  if (OpCode != 1) return;
  OpArg6 = 0;
  const double tol = LineCutTolerance;

  int64_t aFirst, aCount, lineEntry, result;
  if (!PolygonIndex(OpArg1, aFirst) || !PolygonIndex(OpArg2, aCount) || !PolygonIndex(OpArg3, lineEntry) ||
      !PolygonIndex(OpArg7, result))
    return Fail();
  const int64_t last = PointBufferLast();
  if (!PolygonRangeFits(aFirst, aCount) || lineEntry - 1 < 0 || lineEntry > last || result < 1 ||
      result + 1 > last)
    return Fail();
  aCount = std::max<int64_t>(aCount, -1);
  const auto aF = static_cast<int32_t>(aFirst), aC = static_cast<int32_t>(aCount);

  // The line is read before the work zone overwrites its entries.
  const double p0x = PointBuffer.X[lineEntry - 1], p0y = PointBuffer.Y[lineEntry - 1];
  const double p1x = PointBuffer.X[lineEntry], p1y = PointBuffer.Y[lineEntry];
  Line line{p0x, p0y, 0, 0, std::sqrt((p1x - p0x) * (p1x - p0x) + (p1y - p0y) * (p1y - p0y))};
  const bool lineUsable = line.length > tol;
  if (lineUsable) {
    line.ux = (p1x - p0x) / line.length;
    line.uy = (p1y - p0y) / line.length;
  }

  PolygonCall call;
  call.op = PolygonOp::LineCut;
  call.tol = tol;
  call.dropsPoints = false;
  call.resultFirst = static_cast<int32_t>(result);
  call.workStart = call.workNext = static_cast<int32_t>(lineEntry - 1);
  PointBuffer.Attr4[result + 1] = 0;
  PointBuffer.Attr5[result + 1] = 0;

  // 1. A's slots, each edge split where the line crosses it.
  EdgeSplitter split;
  split.againstLine = true;
  split.p0x = p0x;
  split.p0y = p0y;
  split.p1x = p1x;
  split.p1y = p1y;
  call.nA = BuildOperandSlots(call, 0, aF, aC, split);
  if (call.failed) return Fail();

  // 2. The line's split points become B's slots; slot j stands for the piece from j to j + 1.
  int32_t points = 0, intervals = 0;
  if (lineUsable) {
    points = LineSplitPoints(line, aF, aC, intervals);
    if (points < 0) return Fail();
  }
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  for (int32_t i = 1; i <= points; ++i) {
    b.x[i] = OutlineBuffer.X[i];
    b.y[i] = OutlineBuffer.Y[i];
    b.z[i] = OutlineBuffer.Z[i];
    b.mark[i] = SubEdgeInside;
    b.SetState(i, i == points ? -3 : 1);
  }
  call.nB = points - 1;

  // 3. Marks of the line pieces: on an edge of A (1), inside A (0) or outside (2).
  for (int32_t j = 1; j <= call.nB; ++j) {
    if (intervals > 0) {
      const double tm = (static_cast<double>(b.z[j]) + b.z[j + 1]) / 2;
      for (int32_t i = 0; i < intervals; ++i) {
        const double lo = OutlineBuffer.X[FirstIntervalSlot + i], hi = OutlineBuffer.Y[FirstIntervalSlot + i];
        if (lo + tol < tm && tm < hi - tol) b.mark[j] = SubEdgeOn;
      }
    }
    if (b.mark[j] != SubEdgeInside) continue;
    const double mx = (static_cast<double>(b.x[j]) + b.x[j + 1]) / 2;
    const double my = (static_cast<double>(b.y[j]) + b.y[j + 1]) / 2;
    b.mark[j] = RangeRayCrossings(aF, aC, mx, my, tol, tol) % 2 == 1 ? SubEdgeInside : SubEdgeOutside;
  }

  // 4. Marks of A's sub-edges by the side of their midpoints: 0 kept (right), 1 on the line,
  // 2 dropped (left).
  for (int32_t k = 1; k <= call.nA; ++k) {
    if (a.State(k) <= 0) continue;
    if (!lineUsable) {
      a.mark[k] = SubEdgeOn;
      continue;
    }
    double d = line.D((static_cast<double>(a.x[k]) + a.x[k + 1]) / 2, (static_cast<double>(a.y[k]) + a.y[k + 1]) / 2);
    if (std::fabs(d) < tol) {
      // On the line only when the whole sub-edge is; a short sub-edge beside a vertex that lies
      // just outside the tolerance takes the side of its farther end point.
      const double d0 = line.D(a.x[k], a.y[k]), d1 = line.D(a.x[k + 1], a.y[k + 1]);
      const double far = std::fabs(d0) > std::fabs(d1) ? d0 : d1;
      if (std::fabs(far) >= tol) d = far;
    }
    a.mark[k] = std::fabs(d) < tol ? SubEdgeOn : d > 0 ? SubEdgeInside : SubEdgeOutside;
  }

  // 5. Sub-edges on the line take the label of the line piece they coincide with.
  LabelSharedSubEdges(call);

  // 6. The line meets no edge: the region lies wholly on one side.
  if (call.nB < 0) {
    bool anyKept = false, anyDropped = false;
    for (int32_t k = 1; k <= call.nA; ++k) {
      if (a.State(k) != 1) continue;
      anyKept |= a.mark[k] == SubEdgeInside;
      anyDropped |= a.mark[k] == SubEdgeOutside;
    }
    if (!anyDropped) {
      if (!CopyContourRange(aF - 1, aF + aC - 1, call.resultFirst - 1, false)) return Fail();
      OpArg6 = 1;
      OpArg9 = static_cast<float>(call.resultFirst + aC - 1);
      return;
    }
    if (!anyKept) {
      OpArg6 = 2;
      OpArg9 = 0;
      return;
    }
  }

  // 7. Tracing, closing and assembly.
  if (!WalkKeptSubEdges(call)) return Fail();
  const int32_t lastWritten = AssemblePolygonResult(call);
  if (lastWritten < 0 && call.failed) return Fail();
  OpArg9 = static_cast<float>(lastWritten);
}

}  // namespace vovida
