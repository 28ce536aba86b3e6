#include "roof/profile_tools/rafter_tool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/number_width.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_notch_marks.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/member_lookup.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/rafter_moving.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/round_rafters.h"
#include "roof/upcalls.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

double RafterLine::Bottom(double x) const { return Top(x) - Height / CosDeg(Pitch); }

RafterLine CurrentRafterLine() {
  RafterLine r;
  r.Pitch = ProfilePitch;
  r.G = ProfileValueG;
  r.H = ProfileValueH;
  r.Height = ProfileValueK;
  r.EavesX = ProfileValueI;
  r.UpperX = ProfileValueJ;
  return r;
}

namespace rafter_tool {

constexpr int32_t Tool = 1;
constexpr int32_t Batch = 4712;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
int32_t& Slot(int s) { return ProfileToolOptions[static_cast<std::size_t>(s)]; }
int32_t Row(int k) { return CurrentRefRecord + k; }
bool Quiet() { return WorkLong17 == Batch; }

// Profile frame (x from the base line, h upward) to the stored row point. A height of zero is
// stored as +0, never -0: undo sees no change between the two and would leave the sign behind.
double PlanX(double x) { return ProfileBaseX + ProfileSide * x; }
double PlanY(double h) { return 0.0 - h; }

void SetState(int32_t r, int32_t state) {
  if (!ElementTable.IsRef(r)) return;
  UndoSaveRecord(r);
  ElementTable.State[r] = state;
}

void SetDigit(int32_t r, int32_t digit) {
  if (!ElementTable.IsRef(r)) return;
  ElementTable.Code[r] = ElementTable.Code[r] / 10 * 10 + digit;
}

int32_t Pair(int32_t first, int32_t second) { return ProfileSide == 1 ? first : second; }

// A wall or floor line (kind 110, code 0) between two profile points.
void WriteLine(int32_t r, double x1, double h1, double x2, double h2, bool planX = false) {
  float px2 = static_cast<float>(planX ? x2 : PlanX(x2)), py2 = static_cast<float>(PlanY(h2)), kind = 110;
  ChangeRecordLine(r, static_cast<float>(planX ? x1 : PlanX(x1)), static_cast<float>(PlanY(h1)), px2, py2, 0, kind,
                   Quiet() ? -100 : 0);
}

struct Pt {
  double x, h;
};

// Four outline rows (kinds 145 to 148) from four corners; the caller sets the segment list's
// extra corners first (none by default).
void WriteOutline(int32_t r, const std::array<Pt, 4>& c, double code, bool extraCorners = false) {
  if (!extraCorners) {
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
  }
  OrientPointsToSegment(r, PlanX(c[0].x), PlanY(c[0].h), PlanX(c[1].x), PlanY(c[1].h), PlanX(c[2].x), PlanY(c[2].h), PlanX(c[3].x),
                        PlanY(c[3].h), 145, code);
}

// The row of an outline whose both ends lie at profile x (the plumb edge at the upper end).
int32_t EdgeAtX(int32_t first, double x) {
  const float px = static_cast<float>(PlanX(x));
  for (int32_t r = first; r < first + 4; ++r) {
    if (!ElementTable.IsRef(r)) continue;
    if (std::fabs(ElementTable.X1[r] - px) < 0.0005f && std::fabs(ElementTable.X2[r] - px) < 0.0005f) return r;
  }
  return first + 1;
}

// A dimension or label row: value in Z1 (second value in Z2), points in the profile frame; drawing
// rows keep their heights as they are (only member rows store y = -h).
void WriteDim(int32_t r, int32_t kind, double z1, double z2, double x1, double h1, double x2, double h2, double angle,
              int32_t state) {
  if (!ElementTable.IsRef(r)) return;
  float a = static_cast<float>(angle), style = 8;
  ChangeRecord(r, static_cast<float>(z1), static_cast<float>(z2), static_cast<float>(PlanX(x1)), static_cast<float>(h1),
               static_cast<float>(PlanX(x2)), static_cast<float>(h2), a, style, static_cast<float>(kind), 1);
  ElementTable.Kind[r] = kind;
  ElementTable.State[r] = state;
}

int32_t TextWidth(double v) { return static_cast<int32_t>(std::lround(NumberTextWidth(v))); }

// The view of the profile drawn again with its dimension chains (not in a batch run).
void Refresh(bool concreteExtent = false) {
  if (Quiet()) return;
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  float y1 = 0, y2 = 0;
  OpCode = 1;
  up::RegenerateElementDimensions(y1, y2);
  const int32_t o = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  y1 = OverlayTable.ViewY1[o], y2 = OverlayTable.ViewY2[o];
  if (concreteExtent) y1 = -P(1) - 0.3f, y2 = 0.3f - P(1);
  Redraw(OverlayTable.ViewX1[o], y1, OverlayTable.ViewX2[o], y2, o);
}

// ---- panel ----

constexpr int ShapeText = 4183;  // "Gerade"; the curved shapes follow in the order of RafterShape
constexpr int ShapeCount = 6;

platform::Control* PanelControl(const char* name, int16_t index = -1) {
  platform::Form* f = up::ProfilePanel().Window;
  return f ? f->FindControl(name, index) : nullptr;
}

// A control of the mode menu window; none while that window is not loaded.
platform::Control* MenuControl(const char* name, int16_t index = -1) {
  for (platform::Form* f : platform::LoadedForms())
    if (f->Name() == "frmMenü") return f->FindControl(name, index);
  return nullptr;
}

void Show(platform::Control* c, bool shown) {
  if (c) c->SetVisible(shown);
}

void Show(const char* name, bool shown, int16_t index = -1) { Show(PanelControl(name, index), shown); }

// The shape a dormer of this kind gives its rafters: round, barrel, bat-wing, else straight.
int32_t DormerShape(int32_t mode) {
  switch (mode) {
    case 6: return 1;
    case 7: return 2;
    case 8:
    case 9: return 3;
    default: return 0;
  }
}

// Set while the tool fills the shape combo itself, so that its selection is not taken as a choice.
bool FillingShapes = false;

void SetComboText(platform::ComboBox& combo, int32_t shape) {
  FillingShapes = true;
  combo.SetText(UiText[static_cast<std::size_t>(ShapeText + std::clamp(shape, 0, ShapeCount - 1))]);
  FillingShapes = false;
}

// The shape combo at the tool's start; in dormer mode the shape follows the dormer and the combo
// is hidden.
void SetUpShapeCombo() {
  if (DormerMode != 0) RafterShape = DormerShape(DormerMode);
  if (RafterShape < 0 || RafterShape >= ShapeCount) RafterShape = 0;
  platform::ComboBox* combo = up::ProfilePanel().cmbWechsel;
  if (!combo) return;
  FillingShapes = true;
  combo->Clear();
  for (int k = 0; k < ShapeCount; ++k) combo->AddItem(UiText[static_cast<std::size_t>(ShapeText + k)]);
  combo->Move(ProfileSide == 1 ? 500.0f : 1200.0f, 250, 1250, combo->Height());
  FillingShapes = false;
  SetComboText(*combo, RafterShape);
  combo->SetVisible(DormerMode == 0);
}

// "Riegelwand": offered once the rafter rests on a sill that stands on a wall. With placeOnly the
// label keeps its visibility and only takes its place.
void RailWallLabel(bool placeOnly = false) {
  platform::Label* l = up::ProfilePanel().Bezeichnung13;
  if (!l) return;
  const bool offered = PurlinBlockRecord > 0 && (placeOnly || SelectedIndex == 19) && P(19) != 1001 &&
                       P(6) > 0.01f && P(6) < 999 && P(7) > 0.01f && P(7) < 999;
  if (!offered) {
    if (placeOnly) return;
    l->SetWidth(1150);
    l->SetVisible(false);
    return;
  }
  l->SetCaption(UiText[2285]);
  if (P(19) == 1000) l->Move(-100, 3230, 800, l->Height());
  else if (ProfileSide == 1) l->Move(-100, 3230, 1150, l->Height());
  else l->Move(1900, 3100, 1150, l->Height());
  if (!placeOnly) l->SetVisible(DormerMode == 0);
}

// The value labels of the parameters up to the current step.
void ShowValueLabels() {
  for (int16_t i = 1; i <= 19; ++i) Show("toolb1", i <= SelectedIndex, i);
}

void ShowEntryLine(bool shown) {
  const ProfilePanelControls p = up::ProfilePanel();
  Show(p.Text1_1, shown);
  Show(p.Bezeichnung7, shown);
  Show(p.beftool0, shown);
  Show(p.toolb2, shown);
}

// ---- option slots ----

struct SlotDefault {
  int32_t value;
  float x, y;
  int caption1, caption2;
};
constexpr SlotDefault Defaults[6] = {{1, -700, 1750, 391, 3079}, {8, 0, 0, 0, 0},        {9, -1300, 1900, 0, 394},
                                     {11, 1300, 600, 0, 395},     {5, 1300, 600, 0, 395}, {5, 200, 700, 0, 395}};

// Each slot its saved state, or its default; true when slot 4 came from its saved state.
bool RestoreSlots() {
  bool slot4Saved = false;
  for (int s = 0; s <= 5; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (ToolFlag(ToolFlagsA, s, Tool) != 0 || ToolFlag(ToolFlagsB, s, Tool) != 0 || ToolFlag(ToolFlagsC, s, Tool) != 0) {
      ProfileToolOptions[i] = ToolFlag(ToolFlagsA, s, Tool);
      ToolOptionLabelX[i] = ToolFlag(ToolFlagsB, s, Tool);
      ToolOptionLabelY[i] = ToolFlag(ToolFlagsC, s, Tool);
      ToolOptionCaption1[i] = ProfileOptionCaption1ByTool(s, Tool);
      ToolOptionCaption2[i] = ProfileOptionCaption2ByTool(s, Tool);
      if (s == 4) slot4Saved = true;
    } else {
      const SlotDefault& d = Defaults[s];
      ProfileToolOptions[i] = d.value;
      ToolOptionLabelX[i] = d.x;
      ToolOptionLabelY[i] = d.y;
      ToolOptionCaption1[i] = d.caption1 ? UiText[static_cast<std::size_t>(d.caption1)] : std::string();
      ToolOptionCaption2[i] = d.caption2 ? UiText[static_cast<std::size_t>(d.caption2)] : std::string();
    }
  }
  return slot4Saved;
}

// Support width and height presets of a slot (1 sill, 2 middle purlin, 3 ridge purlin).
void PresetSupport(int slot, int wi, int ti) {
  if (P(wi) != 1000 || P(ti) != 1000) return;
  const ProjectMemberDefaultValues& d = ProjectMemberDefaults;
  auto take = [&](float w, float t) {
    if (w < 999) P(wi) = w, P(ti) = t;
  };
  if (slot == 1) take(d.SillWidth, d.SillHeight);
  else if (slot == 2) take(d.MiddlePurlinWidth, d.MiddlePurlinHeight);
  else if (slot == 3) take(d.RidgePurlinWidth, d.RidgePurlinHeight);
}

void PresetClearance(int slot, int ci) {
  if (Slot(slot) < 4 && P(ci) == 1000 && NotchDepth < 999 && P(2) < 2) P(ci) = P(2) - NotchDepth;
}

// The question for a sill set far back; false when the user cancels.
bool SetBackAccepted(float limit) {
  const float v = InputValue;
  int text = 0;
  float shown = limit;
  if (v > limit) text = 484;
  else if (v < -limit) text = 485, shown = -limit;
  if (text == 0) return true;
  const std::string msg = UiText[static_cast<std::size_t>(text)] + NumberText(shown) + UiText[2229];
  return platform::MsgBox(msg, platform::MbOkCancel | platform::MbQuestion, UiText[1915]) == platform::MbResultOk;
}

// ---- construction ----

// The profile's head, concrete-top line, base tick and the mark label at the concrete top.
void BaseRows() {
  auto& t = ElementTable;
  const float hc = P(1);
  for (int k = 1; k <= 3; ++k) UndoSaveRecord(Row(k));
  t.Y1[Row(1)] = hc;
  t.Z1[Row(1)] = hc;
  if (OverlayTableColumns::IsOverlay(CurrentOverlay) && OverlayTable.MemberChainTail[CurrentOverlay] == Row(2)) {
    t.Kind[Row(1)] = 208;
    t.X1[Row(1)] = ProfileBaseX + 0.5f;
  }
  t.Y1[Row(2)] = t.Y2[Row(2)] = 0.0f - hc;
  t.Y1[Row(3)] = 0.2f - hc;
  t.Y2[Row(3)] = 0.0f - hc;
  // The mark's label goes below the concrete top, clear of other profile labels.
  const float xm = t.X1[Row(3)];
  float y = hc - 0.3f;
  if (OverlayTable.LineChainLast[1] > 0 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    for (int pass = 0; pass < 5; ++pass) {
      bool close = false;
      for (int32_t r = OverlayTable.LineChainLast[CurrentOverlay], guard = 0; t.IsRef(r) && guard <= t.Count;
           r = t.Link[r], ++guard) {
        if (r != Row(8) && t.Kind[r] == 231 && t.State[r] >= -2 && PointDistance(t.X1[r], t.Y1[r], xm, y) < 0.15) {
          close = true;
          break;
        }
        if (r == OverlayTable.LineChainFirst[CurrentOverlay]) break;
      }
      if (!close) break;
      y -= 1.65f;
    }
  }
  UndoSaveRecord(Row(8));
  t.Y1[Row(8)] = y;
  Refresh(true);
}

struct Support {
  int n;  // 1 or 2
  int slot;
  double A, B, C, w, t;
  int offset() const { return n == 1 ? 0 : 15; }
};

Support SupportOf(int n) {
  if (n == 1) return {1, Slot(0), P(4), P(3), P(5), P(6), P(7)};
  return {2, Slot(1), P(9), P(8), P(10), P(11), P(12)};
}

void DrawSupport(int n) {
  const Support s = SupportOf(n);
  const int k = s.slot == 1 ? 30 : s.slot == 2 ? 50 : s.slot == 3 ? 20 : 0;
  if (k == 0) return;
  auto& t = ElementTable;
  const int o = s.offset();
  const double hc = P(1);
  const bool sill = k == 30;
  bool wall = false;
  if (s.w > 0 && s.t > 0) {
    const int32_t dimRow = Row((sill ? 10 : 11) + o);
    const double level = sill ? (n == 1 ? s.B - s.t : s.B + s.t) : hc;
    WriteDim(dimRow, 201, s.A, 0, 0, 0, s.A, 0, 0, StateShown);
    t.Y1[dimRow] = static_cast<float>(level);
    t.Y2[dimRow] = sill ? (ProfileSide == 1 ? -0.8f : -0.3f) : static_cast<float>(n);
    t.Param[dimRow] = TextWidth(s.A);
    (n == 1 ? RafterSupportDimRow1 : RafterSupportDimRow2) = Row(11 + o);
    WriteDim(Row(14 + o), Pair(206, 207), s.B, 0, s.A, s.B, s.A, s.B, 0, StateShown);
    WriteDim(Row(15 + o), Pair(211, 212), s.w, s.t, s.A + s.w / 2, s.B - s.t / 2, s.A + s.w / 2, s.B - s.t / 2, 0,
             StateShown);
    WriteOutline(Row(16 + o), {Pt{s.A, s.B - s.t}, Pt{s.A, s.B}, Pt{s.A + s.w, s.B}, Pt{s.A + s.w, s.B - s.t}}, 2003);
    t.Param[Row(16 + o)] = k;
    t.Z2[Row(16 + o)] = 0;
    for (int r = 16; r <= 19; ++r) t.State[Row(r + o)] = StateShown;
    wall = sill && (s.B - s.t) - hc > 0.001;
    if (wall) PurlinBlockRecord = Row(16 + o);
  } else {
    const int32_t r = Row(16 + o);
    UndoSaveRecord(r);
    t.X1[r] = t.X2[r] = static_cast<float>(PlanX(s.A));
    t.Y1[r] = t.Y2[r] = static_cast<float>(PlanY(s.B));
    t.State[r] = StateDeleted;
    MemberIndexRowChanging(r);
    return;
  }
  if (wall && DormerMode < 1) {
    const int wi = n == 1 ? 21 : 22;
    if (P(wi) >= 1000) P(wi) = ProfileDefault(wi, Tool) != 0 ? ProfileDefault(wi, Tool) : ProfileDefaultDepth;
    if (n == 2) {
      if (P(22) > 900) P(22) = 0.365f;
      if (P(0) > 900) P(0) = ProfileBaseX;
    }
    const double p = P(wi), under = s.B - s.t;
    if (n == 2 && ProfileSide == -1) {
      WriteLine(Row(20 + o), P(0), hc, P(0), under, true);
      WriteLine(Row(21 + o), P(0), under, P(0) - p, under, true);
      WriteLine(Row(22 + o), P(0) - p, under, P(0) - p, hc, true);
    } else {
      WriteLine(Row(20 + o), 0, hc, 0, under);
      WriteLine(Row(21 + o), 0, under, p, under);
      WriteLine(Row(22 + o), p, under, p, hc);
    }
    for (int r = 20; r <= 22; ++r) t.State[Row(r + o)] = p > 0.01 ? StateShown : StateDeleted;
    SetDigit(Row(22 + o), 1);
  } else {
    SetDigit(Row(19 + o), 1);
    SetDigit(Row(22 + o), 0);
  }
  Refresh();
}

// Step 13: the pitch and the top line; false when the pitch is out of range (the tool has ended).
bool PitchAndTopLine() {
  double A = P(4), B = P(3), C1 = P(5);
  double D = P(9), E = P(8), C2 = P(10);
  double p = 0;
  if (Slot(1) == 8) {
    p = P(8);
    D = E = C2 = 0;
  } else {
    if (E < B) std::swap(A, D), std::swap(B, E), std::swap(C1, C2);
    const double phi = -SegmentAngle(A, B, D, E);
    const double L = PointDistance(A, B, D, E);
    p = L > 0 ? phi - ASinDeg(std::clamp((C1 - C2) / L, -1.0, 1.0)) : 0;
  }
  if (p > 90 || p < 0.01) {
    if (p > 90) platform::MsgBox(UiText[493], platform::MbWarning, UiText[643]);
    else if (p < 0.002) platform::MsgBox(UiText[494], platform::MbWarning, UiText[643]);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1002);
    ProfileTool = 0;
    if (platform::PictureBox* pic = up::ProfilePanel().Bild8) pic->SetVisible(false);
    return false;
  }
  const double H = TanDeg(p);
  ProfilePitch = ProfileValueF = static_cast<float>(p);
  ProfileValueH = static_cast<float>(H);
  ProfileValueG = static_cast<float>(B + C1 / CosDeg(p) - A * H);
  ProfileValueK = P(2);
  ProfileValueA = static_cast<float>(A), ProfileValueB = static_cast<float>(B), ProfileValueC = static_cast<float>(C1);
  ProfileValueD = static_cast<float>(D), ProfileValueE = static_cast<float>(E), RafterClearance2 = static_cast<float>(C2);
  return true;
}

RafterLine Line() { return CurrentRafterLine(); }

Pt Meet(Pt a, double angleA, Pt b, double angleB) {
  double x = a.x, h = a.h;
  int parallel = 0;
  IntersectLines2D(a.x, a.h, CosDeg(angleA), SinDeg(angleA), b.x, b.h, CosDeg(angleB), SinDeg(angleB), parallel, h, x);
  return {x, h};
}

// The eaves cut: the bottom corner C1 and the second corner C2 (equal to C1 for single cuts).
void EavesCut(const RafterLine& l, Pt& c1, Pt& c2) {
  const double p = l.Pitch, xe = l.EavesX;
  const Pt T{xe, l.Top(xe)};
  const Pt bottom{0, l.Bottom(0)};
  const double v = RafterEndCutValue;
  switch (RafterEndCutKind) {
    case 1: c1 = Meet(T, 90, bottom, p); break;
    case 2: c1 = Meet(T, 0, bottom, p); break;
    case 3:
      c1 = Meet({xe + v, T.h}, p - 90, bottom, p);
      c2 = {c1.x - v, c1.h};
      return;
    case 4:
      c1 = {xe + v, l.Bottom(xe + v)};
      c2 = {xe, l.Bottom(xe + v)};
      return;
    case 5: c1 = Meet(T, p - v, bottom, p); break;
    case 6: {
      const double depth = l.Height - RafterEndCutLength;
      const Pt inner{0, l.Top(0) - depth / CosDeg(p)};
      c2 = Meet(T, p - RafterEndCutAngle1, inner, p);
      c1 = Meet(c2, p - RafterEndCutAngle2, bottom, p);
      return;
    }
    default: c1 = Meet(T, p - 90, bottom, p); break;
  }
  c2 = c1;
}

// The support dimension blocks along the rafter, up to x_u.
void SupportDimBlocks(const RafterLine& l, double xu) {
  for (int n = 1; n <= 2; ++n) {
    const int32_t r = n == 1 ? RafterSupportDimRow1 : RafterSupportDimRow2;
    if (r <= 0) continue;
    const Support s = SupportOf(n);
    const double cp = CosDeg(l.Pitch);
    WriteDim(r, Pair(204, 205), (xu - s.A) / cp, (s.A - l.EavesX) / cp, s.A, l.Top(s.A), xu, l.Top(xu), l.Pitch, 0);
    ElementTable.Owner[r] = 300;
    const int32_t label = Row(n == 1 ? 14 : 29);
    const double lx = (ElementTable.X1[label] - ProfileBaseX) * ProfileSide, lh = ElementTable.Y1[label];
    WriteDim(r + 1, Pair(202, 203), (xu - l.EavesX) / cp, 0, lx, lh, lx, lh, l.Pitch, 0);
    const bool shown = std::fabs(s.C) > 0.0001 && (std::fabs(s.C - (l.Height - NotchDepth)) > 0.0001 || NotchDepth > 998);
    WriteDim(r + 2, 219, s.C, 0, s.A, s.B, s.A, l.Top(s.A), l.Pitch, shown ? StateShown : StateDeleted);
    if (!shown) ElementTable.Z2[r + 2] = ProfileBaseX;
  }
}

// The dimensions of the rafter's length and height up to x_u (+38 to +40, +43).
void LengthDims(const RafterLine& l, double xu) {
  auto& t = ElementTable;
  WriteDim(Row(38), Pair(206, 207), l.Top(xu), 0, xu, l.Top(xu), xu, l.Top(xu), 0, 0);
  WriteDim(Row(39), 201, xu, 0, 0, P(1), xu, P(1), 0, 0);
  t.Param[Row(39)] = TextWidth(xu);
  t.Y2[Row(39)] = 2;
  WriteDim(Row(40), Pair(213, 214), (xu - l.EavesX) / CosDeg(l.Pitch), 0, l.EavesX, l.Top(l.EavesX), xu, l.Top(xu),
           l.Pitch, 0);
  t.Y2[Row(40)] = 300;
  WriteDim(Row(43), Pair(202, 203), (xu - l.EavesX) / CosDeg(l.Pitch), 0, l.EavesX, l.Top(l.EavesX), xu, l.Top(xu), 1,
           StateDeleted);
  t.Y2[Row(43)] = -200;
}

struct Boarding {
  Pt start;
  double b;
};

Boarding BoardingStart(const RafterLine& l) {
  const double xe = l.EavesX, p = l.Pitch;
  Boarding r{{xe, l.Top(xe)}, P(14) < 999 ? P(14) : 0};
  const double v = P(15) < 999 ? P(15) : 0;
  switch (Slot(4)) {
    case 3: r.start = {(v - l.G) / l.H, v}; break;
    case 4: r.start = {v, l.Top(v)}; break;
    default: r.start = {xe - v * CosDeg(p), l.Top(xe) - v * SinDeg(p)}; break;
  }
  return r;
}

void WriteBoarding(const RafterLine& l, double xu, bool upperEdgeShown) {
  const Boarding bd = BoardingStart(l);
  const double p = l.Pitch, b = bd.b;
  WriteOutline(Row(46), {Pt{xu, l.Top(xu)}, bd.start, Pt{bd.start.x - b * SinDeg(p), bd.start.h + b * CosDeg(p)},
                         Pt{xu, l.Top(xu) + b / CosDeg(p)}},
               6);
  auto& t = ElementTable;
  t.Param[Row(46)] = 11;
  for (int r = 46; r <= 49; ++r) t.State[Row(r)] = StateShown;
  if (!upperEdgeShown) t.State[EdgeAtX(Row(46), xu)] = StateDeleted;
  SetDigit(Row(49), 1);
}

// The rafter outline: on side +1 the corners T, top end, bottom end, C1; on side -1 the pairs swapped
// (top end, T, C1, bottom end), so that on both sides row +51 is the top edge and row +53 the bottom
// edge, which the purlin and tie tools read. The eaves corner C2 of a two-part cut lies on the edge
// from C1 to T: the fourth edge on side +1, the second on side -1.
void WriteRafter(const RafterLine& l, double xu, bool upperEdgeShown) {
  Pt c1, c2;
  EavesCut(l, c1, c2);
  const Pt T{l.EavesX, l.Top(l.EavesX)}, U{xu, l.Top(xu)}, Bu{xu, l.Bottom(xu)};
  const bool twoCuts = std::fabs(c1.x - c2.x) > 0.0001 || std::fabs(c1.h - c2.h) > 0.0001;
  const int kinkSlot = ProfileSide == 1 ? 13 : 3;
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  if (twoCuts) {
    SegmentList.X1[kinkSlot] = static_cast<float>(PlanX(c2.x));
    SegmentList.Y1[kinkSlot] = static_cast<float>(PlanY(c2.h));
    SegmentList.X1[kinkSlot + 1] = SegmentListEnd;
    SegmentList.X1[11] = static_cast<float>(PlanX(xu));
    SegmentList.Y1[11] = static_cast<float>(PlanY(l.Top(xu)));
    SegmentList.X1[12] = static_cast<float>(PlanX(c1.x));
    SegmentList.Y1[12] = static_cast<float>(PlanY(c1.h));
  }
  if (ProfileSide == 1) WriteOutline(Row(51), {T, U, Bu, c1}, 2003, true);
  else WriteOutline(Row(51), {U, T, c1, Bu}, 2003, true);
  auto& t = ElementTable;
  t.Param[Row(51)] = 10;
  CurrentOwnerRecord = Row(51);
  t.Z1[Row(51)] = t.Z2[Row(51)] = 0;
  SetDigit(Row(54), 3);
  for (int r = 51; r <= 54; ++r) t.State[Row(r)] = StateShown;
  if (!upperEdgeShown) t.State[EdgeAtX(Row(51), xu)] = StateDeleted;
  t.Param[Row(52)] = 0;
  t.Z1[Row(53)] = 0;
}

double EavesX(const RafterLine& l) {
  return Slot(2) == 10 ? (P(18) - l.G) / l.H : P(18);
}

// The eaves part: the rafter, its boarding, the floor line and the dimensions up to a provisional
// upper end x_u.
void EavesPart() {
  RafterLine l = Line();
  l.EavesX = EavesX(l);
  ProfileValueI = static_cast<float>(l.EavesX);
  double xu = std::max(1.0, l.EavesX + 0.3);
  if (Slot(0) < 3) xu = std::max(xu, static_cast<double>(P(4) + P(7)));
  if (Slot(1) < 3) xu = std::max(xu, static_cast<double>(P(9) + P(12)));
  l.UpperX = xu;
  ProfileValueJ = static_cast<float>(xu);
  SupportDimBlocks(l, xu);
  auto& t = ElementTable;
  const double xe = l.EavesX, p = l.Pitch;
  LengthDims(l, xu);
  WriteDim(Row(41), Pair(207, 206), l.Top(xe), 0, xe, l.Top(xe), xe, l.Top(xe), 0, StateShown);
  t.X2[Row(41)] = ProfileSide == 1 ? -100.0f : 100.0f;
  RafterRidgeDimRow = Row(41);
  WriteDim(Row(42), 201, xe, 0, 0, P(1), xe, P(1), 0, StateShown);
  t.Param[Row(42)] = TextWidth(xe);
  t.Y2[Row(42)] = 2.2f;
  WriteDim(Row(44), Pair(209, 210), p, 0, xe, l.Top(xe) + 1.6, xe, l.Top(xe) + 1.6, 0, StateShown);
  WriteDim(Row(45), Pair(220, 221), l.Height, l.Height - NotchDepth, xe, l.Top(xe) + 1.6, xe, l.Top(xe) + 1.6, 0,
           StateShown);
  t.Param[Row(45)] = TextWidth(l.Height);
  WriteBoarding(l, xu, false);
  if (DormerMode < 1) {
    const int32_t wallLine = static_cast<int32_t>(std::lround(t.Z2[CurrentRefRecord]));
    if (t.IsRef(wallLine)) {
      UndoSaveRecord(wallLine);
      t.Z2[wallLine] = static_cast<float>(Row(46));
    }
  }
  WriteLine(Row(50), 0, P(1), xu, P(1));
  SetDigit(Row(50), 1);
  t.Z1[Row(50)] = static_cast<float>(WorkLong23);
  t.State[Row(50)] = StateShown;
  WriteRafter(l, xu, false);
}

void LinkAnchor() {
  UndoSaveRecord(CurrentRefRecord);
  ElementTable.Owner[CurrentRefRecord] = CurrentOwnerRecord;
}

// Notch marks of other profiles' rafters that sat on this profile's supports at the old place.
void HideNotchesOnOtherSupports() {
  OpCode = 3;
  OpArg1 = static_cast<float>(CurrentOwnerRecord);
  ProfileEditRefreshOps();
}

// The dimension rows of the members resting on the rafter recomputed on it.
void KeepDependentsInLine() {
  const RafterLine l = Line();
  Sp_versch(static_cast<float>(l.EavesX), static_cast<float>(PlanY(l.Top(l.EavesX))), CurrentOwnerRecord, 3);
}

// After the eaves part: the profile's mark label, the anchor linked to the rafter, the inputs stored.
void EndOfEavesPart() {
  int16_t five = 5;
  schnittmarke(five);
  KeepDependentsInLine();
  LinkAnchor();
  auto& t = ElementTable;
  t.Z2[Row(50)] = static_cast<float>(CurrentRefRecord);
  t.Z1[Row(51)] = static_cast<float>(CurrentOverlay);
  HideNotchesOnOtherSupports();
  int32_t row = Row(4), mode = 1;
  ToolParamRecordStoreOps(row, mode);
  Refresh();
}

// True when another rafter of the profile already ends at the ridge point.
bool SharedRidge(double xr, double hr) {
  int32_t last = 0, category = 0, count = 0;
  Bauteil_such(10, last, category, count);
  if (count <= 1) return false;
  const float px = static_cast<float>(PlanX(xr)), py = static_cast<float>(PlanY(hr));
  for (int32_t i = 1; i <= std::min<int32_t>(count, 49); ++i) {
    const int32_t r = FoundRecords[static_cast<std::size_t>(i)];
    if (r == Row(51) || !ElementTable.IsRef(r)) continue;
    const float x = ProfileSide == 1 ? ElementTable.X1[r] : ElementTable.X2[r];
    const float y = ProfileSide == 1 ? ElementTable.Y1[r] : ElementTable.Y2[r];
    if (std::fabs(x - px) < 0.001f && std::fabs(y - py) < 0.001f) return true;
  }
  return false;
}

void RidgeEnd() {
  RafterLine l = Line();
  const double xr = Slot(3) == 12 ? (P(19) - l.G) / l.H : P(19);
  l.UpperX = xr;
  ProfileValueJ = static_cast<float>(xr);
  LengthDims(l, xr);
  if (SharedRidge(xr, l.Top(xr))) ElementTable.State[Row(38)] = StateDeleted;
  SupportDimBlocks(l, xr);
  WriteBoarding(l, xr, true);
  WriteLine(Row(50), 0, P(1), xr, P(1));
  SetDigit(Row(50), 1);
  WriteRafter(l, xr, true);
}

void Finish() {
  int32_t row = Row(4), mode = 1;
  ToolParamRecordStoreOps(row, mode);
  if (SkipProfileUpdateFlag == 0) {
    KeepDependentsInLine();
    OpCode = 14;
    OpArg1 = static_cast<float>(CurrentRefRecord);
    RoofProfileUpdateOps();
    // The supports of the rafter follow in the plan.
    const RafterLine l = Line();
    for (int n = 1; n <= 2; ++n) {
      if ((n == 1 ? RafterSupportDimRow1 : RafterSupportDimRow2) <= 0) continue;
      const int32_t support = Row(n == 1 ? 16 : 31);
      if (const int32_t F = FindOldOutlineRow(support)) {
        OpCode = static_cast<float>(F);
        ApplyProfileToolEdit(support, static_cast<float>(l.EavesX), static_cast<float>(PlanY(l.Top(l.EavesX))), 3);
      }
    }
    OpCode = 12;
    OpArg1 = static_cast<float>(CurrentRefRecord);
    RoofProfileUpdateOps();
  }
  SkipProfileUpdateFlag = 0;
  HideNotchesOnOtherSupports();
  Refresh();
}

// Values that stand ready when the tool starts.
void Start(int32_t ev, float& a, float& b) {
  if (Quiet()) {
    if (DormerMode != 0) RafterShape = DormerShape(DormerMode);
  } else {
    if (platform::Form* w = up::ProfilePanel().Window) w->SetCaption(UiText[149]);
    SetUpShapeCombo();
  }
  RafterSupportDimRow1 = RafterSupportDimRow2 = 0;
  const bool slot4Saved = RestoreSlots();
  SelectedIndex = 0;
  if (b > 0 && VbRoundInt32(b) == WorkLong23) P(0) = a;
  b = 0;
  if (WallFlag == 0 && DormerMode < 1 && ProjectMemberDefaults.RafterHeight < 999) P(2) = ProjectMemberDefaults.RafterHeight;
  if (WallFlag > 0) SelectedIndex = 1;
  if (P(1) == 1000) P(1) = ConcreteTopHeight;
  const int32_t r = Row(ProfileRafterOffset);
  if (ElementTable.IsRef(r) && std::fabs(ElementTable.Z1[r]) > 0.001f && std::fabs(ElementTable.Angle[r]) < 0.0001f) {
    if (P(18) == 1000) P(18) = ElementTable.Z1[r];
    if (ev != 4777 && P(19) == 1000) P(19) = ElementTable.Z2[r];
  }
  for (int wi : {21, 22}) {
    if (P(wi) != 1000) continue;
    if (ProfileDefault(wi, Tool) != 0) {
      P(wi) = ProfileDefault(wi, Tool);
    } else {
      P(wi) = ProfileDefaultDepth;
      SetProfileDefault(wi, Tool, ProfileDefaultDepth);
    }
  }
  for (int i : {14, 15}) {
    if (P(i) == 1000) P(i) = slot4Saved ? ProfileDefault(i, Tool) : 0;
  }
  if (DormerMode > 0) {
    OpCode = 2;
    ProfileToolOptionOps();
    // The concrete top is asked again for a side whose rafter the dormer input leaves unticked.
    const int16_t side = CancelFlag == 3 ? 2 : CancelFlag == 1 ? 1 : 0;
    if (side != 0) {
      if (const auto* box = dynamic_cast<const platform::CheckBox*>(MenuControl("Check1", side)); box && box->Value() == 0)
        P(1) = 1000;
    }
    SetOpenToolOptionSlots();
  }
}

void Run(int32_t& ev, int32_t& inp, float& a, float& b);

void Mirror(int32_t& ev, int32_t& inp, float& a, float& b) {
  if (ev == 11) {
    const int32_t r = SecondRafterRecord - 4;
    if (ElementTable.IsRef(r)) {
      ProfileValueC = ElementTable.Z1[r];
      RafterClearance2 = ElementTable.Z2[r];
      RafterSupportDimRow1 = VbRoundInt32(ElementTable.X1[r]);
      RafterSupportDimRow2 = VbRoundInt32(ElementTable.Y1[r]);
      RafterRidgeDimRow = VbRoundInt32(ElementTable.X2[r]);
    }
    SelectedIndex = 15;
    int32_t twelve = 12;
    Run(twelve, inp, a, b);
  } else if (ev == 12) {
    ProfileSide = -ProfileSide;
    CurrentOwnerRecord = SavedOwnerRecord;
    HighlightCurrentElement();
  }
}

void Run(int32_t& ev, int32_t& inp, float& a, float& b) {
  int32_t& s = SelectedIndex;
  if (s == -1) Start(ev, a, b);
  if (s == 0) {
    CurrentOwnerRecord = 0;
    if (!Quiet()) {
      const bool turnable = OverlayTableColumns::IsOverlay(CurrentHeightCode) &&
                            OverlayTable.MemberChainTail[CurrentHeightCode] != Row(2) &&
                            ElementTable.Count == CurrentRefRecord;
      Show("beftool", turnable, 2);
    }
    s = 1;
  }
  if (!Quiet()) ShowValueLabels();
  if (s == 1) {
    if (!Quiet()) ShowEntryLine(true);
    xtoolin1(1200, 2200, 1, s, inp, 0);
    if (s == 1) ProfileParamPrompt = UiText[2342];
    else if (std::fabs(P(1) + ElementTable.Y1[Row(2)]) > 0.001f) BaseRows();
  }
  for (int wi : {21, 22}) {
    if (P(wi) == 1001 && (s == 2 || s == wi)) {
      s = wi;
      xtoolin(0, 0, 1250, UiText[491], wi, s, inp, -1000, wi == 21 ? 2480 : 2350, -200, wi == 21 ? 2480 : 2350, -450,
              2150, 1, 2, -0.0001f, -0.0001f);
      if (s == wi + 1) s = 2;
      else return;
    }
  }
  if (RafterShape != 0) {
    if (s == 2) s = 23;
    OpCode = static_cast<float>(ev);
    OpArg1 = static_cast<float>(inp);
    OpArg2 = a;
    OpArg3 = b;
    EditRoundRafters();
    return;
  }
  xtoolin(0, 0, 900, UiText[492], 2, s, inp, 500, 1000, 580, 1160, 700, 900, 0.3f, 1.5f, 0, 0);
  if (s == 3) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    xtoolin1(ToolOptionLabelX[0], ToolOptionLabelY[0], 3, s, inp, 1);
  }
  if (s == 4) {
    SketchClickToTool = 0;
    if (Slot(0) == 1 && P(4) == 1000 && ProjectMemberDefaults.SillSetBack < 999) P(4) = ProjectMemberDefaults.SillSetBack;
    PresetClearance(0, 5);
    if (Slot(0) == 1 && inp > 1 && !SetBackAccepted(0.7f)) return;
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 4, s, inp, 0);
    if (s == 5) {
      for (int r = 10; r <= 22; ++r) SetState(Row(r), StateDeleted);
      if (!Quiet()) Show("beftool", false, 2);
      PresetClearance(0, 5);
      if (Slot(0) == 4) {
        s = 8, P(5) = 0, P(18) = P(4), Slot(2) = 9;
      } else if (Slot(0) == 5) {
        s = 8, P(5) = 0, Slot(3) = 11;
        if (ev != 4777) P(19) = P(4);
      }
    }
  }
  if (s == 5) {
    if (Slot(0) < 4 && P(6) == 1000 && P(7) == 1000 && P(5) == 0) {
      P(5) = 1000;
      PresetClearance(0, 5);
    }
    InputBraceParam(ToolOptionLabelX[0], ToolOptionLabelY[0], 5, s, inp);
    if (s == 5 && (Slot(0) == 6 || Slot(0) == 7)) ProfileParamPrompt = UiText[4189];
  }
  if (s == 6) {
    PresetSupport(Slot(0), 6, 7);
    if (Slot(0) > 3) s = 8;
    else xtoolin(0, 0, 1250, UiText[264], 6, s, inp, 0, 0, 200, 0, 320, -230, 0.3f, 1, 0, 0);
  }
  if (s == 7) {
    xtoolin(0, 0, 1100, UiText[265], 7, s, inp, 0, 0, 0, 300, 270, 100, 0.7f, 1.5f, 0, 0);
    if (s == 8) {
      if (Slot(0) == 3 && ev != 4777) P(19) = P(4) + P(6) / 2, Slot(3) = 11;
      DrawSupport(1);
    }
  }
  if (s == 8) {
    CurrentOptionSlot = 1;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (Slot(1) == 8) {
      if (P(8) == 1000 && ProjectMemberDefaults.RoofPitch < 999) P(8) = ProjectMemberDefaults.RoofPitch;
      xtoolin4(8, s, inp);
    } else {
      xtoolin1(ToolOptionLabelX[1], ToolOptionLabelY[1], 8, s, inp, 1);
    }
  }
  if (s == 9) {
    SketchClickToTool = 0;
    if (Slot(1) == 1 && P(9) == 1000 && ProjectMemberDefaults.SillSetBack < 999) P(9) = ProjectMemberDefaults.SillSetBack;
    if (Slot(1) == 8) {
      s = 13;
    } else {
      if (Slot(1) == 1 && inp > 0 && !SetBackAccepted(0.3f)) return;
      xtoolin2(ToolOptionLabelX[1], ToolOptionLabelY[1], 9, s, inp, 1);
      if (s == 10) {
        for (int r = 25; r <= 37; ++r) SetState(Row(r), StateDeleted);
        PresetClearance(1, 10);
        if (Slot(1) == 4) {
          s = 13, P(10) = 0, P(18) = P(9);
        } else if (Slot(1) == 5) {
          s = 13, P(10) = 0;
          if (ev != 4777) P(19) = P(9), Slot(3) = 11;
        }
      }
    }
  }
  if (s == 10) {
    if (Slot(1) < 4 && P(11) == 1000 && P(12) == 1000 && P(10) == 0) {
      P(10) = 1000;
      PresetClearance(1, 10);
    }
    InputBraceParam(ToolOptionLabelX[1], ToolOptionLabelY[1], 10, s, inp);
  }
  if (s == 11) {
    PresetSupport(Slot(1), 11, 12);
    if (Slot(1) > 3) s = 13;
    else xtoolin(0, 0, 1250, UiText[264], 11, s, inp, 0, 0, 200, 0, 420, -100, 0.3f, 1, 0, 0);
  }
  if (s == 12) {
    xtoolin(0, 0, 1100, UiText[265], 12, s, inp, 0, 0, 0, 300, 270, 100, 0.7f, 1.5f, 0, 0);
    if (s == 13) {
      if (Slot(1) == 3 && WallFlag == 0 && ev != 4777) P(19) = P(9) + P(11) / 2, Slot(3) = 11;
      DrawSupport(2);
    }
  }
  if (s == 13) {
    if (!PitchAndTopLine()) return;
    s = 14;
  }
  if (s == 14) xtoolin(0, 0, 900, UiText[495], 14, s, inp, -1100, 690, -1120, 640, -700, 650, 0.3f, 1.5f, 0, 0);
  if (s == 15) {
    CurrentOptionSlot = 4;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (Slot(4) == 3) xtoolin1(-1400, 820, 15, s, inp, 0);
    else if (Slot(4) == 4) xtoolin2(-1400, 820, 15, s, inp, 2);
    else xtoolin(3000, 0, 900, UiText[2308], 15, s, inp, -1400, 830, -1300, 800, -1400, 500, 0.5f, 5, -0.5f, -5);
    if (s == 16) s = 18;
  }
  if (s == 18) {
    CurrentOptionSlot = 2;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (Slot(2) == 10) {
      xtoolin1(-1500, 2000, 18, s, inp, 0);
    } else {
      xtoolin2(-1500, 2000, 18, s, inp, 3);
      if (s == 18) ProfileParamPrompt = UiText[496];
    }
    if (s == 19 && WallFlag == 0 && ProfileReplayFlag == 0) {
      SketchClickToTool = 0;
      EavesPart();
      EndOfEavesPart();
    }
  }
  if (!Quiet()) RailWallLabel();
  if (s == 19) {
    CurrentOptionSlot = 3;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (Slot(3) == 12) {
      xtoolin1(1300, 600, 19, s, inp, 0);
    } else if (Slot(3) == 13) {
      xtoolin2(1000, 2000, 19, s, inp, -1);
      if (s == 19) ProfileParamPrompt = UiText[497];
    } else {
      xtoolin2(1300, 600, 19, s, inp, Slot(1) == 8 ? 3 : 4);
      if (s == 19) ProfileParamPrompt = UiText[498];
    }
    if (!Quiet()) {
      Show(MenuControl("Befehl31"), true);
      Show(MenuControl("Befehl32"), true);
    }
    if (s == 20) {
      if (WallFlag == 1 || ProfileReplayFlag == 1) {
        EavesPart();
        LinkAnchor();
      }
      if (Slot(3) < 13) {
        RidgeEnd();
        if (ev == 11 || ev == 12) {
          Mirror(ev, inp, a, b);
          if (ev == 11) return;
        }
      }
      Finish();
      s = 20;
      if (!Quiet()) FocusDrawingWindow(1);
    }
  }
  ev = 0;
}

// True when the other side of the roof already has its rafter: a rafter of the opposite pitch whose
// upper end lies on this rafter's line extended and, except at step 19, at this rafter's upper end.
bool HasCounterpart() {
  const auto& t = ElementTable;
  const int32_t h = CurrentOwnerRecord;
  if (h <= 0 || !t.IsRef(h)) return false;
  int32_t last = 0, category = 0, count = 0;
  Bauteil_such(10, last, category, count);
  if (count <= 1) return false;
  const bool rises = t.Angle[h] > 0;
  const double ux = rises ? t.X2[h] : t.X1[h], uy = rises ? t.Y2[h] : t.Y1[h];
  for (int32_t i = 1; i <= std::min<int32_t>(count, 49); ++i) {
    const int32_t r = FoundRecords[static_cast<std::size_t>(i)];
    if (r == h || !t.IsRef(r) || (t.Angle[r] > 0) == rises) continue;
    const double ex = rises ? t.X1[r] : t.X2[r], ey = rises ? t.Y1[r] : t.Y2[r];
    const double onLine = t.Y2[h] - TanDeg(t.Angle[h]) * (ex - t.X2[h]);
    if (std::fabs(ey - onLine) >= 0.001) continue;
    if (SelectedIndex != 19 && (std::fabs(ex - ux) >= 0.0001 || std::fabs(ey - uy) >= 0.0001)) continue;
    return true;
  }
  return false;
}

// The mirror button after a call on the straight path: offered once the upper end is asked or
// given, while the other side has no rafter.
void OfferMirror() {
  OfferProfileMirror(SelectedIndex > 18 && DormerMode == 0 && P(21) != 1001 && P(22) != 1001 && !HasCounterpart(),
                     1360, 600);
}

// The panel's buttons after a call on the straight path.
void PanelAfterCall() {
  if (Quiet() || ProfileTool != Tool) return;
  const int32_t s = SelectedIndex;
  if (auto* b = dynamic_cast<platform::CommandButton*>(PanelControl("Befehl3"))) {
    b->SetCaption(UiText[4190]);
    b->SetWidth(2500);
    b->SetVisible(s > 18 && DormerMode == 0 && Slot(0) == 1 && Slot(1) == 8 && !(s < 20 && Slot(3) != 11));
  }
  OfferMirror();
  if (DormerMode > 0) {
    if (auto* next = dynamic_cast<platform::CommandButton*>(MenuControl("Command7", 2))) {
      next->SetCaption(UiText[232]);
      next->SetVisible(s > 18);
      if (s == 20 && next->Visible()) next->SetFocus();
    }
  }
  if (s == 20) {
    RailWallLabel(true);
    ShowEntryLine(false);
    const ProfilePanelControls p = up::ProfilePanel();
    Show(p.Befehl29, false);
    Show(p.Befehl30, false);
  }
}

// The rafter shape chosen in the combo: the drawing so far taken back and the dialogue walked again
// from its first step with the values given, the curved shapes handed on after it.
void ShapeChosen() {
  if (FillingShapes) return;
  platform::ComboBox* combo = up::ProfilePanel().cmbWechsel;
  const std::string text = combo ? combo->Text() : std::string();
  RafterShape = 0;
  for (int k = 1; k < ShapeCount; ++k)
    if (text == UiText[static_cast<std::size_t>(ShapeText + k)]) RafterShape = k;
  if (RafterShape == 0 && combo) SetComboText(*combo, 0);
  for (int16_t i = 0; i <= 30; ++i) Show("toolb1", false, i);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  ClearProfileSketch();
  DrawProfileToolSketch(1);
  SelectedIndex = 0;
  int32_t ev = 119, inp = 0;
  float a = 0, b = 0;
  xtoolnr1(ev, inp, a, b);
}

}  // namespace rafter_tool

void xtoolnr1(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  rafter_tool::Run(ev_nr, inp_nr, a, b);
  if (RafterShape == 0) rafter_tool::PanelAfterCall();
}

void RafterShapeChosen() { rafter_tool::ShapeChosen(); }

}  // namespace vovida
