#include "roof/roof_face_measure.h"

#include <cmath>
#include <cstdint>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/roof_outline.h"

namespace vovida {
namespace roof_face_measure {

int32_t LineAt(float position) {
  const int32_t k = static_cast<int32_t>(std::lround(position));
  return k >= 1 && k < static_cast<int32_t>(SurfaceIndex.size()) ? SurfaceIndex[k] : 0;
}

void Corner(bool atStart) {
  const auto& t = ElementTable;
  const int32_t n = LineAt(OpArg1), s = LineAt(OpArg6);
  const int32_t m = static_cast<int32_t>(std::lround(OpArg2));
  const int32_t mode = static_cast<int32_t>(std::lround(OpArg3));
  if (!t.IsRef(n) || !t.IsRef(s) || !t.IsRef(m)) return;
  WalkPoint P{OpPoint1X, OpPoint1Y}, T{OpPoint2X, OpPoint2Y};
  HipCorner h;
  const bool meet = ComputeHipCorner(m, s, n, atStart, h);
  const MarkFrame f = FrameOfMark(m);
  const WallInFrame l = WallLineInFrame(f, s);
  const ProfileReadout p = ReadProfile(m, s);
  if (atStart) {
    // The face starts where it meets its neighbour, with its own line of the hip or valley (the
    // neighbour writes its own at its end corner), so that every face's rows close its outline.
    if (meet) {
      P = {h.ex, h.ey};
      T = {h.rx, h.ry};
      WriteRoofLine(mode, h.ex, h.ey, h.rx, h.ry, 5, m, n);
    } else {
      f.ToPlan(l.u1, l.w0 + p.eavesDistance, P.x, P.y);
      f.ToPlan(l.u1, l.w0 + p.ridgeDistance, T.x, T.y);
    }
    OpArg4 = 1000;
  } else if (meet) {
    WriteHipCorner(mode, m, n, h, P, T);
    P = T = NoPoint;
    OpArg4 = 1000;
  } else if (t.Owner[n] == m) {
    double ex = 0, ey = 0;
    f.ToPlan(l.u2, l.w0 + p.eavesDistance, ex, ey);
    if (P.Open()) WriteRoofLine(mode, ex, ey, P.x, P.y, 5, m, n);
    P = {ex, ey};
    OpArg4 = 0;
  }
  OpPoint1X = static_cast<float>(P.x), OpPoint1Y = static_cast<float>(P.y);
  OpPoint2X = static_cast<float>(T.x), OpPoint2Y = static_cast<float>(T.y);
}

}  // namespace roof_face_measure

void RoofFaceMeasureOps() {
  switch (static_cast<int32_t>(OpCode)) {
    case 3: roof_face_measure::Corner(true); break;
    case 5: roof_face_measure::Corner(false); break;
    default: break;
  }
}

}  // namespace vovida
