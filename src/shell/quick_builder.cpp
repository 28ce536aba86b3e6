#include "shell/quick_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/redraw.h"
#include "editing/command_utility.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/build_up_layer_ops.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "state/wall_creation_state.h"
#include "state/wall_tool_presets.h"
#include "state/work_registers.h"
#include "walls/opening_services.h"
#include "walls/wall_tools.h"

namespace vovida {
namespace quick_builder {

auto& T() { return ElementTable; }
bool Live(int64_t r) { return T().IsRef(r) && IsLiveState(T().State[static_cast<int32_t>(r)]); }
int32_t KindAt(int64_t r) { return T().IsRef(r) ? T().Kind[static_cast<int32_t>(r)] : 0; }
int32_t Header(int32_t k) { return element_view::Row(CurrentOverlay, k); }
bool ElementViews() { return PlanMode == 40 || PlanMode == 50; }

// A tool-parameter row (kind 256, Ref 1771).
bool ToolParamRow(int32_t r) { return r > 0 && T().Kind[r] == 256 && T().Ref[r] == 1771; }

// Storey digit of a row's code mapped to the storey it stands for.
int32_t StoreyOfCode(int32_t code) {
  const int32_t digit = (code % 1000) / 100;
  return digit == 1 ? 2 : (digit == 2 || digit == 0) ? 1 : digit;
}

void StartWallTool(int32_t tool) {
  WallTool = tool;
  int32_t priority = 0;
  arwtools1(1, 0, priority, 0, 0);
}

enum Step { Outline, Door, Window, Recess, Boards, Sockets, StepCount };

struct Scan {
  std::array<bool, StepCount> pending{true, false, false, false, true, false};
  bool railsPending = true;
  std::array<bool, 11> toBoard{};
  std::array<int32_t, StepCount> source{};
  int32_t railRef = 0;
};

// The wall pair (246, 232) of overlay 1 whose element overlay is `overlay`; 0 when none.
int32_t WallPairOf(int32_t overlay) {
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (T().Kind[r] == 246 && KindAt(r + 1) == 232 && VbRoundInt32(T().Z1[r]) == overlay) {
      found = r;
      return false;
    }
    return true;
  });
  return found;
}

// Step 2: which of the eleven layer positions still need boards. False when the command ends.
bool LayerPositions(Scan& s) {
  auto& t = T();
  s.toBoard.fill(true);
  if (ElementViews()) {
    for (size_t i = 0; i < 5; ++i) {
      if (BuildUpOffsets.LayerValue1[i] < 0.00095f) s.toBoard[5 + i] = false;
      if (BuildUpOffsets.LayerValue2[i] < 0.00095f) s.toBoard[4 - i] = false;
    }
    s.toBoard[10] = false;
    const int32_t p = Header(161);
    if (ToolParamRow(p) && t.Angle[p] / 100 > 0.000095f) s.toBoard[10] = true;
    return true;
  }
  if (KindAt(Header(15)) == 145) {
    if (OverlayTable.LineChainLast[1] == 0) return false;
    const int32_t pair = WallPairOf(CurrentOverlay);
    const int32_t head = pair + 2;  // the wall's member head in the floor plan
    static constexpr int distance[10] = {42, 38, 14, 10, 6, 18, 22, 26, 30, 34};
    for (size_t i = 0; i < 10; ++i) {
      const int64_t r = int64_t{head} - distance[i];
      if (pair > 0 && (!t.IsRef(r) || t.Owner[static_cast<int32_t>(r)] / 2000.0 < 0.00095)) s.toBoard[i] = false;
    }
  }
  s.toBoard[10] = false;
  const int32_t p = Header(95);
  if (ToolParamRow(p) && (!SettingStrings[122].empty() || (t.X1[p] > 0.01f && t.Z2[p] > 0.01f))) s.toBoard[10] = true;
  return true;
}

// The element's range along the wall for the socket test.
void ElementRange(double& from, double& to) {
  auto& t = T();
  if (WallNumber > 1 && t.IsRef(WallNumber)) {
    from = t.X1[WallNumber], to = t.X2[WallNumber - 1];
  } else {
    const int32_t a = Header(0), b = Header(1);
    from = a ? t.X1[a] : 0, to = b ? t.X1[b] : 0;
  }
}

// One row of the scan (step 3).
void ScanRow(Scan& s, int32_t r) {
  auto& t = T();
  if (!Live(r)) return;
  const int32_t kind = t.Kind[r];
  // Boards already laid.
  if (ElementTextCount != 0) {
    OpCode = 11, OpArg1 = static_cast<float>(r);
    BuildUpLayerOps();
    const int32_t pos = VbRoundInt32(OpArg2);
    if (pos >= 0 && pos <= 10) s.toBoard[static_cast<size_t>(pos)] = false;
  } else {
    bool laid = false;
    if (kind == 118 && KindAt(r - 2) == 272 && t.Param[r - 2] == 10) laid = true;
    if (kind == 117) {
      const int32_t o = t.Owner[r];
      laid = o > 1 && t.IsRef(o) && t.Kind[o] == 279 && t.Param[o - 1] == 10;
    }
    const int32_t pos = t.Code[r] / 1000 - 2;
    if (laid && pos >= 0 && pos <= 10) s.toBoard[static_cast<size_t>(pos)] = false;
  }
  // The outline.
  if (kind == 148 && (t.Z1[r] == 148 || (t.IsRef(r - 3) && t.Z1[r - 3] == 158))) s.pending[Outline] = false;
  // Openings placed in the floor plan and not yet built into the element.
  if (!ElementViews() && kind >= 185 && kind <= 188 && r > 2) {
    struct Opening {
      int32_t sub, kind, built;
      Step step;
    };
    static constexpr Opening openings[] = {{1, 185, 9, Door}, {5, 187, 13, Window}, {2, 188, 10, Recess}};
    for (const Opening& o : openings) {
      if (t.SubCode[r] != o.sub || kind != o.kind || t.SubCode[r - 2] != o.sub) continue;
      int64_t obj = VbRound(t.Z1[r]);
      if (t.IsRef(obj) && t.Kind[static_cast<int32_t>(obj)] < 0) obj += t.Kind[static_cast<int32_t>(obj)];
      const bool built = t.IsRef(obj + 8) && t.SubCode[static_cast<int32_t>(obj + 8)] == o.built;
      if (!built) {
        s.pending[o.step] = true;
        s.source[o.step] = r - 1;
      }
    }
  }
  if (ElementViews() && kind == 1 && t.Z1[r] == 33 && t.Z2[r] == 1133 && t.SubCode[r] == 14) {
    s.pending[Recess] = true;
    s.source[Recess] = r;
  }
  if (s.pending[Outline]) {
    if (kind == 144 && KindAt(r - 1) != 144) s.railRef = r;
    auto railMark = [&](int64_t q) { return KindAt(q) == 227 && t.Z2[static_cast<int32_t>(q)] == 1108; };
    if (kind == 145 && (railMark(r - 1) || railMark(r - 2))) s.railsPending = false;
  }
  // Sockets.
  const int64_t a = VbRound(t.Z1[r]), b = t.IsRef(r + 1) ? VbRound(t.Z1[r + 1]) : 0;
  if (t.Z1[r] > 4 && t.IsRef(r + 1) && t.Z1[r + 1] > 4 && t.IsRef(a + 1) && t.IsRef(b)) {
    const auto ai = static_cast<int32_t>(a), bi = static_cast<int32_t>(b);
    if (t.Param[ai] == 189 && t.Param[bi] == 189 && t.Kind[ai] == 145 && t.Kind[ai + 1] == 146 && t.SubCode[ai] == 5 &&
        t.Owner[ai] == WorkLong24) {
      double from, to;
      ElementRange(from, to);
      if (t.X1[r] >= from - 0.001 && t.X1[r] <= to + 0.001) {
        s.pending[Sockets] = true;
        s.source[Sockets] = r;
      }
    }
  }
}

// Step 4: the layer positions the settings preselect for boarding.
void Preselect(Scan& s) {
  const int32_t header10 = Header(10);
  const int column = header10 && T().Z1[header10] == 1 ? 16 : 24;
  std::array<bool, 11> selected{};
  const float a = SettingsMatrix(4, column), b = SettingsMatrix(5, column);
  if (a > -1 && b > -1) {
    int32_t bits = VbRoundInt32(a);
    for (int pos : {10, 9, 8, 7, 6}) {
      const int32_t weight = 1 << (pos - 5);
      if (bits > weight - 1 && weight > 1) selected[static_cast<size_t>(pos)] = true, bits -= weight;
    }
    if (bits == 1) selected[5] = true;
    bits = VbRoundInt32(b);
    for (int pos : {0, 1, 2, 3}) {
      const int32_t weight = 1 << (4 - pos);
      if (bits > weight - 1) selected[static_cast<size_t>(pos)] = true, bits -= weight;
    }
    if (bits == 1) selected[4] = true;
  } else {
    // Every position; position 0 of an outer wall is boarded too, as for inner walls.
    selected.fill(true);
  }
  bool any = false;
  for (size_t i = 0; i < 11; ++i) {
    if (!selected[i]) s.toBoard[i] = false;
    any = any || s.toBoard[i];
  }
  if (!any) s.pending[Boards] = false;
}

// Step 6: the storey of the opening's source row, and the markers of the other storeys hidden.
void PrepareStorey(int32_t source, Step step) {
  auto& t = T();
  PickedStorey = StoreyOfCode(t.Code[source]);
  const auto storey = static_cast<size_t>(std::clamp(PickedStorey, 0, static_cast<int32_t>(StoreyHeights.size()) - 1));
  OpeningParams[8] = StoreyHeights[storey];
  const int32_t header11 = Header(11);
  if (!header11 || t.Z2[header11] != 0) return;
  forms::Form1* panel = Form1.IfLoaded();
  if (StoreyCount == 2) {
    if (panel) {
      const bool ground = PickedStorey != 2;
      platform::Label& picked = ground ? panel->Bezeichnung54 : panel->Bezeichnung55;
      platform::Label& other = ground ? panel->Bezeichnung55 : panel->Bezeichnung54;
      if (step == Window) {
        picked.SetBackColor(platform::QBColor(11)), picked.SetForeColor(platform::QBColor(15));
        other.SetBackColor(platform::Rgb(192, 192, 192)), other.SetForeColor(platform::QBColor(0));
      } else {
        picked.SetBackColor(platform::QBColor(15));
        other.SetBackColor(platform::Rgb(192, 192, 192));
      }
    }
  } else {
    int32_t text = 0, level = 0;
    switch (PickedStorey) {
      case 0:
      case 1: text = 2269, level = 1; break;
      case 2: text = 2270, level = 2; break;
      case 3: text = StoreyCount == 3 ? 2274 : 2271, level = 3; break;
      case 4: text = StoreyCount == 4 ? 2274 : 2272, level = 4; break;
      case 5: text = StoreyCount == 5 ? 2274 : 2273, level = 5; break;
      case 6: text = 2274, level = 6; break;
      default: break;
    }
    if (text) {
      if (panel) {
        panel->Combo1.SetText(UiText[static_cast<size_t>(text)]);
        panel->Combo1.SetVisible(true);
      }
      WorkLong7 = level;
      OpeningParams[8] = StoreyHeights[static_cast<size_t>(std::min<int32_t>(level, static_cast<int32_t>(StoreyHeights.size()) - 1))];
    }
  }
  // The opening markers of the picked storey shown, the others hidden.
  if (t.UpperZoneEnd == 0) return;
  const int32_t first = t.Capacity - UpperZoneRows + 1;
  int32_t limit = step == Sockets ? 600 : UpperZoneRows;
  for (int32_t r = t.UpperZoneEnd; r >= first && limit > 0; --r, --limit) {
    if (t.Kind[r] < 185 || t.Kind[r] > 188 || !Live(r)) continue;
    t.State[r] = StoreyOfCode(t.Code[r]) == PickedStorey ? 1 : 0;
  }
  const auto& o = OverlayTable;
  const int32_t ov = CurrentOverlay;
  Redraw(o.ViewX1[ov], o.ViewY1[ov], o.ViewX2[ov], o.ViewY2[ov], ov);
}

// The door and window shape taken from the floor-plan object the source row names.
void PrepareShape(int32_t source, int32_t objectKind, int32_t slot) {
  auto& t = T();
  const int32_t header10 = Header(10);
  const int32_t o = t.Owner[source];
  if (!header10 || t.Z1[header10] != 1 || o <= 88 || o >= OverlayTable.MemberChainHead[2] || !t.IsRef(o + 1)) return;
  if (t.Kind[o] != objectKind || t.Kind[o + 1] != -1 || t.Z1[o - 88] != 471603 || t.Z2[o - 88] != 471603) return;
  OpeningDefSlot = slot;
  OpCode = 2, OpArg1 = static_cast<float>(o - 88);
  WindowShapeOps();
  OpCode = 8, OpArg1 = static_cast<float>(o - 88);
  WindowShapeOps();
}

// The floor-plan object a source row names (edge rows lead back to their member head).
int32_t ObjectOf(int32_t source) {
  auto& t = T();
  int64_t obj = VbRound(t.Z1[source]);
  if (t.IsRef(obj) && t.Kind[static_cast<int32_t>(obj)] < 0) obj += t.Kind[static_cast<int32_t>(obj)];
  return t.IsRef(obj) ? static_cast<int32_t>(obj) : 0;
}

void OpeningSize(int32_t source) {
  auto& t = T();
  OpeningParams[1] = std::fabs(t.X1[source] - t.X2[source]);
  OpeningParams[13] = std::min(t.X1[source], t.X2[source]);
}

void StartInput() {
  WallInputStep = 0;
  OpCode = 0, OpArg1 = OpArg2 = OpArg3 = 0;
}

float StoreyHeight() {
  return StoreyHeights[static_cast<size_t>(std::clamp(PickedStorey, 0, static_cast<int32_t>(StoreyHeights.size()) - 1))];
}

void RunDoor(int32_t source) {
  auto& t = T();
  PrepareShape(source, 185, 1);
  WallTool = 3;
  WallToolPickChoice(0, 3) = 1;
  StartWallTool(3);
  PrepareStorey(source, Door);
  OpeningParams[12] = 1000;
  for (int32_t r = t.Count; r >= 1; --r) {
    if (t.Kind[r] != 186 || !Live(r) || !Live(r + 1) || t.Kind[r + 1] != 145 || t.Param[r + 1] != 186) continue;
    if (KindAt(r + 5) == 186 || !t.IsRef(r + 4)) continue;
    const int32_t owner = t.Owner[r + 2];
    if (owner <= 0 || !Live(owner) || t.Param[r] != PickedStorey) continue;
    OpeningParams[12] = -t.Y1[r + 4];
    break;
  }
  OpeningSize(source);
  const int32_t obj = ObjectOf(source);
  if (obj && t.Kind[obj] == 185 && t.IsRef(obj + 11)) {
    const int32_t text = t.Param[obj + 11];
    if (text > 0 && t.IsRef(text) && t.Kind[text] == 259 && Live(text)) OpeningParams[9] = t.Z2[obj] - StoreyHeight();
  }
  StartInput();
  InsertDoor();
}

void RunWindowOrRecess(int32_t source, Step step) {
  auto& t = T();
  const bool window = step == Window;
  if (window) PrepareShape(source, 187, 0);
  const int32_t tool = window ? 4 : 12;
  WallTool = tool;
  WallToolPickChoice(0, tool) = 1;
  StartWallTool(tool);
  if (!window && ElementViews()) {
    // The recess drawn in the ceiling or roof view: the box of its rows in the upper zone.
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    const int32_t owner = t.Owner[source];
    int32_t n = 0;
    for (int32_t r = t.Capacity - UpperZoneRows + 1; r <= t.UpperZoneNext && n < 6000; ++r, ++n) {
      if (t.Kind[r] != 1 || t.Z1[r] != 33 || t.Z2[r] != 1133 || t.SubCode[r] != 14 || t.Owner[r] != owner) continue;
      x0 = std::min({x0, double{t.X1[r]}, double{t.X2[r]}}), x1 = std::max({x1, double{t.X1[r]}, double{t.X2[r]}});
      y0 = std::min({y0, double{t.Y1[r]}, double{t.Y2[r]}}), y1 = std::max({y1, double{t.Y1[r]}, double{t.Y2[r]}});
    }
    if (x0 <= x1) {
      OpeningParams[8] = 0;
      OpeningParams[2] = static_cast<float>(y1 - y0);
      OpeningParams[9] = static_cast<float>(-y0);
      OpeningParams[1] = static_cast<float>(x1 - x0);
      OpeningParams[13] = static_cast<float>(x0);
    }
  } else {
    PrepareStorey(source, step);
    OpeningSize(source);
    const int32_t obj = ObjectOf(source);
    if (obj && t.Kind[obj] == (window ? 187 : 188)) {
      OpeningParams[9] = t.Z2[obj] - StoreyHeight();
      OpeningParams[2] = t.Z2[obj] - t.Z1[obj];
    }
  }
  StartInput();
  if (window)
    InsertWindow();
  else
    InsertRecess();
}

void RunSockets(int32_t source) {
  auto& t = T();
  WallTool = 13;
  WallToolPickChoice(0, 13) = 1;
  StartWallTool(13);
  PrepareStorey(source, Sockets);
  OpeningParams[15] = std::min(t.X1[source], t.X2[source]);
  OpeningParams[2] = StoreyHeight();
  const int32_t h = VbRoundInt32(t.Z1[source]);
  forms::Form1* panel = Form1.IfLoaded();
  if (t.IsRef(h + 3) && t.Kind[h] == 145 && t.Kind[h + 1] == 146) {
    const int32_t n = h + 1;
    if (t.Z1[n] > 0) {
      OpeningParams[9] = t.Z1[n + 1] - (t.Z1[n] == 1 ? 0 : StoreyHeight());
      int32_t bits = VbRoundInt32(t.Z2[n]);
      for (int row : {4, 5, 6}) {
        const int32_t weight = 1 << (7 - row);
        WallDefaults(row, 13) = bits > weight - 1 ? 1.0f : 0.0f;
        if (bits > weight - 1) bits -= weight;
      }
      WallDefaults(7, 13) = bits > 0 ? 1.0f : 0.0f;
      OpeningParams[1] = t.Z2[n + 2];
      if (t.IsRef(n + 3)) OpeningParams[2] = t.Z1[n + 3], OpeningParams[3] = t.Z2[n + 3];
      if (panel) {
        panel->Check15.SetValue(WallDefaults(4, 13) != 0 ? 1 : 0);
        panel->Check12.SetValue(WallDefaults(5, 13) != 0 ? 1 : 0);
        panel->Check13.SetValue(WallDefaults(6, 13) != 0 ? 1 : 0);
        panel->Check14.SetValue(WallDefaults(7, 13) != 0 ? 1 : 0);
        for (platform::CheckBox* c : {&panel->Check12, &panel->Check13, &panel->Check14, &panel->Check15})
          c->SetVisible(true);
      }
    } else {
      if (t.Z2[n] == -1) WallDefaults(4, 13) = 1;
      if (panel) {
        panel->Check15.SetValue(WallDefaults(4, 13) != 0 ? 1 : 0);
        panel->Check15.SetVisible(true);
      }
    }
  }
  StartInput();
  InsertSocketsAndConduits();
}

void StepPress(forms::frmMenü& menu) {
  auto& t = T();
  Scan s;
  const int32_t header10 = Header(10);
  const float variant = header10 ? t.X2[header10] : 0;
  if (variant == 1) s.railsPending = false, s.pending[Boards] = false;
  if (variant > 1) {
    s.railsPending = false;
    if (ElementViews()) s.pending[Outline] = false;
  }
  if (!LayerPositions(s)) return;
  const bool boardsWanted = s.pending[Boards];
  WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay],
            [&](int32_t r) {
              ScanRow(s, r);
              return true;
            });
  if (t.UpperZoneEnd != 0) {
    const int32_t first = t.Capacity - UpperZoneRows + 1;
    int32_t r = t.UpperZoneEnd;
    for (int32_t n = 0; n < UpperZoneRows && r >= first && t.IsRef(r); ++n) {
      ScanRow(s, r);
      const int32_t next = t.Link[r];
      if (next == r) break;
      r = next;
    }
  }
  if (boardsWanted) Preselect(s);
  if (variant == 1) s.pending[Boards] = false;

  if (s.pending[Outline]) return StartWallTool(1);
  if (s.pending[Door]) return RunDoor(s.source[Door]);
  if (s.pending[Window]) return RunWindowOrRecess(s.source[Window], Window);
  if (s.pending[Recess]) return RunWindowOrRecess(s.source[Recess], Recess);
  if (s.pending[Boards]) return StartWallTool(5);
  if (s.pending[Sockets]) return RunSockets(s.source[Sockets]);
  const float railSetting = SettingsMatrix(6, 26);
  if (railSetting == 1 || railSetting == 2) s.railsPending = false;
  if (s.railsPending) {
    StartWallTool(2);
    InputValue = s.railRef > 0 ? t.X1[s.railRef] : 0;
    xtoolrwnr4(61, 0, 0);
    PaintQuickBuilderButton(menu, "-->", QuickBuilderNextWidth);
    return;
  }
  PaintQuickBuilderButton(menu, "-->", QuickBuilderNextWidth);
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
  menu.cmdTurbo.SetFocus();
}

// The wall elements of overlay 1 in the next-element search.
struct WallKey {
  bool outer = false, kind150 = false;
  int32_t storey = 0;
};

WallKey KeyOf(int32_t overlay) {
  auto& t = T();
  WallKey k;
  const int32_t r10 = element_view::Row(overlay, 10), r11 = element_view::Row(overlay, 11);
  const int32_t r7 = element_view::Row(overlay, 7);
  k.outer = r10 && t.Z1[r10] == 1;
  k.storey = r11 ? VbRoundInt32(t.Z2[r11]) : 0;
  k.kind150 = r7 && t.Kind[r7] == 150;
  return k;
}
bool Visited(int32_t overlay) {
  const int32_t r10 = element_view::Row(overlay, 10);
  return r10 && T().Z2[r10] == 1;
}
float WallNumberOf(int32_t overlay) {
  const int32_t r11 = element_view::Row(overlay, 11);
  return r11 ? T().Z1[r11] : 0;
}

void NextPress(forms::frmMenü& menu) {
  auto& t = T();
  PaintQuickBuilderButton(menu, ">>", QuickBuilderStepWidth);
  if (ElementViews()) {
    OpCode = 8, OpArg1 = 11;
    CommandUtilityOps();
    return;
  }
  const int32_t open = CurrentOverlay;
  const WallKey key = KeyOf(open);
  const float number = WallNumberOf(open);
  if (const int32_t r10 = element_view::Row(open, 10)) t.Z2[r10] = 1;

  int32_t found = 0;
  auto search = [&](const WallKey& want, double bound) {
    double best = 1000000;
    int32_t row = 0;
    WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] != 246 || KindAt(r + 1) != 232 || !Live(r)) return true;
      const int32_t o = VbRoundInt32(t.Z1[r]);
      if (o == open || !OverlayTableColumns::IsOverlay(o) || Visited(o)) return true;
      const WallKey k = KeyOf(o);
      if (k.outer != want.outer || k.storey != want.storey || k.kind150 != want.kind150) return true;
      const double n = WallNumberOf(o);
      if (n > bound && n < best) best = n, row = r;
      return true;
    });
    return row;
  };
  const int32_t storeys = std::max<int32_t>(StoreyCount, 0) + 1;
  for (int c = 0; c < 2 && !found; ++c) {
    for (int st = 0; st < storeys && !found; ++st) {
      for (int f = 0; f < 2 && !found; ++f) {
        WallKey want;
        want.outer = c == 0 ? key.outer : !key.outer;
        want.storey = (key.storey + st) % storeys;
        want.kind150 = f == 0 ? key.kind150 : !key.kind150;
        for (double bound : {static_cast<double>(number), 0.0}) {
          found = search(want, bound);
          if (found) break;
        }
      }
    }
  }
  if (!found) return;
  if (const int32_t r10 = element_view::Row(VbRoundInt32(t.Z1[found]), 10)) t.Z2[r10] = 1;
  Gesture.MouseButtonDown = 1;
  WindowMode = 0;
  int32_t priority = 105;
  HandleDrawingMouse(103, 0, 0, found, priority);
}

}  // namespace quick_builder

void PaintQuickBuilderButton(forms::frmMenü& menu, const std::string& caption, float width) {
  forms::Form1::PaintRaisedButton(menu.cmdTurbo, caption, 100);
  menu.cmdTurbo.SetWidth(width);
}

void QuickBuilderPress(forms::frmMenü& menu) {
  using namespace quick_builder;
  if (menu.cmdTurbo.Width() == QuickBuilderNextWidth)
    NextPress(menu);
  else
    StepPress(menu);
}

}  // namespace vovida
