#include "drawing/work_view_open.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "component/work_view.h"
#include "drawing/drawing_window.h"
#include "drawing/upcalls.h"
#include "geometry/plane_primitives.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "state/work_view_state.h"

namespace vovida {

namespace forms {
frmOpenGl::frmOpenGl() : Form("frmOpenGl") {
  SetCaption("3D");
  picOpenGl.Move(0, 0, 9000, 7000);
}
}  // namespace forms

namespace work_view_open {

// Marks the members of the element in overlay e: a member row of the element (kind 145) names its
// member in the Owner of its next row; wall members (170, 171) and beams, braces and posts are shown.
std::vector<int32_t> ElementMemberMarks(int32_t e) {
  auto& t = ElementTable;
  for (int32_t r = 0; r <= t.Count; ++r) t.Mark[r] = 0;
  const int32_t tail = OverlayTable.MemberChainTail[e];
  int32_t r = OverlayTable.MemberChainHead[e];
  for (int64_t budget = t.Capacity; budget > 0 && t.IsRef(r) && t.IsRef(r + 1); --budget) {
    if (IsLiveState(t.State[r]) && t.Kind[r] == ElementKind::MemberHead) {
      const int32_t o = t.Owner[r + 1];
      if (o > 3 && o < t.Count) {
        const int32_t c = t.Param[r];
        if (c == 170 && (t.Kind[o] == 171 || t.Kind[o] == 170)) t.Mark[o] = 1;
        if ((c == 70 || c == 90 || c == 60) && t.Kind[o] == c) t.Mark[o] = 1;
      }
    }
    if (r == tail || t.Link[r] == r) break;
    r = t.Link[r];
  }
  return std::vector<int32_t>(t.Mark.begin(), t.Mark.begin() + t.Count + 1);
}

}  // namespace work_view_open

using namespace work_view_open;

void OpenWorkView3D(forms::Zeichnung1& w) {
  const bool element = PlanMode == 20 || PlanMode == 40 || PlanMode == 50;
  const int32_t e = CurrentOverlay;
  OpCode = 34;
  CurrentElementOps();
  CurrentOverlay = 2;
  ActiveInputIndex = 0;
  WindowMode = 0;
  up::ResetCommand();
  PlanMode = 4;
  ModelViewScope = 0;
  RenderIdleTicks = 0;
  ComponentFlagA = ComponentFlagB = 0;
  float mainWidth = 0, mainHeight = 0;
  up::WorkViewPanels(1, mainWidth, mainHeight);
  WorkViewMode = 2;

  if (element && OverlayTableColumns::IsOverlay(e)) {
    const std::vector<int32_t> marks = ElementMemberMarks(e);
    LoadWorkViewModel(ElementTable.Count, &marks);
    DepthLimitOn = 0;
    WorkViewFromWall = -1;
  } else {
    LoadWorkViewModel(0, nullptr);
    DepthLimitOn = DepthLimitAbove = DepthLimitBelow = -1;
    DepthLimitAboveValue = 0.01f;
    DepthLimitBelowValue = SectionDepth;
    ViewDefinition& frame = ViewTable[250];
    frame.X[1] = SectionOriginX, frame.Y[1] = SectionOriginY, frame.Z[1] = SectionOriginZ;
    frame.X[2] = SectionDirX, frame.Y[2] = SectionDirY, frame.Z[2] = SectionDirZ;
    frame.X[3] = SectionDepth;
    WorkViewFromWall = 0;
  }
  SyncOverlaysWithComponent();
  WorkViewFromDrawing = WorkViewOrtho = -1;
  forms::frmOpenGl& view = frmOpenGl.Get();
  SetWorkViewProjection(&view.picOpenGl, true);

  auto state = [](float op, float a2, float a3) {
    OpCode = op, OpArg2 = a2, OpArg3 = a3;
    WorkViewStateOps();
  };
  state(8, 0, 0);
  state(10, DepthLimitOn != 0 ? 10 : 11, 0);
  state(10, DepthLimitAbove != 0 ? 12 : 13, 0);
  state(10, DepthLimitBelow == -1 ? 14 : 15, 0);
  state(10, 16, DepthLimitAboveValue);
  state(10, 17, DepthLimitBelowValue);
  state(9, 0, 0);
  SetWorkViewPickMode();
  OpCode = 7;
  WorkViewStateOps();

  up::WorkViewPanels(2, mainWidth, mainHeight);
  WorkLong15 = 4713;
  view.Move(3800, 0, mainWidth - 3800 - FrameBorderWidth * 30.0f - 50,
            mainHeight - 600 - MinWindowHeight * 15.0f - MenuBarHeight * 15.0f);
  WorkLong15 = 0;
  WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = WorkLong9 = 0;
  WorkLong12 = WorkLong13 = 0;

  // The frame of the visible part: the window's corners laid into the section plane.
  double ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0;
  int flag = 0;
  const double dx = SectionDirX, dy = SectionDirY, dz = SectionDirZ;
  if (std::fabs(dx) < 0.001 && std::fabs(dy) < 0.001)
    PlaneFromPoints(dx, dy, dz, 0, 0, 0, 0, -10, 0, ux, uy, uz, flag);
  else
    PlaneFromPoints(dx, dy, dz, 0, 0, -10, 0, 0, 0, ux, uy, uz, flag);
  PlaneFromPoints(dx, dy, dz, ux, uy, uz, 0, 0, 0, vx, vy, vz, flag);
  const double halfW = (w.Width() - 800) / 2 / ViewScale;
  const double halfH = (w.Height() - ToolbarHeight - 800) / 2 / ViewScale;
  const double corners[4][2] = {{ViewOriginX - halfW, ViewOriginY - halfH},
                                {ViewOriginX + halfW, ViewOriginY - halfH},
                                {ViewOriginX + halfW, ViewOriginY + halfH},
                                {ViewOriginX - halfW, ViewOriginY + halfH}};
  std::array<korvovida::ExchangePointRecord, 4> frame{};
  for (int k = 0; k < 4; ++k) {
    const double cx = corners[k][0], cy = corners[k][1];
    const double px = SectionOriginX + ux * cx - vx * cy, py = SectionOriginY + uy * cx - vy * cy,
                 pz = SectionOriginZ + uz * cx - vz * cy;
    frame[k].X = static_cast<float>(px);
    frame[k].Y = static_cast<float>(-py);
    frame[k].Z = static_cast<float>(pz);
  }
  RebuildWorkViewModel();
  SetWorkViewFrame(frame);
  view.Show();
  up::WorkViewPanels(3, mainWidth, mainHeight);
  if (view.Visible()) view.SetFocus();
}

}  // namespace vovida
