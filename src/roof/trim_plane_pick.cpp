#include "roof/trim_plane_pick.h"

#include <cmath>

#include "base/param_block.h"
#include "drawing/buffer_drawing.h"
#include "drawing/drawing_window.h"
#include "drawing/magnifier.h"
#include "drawing/point_markers.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_commands.h"
#include "drawing/view_redraw.h"
#include "geometry/plane_cut.h"
#include "geometry/member_frame.h"
#include "geometry/member_trim.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "roof/roof_plan_panel.h"
#include "state/command_state.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace trim_plane_pick {

constexpr int32_t FirstSlot = 40001, NoSlot = 40000;

void Warn(int text, int title) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[title]); }

Vector3 SlotPoint(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }

// The next slot receives p with the drawing position (dx, dy).
void Put(const Vector3& p, float dx, float dy) {
  if (PlanePickCursor() < NoSlot || PlanePickCursor() >= FirstSlot + 2) return;
  const int32_t i = ++PlanePickCursor();
  PointBuffer.X[i] = static_cast<float>(p.x), PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
  PointBuffer.Code[i] = dx, PointBuffer.Attr1[i] = dy;
}

void Marker(float dx, float dy) {
  const float keepX = SnapX, keepY = SnapY;
  SnapX = dx, SnapY = dy;
  float colour = 9;
  DrawPointMarker(1, colour);
  DrawMagnifier(dx, dy, 6000);
  SnapX = keepX, SnapY = keepY;
}

int32_t Filled() { return PlanePickCursor() < NoSlot ? 0 : PlanePickCursor() - NoSlot; }

double PlanDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool SameNormal(const Vector3& a, const Vector3& b) {
  auto same = [](const Vector3& u, const Vector3& v) {
    return std::fabs(u.x - v.x) <= 0.0001 && std::fabs(u.y - v.y) <= 0.0001 && std::fabs(u.z - v.z) <= 0.0001;
  };
  return same(a, b) || same(a, -b);
}

// The plane through the three points is regular (flag 0).
bool Regular(const Vector3& a, const Vector3& b, const Vector3& c, Vector3& n) { return PlaneNormal(a, b, c, n) == 0; }

struct Pick {
  bool line = false;
  Vector3 p;            // a point pick's point
  float px = 0, py = 0; // its drawing position
  Vector3 l1, l2;       // a line pick's ends
  float l1x = 0, l1y = 0, l2x = 0, l2y = 0;
};

Pick ReadPick() {
  const auto& t = ElementTable;
  Pick k;
  k.line = std::lround(OpArg4) == 2;
  if (k.line) {
    const int32_t s = t.Capacity - 2;
    k.l1 = {t.X1[s], t.Y1[s], t.Z1[s]};
    k.l2 = {t.X2[s], t.Y2[s], t.Z2[s]};
    k.l1x = OpArg2, k.l1y = OpArg3, k.l2x = OpArg5, k.l2y = OpArg6;
  } else {
    k.p = {OpArg2, OpArg3, OpArg1};
    k.px = OpArg5, k.py = OpArg6;
  }
  return k;
}

// The trim that runs after a complete plane or a target-member pick; then the tool starts again.
void HandOver(const Pick& k) {
  WorkLong5 = 1;
  PlanePickCursor() = NoSlot;
  OpCode = 34;
  CurrentElementOps();
  CurrentOverlay = 2;
  RememberedTrimChoice = TrimTargetText;
  float ax = k.line ? k.l1x : k.px, ay = k.line ? k.l1y : k.py, bx = k.line ? k.l2x : 0, by = k.line ? k.l2y : 0;
  if (!k.line) ax = OpArg2, ay = OpArg3;
  float value = 0;
  int32_t status = 0, aux = 0, member = RecordList.Count > 0 ? RecordList.C[1] : 0, mode = 1;
  TrimMembersToTarget(ax, ay, bx, by, status, aux, member, value, mode);
  if (Roof3DViewMode != 1 && Roof3DViewMode != 2) {
    PlanMode = 2;
    const float keep = ColourValue;
    ShowPlan3DView(3);
    ColourValue = keep;
    TrimPanelReset = 1;
    HelpContext = 11;
    TrimModeFlag = 0;
  }
  WindowMode = 2, ToolStep = 3, CurrentTool = 0;
  up::HandleLineTool(1, 0, 0, 0, 0, PickPriority, 0, 0, 0);
}

void Complete(const Pick& k) {
  if (PlanePickCursor() == FirstSlot + 2) {
    MemberFrameArgs f;
    f.Row = RecordList.Count > 0 ? RecordList.C[1] : 0;
    GetMemberFrame(f);
    Vector3 n{};
    PlaneNormal(SlotPoint(FirstSlot), SlotPoint(FirstSlot + 1), SlotPoint(FirstSlot + 2), n);
    const Vector3 s{f.A0X, f.A0Y, f.A0Z}, e{f.A1X, f.A1Y, f.A1Z};
    const double p = Dot(SlotPoint(FirstSlot) - s, n), q = Dot(SlotPoint(FirstSlot) - e, n);
    if (std::fabs(p - q) < 0.0001) {
      Warn(4684, 4674);
      PlanePickCursor() = NoSlot;
      HighlightCount = 0;
      RedrawView(1);
    } else {
      HandOver(k);
    }
  }
  OpCode = 0;
}

void Level(const Pick& k) {
  Vector3 p = k.p;
  if (k.line) {
    if (Filled() == 0) {
      if (std::fabs(k.l1.z - k.l2.z) >= 0.001) {
        Warn(4683, 4682);
        return;
      }
      p = k.l1;
    } else {
      Complete(k);
      return;
    }
  }
  Put(p, 0, 0);
  Put({p.x + 1, p.y, p.z}, 0, 0);
  Put({p.x, p.y + 1, p.z}, 0, 0);
  Complete(k);
}

void Vertical(const Pick& k) {
  auto second = [&](const Vector3& p, float dx, float dy) {
    Put(p, dx, dy);
    if (PlanePickCursor() == FirstSlot + 1) Put({p.x, p.y, p.z + 1}, dx, dy);
  };
  if (!k.line) {
    for (int32_t i = FirstSlot; i <= PlanePickCursor(); ++i) {
      if (PlanDistance(SlotPoint(i), k.p) <= 0.001) {
        Warn(4679, 4678);
        Complete(k);
        return;
      }
    }
    Put(k.p, k.px, k.py);
    Marker(k.px, k.py);
    if (PlanePickCursor() == FirstSlot + 1) Put({k.p.x, k.p.y, k.p.z + 1}, k.px, k.py);
    Complete(k);
    return;
  }
  if (Filled() == 0) {
    Put(k.l1, k.l1x, k.l1y);
    Marker(k.l1x, k.l1y);
    if (PlanDistance(k.l1, k.l2) > 0.001) second(k.l2, k.l2x, k.l2y);
  } else if (Filled() == 1) {
    const Vector3 F = SlotPoint(FirstSlot);
    if (PlanDistance(F, k.l1) <= 0.001) {
      if (PlanDistance(F, k.l2) <= 0.001) {
        Warn(4680, 4678);
        Complete(k);
        return;
      }
      second(k.l2, k.l2x, k.l2y);
    } else if (PlanDistance(F, k.l2) <= 0.001) {
      second(k.l1, k.l2x, k.l2y);
    } else {
      Vector3 n1{}, n2{};
      const Vector3 up{F.x, F.y, F.z + 1};
      PlaneNormal(F, up, k.l1, n1);
      PlaneNormal(F, up, k.l2, n2);
      if (!SameNormal(n1, n2)) {
        Warn(4681, 4678);
        return;
      }
      second(k.l1, k.l2x, k.l2y);
    }
  }
  Complete(k);
}

void Segment() {
  if (Filled() != 2) return;
  HighlightCount = 1;
  AddHighlightSegment(1, PointBuffer.Code[FirstSlot], PointBuffer.Attr1[FirstSlot], PointBuffer.Code[FirstSlot + 1],
                      PointBuffer.Attr1[FirstSlot + 1], 1, 9);
  DrawHighlightSegments();
}

void ThreePoints(const Pick& k) {
  Vector3 n{};
  if (!k.line) {
    bool twice = false;
    for (int32_t i = FirstSlot; i <= PlanePickCursor(); ++i) twice |= Length(SlotPoint(i) - k.p) <= 0.001;
    if (twice) {
      Warn(4675, 4674);
    } else if (Filled() == 2 && !Regular(SlotPoint(FirstSlot), SlotPoint(FirstSlot + 1), k.p, n)) {
      Warn(4673, 4674);
    } else {
      Put(k.p, k.px, k.py);
      Marker(k.px, k.py);
      Segment();
    }
    Complete(k);
    return;
  }
  if (Filled() == 0) {
    Put(k.l1, k.l1x, k.l1y);
    Marker(k.l1x, k.l1y);
    if (Length(k.l1 - k.l2) >= 0.001) {
      Put(k.l2, k.l2x, k.l2y);
      Marker(k.l2x, k.l2y);
    }
  } else if (Filled() == 1) {
    if (!Regular(SlotPoint(FirstSlot), k.l1, k.l2, n)) {
      Warn(4676, 4674);
      return;
    }
    Put(k.l1, k.l1x, k.l1y);
    Marker(k.l1x, k.l1y);
    Put(k.l2, k.l2x, k.l2y);
    Marker(k.l2x, k.l2y);
  } else if (Filled() == 2) {
    const Vector3 F = SlotPoint(FirstSlot), G = SlotPoint(FirstSlot + 1);
    Vector3 n1{}, n2{};
    const bool r1 = Regular(F, G, k.l1, n1), r2 = Regular(F, G, k.l2, n2);
    if (r1) {
      if (r2 && !SameNormal(n1, n2)) {
        Warn(4677, 4674);
        return;
      }
      Put(k.l1, k.l1x, k.l1y);
    } else if (r2) {
      Put(k.l2, k.l2x, k.l2y);
    } else {
      Warn(4673, 4674);
    }
  }
  Segment();
  Complete(k);
}

// A pick that names the member to trim to.
void TargetMember(const Pick& k) {
  const auto& t = ElementTable;
  OpArg1 = 0;
  int32_t target = 0;
  if (Roof3DViewMode == 1 || Roof3DViewMode == 2) {
    target = WorkLong6;
  } else {
    const int32_t r = static_cast<int32_t>(std::lround(OpArg7));
    if (!t.IsRef(r) || t.Param[r] >= 0) return;
    const int32_t head = r + t.Param[r];
    if (!t.IsRef(head) || t.Kind[head] != 145 || t.Param[head] < 3) return;
    target = t.Param[head];
  }
  if (!t.IsRef(target) || !t.IsRow(static_cast<int64_t>(target) + 1) || t.Kind[target + 1] != -1) return;
  WorkLong18 = target;
  HandOver(k);
}

// Operation 2: the end of a trim.
void EndOfTrim() {
  if (WorkLong20 > 0 && WindowMode == 2 && ToolStep == 3) return;
  WorkLong6 = 0;
  if (TrimTargetText == UiText[2391] || TrimTargetText == UiText[2931]) return;
  if (ViewScale != 0) {
    const float hw = (ActiveWindowWidth - 800) / 2.0f / ViewScale;
    const float hh = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0f / ViewScale;
    Redraw(ViewOriginX - hw, ViewOriginY - hh, ViewOriginX + hw, ViewOriginY + hh, CurrentOverlay);
  }
  for (const char* n : {"Bezeichnung25", "cmdMess", "Bild5"})
    if (platform::Control* c = RoofPanel<platform::Control>(n)) c->SetVisible(false);
  if (platform::TextBox* box = RoofPanel<platform::TextBox>("Text1", 0)) {
    box->SetVisible(false);
    box->SetText("");
  }
  if (auto* w = ActiveDrawingWindow()) w->Cls();
  SnapX = 100, SnapY = 100;
  ToolAngle = 0;
  HighlightCount = 0;
  FreeClickState = 1;
}

}  // namespace trim_plane_pick

void TrimPlanePickOps(int32_t code) {
  using namespace trim_plane_pick;
  if (code == 2) {
    EndOfTrim();
    return;
  }
  if (code != 13) return;
  if (PlanePickCursor() < NoSlot || PlanePickCursor() > FirstSlot + 2) PlanePickCursor() = NoSlot;
  PickPriority = static_cast<int32_t>(std::lround(OpArg4));
  const Pick k = ReadPick();
  if (TrimTargetText == UiText[2322]) Level(k);
  else if (TrimTargetText == UiText[2320]) Vertical(k);
  else if (TrimTargetText == UiText[4672]) ThreePoints(k);
  else TargetMember(k);
}

}  // namespace vovida
