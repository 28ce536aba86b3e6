#include "drawing/profile_marks.h"

#include <cmath>

#include "base/trig.h"
#include "drawing/buffer_drawing.h"
#include "drawing/chain_walk.h"
#include "drawing/direction_aids.h"
#include "drawing/plan_target.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"

namespace vovida {
namespace profile_marks_detail {

struct Mark {
  double X, Y, c, s;
  double Px(double t) const { return X + t * c; }
  double Py(double t) const { return Y - t * s; }
};

Mark MarkAt(int32_t row) {
  const auto& e = ElementTable;
  return {ScreenX(e.X1[row]), ScreenYPlan(e.Y1[row]), CosDeg(e.Angle[row]), SinDeg(e.Angle[row])};
}

// The arrowhead triangle B+ -> T -> B- -> B+, moved by d.
void Triangle(const PlanTarget& t, const Mark& m, double d, platform::Color c) {
  const double bpx = m.Px(130) + 70 * m.s + d, bpy = m.Py(130) + 70 * m.c + d;
  const double bmx = m.Px(130) - 70 * m.s + d, bmy = m.Py(130) - 70 * m.c + d;
  const double tx = m.Px(260) + d, ty = m.Py(260) + d;
  t.Line(bpx, bpy, tx, ty, c);
  t.Line(tx, ty, bmx, bmy, c);
  t.Line(bmx, bmy, bpx, bpy, c);
}

template <class Fn>
void WalkMarks(Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(1)) return;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t row) {
    if (ElementTable.Kind[row] == 231) fn(row);
    return true;
  });
}

// Stores the roof-face lines (kinds 5 to 8) of the floor plan owned by the mark into the lower
// region of the temporary buffer, from the running number k on.
void CollectRoofFaceLines(int32_t owner, bool testRef, int32_t v, int32_t& k) {
  auto& e = ElementTable;
  WalkMemberRows(2, WalkUpperZone, [&](int32_t row) {
    const int32_t kind = e.Kind[row];
    if (e.State[row] > 0 && e.Owner[row] == owner && kind >= 5 && kind <= 8 &&
        (!testRef || row > e.Capacity - 100000 || e.Ref[row] != 21)) {
      ++k;
      AddTempSegment(k, e.X1[row], e.Y1[row], e.X2[row], e.Y2[row], k, v, 0);
      if (k <= TempLowRegionLast) TempSegmentBuffer.Style[k] = static_cast<int16_t>(e.Param[row] < 0 ? -1 : 1);
    }
    return true;
  });
}

int32_t PartnerMark(int32_t current) {
  const auto& e = ElementTable;
  const float z = e.Z1[current];
  const int32_t o = e.Owner[current];
  if (!RowsExist(o)) return 0;
  const bool oUp = e.Angle[o] > 0;
  const double ex = oUp ? e.X2[o] : e.X1[o], ey = oUp ? e.Y2[o] : e.Y1[o];
  int32_t partner = 0;
  WalkMarks([&](int32_t m) {
    if (m == current || e.State[m] < -2 || e.Z1[m] != z) return;
    const int32_t q = e.Owner[m];
    if (!(q >= 1 && q < e.Capacity && e.State[q] >= -2)) return;
    if (e.Angle[q] > 0 && e.Angle[o] < 0 && std::fabs(e.X2[q] - ex) < 0.01 && std::fabs(e.Y2[q] - ey) < 0.01)
      partner = m;
    else if (e.Angle[q] < 0 && e.Angle[o] > 0 && std::fabs(e.X1[q] - ex) < 0.01 && std::fabs(e.Y1[q] - ey) < 0.01)
      partner = m;
  });
  return partner;
}

}  // namespace profile_marks_detail

using namespace profile_marks_detail;

void DrawProfileMarks() {
  const auto& e = ElementTable;
  const PlanTarget t = OverlayTarget();
  if (!t) return;
  if (ToolPanelState == 1) {
    WalkMarks([&](int32_t row) {
      if (e.State[row] <= 0) return;
      const Mark m = MarkAt(row);
      t.canvas->SetFillStyle(platform::FillStyle::Solid);
      t.canvas->SetFillColor(platform::QBColor(7));
      t.Circle(m.X + 15, m.Y + 15, 90, platform::QBColor(15));
      Triangle(t, m, 0, platform::QBColor(15));
      t.canvas->SetFillStyle(platform::FillStyle::Transparent);
      t.Circle(m.X, m.Y, 90, platform::QBColor(8));
      Triangle(t, m, 15, platform::QBColor(15));
      Triangle(t, m, 0, platform::QBColor(8));
    });
  }
  const int32_t cur = CurrentRefRecord;
  if (ChimneyType != 0 && ChimneyType != 100 && cur != 0 && RowsExist(cur) && e.Owner[cur] != 0 && CurrentOverlay < 3) {
    PickedX = e.X1[cur];
    PickedY = -e.Y1[cur];
    DrawDirectionMarker(14, e.Angle[cur]);
    if (CurrentOverlay == 2) {
      const bool storey = CurrentStorey == 0 || CurrentStorey == UpperStoreyCount;
      if (ChimneyType > 99) {
        if ((ChimneyType > 101 && CurrentStorey == 0) || CurrentStorey == UpperStoreyCount) DrawTempSegments(0);
      } else if (ChimneyType >= 2 && storey) {
        const int32_t v = ChimneyType - 10 < 1 ? 1 : ChimneyType - 10;
        TempSegmentCountLow = 0;
        int32_t k = 0;
        CollectRoofFaceLines(cur, true, v, k);
        if (WindowMode == 2 && CurrentTool == 22) {
          const int32_t partner = PartnerMark(cur);
          if (partner != 0) CollectRoofFaceLines(partner, false, v, k);
        }
        DrawTempSegments(0);
      }
    }
  }
  WalkMarks([&](int32_t row) {
    if (e.State[row] <= 0 || row == cur) return;
    const Mark m = MarkAt(row);
    const int sc = e.SubCode[row] >= 0 && e.SubCode[row] <= 15 ? e.SubCode[row] : 8;
    t.Line(m.Px(80), m.Py(80), m.Px(260), m.Py(260), platform::QBColor(sc));
    t.SetWidth(2);
    for (const auto& th : {std::pair{145.0, 50.0}, {170.0, 30.0}, {200.0, 20.0}, {230.0, 10.0}}) {
      const double px = m.Px(th.first), py = m.Py(th.first), h = th.second;
      t.Line(px - h * m.s, py - h * m.c, px + h * m.s, py + h * m.c, platform::Rgb(220, 220, 220));
    }
    t.SetWidth(1);
    const double a = e.Angle[row];
    const bool lowerDark = a >= -45 && a < 135;
    const platform::Color e1 = platform::QBColor(lowerDark ? 8 : 15), e2 = platform::QBColor(lowerDark ? 15 : 8);
    const double bpx = m.Px(130) + 70 * m.s, bpy = m.Py(130) + 70 * m.c;
    const double bmx = m.Px(130) - 70 * m.s, bmy = m.Py(130) - 70 * m.c;
    t.Line(bpx, bpy, m.Px(260), m.Py(260), e1);
    t.Line(m.Px(260), m.Py(260), bmx, bmy, e2);
    t.Line(bmx, bmy, bpx, bpy, platform::QBColor(8));
  });
}

}  // namespace vovida
