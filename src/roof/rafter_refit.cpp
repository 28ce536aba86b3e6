// Refitting rafters to their roof face: a rafter laid by the rafter division follows its face when
// something it depends on changed (a moved purlin, a cut hip, a changed profile) instead of being
// moved rigidly. A rafter counts as fitted when its corners still are those the division would
// give it now; a rafter edited by hand is left to the caller (4711).
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/rafter_division.h"
#include "roof/rafter_division_parts.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {
namespace rafter_refit {

// The answer of the fitted test.
enum class Fit { Fitted, Changed, Missed };

// Whether rafter h may be refitted: a rafter head whose foot carries no turned axis processing and
// whose length row holds no height offset.
bool Refittable(int32_t h) {
  const auto& t = ElementTable;
  if (h < 7 || !t.IsRef(h) || !t.IsRow(static_cast<int64_t>(h) + 1) || t.Kind[h] != 10 || t.Kind[h + 1] != -1)
    return false;
  if (t.Kind[h - 6] == 271 && std::fabs(t.Angle[h - 6]) > 0.001) return false;
  return std::fabs(t.Z2[h - 3]) <= 0.001;
}

// Compares the rafter read into fr with the corners the division gives it now on the face of mark
// `mark` with width w. The extent registers are left as the division set them.
Fit FittedTest(const MemberFrameArgs& fr, int32_t mark, double w) {
  WorkLong19 = WorkLong21 = 0;
  ToolSide = 1;
  const int32_t savedRef = CurrentRefRecord, savedWork = WorkLong1;
  const float savedWidth = PickedHeight;
  CurrentRefRecord = mark, WorkLong1 = mark, PickedHeight = static_cast<float>(w);
  float x = fr.A0X, y = fr.A0Y, third = 0, fourth = 0;
  DivideRafters(x, y, third, fourth, 20);
  CurrentRefRecord = savedRef, WorkLong1 = savedWork, PickedHeight = savedWidth;
  if (MachValueB == -10000) return Fit::Missed;
  const double a = SegmentAngle(fr.A0X, fr.A0Y, fr.A1X, fr.A1Y);
  const double ux = CosDeg(a), uy = -SinDeg(a), nx = SinDeg(a), ny = CosDeg(a);
  const double fx = x, fy = y, f2x = fx - w * nx, f2y = fy - w * ny;
  const double want[8] = {fx + MachValueB * ux,  fy + MachValueB * uy,  fx + RoofValueC * ux,  fy + RoofValueC * uy,
                          f2x + RoofValueD * ux, f2y + RoofValueD * uy, f2x + RoofValueB * ux, f2y + RoofValueB * uy};
  const double have[8] = {fr.A0X, fr.A0Y, fr.A1X, fr.A1Y, fr.B1X, fr.B1Y, fr.B0X, fr.B0Y};
  for (int i = 0; i < 8; ++i)
    if (std::fabs(want[i] - have[i]) > 0.01) return Fit::Changed;
  return Fit::Fitted;
}

// Operation 22: rafter h refitted, its foot shifted by (dx, dy) in the sign of the drawing rows.
void Refit(float dx, float dy, float& third, float& fourth) {
  auto& t = ElementTable;
  const int32_t h = rafter_division::RowOf(third);
  if (!Refittable(h)) return;
  const int32_t mark = t.Owner[h];
  const double w = t.Z1[h - 2];
  if (!t.IsRef(mark)) return;
  int32_t c1 = 0;
  if (BuildStartRecord2 == -1112) {
    c1 = rafter_division::RowOf(OpArg1);
    CollectedCountB = rafter_division::RowOf(OpArg2);
  } else {
    CollectFaceNeighbours(mark);
    c1 = CollectedCountA;
    if (BuildStartRecord2 != -1111) {
      MemberFrameArgs fr;
      fr.Row = h;
      GetMemberFrame(fr);
      const float b = MachValueB, rb = RoofValueB, rc = RoofValueC, rd = RoofValueD;
      const Fit fit = FittedTest(fr, mark, w);
      if (fit == Fit::Missed) {
        MachValueB = 0;
        return;
      }
      MachValueB = b, RoofValueB = rb, RoofValueC = rc, RoofValueD = rd;
      if (fit == Fit::Changed) {
        third = static_cast<float>(h);
        fourth = 4711;
        return;
      }
    }
  }
  // The new foot: the rafter's first point moved, then brought onto the wall line by the fitting.
  MemberFrameArgs fr;
  fr.Row = h;
  GetMemberFrame(fr);
  float x = fr.A0X + dx, y = fr.A0Y - dy;
  const int32_t savedRef = CurrentRefRecord, savedWork = WorkLong1;
  const float savedWidth = PickedHeight;
  CurrentRefRecord = mark, WorkLong1 = mark, PickedHeight = static_cast<float>(w);
  rafter_division::FitRafter(x, y, c1, h);
  CurrentRefRecord = savedRef, WorkLong1 = savedWork, PickedHeight = savedWidth;
}

// Operation 14: the fitted rafters of mark `mark` that lie within 0.5 of the line of row `line`
// (the member about to be cut) are appended to FoundRecords.
void ListNear(int32_t mark, int32_t line) {
  const auto& t = ElementTable;
  if (!t.IsRef(mark) || !t.IsRef(line)) return;
  const int32_t savedRef = CurrentRefRecord, savedWork = WorkLong1;
  CurrentRefRecord = WorkLong1 = mark;
  CollectFaceNeighbours(mark);
  const double A = t.Angle[mark];
  const double nx = SinDeg(A), ny = CosDeg(A);
  const double d = nx * (t.X1[line] - t.X2[line]) + ny * (t.Y1[line] - t.Y2[line]);
  const double lo = std::min(0.0, d) - 0.5, hi = std::max(0.0, d) + 0.5;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (r < 7 || !t.IsRow(static_cast<int64_t>(r) + 1) || t.Kind[r] != 10 || t.Kind[r + 1] != -1) return true;
    if (!IsLiveState(t.State[r]) || t.Owner[r] != mark) return true;
    const double offset = nx * (t.X1[line] - t.X1[r]) + ny * (t.Y1[line] - t.Y1[r]);
    if (offset <= lo || offset >= hi) return true;
    MemberFrameArgs fr;
    fr.Row = r;
    GetMemberFrame(fr);
    const float b = MachValueB, rb = RoofValueB, rc = RoofValueC, rd = RoofValueD;
    const Fit fit = FittedTest(fr, mark, fr.Width);
    if (fit == Fit::Missed) {
      MachValueB = 0;
      return true;
    }
    MachValueB = b, RoofValueB = rb, RoofValueC = rc, RoofValueD = rd;
    if (fit == Fit::Fitted && FoundRecordCount + 1 < static_cast<int32_t>(FoundRecords.size()))
      FoundRecords[++FoundRecordCount] = r;
    return true;
  });
  CurrentRefRecord = savedRef, WorkLong1 = savedWork;
}

}  // namespace rafter_refit

void RefitRafters(float& x, float& y, float& third, float& fourth, int32_t mode) {
  switch (mode) {
    case 22: rafter_refit::Refit(x, y, third, fourth); break;
    case 14: rafter_refit::ListNear(rafter_division::RowOf(x), rafter_division::RowOf(y)); break;
    case 13:
      for (int32_t i = 1; i <= FoundRecordCount && i < static_cast<int32_t>(FoundRecords.size()); ++i) {
        float dx = 0, dy = 0, head = static_cast<float>(FoundRecords[i]), answer = 0;
        BuildStartRecord2 = -1111;
        rafter_refit::Refit(dx, dy, head, answer);
        BuildStartRecord2 = 0;
      }
      break;
    default: break;
  }
}

}  // namespace vovida
