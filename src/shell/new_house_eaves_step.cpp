// The eaves step of a roof part: a short wall line where the eaves of the part's roof steps. The
// generator ties the line to the part's profile mark, marks the step in the floor plan and drives
// the profile's eaves tool twice on it, as a user does by hand: once with the eaves reference at the
// line, once to build the eaves members with the wall height below.
#include <algorithm>
#include <cmath>

#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/dimension_ops.h"
#include "model/project_file.h"
#include "roof/profile_tools/eaves_tool.h"
#include "shell/new_house_internal.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/redraw_state.h"
#include "state/roof_tool_presets.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_eaves_step {

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

float Round3(double v) { return static_cast<float>(std::round(v * 1000) / 1000); }

}  // namespace new_house_eaves_step

void ChooseEavesStepEndCut(double p, double ownerPitch, const StoredEavesPoint* stored) {
  using new_house_eaves_step::Near;
  using new_house_eaves_step::Round3;
  const double a = std::fabs(ownerPitch);
  if (!stored) {
    bool any = false;
    if (Near(p, 0, 0.0001)) RafterEndCutKind = 2, any = true;
    if (Near(p, 90, 0.0001)) RafterEndCutKind = 1, any = true;
    if (Near(p - 90 + a, 0, 0.001)) RafterEndCutKind = 0, any = true;
    if (!any) {
      RafterEndCutKind = 5;
      RafterEndCutValue = Round3(p + a);
    }
    return;
  }
  // Over a stored eaves point the cut reaches it: square then level on a level line that meets the
  // rafter square, plumb with a level foot on a vertical line, each as long as the point lies from
  // the rafter's eaves end; otherwise the two angles of the step's corner, the kink at the point's
  // depth below the rafter's top.
  const bool level = Near(stored->Angle, 0, 0.001) || Near(std::fabs(stored->Angle), 180, 0.001);
  if (level && Near(p - 90 + a, 0, 0.001)) {
    RafterEndCutKind = 3;
    RafterEndCutValue = Round3(stored->Along);
  } else if (Near(p, 90, 0.001)) {
    RafterEndCutKind = 4;
    RafterEndCutValue = Round3(stored->Along);
  } else {
    RafterEndCutKind = 6;
    RafterEndCutAngle1 = Round3(p + a);
    RafterEndCutAngle2 = Round3(a + stored->Angle);
    RafterEndCutLength = Round3(std::max(0.0, stored->Thickness - stored->Depth));
  }
}

void RunNewHouseEavesStep(int32_t line) {
  using namespace new_house_eaves_step;
  auto& t = ElementTable;
  const int32_t mark = CurrentRefRecord;
  if (!t.IsRef(line) || !t.IsRef(mark) || !t.IsRef(mark + 46)) return;
  CurrentOverlay = 2;
  // 1. The line belongs to the mark; the step is marked at its middle; its height goes to the tool
  // and the line then names the first of the mark's hidden eaves rows.
  t.Owner[line] = mark;
  const float mx = (t.X1[line] + t.X2[line]) / 2, my = (t.Y1[line] + t.Y2[line]) / 2;
  AppendRecord(0, 0, mx, -my, 0, 0, t.Angle[mark], 0, 280, 1);
  t.Param[t.Count] = 1;
  t.Owner[t.Count] = mark;
  const float wallHeight = t.Z2[line];
  t.Z2[line] = static_cast<float>(mark + 46);
  // 2. The eaves tool on the mark's profile, its owner the mark's owner row.
  WallFlag = 0;
  ProfileTool = 16;
  SelectedIndex = -1;
  CurrentOverlay = static_cast<int32_t>(std::lround(t.Z1[mark]));
  SavedOwnerRecord = CurrentOwnerRecord;
  CurrentOwnerRecord = t.Owner[mark];
  const int32_t owner = CurrentOwnerRecord;
  if (owner > 4 && t.IsRef(owner)) {
    // 3. The distance of the line from the mark across the eaves.
    const double a = t.Angle[mark], xm = t.X1[mark], ym = -t.Y1[mark];
    const double d = CosDeg(a) * (xm - t.X1[line]) - SinDeg(a) * (ym - t.Y1[line]);
    ProfileSide = t.Angle[owner] > 0 ? 1 : -1;
    const float keptBase = ProfileBaseX;
    ProfileBaseX = t.X1[mark + 3];
    RoofChangedFlag = 1;
    ScaledInput = static_cast<float>(d);
    SetToolFlag(ToolFlagsA, 0, 16, 1);
    for (int i = 1; i <= 4; ++i) ProfileToolParams[static_cast<size_t>(i)] = 1000;
    WorkLong17 = 4712;
    RedrawSuppressed = 1;
    ToolBatchRun = 1;
    // 4. First call: the eaves reference at the line.
    int32_t ev = 0, inp = 0;
    float x = static_cast<float>(ProfileSide > 0 ? ProfileBaseX - d : ProfileBaseX + d);
    float row = static_cast<float>(line);
    EditRoofProfileEaves(ev, inp, x, row);
    // 5. The eaves members under the wall height, with the rafter's end cut for the step.
    ProfileToolParams[1] = 0, ProfileToolParams[2] = 1000, ProfileToolParams[3] = 0.4f;
    ProfileToolParams[4] = wallHeight, ProfileToolParams[5] = static_cast<float>(d);
    const int32_t keptKind = RafterEndCutKind;
    const float keptValue = RafterEndCutValue, keptAngle1 = RafterEndCutAngle1, keptAngle2 = RafterEndCutAngle2,
                keptLength = RafterEndCutLength, keptPitch = ProfilePitch;
    ElementBaseLines base;
    if (base_lines_detail::ReadElementBaseLines(owner, base)) {
      const int e = ProfileSide > 0 ? 13 : 3;
      const bool stored = SegmentList.X1[e] > SegmentListEnd;
      const double tx = stored ? SegmentList.X1[e] : base.Dx, ty = stored ? SegmentList.Y1[e] : base.Dy;
      const double p = -SegmentAngle(base.Ax, base.Ay, tx, ty);
      StoredEavesPoint point;
      if (stored) {
        if (SegmentList.X1[e + 1] > SegmentListEnd)
          point.Angle = SegmentAngle(SegmentList.X1[e], SegmentList.Y1[e], SegmentList.X1[e + 1], SegmentList.Y1[e + 1]);
        point.Along = std::fabs(tx - base.Ax);
        const double lx = base.Bx - base.Ax, ly = base.By - base.Ay, len = std::hypot(lx, ly);
        point.Depth = len > 1e-9 ? std::fabs((tx - base.Ax) * ly - (ty - base.Ay) * lx) / len : 0;
        point.Thickness = base.Thickness;
      }
      ChooseEavesStepEndCut(p, t.Angle[owner], stored ? &point : nullptr);
    }
    ProfilePitch = keptPitch;
    // 6. The second call's input: the plain eaves build (input 4). A tiled build (input 12) would
    // continue a tile division the first call took over, but the values above stand in for the
    // division's (no eaves batten, spacing 0.4) and the batch build would need a tile count the
    // generator has not got: the step always gets plain eaves, the division's take-over undone.
    ProfileToolParams[10] = 1000;
    WorkLong6 = 0;
    SelectedIndex = 4;
    // 7. The second call builds the members.
    ProfileToolParams[17] = static_cast<float>(line);
    EditRoofProfileEaves(ev, inp, x, row);
    WorkLong17 = 0;
    ToolBatchRun = 0;
    RafterEndCutKind = keptKind, RafterEndCutValue = keptValue, RafterEndCutAngle1 = keptAngle1;
    RafterEndCutAngle2 = keptAngle2, RafterEndCutLength = keptLength;
    ProfileBaseX = keptBase;
  }
  // 8. Back to the floor plan.
  CurrentOverlay = 2;
  RedrawSuppressed = 0;
  RoofChangedFlag = 0;
  CurrentOwnerRecord = SavedOwnerRecord;
  WorkLong6 = 0;
  CurrentRefRecord = 0;
}

}  // namespace vovida
