#include "drawing/view_redraw.h"

#include <cmath>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/upcalls.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/project_state.h"

namespace vovida {

namespace view_redraw_detail {

bool InRange(float s) { return s > 0.049f && s < 1.0001f; }

// Base scale N and reference length R (0 = none) of the current view; adapt says whether the
// extent adaptation may run.
void BaseScale(double& n, double& r, bool& adapt) {
  adapt = false;
  r = 0;
  auto planLike = [&](float s, double fallback, double ref, bool test001) {
    if (test001 && std::fabs(s - 0.01) < 0.0001) {
      n = 25;
      return;
    }
    n = InRange(s) ? s * 100.0 : fallback;
    r = ref;
    adapt = true;
  };
  switch (PlanMode) {
    case 1: planLike(SettingsMatrix(8, 31), 50, 25, true); return;
    case 10: planLike(SettingsMatrix(9, 31), 25, 10, true); return;
    case 20: planLike(SettingsMatrix(10, 31), 25, 7, true); return;
    case 100: {
      n = 25;
      const int32_t o = CurrentOverlay;
      if (o >= 3 && OverlayTableColumns::IsOverlay(o) && static_cast<int64_t>(OverlayTable.MemberChainTail.size()) > o) {
        const int32_t tail = OverlayTable.MemberChainTail[o];
        if (tail >= 6 && ElementTable.IsRow(tail + 2)) {
          const float z = ElementTable.Z2[tail + 2];
          if (z >= 0.1f && z <= 5000) n = z;
        }
      }
      return;
    }
    default:
      break;
  }
  if (CurrentOverlay == 170) {
    const int32_t m = InsertMode;
    if (m == 1 || m == 2 || m == 3 || m == 5 || m == 9 || m == 10 || m == 16 || m == 17 || m == 19 || m == 20 ||
        m == 21)
      planLike(SettingsMatrix(8, 31), 50, 25, false);
    else if (m == 4)
      planLike(SettingsMatrix(10, 31), 25, 10, false);
    else if (m == 6 || m == 7 || m == 8 || m == 11 || m == 12 || m == 13 || m == 14 || m == 18 || m == 22)
      planLike(SettingsMatrix(9, 31), 25, 10, false);
    else
      n = InRange(SettingsMatrix(4, 31)) ? SettingsMatrix(4, 31) * 100.0 : 25;
    return;
  }
  n = InRange(SettingsMatrix(4, 31)) ? SettingsMatrix(4, 31) * 100.0 : 25;
}

double Extent() {
  const int32_t o = CurrentOverlay == 1 ? 2 : CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o) || static_cast<int64_t>(OverlayTable.ViewX1.size()) <= o) return 0;
  const double dx = std::fabs(OverlayTable.ViewX2[o] - OverlayTable.ViewX1[o]);
  const double dy = std::fabs(OverlayTable.ViewY2[o] - OverlayTable.ViewY1[o]);
  return dx > dy ? dx : dy;
}

}  // namespace view_redraw_detail

double ViewScaleDenominator() {
  using namespace view_redraw_detail;
  double n = 25, r = 0;
  bool adapt = false;
  BaseScale(n, r, adapt);
  if (adapt && r > 0 && SettingsMatrix(5, 32) <= 0.1f) {
    const float code = OpCode, a1 = OpArg1, a2 = OpArg2, a3 = OpArg3;
    OpCode = 12;
    OpArg1 = static_cast<float>(r);
    OpArg2 = static_cast<float>(Extent());
    OpArg3 = static_cast<float>(n);
    up::NameListOps();
    n = OpArg3;
    OpCode = code;
    OpArg1 = a1;
    OpArg2 = a2;
    OpArg3 = a3;
  }
  return n;
}

void RedrawView(int32_t mode) {
  if (mode == 4) {
    const float a2 = OpArg2, a3 = OpArg3;
    const double n = ViewScaleDenominator();
    OpArg1 = static_cast<float>(n);
    OpArg2 = a2;
    OpArg3 = a3;
    return;
  }
  if (mode != 1 && mode != 2) return;
  if (UseGlDrawing != 0) {
    const int16_t kept = SuppressRedraw;
    if (mode == 2) SuppressRedraw = 1;
    up::DisplayGlDrawing();
    if (mode == 2) SuppressRedraw = kept;
    return;
  }
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->ForgetTemporary();
  if (mode == 1 && SuppressRedraw != 1) up::RedrawMeasureOverlay();
}

void FocusDrawingWindow(int32_t) {
  if (ToolReplayActive == 1) return;
  if (UseGlDrawing != 0) {
    up::FocusGlDrawing();
    return;
  }
  if (forms::Zeichnung1* w = ActiveDrawingWindow())
    if (w->Visible()) w->SetFocus();
}

}  // namespace vovida
