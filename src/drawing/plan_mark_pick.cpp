#include "drawing/plan_mark_pick.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace plan_mark_pick {

struct Pointer {
  double x = 0, y = 0;
};

Pointer PlanPoint(float x, float y) { return {PointerPlanX(x), PointerPlanY(y)}; }

bool InBox(double rx, double ry, const Pointer& p, double w) {
  return rx > p.x - w && rx < p.x + w && ry > p.y - w && ry < p.y + w;
}

// Which grip of row r lies under the pointer (p in plan units).
MarkGrip GripOf(int32_t r, const Pointer& p, bool handles, bool ceilings) {
  const auto& t = ElementTable;
  const int32_t k = t.Kind[r];
  const double vs = ViewScale;
  const double rx = t.X1[r], ry = -t.Y1[r];
  if (k == 231) {
    if (!InBox(rx, ry, p, 320 / vs)) return MarkGrip::None;
    if (PointDistance(rx, ry, p.x, p.y) < 90 / vs) return MarkGrip::MarkPoint;
    if (handles) {
      const double hx = rx + 210 / vs * CosDeg(t.Angle[r]);
      const double hy = ry - 210 / vs * SinDeg(t.Angle[r]);
      if (PointDistance(hx, hy, p.x, p.y) < 150 / vs) return MarkGrip::MarkHandle;
    }
    return MarkGrip::None;
  }
  if (k == 246 || (ceilings && k == 283)) {
    if (!InBox(rx, ry, p, 60 / vs)) return MarkGrip::None;
    if (PointDistance(rx, ry, p.x, p.y) < 60 / vs) return k == 246 ? MarkGrip::Wall : MarkGrip::Ceiling;
  }
  return MarkGrip::None;
}

// Walks the drawing chain of an overlay (newest to oldest), shown rows only.
template <class Fn>
void WalkDrawingChain(int32_t overlay, Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.LineChainLast.empty()) return;
  WalkChain(OverlayTable.LineChainLast[overlay], OverlayTable.LineChainFirst[overlay], [&](int32_t r) {
    if (ElementTable.State[r] <= 0) return true;
    return fn(r);
  });
}

// The first row of kinds 5 to 8 of the floor plan's member chain owned by the mark.
int32_t FirstFaceEdge(int32_t m) {
  const auto& t = ElementTable;
  int32_t found = 0;
  auto visit = [&](int32_t r) {
    const int32_t k = t.Kind[r];
    if (k >= 5 && k <= 8 && t.State[r] >= 1 && t.Ref[r] != 31 && t.Ref[r] != 21 && t.Owner[r] == m) {
      found = r;
      return false;
    }
    return true;
  };
  if (OverlayTable.MemberChainHead.empty()) return 0;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], visit);
  if (!found && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, OverlayTable.MemberChainTail[2], visit);
  return found;
}

bool RoofFaceCommand(MarkActivation caller) {
  if (caller == MarkActivation::ReleaseHandle) return RoofPlanTool == 10 && WindowMode == 2;
  return (RoofPlanTool == 10 && WindowMode == 2) || WindowMode == 40;
}

}  // namespace plan_mark_pick

using namespace plan_mark_pick;

bool ActivateProfileMark(int32_t m, MarkActivation caller, float fx, float fy, int32_t value) {
  auto& t = ElementTable;
  if (!t.IsRef(m)) return false;
  PickedX = t.X1[m];
  PickedY = -t.Y1[m];
  CurrentOwnerRecord = t.Owner[m];
  CurrentParam = t.Param[m];
  if (RoofFaceCommand(caller)) {
    const int32_t edge = FirstFaceEdge(m);
    WorkLong1 = m;
    if (edge == 0) {
      platform::MsgBox(UiText[1774], platform::MbWarning, UiText[149]);
      WindowMode = 0;
      return false;
    }
    CollectPolygonFromRows(edge, 5, 6, 7, 8, t.Owner[edge], t.SubCode[edge], 2);
  } else {
    HighlightCurrentElement();
    RedrawView(1);
  }
  DrawDirectionMarker(14, t.Angle[m]);
  PickPriority = PickFace;
  Picking.PickHit = 1;
  if ((WindowMode == 2 && ToolStep == 4) || (WindowMode == 2 && ToolStep == 2 && CurrentTool == 217)) {
    ToolHandOver h;
    h.Mode = WindowMode;
    h.Event = 30;
    h.X = fx;
    h.Y = fy;
    h.Record = value;
    h.Priority = PickPriority;
    up::DispatchToWindowMode(ToolPhase::Move, h);
    PickPriority = h.Priority;
  }
  return true;
}

bool PickPlanMarkOnRelease(float x, float y, int32_t& picked) {
  const Pointer p = PlanPoint(x, y);
  auto& t = ElementTable;
  bool endRelease = false;
  WalkDrawingChain(1, [&](int32_t r) {
    switch (GripOf(r, p, true, true)) {
      case MarkGrip::MarkPoint:
        PickPriority = PickProfileMark;
        picked = r;
        Picking.PickHit = 1;
        return false;
      case MarkGrip::MarkHandle: {
        if (!(ChimneyType > 0 && ChimneyType != 99 && t.Owner[r] > 0)) return true;
        TrackMouseMove = 0;
        CurrentRefRecord = r;
        int32_t o = r, mode = 1;
        float h = 0, mx = 0, my = 0;
        OpArg1 = 0;
        up::ProfileMarkGeometryOps(o, h, mx, my, mode);
        if (o > 0 && o != r && t.IsRef(o) && t.Kind[o] == 231) CurrentRefRecord = o;
        if (!ActivateProfileMark(CurrentRefRecord, MarkActivation::ReleaseHandle, static_cast<float>(p.x),
                                 static_cast<float>(p.y), r)) {
          endRelease = true;
          return false;
        }
        picked = r;
        if (WindowMode == 202 || WindowMode == 10 || WindowMode == 51) {
          ToolHandOver ho;
          ho.Mode = WindowMode;
          ho.Event = WindowMode == 202 ? 17 : (WindowMode == 10 ? 8 : 5);
          ho.X = x;
          ho.Y = y;
          ho.Record = r;
          ho.Priority = PickPriority;
          ho.ValueA = h;
          ho.PX = mx;
          ho.PY = my;
          if (WindowMode == 51) {
            if (RecordList.C.size() > 1) RecordList.C[1] = 0;
          }
          up::DispatchToWindowMode(ToolPhase::Release, ho);
          if (ho.Mode == 51) {
            RedrawCurrentView();
            Gesture.RubberBandShown = 0;
          }
          ClearPressState();
          endRelease = true;
        }
        return false;
      }
      case MarkGrip::Wall:
        PickPriority = PickElementMark;
        picked = r;
        Picking.PickHit = 1;
        return true;
      case MarkGrip::Ceiling:
        PickPriority = PickElementMark;
        picked = r;
        Picking.PickHit = 1;
        return false;
      default: return true;
    }
  });
  return !endRelease;
}

bool PickPlanMarkForMeasuring(float x, float y, int32_t& picked, int32_t& priority) {
  const Pointer p = PlanPoint(x, y);
  bool hit = false;
  WalkDrawingChain(1, [&](int32_t r) {
    const MarkGrip g = GripOf(r, p, false, true);
    if (g == MarkGrip::None) return true;
    priority = g == MarkGrip::MarkPoint ? PickProfileMark : PickElementMark;
    picked = r;
    Picking.PickHit = 1;
    hit = true;
    return false;
  });
  return hit;
}

bool PickRoofPlanMark(float x, float y) {
  const Pointer p = PlanPoint(x, y);
  auto& t = ElementTable;
  int32_t mark = 0;
  WalkDrawingChain(CurrentOverlay, [&](int32_t r) {
    if (t.Kind[r] != 231) return true;
    const MarkGrip g = GripOf(r, p, true, false);
    if (g != MarkGrip::MarkPoint && g != MarkGrip::MarkHandle) return true;
    mark = r;
    return false;
  });
  if (mark == 0) return false;
  CurrentRefRecord = mark - 8;
  CurrentOwnerRecord = t.IsRef(CurrentRefRecord) ? t.Owner[CurrentRefRecord] : 0;
  RedrawCurrentView();
  HighlightCount = 0;
  HighlightCurrentElement();
  if (t.IsRef(CurrentRefRecord)) {
    CurrentHeightCode = VbRoundInt32(t.Z1[CurrentRefRecord]);
    CurrentParam = t.Param[CurrentRefRecord];
  }
  if (up::ProfilePanelShown() && ProfileTool != 1 && ProfileTool != 3 && ProfileTool != 14 && ProfileTool != 16 &&
      ProfileTool != 20) {
    ToolHandOver h;
    h.Mode = 5;
    h.Event = 15;
    h.X = x;
    h.Y = y;
    h.Priority = PickPriority;
    up::DispatchToWindowMode(ToolPhase::Click, h);
  } else {
    ProfileTool = 0;
    up::HideToolPanel();
    up::RepaintProfileMenu(1);
  }
  ClearPressState();
  return true;
}

bool HoverGripUnderPointer(float x, float y) {
  const Pointer p = PlanPoint(x, y);
  bool grip = false;
  if (CurrentOverlay == 2 && !(WindowMode == 5 && ToolPanelState >= 1 && ProfileTool == 1 && MemberCutState <= 1)) {
    WalkDrawingChain(1, [&](int32_t r) {
      const MarkGrip g = GripOf(r, p, true, false);
      if (g == MarkGrip::MarkPoint || g == MarkGrip::MarkHandle) {
        grip = true;
        return false;
      }
      return true;
    });
  } else if (PlanMode == 10) {
    WalkDrawingChain(CurrentOverlay, [&](int32_t r) {
      if (ElementTable.Kind[r] != 231) return true;
      const MarkGrip g = GripOf(r, p, true, false);
      if (g == MarkGrip::MarkPoint || g == MarkGrip::MarkHandle) {
        grip = true;
        return false;
      }
      return true;
    });
  }
  return grip;
}

void TrackRoofFaceUnderPointer(float x, float y) {
  const Pointer p = PlanPoint(x, y);
  auto& t = ElementTable;
  auto& hv = RoofFaceHover;
  for (int k = 1; k <= 500; ++k) hv.FaceCrossingsLow[k] = hv.FaceCrossingsHigh[k] = 0;
  if (OverlayTable.MemberChainHead.empty()) return;
  bool stop = false;
  const int32_t tail = OverlayTable.MemberChainTail[2];
  auto visit = [&](int32_t r) {
    if (t.State[r] <= 0) return true;
    const int32_t k = t.Kind[r];
    if (k < 5 || k > 8) return true;
    if (!(t.X1[r] < p.x && p.x < t.X2[r])) return true;
    if (r < t.Capacity - UpperZoneRows && t.Ref[r] == 21) return true;
    if (std::fabs(t.Angle[r] - 90) <= 0.001) return true;
    const double yc = t.Y1[r] + (t.Y2[r] - t.Y1[r]) * (p.x - t.X1[r]) / (t.X2[r] - t.X1[r]);
    const int32_t o = t.Owner[r];
    if (o >= 1 && o <= t.Count - 1) {
      const int32_t face = t.Param[o];
      if (face < 0 || face > 499) {
        stop = true;
        return false;
      }
      if (yc > p.y) ++hv.FaceCrossingsHigh[face];
      else ++hv.FaceCrossingsLow[face];
    }
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[2], tail, visit);
  if (!stop && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, tail, visit);
  const int32_t k0 = t.IsRef(hv.HoverFaceMark) ? t.Param[hv.HoverFaceMark] : 0;
  if (k0 >= 1 && k0 <= 499 && hv.FaceCrossingsLow[k0] % 2 == 1 && hv.FaceCrossingsHigh[k0] % 2 == 1) {
    if (WindowMode == 40) {
      ToolHandOver h;
      h.Mode = 40;
      h.Event = 6;
      h.Priority = PickPriority;
      h.PX = static_cast<float>(p.x);
      h.PY = static_cast<float>(p.y);
      up::DispatchToWindowMode(ToolPhase::FaceHover, h);
    }
    return;
  }
  int32_t face = 0;
  for (int32_t k = 1; k <= 500 && face == 0; ++k)
    if (hv.FaceCrossingsLow[k] % 2 == 1 && hv.FaceCrossingsHigh[k] % 2 == 1) face = k;
  if (face == 0 || OverlayTable.LineChainLast.empty()) return;
  int32_t mark = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.State[r] >= -2 && t.Kind[r] == 231 && t.Param[r] == face) {
      mark = r;
      return false;
    }
    return true;
  });
  if (mark == 0) return;
  CurrentRefRecord = mark;
  hv.HoverFaceMark = mark;
  if (ActivateProfileMark(mark, MarkActivation::FaceHover, x, y, face) && WindowMode == 51) {
    ToolHandOver h;
    h.Mode = 51;
    h.Event = 5;
    h.X = x;
    h.Y = y;
    h.Record = mark;
    up::DispatchToWindowMode(ToolPhase::FaceHover, h);
    RedrawCurrentView();
    Gesture.RubberBandShown = 0;
  }
}

void ResetPlanMarkPickState() { RoofFaceHover = RoofFaceHoverState{}; }

}  // namespace vovida
