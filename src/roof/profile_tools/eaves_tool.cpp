#include "roof/profile_tools/eaves_tool.h"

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
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "roof/profile_support/eaves_members.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/upcalls.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/tool_values.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace eaves_tool {

constexpr int32_t Tool = 16;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
int32_t Side() { return ProfileSide < 0 ? -1 : 1; }
bool Editing() { return WallFlag == 1 && IsRow(int64_t{WallLoopIndex} - 10); }
bool Quiet() { return WorkLong17 == 4712; }
bool Tiled() { return WorkLong6 == 1; }

void Show(platform::Control* c, bool shown) {
  if (c) c->SetVisible(shown);
}
int16_t Ticked(platform::CheckBox* box) { return box && box->Value() == 1 ? 1 : 0; }

// H: the stored y of the point 0.2 below the rafter's top at the eaves reference (stored y is minus
// the height, so the marker stroke from H to H + 0.2 hangs below the rafter).
double MarkerHeight() {
  return 0.2 + RafterStartY + std::tan(ProfilePitch * Pi / 180) * (RafterStartX - P(0));
}

// ---- Entry from outside ------------------------------------------------------------------------

// The registers of the active rafter, measured from the profile's base line on the tool's side.
void ReadRafter() {
  const auto& t = ElementTable;
  const int32_t o = CurrentOwnerRecord, c = o - 5;
  if (!IsRow(o) || !IsRow(c)) return;
  const float base = ProfileBaseX;
  double dx = 0, dy = 0;
  if (Side() == 1) {
    RafterRefX = t.X1[c] - base;
    RafterRefY = t.Y1[c];
    ProfilePitch = t.Angle[o];
    RafterStartX = t.X2[o] - base;
    RafterStartY = t.Y2[o];
    ProfileValueI = t.X1[o] - base;
    dx = t.X1[o] - t.X1[c], dy = t.Y1[o] - t.Y1[c];
  } else {
    RafterRefX = base - t.X2[c];
    RafterRefY = t.Y2[c];
    ProfilePitch = -t.Angle[o];
    RafterStartX = base - t.X1[o];
    RafterStartY = t.Y1[o];
    ProfileValueI = base - t.X2[o];
    dx = t.X2[o] - t.X2[c], dy = t.Y2[o] - t.Y2[c];
  }
  const double cp = CosDeg(ProfilePitch), sp = SinDeg(ProfilePitch);
  ScaledInput = static_cast<float>(Side() == 1 ? cp * dx - sp * dy : -cp * dx - sp * dy);
}

// The profile's tile division: the last section of the member chain that carries one (0 = none);
// false when the member chain is empty.
bool FindTileDivision(int32_t& found) {
  found = 0;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return false;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  const auto& t = ElementTable;
  int32_t n = OverlayTable.MemberChainHead[o];
  const int32_t tail = OverlayTable.MemberChainTail[o];
  if (!IsRow(n)) return false;
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n) && IsRow(int64_t{n} + 1); ++steps) {
    const bool division = IsRow(int64_t{n} - 2) && (t.Kind[n - 2] == 222 || t.Kind[n - 2] == 223);
    const bool division1 = t.Kind[n - 1] == 222 || t.Kind[n - 1] == 223;
    if (t.Kind[n] == 145 && t.Kind[n + 1] == 146 && t.State[n] >= -2 && t.Owner[n] == CurrentRefRecord &&
        t.Param[n] == 0 && t.Param[n + 1] == 140 && (division || division1))
      found = n;
    if (n == tail) break;
    n = t.Link[n];
  }
  return true;
}

// The three check boxes captioned and placed for the tiled eaves.
void PlaceTiledBoxes() {
  const ProfilePanelControls panel = up::ProfilePanel();
  struct Box {
    platform::CheckBox* box;
    int caption;
    float width, topPlus, leftPlus, topMinus, leftMinus;
  } boxes[] = {{panel.chkWechsel_l, 3446, 800, 1750, 2650, 1680, 1400},
               {panel.chkWechsel_r, 3436, 800, 1950, 2650, 1900, 1400},
               {panel.chkBlatt, 3449, 1000, 1000, 2500, 1000, 0}};
  const int16_t ticks[] = {
      static_cast<int16_t>(Editing() ? (P(13) != 0) : ProfileDefault(13, Tool) == 1),
      static_cast<int16_t>(Editing() ? (P(12) != 0) : ProfileDefault(12, Tool) == 1),
      static_cast<int16_t>(Editing() ? (P(11) != 0) : ProfileDefault(11, Tool) == 1)};
  for (int k = 0; k < 3; ++k) {
    platform::CheckBox* c = boxes[k].box;
    if (!c) continue;
    c->SetEnabled(false);
    c->SetCaption(UiText[static_cast<std::size_t>(boxes[k].caption)]);
    c->SetWidth(boxes[k].width);
    c->SetTop(Side() == 1 ? boxes[k].topPlus : boxes[k].topMinus);
    c->SetLeft(Side() == 1 ? boxes[k].leftPlus : boxes[k].leftMinus);
    c->SetVisible(true);
    c->SetValue(ticks[k]);
    c->SetEnabled(true);
  }
  WorkLong6 = panel.chkBlatt ? panel.chkBlatt->Value() == 1 : ticks[2];
}

// The tile division's values taken over (its parameters were just loaded into ProfileToolParams).
void TakeOverDivision(int32_t g, float a) {
  const auto div = ProfileToolParams;
  auto d = [&](int i) { return div[static_cast<std::size_t>(i)]; };
  RoofWidth = d(0), RoofValueB = d(5), RoofValueC = d(6), RoofValueD = d(7), RoofValueE = d(9), RoofValueF = d(8);
  P(18) = static_cast<float>(std::trunc(ElementTable.Z1[g - 2]));
  TileFirstBattenRef = d(1);
  TileBattenSpacing = d(2);
  P(1) = ScaledInput;
  P(2) = d(1);
  P(3) = d(2);
  P(4) = 1000;
  TileFirstBattenRef = P(2) + RoofValueF;
  P(5) = d(8);
  P(6) = d(10);
  P(7) = d(11);
  P(10) = d(0);
  P(8) = 1000;
  SetProfileDefault(12, Tool, d(12));
  SetProfileDefault(13, Tool, d(13));
  P(0) = a;
  if (Editing()) {
    const auto saved = ProfileToolParams;
    int32_t row = WallLoopIndex - 8, mode = 3;
    OpCode = 0;
    ToolParamRecordLoadOps(row, mode);
    P(0) = ElementTable.X1[WallLoopIndex - 9];
    if (P(11) == 0)
      for (int i : {2, 3, 5, 6, 7, 8, 9, 10}) P(i) = saved[static_cast<std::size_t>(i)];
  } else {
    SetProfileDefault(11, Tool, 1);
  }
}

// Step -1; false when the call ends here.
bool Enter(float a, float b) {
  P(0) = a;
  if (Editing()) P(0) = ElementTable.X1[WallLoopIndex - 9];
  else P(17) = b;
  ActiveInputIndex = 1;
  WindowMode = 5;
  ReadRafter();
  P(1) = ScaledInput;
  if (Side() == -1 && CurrentOwnerRecord < 6) return false;
  int32_t g = 0;
  if (!FindTileDivision(g)) return false;
  WorkLong6 = 0;
  if (g > 0 && IsRow(int64_t{g} - 5) && (ElementTable.Kind[g - 2] == 222 || ElementTable.Kind[g - 2] == 223)) {
    const float p0 = P(0), p17 = P(17);
    const auto before = ProfileToolParams;
    int32_t row = g - 5, mode = 3;
    OpCode = 0;
    ToolParamRecordLoadOps(row, mode);
    if (OpCode == 0) {
      TakeOverDivision(g, p0);
      // The floor-plan line stays the one this eaves belongs to.
      P(17) = p17;
      PlaceTiledBoxes();
    } else {
      ProfileToolParams = before;
    }
  }
  if (!Editing()) {
    if (ToolFlag(ToolFlagsA, 0, Tool) != 0 || ToolFlag(ToolFlagsB, 0, Tool) != 0 || ToolFlag(ToolFlagsC, 0, Tool) != 0) {
      ProfileToolOptions[0] = ToolFlag(ToolFlagsA, 0, Tool);
      ToolOptionLabelX[0] = ToolFlag(ToolFlagsB, 0, Tool);
      ToolOptionLabelY[0] = ToolFlag(ToolFlagsC, 0, Tool);
      ToolOptionCaption1[0] = ProfileOptionCaption1ByTool(0, Tool);
      ToolOptionCaption2[0] = ProfileOptionCaption2ByTool(0, Tool);
    } else {
      ProfileToolOptions[0] = 1;
      CurrentOptionSlot = 0;
    }
  } else if (ProfileToolOptions[0] == 0) {
    ProfileToolOptions[0] = 1;
  }
  P(0) = Side() == 1 ? P(0) - ProfileBaseX : ProfileBaseX - P(0);
  SelectedIndex = 0;
  if (Editing() && DormerMode > 0) SetOpenToolOptionSlots();
  return true;
}

// ---- The eaves reference marker ----------------------------------------------------------------

void WriteMarker() {
  auto& t = ElementTable;
  const double H = MarkerHeight();
  const float x = ProfilePlanX(P(0));
  const float z1 = static_cast<float>(std::fabs(RafterStartX - P(0)));
  const float x2 = Side() == 1 ? ProfileBaseX : 0.0f;
  const float kind202 = Side() == 1 ? 202.0f : 203.0f;
  if (Editing()) {
    const int32_t measure = WallLoopIndex - 10, marker = WallLoopIndex - 9;
    UndoSaveRecord(measure);
    float angle = 0, style = 8;
    ChangeRecord(measure, z1, 0, x, static_cast<float>(-H), x2, 0, angle, style, kind202, 1);
    UndoSaveRecord(marker);
    float mx2 = x, my2 = static_cast<float>(H + 0.2), kind = 1000;
    ChangeRecordLine(marker, x, static_cast<float>(H), mx2, my2, 1000, kind, -100);
    P(19) = static_cast<float>(marker);
    t.Param[marker] = 110;
    return;
  }
  AppendRecord(z1, 0, x, static_cast<float>(-H), x2, 0, 0, 8, kind202, 1);
  EditStepOps(x, static_cast<float>(H), x, static_cast<float>(H + 0.2), 11, 110, 0, -1);
  P(19) = static_cast<float>(t.Count);
  t.Param[t.Count] = 110;
}

void RedrawUnlessQuiet() {
  if (!Quiet()) RedrawProfileInPlace();
}

void MarkerStep(int32_t& inp_nr) {
  SelectedIndex = 1;
  WriteMarker();
  RedrawUnlessQuiet();
  inp_nr = 0;
}

// ---- Plain eaves -------------------------------------------------------------------------------

// The shift of the new eaves end when parameter 4 has been taken.
void PlainOffset() {
  const double p = ProfilePitch, s = Side();
  double m = 0, o = 0;
  if (ProfileToolOptions[0] == 2) {
    o = -P(4) - RafterRefY;
    const double tp = std::tan(p * Pi / 180);
    // A flat rafter has no eaves height to reach: the end stays where it is.
    m = std::fabs(tp) > 1e-6 ? s * o / tp : 0.0;
    if (std::fabs(tp) <= 1e-6) o = 0;
  } else {
    m = s * (P(4) - P(0) + RafterRefX);
    o = s * std::tan(p * Pi / 180) * m;
  }
  EavesOffset = {m, o};
}

using Quad = ProfileSectionCorners;
Quad ReadQuad(int32_t n) { return ReadProfileSection(n); }

void WriteQuad(int32_t n, const Quad& q) {
  OrientPointsToSegment(n, q.ax, q.ay, q.bx, q.by, q.cx, q.cy, q.dx, q.dy, q.kind, q.code);
}

// Cuts the piece at rows n..n+3 plumb at plan x `cut`: the two corners beyond the cut (away from the
// eaves) slide along their long edges onto the cut line, and the edge on the cut is hidden.
void CutPlumb(int32_t n, double cut) {
  if (!IsRow(int64_t{n} + 3)) return;
  Quad q = ReadQuad(n);
  const int32_t s = Side();
  auto beyond = [&](float x) { return s == 1 ? x > cut : x < cut; };
  auto slide = [&](float& x, float& y, float ox, float oy) {
    if (!beyond(x) || std::fabs(x - ox) < 1e-6f) return;
    y = static_cast<float>(oy + (y - oy) * (cut - ox) / (x - ox));
    x = static_cast<float>(cut);
  };
  // The long edges are A-B and C-D (base line and opposite face).
  const Quad o = q;
  slide(q.ax, q.ay, o.bx, o.by);
  slide(q.bx, q.by, o.ax, o.ay);
  slide(q.cx, q.cy, o.dx, o.dy);
  slide(q.dx, q.dy, o.cx, o.cy);
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  WriteQuad(n, q);
  auto& t = ElementTable;
  for (int32_t r = n; r < n + 4; ++r) {
    if (std::fabs(t.X1[r] - cut) < 0.0005 && std::fabs(t.X2[r] - cut) < 0.0005) t.State[r] = StateDeleted;
  }
}

void LinkFloorPlanLine(int32_t v) {
  auto& t = ElementTable;
  const int32_t d = static_cast<int32_t>(std::lround(P(17)));
  if (!IsRow(d) || d == v) return;
  UndoSaveRecord(d);
  t.Z2[d] = static_cast<float>(v);
  t.Owner[d] = CurrentRefRecord;
  t.Z2[v + 1] = static_cast<float>(d);
}

void BuildPlain() {
  P(11) = 0;
  const ProfilePanelControls panel = up::ProfilePanel();
  P(12) = Ticked(panel.chkWechsel_r);
  P(13) = Ticked(panel.chkWechsel_l);
  const float keepCode = OpCode;
  double m = EavesOffset.M, o = EavesOffset.O;
  OpCode = 1;
  OpArg1 = static_cast<float>(m);
  OpArg2 = static_cast<float>(o);
  BuildEavesMembers();
  OpCode = keepCode;
  const auto v = static_cast<int32_t>(std::lround(OpArg4));
  if (v <= 4 || !IsRow(int64_t{v} + 7)) return;
  const int32_t s = Side(), r = CurrentOwnerRecord;
  const Quad rafter = ReadQuad(r);
  // The cutting line lies 0.3 beyond the rafter's eaves corner on the rafter's side (moved by the
  // shift when the new end lies inside the old one).
  double x0 = 0;
  if (s == 1) x0 = m > 0 ? rafter.dx : rafter.dx - m;
  else x0 = m < 0 ? rafter.cx : rafter.cx - m;
  const double cut = x0 + 0.3 * s;
  auto& t = ElementTable;
  const int32_t scratch = t.Capacity;
  t.X1[scratch] = t.X2[scratch] = static_cast<float>(cut);
  t.Y1[scratch] = rafter.dy;
  t.Y2[scratch] = rafter.dy - 1;
  t.Angle[scratch] = 90;
  if (!Editing()) LinkFloorPlanLine(v);
  // Piece 1 follows the companion line, its eaves corners moved to the new end.
  Quad a = ReadQuad(r - 5);
  const float fm = static_cast<float>(m), fo = static_cast<float>(o);
  if (s == 1) a.bx -= fm, a.by += fo, a.cx -= fm, a.cy += fo;
  else a.ax -= fm, a.ay += fo, a.dx -= fm, a.dy += fo;
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  WriteQuad(v, a);
  CutPlumb(v, cut);
  // Piece 2 follows the rafter, its end moved on by the boarding's offset along the slope.
  const double u = ScaledInput - P(1);
  m += s * CosDeg(ProfilePitch) * u;
  o += SinDeg(ProfilePitch) * u;
  Quad b = ReadQuad(r);
  const float gm = static_cast<float>(m), go = static_cast<float>(o);
  if (s == 1) b.ax -= gm, b.ay += go, b.dx -= gm, b.dy += go;
  else b.bx -= gm, b.by += go, b.cx -= gm, b.cy += go;
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  WriteQuad(v + 4, b);
  CutPlumb(v + 4, cut);
}


// ---- Tiled eaves -------------------------------------------------------------------------------

struct V2 {
  double x, y;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }

// The effective first overhang: plumb ("Senkr.") adds the build-up depth's share.
double FirstOverhang() {
  double t = P(5);
  if (Ticked(up::ProfilePanel().chkWechsel_r)) t += std::tan(ProfilePitch * Pi / 180) * RoofWidth;
  return t;
}

double AlongRafter() { return ScaledInput - P(1); }

void TiledShift(double count) {
  const double a = count * (count > 0 ? P(3) : TileBattenSpacing);
  EavesShift = static_cast<float>(FirstOverhang() + P(2) + a - TileFirstBattenRef);
}

void TiledLabels(int canopyText) {
  const ProfilePanelControls panel = up::ProfilePanel();
  const double canopy = P(0) - RafterRefX + CosDeg(ProfilePitch) * (EavesShift - P(1));
  const bool more = EavesTileCount > 0.001f;
  auto num = [](double v) { return NumberText(RoundToDisplayUnit(v)); };
  if (panel.Bezeichnung19)
    panel.Bezeichnung19->SetCaption(UiText[static_cast<std::size_t>(canopyText)] + num(canopy) + "(" + num(P(4)) + ") ");
  if (panel.Bezeichnung20)
    panel.Bezeichnung20->SetCaption(UiText[more ? 534u : 536u] + num(EavesShift + AlongRafter()) + "(" +
                                    num(EavesSlopeLength) + ") ");
  if (panel.Bezeichnung21)
    panel.Bezeichnung21->SetCaption(UiText[more ? 535u : 529u] + NumberText(EavesTileCount));
  for (platform::Label* l : {panel.Bezeichnung19, panel.Bezeichnung20, panel.Bezeichnung21}) Show(l, true);
}

// Step 12: how many whole batten spaces lie between the new eaves and the division.
void TileCount() {
  const double cp = CosDeg(ProfilePitch);
  EavesSlopeLength = static_cast<float>(std::fabs(cp) > 1e-9 ? (ProfileValueI - P(0) + P(4)) / cp : 0);
  const double D = TileFirstBattenRef + EavesSlopeLength + AlongRafter() - FirstOverhang() - P(2);
  const double spacing = EavesSlopeLength > 0 ? P(3) : TileBattenSpacing;
  EavesTileCount = static_cast<float>(std::fabs(spacing) > 1e-9 ? VbRound(D / spacing) : 0);
  TiledShift(EavesTileCount);
  TiledLabels(510);
  SelectedIndex = 15;
}

// Steps 13 and 14: one tile more or less.
void StepTile(int32_t step) {
  EavesTileCount += step == 13 ? 1.0f : -1.0f;
  TiledShift(EavesTileCount);
  TiledLabels(step == 13 ? 538 : 537);
  WriteMarker();
  SelectedIndex = 15;
}

struct TiledBuild {
  int32_t side = 1;
  double p = 0, m = 0, o = 0, t = 0;
  V2 s{}, n{}, R{}, P{};
  int32_t division = 0;  // the eaves' tile division record
  int32_t reuse = 0;     // next entry of FoundRecords to reuse
  int32_t lastRow = 0;
};

int32_t DrawingRow(int32_t editRow, float z1, float z2, float x1, float y1, float x2, float y2, float angle, int32_t kind) {
  if (Editing()) {
    if (!IsRow(editRow)) return 0;
    UndoSaveRecord(editRow);
    float a = angle, style = 8;
    ChangeRecord(editRow, z1, z2, x1, y1, x2, y2, a, style, static_cast<float>(kind), 1);
    ElementTable.Kind[editRow] = kind;
    return editRow;
  }
  AppendRecord(z1, z2, x1, y1, x2, y2, angle, 8, static_cast<float>(kind), 1);
  return ElementTable.Count;
}

// One section of the eaves area (rows of kinds 145 to 148) at row `fixed` in an edit, else reused
// from the deleted battens or appended.
int32_t Section(TiledBuild& tb, int32_t fixed, V2 c1, V2 c2, V2 c3, V2 c4, int32_t code, int32_t state = StateShown) {
  auto& t = ElementTable;
  int32_t h = 0;
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  if (fixed > 0 && Editing() && IsRow(int64_t{fixed} + 3)) {
    h = fixed;
  } else if (fixed < 0 && tb.reuse >= 1 && tb.reuse <= PointBuffer.Count) {
    h = FoundRecords[static_cast<std::size_t>(tb.reuse++)];
  }
  if (h > 0) {
    for (int32_t r = h; r < h + 4; ++r) UndoSaveRecord(r);
    OrientPointsToSegment(h, c1.x, c1.y, c2.x, c2.y, c3.x, c3.y, c4.x, c4.y, 145, code);
  } else {
    PointInSegmentAxes(c1.x, c1.y, c2.x, c2.y, c3.x, c3.y, c4.x, c4.y, 145, code, 0);
    h = t.Count - 3;
  }
  t.Param[h] = 0;
  t.Owner[h] = CurrentRefRecord;
  t.Param[h + 1] = 140;
  t.Owner[h + 1] = tb.division;
  for (int32_t r = h; r < h + 4; ++r) t.State[r] = state;
  tb.lastRow = h + 3;
  return h;
}

// The line through q along d met with the line through r along e; q when they are parallel.
V2 Meet(V2 q, V2 d, V2 r, V2 e) {
  double x = q.x, y = q.y;
  int32_t parallel = 0;
  IntersectLines2D(q.x, q.y, d.x, d.y, r.x, r.y, e.x, e.y, parallel, y, x);
  return {x, y};
}

void BuildTiled() {
  auto& t = ElementTable;
  TiledBuild tb;
  tb.side = Side();
  tb.p = ProfilePitch;
  const double cp = CosDeg(tb.p), sp = SinDeg(tb.p), sg = tb.side;
  tb.t = FirstOverhang();
  if (Quiet()) {
    EavesShift = static_cast<float>(tb.t + P(2) + P(8) * P(3) - TileFirstBattenRef);
    EavesTileCount = static_cast<float>(VbRound(P(8)));
  }
  tb.m = cp * sg * EavesShift;
  tb.o = sp * EavesShift;
  EavesOffset = {tb.m, tb.o};
  // The inputs kept with the eaves.
  const ProfilePanelControls panel = up::ProfilePanel();
  P(11) = Ticked(panel.chkBlatt) && Tiled() ? 1 : 0;
  P(12) = Ticked(panel.chkWechsel_r);
  P(13) = Ticked(panel.chkWechsel_l);
  if (Editing()) {
    int32_t row = WallLoopIndex - 8, four = 4;
    ToolParamRecordStoreOps(row, four);
    // The battens of the earlier build are deleted; their sections are reused below.
    PointBuffer.Count = 0;
    const auto ov = static_cast<std::size_t>(CurrentOverlay);
    int32_t n = OverlayTable.MemberChainHead[ov];
    const int32_t tail = OverlayTable.MemberChainTail[ov];
    for (int64_t steps = 0; steps < t.Capacity && IsRow(n) && IsRow(int64_t{n} + 1); ++steps) {
      if (n > WallLoopIndex + 23 && t.Kind[n] == 145 && t.Kind[n + 1] == 146 && t.Param[n] == 0 &&
          t.Param[n + 1] == 140 && t.Owner[n] == CurrentRefRecord && t.Owner[n + 1] == WallLoopIndex - 2) {
        for (int32_t r = n; r < n + 4; ++r) {
          if (t.State[r] == StateDeleted) continue;
          UndoSaveRecord(r);
          t.State[r] = StateDeleted;
        }
        if (PointBuffer.Count < 170) FoundRecords[static_cast<std::size_t>(++PointBuffer.Count)] = n;
      }
      if (n == tail) break;
      n = t.Link[n];
    }
    tb.reuse = 1;
  } else {
    int32_t zero = 0, three = 3;
    ToolParamRecordStoreOps(zero, three);
  }
  tb.s = {sg * cp, -sp};
  tb.n = {sg * sp, cp};
  if (P(2) >= 1000) {
    tb.m += sg * cp * P(1);
    tb.o += sp * P(1);
  }
  const double m0 = tb.m, o0 = tb.o, u = AlongRafter();
  const int32_t r = CurrentOwnerRecord, w = WallLoopIndex;
  const int32_t marker = static_cast<int32_t>(std::lround(P(19)));
  const double Xm = IsRow(marker) ? t.X1[marker] : 0;
  const double X1 = t.X1[r], X2 = t.X2[r];
  const float angle = static_cast<float>(sg * tb.p);
  // The measures of the new end E (the offset moved on along the rafter).
  double m = m0 + sg * cp * u, o = o0 + sp * u;
  const float ex = static_cast<float>((tb.side == 1 ? X1 : X2) - m);
  const float ey = static_cast<float>(-(tb.side == 1 ? t.Y1[r] : t.Y2[r]) - o);
  DrawingRow(w - 6, ey, 0, ex, ey, static_cast<float>(X1 - m), 1, 0, tb.side == 1 ? 206 : 207);
  DrawingRow(w - 5, static_cast<float>(tb.side == 1 ? X2 - X1 + m : X2 - X1 - m), 0, ex, ey, 0, -200, 0,
             tb.side == 1 ? 202 : 203);
  DrawingRow(w - 4, static_cast<float>(tb.side == 1 ? Xm - X1 + m : X2 - m - Xm), 0, ex, ey, static_cast<float>(Xm), 1.5f,
             0, 201);
  // The eaves batten's dimension, from the new eaves point P on the companion line.
  tb.R = {ProfileBaseX + sg * RafterRefX, RafterRefY};
  tb.P = {tb.R.x - m0, tb.R.y + o0};
  const bool batten = std::fabs(tb.t) > 0.001 && (Editing() || EavesTileCount != 0);
  if (batten) {
    const V2 off = 0.55 * V2{-sg * sp, cp};
    const V2 a = tb.P + tb.t * tb.s + off, b = tb.P + (tb.t + P(2)) * tb.s + off;
    const int32_t row = DrawingRow(w - 3, P(2), static_cast<float>(0.55 - P(0)), static_cast<float>(a.x),
                                   static_cast<float>(-a.y), static_cast<float>(b.x), static_cast<float>(-b.y), angle, 226);
    if (IsRow(row)) {
      t.Z2[row] = static_cast<float>(0.55 - P(0));
      t.State[row] = StateShown;
    }
  } else if (Editing()) {
    if (IsRow(w - 3)) {
      UndoSaveRecord(w - 3);
      t.State[w - 3] = StateDeleted;
    }
  } else {
    AppendRecord(0, 0, 0, 0, 1, 1, 0, 8, 226, 1);
    t.State[t.Count] = StateDeleted;
    MemberCreatedFlag = 1;
  }
  // The eaves' own tile division record.
  tb.division = DrawingRow(w - 2, static_cast<float>(P(18) + EavesTileCount + tb.t + P(2)),
                           EavesTileCount > 0 ? P(3) : TileBattenSpacing, static_cast<float>(tb.P.x),
                           static_cast<float>(-tb.P.y), P(10), 1, angle, tb.side == 1 ? 222 : 223);
  if (IsRow(tb.division)) {
    if (EavesTileCount != 0) {
      t.Owner[tb.division] = 1100;
      t.State[tb.division] = StateShown;
      DimensionOps(angle, tb.division, 80);
    } else {
      t.State[tb.division] = StateDeleted;
    }
  }
  // The rafter length up to the new end.
  const double run = tb.side == 1 ? X2 - X1 + m : X2 - X1 - m;
  const int32_t len = DrawingRow(w - 1, static_cast<float>(std::fabs(cp) > 1e-9 ? run / cp : 0), 0, ex, ey, ProfileBaseX,
                                 0, angle, tb.side == 1 ? 213 : 214);
  if (IsRow(len)) {
    t.Y2[len] = 300;
    DimensionOps(angle, len, 80);
    t.Code[len] = t.Code[len] / 10 * 10 + 1;
    t.Z2[len] = static_cast<float>(Xm);
  }
  m = m0, o = o0;
  // The two eaves pieces (an edit keeps them).
  int32_t h = Editing() ? w : 0;
  if (!Editing()) {
    const float fm = static_cast<float>(m), fo = static_cast<float>(o);
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    Quad a = ReadQuad(r - 5);
    if (tb.side == 1) a.bx -= fm, a.by += fo, a.cx -= fm, a.cy += fo;
    else a.ax -= fm, a.ay += fo, a.dx -= fm, a.dy += fo;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    PointInSegmentAxes(a.ax, a.ay, a.bx, a.by, a.cx, a.cy, a.dx, a.dy, a.kind, a.code, 0);
    h = t.Count - 3;
    t.Param[h] = 12;
    Quad b = ReadQuad(r);
    if (tb.side == 1) b.ax -= fm, b.ay += fo, b.dx -= fm, b.dy += fo;
    else b.bx -= fm, b.by += fo, b.cx -= fm, b.cy += fo;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    PointInSegmentAxes(b.ax, b.ay, b.bx, b.by, b.cx, b.cy, b.dx, b.dy, b.kind, b.code, 0);
    t.Param[t.Count - 3] = 13;
  } else {
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
  }
  // The sections of the eaves area.
  const double A = RoofWidth, B = RoofWidth - RoofValueB, F = RoofValueF, Vh = RoofValueC, W = RoofValueD;
  const V2 s = tb.s, n = tb.n, P0 = tb.P, R0 = tb.R;
  auto G = [&](double x) { return P0 - A * n + x * s; };
  const double tt = tb.t;
  {
    V2 c1 = P0 - A * n + tt * s, c2 = R0 - A * n + F * s, c3 = R0 - B * n + F * s, c4 = P0 - B * n + tt * s;
    if (EavesTileCount <= 0) c2 = c1, c3 = c4;
    Section(tb, h + 8, c1, c2, c3, c4, 0);
  }
  V2 T{};
  double bOver = 0;
  const bool plank = P(7) > 0.01f, twoBattens = Ticked(panel.chkWechsel_l) == 1;
  if (plank) {
    const V2 c1 = G(tt), c2 = c1 - (Vh + 0.02) * n, c3 = c1 + P(7) * s - (Vh + 0.005) * n, c4 = c1 + P(7) * s;
    Section(tb, h + 12, c1, c2, c3, c4, 0);
    Section(tb, h + 16, c1, c2, c3, c4, 0, StateDeleted);
    T = c2;
  } else if (twoBattens) {
    V2 c1 = G(tt);
    Section(tb, h + 12, c1, c1 - Vh * n, c1 + W * s - Vh * n, c1 + W * s, 0);
    c1 = c1 - Vh * n;
    Section(tb, h + 16, c1, c1 - Vh * n, c1 + W * s - Vh * n, c1 + W * s, 0);
    T = c1 + W * s - Vh * n;
    bOver = W;
  } else {
    const V2 c1 = G(tt), c2 = c1 - W * n, c3 = c1 + Vh * s - W * n, c4 = c1 + Vh * s;
    Section(tb, h + 12, c1, c2, c3, c4, 0);
    Section(tb, h + 16, c1, c2, c3, c4, 0, StateDeleted);
    T = c3;
    bOver = Vh;
  }
  // The first tile, from the eaves support up over the first regular batten.
  {
    const V2 K = G(tt + P(2) - W) + W * s - Vh * n;
    const double q = SegmentAngle(T.x, T.y, K.x, K.y);
    const V2 dir = K - T;
    const V2 foot = plank ? T - P(6) * s : T - (bOver + P(6)) * s;
    const V2 L = Meet(T, dir, foot, n), K2 = Meet(T, dir, K + 0.01 * s, n);
    const double e = RoofValueE / 2.0;
    const V2 across = e * V2{SinDeg(q), CosDeg(q)};
    Section(tb, h + 20, L, L - across, K2 - across, K2, 12);
  }
  // The regular battens up to the division's first batten.
  if (EavesTileCount != 0) {
    const double limit = R0.x + sg * cp * TileFirstBattenRef;
    for (int k = 0; k < 100; ++k) {
      const V2 c1 = G(tt + P(2) - W + k * P(3));
      Section(tb, -1, c1, c1 - Vh * n, c1 + W * s - Vh * n, c1 + W * s, 0);
      const V2 next = G(tt + P(2) - W + (k + 1) * P(3));
      if (sg * (next.x - limit) > 0) break;
    }
  }
  if (IsRow(tb.lastRow)) t.Code[tb.lastRow] = t.Code[tb.lastRow] / 10 * 10 + 3;
  OpArg4 = static_cast<float>(h);
  SelectedIndex = 16;
}

// ---- Common end of a build ---------------------------------------------------------------------

// The eaves mark of the floor plan (kind 280) at the middle of the floor-plan line.
void FloorPlanMark() {
  auto& t = ElementTable;
  const int32_t d = static_cast<int32_t>(std::lround(P(17)));
  if (!IsRow(d) || !IsRow(CurrentRefRecord)) return;
  int32_t found = 0;
  int32_t n = OverlayTable.LineChainLast[2];
  const int32_t first = OverlayTable.LineChainFirst[2];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n); ++steps) {
    if (t.Kind[n] == 280 && IsLiveState(t.State[n]) && t.Param[n] == d) {
      found = n;
      break;
    }
    if (n == first) break;
    n = t.Link[n];
  }
  const float z1 = static_cast<float>(t.Param[CurrentRefRecord]);
  const float x = (t.X1[d] + t.X2[d]) / 2, y = -(t.Y1[d] + t.Y2[d]) / 2;
  const float angle = t.Angle[CurrentRefRecord];
  int32_t row = found;
  if (found > 0) {
    UndoSaveRecord(found);
    float a = angle, style = 1000;
    ChangeRecord(found, z1, 0, x, y, x, y, a, style, 280, 1);
  } else {
    const int32_t keep = CurrentOverlay;
    CurrentOverlay = 2;
    AppendRecord(z1, 0, x, y, x, y, angle, 0, 280, 1);
    CurrentOverlay = keep;
    row = t.Count;
  }
  t.Param[row] = d;
  t.Owner[row] = CurrentRefRecord;
}

void CommonEnd() {
  if (!Quiet() && !Editing()) FloorPlanMark();
  if (!Quiet()) {
    if (Editing() && SkipProfileUpdateFlag == 0) {
      OpCode = 12;
      OpArg1 = static_cast<float>(CurrentRefRecord);
      RoofProfileUpdateOps();
    }
    SkipProfileUpdateFlag = 0;
    if (ToolBatchRun == 1) {
      SelectedIndex = 16;
      return;
    }
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
    float y1 = 0, y2 = 0;
    OpCode = 1;
    up::RegenerateElementDimensions(y1, y2);
    RedrawProfileInPlace();
    FocusDrawingWindow(1);
  }
  SelectedIndex = 16;
}

void Build() {
  if (Tiled()) BuildTiled();
  else BuildPlain();
  CommonEnd();
}

void Done() {
  const ProfilePanelControls panel = up::ProfilePanel();
  for (platform::Label* l : {panel.Bezeichnung19, panel.Bezeichnung20, panel.Bezeichnung21}) Show(l, Tiled());
  Show(panel.Bezeichnung34, false);
  Show(panel.Bezeichnung14, false);
  if (panel.Bezeichnung13) {
    panel.Bezeichnung13->SetCaption(UiText[2286]);
    panel.Bezeichnung13->SetVisible(true);
  }
}

void Run(int32_t& ev_nr, int32_t& inp_nr, float a, float b) {
  int32_t& s = SelectedIndex;
  if (s == -1 && !Enter(a, b)) return;
  if (s == 0) MarkerStep(inp_nr);
  if (ev_nr == 4711 && s == 1) {
    ev_nr = 0;
    WriteMarker();
  }
  const int32_t sd = Side();
  xtoolin(0, 0, 900, UiText[530], 1, s, inp_nr, -1300, 1925, -1450, 2000, -1400, 2050, 0.5f, 1, -0.5f, -1);
  if (s == 2 && P(10) >= 1000) s = 4;
  xtoolin(0, 0, 900, UiText[531], 2, s, inp_nr, -1500, 1900, -700, 1500, -1300, 1400, 0.5f, 1, 0, 0);
  xtoolin(0, 0, 900, UiText[532], 3, s, inp_nr, -700, 1500, 0, 1150, -550, 1150, 0.5f, 1, 0, 0);
  if (s == 4) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (ProfileToolOptions[0] == 2) xtoolin1(-1300, 1900, 4, s, inp_nr, 0);
    else xtoolin(0, 0, 900, UiText[533], 4, s, inp_nr, -1300, 1900, -600, 1900, -1000, 2000, 5, 15, -5, -15);
    if (s == 5) {
      SketchClickToTool = 0;
      if (!Tiled()) {
        PlainOffset();
        s = 15;
      }
    }
  }
  xtoolin(0, 0, 900, UiText[370], 5, s, inp_nr, 490, 1950, 600, 1900, sd == 1 ? 400 : 500, sd == 1 ? 1700 : 1600,
          0.3f, 1, -0.3f, -1);
  xtoolin(0, 0, 900, UiText[370], 6, s, inp_nr, 200, 1650, 430, 1530, 200, 1330, 0.3f, 1, -0.3f, -1);
  xtoolin(0, 0, 900, UiText[3448], 7, s, inp_nr, -1550, 730, -1230, 550, -1350, 700, 0.3f, 1, -0.3f, -1);
  if (s == 8) s = 12;
  if (s == 12) TileCount();
  if (s == 13 || s == 14) StepTile(s);
  if (s == 15) Build();
  if (s == 16) Done();
}

}  // namespace eaves_tool

void EditRoofProfileEaves(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  eaves_tool::Run(ev_nr, inp_nr, a, b);
}

}  // namespace vovida
