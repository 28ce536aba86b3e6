#include "geometry/element_record_query.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/wall_element_record.h"
#include "model/element_table.h"
#include "state/command_state.h"

namespace vovida {
namespace element_record_query {

// A direction brought into (-89.999, 90.0001] by steps of 180.
double FoldHalfTurn(double a) {
  for (int i = 0; i < 8 && a > 90.0001; ++i) a -= 180;
  for (int i = 0; i < 8 && a <= -89.999; ++i) a += 180;
  return a;
}

// The storey of a floor-plan row from the hundreds of its code, storeys 1 and 2 exchanged.
int32_t RowStorey(int32_t code) {
  const int32_t s = (code % 1000) / 100;
  return s == 1 ? 2 : s == 2 ? 1 : s;
}

double LineDistance(const ElementTableColumns& t, int32_t r, double x, double y) {
  const double dx = t.X2[r] - t.X1[r], dy = t.Y2[r] - t.Y1[r], len = std::hypot(dx, dy);
  if (len < 1e-9) return std::hypot(x - t.X1[r], y - t.Y1[r]);
  return std::fabs(dx * (y - t.Y1[r]) - dy * (x - t.X1[r])) / len;
}

// The live outer-wall lines (kind 2) of the floor plan, newest first, as the member chain holds them.
std::vector<int32_t> OuterWallLines() {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  std::vector<int32_t> lines;
  int32_t r = o.MemberChainHead[2];
  for (int64_t guard = 0; t.IsRef(r) && guard <= t.Capacity; ++guard) {
    if (t.Kind[r] == 2 && IsLiveState(t.State[r])) lines.push_back(r);
    if (r == o.MemberChainTail[2] || t.Link[r] == r) break;
    r = t.Link[r];
  }
  return lines;
}

void FindOuterWallLine(const std::vector<int32_t>& lines) {
  const auto& t = ElementTable;
  const double d = FoldHalfTurn(OpArg1);
  const double ax = OpArg2, ay = OpArg3, bx = OpArg4, by = OpArg5, cx = OpArg6, cy = OpArg7;
  const bool alongX = std::fabs(d) < 45;
  OpFlag1 = VbFalse;
  OpArg1 = 0;
  for (const int32_t r : lines) {
    {
      const int32_t s = RowStorey(t.Code[r]);
      const bool storey = s == 0 || CurrentStorey == 0 || s == CurrentStorey;
      if (storey && std::fabs(FoldHalfTurn(t.Angle[r]) - d) < 0.001 &&
          (LineDistance(t, r, ax, ay) < 0.0801 || LineDistance(t, r, cx, cy) < 0.0801)) {
        const double f1 = alongX ? ax : ay, f2 = alongX ? bx : by;
        const double l1 = alongX ? t.X1[r] : t.Y1[r], l2 = alongX ? t.X2[r] : t.Y2[r];
        const double overlap = std::min(std::max(f1, f2), std::max(l1, l2)) - std::max(std::min(f1, f2), std::min(l1, l2));
        if (overlap > 0.2) {
          OpFlag1 = VbTrue;
          OpArg1 = static_cast<float>(r);
          return;
        }
      }
    }
  }
}

void FindWallOnOuterLine() {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  int32_t wall = 0, line = 0;
  bool searched = false;
  const std::vector<int32_t> lines = OuterWallLines();  // the floor plan is walked once for all walls
  int32_t r = o.LineChainLast[1];
  for (int64_t guard = 0; t.IsRef(r) && guard <= t.Capacity && wall == 0; ++guard) {
    const int32_t p = r + 2;
    if (t.Kind[r] == ElementKind::WallHead2 && IsLiveState(t.State[r]) && t.IsRef(p + 1) && t.Kind[r + 1] == 232 &&
        t.Kind[p] == 145 && t.Kind[p + 1] == -1) {
      // The wall's base line A to B, its width, and C, the far side's end across from B.
      WallElementRecord g;
      g.Row = p;
      if (ReadWallElementRecord(g) && g.Width > 0.001 && std::hypot(g.Bx - g.Ax, g.By - g.Ay) > 0.1) {
        OpArg1 = static_cast<float>(SegmentAngle(g.Ax, g.Ay, g.Bx, g.By));
        OpArg2 = static_cast<float>(g.Ax), OpArg3 = static_cast<float>(g.Ay);
        OpArg4 = static_cast<float>(g.Bx), OpArg5 = static_cast<float>(g.By);
        OpArg6 = static_cast<float>(g.Cx), OpArg7 = static_cast<float>(g.Cy);
        FindOuterWallLine(lines);
        searched = true;
        if (OpFlag1 != 0) wall = p, line = VbRoundInt32(OpArg1);
      }
    }
    if (r == o.LineChainFirst[1] || t.Link[r] == r) break;
    r = t.Link[r];
  }
  OpFlag1 = wall > 0 ? VbTrue : VbFalse;
  OpArg1 = static_cast<float>(wall);
  OpArg2 = static_cast<float>(line);
  // The element reading changes OpCode; once the line search has run it is 2.
  if (searched) OpCode = 2;
}

}  // namespace element_record_query

void ElementRecordQueryOps() {
  switch (VbRoundInt32(OpCode)) {
    case 1: element_record_query::FindWallOnOuterLine(); break;
    case 2: element_record_query::FindOuterWallLine(element_record_query::OuterWallLines()); break;
    default: break;
  }
}

}  // namespace vovida
