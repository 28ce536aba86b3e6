#include "roof/profile_tools/profile_layer_tool.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/controls.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_layer_stack.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_layer_tool {

constexpr int32_t Tool = 25;

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
bool Set(int i) { return P(i) < 1000; }
bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
int32_t Row() { return CurrentProfileLayer; }
bool Upper() { return CurrentProfileLayer < 10; }
int32_t Column() { return 21 + CurrentProfileLayer; }

// The layer kinds by the UI text of their combo entry.
enum Text : int32_t {
  Battens = 3941, CounterBattens = 3942, CounterRafters = 3943, RoofInsulation = 3944, Membrane = 3945,
  Boarding90 = 3946, Boarding = 3947, Insulation = 3948, VapourBarrier = 3949, Panels = 3950, PanelsTG = 3951,
  Sheet = 3952, TGBoarding90 = 3953, RoughBoarding90 = 3954, TGBoarding = 3955, RoughBoarding = 3956,
};
constexpr std::array<int32_t, 12> UpperList{Battens, CounterBattens, CounterRafters, RoofInsulation, Membrane, Boarding90,
                                            Boarding, Insulation, VapourBarrier, Panels, PanelsTG, Sheet};
constexpr std::array<int32_t, 10> LowerList{Battens, CounterBattens, CounterRafters, TGBoarding90, RoughBoarding90,
                                            TGBoarding, RoughBoarding, Insulation, VapourBarrier, Panels};

// What the panel says about the layer: its kind (by UI text; 0 none), kind code and the boxes.
struct Settings {
  int32_t text = 0, code = -1;
  bool blatt = false, wechselL = false, wechselR = false, wechselRShown = false, senk = false, waag = false;
  std::string blattCaption;
  bool kindLayout = false;
  bool Is(int32_t t) const { return text == t; }
  bool Membranes() const { return Is(Membrane) || Is(VapourBarrier); }
  bool Double() const {
    return kindLayout && ((blattCaption == UiText[4008] && blatt && wechselL) ||
                          (blattCaption == UiText[4006] && blatt && wechselR));
  }
  bool Batten() const { return wechselRShown && blatt && wechselL && wechselR && blattCaption == UiText[4006]; }
};

bool Checked(platform::CheckBox* b) { return b && b->Value() == 1; }

Settings Read() {
  Settings s;
  const ProfilePanelControls panel = up::ProfilePanel();
  const std::string text = panel.cmbWechsel ? panel.cmbWechsel->Text() : std::string();
  if (Upper()) {
    for (std::size_t i = 0; i < UpperList.size(); ++i)
      if (text == UiText[static_cast<std::size_t>(UpperList[i])]) s.text = UpperList[i], s.code = static_cast<int32_t>(i);
  } else {
    for (std::size_t i = 0; i < LowerList.size(); ++i)
      if (text == UiText[static_cast<std::size_t>(LowerList[i])])
        s.text = LowerList[i], s.code = static_cast<int32_t>(i) + 20;
  }
  s.blatt = Checked(panel.chkBlatt);
  s.wechselL = Checked(panel.chkWechsel_l);
  s.wechselR = Checked(panel.chkWechsel_r);
  s.wechselRShown = panel.chkWechsel_r && panel.chkWechsel_r->Visible();
  s.senk = Checked(panel.chkSenk);
  s.waag = Checked(panel.chkWaag);
  if (panel.chkBlatt) {
    s.blattCaption = panel.chkBlatt->Caption();
    s.kindLayout = std::fabs(panel.chkBlatt->Width() - 1000) < 0.5f;
  }
  return s;
}

// The check boxes by kind: captions, visibility and the width that marks the kind layout.
void LayOutBoxes(const Settings& s) {
  const ProfilePanelControls panel = up::ProfilePanel();
  auto box = [](platform::CheckBox* b, bool shown, int caption) {
    if (!b) return;
    b->SetVisible(shown);
    if (caption > 0) b->SetCaption(UiText[static_cast<std::size_t>(caption)]);
  };
  const bool roofInsulation = s.Is(RoofInsulation), boarding = s.Is(Boarding) || s.Is(Boarding90);
  if (panel.chkBlatt) panel.chkBlatt->SetWidth(roofInsulation || boarding ? 1000 : 990);
  box(panel.chkBlatt, roofInsulation || boarding, roofInsulation ? 4006 : boarding ? 4008 : 0);
  box(panel.chkWechsel_l, roofInsulation || boarding, roofInsulation ? 4007 : boarding ? 4009 : 0);
  box(panel.chkWechsel_r, roofInsulation, roofInsulation ? 3948 : 0);
  const bool cuts = !(s.Is(Battens) || s.Is(Membrane) || s.Is(VapourBarrier));
  box(panel.chkSenk, cuts, 0);
  box(panel.chkWaag, cuts, 0);
}

// The boxes from the row's saved bits (16 Blatt not checked, 8 Wechsel_l not, 4 Wechsel_r not,
// 2 Senk checked, 1 Waag checked), set with the boxes disabled so that their clicks do not run.
void BoxesFromFlags(int32_t bits) {
  const ProfilePanelControls panel = up::ProfilePanel();
  auto set = [](platform::CheckBox* b, bool on) {
    if (!b) return;
    b->SetEnabled(false);
    b->SetValue(on ? 1 : 0);
    b->SetEnabled(true);
  };
  set(panel.chkBlatt, (bits & 16) == 0);
  set(panel.chkWechsel_l, (bits & 8) == 0);
  set(panel.chkWechsel_r, (bits & 4) == 0);
  set(panel.chkSenk, (bits & 2) != 0);
  set(panel.chkWaag, (bits & 1) != 0);
}

float Memory(int i) { return ProfileDefault(i, Column()); }

// The frame of the active rafter from its top line, side-corrected.
struct Frame {
  double refX = 0, refY = 0, startX = 0, startY = 0, alpha = 0, c = 1, s = 0, depth = 0;
};

double SideX(float x) { return ProfileSide == 1 ? x - ProfileBaseX : ProfileBaseX - x; }

Frame RafterFrame() {
  Frame f;
  const auto& t = ElementTable;
  const int32_t o = CurrentOwnerRecord;
  if (!IsRow(o) || !IsRow(int64_t{o} + 2)) return f;
  if (ProfileSide == 1) {
    f.refX = t.X1[o] - ProfileBaseX, f.refY = t.Y1[o], f.startX = t.X2[o] - ProfileBaseX, f.startY = t.Y2[o];
  } else {
    f.refX = ProfileBaseX - t.X2[o], f.refY = t.Y2[o], f.startX = ProfileBaseX - t.X1[o], f.startY = t.Y1[o];
  }
  f.alpha = std::fabs(t.Angle[o]);
  f.c = CosDeg(f.alpha);
  f.s = SinDeg(f.alpha);
  const double xd = SideX(t.X2[o + 2]), yd = t.Y2[o + 2];
  f.depth = f.c * (yd - f.refY + std::tan(f.alpha * Pi / 180) * (xd - f.refX));
  return f;
}

// ---- Proposals ---------------------------------------------------------------------------------

template <class Fn>
void WalkMembers(Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  const auto& t = ElementTable;
  int32_t n = OverlayTable.MemberChainHead[o];
  const int32_t tail = OverlayTable.MemberChainTail[o];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n); ++steps) {
    fn(n);
    if (n == tail) break;
    n = t.Link[n];
  }
}

// Parameter 0 of a row never used: on the neighbour layer nearer to the rafter (1000 = none).
float ProposeDistance() {
  const int32_t row = Row();
  if (row == 8 || row == 10) return 0;
  const auto& t = ElementTable;
  if (row == 9) {
    const int32_t o = CurrentOwnerRecord;
    if (IsRow(int64_t{o} + 2) && t.Param[o + 1] == 4114 && t.Z1[o + 2] > static_cast<float>(o)) {
      const auto named = static_cast<int32_t>(t.Z1[o + 2]);
      if (IsRow(int64_t{named} - 1)) return -t.Angle[named - 1];
    }
    return static_cast<float>(-RafterFrame().depth);
  }
  const int32_t wanted = row < 8 ? row + 1 : row - 1;
  float proposal = 1000;
  bool found = false;
  WalkMembers([&](int32_t r) {
    if (found || !IsRow(int64_t{r} + 3) || r <= 6) return;
    if (!IsLiveState(t.State[r]) || t.Owner[r] != CurrentRefRecord) return;
    if (t.Kind[r] != 145 || t.Kind[r + 1] != 146 || t.Kind[r + 2] != 147 || t.Kind[r + 3] != 148) return;
    if (t.Z1[r] != 7145 || t.Kind[r - 6] != ToolParamKind || t.Ref[r - 6] != FourRowSetRef) return;
    if (t.Ref[r - 4] / 100 != wanted) return;
    if (t.X1[r - 6] < 999 && t.Y1[r - 6] < 999) {
      proposal = t.X1[r - 6] + t.Y1[r - 6];
      found = true;
    }
  });
  return proposal;
}

// Parameter 11 of a lower row: the wall's width under the rafter (the rail wall, else the sill's
// wall lines); false when none is found.
bool ProposeWallWidth(float& width) {
  const auto& t = ElementTable;
  bool found = false;
  WalkMembers([&](int32_t r) {
    if (r <= 5 || !IsRow(int64_t{r} + 2) || !IsLiveState(t.State[r]) || t.Owner[r] != CurrentRefRecord) return;
    if (t.Kind[r] == 145 && t.Kind[r + 1] == 146 && t.Param[r] == 60) {
      const float start = ProfileSide == 1 ? t.X1[r] : t.X1[r + 2];
      if (std::fabs(start - ProfileBaseX) < 0.3f) {
        width = ProfileSide == 1 ? t.X2[r + 2] - ProfileBaseX : ProfileBaseX - t.X2[r];
        found = true;
      }
    }
  });
  WalkMembers([&](int32_t r) {
    if (r <= 5 || !IsRow(int64_t{r} + 2) || t.Kind[r] != 110 || !IsLiveState(t.State[r])) return;
    if (t.Kind[r - 4] != 145 || t.Param[r - 4] != 30 || !IsLiveState(t.State[r - 4])) return;
    if (t.Kind[r + 2] != 110 || !IsLiveState(t.State[r + 2])) return;
    if (std::fabs(t.X1[r] - ProfileBaseX) >= 0.0001f) return;
    width = std::fabs(t.X2[r] - t.X2[r + 2]);
    found = true;
  });
  return found;
}

// ---- Entry -------------------------------------------------------------------------------------

void Enter(const Settings& s) {
  LayOutBoxes(s);
  for (int i : {2, 4, 12, 13, 14, 17, 18, 19}) P(i) = Memory(i);
  if (Upper())
    for (int i : {10, 11, 15, 16}) P(i) = Memory(i);
  else
    P(10) = Memory(10);
  if (!Upper()) {
    float width = 0;
    if (ProposeWallWidth(width)) P(11) = width;
    else P(11) = Memory(11);
  }
  const int32_t col = Column();
  int32_t first = ToolFlag(ToolFlagsA, 0, col), second = ToolFlag(ToolFlagsA, 1, col);
  if (second < 3) {
    second = 4;
    if (!Upper()) first = 1;
  }
  ProfileToolOptions[0] = first;
  ProfileToolOptions[1] = second;
  ProfileToolOptions[2] = ToolFlag(ToolFlagsA, 2, col);
  BoxesFromFlags(ProfileToolOptions[2]);
  SelectedIndex = 0;
  if (WallFlag == 0 && Memory(1) > 0.0001f)
    for (int i = 1; i <= 9; ++i) P(i) = Memory(i);
  if (WallFlag == 0 && !Set(0) && Memory(0) == 0 && Memory(1) == 0) {
    const float proposal = ProposeDistance();
    const Settings now = Read();
    if (now.Is(Membrane) || (now.Is(VapourBarrier) && proposal < 999)) {
      SetProfileDefault(0, col, proposal);
      P(0) = 1000;
    } else if (proposal < 1000) {
      P(0) = proposal;
    }
  }
}

// ---- Build -------------------------------------------------------------------------------------

struct V2 {
  double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }

V2 Dir(double angle) { return {CosDeg(angle), -SinDeg(angle)}; }

V2 Meet(V2 p, V2 d, V2 q, V2 e) {
  double x = p.x, y = p.y;
  int32_t parallel = 0;
  IntersectLines2D(p.x, p.y, d.x, d.y, q.x, q.y, e.x, e.y, parallel, y, x);
  return {x, y};
}

struct Quad {
  std::array<V2, 4> c{};
};

// Division of an outline by kind: type, first and second value, thickness, first spacing, style.
struct Division {
  int32_t type = 0;
  double first = 0, second = 0, thickness = 0, spacing = 0;
  int32_t style = 3;
  bool insulation = false, counterRafter = false;
};

Division KindDivision(const Settings& s) {
  Division d;
  const double t1 = P(1) < 998 ? P(1) : 0.003;
  const bool onlyTG = s.blatt && !s.wechselL;
  if (s.Is(Battens)) d = {2, P(8), P(7), t1, P(9), 3};
  else if (s.Is(CounterBattens)) d.style = 3;
  else if (s.Is(CounterRafters)) d.style = 2003, d.counterRafter = true;
  else if (s.Is(RoofInsulation) && s.wechselR) d = {1, P(7), P(8), t1, 0, 3}, d.insulation = true;
  else if (s.Is(RoofInsulation)) d.style = 2003, d.counterRafter = true;
  else if (s.Membranes()) d.style = 0;
  else if (s.Is(Boarding)) d = onlyTG ? Division{1, P(7), P(8), t1, 0, 6} : Division{1, 0.2, 0, t1, 0, 3};
  else if (s.Is(Boarding90)) d.style = onlyTG ? 6 : 3;
  else if (s.Is(TGBoarding90)) d.style = 6;
  else if (s.Is(RoughBoarding90)) d.style = 3;
  else if (s.Is(TGBoarding)) d = {1, P(7), P(8), t1, 0, 6};
  else if (s.Is(RoughBoarding)) d = {1, 0.2, 0, t1, 0, 3};
  else if (s.Is(Insulation)) d.style = 3, d.insulation = true;
  else if (s.Is(Panels)) d = {3, P(7), P(8), t1, 0, 3};
  else if (s.Is(PanelsTG)) d = {1, P(7), P(8), t1, 0, 3};
  else if (s.Is(Sheet)) d.style = 1;
  return d;
}

double TableX(double x) { return ProfileBaseX + ProfileSide * x; }

void Divide(int32_t head, const Quad& q, const Division& d, bool insulationPass, float flag8) {
  auto& t = ElementTable;
  if (!IsRow(int64_t{head} + 3)) return;
  OpCode = 1;
  OpArg1 = static_cast<float>(insulationPass ? 4 : d.type);
  OpArg2 = static_cast<float>(d.first);
  OpArg3 = static_cast<float>(d.second);
  OpArg4 = static_cast<float>(d.thickness);
  OpArg5 = static_cast<float>(insulationPass ? 5 : d.style);
  OpArg6 = static_cast<float>(d.spacing);
  OpArg8 = flag8;
  OpArg9 = static_cast<float>(head);
  OpPoint1X = static_cast<float>(TableX(q.c[0].x)), OpPoint1Y = static_cast<float>(q.c[0].y);
  OpPoint2X = static_cast<float>(TableX(q.c[1].x)), OpPoint2Y = static_cast<float>(q.c[1].y);
  OpPoint3X = static_cast<float>(TableX(q.c[2].x)), OpPoint3Y = static_cast<float>(q.c[2].y);
  OpPoint4X = static_cast<float>(TableX(q.c[3].x)), OpPoint4Y = static_cast<float>(q.c[3].y);
  const double A = t.Angle[CurrentOwnerRecord];
  OpPoint5X = static_cast<float>(ProfileSide == 1 ? CosDeg(A) : -CosDeg(A));
  OpPoint5Y = static_cast<float>(ProfileSide == 1 ? -SinDeg(A) : SinDeg(A));
  if (insulationPass) {
    t.Z1[head + 1] += 10;
  } else {
    t.Z1[head + 1] = OpArg1;
    t.Z2[head + 1] = OpArg2;
    t.Z1[head + 2] = OpArg3;
    t.Z2[head + 2] = OpArg4;
    t.Z1[head + 3] = OpArg6;
  }
  RoofLayerStackOps();
}

// Writes an outline (appended, or in place at `at`); a placeholder when `used` is false.
int32_t WriteOutline(int32_t at, const Quad& q, bool used, int32_t style, int32_t marker, int32_t category) {
  auto& t = ElementTable;
  const Quad unit{{V2{0, 0}, V2{0, 1}, V2{1, 1}, V2{1, 0}}};
  const Quad& w = used ? q : unit;
  const int32_t st = used ? style : 6;
  auto X = [&](const V2& p) { return used ? TableX(p.x) : p.x; };
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  int32_t h = at;
  if (at > 0 && IsRow(int64_t{at} + 3)) {
    for (int32_t r = at; r < at + 4; ++r) UndoSaveRecord(r);
    OrientPointsToSegment(at, X(w.c[0]), w.c[0].y, X(w.c[1]), w.c[1].y, X(w.c[2]), w.c[2].y, X(w.c[3]), w.c[3].y, 145, st);
  } else {
    PointInSegmentAxes(X(w.c[0]), w.c[0].y, X(w.c[1]), w.c[1].y, X(w.c[2]), w.c[2].y, X(w.c[3]), w.c[3].y, 145, st, 0);
    h = t.Count - 3;
  }
  t.Z1[h] = static_cast<float>(marker);
  t.Z2[h] = static_cast<float>(ProfileLayerKind);
  t.Param[h] = used ? category : 0;
  t.Z1[h + 1] = 0;
  for (int32_t r = h; r < h + 4; ++r) {
    t.Owner[r] = CurrentRefRecord;
    t.State[r] = used ? StateShown : StateDeleted;
  }
  return h;
}

void Build(const Settings& s) {
  auto& t = ElementTable;
  const Frame f = RafterFrame();
  RafterRefX = static_cast<float>(f.refX), RafterRefY = static_cast<float>(f.refY);
  RafterStartX = static_cast<float>(f.startX), RafterStartY = static_cast<float>(f.startY);
  ProfilePitch = static_cast<float>(f.alpha);
  const V2 u{f.c, -f.s}, n{-f.s, -f.c}, R{f.refX, f.refY}, S{f.startX, f.startY};
  const bool upper = Upper();
  const double th = P(1) < 998 ? P(1) : 0.003, H = P(1) < 998 && Set(13) ? P(13) : 0, Z = Set(14) ? P(14) : 0;
  const double p0 = Set(0) ? P(0) : 0;
  // Near and far faces as offsets of the top line along n.
  const double near = upper ? p0 : -(f.depth + p0), far = upper ? p0 + th : -(f.depth + p0 + th);
  const double e0 = upper ? p0 + H : -(f.depth + p0 + H);
  auto face = [&](double off) { return R + off * n; };
  auto atX = [&](double off, double x) { return Meet(face(off), u, V2{x, 0}, V2{0, 1}); };
  auto atH = [&](double off, double h) { return Meet(face(off), u, V2{0, -h}, V2{1, 0}); };
  const double kappa = s.senk ? 90 : s.waag ? 0 : f.alpha - 90;
  // First end.
  V2 Pp{};
  switch (ProfileToolOptions[0]) {
    case 1: Pp = atX(e0, P(10) + P(11) + P(12)) - Z * u; break;
    case 2: Pp = (s.waag ? atH(near, P(10) + P(12)) : atH(e0, P(10) + P(12))) - Z * u; break;
    default: Pp = (s.senk || s.waag) ? R + (P(10) - Z) * u + e0 * n : R + (P(10) - Z) * u; break;
  }
  const V2 Ef = Meet(Pp, Dir(kappa), face(far), u), En = Meet(Pp, Dir(kappa), face(near), u);
  const V2 Sf = atX(far, S.x), Sn = atX(near, S.x);
  Quad mainQ, eavesQ, battenQ;
  const bool dbl = upper && s.Double();
  bool battenBuilt = false;
  V2 Ff = Ef, Fn = En;
  if (dbl) {
    const double z2 = Set(19) ? P(19) : 0, h2 = Set(18) ? P(18) : 0;
    V2 Q{};
    switch (ProfileToolOptions[1]) {
      case 4: Q = atX(near + h2, P(15) + P(16) + P(17)) - z2 * u; break;
      case 5: Q = atH(near + h2, P(15) + P(17)) - z2 * u; break;
      default: Q = R + (P(15) - z2) * u; break;
    }
    const V2 perp = Dir(f.alpha - 90);
    Ff = Meet(Q, perp, face(far), u);
    Fn = Meet(Q, perp, face(near), u);
    battenBuilt = s.Batten() && P(4) < 998 && P(5) < 998 && P(6) < 998;
    V2 Gn = Fn + P(2) * n;
    if (battenBuilt) Gn = Gn - P(6) * u;
    V2 Gf = Gn + P(3) * n;
    V2 Kn = Meet(Ef, Dir(kappa), Gn, u), Kf = Meet(Ef, Dir(kappa), Gf, u);
    if (s.blattCaption == UiText[4008] && s.blatt && s.wechselL) {
      double a = Dot(Kf - Kn, u);
      if (a > 0) a = 0;
      const V2 V = Kn + a * u;
      const double L = Dot(Gn - V, u);
      const double e = L > 0.05 && std::fabs(P(7)) > 0.001 ? P(7) * (1 + std::trunc((L - 0.005) / P(7))) - L : 0;
      Ff = Ff + e * u, Fn = Fn + e * u, Gn = Gn + e * u, Gf = Gf + e * u;
    }
    eavesQ.c = {Kn, Gn, Gf, Kf};
    if (battenBuilt) {
      const V2 B1 = Fn + P(4) * n, B2 = B1 + P(5) * n, B3 = B2 - P(6) * u, B4 = B1 - P(6) * u;
      battenQ.c = {B4, B3, B2, B1};
    }
  }
  V2 lowF = dbl ? Ff : Ef, lowN = dbl ? Fn : En, upF = Sf, upN = Sn;
  if (!upper) std::swap(lowF, lowN), std::swap(upF, upN);
  mainQ.c = {lowF, upF, upN, lowN};

  const Division div = KindDivision(s);
  ProfileLayerKind = s.code;
  ProfileLayerCode = 100 * Row() + s.code;
  CancelFlag = ProfileLayerCode;
  const bool edit = WallFlag == 1 && IsRow(int64_t{WallLoopIndex} + 11);
  const int32_t r0 = edit ? WallLoopIndex : 0;
  const bool kSparren = dbl && s.blattCaption == UiText[4006];
  const bool tg = dbl && s.blattCaption == UiText[4008];
  const float farY = static_cast<float>(Sf.y);
  if (edit) {
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    int32_t row = r0 - 6, mode = 1;
    ToolParamRecordStoreOps(row, mode);
    for (int k : {2, 1}) {
      const int32_t r = r0 - k;
      if (!IsRow(r)) continue;
      UndoSaveRecord(r);
      float angle = 0, style = 8;
      ChangeRecord(r, ProfileValueA, ProfileValueB, 250, farY, 0, 0, angle, style, k == 2 ? 206.0f : 211.0f, 2);
      t.State[r] = StateDeleted;
    }
  } else {
    int32_t zero = 0, mode = 0;
    ToolParamRecordStoreOps(zero, mode);
    for (int kind : {206, 211}) {
      AppendRecord(ProfileValueA, ProfileValueB, 250, farY, 0, 0, 0, 8, static_cast<float>(kind), 1);
      t.State[t.Count] = StateDeleted;
    }
  }
  const int32_t mainRow = WriteOutline(r0, mainQ, true, div.style, 7145, div.counterRafter ? 16 : 0);
  if (edit && upper) {
    OpCode = 3;
    OpArg1 = static_cast<float>(mainRow + 8);
    RoofLayerStackOps();
  }
  WriteOutline(edit ? mainRow + 4 : 0, battenQ, kSparren && battenBuilt, 2003, 7146, 30);
  const int32_t eavesRow = WriteOutline(edit ? mainRow + 8 : 0, eavesQ, kSparren || tg, kSparren ? 2003 : 6, 7147,
                                        kSparren ? 16 : 0);
  Division mainDiv = div;
  if (tg && s.Is(Boarding)) {
    Divide(eavesRow, eavesQ, Division{1, P(7), P(8), P(3), 0, 6}, false, 0);
    mainDiv = {1, 0.2, 0, P(1) < 998 ? P(1) : 0.003, 0, 3};
  }
  if (edit) {
    OpCode = 3;
    OpArg1 = static_cast<float>(mainRow);
    RoofLayerStackOps();
  }
  if (mainDiv.type > 0) Divide(mainRow, mainQ, mainDiv, false, 0);
  if (div.insulation) Divide(mainRow, mainQ, div, true, edit ? 1.0f : 0.0f);
  ProfileLayerMainRow = mainRow;
}

// ---- Steps -------------------------------------------------------------------------------------

void Prompted(const std::string& caption, int ind, int32_t& s, int32_t& inp, float softMax, float hardMax, float softMin,
              float hardMin) {
  xtoolin(0, 0, 900, caption, ind, s, inp, 0, 0, 0, 0, 0, 0, softMax, hardMax, softMin, hardMin);
}

// The end of one side: typed set-back, width from the floor plan or height from another profile.
void End(const Settings& s, int32_t& st, int32_t& inp, int first, int slot) {
  const int32_t option = ProfileToolOptions[static_cast<std::size_t>(slot)] - (slot == 1 ? 3 : 0);
  if (st == first) {
    if (slot == 0 && WorkLong17 != 4712) DrawProfileToolSketch(1);
    CurrentOptionSlot = slot;
    SketchClickToTool = 1;
    if (option == 1) xtoolin2(0, 0, first, st, inp, 0);
    else if (option == 2) xtoolin1(0, 0, first, st, inp, 0);
    else Prompted(UiText[4022], first, st, inp, 5, 15, -5, -15);
    if (st == first + 1) {
      if (slot == 0) SketchClickToTool = 0;
      if (option == 0) st = (s.senk || s.waag) ? first + 3 : first + 4;
      else if (option == 2) st = first + 2;
    }
  }
  if (option == 1) Prompted(UiText[3824], first + 1, st, inp, 5, 15, -5, -15);
  if (option == 1 || option == 2) Prompted(UiText[34], first + 2, st, inp, 5, 15, -5, -15);
  if (st == first + 3) {
    const bool asked = !s.Membranes() && ((option == 0 && (s.senk || s.waag)) || (option == 1 && !s.senk) ||
                                          (option == 2 && !s.waag));
    if (asked) Prompted(UiText[4026], first + 3, st, inp, 5, 15, -5, -15);
    else st = first + 4;
  }
  Prompted(UiText[4027], first + 4, st, inp, 5, 15, -5, -15);
}

void Run(int32_t& inp) {
  int32_t& st = SelectedIndex;
  if (CurrentProfileLayer == 0) CurrentProfileLayer = 8;
  // Rows 1 to 3 (tiles, battens, counter battens) belong to the tile tool.
  if (CurrentProfileLayer < 4 || CurrentProfileLayer > 14) return;
  const ProfilePanelControls panel = up::ProfilePanel();
  Settings s = Read();
  if (s.text == 0) {
    // No kind chosen: the whole stack can be saved or read instead.
    if (panel.Befehl30) {
      panel.Befehl30->SetCaption(UiText[3925]);
      panel.Befehl30->SetVisible(true);
    }
    if (panel.Befehl29) {
      panel.Befehl29->SetCaption(UiText[3926]);
      panel.Befehl29->SetVisible(true);
    }
    return;
  }
  if (st == -1) {
    Enter(s);
    s = Read();
  }
  if (st == 21) return;
  const bool upper = Upper();
  const std::string& distance = UiText[upper ? 4010u : 4028u];
  Prompted(distance, 0, st, inp, 0.5f, 2, -0.5f, -2);
  if (st == 1) {
    const bool skipped = upper ? (s.Is(Membrane) || s.Is(VapourBarrier) || s.Is(Sheet)) : s.Is(VapourBarrier);
    if (skipped) {
      if (upper) P(1) = 0.002f;
      st = 2;
    }
  }
  Prompted(UiText[4012], 1, st, inp, 0.3f, 2, 0, 0);
  if (upper && st == 2 && !Set(3) && !Set(5)) P(3) = P(5) = P(1);
  if (st == 2 && !(upper && s.Double())) st = 4;
  Prompted(UiText[4011], 2, st, inp, 0.2f, 2, -0.2f, -2);
  Prompted(UiText[4012], 3, st, inp, 0.3f, 2, 0, 0);
  if (st == 4 && !(upper && s.Batten())) st = 7;
  Prompted(UiText[4013], 4, st, inp, 0.2f, 2, -0.2f, -2);
  Prompted(UiText[4014], 5, st, inp, 0.3f, 2, 0, 0);
  Prompted(UiText[4015], 6, st, inp, 0.3f, 2, 0, 0);
  if (st >= 7 && st <= 9) {
    const bool cover = (s.Is(Boarding) && s.blatt) || s.Is(PanelsTG) || s.Is(TGBoarding);
    const bool roofInsulationBoards = s.Is(RoofInsulation) && s.wechselR;
    if (s.Is(Battens)) {
      Prompted(UiText[4015], 7, st, inp, 0.3f, 2, 0, 0);
      Prompted(UiText[4016], 8, st, inp, 0.9f, 5, 0, 0);
      if (st == 9 && !Set(9)) P(9) = P(8);
      Prompted(UiText[4017], 9, st, inp, 0.9f, 5, 0, 0);
    } else if (cover || roofInsulationBoards) {
      Prompted(UiText[cover ? 4018u : 4025u], 7, st, inp, 2, 10, 0, 0);
      if (st == 8 && !Set(8)) P(8) = cover ? 0.01f : 0.03f;
      Prompted(UiText[4019], 8, st, inp, 0.3f, 2, 0, 0);
    } else if (s.Is(Panels)) {
      Prompted(UiText[4020], 7, st, inp, 2, 10, 0, 0);
      Prompted(UiText[4021], 8, st, inp, 0.3f, 2, 0, 0);
    } else if (s.Is(Membrane)) {
      if (st == 7 && !Set(7)) P(7) = 1.0f;
      Prompted(UiText[4023], 7, st, inp, 2, 10, 0, 0);
      if (st == 8 && !Set(8)) P(8) = 0.1f;
      Prompted(UiText[4024], 8, st, inp, 0.3f, 2, 0, 0);
    } else {
      st = 10;
    }
    if (st == 9 && !s.Is(Battens)) st = 10;
  }
  End(s, st, inp, 10, 0);
  if (st == 15 && !(upper && s.Double())) st = 20;
  if (st >= 15 && st < 20) End(s, st, inp, 15, 1);
  if (st == 20) {
    Build(s);
    if (panel.Befehl29) {
      panel.Befehl29->SetCaption(UiText[3926]);
      panel.Befehl29->SetVisible(true);
    }
    SkipProfileUpdateFlag = 0;
    if (ToolBatchRun != 1) {
      UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
      float y1 = 0, y2 = 0;
      OpCode = 1;
      up::RegenerateElementDimensions(y1, y2);
      RedrawProfileInPlace();
      st = 21;
    }
  }
}

}  // namespace profile_layer_tool

void EditRoofProfileLayers(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)ev_nr, (void)a, (void)b;
  profile_layer_tool::Run(inp_nr);
}

int32_t ProfileLayerKindText(int32_t row, int32_t kind) {
  using namespace profile_layer_tool;
  if (row < 4 || row > 14) return 0;
  if (row < 10 && kind >= 0 && kind < static_cast<int32_t>(UpperList.size()))
    return UpperList[static_cast<std::size_t>(kind)];
  if (row >= 10 && kind >= 20 && kind - 20 < static_cast<int32_t>(LowerList.size()))
    return LowerList[static_cast<std::size_t>(kind - 20)];
  return 0;
}

void FillProfileLayerKinds() {
  using namespace profile_layer_tool;
  platform::ComboBox* combo = up::ProfilePanel().cmbWechsel;
  if (!combo) return;
  combo->SetWidth(2000);
  combo->SetVisible(true);
  combo->Clear();
  if (Upper()) {
    for (int32_t text : UpperList) combo->AddItem(UiText[static_cast<std::size_t>(text)]);
  } else {
    for (int32_t text : LowerList) combo->AddItem(UiText[static_cast<std::size_t>(text)]);
  }
  combo->SetText(UiText[3957]);
}

bool PrepareProfileLayerRebuild(int32_t head) {
  using namespace profile_layer_tool;
  const auto& t = ElementTable;
  if (head <= 6 || !IsRow(head)) return false;
  const int32_t code = t.Ref[head - 4], row = code / 100, kind = code % 100;
  const int32_t text = ProfileLayerKindText(row, kind);
  if (text == 0) return false;
  platform::ComboBox* combo = up::ProfilePanel().cmbWechsel;
  if (!combo) return false;
  try {
    combo->SetText(UiText[static_cast<std::size_t>(text)]);
  } catch (const std::exception&) {
    return false;  // the combo does not offer the kind
  }
  CurrentProfileLayer = row;
  return true;
}

}  // namespace vovida
